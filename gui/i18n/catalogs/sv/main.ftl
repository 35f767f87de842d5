### Menyer, fönsterrubriker och programövergripande meddelanden

## Om-fönstret

about-close = Stäng

about-summary = 2D-konstruktionsanalys av balkar, fackverk och ramar.

# $version
about-version = Version { $version }

## Analyskörningar och analysinställningar

# $error
analysis-failed = Analysen misslyckades: { $error }.

# $cases, $combinations
analysis-finished = Linjär statisk analys klar: { $cases ->
        [one] { $cases } lastfall
       *[other] { $cases } lastfall
    }, { $combinations ->
        [one] { $combinations } kombination
       *[other] { $combinations } kombinationer
    }, jämviktskontrollerna godkända.

# $cases, $combinations
analysis-finished-second-order = Andra ordningens analys klar: { $cases ->
        [one] { $cases } lastfall
       *[other] { $cases } lastfall
    }, { $combinations ->
        [one] { $combinations } kombination
       *[other] { $combinations } kombinationer
    }, jämviktskontrollerna godkända.

analysis-first-order = Linjär första ordningen

analysis-nothing-to-run = Analysen kördes inte: modellen har inga aktiva lastfall och inga lastkombinationer.

analysis-second-order = Andra ordningen (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Förskjutningstolerans

analysis-settings-max-iterations = Maximalt antal iterationer

analysis-settings-residual-tolerance = Residualtolerans

analysis-settings-second-order-note = Andra ordningens analys löser jämvikten på den deformerade konstruktionen (endast måttliga rotationer) och löser varje lastkombination direkt; resultat superponeras aldrig. Imperfektioner verkar endast i andra ordningen.

analysis-settings-subdivisions = Delar per stång

analysis-settings-subdivisions-hint = Varje stång som bär böjning delas i så många delar för andra ordningens analys och knäckningsanalys (1 till 100). Fler delar följer slanka stängers böjning närmare.

analysis-settings-theory = Teori

analysis-settings-title = Analysinställningar

## Program

# $version
app-started = Quillvane { $version } startad.

# $file
title-recovered = återställt från { $file }

## Automatisk omberäkning

# $error
auto-solve-failed = Autoberäkning: analysen misslyckades ({ $error }). Resultaten förblir dolda tills modellen är giltig igen; se Diagnostik.

auto-solve-unavailable = Autoberäkning kunde inte starta en bakgrundstråd och stängdes av; använd Beräkna (F5).

## Snabbmenyer

context-assign-profile = Tilldela profil

context-draw-member = Rita stång härifrån

context-member-window = Stångfönster…

## Standardnamn på nya objekt

name-bottom = underkant

name-built-up = Sammansatt

# $id
name-combination = Kombination { $id }

name-generic = Generisk

name-girder = Balk

# $id
name-load-case = Lastfall { $id }

name-minor-axis = veka axeln

name-pipe = Rör

name-profile = Profil

name-rect = Rekt

name-round = Rund

name-taper = avsmalnande

name-top = överkant

name-web = liv

## Dialogknappar

dialog-apply = Verkställ

dialog-cancel = Avbryt

dialog-name = Namn

dialog-name-required = ett namn krävs

dialog-ok = OK

## Visningsenheter

units-area = Tvärsnittsarea

units-displacement = Förskjutning

units-distributed-load = Utbredd last

units-force = Kraft

units-hint = Hur värden visas och matas in. Modellen lagras i SI, så byte av enheter ändrar aldrig modellen eller resultaten.

units-inertia = Tröghetsmoment

units-length = Längd, koordinater

units-moment = Moment

units-preset-fine = Fin detalj (mm, N, MPa)

units-preset-si = Rent SI (m, N, Pa)

units-preset-structural = Byggnadsteknik (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Byggnadsteknik, GPa

units-rotation = Rotation

units-section-dimension = Tvärsnittsmått

units-stress = Spänning, E

units-title = Visningsenheter

## Redigering

# $nodes, $members
edit-clipboard-text = Quillvane-markering: { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } stång
       *[other] { $members } stänger
    }

# $nodes, $members
edit-copied = Kopierade { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    } och { $members ->
        [one] { $members } stång
       *[other] { $members } stänger
    }.

edit-copy-nothing = Inget att kopiera: markera noder eller stänger.

edit-copy-pick-base = Klicka på insättningspunkten för kopian (Esc för att avbryta)

# $error
edit-paste-failed = Inklistringen misslyckades: { $error }.

edit-paste-non-finite = Inklistringen misslyckades: inklistringsförskjutningen ger icke-ändliga koordinater.

edit-paste-pick-target = Klicka där du vill klistra in (Esc för att avbryta)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } last från borttagna lastfall klistrades inte in.
       *[other] { $count } laster från borttagna lastfall klistrades inte in.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } stång
       *[other] { $count } stänger
    } hoppades över: material eller tvärsnitt borttaget)

