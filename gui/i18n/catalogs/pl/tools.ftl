### Narzędzia edycji i ich komunikaty

## Narzędzia edycji

tool-add-node = Dodaj węzeł

# $count
tool-apply-to-members = Zastosuj do zaznaczonych prętów ({ $count })

# $count
tool-apply-to-nodes = Zastosuj do zaznaczonych węzłów ({ $count })

# $material
tool-default-material-created = Utworzono domyślny materiał „{ $material }” dla nowych prętów.

# $section
tool-default-section-created = Utworzono domyślny przekrój „{ $section }” dla nowych prętów.

# $material, $section
tool-defaults-created = Utworzono domyślne „{ $material }” i „{ $section }” dla nowych prętów.

tool-delete-selected = Usuń zaznaczone

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Usunięto { $nodes ->
        [one] { $nodes } węzeł
        [few] { $nodes } węzły
        [many] { $nodes } węzłów
       *[other] { $nodes } węzła
    }, { $members ->
        [one] { $members } pręt
        [few] { $members } pręty
        [many] { $members } prętów
       *[other] { $members } pręta
    }, { $supports ->
        [one] { $supports } podporę
        [few] { $supports } podpory
        [many] { $supports } podpór
       *[other] { $supports } podpory
    }, { $nodal ->
        [one] { $nodal } obciążenie węzłowe
        [few] { $nodal } obciążenia węzłowe
        [many] { $nodal } obciążeń węzłowych
       *[other] { $nodal } obciążenia węzłowego
    }, { $member ->
        [one] { $member } obciążenie prętowe
        [few] { $member } obciążenia prętowe
        [many] { $member } obciążeń prętowych
       *[other] { $member } obciążenia prętowego
    }.

tool-error-all-zero = wszystkie składowe są zerowe

# $id
tool-error-coincident = węzeł { $id } już znajduje się w tym położeniu

# $id
tool-error-duplicate-member = pręt { $id } już łączy te dwa węzły

tool-error-load-outside-member = położenie leży poza prętem lub długość obciążona jest pusta

tool-error-position-non-finite = położenie nie jest liczbą skończoną

tool-error-value-non-finite = wartość nie jest liczbą skończoną

tool-error-zero-length = oba końce są w tym samym położeniu (pręt o zerowej długości)

tool-first-in-model = Pierwszy w modelu

tool-load-case = Przypadek obciążenia

# $id
tool-load-case-created = Utworzono przypadek obciążenia { $id } dla nowego obciążenia.

tool-load-global-axes = Globalne X/Y

tool-load-local-axes = Lokalne x/y

tool-load-no-target-member = Nie dodano obciążenia: pręt docelowy nie istnieje.

tool-load-no-target-node = Nie dodano obciążenia: węzeł docelowy nie istnieje.

# $error
tool-load-not-added = Nie dodano obciążenia: { $error }.

tool-load-projected-axes = Rzutowane

tool-load-projected-hint = Obciążenie globalne na jednostkę długości rzutu (qy na poziome ΔX, qx na pionowe ΔY — np. śnieg na pochyłym dachu)

tool-material = Materiał

tool-member = Pręt

# $id, $start, $end
tool-member-added = Dodano pręt { $id } od węzła { $start } do węzła { $end }.

tool-member-hint = Kliknij początek, a potem koniec. Rysowanie jest kontynuowane od węzła końcowego; Esc kończy.

tool-member-load = Obciążenie prętowe

# $id, $member, $case
tool-member-load-added = Dodano obciążenie prętowe { $id } na pręcie { $member } (przypadek { $case }).

tool-member-load-click-member = Kliknij pręt, aby go obciążyć.

tool-member-load-hint = Kliknij pręt, aby dodać to obciążenie. Obciążenia rozłożone są na metr długości pręta; położenia mierzy się od węzła początkowego pręta.

# $error
tool-member-not-added = Nie dodano pręta: { $error }.

tool-no-load-case-hint = Brak przypadku obciążenia: jeden zostanie utworzony z pierwszym obciążeniem.

tool-no-material-hint = Brak materiału lub przekroju: wartości domyślne zostaną utworzone z pierwszym prętem.

tool-no-profile = Brak (materiał i przekrój)

tool-nodal-load = Obciążenie węzłowe

# $id, $node, $case
tool-nodal-load-added = Dodano obciążenie węzłowe { $id } w węźle { $node } (przypadek { $case }).

tool-nodal-load-click-node = Kliknij węzeł, aby go obciążyć.

tool-nodal-load-hint = Kliknij węzeł, aby dodać do niego to obciążenie. Osie globalne: +X w prawo, +Y w górę, +Mz przeciwnie do ruchu wskazówek zegara.

tool-node = Węzeł

# $id, $x, $y, $unit
tool-node-added = Dodano węzeł { $id } w ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = Węzeł { $id } już tam istnieje.

tool-node-hint = Kliknij na rysunku, aby umieścić węzeł, lub wprowadź dokładne współrzędne.

# $error
tool-node-not-added = Nie dodano węzła: { $error }.

