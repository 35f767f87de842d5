### Nabídky, názvy oken a zprávy celé aplikace

## Okno O aplikaci

about-close = Zavřít

about-summary = 2D statická analýza nosníků, příhradových konstrukcí a rámů.

# $version
about-version = Verze { $version }

## Spouštění výpočtu a nastavení výpočtu

# $error
analysis-failed = Výpočet selhal: { $error }.

# $cases, $combinations
analysis-finished = Lineární statický výpočet dokončen: { $cases ->
        [one] { $cases } zatěžovací stav
        [few] { $cases } zatěžovací stavy
        [many] { $cases } zatěžovacího stavu
       *[other] { $cases } zatěžovacích stavů
    }, { $combinations ->
        [one] { $combinations } kombinace
        [few] { $combinations } kombinace
        [many] { $combinations } kombinace
       *[other] { $combinations } kombinací
    }, kontroly rovnováhy splněny.

# $cases, $combinations
analysis-finished-second-order = Výpočet podle teorie druhého řádu dokončen: { $cases ->
        [one] { $cases } zatěžovací stav
        [few] { $cases } zatěžovací stavy
        [many] { $cases } zatěžovacího stavu
       *[other] { $cases } zatěžovacích stavů
    }, { $combinations ->
        [one] { $combinations } kombinace
        [few] { $combinations } kombinace
        [many] { $combinations } kombinace
       *[other] { $combinations } kombinací
    }, kontroly rovnováhy splněny.

analysis-first-order = Lineární prvního řádu

analysis-nothing-to-run = Výpočet nebyl spuštěn: model nemá žádné aktivní zatěžovací stavy ani kombinace zatížení.

analysis-second-order = Druhého řádu (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Tolerance posunů

analysis-settings-max-iterations = Maximální počet iterací

analysis-settings-residual-tolerance = Tolerance rezidua

analysis-settings-second-order-note = Výpočet druhého řádu řeší rovnováhu na deformované konstrukci (pouze mírná pootočení) a každou kombinaci zatížení řeší přímo; výsledky se nikdy nesčítají superpozicí. Imperfekce působí pouze ve výpočtu druhého řádu.

analysis-settings-subdivisions = Dílů na prut

analysis-settings-subdivisions-hint = Každý prut přenášející ohyb se pro výpočet druhého řádu a stabilitní výpočet rozdělí na tolik dílů (1 až 100). Více dílů přesněji sleduje ohyb štíhlých prutů.

analysis-settings-theory = Teorie

analysis-settings-title = Nastavení výpočtu

## Aplikace

# $version
app-started = Quillvane { $version } spuštěn.

# $file
title-recovered = obnoveno z { $file }

## Automatický přepočet

# $error
auto-solve-failed = Automatický výpočet: výpočet selhal ({ $error }). Výsledky zůstanou skryté, dokud nebude model opět platný; viz Diagnostika.

auto-solve-unavailable = Automatický výpočet nemohl spustit vlákno na pozadí a byl vypnut; použijte Vypočítat (F5).

## Místní nabídky

context-assign-profile = Přiřadit profil

context-draw-member = Kreslit prut odsud

context-member-window = Okno prutu…

## Výchozí názvy nových položek

name-bottom = spodní

name-built-up = Složený

# $id
name-combination = Kombinace { $id }

name-generic = Obecný

name-girder = Nosník

# $id
name-load-case = Zatěžovací stav { $id }

name-minor-axis = slabší osa

name-pipe = Trubka

name-profile = Profil

name-rect = Obdélník

name-round = Kruhový

name-taper = náběh

name-top = horní

name-web = stojina

## Tlačítka dialogů

dialog-apply = Použít

dialog-cancel = Zrušit

dialog-name = Název

dialog-name-required = název je povinný

dialog-ok = OK

## Zobrazované jednotky

units-area = Plocha průřezu

units-displacement = Posun

units-distributed-load = Spojité zatížení

units-force = Síla

units-hint = Jak se hodnoty zobrazují a zadávají. Model je uložen v SI, takže změna jednotek nikdy nemění model ani výsledky.

units-inertia = Moment setrvačnosti

units-length = Délka, souřadnice

units-moment = Moment

units-preset-fine = Jemné (mm, N, MPa)

units-preset-si = Čisté SI (m, N, Pa)

units-preset-structural = Stavební (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Stavební, GPa

units-rotation = Pootočení

units-section-dimension = Rozměry průřezu

units-stress = Napětí, E

units-title = Zobrazované jednotky

## Úpravy

# $nodes, $members
edit-clipboard-text = Výběr Quillvane: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
        [many] { $nodes } uzlu
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
        [many] { $members } prutu
       *[other] { $members } prutů
    }

# $nodes, $members
edit-copied = Zkopírováno: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
        [many] { $nodes } uzlu
       *[other] { $nodes } uzlů
    } a { $members ->
        [one] { $members } prut
        [few] { $members } pruty
        [many] { $members } prutu
       *[other] { $members } prutů
    }.