# $nodes, $members
edit-pasted = Klistrade in { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    } och { $members ->
        [one] { $members } stång
       *[other] { $members } stänger
    }.

# $error
edit-redo-failed = Gör om misslyckades: { $error }. Redigeringshistoriken rensades.

# $what
edit-redone = Gjorde om { $what }.

# $error
edit-undo-failed = Ångra misslyckades: { $error }. Redigeringshistoriken rensades.

# $what
edit-undone = Ångrade { $what }.

## Elastisk knäckning

# $error
buckling-failed = Elastisk knäckning misslyckades: { $error }

# $modes, $alpha
buckling-finished = Elastisk knäckning klar: { $modes ->
        [one] { $modes } mod
       *[other] { $modes } moder
    }, lägsta kritiska lastfaktor α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Mod { $mode }: α_cr = { $alpha }

buckling-no-compression = Ingen kritisk lastfaktor: ingen stång är tryckt.

buckling-note = Modformerna är normerade (största förskjutning 1) och dimensionslösa; de gäller den perfekta konstruktionen.

buckling-nothing-to-run = Det finns inget lastfall eller ingen kombination att analysera för knäckning.

buckling-show-static = Statiskt resultat

buckling-stale = Knäckmoderna är inaktuella: modellen har ändrats. Kör elastisk knäckning igen.

# $source, $parts
buckling-summary = Kritiska lastfaktorer för { $source } ({ $parts } delar per stång):

buckling-title = Elastisk knäckning

## Filhantering

# $error
file-autosave-failed = Autosparningen misslyckades: { $error }. Spara projektet för att behålla dina ändringar.

# $path
file-autosave-paused = Autosparning pausad: { $path } är en återställningskopia från en tidigare session. Öppna den för att återställa arbetet i den; autosparningen fortsätter sedan.

file-changed-overwrite = Skriv över

file-changed-save-as = Spara som…

# $path
file-changed-text = { $path } har ändrats av ett annat program sedan den öppnades eller sparades senast här. Om du skriver över den går de ändringarna förlorade.

file-changed-title = Filen har ändrats på disken

file-error-ok = OK

file-error-title = Fel

# $error
file-example-failed = Det inbyggda exemplet kunde inte öppnas: { $error }

# $name
file-example-opened = Öppnade exempelprojektet ”{ $name }”. Det sparas ingenstans förrän du sparar det.

file-exists-replace = Ersätt

# $path
file-exists-text = { $path } finns redan. Vill du ersätta den med det här projektet?

file-exists-title = Filen finns redan

file-filter-name = Quillvane-projekt

file-missing-save = Spara ändå

# $path
file-missing-text = { $path } har tagits bort eller flyttats sedan den öppnades eller sparades senast här.

file-new-project = Nytt projekt.

# $path, $error
file-open-failed = Kunde inte öppna { $path }: { $error }

# $path, $nodes, $members
file-opened = Öppnade { $path } ({ $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } stång
       *[other] { $members } stänger
    }).

# $copy, $project
file-recovered = Osparat arbete i { $project } återställdes från återställningskopian { $copy }. Spara projektet för att behålla det; kopian tas bort när projektet har sparats.

# $copy
file-recovered-untitled = Osparat arbete återställdes från återställningskopian { $copy } som ett namnlöst projekt. Spara det för att behålla arbetet; kopian tas bort när projektet har sparats.

