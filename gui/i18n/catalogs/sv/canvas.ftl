### Rityta och 3D-vy

## 3D-vy

# $scale
view3d-badge-deformation = Deformation × { $scale } · förskjutningar förstorade

# $scale
view3d-badge-profile = Profilskala { $scale }× · tvärsnitt inte i verklig storlek

view3d-buckling-2d-only = Odeformerad: knäckmoder visas i 2D-vyn

view3d-buckling-stale = Odeformerad: knäckmoderna är inaktuella

view3d-deformed = Deformerad form för det visade resultatet, tvärsnitt vridna med nedböjningen

view3d-fit = Anpassa

view3d-fit-hint = Anpassa modellen till vyn (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } stång har ett generiskt tvärsnitt (ingen form): streckad centrumlinje
       *[other] { $count } stänger har ett generiskt tvärsnitt (ingen form): streckade centrumlinjer
    }

view3d-ghost = Odeformerad

view3d-ghost-hint = Visa den odeformerade konstruktionen som en svag trådmodell bakom den deformerade formen

# $count
view3d-invalid = { $count ->
        [one] { $count } stång har ogiltiga tvärsnittsmått: streckad centrumlinje
       *[other] { $count } stänger har ogiltiga tvärsnittsmått: streckade centrumlinjer
    }

view3d-joints = Knutpunkter

view3d-joints-auto = Auto

view3d-joints-auto-hint = Stänger slutar vid ytan på en stång som går igenom knutpunkten; hörn geringskapas

view3d-joints-hint = Hur stångändar ritas där stänger möts. Endast ritning: analysmodellen har ingen knutpunktsgeometri.

view3d-joints-miter = Gering

view3d-joints-miter-hint = Varje hörn kapas längs linjen som halverar vinkeln mellan stängerna

view3d-joints-square = Överlapp

view3d-joints-square-hint = Raka ändar vid noden; kropparna går igenom varandra

view3d-no-displacement = Odeformerad: inga förskjutningar att visa

view3d-orthographic = Orto

view3d-perspective = Persp

view3d-preset-front = Fram

view3d-preset-front-hint = Framvy: modellens XY-plan, som i 2D-redigeraren

view3d-preset-iso = Iso

view3d-preset-iso-hint = Isometrisk vy

view3d-preset-side = Sida

view3d-preset-side-hint = Sidovy: YZ-planet

view3d-preset-top = Ovan

view3d-preset-top-hint = Vy ovanifrån: ned mot XZ-planet

view3d-profile = Profil

view3d-profile-hint = Multiplicerar endast tvärsnittsmåtten; stängernas lägen och längder förblir verkliga

view3d-profile-real = Verklig 1×

view3d-profile-real-hint = Rita varje tvärsnitt i verklig storlek

view3d-projection-hint = Växla mellan ortografisk och perspektivisk projektion

view3d-read-only = 3D-vy, skrivskyddad: dra för att rotera, högerdra eller Shift+dra för att panorera, scrolla för att zooma; V återgår till 2D-redigeraren

view3d-results-failed = Odeformerad: den senaste analysen misslyckades

view3d-results-missing = Odeformerad: det valda lastfallet eller kombinationen har inget resultat

view3d-results-stale = Odeformerad: resultaten är inaktuella (beräkna igen för att se den deformerade formen)

# $count
view3d-skipped = { $count ->
        [one] { $count } stång ritades inte (saknade eller sammanfallande noder)
       *[other] { $count } stänger ritades inte (saknade eller sammanfallande noder)
    }

view3d-style-hint = Hur stänger ritas

view3d-style-shaded = Skuggad

view3d-style-shaded-edges = Skuggad + kanter

view3d-style-wireframe = Trådmodell

## Bildtexter och etiketter på ritytan

# $mode, $source, $alpha
canvas-buckling-mode = Knäckmod { $mode } för { $source }: α_cr = { $alpha } (normerad form)

canvas-buckling-stale = Knäckmoderna är inaktuella: modellen har ändrats

canvas-empty-members = M   rita stänger mellan noder

canvas-empty-model = Tom modell

canvas-empty-nodes = N   placera noder i rutnätet

canvas-empty-open = Ctrl+O   öppna ett befintligt projekt

canvas-empty-title = Börja en ny konstruktion

# $value
canvas-load-local = { $value } (lokal)

# $value
canvas-load-projected = { $value } (proj)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Laster: lastfall { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Laster: lastfall { $id } { $name } + egentyngd

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } stång
       *[other] { $members } stänger
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } stång
       *[other] { $members } stänger
    } — inte ritade (saknade eller icke-ändliga nodkoordinater): { $undrawn_nodes ->
        [one] { $undrawn_nodes } nod
       *[other] { $undrawn_nodes } noder
    }, { $undrawn_members ->
        [one] { $undrawn_members } stång
       *[other] { $undrawn_members } stänger
    }

# $scale
canvas-results-deformation = deformationsskala ×{ $scale }

# $kind
canvas-results-diagram = { $kind }-diagram

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 överallt

canvas-results-failed = Analysen misslyckades: inga resultat (se Diagnostik).

# $source
canvas-results-missing = Inga resultat för { $source }.

# $source
canvas-results-missing-case = Inga resultat för { $source } (inaktivt vid analysen?).

canvas-results-no-displacement = inga förskjutningar att visa

# $source
canvas-results-source = Resultat: { $source }

canvas-results-stale = Resultaten är inaktuella: kör analysen igen (F5).

canvas-support-free = fri
