### Panely, panel nástrojů, stavový řádek a zobrazení výsledků

## Řádek 3D styku

joint-automatic = Automaticky

joint-hint = Jak se tento styk kreslí ve 3D pohledu. Pouze kresba: výpočet nemění.

# $member
joint-through-member = { $member } prochází

joint-title = 3D styk

## Karty spodního panelu

tab-diagnostics = Diagnostika

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 chyba
        [few] { $errors } chyby
        [many] { $errors } chyby
       *[other] { $errors } chyb
    }, { $warnings ->
        [one] 1 varování
        [few] { $warnings } varování
        [many] { $warnings } varování
       *[other] { $warnings } varování
    }

tab-messages = Zprávy

tab-results = Výsledky

## Karta Diagnostika

# $error
diagnostics-analysis-failed = Výpočet selhal: { $error }.

diagnostics-col-code = Kód

diagnostics-col-message = Zpráva

diagnostics-col-object = Objekt

diagnostics-errors = chyby

diagnostics-focus-hint = Vybrat a zobrazit na kreslicí ploše

diagnostics-show = Zobrazit

# $errors, $warnings
diagnostics-validation-summary = Kontrola modelu: { $errors ->
        [one] 1 chyba
        [few] { $errors } chyby
        [many] { $errors } chyby
       *[other] { $errors } chyb
    }, { $warnings ->
        [one] 1 varování
        [few] { $warnings } varování
        [many] { $warnings } varování
       *[other] { $warnings } varování
    }.

diagnostics-warnings = varování

## Zadávání sil

force-angle-hint = Úhel ve stupních proti směru hodinových ručiček od +X os zatížení (globální +X nebo +x prutu u lokálních zatížení): 0° = +X, 90° = +Y, −90° = dolů.

# $angle
force-angle-preset = Směr { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Zadávat síly jako složky X a Y

force-mode-polar = F, α

force-mode-polar-hint = Zadávat síly velikostí a úhlem

## Inspektor

inspector-bow = Prohnutí e₀

inspector-bow-hint = Počáteční imperfekce prohnutím e₀: odchylka v polovině délky počátečně zakřiveného prutu. Používá se pouze ve výpočtu druhého řádu a stabilitním výpočtu.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } prut
        [few] { $count } pruty
        [many] { $count } prutu
       *[other] { $count } prutů
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } uzel — podpora
        [few] { $count } uzly — podpora
        [many] { $count } uzlu — podpora
       *[other] { $count } uzlů — podpora
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Teorie štíhlých nosníků: rovinné průřezy zůstávají kolmé k ose, takže smykové přetvoření se zanedbává.

inspector-label = Symbol / popisek

inspector-label-hint = Volitelný vlastní symbol (např. A, C1, B2); ponechte prázdné pro výchozí ID

# $error
inspector-length-unavailable = nedostupné ({ $error })

# $id, $name
inspector-load-case = Zatěžovací stav { $id } { $name }

inspector-material = Materiál

inspector-member = Prut

inspector-missing = chybí

inspector-mixed = <různé>

inspector-no-profile = Žádný

inspector-node = Uzel

# $error
inspector-not-moved = Nepřesunuto: { $error }.

inspector-nothing-selected = Nic není vybráno.

inspector-profile = Profil

inspector-properties = Vlastnosti

# $why
inspector-release-mechanism = Mechanismus: { $why }.

inspector-results-failed = Výpočet selhal: viz kartu Diagnostika, opravte model a spusťte výpočet znovu.

inspector-results-not-run = Zatím žádné výsledky: spusťte výpočet pro zobrazení deformovaného tvaru, průběhů a reakcí.

inspector-results-stale = Model se od výpočtu změnil: spusťte ho znovu pro zobrazení výsledků.

inspector-results-view = Zobrazení výsledků

inspector-section = Průřez

inspector-section-coords = Souřadnice

inspector-section-internal-forces = Vnitřní síly (N / V / M)

inspector-section-loads = Zadaná zatížení

inspector-section-profile = Profil a materiál

inspector-section-split = Rozdělit prut

inspector-section-springs = Pružiny a poklesy

inspector-section-support = Podpora a vazby

inspector-set-grid-origin = Nastavit zde (0, 0) mřížky

# $case
inspector-settlement = Pokles podpory v { $case }

