### Paneler, verktygsfält, statusfält och resultatvyer

## 3D-knutpunktsrad

joint-automatic = Automatisk

joint-hint = Hur denna knutpunkt ritas i 3D-vyn. Endast ritning: den ändrar inte analysen.

# $member
joint-through-member = { $member } går igenom

joint-title = 3D-knutpunkt

## Flikar i nedre panelen

tab-diagnostics = Diagnostik

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 fel
       *[other] { $errors } fel
    }, { $warnings ->
        [one] 1 varning
       *[other] { $warnings } varningar
    }

tab-messages = Meddelanden

tab-results = Resultat

## Fliken Diagnostik

# $error
diagnostics-analysis-failed = Analysen misslyckades: { $error }.

diagnostics-col-code = Kod

diagnostics-col-message = Meddelande

diagnostics-col-object = Objekt

diagnostics-errors = fel

diagnostics-focus-hint = Markera och visa på ritytan

diagnostics-show = Visa

# $errors, $warnings
diagnostics-validation-summary = Modellkontroll: { $errors ->
        [one] 1 fel
       *[other] { $errors } fel
    }, { $warnings ->
        [one] 1 varning
       *[other] { $warnings } varningar
    }.

diagnostics-warnings = varningar

## Kraftinmatning

force-angle-hint = Vinkel i grader, moturs från +X i lastens axlar (global +X, eller stångens +x för lokala laster): 0° = +X, 90° = +Y, −90° = nedåt.

# $angle
force-angle-preset = Riktning { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Ange krafter som X- och Y-komposanter

force-mode-polar = F, α

force-mode-polar-hint = Ange krafter som storlek och vinkel

## Inspektör

inspector-bow = Krokighet e₀

inspector-bow-hint = Initiell krokighet e₀: utböjningen vid halva längden hos en initiellt krökt stång. Används endast av andra ordningens analys och knäckningsanalys.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } stång
       *[other] { $count } stänger
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } nod — stöd
       *[other] { $count } noder — stöd
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Teori för slanka balkar: plana tvärsnitt förblir vinkelräta mot axeln, så skjuvdeformation försummas.

inspector-label = Beteckning / etikett

inspector-label-hint = Valfri egen beteckning (t.ex. A, C1, B2); lämna tomt för standard-ID

# $error
inspector-length-unavailable = ej tillgänglig ({ $error })

# $id, $name
inspector-load-case = Lastfall { $id } { $name }

inspector-material = Material

inspector-member = Stång

inspector-missing = saknas

inspector-mixed = <blandat>

inspector-no-profile = Ingen

inspector-node = Nod

# $error
inspector-not-moved = Inte flyttad: { $error }.

inspector-nothing-selected = Inget markerat.

inspector-profile = Profil

inspector-properties = Egenskaper

# $why
inspector-release-mechanism = Mekanism: { $why }.

inspector-results-failed = Analysen misslyckades: se fliken Diagnostik, rätta modellen och kör analysen igen.

inspector-results-not-run = Inga resultat än: kör analysen för att visa deformerad form, diagram och reaktioner.

inspector-results-stale = Modellen har ändrats sedan analysen: kör den igen för att visa resultat.

inspector-results-view = Resultatvy

inspector-section = Tvärsnitt

inspector-section-coords = Koordinater

inspector-section-internal-forces = Snittkrafter (N / V / M)

inspector-section-loads = Pålagda laster

inspector-section-profile = Profil och material

inspector-section-split = Dela stång

inspector-section-springs = Fjädrar och stödförskjutning

inspector-section-support = Stöd och upplag

inspector-set-grid-origin = Sätt rutnätets (0, 0) här

# $case
inspector-settlement = Stödförskjutning i { $case }

inspector-settlement-hint = Föreskriven förskjutning av de låsta frihetsgraderna i detta lastfall (globala axlar). Övriga lastfall håller dem vid noll.

inspector-spring-hint = Elastisk stödstyvhet för denna frihetsgrad (0 = ingen). En styvt låst frihetsgrad kan inte också ha en fjäder.