tool-profile = Profil

tool-section = Przekrój

tool-select = Zaznacz

tool-select-hint = Kliknij, aby zaznaczyć, Shift+kliknięcie, aby dodać lub usunąć, przeciągnij ramkę, aby zaznaczyć. Del usuwa.

tool-support = Podpora

tool-support-click-node = Kliknij węzeł, aby przypisać podporę.

tool-support-custom = Własna

tool-support-fixed = Utwierdzenie

tool-support-hint = Kliknij węzeł, aby przypisać podporę.

tool-support-pinned = Przegubowa nieprzesuwna

tool-support-remove = Usuń podporę

tool-support-remove-hint = Klikaj węzły, aby usunąć ich podpory

tool-support-roller-x = Przesuwna (przesuw wzdłuż X)

tool-support-roller-y = Przesuwna (przesuw wzdłuż Y)

# $count
tool-support-updated = Zaktualizowano podporę w { $count ->
        [one] { $count } węźle
       *[other] { $count } węzłach
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Nazwy obiektów

# $id
entity-load-case = przypadek obciążenia { $id }

# $id
entity-load-combination = kombinacja obciążeń { $id }

# $id
entity-material = materiał { $id }

# $id
entity-member = pręt { $id }

# $id
entity-member-load = obciążenie prętowe { $id }

# $id
entity-member-profile = profil pręta { $id }

# $id
entity-nodal-load = obciążenie węzłowe { $id }

# $id
entity-node = węzeł { $id }

# $id
entity-section = przekrój { $id }

# $id
entity-support = podpora w węźle { $id }

## Przyciski kierunku obciążenia

load-direction-components-hint = Zamiast tego wprowadź składowe ze znakiem, dla obciążenia ukośnego lub mającego obie składowe

load-direction-down = W dół (−Y)

load-direction-left = W lewo (−X)

load-direction-right = W prawo (+X)

load-direction-up = W górę (+Y)

## Scalanie

# $count
merge-done = { $count ->
        [one] Scalono { $count } pręt z sąsiednim.
        [few] Scalono { $count } pręty z sąsiednimi.
        [many] Scalono { $count } prętów z sąsiednimi.
       *[other] Scalono { $count } pręta z sąsiednimi.
    }

# $first, $second
merge-error-adjacent = Pręty { $first } i { $second } nie spotykają się w węźle; niczego nie scalono.

merge-error-bow = Pręta z imperfekcją łukową nie można scalić; niczego nie scalono.

# $first, $second
merge-error-collinear = Pręty { $first } i { $second } nie leżą na jednej prostej; niczego nie scalono.

# $node
merge-error-node = Węzeł { $node } jest używany przez inny pręt, podporę lub obciążenie; niczego nie scalono.

# $first, $second
merge-error-properties = Pręty { $first } i { $second } różnią się typem, materiałem, przekrojem, profilem lub teorią belek; niczego nie scalono.

# $first, $second
merge-error-released = Pręty { $first } i { $second } nie są ze sobą sztywno połączone; niczego nie scalono.

# $first, $second
merge-error-thermal = Pręty { $first } i { $second } mają różne obciążenia termiczne; niczego nie scalono.

## Poziomy ważności komunikatów

log-error = BŁĄD

log-info = INFO

log-warning = OSTRZEŻENIE

## Odwracanie

# $count
reverse-done = { $count ->
        [one] Odwrócono { $count } pręt.
        [few] Odwrócono { $count } pręty.
        [many] Odwrócono { $count } prętów.
       *[other] Odwrócono { $count } pręta.
    }

## Podział

split-button = Podziel

# $members, $count
split-done = { $members ->
        [one] Podzielono 1 pręt na części: { $count }.
        [few] Podzielono { $members } pręty, każdy na części: { $count }.
        [many] Podzielono { $members } prętów, każdy na części: { $count }.
       *[other] Podzielono { $members } pręta, każdy na części: { $count }.
    }

# $max, $count
split-error-count = Pręt można podzielić na od 2 do { $max } części, nie na { $count }.

# $node, $member
split-error-node = Węzeł { $node } już leży w miejscu podziału pręta { $member }; niczego nie zmieniono.

# $member
split-error-short = Pręt { $member } jest za krótki, aby podzielić go na tyle części.

split-hint = Podziel każdy zaznaczony pręt na równe części połączone nowymi węzłami

split-parts = Części

split-title = Podział prętów

## Etykiety cofania i ponawiania

# $count
history-add-many = dodanie { $count ->
        [one] { $count } obiektu
       *[other] { $count } obiektów
    }

# $object
history-add-one = dodanie: { $object }

history-analysis-settings = zmiana ustawień analizy

# $count
history-delete-many = usunięcie { $count ->
        [one] { $count } obiektu
       *[other] { $count } obiektów
    }

# $object
history-delete-one = usunięcie: { $object }

# $count
history-edit-many = edycja { $count ->
        [one] { $count } obiektu
       *[other] { $count } obiektów
    }

# $object
history-edit-one = edycja: { $object }

history-nothing = nic
