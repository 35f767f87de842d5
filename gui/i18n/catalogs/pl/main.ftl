### Menu, tytuły okien i komunikaty ogólne aplikacji

## Okno „O programie”

about-close = Zamknij

about-summary = Analiza statyczna 2D belek, kratownic i ram.

# $version
about-version = Wersja { $version }

## Uruchamianie analizy i ustawienia analizy

# $error
analysis-failed = Analiza nie powiodła się: { $error }.

# $cases, $combinations
analysis-finished = Liniowa analiza statyczna zakończona: { $cases ->
        [one] { $cases } przypadek obciążenia
        [few] { $cases } przypadki obciążenia
        [many] { $cases } przypadków obciążenia
       *[other] { $cases } przypadku obciążenia
    }, { $combinations ->
        [one] { $combinations } kombinacja
        [few] { $combinations } kombinacje
        [many] { $combinations } kombinacji
       *[other] { $combinations } kombinacji
    }, kontrole równowagi spełnione.

# $cases, $combinations
analysis-finished-second-order = Analiza drugiego rzędu zakończona: { $cases ->
        [one] { $cases } przypadek obciążenia
        [few] { $cases } przypadki obciążenia
        [many] { $cases } przypadków obciążenia
       *[other] { $cases } przypadku obciążenia
    }, { $combinations ->
        [one] { $combinations } kombinacja
        [few] { $combinations } kombinacje
        [many] { $combinations } kombinacji
       *[other] { $combinations } kombinacji
    }, kontrole równowagi spełnione.

analysis-first-order = Liniowa pierwszego rzędu

analysis-nothing-to-run = Analiza nie została uruchomiona: model nie ma aktywnych przypadków obciążenia ani kombinacji obciążeń.