# $path
file-recovery-exists = Det finns en återställningskopia från en tidigare session: { $path }. Öppna den för att återställa osparat arbete; den läses aldrig in automatiskt.

# $path, $error
file-save-failed = Kunde inte spara { $path }: { $error }

# $path, $error
file-save-failed-kept = Kunde inte spara { $path }: { $error }. Den befintliga filen lämnades oförändrad.

# $path
file-saved = Sparade { $path }.

file-unsaved-cancel = Avbryt

file-unsaved-discard = Kasta ändringar

file-unsaved-save = Spara

# $name
file-unsaved-text = ”{ $name }” har osparade ändringar.

file-unsaved-title = Osparade ändringar

file-validation-clean = Modellkontrollen hittade inga problem.

## Menyer

menu-analysis = Analys

menu-analysis-auto-solve = Autoberäkning

menu-analysis-buckling = Kör elastisk knäckning

menu-analysis-run = Kör statisk analys

menu-analysis-settings = Analysinställningar…

menu-edit = Redigera

menu-edit-autosave = Autospara en återställningskopia

menu-edit-autosave-hint = Varje minut medan det finns osparade ändringar, bredvid projektfilen

menu-edit-copy = Kopiera

menu-edit-paste = Klistra in

menu-edit-paste-offset = Inklistringsförskjutning

# $what
menu-edit-redo = Gör om { $what }

menu-edit-redo-empty = Gör om

# $what
menu-edit-undo = Ångra { $what }

menu-edit-undo-empty = Ångra

menu-file = Arkiv

menu-file-example = Öppna exempelprojekt

menu-file-example-hint = Öppna en liten inbyggd exempelkonstruktion; den sparas ingenstans förrän du sparar den

menu-file-export-report = Exportera rapport (DOCX)…

menu-file-export-svg = Exportera SVG…

menu-file-new = Ny

menu-file-open = Öppna…

menu-file-quit = Avsluta

menu-file-save = Spara

menu-file-save-as = Spara som…

menu-geometry = Geometri

menu-geometry-merge = Slå ihop markerade stänger

menu-geometry-merge-disabled = Markera först två eller fler stänger

menu-geometry-merge-hint = Förena markerade stänger som ligger på en rät linje till en stång

menu-geometry-reverse = Vänd stångriktning

menu-geometry-reverse-hint = Byt plats på start- och slutnoderna för de markerade stängerna

menu-geometry-split = Dela markerade stänger…

menu-geometry-split-disabled = Markera först en eller flera stänger

menu-geometry-truss = Generera fackverk…

menu-help = Hjälp

menu-help-about = Om Quillvane

menu-settings = Inställningar

menu-view = Visa

menu-view-3d = 3D-vy

menu-view-callouts = Resultatetiketter

menu-view-callouts-hint = Visa de fästa resultatvärdena som etiketter på ritytan

menu-view-dark = Mörkt tema

menu-view-dimensions = Måttlinjer

menu-view-dimensions-hint = Visa stånglängder som måttlinjer på ritytan

menu-view-fit = Anpassa vy

menu-view-grid = Visa rutnät

menu-view-light = Ljust tema

menu-view-member-labels = Stångetiketter

menu-view-member-window-on-click = Öppna stångfönstret vid klick

menu-view-member-window-on-click-hint = Utan detta dubbelklickar du på en stång för att öppna dess fönster.

menu-view-node-labels = Nodetiketter

menu-view-panel-bottom = Nedre panel

menu-view-panel-left = Projektpanel

menu-view-panel-right = Egenskapspanel

menu-view-settings = Inställningar…

menu-view-theme-system = Systemtema

menu-view-units = Visningsenheter…

menu-view-zoom-in = Zooma in

menu-view-zoom-out = Zooma ut

## Rapportexport

report-analysis-failed = Analysen misslyckades, så ingen rapport skrevs. Se Meddelanden och Diagnostik.

report-buckling = Resultat för elastisk knäckning

report-buckling-none = Kör elastisk knäckning (menyn Analys) för att ta med det.

report-figures = Ritningar (geometri, laster, deformerad form, N/V/M)

