### Obszar rysunku i widok 3D

## Widok 3D

# $scale
view3d-badge-deformation = Deformacja × { $scale } · przemieszczenia powiększone

# $scale
view3d-badge-profile = Skala profilu { $scale }× · przekroje nie w rzeczywistej wielkości

view3d-buckling-2d-only = Nieodkształcony: postacie wyboczenia są pokazywane w widoku 2D

view3d-buckling-stale = Nieodkształcony: postacie wyboczenia są nieaktualne

view3d-deformed = Postać odkształcona pokazanego wyniku, przekroje obrócone zgodnie z ugięciem

view3d-fit = Dopasuj

view3d-fit-hint = Dopasuj model do widoku (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } pręt ma przekrój ogólny (bez kształtu): linia osiowa przerywana
        [few] { $count } pręty mają przekrój ogólny (bez kształtu): linie osiowe przerywane
        [many] { $count } prętów ma przekrój ogólny (bez kształtu): linie osiowe przerywane
       *[other] { $count } pręta ma przekrój ogólny (bez kształtu): linie osiowe przerywane
    }

view3d-ghost = Nieodkształcony

view3d-ghost-hint = Pokaż nieodkształconą konstrukcję jako blady szkielet za postacią odkształconą

# $count
view3d-invalid = { $count ->
        [one] { $count } pręt ma nieprawidłowe wymiary przekroju: linia osiowa przerywana
        [few] { $count } pręty mają nieprawidłowe wymiary przekroju: linie osiowe przerywane
        [many] { $count } prętów ma nieprawidłowe wymiary przekroju: linie osiowe przerywane
       *[other] { $count } pręta ma nieprawidłowe wymiary przekroju: linie osiowe przerywane
    }

view3d-joints = Węzły

view3d-joints-auto = Automatycznie

view3d-joints-auto-hint = Pręty kończą się na licu pręta przechodzącego przez węzeł; narożniki są cięte pod kątem

view3d-joints-hint = Sposób rysowania końców prętów w miejscach ich spotkania. Tylko rysunek: model obliczeniowy nie ma geometrii węzłów.

view3d-joints-miter = Na ukos

view3d-joints-miter-hint = Każdy narożnik jest cięty wzdłuż dwusiecznej kąta między prętami

view3d-joints-square = Zakładka

view3d-joints-square-hint = Końce proste w węźle; bryły przenikają się

view3d-no-displacement = Nieodkształcony: brak przemieszczeń do pokazania

view3d-orthographic = Orto

view3d-perspective = Persp

view3d-preset-front = Przód

view3d-preset-front-hint = Widok z przodu: płaszczyzna modelu XY, jak w edytorze 2D

view3d-preset-iso = Izo

view3d-preset-iso-hint = Widok izometryczny

view3d-preset-side = Bok

view3d-preset-side-hint = Widok z boku: płaszczyzna YZ

view3d-preset-top = Góra

view3d-preset-top-hint = Widok z góry: patrząc w dół na płaszczyznę XZ

view3d-profile = Profil

view3d-profile-hint = Mnoży tylko wymiary przekrojów; położenie i długości prętów pozostają rzeczywiste

view3d-profile-real = Rzeczywisty 1×

view3d-profile-real-hint = Rysuj każdy przekrój w rzeczywistej wielkości

view3d-projection-hint = Przełącz między rzutem prostokątnym a perspektywicznym

view3d-read-only = Widok 3D, tylko do odczytu: przeciągnij, aby obracać, przeciągnij prawym przyciskiem lub z Shift, aby przesuwać, przewiń, aby powiększać; V wraca do edytora 2D

view3d-results-failed = Nieodkształcony: ostatnia analiza nie powiodła się

view3d-results-missing = Nieodkształcony: wybrany przypadek obciążenia lub kombinacja nie ma wyniku

view3d-results-stale = Nieodkształcony: wyniki są nieaktualne (oblicz ponownie, aby zobaczyć postać odkształconą)

# $count
view3d-skipped = { $count ->
        [one] { $count } pręt nie narysowany (brakujące lub pokrywające się węzły)
        [few] { $count } pręty nie narysowane (brakujące lub pokrywające się węzły)
        [many] { $count } prętów nie narysowanych (brakujące lub pokrywające się węzły)
       *[other] { $count } pręta nie narysowane (brakujące lub pokrywające się węzły)
    }

view3d-style-hint = Sposób rysowania prętów

view3d-style-shaded = Cieniowanie

view3d-style-shaded-edges = Cieniowanie + krawędzie

view3d-style-wireframe = Szkielet

## Podpisy i etykiety na rysunku

# $mode, $source, $alpha
canvas-buckling-mode = Postać wyboczenia { $mode } dla { $source }: α_cr = { $alpha } (postać znormalizowana)

canvas-buckling-stale = Postacie wyboczenia są nieaktualne: model się zmienił

canvas-empty-members = M   rysuj pręty między węzłami

canvas-empty-model = Pusty model

canvas-empty-nodes = N   umieszczaj węzły na siatce

canvas-empty-open = Ctrl+O   otwórz istniejący projekt

canvas-empty-title = Zacznij nową konstrukcję

# $value
canvas-load-local = { $value } (lokalne)

# $value
canvas-load-projected = { $value } (rzut)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Obciążenia: przypadek { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Obciążenia: przypadek { $id } { $name } + ciężar własny

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
        [many] { $nodes } węzłów
       *[other] { $nodes } węzła
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
        [many] { $members } prętów
       *[other] { $members } pręta
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
        [many] { $nodes } węzłów
       *[other] { $nodes } węzła
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
        [many] { $members } prętów
       *[other] { $members } pręta
    } — nie narysowano (brakujące lub nieskończone współrzędne węzłów): { $undrawn_nodes ->
        [one] { $undrawn_nodes } węzeł
        [few] { $undrawn_nodes } węzły
        [many] { $undrawn_nodes } węzłów
       *[other] { $undrawn_nodes } węzła
    }, { $undrawn_members ->
        [one] { $undrawn_members } pręt
        [few] { $undrawn_members } pręty
        [many] { $undrawn_members } prętów
       *[other] { $undrawn_members } pręta
    }

# $scale
canvas-results-deformation = skala deformacji ×{ $scale }

# $kind
canvas-results-diagram = wykres { $kind }

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 wszędzie

canvas-results-failed = Analiza nie powiodła się: brak wyników (zob. Diagnostyka).

# $source
canvas-results-missing = Brak wyników dla { $source }.

# $source
canvas-results-missing-case = Brak wyników dla { $source } (nieaktywny podczas analizy?).

canvas-results-no-displacement = brak przemieszczeń do pokazania

# $source
canvas-results-source = Wyniki: { $source }

canvas-results-stale = Wyniki są nieaktualne: uruchom analizę ponownie (F5).

canvas-support-free = swobodny