analysis-second-order = Drugiego rzędu (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Tolerancja przemieszczeń

analysis-settings-max-iterations = Maksymalna liczba iteracji

analysis-settings-residual-tolerance = Tolerancja residuum

analysis-settings-second-order-note = Analiza drugiego rzędu rozwiązuje równowagę na konstrukcji odkształconej (tylko umiarkowane obroty) i rozwiązuje każdą kombinację obciążeń bezpośrednio; wyniki nigdy nie są superponowane. Imperfekcje działają tylko w analizie drugiego rzędu.

analysis-settings-subdivisions = Części na pręt

analysis-settings-subdivisions-hint = Każdy pręt przenoszący zginanie jest dzielony na tyle części w analizie drugiego rzędu i wyboczeniowej (od 1 do 100). Więcej części dokładniej odwzorowuje zginanie smukłych prętów.

analysis-settings-theory = Teoria

analysis-settings-title = Ustawienia analizy

## Aplikacja

# $version
app-started = Uruchomiono Quillvane { $version }.

# $file
title-recovered = odzyskano z { $file }

## Automatyczna ponowna analiza

# $error
auto-solve-failed = Obliczanie automatyczne: analiza nie powiodła się ({ $error }). Wyniki pozostają ukryte, dopóki model nie będzie znów poprawny; zob. Diagnostyka.

auto-solve-unavailable = Obliczanie automatyczne nie mogło uruchomić wątku w tle i zostało wyłączone; użyj polecenia Oblicz (F5).

## Menu kontekstowe

context-assign-profile = Przypisz profil

context-draw-member = Rysuj pręt od tego miejsca

context-member-window = Okno pręta…

## Domyślne nazwy nowych elementów

name-bottom = dół

name-built-up = Złożony

# $id
name-combination = Kombinacja { $id }

name-generic = Ogólny

name-girder = Dźwigar

# $id
name-load-case = Przypadek obciążenia { $id }

name-minor-axis = oś słabsza

name-pipe = Rura

name-profile = Profil

name-rect = Prostokąt

name-round = Okrągły

name-taper = zbieżny

name-top = góra

name-web = środnik

## Przyciski okien dialogowych

dialog-apply = Zastosuj

dialog-cancel = Anuluj

dialog-name = Nazwa

dialog-name-required = nazwa jest wymagana

dialog-ok = OK

## Jednostki wyświetlania

units-area = Pole przekroju

units-displacement = Przemieszczenie

units-distributed-load = Obciążenie rozłożone

units-force = Siła

units-hint = Sposób wyświetlania i wprowadzania wartości. Model jest zapisywany w SI, więc zmiana jednostek nigdy nie zmienia ani jego, ani wyników.

units-inertia = Moment bezwładności

units-length = Długość, współrzędne

units-moment = Moment

units-preset-fine = Dokładne (mm, N, MPa)

units-preset-si = Czyste SI (m, N, Pa)

units-preset-structural = Konstrukcyjne (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Konstrukcyjne, GPa

units-rotation = Obrót

units-section-dimension = Wymiary przekroju

units-stress = Naprężenie, E

units-title = Jednostki wyświetlania

## Polecenia edycji

# $nodes, $members
edit-clipboard-text = Zaznaczenie Quillvane: { $nodes ->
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

# $nodes, $members
edit-copied = Skopiowano { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
        [many] { $nodes } węzłów
       *[other] { $nodes } węzła
    } i { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
        [many] { $members } prętów
       *[other] { $members } pręta
    }.

edit-copy-nothing = Nic do skopiowania: zaznacz węzły lub pręty.

edit-copy-pick-base = Kliknij punkt wstawienia kopii (Esc, aby anulować)

# $error
edit-paste-failed = Wklejanie nie powiodło się: { $error }.

edit-paste-non-finite = Wklejanie nie powiodło się: przesunięcie wklejania daje nieskończone współrzędne.

edit-paste-pick-target = Kliknij miejsce wklejenia (Esc, aby anulować)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } obciążenie usuniętych przypadków obciążenia nie zostało wklejone.
        [few] { $count } obciążenia usuniętych przypadków obciążenia nie zostały wklejone.
        [many] { $count } obciążeń usuniętych przypadków obciążenia nie zostało wklejonych.
       *[other] { $count } obciążenia usuniętych przypadków obciążenia nie zostało wklejone.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] pominięto { $count } pręt
        [few] pominięto { $count } pręty
        [many] pominięto { $count } prętów
       *[other] pominięto { $count } pręta
    }: usunięto materiał lub przekrój)

# $nodes, $members
edit-pasted = Wklejono { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
        [many] { $nodes } węzłów
       *[other] { $nodes } węzła
    } i { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
        [many] { $members } prętów
       *[other] { $members } pręta
    }.

# $error
edit-redo-failed = Ponowienie nie powiodło się: { $error }. Historia edycji została wyczyszczona.

# $what
edit-redone = Ponowiono: { $what }.

# $error
edit-undo-failed = Cofnięcie nie powiodło się: { $error }. Historia edycji została wyczyszczona.

# $what
edit-undone = Cofnięto: { $what }.

## Wyboczenie sprężyste

# $error
buckling-failed = Analiza wyboczenia sprężystego nie powiodła się: { $error }

# $modes, $alpha
buckling-finished = Analiza wyboczenia sprężystego zakończona: { $modes ->
        [one] { $modes } postać
        [few] { $modes } postacie
        [many] { $modes } postaci
       *[other] { $modes } postaci
    }, najmniejszy mnożnik obciążenia krytycznego α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Postać { $mode }: α_cr = { $alpha }

buckling-no-compression = Brak mnożnika obciążenia krytycznego: żaden pręt nie jest ściskany.

buckling-note = Postacie wyboczenia są znormalizowane (największe przesunięcie 1) i bezwymiarowe; dotyczą konstrukcji idealnej.

buckling-nothing-to-run = Brak przypadku obciążenia lub kombinacji do analizy wyboczeniowej.

buckling-show-static = Wynik statyczny