edit-copy-nothing = Nic ke kopírování: vyberte uzly nebo pruty.

edit-copy-pick-base = Klikněte na bod vložení kopie (Esc pro zrušení)

# $error
edit-paste-failed = Vložení selhalo: { $error }.

edit-paste-non-finite = Vložení selhalo: posun vložení vede na nekonečné souřadnice.

edit-paste-pick-target = Klikněte, kam vložit (Esc pro zrušení)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } zatížení odstraněných zatěžovacích stavů nebylo vloženo.
        [few] { $count } zatížení odstraněných zatěžovacích stavů nebyla vložena.
        [many] { $count } zatížení odstraněných zatěžovacích stavů nebylo vloženo.
       *[other] { $count } zatížení odstraněných zatěžovacích stavů nebylo vloženo.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } prut vynechán
        [few] { $count } pruty vynechány
        [many] { $count } prutu vynecháno
       *[other] { $count } prutů vynecháno
    }: materiál nebo průřez odstraněn)

# $nodes, $members
edit-pasted = Vloženo: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
        [many] { $nodes } uzlu
       *[other] { $nodes } uzlů
    } a { $members ->
        [one] { $members } prut
        [few] { $members } pruty
        [many] { $members } prutu
       *[other] { $members } prutů
    }.

# $error
edit-redo-failed = Opakování selhalo: { $error }. Historie úprav byla vymazána.

# $what
edit-redone = Opakováno: { $what }.

# $error
edit-undo-failed = Vrácení selhalo: { $error }. Historie úprav byla vymazána.

# $what
edit-undone = Vráceno: { $what }.

## Pružný vzpěr

# $error
buckling-failed = Výpočet pružného vzpěru selhal: { $error }

# $modes, $alpha
buckling-finished = Výpočet pružného vzpěru dokončen: { $modes ->
        [one] { $modes } tvar
        [few] { $modes } tvary
        [many] { $modes } tvaru
       *[other] { $modes } tvarů
    }, nejnižší součinitel kritického zatížení α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Tvar { $mode }: α_cr = { $alpha }

buckling-no-compression = Žádný součinitel kritického zatížení: žádný prut není tlačený.

buckling-note = Tvary vybočení jsou normované (největší posun 1) a bezrozměrné; patří k dokonalé konstrukci.

buckling-nothing-to-run = Není žádný zatěžovací stav ani kombinace pro stabilitní výpočet.

buckling-show-static = Statický výsledek

buckling-stale = Tvary vybočení nejsou aktuální: model se změnil. Spusťte výpočet pružného vzpěru znovu.

# $source, $parts
buckling-summary = Součinitele kritického zatížení pro { $source } ({ $parts } dílů na prut):

buckling-title = Pružný vzpěr

## Práce se soubory

# $error
file-autosave-failed = Automatické ukládání selhalo: { $error }. Uložte projekt, abyste zachovali změny.

# $path
file-autosave-paused = Automatické ukládání pozastaveno: { $path } je záložní kopie z dřívější relace. Otevřete ji, abyste obnovili práci, kterou obsahuje; automatické ukládání pak pokračuje.

file-changed-overwrite = Přepsat

file-changed-save-as = Uložit jako…

# $path
file-changed-text = Soubor { $path } změnil jiný program od doby, kdy byl otevřen nebo naposledy uložen zde. Přepsáním se tyto změny ztratí.

file-changed-title = Soubor se na disku změnil

file-error-ok = OK

file-error-title = Chyba

# $error
file-example-failed = Vestavěný příklad nelze otevřít: { $error }

# $name
file-example-opened = Otevřen vzorový projekt „{ $name }“. Nikam se neuloží, dokud ho neuložíte.

file-exists-replace = Nahradit

# $path
file-exists-text = Soubor { $path } už existuje. Nahradit ho tímto projektem?

file-exists-title = Soubor existuje

file-filter-name = Projekt Quillvane

file-missing-save = Přesto uložit

# $path
file-missing-text = Soubor { $path } byl smazán nebo přesunut od doby, kdy byl otevřen nebo naposledy uložen zde.

file-new-project = Nový projekt.

# $path, $error
file-open-failed = Nelze otevřít { $path }: { $error }

# $path, $nodes, $members
file-opened = Otevřen { $path } ({ $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
        [many] { $nodes } uzlu
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
        [many] { $members } prutu
       *[other] { $members } prutů
    }).