report-filter-name = Word-dokument

report-results-current = Rapporten använder de aktuella analysresultaten.

report-results-will-run = Inga aktuella resultat: analysen körs innan rapporten skrivs.

report-title = Exportera rapport (DOCX)

## SVG-export

# $mode, $alpha
export-buckling-mode = Ritningen visar knäckmod { $mode } (α_cr = { $alpha }). För att exportera statiska resultat, välj det statiska resultatet i knäckningsvyn på fliken Resultat.

export-cancel = Avbryt

# $path
export-cancelled = Exporten avbröts: { $path } skrevs inte.

# $file
export-cancelling = Exporten av { $file } stoppas…

export-close-keep = Fortsätt arbeta

export-close-stop = Stoppa och stäng

# $file
export-close-text = Exporten av { $file } pågår fortfarande. Vänta tills den är klar och stäng sedan, eller stoppa den och stäng nu?

export-close-title = Export pågår

export-close-wait = Vänta, stäng sedan

# $file
export-close-waiting = Väntar på att exporten av { $file } ska bli klar; sedan stängs fönstret.

export-confirm = Exportera…

export-deformed = Deformerad form

export-diagram = Diagram

export-diagram-none = inget

# $path
export-done = Exporterade { $path }.

# $path
export-exists-text = { $path } finns redan. Vill du ersätta den med den här exporten?

# $path, $error
export-failed = Kunde inte skriva { $path }: { $error }

# $path, $error
export-failed-kept = Kunde inte skriva { $path }: { $error }. Den befintliga filen lämnades oförändrad.

export-filter-name = SVG-ritning

export-height = H

export-labels = Nod- och stångetiketter

export-loads = Laster i det aktuella lastfallet

export-loads-combination-hint = Kombinationer har inget enskilt lastfall, så lastpilar ritas inte.

export-no-results = Inga aktuella resultat: kör analysen för att exportera dem.

export-page = Sida

# $file
export-progress = Exporterar { $file }…

# $file, $percent
export-progress-percent = Exporterar { $file }… { $percent }%

export-reactions = Reaktioner

export-theme = Tema

export-theme-color = Färg

export-theme-print = Utskrift (svart)

export-title = Exportera SVG

export-width = B

## Inställningsfönster och inställningsfil

settings-appearance-hint-dark = Färger för det mörka temat (varje tema har sina egna). Primär och dämpad sekundär färgar även knapparna. Ritytans hovrings- och markeringsfärger förblir alltid oförändrade.

settings-appearance-hint-light = Färger för det ljusa temat (varje tema har sina egna). Primär och dämpad sekundär färgar även knapparna. Ritytans hovrings- och markeringsfärger förblir alltid oförändrade.

settings-deformed = Deformerad form

settings-dimming = Sekundär dämpning

settings-done = Klar

settings-frames = Ramstänger

settings-grid = Rutnät

# $path, $error
settings-invalid-file = Inställningsfilen { $path } är ogiltig ({ $error }); standardvärden används.

settings-labels = Etiketter

settings-language = Språk

# $language
settings-language-system = System ({ $language })

settings-loads = Laster

settings-nodal-load-components = Separata Fx / Fy-pilar

settings-nodal-load-display = Visning av nodkrafter

settings-nodal-load-resultant = En enda roterad pil

settings-nodes = Noder

# $error
settings-not-saved = Inställningarna sparades inte: { $error }.

settings-preview = Knappar

settings-preview-primary = Primär

settings-preview-secondary = Sekundär

settings-primary = Primära knappar

settings-reset-all = Återställ alla till standard

settings-reset-color = Återställ till standard

settings-secondary = Sekundära knappar

settings-section-behavior = Beteende

settings-supports = Stöd

settings-tab-canvas = Ritytans färger

settings-tab-general = Allmänt

settings-tab-ui = Knappar och gränssnitt

settings-theme = Tema

settings-title = Inställningar

settings-trusses = Fackverksstänger

settings-units = Visningsenheter för detta projekt…

# $path, $error
settings-unreadable-file = Kan inte läsa inställningarna { $path } ({ $error }); standardvärden används.
