### Panele, pasek narzędzi, pasek stanu i widoki wyników

## Wiersz węzła 3D

joint-automatic = Automatycznie

joint-hint = Sposób rysowania tego węzła w widoku 3D. Tylko rysunek: nie zmienia analizy.

# $member
joint-through-member = { $member } przechodzi na wskroś

joint-title = Węzeł 3D

## Karty panelu dolnego

tab-diagnostics = Diagnostyka

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 błąd
        [few] { $errors } błędy
        [many] { $errors } błędów
       *[other] { $errors } błędu
    }, { $warnings ->
        [one] 1 ostrzeżenie
        [few] { $warnings } ostrzeżenia
        [many] { $warnings } ostrzeżeń
       *[other] { $warnings } ostrzeżenia
    }

tab-messages = Komunikaty

tab-results = Wyniki

## Karta Diagnostyka

# $error
diagnostics-analysis-failed = Analiza nie powiodła się: { $error }.

diagnostics-col-code = Kod

diagnostics-col-message = Komunikat

diagnostics-col-object = Obiekt

diagnostics-errors = błędy

diagnostics-focus-hint = Zaznacz i pokaż na rysunku

diagnostics-show = Pokaż

# $errors, $warnings
diagnostics-validation-summary = Sprawdzenie modelu: { $errors ->
        [one] 1 błąd
        [few] { $errors } błędy
        [many] { $errors } błędów
       *[other] { $errors } błędu
    }, { $warnings ->
        [one] 1 ostrzeżenie
        [few] { $warnings } ostrzeżenia
        [many] { $warnings } ostrzeżeń
       *[other] { $warnings } ostrzeżenia
    }.

diagnostics-warnings = ostrzeżenia

## Wprowadzanie sił

force-angle-hint = Kąt w stopniach, przeciwnie do ruchu wskazówek zegara od +X osi obciążenia (globalnej +X lub +x pręta dla obciążeń lokalnych): 0° = +X, 90° = +Y, −90° = w dół.

# $angle
force-angle-preset = Kierunek { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Wprowadzaj siły jako składowe X i Y

force-mode-polar = F, α

force-mode-polar-hint = Wprowadzaj siły jako wartość i kąt

## Inspektor

inspector-bow = Wygięcie e₀

inspector-bow-hint = Wstępna imperfekcja łukowa e₀: odchylenie w połowie długości pręta wstępnie wygiętego. Używana tylko w analizie drugiego rzędu i wyboczeniowej.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } pręt
        [few] { $count } pręty
        [many] { $count } prętów
       *[other] { $count } pręta
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } węzeł — podpora
        [few] { $count } węzły — podpora
        [many] { $count } węzłów — podpora
       *[other] { $count } węzła — podpora
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Teoria belek smukłych: przekroje płaskie pozostają prostopadłe do osi, więc odkształcenie postaciowe od ścinania jest pomijane.

inspector-label = Symbol / etykieta

inspector-label-hint = Opcjonalny własny symbol (np. A, C1, B2); pozostaw puste dla domyślnego identyfikatora

# $error
inspector-length-unavailable = niedostępna ({ $error })

# $id, $name
inspector-load-case = Przypadek obciążenia { $id } { $name }

inspector-material = Materiał

inspector-member = Pręt

inspector-missing = brak

inspector-mixed = <różne>

inspector-no-profile = Brak

inspector-node = Węzeł

# $error
inspector-not-moved = Nie przesunięto: { $error }.

inspector-nothing-selected = Nic nie zaznaczono.

inspector-profile = Profil

inspector-properties = Właściwości

# $why
inspector-release-mechanism = Mechanizm: { $why }.

inspector-results-failed = Analiza nie powiodła się: zob. kartę Diagnostyka, popraw model i uruchom analizę ponownie.

inspector-results-not-run = Brak wyników: uruchom analizę, aby pokazać postać odkształconą, wykresy i reakcje.

inspector-results-stale = Model zmienił się od czasu analizy: uruchom ją ponownie, aby pokazać wyniki.

inspector-results-view = Widok wyników

inspector-section = Przekrój

inspector-section-coords = Współrzędne

inspector-section-internal-forces = Siły wewnętrzne (N / V / M)

inspector-section-loads = Przyłożone obciążenia

inspector-section-profile = Profil i materiał

inspector-section-split = Podział pręta

inspector-section-springs = Sprężyny i osiadanie

inspector-section-support = Podpora i więzy

inspector-set-grid-origin = Ustaw tutaj (0, 0) siatki