buckling-stale = Postacie wyboczenia są nieaktualne: model się zmienił. Uruchom ponownie analizę wyboczenia sprężystego.

# $source, $parts
buckling-summary = Mnożniki obciążenia krytycznego dla { $source } ({ $parts } części na pręt):

buckling-title = Wyboczenie sprężyste

## Operacje na plikach

# $error
file-autosave-failed = Autozapis nie powiódł się: { $error }. Zapisz projekt, aby zachować zmiany.

# $path
file-autosave-paused = Autozapis wstrzymany: { $path } jest kopią odzyskiwania z wcześniejszej sesji. Otwórz ją, aby odzyskać zapisaną w niej pracę; autozapis zostanie wtedy wznowiony.

file-changed-overwrite = Nadpisz

file-changed-save-as = Zapisz jako…

# $path
file-changed-text = { $path } został zmieniony przez inny program od czasu otwarcia lub ostatniego zapisu w tym oknie. Nadpisanie go odrzuci te zmiany.

file-changed-title = Plik zmieniony na dysku

file-error-ok = OK

file-error-title = Błąd

# $error
file-example-failed = Nie można otworzyć wbudowanego przykładu: { $error }

# $name
file-example-opened = Otwarto przykładowy projekt „{ $name }”. Nie jest nigdzie zapisany, dopóki go nie zapiszesz.

file-exists-replace = Zastąp

# $path
file-exists-text = { $path } już istnieje. Zastąpić go tym projektem?

file-exists-title = Plik istnieje

file-filter-name = Projekt Quillvane

file-missing-save = Zapisz mimo to

# $path
file-missing-text = { $path } został usunięty lub przeniesiony od czasu otwarcia lub ostatniego zapisu w tym oknie.

file-new-project = Nowy projekt.

# $path, $error
file-open-failed = Nie można otworzyć { $path }: { $error }

# $path, $nodes, $members
file-opened = Otwarto { $path } ({ $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
        [many] { $nodes } węzłów
       *[other] { $nodes } węzła
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
        [many] { $members } prętów
       *[other] { $members } pręta
    }).

# $copy, $project
file-recovered = Odzyskano niezapisaną pracę nad { $project } z kopii odzyskiwania { $copy }. Zapisz projekt, aby ją zachować; kopia zostanie usunięta po zapisaniu projektu.

# $copy
file-recovered-untitled = Odzyskano niezapisaną pracę z kopii odzyskiwania { $copy } jako projekt bez nazwy. Zapisz go, aby zachować tę pracę; kopia zostanie usunięta po zapisaniu projektu.

# $path
file-recovery-exists = Istnieje kopia odzyskiwania z wcześniejszej sesji: { $path }. Otwórz ją, aby odzyskać niezapisaną pracę; nigdy nie jest wczytywana automatycznie.

# $path, $error
file-save-failed = Nie można zapisać { $path }: { $error }

# $path, $error
file-save-failed-kept = Nie można zapisać { $path }: { $error }. Istniejący plik pozostał bez zmian.

# $path
file-saved = Zapisano { $path }.

file-unsaved-cancel = Anuluj

file-unsaved-discard = Odrzuć zmiany

file-unsaved-save = Zapisz

# $name
file-unsaved-text = „{ $name }” ma niezapisane zmiany.

file-unsaved-title = Niezapisane zmiany

file-validation-clean = Sprawdzenie modelu nie wykazało problemów.

## Menu

menu-analysis = Analiza

menu-analysis-auto-solve = Obliczanie automatyczne

menu-analysis-buckling = Uruchom analizę wyboczenia sprężystego

menu-analysis-run = Uruchom analizę statyczną

menu-analysis-settings = Ustawienia analizy…

menu-edit = Edycja

menu-edit-autosave = Automatycznie zapisuj kopię odzyskiwania

menu-edit-autosave-hint = Co minutę, gdy są niezapisane zmiany, obok pliku projektu

menu-edit-copy = Kopiuj