# $copy, $project
file-recovered = Neuložená práce na { $project } byla obnovena ze záložní kopie { $copy }. Uložte projekt, abyste ji zachovali; kopie se smaže, jakmile bude projekt uložen.

# $copy
file-recovered-untitled = Neuložená práce byla obnovena ze záložní kopie { $copy } jako projekt bez názvu. Uložte ho, abyste práci zachovali; kopie se smaže, jakmile bude projekt uložen.

# $path
file-recovery-exists = Existuje záložní kopie z dřívější relace: { $path }. Otevřete ji pro obnovení neuložené práce; nikdy se nenačítá automaticky.

# $path, $error
file-save-failed = Nelze uložit { $path }: { $error }

# $path, $error
file-save-failed-kept = Nelze uložit { $path }: { $error }. Stávající soubor zůstal beze změny.

# $path
file-saved = Uloženo { $path }.

file-unsaved-cancel = Zrušit

file-unsaved-discard = Zahodit změny

file-unsaved-save = Uložit

# $name
file-unsaved-text = „{ $name }“ obsahuje neuložené změny.

file-unsaved-title = Neuložené změny

file-validation-clean = Kontrola modelu nenašla žádné problémy.

## Nabídky

menu-analysis = Výpočet

menu-analysis-auto-solve = Automatický výpočet

menu-analysis-buckling = Spustit výpočet pružného vzpěru

menu-analysis-run = Spustit statický výpočet

menu-analysis-settings = Nastavení výpočtu…

menu-edit = Úpravy

menu-edit-autosave = Automaticky ukládat záložní kopii

menu-edit-autosave-hint = Každou minutu, pokud jsou neuložené změny, vedle souboru projektu

menu-edit-copy = Kopírovat

menu-edit-paste = Vložit

menu-edit-paste-offset = Posun vložení

# $what
menu-edit-redo = Opakovat: { $what }

menu-edit-redo-empty = Opakovat

# $what
menu-edit-undo = Zpět: { $what }

menu-edit-undo-empty = Zpět

menu-file = Soubor

menu-file-example = Otevřít vzorový projekt

menu-file-example-hint = Otevřít malou vestavěnou vzorovou konstrukci; nikam se neuloží, dokud ji neuložíte

menu-file-export-report = Exportovat protokol (DOCX)…

menu-file-export-svg = Exportovat SVG…

menu-file-new = Nový

menu-file-open = Otevřít…

menu-file-quit = Ukončit

menu-file-save = Uložit

menu-file-save-as = Uložit jako…

menu-geometry = Geometrie

menu-geometry-merge = Sloučit vybrané pruty

menu-geometry-merge-disabled = Nejprve vyberte dva nebo více prutů

menu-geometry-merge-hint = Spojit vybrané pruty ležící na jedné přímce do jednoho prutu

menu-geometry-reverse = Obrátit směr prutu

menu-geometry-reverse-hint = Prohodit počáteční a koncový uzel vybraných prutů

menu-geometry-split = Rozdělit vybrané pruty…

menu-geometry-split-disabled = Nejprve vyberte jeden nebo více prutů

menu-geometry-truss = Generovat příhradovou konstrukci…

menu-help = Nápověda

menu-help-about = O aplikaci Quillvane

menu-settings = Nastavení

menu-view = Zobrazení

menu-view-3d = 3D pohled

menu-view-callouts = Popisky výsledků

menu-view-callouts-hint = Zobrazit připnuté hodnoty výsledků jako popisky na kreslicí ploše

menu-view-dark = Tmavý motiv

menu-view-dimensions = Kóty

menu-view-dimensions-hint = Zobrazit délky prutů jako kóty na kreslicí ploše

menu-view-fit = Přizpůsobit pohled

menu-view-grid = Zobrazit mřížku

menu-view-light = Světlý motiv

menu-view-member-labels = Popisky prutů

menu-view-member-window-on-click = Otevřít okno prutu kliknutím

menu-view-member-window-on-click-hint = Bez této volby otevřete okno prutu dvojitým kliknutím.

menu-view-node-labels = Popisky uzlů

menu-view-panel-bottom = Spodní panel

menu-view-panel-left = Panel projektu

menu-view-panel-right = Panel vlastností

menu-view-settings = Nastavení…

menu-view-theme-system = Systémový motiv

menu-view-units = Zobrazované jednotky…

menu-view-zoom-in = Přiblížit

menu-view-zoom-out = Oddálit

## Export protokolu

report-analysis-failed = Výpočet selhal, proto nebyl zapsán žádný protokol. Viz Zprávy a Diagnostika.