# $case
inspector-settlement = Osiadanie podpory w { $case }

inspector-settlement-hint = Wymuszone przemieszczenie zablokowanych stopni swobody w tym przypadku obciążenia (osie globalne). W pozostałych przypadkach są one równe zeru.

inspector-spring-hint = Sztywność podpory sprężystej w tym stopniu swobody (0 = brak). Sztywno zablokowany stopień swobody nie może mieć jednocześnie sprężyny.

inspector-support = Podpora

inspector-support-align-member = Wyrównaj do pręta

inspector-support-angle = Kąt

inspector-support-angle-hint = Obrót lokalnych osi podpory (x', y') względem globalnych (X, Y), przeciwnie do ruchu wskazówek zegara

inspector-support-free = Swobodny

inspector-support-none = brak

inspector-theory = Teoria belek

inspector-timoshenko = Timoshenko

inspector-timoshenko-hint = Uwzględnia odkształcenie postaciowe od ścinania, istotne dla prętów krótkich lub wysokich; wymaga pola przekroju czynnego przy ścinaniu.

## Przypadki obciążenia, kombinacje i obciążenia

load-cases-active = aktywny

load-cases-active-hint = Obliczany przez Analiza > Uruchom

load-cases-add = Dodaj przypadek obciążenia

# $id
load-cases-added = Dodano przypadek obciążenia { $id }.

load-cases-axes-global = globalne

load-cases-axes-local = lokalne

load-cases-axes-projected = rzutowane

load-cases-category = Kategoria

load-cases-category-custom = Własna

load-cases-category-dead = Stałe

load-cases-category-live = Użytkowe

load-cases-category-snow = Śnieg

load-cases-category-wind = Wiatr

load-cases-current-hint = Bieżący przypadek: nowe obciążenia trafiają tutaj i jest on pokazywany na rysunku

load-cases-delete = Usuń

# $id, $nodal, $member
load-cases-deleted = Usunięto przypadek obciążenia { $id } z { $nodal ->
        [one] { $nodal } obciążeniem węzłowym
       *[other] { $nodal } obciążeniami węzłowymi
    } i { $member ->
        [one] { $member } obciążeniem prętowym
       *[other] { $member } obciążeniami prętowymi
    }.

load-cases-empty = Brak przypadków obciążenia: jeden zostanie utworzony z pierwszym obciążeniem.

load-cases-inactive = nieaktywny

# $id
load-cases-member-deleted = Usunięto obciążenie prętowe { $id }.