menu-edit-paste = Wklej

menu-edit-paste-offset = Przesunięcie wklejania

# $what
menu-edit-redo = Ponów: { $what }

menu-edit-redo-empty = Ponów

# $what
menu-edit-undo = Cofnij: { $what }

menu-edit-undo-empty = Cofnij

menu-file = Plik

menu-file-example = Otwórz projekt przykładowy

menu-file-example-hint = Otwórz małą wbudowaną konstrukcję przykładową; nie jest nigdzie zapisana, dopóki jej nie zapiszesz

menu-file-export-report = Eksportuj raport (DOCX)…

menu-file-export-svg = Eksportuj SVG…

menu-file-new = Nowy

menu-file-open = Otwórz…

menu-file-quit = Zakończ

menu-file-save = Zapisz

menu-file-save-as = Zapisz jako…

menu-geometry = Geometria

menu-geometry-merge = Scal zaznaczone pręty

menu-geometry-merge-disabled = Najpierw zaznacz dwa lub więcej prętów

menu-geometry-merge-hint = Połącz zaznaczone pręty leżące na jednej prostej w jeden pręt

menu-geometry-reverse = Odwróć kierunek pręta

menu-geometry-reverse-hint = Zamień węzeł początkowy i końcowy zaznaczonych prętów

menu-geometry-split = Podziel zaznaczone pręty…

menu-geometry-split-disabled = Najpierw zaznacz jeden lub więcej prętów

menu-geometry-truss = Generuj kratownicę…

menu-help = Pomoc

menu-help-about = O programie Quillvane

menu-settings = Ustawienia

menu-view = Widok

menu-view-3d = Widok 3D

menu-view-callouts = Objaśnienia wyników

menu-view-callouts-hint = Pokaż przypięte wartości wyników jako objaśnienia na rysunku

menu-view-dark = Motyw ciemny

menu-view-dimensions = Linie wymiarowe

menu-view-dimensions-hint = Pokaż długości prętów jako linie wymiarowe na rysunku

menu-view-fit = Dopasuj widok

menu-view-grid = Pokaż siatkę

menu-view-light = Motyw jasny

menu-view-member-labels = Etykiety prętów

menu-view-member-window-on-click = Otwieraj okno pręta po kliknięciu

menu-view-member-window-on-click-hint = Bez tej opcji kliknij dwukrotnie pręt, aby otworzyć jego okno.

menu-view-node-labels = Etykiety węzłów

menu-view-panel-bottom = Panel dolny

menu-view-panel-left = Panel projektu

menu-view-panel-right = Panel właściwości

menu-view-settings = Ustawienia…

menu-view-theme-system = Motyw systemowy

menu-view-units = Jednostki wyświetlania…

menu-view-zoom-in = Powiększ

menu-view-zoom-out = Pomniejsz

## Eksport raportu

report-analysis-failed = Analiza nie powiodła się, więc raport nie został zapisany. Zob. Komunikaty i Diagnostyka.

report-buckling = Wynik wyboczenia sprężystego

report-buckling-none = Uruchom analizę wyboczenia sprężystego (menu Analiza), aby go dołączyć.

report-figures = Rysunki (geometria, obciążenia, postać odkształcona, N/V/M)

report-filter-name = Dokument Word

report-results-current = Raport wykorzystuje bieżące wyniki analizy.

report-results-will-run = Brak bieżących wyników: analiza zostanie uruchomiona przed zapisaniem raportu.

report-title = Eksportuj raport (DOCX)

## Eksport SVG

# $mode, $alpha
export-buckling-mode = Rysunek pokazuje postać wyboczenia { $mode } (α_cr = { $alpha }). Aby wyeksportować wyniki statyczne, wybierz wynik statyczny w widoku wyboczenia na karcie Wyniki.

export-cancel = Anuluj

# $path
export-cancelled = Eksport anulowany: plik { $path } nie został zapisany.