inspector-support = Stöd

inspector-support-align-member = Rikta efter stång

inspector-support-angle = Vinkel

inspector-support-angle-hint = Rotation moturs av stödets lokala axlar (x', y') från de globala (X, Y)

inspector-support-free = Fri

inspector-support-none = inget

inspector-theory = Balkteori

inspector-timoshenko = Timoshenko

inspector-timoshenko-hint = Inkluderar skjuvdeformation, som har betydelse för korta eller höga stänger; kräver tvärsnittets skjuvarea.

## Lastfall, kombinationer och laster

load-cases-active = aktivt

load-cases-active-hint = Beräknas med Analys > Kör

load-cases-add = Lägg till lastfall

# $id
load-cases-added = Lade till lastfall { $id }.

load-cases-axes-global = globala

load-cases-axes-local = lokala

load-cases-axes-projected = projicerade

load-cases-category = Kategori

load-cases-category-custom = Egen

load-cases-category-dead = Permanent

load-cases-category-live = Nyttig last

load-cases-category-snow = Snö

load-cases-category-wind = Vind

load-cases-current-hint = Aktuellt lastfall: nya laster hamnar här och ritytan visar det

load-cases-delete = Ta bort

# $id, $nodal, $member
load-cases-deleted = Tog bort lastfall { $id } med { $nodal ->
        [one] { $nodal } nodlast
       *[other] { $nodal } nodlaster
    } och { $member ->
        [one] { $member } stånglast
       *[other] { $member } stånglaster
    }.

load-cases-empty = Inga lastfall än: ett skapas med den första lasten.

load-cases-inactive = inaktivt

# $id
load-cases-member-deleted = Tog bort stånglast { $id }.