report-buckling = Výsledek pružného vzpěru

report-buckling-none = Spusťte výpočet pružného vzpěru (nabídka Výpočet), aby byl zahrnut.

report-figures = Výkresy (geometrie, zatížení, deformovaný tvar, N/V/M)

report-filter-name = Dokument Word

report-results-current = Protokol používá aktuální výsledky výpočtu.

report-results-will-run = Žádné aktuální výsledky: výpočet proběhne před zapsáním protokolu.

report-title = Exportovat protokol (DOCX)

## Export SVG

# $mode, $alpha
export-buckling-mode = Výkres zobrazuje tvar vybočení { $mode } (α_cr = { $alpha }). Chcete-li exportovat statické výsledky, zvolte statický výsledek v pohledu vzpěru na kartě Výsledky.

export-cancel = Zrušit

# $path
export-cancelled = Export zrušen: soubor { $path } nebyl zapsán.

# $file
export-cancelling = Zastavování exportu { $file }…

export-close-keep = Pokračovat v práci

export-close-stop = Zastavit a zavřít

# $file
export-close-text = Export { $file } stále probíhá. Počkat na jeho konec a pak zavřít, nebo jej zastavit a zavřít hned?

export-close-title = Probíhá export

export-close-wait = Počkat a zavřít

# $file
export-close-waiting = Čeká se na konec exportu { $file }; okno se pak zavře.

export-confirm = Exportovat…

export-deformed = Deformovaný tvar

export-diagram = Průběh

export-diagram-none = žádný

# $path
export-done = Exportováno { $path }.

# $path
export-exists-text = Soubor { $path } už existuje. Nahradit ho tímto exportem?

# $path, $error
export-failed = Nelze zapsat { $path }: { $error }

# $path, $error
export-failed-kept = Nelze zapsat { $path }: { $error }. Stávající soubor zůstal beze změny.

export-filter-name = Výkres SVG

export-height = V

export-labels = Popisky uzlů a prutů

export-loads = Zatížení aktuálního zatěžovacího stavu

export-loads-combination-hint = Kombinace nemají jediný zatěžovací stav, proto se šipky zatížení nekreslí.

export-no-results = Žádné aktuální výsledky: spusťte výpočet, abyste je mohli exportovat.

export-page = Stránka

# $file
export-progress = Exportuje se { $file }…

# $file, $percent
export-progress-percent = Exportuje se { $file }… { $percent }%

export-reactions = Reakce

export-theme = Motiv

export-theme-color = Barevný

export-theme-print = Tisk (černý)

export-title = Exportovat SVG

export-width = Š

## Okno nastavení a soubor nastavení

settings-appearance-hint-dark = Barvy tmavého motivu (každý motiv má vlastní). Primární a ztlumená sekundární barva barví také tlačítka. Barvy najetí a výběru na kreslicí ploše zůstávají vždy stejné.

settings-appearance-hint-light = Barvy světlého motivu (každý motiv má vlastní). Primární a ztlumená sekundární barva barví také tlačítka. Barvy najetí a výběru na kreslicí ploše zůstávají vždy stejné.

settings-deformed = Deformovaný tvar

settings-dimming = Ztlumení sekundárních

settings-done = Hotovo

settings-frames = Rámové pruty

settings-grid = Mřížka

# $path, $error
settings-invalid-file = Soubor nastavení { $path } je neplatný ({ $error }); použijí se výchozí hodnoty.

settings-labels = Popisky

settings-language = Jazyk

# $language
settings-language-system = Systémový ({ $language })

settings-loads = Zatížení

settings-nodal-load-components = Samostatné šipky Fx / Fy

settings-nodal-load-display = Zobrazení uzlových sil

settings-nodal-load-resultant = Jedna natočená šipka

settings-nodes = Uzly

# $error
settings-not-saved = Nastavení nebylo uloženo: { $error }.

settings-preview = Tlačítka

settings-preview-primary = Primární

settings-preview-secondary = Sekundární

settings-primary = Primární tlačítka

settings-reset-all = Obnovit vše na výchozí

settings-reset-color = Obnovit výchozí

settings-secondary = Sekundární tlačítka

settings-section-behavior = Chování

settings-supports = Podpory

settings-tab-canvas = Barvy kreslicí plochy

settings-tab-general = Obecné

settings-tab-ui = Tlačítka a rozhraní

settings-theme = Motiv

settings-title = Nastavení

settings-trusses = Příhradové pruty

settings-units = Zobrazované jednotky tohoto projektu…

# $path, $error
settings-unreadable-file = Nastavení { $path } nelze přečíst ({ $error }); použijí se výchozí hodnoty.