# $file
export-cancelling = Zatrzymywanie eksportu { $file }…

export-close-keep = Pracuj dalej

export-close-stop = Zatrzymaj i zamknij

# $file
export-close-text = Eksport { $file } wciąż trwa. Poczekać na jego koniec i wtedy zamknąć, czy zatrzymać go i zamknąć teraz?

export-close-title = Trwa eksport

export-close-wait = Poczekaj, potem zamknij

# $file
export-close-waiting = Oczekiwanie na koniec eksportu { $file }; potem okno się zamknie.

export-confirm = Eksportuj…

export-deformed = Postać odkształcona

export-diagram = Wykres

export-diagram-none = brak

# $path
export-done = Wyeksportowano { $path }.

# $path
export-exists-text = { $path } już istnieje. Zastąpić go tym eksportem?

# $path, $error
export-failed = Nie można zapisać { $path }: { $error }

# $path, $error
export-failed-kept = Nie można zapisać { $path }: { $error }. Istniejący plik pozostał bez zmian.

export-filter-name = Rysunek SVG

export-height = W

export-labels = Etykiety węzłów i prętów

export-loads = Obciążenia bieżącego przypadku obciążenia

export-loads-combination-hint = Kombinacje nie mają pojedynczego przypadku obciążenia, więc strzałki obciążeń nie są rysowane.

export-no-results = Brak bieżących wyników: uruchom analizę, aby je wyeksportować.

export-page = Strona

# $file
export-progress = Eksportowanie { $file }…

# $file, $percent
export-progress-percent = Eksportowanie { $file }… { $percent }%

export-reactions = Reakcje

export-theme = Motyw

export-theme-color = Kolor

export-theme-print = Druk (czarny)

export-title = Eksportuj SVG

export-width = S

## Okno ustawień i plik ustawień

settings-appearance-hint-dark = Kolory motywu ciemnego (każdy motyw ma własne). Kolor podstawowy i przyciemniony drugorzędny barwią też przyciski. Kolory wskazania i zaznaczenia na rysunku zawsze pozostają bez zmian.

settings-appearance-hint-light = Kolory motywu jasnego (każdy motyw ma własne). Kolor podstawowy i przyciemniony drugorzędny barwią też przyciski. Kolory wskazania i zaznaczenia na rysunku zawsze pozostają bez zmian.

settings-deformed = Postać odkształcona

settings-dimming = Przyciemnienie drugorzędne

settings-done = Gotowe

settings-frames = Pręty ramowe

settings-grid = Siatka

# $path, $error
settings-invalid-file = Plik ustawień { $path } jest nieprawidłowy ({ $error }); użyto wartości domyślnych.

settings-labels = Etykiety

settings-language = Język

# $language
settings-language-system = Systemowy ({ $language })

settings-loads = Obciążenia

settings-nodal-load-components = Osobne strzałki Fx / Fy

settings-nodal-load-display = Wyświetlanie sił węzłowych

settings-nodal-load-resultant = Jedna obrócona strzałka

settings-nodes = Węzły

# $error
settings-not-saved = Ustawienia nie zostały zapisane: { $error }.

settings-preview = Przyciski

settings-preview-primary = Podstawowy

settings-preview-secondary = Drugorzędny

settings-primary = Przyciski podstawowe

settings-reset-all = Przywróć wszystkie domyślne

settings-reset-color = Przywróć domyślny

settings-secondary = Przyciski drugorzędne

settings-section-behavior = Zachowanie

settings-supports = Podpory

settings-tab-canvas = Kolory rysunku

settings-tab-general = Ogólne

settings-tab-ui = Przyciski i interfejs

settings-theme = Motyw

settings-title = Ustawienia

settings-trusses = Pręty kratownicowe

settings-units = Jednostki wyświetlania tego projektu…

# $path, $error
settings-unreadable-file = Nie można odczytać ustawień { $path } ({ $error }); użyto wartości domyślnych.