load-cases-member-loads = Stånglaster

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  lastfall { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  lastfall { $case }: { $values }

load-cases-no-loads = Inga laster än: använd verktyget Nodlast (L) eller Stånglast (Q).

# $id
load-cases-nodal-deleted = Tog bort nodlast { $id }.

load-cases-nodal-loads = Nodlaster

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  lastfall { $case }: { $values }

load-cases-none = inget

load-cases-self-weight = egentyngd

load-cases-self-weight-hint = Lägger till ρ·A·g för varje stång, genererad vid analysen

load-cases-sway = Snedställning φ₀

load-cases-sway-hint = Global snedställningsimperfektion φ₀ för detta lastfall: en initiell lutning av hela konstruktionen, används endast i andra ordningens analys.

load-cases-title = Lastfall

load-clear-case = Rensa laster

# $count, $case
load-clear-case-hint = Ta bort alla { $count } laster i { $case } (Ctrl+Z för att ångra)

# $count
load-cleared-log = Tog bort { $count } last(er).

load-combinations-add = Lägg till lastkombination…

load-combinations-delete = Ta bort

# $id, $name
load-combinations-deleted = Tog bort lastkombination { $id } ”{ $name }”.

load-combinations-edit = Redigera

load-combinations-empty = Inga kombinationer än: lägg till en utifrån lastfallen.

load-combinations-no-terms = inga lastfall

# $factor, $case
load-combinations-term = { $factor } × lastfall { $case }

load-combinations-title = Lastkombinationer

# $count
load-delete-selected = Ta bort ({ $count })

# $case, $name
load-editor-case = lastfall { $case } { $name }

# $case
load-editor-case-missing = lastfall { $case } (saknas)

load-editor-delete = Ta bort last

load-editor-global = Global

# $id, $case
load-editor-load = Last { $id } · { $case }

load-editor-local = Lokal

# $count
load-editor-nodal-count = Nodlaster: { $count }

load-editor-projected = Projicerad

load-moment-sign-hint = Positivt är moturs

load-select-all = Markera alla

load-select-none = Rensa markering

load-varying-end-hint = Intensitet i lastens slut

load-varying-start-hint = Intensitet i lastens början

## Stångändarnas anslutningar

conn-axial-slider = Axialglidare (N frigjord)

conn-badge-axial = N-glidare

conn-badge-pin = led

conn-badge-rigid = styv

conn-badge-shear = V-glidare

conn-custom = Egen (N / V / M)

conn-end = Slut

conn-end-node = slut

conn-hint = Vad varje stångände överför till sin nod. Led–led är en fackverksstång: på ett tvärsnitt utan tröghetsmoment behöver den endast EA.

conn-pinned = Ledad (M frigjort)

conn-pinned-pinned = Led–Led

conn-pinned-rigid = Led–Styv

conn-release-m = Frigör böjmomentet M i denna ände (en led).

conn-release-n = Frigör normalkraften N i denna ände.

conn-release-v = Frigör tvärkraften V i denna ände.

conn-rigid = Styv

conn-rigid-pinned = Styv–Led

conn-rigid-rigid = Styv–Styv

conn-shear-slider = Skjuvglidare (V frigjord)

conn-start = Start

conn-start-node = start

conn-swap = Byt ändar

conn-swap-hint = Byt plats på start- och slutanslutningarna.

conn-title = Ändanslutningar

## Snittkrafter och stånglaster

member-forces-add-load = Lägg till last

member-forces-axial-disp = Axiell förskjutning u(x)

member-forces-clear-loads = Rensa alla

member-forces-col-end = Slut

member-forces-col-max = Max

member-forces-col-min = Min

member-forces-col-qty = Storhet

member-forces-col-start = Start

member-forces-deflection = Nedböjning v(x)

member-forces-no-loads = Inga laster på denna stång.

member-forces-no-results = Kör Beräkna för att granska snittkrafterna.

member-forces-station = Avläs vid x:

member-load-at-end = vid slutet

member-load-at-start = vid starten

member-load-delta-t = ΔT jämn

member-load-delta-t-gradient = ΔT +y-sida − −y-sida

member-load-end = Slut (från startnoden)

member-load-force = Punktkraft

member-load-linear = Linjärt varierande

member-load-moment = Punktmoment

member-load-partial = Jämnt utbredd, del av stång

member-load-position = Läge (från startnoden)

member-load-start = Start (från startnoden)

# $at, $f
member-load-summary-force = kraft vid { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = { $from } till { $to }: { $q1 } till { $q2 }

# $at, $m
member-load-summary-moment = moment vid { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = { $from } till { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

# $q
member-load-summary-uniform = jämn { $q }

member-load-thermal = Temperaturändring

member-load-uniform = Jämnt utbredd, hela stången

## Projektträd

tree-add-material = Lägg till material…

tree-add-member-profile = Lägg till profil…

tree-add-section = Lägg till tvärsnitt…

tree-context-center = Centrera på ritytan

tree-context-delete = Ta bort

tree-delete = Ta bort

tree-edit = Redigera

# $id, $name
tree-material-deleted = Tog bort material { $id } ”{ $name }”.

tree-materials = Material

tree-materials-empty = Inga material än: ett skapas med den första stången.

# $id, $name
tree-member-profile-deleted = Tog bort stångprofil { $id } ”{ $name }”.

tree-member-profiles = Stångprofiler

tree-member-profiles-empty = Inga profiler: en profil tilldelar ett tvärsnitt och ett material i ett steg.

tree-members = Stänger

tree-members-empty = Inga stänger än: använd verktyget Stång (M) mellan två punkter.

tree-nodes = Noder

tree-nodes-empty = Inga noder än: använd verktyget Nod (N) eller klicka med det på ritytan.

# $id, $name
tree-section-deleted = Tog bort tvärsnitt { $id } ”{ $name }”.

tree-sections = Tvärsnitt

tree-sections-empty = Inga tvärsnitt än: ett skapas med den första stången.

# $restraints
tree-support-custom = stöd { $restraints }

tree-support-elastic = elastiskt

tree-support-fixed = fast inspänt

tree-support-pinned = ledat

tree-support-roller-x = rullager X

tree-support-roller-y = rullager Y

# $base
tree-support-with-springs = { $base } + fjädrar

tree-title = Projekt

## Resultathöjdpunkter

# $node
highlights-at-node = I nod { $node }

highlights-axial = Största normalkraft

highlights-compression = tryck

highlights-deflection = Största nedböjning

# $count, $value, $source
highlights-governing = Störst av { $count } beräknade resultat: { $value } i { $source }

# $count
highlights-governs = Dimensionerande bland de { $count } beräknade resultaten

# $member, $x
highlights-in-member = Stång { $member } vid x = { $x }

highlights-moment = Största böjmoment

highlights-negligible = Inget betydande i detta resultat

highlights-next = Nästa höjdpunkt

highlights-pin = Fäst

highlights-pin-hint = Behåll detta värde på ritningen som en etikett medan du tittar på andra resultat

highlights-previous = Föregående höjdpunkt

highlights-reaction = Största stödreaktion

highlights-shear = Största tvärkraft

highlights-show-governing = Visa den

highlights-tension = drag

highlights-title = Höjdpunkter

## Fliken Resultat

# $value, $node
results-at-node = { $value } i nod { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } slut [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } max [{ $unit }]

results-col-member = Stång

# $quantity, $unit
results-col-min = { $quantity } min [{ $unit }]

results-col-node = Nod

# $quantity, $unit
results-col-start = { $quantity } start [{ $unit }]

results-col-support = Stöd

results-copy-tsv = Kopiera som TSV

results-copy-tsv-hint = Tabbseparerade värden med full precision, för kalkylblad

results-current-case = Aktuellt lastfall

# $scale
results-deformation-auto = deformation ×{ $scale }

results-deformation-manual = deformation ×

results-deformed = Deformerad form

results-diagram-none = inget

results-diagram-note = N, V ritas mot lokal +y; M på dragen sida. Skalorna påverkar endast ritningen.

results-diagram-size = diagramstorlek

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Jämvikt godkänd: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } kring { $point }; relativ kraft { $force }, moment { $moment }, algebraisk residual { $algebraic } (tolerans { $tolerance }); modellrevision { $revision }.

# $error
results-failed-with = Analysen misslyckades: { $error }. Inga resultat finns för denna modell.

results-first-order = Linjär analys av första ordningen

# $value, $member, $x
results-in-member = { $value } i stång { $member } vid x = { $x }

# $quantity
results-max-abs = Max |{ $quantity }|

results-max-member-deflection = Max stångnedböjning

results-max-nodal-displacement = Max nodförskjutning

results-not-run = Inga resultat. Analys > Kör statisk analys (F5) beräknar varje aktivt lastfall och varje lastkombination.

results-reactions = Reaktioner

results-reactions-note = Σ: summan av reaktionerna; Mz summerat kring globala origo.

results-reactions-sum = Σ (Mz kring origo)

results-run = Kör analys

# $iterations, $parts, $residual, $change
results-second-order = Andra ordningens analys (P-Δ / P-δ): { $iterations } iterationer, { $parts } delar per stång, residual { $residual }, senaste förskjutningsändring { $change }. Kombinationer löses direkt; jämviktskontrollen nedan gäller den deformerade konstruktionen.

results-show = Visa

results-sort-hint = Klicka för att sortera

# $old, $current
results-stale-revision = Resultaten är inaktuella: modellen ändrades efter analysen (resultaten gäller modellrevision { $old }, modellen är nu vid { $current }). Kör analysen igen för att se resultat.

results-summary = Sammanfattning

results-table-displacements = Förskjutningar

results-table-member-forces = Stångkrafter

results-table-reactions = Reaktioner

# $id, $name
results-title-case = Lastfall { $id } { $name }

# $id, $name
results-title-combination = Kombination { $id } { $name }

results-unsorted = Osorterad

## Statusfält

# $status
status-analysis = Analys: { $status }

status-analysis-current = aktuell

status-analysis-failed = misslyckad

status-analysis-hint-diagnostics = Visa fliken Diagnostik

status-analysis-hint-results = Visa fliken Resultat

status-analysis-not-run = inte körd

status-analysis-solving = beräknar…

status-analysis-stale = inaktuell (modellen ändrad)

status-first-order = 1:a ordningen

# $grid
status-grid = Rutnät: { $grid }

status-grid-off = av

# $spacing, $shown
status-grid-shown = { $spacing } (visas { $shown })

status-order-hint = Analysteori. Klicka för att öppna analysinställningarna.

status-prompt-3d = 3D-vy: dra för att rotera, högerdra för att panorera, scrolla för att zooma; V återgår till 2D-redigeraren

status-prompt-grid-origin = Klicka på ritytan för att placera rutnätets origo (Esc för att avbryta)

status-prompt-member-end = Klicka på stångens slut (Esc för att sluta)

status-prompt-member-load = Klicka på en stång för att lägga till stånglasten

status-prompt-member-start = Klicka på stångens start

status-prompt-nodal-load = Klicka på en nod för att lägga till nodlasten

status-prompt-node = Klicka för att placera en nod

status-prompt-select = Klicka för att markera, Shift+klick för att lägga till eller ta bort, dra en ruta för att markera flera

status-prompt-support = Klicka på en nod för att tilldela stödet

status-second-order = 2:a ordningen

status-snap-free = fri

status-snap-grid = rutnät

# $id
status-snap-node = nod { $id }

# $force, $length
status-units = Enheter: { $force }, { $length }

status-units-hint = Ändra visningsenheterna (Visa > Visningsenheter…)

# $percent
status-zoom = Zoom: { $percent }%

status-zoom-hint = Klicka för att anpassa modellen till vyn (Home)

## Verktygsfält

toolbar-2d-only = Gäller 2D-vyn (tryck V)

toolbar-auto-solve = Autoberäkning: kör om analysen i bakgrunden efter varje ändring

toolbar-fit-hint = Anpassa modellen till vyn

toolbar-grid = Visa rutnät

toolbar-grid-origin = Rutnät (0,0)

toolbar-grid-origin-hint = Flytta fästrutnätets ritorigo (0, 0) utan att flytta modellens noder

toolbar-grid-origin-pick = Välj på ritytan

toolbar-grid-origin-reset = Återställ (0, 0)

toolbar-grid-spacing = Rutnätsavstånd

toolbar-labels = Nod- och stångetiketter

toolbar-loads = Laster

toolbar-loads-hint = Visa lasterna i det aktuella lastfallet

toolbar-panel-bottom = Panel för meddelanden, resultat och diagnostik

toolbar-panel-left = Projektpanel

toolbar-panel-right = Egenskapspanel

toolbar-show = Visa

toolbar-show-hint = Visningsalternativ: rutnät, etiketter, laster och fästning

toolbar-show-loads = Laster

toolbar-snap-grid = Fäst mot rutnät

toolbar-snap-nodes = Fäst mot noder

toolbar-solve = Beräkna

toolbar-solve-hint = Analysera varje aktivt lastfall och varje lastkombination

toolbar-tools-3d = Redigeringsverktygen fungerar i 2D-vyn (tryck V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Växla mellan 2D-redigeraren och den skrivskyddade 3D-vyn

toolbar-zoom-in = Zooma in

toolbar-zoom-out = Zooma ut

## Arbetssteg

stage-geometry = Geometri

stage-geometry-hint = Definiera noder, stänger, profiler och fästrutnät (1)

stage-loads = Laster

stage-loads-hint = Definiera lastfall, kombinationer och nod-/stånglaster (3)

stage-more-options = Alternativ…

stage-results = Resultat

stage-results-hint = Granska deformerad form, N/V/M-diagram, reaktioner och tabeller (4)

stage-supports = Stöd

stage-supports-hint = Tilldela randvillkor, fjädrar och stödförskjutningar (2)