inspector-settlement-hint = Předepsaný posun podepřených stupňů volnosti v tomto zatěžovacím stavu (globální osy). Ostatní stavy je ponechávají nulové.

inspector-spring-hint = Tuhost pružné podpory v tomto stupni volnosti (0 = žádná). Tuze podepřený stupeň volnosti nemůže mít zároveň pružinu.

inspector-support = Podpora

inspector-support-align-member = Zarovnat s prutem

inspector-support-angle = Úhel

inspector-support-angle-hint = Natočení lokálních os podpory (x', y') od globálních (X, Y) proti směru hodinových ručiček

inspector-support-free = Volný

inspector-support-none = žádná

inspector-theory = Teorie nosníku

inspector-timoshenko = Timošenko

inspector-timoshenko-hint = Zahrnuje smykové přetvoření, které je podstatné u krátkých nebo vysokých prutů; vyžaduje smykovou plochu průřezu.

## Zatěžovací stavy, kombinace a zatížení

load-cases-active = aktivní

load-cases-active-hint = Počítá se příkazem Výpočet > Spustit

load-cases-add = Přidat zatěžovací stav

# $id
load-cases-added = Přidán zatěžovací stav { $id }.

load-cases-axes-global = globální

load-cases-axes-local = lokální

load-cases-axes-projected = průmět

load-cases-category = Kategorie

load-cases-category-custom = Vlastní

load-cases-category-dead = Stálé

load-cases-category-live = Užitné

load-cases-category-snow = Sníh

load-cases-category-wind = Vítr

load-cases-current-hint = Aktuální stav: nová zatížení se přidávají sem a kreslicí plocha ho zobrazuje

load-cases-delete = Odstranit

# $id, $nodal, $member
load-cases-deleted = Odstraněn zatěžovací stav { $id } s { $nodal ->
        [one] { $nodal } uzlovým zatížením
       *[other] { $nodal } uzlovými zatíženími
    } a { $member ->
        [one] { $member } prutovým zatížením
       *[other] { $member } prutovými zatíženími
    }.

load-cases-empty = Zatím žádné zatěžovací stavy: jeden se vytvoří s prvním zatížením.

load-cases-inactive = neaktivní

# $id
load-cases-member-deleted = Odstraněno prutové zatížení { $id }.