load-cases-member-loads = Obciążenia prętowe

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  przypadek { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  przypadek { $case }: { $values }

load-cases-no-loads = Brak obciążeń: użyj narzędzia Obciążenie węzłowe (L) lub Obciążenie prętowe (Q).

# $id
load-cases-nodal-deleted = Usunięto obciążenie węzłowe { $id }.

load-cases-nodal-loads = Obciążenia węzłowe

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  przypadek { $case }: { $values }

load-cases-none = brak

load-cases-self-weight = ciężar własny

load-cases-self-weight-hint = Dodaje ρ·A·g każdego pręta, generowane podczas analizy

load-cases-sway = Przechyłka φ₀

load-cases-sway-hint = Globalna imperfekcja przechyłowa φ₀ tego przypadku obciążenia: wstępne pochylenie całej konstrukcji, używane tylko w analizie drugiego rzędu.

load-cases-title = Przypadki obciążenia

load-clear-case = Wyczyść obciążenia

# $count, $case
load-clear-case-hint = Usuń wszystkie obciążenia ({ $count }) w { $case } (Ctrl+Z, aby cofnąć)

# $count
load-cleared-log = Usunięto obciążenia: { $count }.

load-combinations-add = Dodaj kombinację obciążeń…

load-combinations-delete = Usuń

# $id, $name
load-combinations-deleted = Usunięto kombinację obciążeń { $id } „{ $name }”.

load-combinations-edit = Edytuj

load-combinations-empty = Brak kombinacji: dodaj jedną z przypadków obciążenia.

load-combinations-no-terms = brak przypadków obciążenia

# $factor, $case
load-combinations-term = { $factor } × przypadek { $case }

load-combinations-title = Kombinacje obciążeń

# $count
load-delete-selected = Usuń ({ $count })

# $case, $name
load-editor-case = przypadek { $case } { $name }

# $case
load-editor-case-missing = przypadek { $case } (brak)

load-editor-delete = Usuń obciążenie

load-editor-global = Globalne

# $id, $case
load-editor-load = Obciążenie { $id } · { $case }

load-editor-local = Lokalne

# $count
load-editor-nodal-count = Obciążenia węzłowe: { $count }

load-editor-projected = Rzutowane

load-moment-sign-hint = Dodatni przeciwnie do ruchu wskazówek zegara

load-select-all = Zaznacz wszystko

load-select-none = Wyczyść zaznaczenie

load-varying-end-hint = Intensywność na końcu obciążenia

load-varying-start-hint = Intensywność na początku obciążenia

## Połączenia końców prętów

conn-axial-slider = Przesuwka osiowa (N zwolnione)

conn-badge-axial = przesuwka N

conn-badge-pin = przegub

conn-badge-rigid = sztywne

conn-badge-shear = przesuwka V

conn-custom = Własne (N / V / M)

conn-end = Koniec

conn-end-node = koniec

conn-hint = Co każdy koniec pręta przekazuje na swój węzeł. Przegubowo–przegubowy to pręt kratownicowy: na przekroju bez momentu bezwładności wymaga tylko EA.

conn-pinned = Przegubowe (M zwolnione)

conn-pinned-pinned = Przegub–Przegub

conn-pinned-rigid = Przegub–Sztywne

conn-release-m = Zwolnij moment zginający M na tym końcu (przegub).

conn-release-n = Zwolnij siłę osiową N na tym końcu.

conn-release-v = Zwolnij siłę tnącą V na tym końcu.

conn-rigid = Sztywne

conn-rigid-pinned = Sztywne–Przegub

conn-rigid-rigid = Sztywne–Sztywne

conn-shear-slider = Przesuwka poprzeczna (V zwolnione)

conn-start = Początek

conn-start-node = początek

conn-swap = Zamień końce

conn-swap-hint = Zamień połączenia na początku i końcu.

conn-title = Połączenia końców

## Siły wewnętrzne i obciążenia pręta

member-forces-add-load = Dodaj obciążenie

member-forces-axial-disp = Przemieszczenie osiowe u(x)

member-forces-clear-loads = Wyczyść wszystko

member-forces-col-end = Koniec

member-forces-col-max = Maks.

member-forces-col-min = Min.

member-forces-col-qty = Wielkość

member-forces-col-start = Początek

member-forces-deflection = Ugięcie v(x)

member-forces-no-loads = Brak obciążeń na tym pręcie.

member-forces-no-results = Uruchom obliczenia, aby sprawdzić siły wewnętrzne.

member-forces-station = Punkt w x:

member-load-at-end = na końcu

member-load-at-start = na początku

member-load-delta-t = ΔT równomierne

member-load-delta-t-gradient = ΔT strona +y − strona −y

member-load-end = Koniec (od węzła początkowego)

member-load-force = Siła skupiona

member-load-linear = Liniowo zmienne

member-load-moment = Moment skupiony

member-load-partial = Równomierne, na części pręta

member-load-position = Położenie (od węzła początkowego)

member-load-start = Początek (od węzła początkowego)

# $at, $f
member-load-summary-force = siła w { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = od { $from } do { $to }: od { $q1 } do { $q2 }

# $at, $m
member-load-summary-moment = moment w { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = od { $from } do { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

# $q
member-load-summary-uniform = równomierne { $q }

member-load-thermal = Zmiana temperatury

member-load-uniform = Równomierne, na całym pręcie

## Drzewo projektu

tree-add-material = Dodaj materiał…

tree-add-member-profile = Dodaj profil…

tree-add-section = Dodaj przekrój…

tree-context-center = Wyśrodkuj na rysunku

tree-context-delete = Usuń

tree-delete = Usuń

tree-edit = Edytuj

# $id, $name
tree-material-deleted = Usunięto materiał { $id } „{ $name }”.

tree-materials = Materiały

tree-materials-empty = Brak materiałów: jeden zostanie utworzony z pierwszym prętem.

# $id, $name
tree-member-profile-deleted = Usunięto profil pręta { $id } „{ $name }”.

tree-member-profiles = Profile prętów

tree-member-profiles-empty = Brak profili: profil przypisuje przekrój i materiał w jednym kroku.

tree-members = Pręty

tree-members-empty = Brak prętów: użyj narzędzia Pręt (M) między dwoma punktami.

tree-nodes = Węzły

tree-nodes-empty = Brak węzłów: użyj narzędzia Węzeł (N) lub kliknij nim na rysunku.

# $id, $name
tree-section-deleted = Usunięto przekrój { $id } „{ $name }”.

tree-sections = Przekroje

tree-sections-empty = Brak przekrojów: jeden zostanie utworzony z pierwszym prętem.

# $restraints
tree-support-custom = podpora { $restraints }

tree-support-elastic = sprężysta

tree-support-fixed = utwierdzenie

tree-support-pinned = przegubowa

tree-support-roller-x = przesuwna X

tree-support-roller-y = przesuwna Y

# $base
tree-support-with-springs = { $base } + sprężyny

tree-title = Projekt

## Najważniejsze wyniki

# $node
highlights-at-node = W węźle { $node }

highlights-axial = Największa siła osiowa

highlights-compression = ściskanie

highlights-deflection = Największe ugięcie

# $count, $value, $source
highlights-governing = Największa wartość spośród obliczonych wyników ({ $count }): { $value } w { $source }

# $count
highlights-governs = Decyduje spośród obliczonych wyników ({ $count })

# $member, $x
highlights-in-member = Pręt { $member } w x = { $x }

highlights-moment = Największy moment zginający

highlights-negligible = Nic istotnego w tym wyniku

highlights-next = Następny

highlights-pin = Przypnij

highlights-pin-hint = Zachowaj tę wartość na rysunku jako objaśnienie podczas przeglądania innych wyników

highlights-previous = Poprzedni

highlights-reaction = Największa reakcja podporowa

highlights-shear = Największa siła tnąca

highlights-show-governing = Pokaż

highlights-tension = rozciąganie

highlights-title = Najważniejsze wyniki

## Karta Wyniki

# $value, $node
results-at-node = { $value } w węźle { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } koniec [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } maks. [{ $unit }]

results-col-member = Pręt

# $quantity, $unit
results-col-min = { $quantity } min. [{ $unit }]

results-col-node = Węzeł

# $quantity, $unit
results-col-start = { $quantity } początek [{ $unit }]

results-col-support = Podpora

results-copy-tsv = Kopiuj jako TSV

results-copy-tsv-hint = Wartości rozdzielone tabulatorami z pełną dokładnością, do arkuszy kalkulacyjnych

results-current-case = Bieżący przypadek obciążenia

# $scale
results-deformation-auto = deformacja ×{ $scale }

results-deformation-manual = deformacja ×

results-deformed = Postać odkształcona

results-diagram-none = brak

results-diagram-note = N, V rysowane w stronę lokalnej osi +y; M po stronie rozciąganej. Skale wpływają tylko na rysunek.

results-diagram-size = wielkość wykresu

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Równowaga spełniona: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } względem { $point }; względna siła { $force }, moment { $moment }, residuum algebraiczne { $algebraic } (tolerancja { $tolerance }); wersja modelu { $revision }.

# $error
results-failed-with = Analiza nie powiodła się: { $error }. Dla tego modelu nie ma wyników.

results-first-order = Liniowa analiza pierwszego rzędu

# $value, $member, $x
results-in-member = { $value } w pręcie { $member } w x = { $x }

# $quantity
results-max-abs = Maks. |{ $quantity }|

results-max-member-deflection = Maks. ugięcie pręta

results-max-nodal-displacement = Maks. przemieszczenie węzła

results-not-run = Brak wyników. Analiza > Uruchom analizę statyczną (F5) oblicza każdy aktywny przypadek obciążenia i każdą kombinację obciążeń.

results-reactions = Reakcje

results-reactions-note = Σ: suma reakcji; Mz sumowane względem początku układu globalnego.

results-reactions-sum = Σ (Mz względem początku układu)

results-run = Uruchom analizę

# $iterations, $parts, $residual, $change
results-second-order = Analiza drugiego rzędu (P-Δ / P-δ): iteracje { $iterations }, { $parts } części na pręt, residuum { $residual }, ostatnia zmiana przemieszczeń { $change }. Kombinacje są rozwiązywane bezpośrednio; poniższa kontrola równowagi dotyczy konstrukcji odkształconej.

results-show = Pokaż

results-sort-hint = Kliknij, aby sortować

# $old, $current
results-stale-revision = Wyniki są nieaktualne: model zmienił się po analizie (wyniki dotyczą wersji modelu { $old }, model ma teraz wersję { $current }). Uruchom analizę ponownie, aby zobaczyć wyniki.

results-summary = Podsumowanie

results-table-displacements = Przemieszczenia

results-table-member-forces = Siły w prętach

results-table-reactions = Reakcje

# $id, $name
results-title-case = Przypadek obciążenia { $id } { $name }

# $id, $name
results-title-combination = Kombinacja { $id } { $name }

results-unsorted = Bez sortowania

## Pasek stanu

# $status
status-analysis = Analiza: { $status }

status-analysis-current = aktualna

status-analysis-failed = nieudana

status-analysis-hint-diagnostics = Pokaż kartę Diagnostyka

status-analysis-hint-results = Pokaż kartę Wyniki

status-analysis-not-run = nieuruchomiona

status-analysis-solving = obliczanie…

status-analysis-stale = nieaktualna (model zmieniony)

status-first-order = I rząd

# $grid
status-grid = Siatka: { $grid }

status-grid-off = wył.

# $spacing, $shown
status-grid-shown = { $spacing } (pokazana { $shown })

status-order-hint = Teoria analizy. Kliknij, aby otworzyć ustawienia analizy.

status-prompt-3d = Widok 3D: przeciągnij, aby obracać, przeciągnij prawym przyciskiem, aby przesuwać, przewiń, aby powiększać; V wraca do edytora 2D

status-prompt-grid-origin = Kliknij na rysunku, aby umieścić początek siatki (Esc, aby anulować)

status-prompt-member-end = Kliknij koniec pręta (Esc, aby zakończyć)

status-prompt-member-load = Kliknij pręt, aby dodać obciążenie prętowe

status-prompt-member-start = Kliknij początek pręta

status-prompt-nodal-load = Kliknij węzeł, aby dodać obciążenie węzłowe

status-prompt-node = Kliknij, aby umieścić węzeł

status-prompt-select = Kliknij, aby zaznaczyć, Shift+kliknięcie, aby dodać lub usunąć, przeciągnij ramkę, aby zaznaczyć kilka

status-prompt-support = Kliknij węzeł, aby przypisać podporę

status-second-order = II rząd

status-snap-free = swobodnie

status-snap-grid = siatka

# $id
status-snap-node = węzeł { $id }

# $force, $length
status-units = Jednostki: { $force }, { $length }

status-units-hint = Zmień jednostki wyświetlania (Widok > Jednostki wyświetlania…)

# $percent
status-zoom = Powiększenie: { $percent }%

status-zoom-hint = Kliknij, aby dopasować model do widoku (Home)

## Pasek narzędzi

toolbar-2d-only = Dotyczy widoku 2D (naciśnij V)

toolbar-auto-solve = Obliczanie automatyczne: ponowna analiza w tle po każdej zmianie

toolbar-fit-hint = Dopasuj model do widoku

toolbar-grid = Pokaż siatkę

toolbar-grid-origin = Siatka (0,0)

toolbar-grid-origin-hint = Przesuń początek (0, 0) siatki przyciągania bez przesuwania węzłów modelu

toolbar-grid-origin-pick = Wskaż na rysunku

toolbar-grid-origin-reset = Przywróć (0, 0)

toolbar-grid-spacing = Rozstaw siatki

toolbar-labels = Etykiety węzłów i prętów

toolbar-loads = Obciążenia

toolbar-loads-hint = Pokaż obciążenia bieżącego przypadku obciążenia

toolbar-panel-bottom = Panel komunikatów, wyników i diagnostyki

toolbar-panel-left = Panel projektu

toolbar-panel-right = Panel właściwości

toolbar-show = Pokaż

toolbar-show-hint = Opcje wyświetlania: siatka, etykiety, obciążenia i przyciąganie

toolbar-show-loads = Obciążenia

toolbar-snap-grid = Przyciągaj do siatki

toolbar-snap-nodes = Przyciągaj do węzłów

toolbar-solve = Oblicz

toolbar-solve-hint = Analizuj każdy aktywny przypadek obciążenia i każdą kombinację obciążeń

toolbar-tools-3d = Narzędzia edycji działają w widoku 2D (naciśnij V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Przełącz między edytorem 2D a widokiem 3D tylko do odczytu

toolbar-zoom-in = Powiększ

toolbar-zoom-out = Pomniejsz

## Etapy pracy

stage-geometry = Geometria

stage-geometry-hint = Zdefiniuj węzły, pręty, profile i siatkę przyciągania (1)

stage-loads = Obciążenia

stage-loads-hint = Zdefiniuj przypadki obciążenia, kombinacje i obciążenia węzłowe/prętowe (3)

stage-more-options = Opcje…

stage-results = Wyniki

stage-results-hint = Sprawdź postać odkształconą, wykresy N/V/M, reakcje i tabele (4)

stage-supports = Podpory

stage-supports-hint = Przypisz warunki brzegowe, sprężyny i osiadania (2)