load-cases-member-loads = Prutová zatížení

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  stav { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  stav { $case }: { $values }

load-cases-no-loads = Zatím žádná zatížení: použijte nástroj Uzlové zatížení (L) nebo Prutové zatížení (Q).

# $id
load-cases-nodal-deleted = Odstraněno uzlové zatížení { $id }.

load-cases-nodal-loads = Uzlová zatížení

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  stav { $case }: { $values }

load-cases-none = žádné

load-cases-self-weight = vlastní tíha

load-cases-self-weight-hint = Přidá ρ·A·g každého prutu, generováno při výpočtu

load-cases-sway = Naklonění φ₀

load-cases-sway-hint = Globální imperfekce naklonění φ₀ tohoto zatěžovacího stavu: počáteční sklon celé konstrukce, používá se pouze ve výpočtu druhého řádu.

load-cases-title = Zatěžovací stavy

load-clear-case = Vymazat zatížení

# $count, $case
load-clear-case-hint = Odstranit všechna zatížení ({ $count }) v { $case } (Ctrl+Z pro vrácení)

# $count
load-cleared-log = Odstraněno zatížení: { $count }.

load-combinations-add = Přidat kombinaci zatížení…

load-combinations-delete = Odstranit

# $id, $name
load-combinations-deleted = Odstraněna kombinace zatížení { $id } „{ $name }“.

load-combinations-edit = Upravit

load-combinations-empty = Zatím žádné kombinace: přidejte jednu ze zatěžovacích stavů.

load-combinations-no-terms = žádné zatěžovací stavy

# $factor, $case
load-combinations-term = { $factor } × stav { $case }

load-combinations-title = Kombinace zatížení

# $count
load-delete-selected = Odstranit ({ $count })

# $case, $name
load-editor-case = stav { $case } { $name }

# $case
load-editor-case-missing = stav { $case } (chybí)

load-editor-delete = Odstranit zatížení

load-editor-global = Globální

# $id, $case
load-editor-load = Zatížení { $id } · { $case }

load-editor-local = Lokální

# $count
load-editor-nodal-count = Uzlová zatížení: { $count }

load-editor-projected = Průmět

load-moment-sign-hint = Kladný proti směru hodinových ručiček

load-select-all = Vybrat vše

load-select-none = Zrušit výběr

load-varying-end-hint = Intenzita na konci zatížení

load-varying-start-hint = Intenzita na začátku zatížení

## Připojení konců prutů

conn-axial-slider = Osový posuvný spoj (uvolněno N)

conn-badge-axial = posuv N

conn-badge-pin = kloub

conn-badge-rigid = tuhý

conn-badge-shear = posuv V

conn-custom = Vlastní (N / V / M)

conn-end = Konec

conn-end-node = konec

conn-hint = Co každý konec prutu přenáší do svého uzlu. Kloub–kloub je příhradový prut: na průřezu bez momentu setrvačnosti potřebuje pouze EA.

conn-pinned = Kloubový (uvolněno M)

conn-pinned-pinned = Kloub–Kloub

conn-pinned-rigid = Kloub–Tuhý

conn-release-m = Uvolnit ohybový moment M na tomto konci (kloub).

conn-release-n = Uvolnit normálovou sílu N na tomto konci.

conn-release-v = Uvolnit posouvající sílu V na tomto konci.

conn-rigid = Tuhý

conn-rigid-pinned = Tuhý–Kloub

conn-rigid-rigid = Tuhý–Tuhý

conn-shear-slider = Příčný posuvný spoj (uvolněno V)

conn-start = Začátek

conn-start-node = začátek

conn-swap = Prohodit konce

conn-swap-hint = Vyměnit připojení začátku a konce.

conn-title = Připojení konců

## Vnitřní síly a zatížení prutu

member-forces-add-load = Přidat zatížení

member-forces-axial-disp = Osový posun u(x)

member-forces-clear-loads = Vymazat vše

member-forces-col-end = Konec

member-forces-col-max = Max

member-forces-col-min = Min

member-forces-col-qty = Veličina

member-forces-col-start = Začátek

member-forces-deflection = Průhyb v(x)

member-forces-no-loads = Na tomto prutu nejsou žádná zatížení.

member-forces-no-results = Spusťte výpočet pro zobrazení vnitřních sil.

member-forces-station = Bod v x:

member-load-at-end = na konci

member-load-at-start = na začátku

member-load-delta-t = ΔT rovnoměrná

member-load-delta-t-gradient = ΔT strana +y − strana −y

member-load-end = Konec (od počátečního uzlu)

member-load-force = Osamělá síla

member-load-linear = Lineárně proměnné

member-load-moment = Osamělý moment

member-load-partial = Rovnoměrné, na části prutu

member-load-position = Poloha (od počátečního uzlu)

member-load-start = Začátek (od počátečního uzlu)

# $at, $f
member-load-summary-force = síla v { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = { $from } až { $to }: { $q1 } až { $q2 }

# $at, $m
member-load-summary-moment = moment v { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = { $from } až { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

# $q
member-load-summary-uniform = rovnoměrné { $q }

member-load-thermal = Změna teploty

member-load-uniform = Rovnoměrné, na celém prutu

## Strom projektu

tree-add-material = Přidat materiál…

tree-add-member-profile = Přidat profil…

tree-add-section = Přidat průřez…

tree-context-center = Vystředit na kreslicí ploše

tree-context-delete = Odstranit

tree-delete = Odstranit

tree-edit = Upravit

# $id, $name
tree-material-deleted = Odstraněn materiál { $id } „{ $name }“.

tree-materials = Materiály

tree-materials-empty = Zatím žádné materiály: jeden se vytvoří s prvním prutem.

# $id, $name
tree-member-profile-deleted = Odstraněn profil prutu { $id } „{ $name }“.

tree-member-profiles = Profily prutů

tree-member-profiles-empty = Žádné profily: profil přiřadí průřez a materiál v jednom kroku.

tree-members = Pruty

tree-members-empty = Zatím žádné pruty: použijte nástroj Prut (M) mezi dvěma body.

tree-nodes = Uzly

tree-nodes-empty = Zatím žádné uzly: použijte nástroj Uzel (N) nebo s ním klikněte na kreslicí plochu.

# $id, $name
tree-section-deleted = Odstraněn průřez { $id } „{ $name }“.

tree-sections = Průřezy

tree-sections-empty = Zatím žádné průřezy: jeden se vytvoří s prvním prutem.

# $restraints
tree-support-custom = podpora { $restraints }

tree-support-elastic = pružná

tree-support-fixed = vetknutí

tree-support-pinned = kloubová

tree-support-roller-x = posuvná X

tree-support-roller-y = posuvná Y

# $base
tree-support-with-springs = { $base } + pružiny

tree-title = Projekt

## Významné výsledky

# $node
highlights-at-node = V uzlu { $node }

highlights-axial = Největší normálová síla

highlights-compression = tlak

highlights-deflection = Největší průhyb

# $count, $value, $source
highlights-governing = Největší ze spočtených výsledků ({ $count }): { $value } v { $source }

# $count
highlights-governs = Rozhoduje mezi spočtenými výsledky ({ $count })

# $member, $x
highlights-in-member = Prut { $member } v x = { $x }

highlights-moment = Největší ohybový moment

highlights-negligible = V tomto výsledku nic podstatného

highlights-next = Další

highlights-pin = Připnout

highlights-pin-hint = Ponechat tuto hodnotu na výkresu jako popisek při prohlížení jiných výsledků

highlights-previous = Předchozí

highlights-reaction = Největší reakce podpory

highlights-shear = Největší posouvající síla

highlights-show-governing = Zobrazit

highlights-tension = tah

highlights-title = Významné výsledky

## Karta Výsledky

# $value, $node
results-at-node = { $value } v uzlu { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } konec [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } max [{ $unit }]

results-col-member = Prut

# $quantity, $unit
results-col-min = { $quantity } min [{ $unit }]

results-col-node = Uzel

# $quantity, $unit
results-col-start = { $quantity } začátek [{ $unit }]

results-col-support = Podpora

results-copy-tsv = Kopírovat jako TSV

results-copy-tsv-hint = Hodnoty oddělené tabulátory s plnou přesností, pro tabulkové procesory

results-current-case = Aktuální zatěžovací stav

# $scale
results-deformation-auto = deformace ×{ $scale }

results-deformation-manual = deformace ×

results-deformed = Deformovaný tvar

results-diagram-none = žádný

results-diagram-note = N, V kresleny směrem k lokální +y; M na tažené straně. Měřítka ovlivňují pouze kresbu.

results-diagram-size = velikost průběhu

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Rovnováha splněna: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } k bodu { $point }; relativní síla { $force }, moment { $moment }, algebraické reziduum { $algebraic } (tolerance { $tolerance }); revize modelu { $revision }.

# $error
results-failed-with = Výpočet selhal: { $error }. Pro tento model neexistují žádné výsledky.

results-first-order = Lineární výpočet prvního řádu

# $value, $member, $x
results-in-member = { $value } v prutu { $member } v x = { $x }

# $quantity
results-max-abs = Max |{ $quantity }|

results-max-member-deflection = Max průhyb prutu

results-max-nodal-displacement = Max posun uzlu

results-not-run = Žádné výsledky. Výpočet > Spustit statický výpočet (F5) spočítá každý aktivní zatěžovací stav a každou kombinaci zatížení.

results-reactions = Reakce

results-reactions-note = Σ: součet reakcí; Mz sečteno k počátku globální soustavy.

results-reactions-sum = Σ (Mz k počátku)

results-run = Spustit výpočet

# $iterations, $parts, $residual, $change
results-second-order = Výpočet druhého řádu (P-Δ / P-δ): iterací { $iterations }, { $parts } dílů na prut, reziduum { $residual }, poslední změna posunů { $change }. Kombinace se řeší přímo; níže uvedená kontrola rovnováhy se týká deformované konstrukce.

results-show = Zobrazit

results-sort-hint = Klikněte pro seřazení

# $old, $current
results-stale-revision = Výsledky nejsou aktuální: model se po výpočtu změnil (výsledky jsou pro revizi modelu { $old }, model je nyní v revizi { $current }). Spusťte výpočet znovu pro zobrazení výsledků.

results-summary = Souhrn

results-table-displacements = Posuny

results-table-member-forces = Síly v prutech

results-table-reactions = Reakce

# $id, $name
results-title-case = Zatěžovací stav { $id } { $name }

# $id, $name
results-title-combination = Kombinace { $id } { $name }

results-unsorted = Neseřazeno

## Stavový řádek

# $status
status-analysis = Výpočet: { $status }

status-analysis-current = aktuální

status-analysis-failed = selhal

status-analysis-hint-diagnostics = Zobrazit kartu Diagnostika

status-analysis-hint-results = Zobrazit kartu Výsledky

status-analysis-not-run = nespuštěn

status-analysis-solving = probíhá…

status-analysis-stale = zastaralý (model změněn)

status-first-order = 1. řád

# $grid
status-grid = Mřížka: { $grid }

status-grid-off = vyp.

# $spacing, $shown
status-grid-shown = { $spacing } (zobrazeno { $shown })

status-order-hint = Teorie výpočtu. Klikněte pro otevření nastavení výpočtu.

status-prompt-3d = 3D pohled: tažením otáčet, tažením pravým tlačítkem posouvat, kolečkem zvětšovat; V vrací do 2D editoru

status-prompt-grid-origin = Klikněte na kreslicí plochu pro umístění počátku mřížky (Esc pro zrušení)

status-prompt-member-end = Klikněte na konec prutu (Esc pro ukončení)

status-prompt-member-load = Klikněte na prut pro přidání prutového zatížení

status-prompt-member-start = Klikněte na začátek prutu

status-prompt-nodal-load = Klikněte na uzel pro přidání uzlového zatížení

status-prompt-node = Klikněte pro umístění uzlu

status-prompt-select = Kliknutím vyberte, Shift+kliknutím přidejte nebo odeberte, tažením rámečku vyberte více

status-prompt-support = Klikněte na uzel pro přiřazení podpory

status-second-order = 2. řád

status-snap-free = volně

status-snap-grid = mřížka

# $id
status-snap-node = uzel { $id }

# $force, $length
status-units = Jednotky: { $force }, { $length }

status-units-hint = Změnit zobrazované jednotky (Zobrazení > Zobrazované jednotky…)

# $percent
status-zoom = Zvětšení: { $percent }%

status-zoom-hint = Klikněte pro přizpůsobení modelu pohledu (Home)

## Panel nástrojů

toolbar-2d-only = Platí pro 2D pohled (stiskněte V)

toolbar-auto-solve = Automatický výpočet: po každé změně přepočítat na pozadí

toolbar-fit-hint = Přizpůsobit model pohledu

toolbar-grid = Zobrazit mřížku

toolbar-grid-origin = Mřížka (0,0)

toolbar-grid-origin-hint = Posunout kreslicí počátek (0, 0) přichytávací mřížky bez posunutí uzlů modelu

toolbar-grid-origin-pick = Vybrat na kreslicí ploše

toolbar-grid-origin-reset = Obnovit (0, 0)

toolbar-grid-spacing = Rozteč mřížky

toolbar-labels = Popisky uzlů a prutů

toolbar-loads = Zatížení

toolbar-loads-hint = Zobrazit zatížení aktuálního zatěžovacího stavu

toolbar-panel-bottom = Panel zpráv, výsledků a diagnostiky

toolbar-panel-left = Panel projektu

toolbar-panel-right = Panel vlastností

toolbar-show = Zobrazit

toolbar-show-hint = Možnosti zobrazení: mřížka, popisky, zatížení a přichytávání

toolbar-show-loads = Zatížení

toolbar-snap-grid = Přichytávat k mřížce

toolbar-snap-nodes = Přichytávat k uzlům

toolbar-solve = Vypočítat

toolbar-solve-hint = Spočítat každý aktivní zatěžovací stav a každou kombinaci zatížení

toolbar-tools-3d = Nástroje úprav fungují ve 2D pohledu (stiskněte V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Přepnout mezi 2D editorem a 3D pohledem jen pro čtení

toolbar-zoom-in = Přiblížit

toolbar-zoom-out = Oddálit

## Kroky práce

stage-geometry = Geometrie

stage-geometry-hint = Definujte uzly, pruty, profily a přichytávací mřížku (1)

stage-loads = Zatížení

stage-loads-hint = Definujte zatěžovací stavy, kombinace a uzlová/prutová zatížení (3)

stage-more-options = Možnosti…

stage-results = Výsledky

stage-results-hint = Prohlédněte deformovaný tvar, průběhy N/V/M, reakce a tabulky (4)

stage-supports = Podpory

stage-supports-hint = Přiřaďte okrajové podmínky, pružiny a poklesy (2)
