### Panels, toolbar, status bar and result views

## 3D joint row

joint-automatic = Automatico

joint-hint = Come viene disegnato questo giunto nella vista 3D. Solo disegno: non modifica l’analisi.

# $member
joint-through-member = { $member } passante

joint-title = Giunto 3D

## Bottom panel tabs

tab-diagnostics = Diagnostica

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 errore
       *[other] { $errors } errori
    }, { $warnings ->
        [one] 1 avviso
       *[other] { $warnings } avvisi
    }

tab-messages = Messaggi

tab-results = Risultati

## Diagnostics tab

# $error
diagnostics-analysis-failed = Analisi non riuscita: { $error }.

diagnostics-col-code = Codice

diagnostics-col-message = Messaggio

diagnostics-col-object = Oggetto

diagnostics-errors = errori

diagnostics-focus-hint = Seleziona e mostra sull’area di disegno

diagnostics-show = Mostra

# $errors, $warnings
diagnostics-validation-summary = Verifica del modello: { $errors ->
        [one] 1 errore
       *[other] { $errors } errori
    }, { $warnings ->
        [one] 1 avviso
       *[other] { $warnings } avvisi
    }.

diagnostics-warnings = avvisi

## Force input

force-angle-hint = Angolo in gradi, in senso antiorario da +X degli assi del carico (+X globale, oppure +x dell’asta per i carichi locali): 0° = +X, 90° = +Y, −90° = verso il basso.

# $angle
force-angle-preset = Orienta a { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Inserire le forze come componenti X e Y

force-mode-polar = F, α

force-mode-polar-hint = Inserire le forze come modulo e angolo

## Inspector

inspector-bow = Curvatura iniziale e₀

inspector-bow-hint = Imperfezione iniziale di curvatura e₀: la freccia a metà lunghezza di un’asta inizialmente curva. Usata solo dall’analisi del secondo ordine e di instabilità.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } asta
       *[other] { $count } aste
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } nodo — vincolo
       *[other] { $count } nodi — vincolo
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Teoria delle travi snelle: le sezioni piane restano normali all’asse, quindi la deformazione a taglio è trascurata.

inspector-label = Simbolo / etichetta

inspector-label-hint = Simbolo personalizzato facoltativo (ad es. A, C1, B2); lasciare vuoto per l’ID predefinito

# $error
inspector-length-unavailable = non disponibile ({ $error })

# $id, $name
inspector-load-case = Caso di carico { $id } { $name }

inspector-material = Materiale

inspector-member = Asta

inspector-missing = mancante

inspector-mixed = <misto>

inspector-no-profile = Nessuno

inspector-node = Nodo

# $error
inspector-not-moved = Non spostato: { $error }.

inspector-nothing-selected = Nessuna selezione.

inspector-profile = Profilo

inspector-properties = Proprietà

# $why
inspector-release-mechanism = Meccanismo: { $why }.

inspector-results-failed = L’analisi non è riuscita: vedere la scheda Diagnostica, correggere il modello ed eseguirla di nuovo.

inspector-results-not-run = Ancora nessun risultato: eseguire l’analisi per mostrare deformata, diagrammi e reazioni.

inspector-results-stale = Il modello è cambiato dopo l’analisi: eseguirla di nuovo per mostrare i risultati.

inspector-results-view = Vista dei risultati

inspector-section = Sezione

inspector-section-coords = Coordinate

inspector-section-internal-forces = Sollecitazioni (N / V / M)

inspector-section-loads = Carichi applicati

inspector-section-profile = Profilo e materiale

inspector-section-split = Dividi asta

inspector-section-springs = Molle e cedimento

inspector-section-support = Vincolo e ritegni

inspector-set-grid-origin = Imposta qui lo (0, 0) della griglia

# $case
inspector-settlement = Cedimento vincolare in { $case }

inspector-settlement-hint = Spostamento imposto dei gradi di libertà vincolati in questo caso di carico (assi globali). Gli altri casi li mantengono a zero.

inspector-spring-hint = Rigidezza del vincolo elastico su questo grado di libertà (0 = nessuna). Un grado di libertà vincolato rigidamente non può avere anche una molla.

inspector-support = Vincolo

inspector-support-align-member = Allinea all’asta

inspector-support-angle = Angolo

inspector-support-angle-hint = Rotazione antioraria degli assi locali del vincolo (x', y') rispetto a quelli globali (X, Y)

inspector-support-free = Libero

inspector-support-none = nessuno

inspector-theory = Teoria della trave

inspector-timoshenko = Timoshenko

inspector-timoshenko-hint = Include la deformazione a taglio, rilevante per aste corte o alte; richiede l’area a taglio della sezione.

## Load cases, combinations and loads

load-cases-active = attivo

load-cases-active-hint = Calcolato da Analisi > Esegui

load-cases-add = Aggiungi caso di carico

# $id
load-cases-added = Aggiunto il caso di carico { $id }.

load-cases-axes-global = globale

load-cases-axes-local = locale

load-cases-axes-projected = proiettato

load-cases-category = Categoria

load-cases-category-custom = Personalizzata

load-cases-category-dead = Permanente

load-cases-category-live = Variabile d’esercizio

load-cases-category-snow = Neve

load-cases-category-wind = Vento

load-cases-current-hint = Caso corrente: i nuovi carichi vanno qui e l’area di disegno lo mostra

load-cases-delete = Elimina

# $id, $nodal, $member
load-cases-deleted = Eliminato il caso di carico { $id } con { $nodal ->
        [one] { $nodal } carico nodale
       *[other] { $nodal } carichi nodali
    } e { $member ->
        [one] { $member } carico sull’asta
       *[other] { $member } carichi sulle aste
    }.

load-cases-empty = Ancora nessun caso di carico: ne viene creato uno con il primo carico.

load-cases-inactive = inattivo

# $id
load-cases-member-deleted = Eliminato il carico sull’asta { $id }.

load-cases-member-loads = Carichi sulle aste

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  caso { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  caso { $case }: { $values }

load-cases-no-loads = Ancora nessun carico: usare lo strumento Carico nodale (L) o Carico sull’asta (Q).

# $id
load-cases-nodal-deleted = Eliminato il carico nodale { $id }.

load-cases-nodal-loads = Carichi nodali

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  caso { $case }: { $values }

load-cases-none = nessuno

load-cases-self-weight = peso proprio

load-cases-self-weight-hint = Aggiunge ρ·A·g di ogni asta, generato all’analisi

load-cases-sway = Fuori piombo φ₀

load-cases-sway-hint = Imperfezione globale di fuori piombo φ₀ di questo caso di carico: un’inclinazione iniziale dell’intera struttura, usata solo nell’analisi del secondo ordine.

load-cases-title = Casi di carico

load-clear-case = Cancella carichi

# $count, $case
load-clear-case-hint = Eliminare tutti i { $count } carichi in { $case } (Ctrl+Z per annullare)

# $count
load-cleared-log = Eliminati { $count } carichi.

load-combinations-add = Aggiungi combinazione di carico…

load-combinations-delete = Elimina

# $id, $name
load-combinations-deleted = Eliminata la combinazione di carico { $id } «{ $name }».

load-combinations-edit = Modifica

load-combinations-empty = Ancora nessuna combinazione: aggiungerne una a partire dai casi di carico.

load-combinations-no-terms = nessun caso di carico

# $factor, $case
load-combinations-term = { $factor } × caso { $case }

load-combinations-title = Combinazioni di carico

# $count
load-delete-selected = Elimina ({ $count })

# $case, $name
load-editor-case = caso { $case } { $name }

# $case
load-editor-case-missing = caso { $case } (mancante)

load-editor-delete = Elimina carico

load-editor-global = Globale

# $id, $case
load-editor-load = Carico { $id } · { $case }

load-editor-local = Locale

# $count
load-editor-nodal-count = Carichi nodali: { $count }

load-editor-projected = Proiettato

load-moment-sign-hint = Positivo in senso antiorario

load-select-all = Seleziona tutto

load-select-none = Annulla selezione

load-varying-end-hint = Intensità alla fine del carico

load-varying-start-hint = Intensità all’inizio del carico

## Member end connections

conn-axial-slider = Pattino assiale (N svincolato)

conn-badge-axial = pattino N

conn-badge-pin = cerniera

conn-badge-rigid = rigido

conn-badge-shear = pattino V

conn-custom = Personalizzato (N / V / M)

conn-end = Fine

conn-end-node = fine

conn-hint = Ciò che ogni estremità dell’asta trasmette al suo nodo. Cerniera–cerniera è un’asta reticolare: su una sezione senza inerzia richiede solo EA.

conn-pinned = Cerniera (M svincolato)

conn-pinned-pinned = Cerniera–Cerniera

conn-pinned-rigid = Cerniera–Rigido

conn-release-m = Svincolare il momento flettente M a questa estremità (una cerniera).

conn-release-n = Svincolare lo sforzo normale N a questa estremità.

conn-release-v = Svincolare il taglio V a questa estremità.

conn-rigid = Rigido

conn-rigid-pinned = Rigido–Cerniera

conn-rigid-rigid = Rigido–Rigido

conn-shear-slider = Pattino trasversale (V svincolato)

conn-start = Inizio

conn-start-node = inizio

conn-swap = Scambia estremità

conn-swap-hint = Scambiare i collegamenti iniziale e finale.

conn-title = Collegamenti di estremità

## Member internal forces and member loads

member-forces-add-load = Aggiungi carico

member-forces-axial-disp = Assiale u(x)

member-forces-clear-loads = Cancella tutto

member-forces-col-end = Fine

member-forces-col-max = Max

member-forces-col-min = Min

member-forces-col-qty = Grandezza

member-forces-col-start = Inizio

member-forces-deflection = Freccia v(x)

member-forces-no-loads = Nessun carico su quest’asta.

member-forces-no-results = Eseguire Calcola per esaminare le sollecitazioni.

member-forces-station = Sonda in x:

member-load-at-end = alla fine

member-load-at-start = all’inizio

member-load-delta-t = ΔT uniforme

member-load-delta-t-gradient = ΔT faccia +y − faccia −y

member-load-end = Fine (dal nodo iniziale)

member-load-force = Forza concentrata

member-load-linear = Variabile linearmente

member-load-moment = Coppia concentrata

member-load-partial = Uniforme, parte dell’asta

member-load-position = Posizione (dal nodo iniziale)

member-load-start = Inizio (dal nodo iniziale)

# $at, $f
member-load-summary-force = forza in { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = da { $from } a { $to }: da { $q1 } a { $q2 }

# $at, $m
member-load-summary-moment = coppia in { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = da { $from } a { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, gradiente { $gradient }

# $q
member-load-summary-uniform = uniforme { $q }

member-load-thermal = Variazione di temperatura

member-load-uniform = Uniforme, intera asta

## Project tree

tree-add-material = Aggiungi materiale…

tree-add-member-profile = Aggiungi profilo…

tree-add-section = Aggiungi sezione…

tree-context-center = Centra sull’area di disegno

tree-context-delete = Elimina

tree-delete = Elimina

tree-edit = Modifica

# $id, $name
tree-material-deleted = Eliminato il materiale { $id } «{ $name }».

tree-materials = Materiali

tree-materials-empty = Ancora nessun materiale: ne viene creato uno con la prima asta.

# $id, $name
tree-member-profile-deleted = Eliminato il profilo d’asta { $id } «{ $name }».

tree-member-profiles = Profili d’asta

tree-member-profiles-empty = Nessun profilo: un profilo assegna sezione e materiale in un solo passaggio.

tree-members = Aste

tree-members-empty = Ancora nessuna asta: usare lo strumento Asta (M) tra due punti.

tree-nodes = Nodi

tree-nodes-empty = Ancora nessun nodo: usare lo strumento Nodo (N) o fare clic con esso sull’area di disegno.

# $id, $name
tree-section-deleted = Eliminata la sezione { $id } «{ $name }».

tree-sections = Sezioni

tree-sections-empty = Ancora nessuna sezione: ne viene creata una con la prima asta.

# $restraints
tree-support-custom = vincolo { $restraints }

tree-support-elastic = elastico

tree-support-fixed = incastro

tree-support-pinned = cerniera

tree-support-roller-x = carrello X

tree-support-roller-y = carrello Y

# $base
tree-support-with-springs = { $base } + molle

tree-title = Progetto

## Result highlights

# $node
highlights-at-node = Al nodo { $node }

highlights-axial = Sforzo normale massimo

highlights-compression = compressione

highlights-deflection = Freccia massima

# $count, $value, $source
highlights-governing = Massimo tra { $count } risultati calcolati: { $value } in { $source }

# $count
highlights-governs = Determinante tra i { $count } risultati calcolati

# $member, $x
highlights-in-member = Asta { $member } in x = { $x }

highlights-moment = Momento flettente massimo

highlights-negligible = Niente di significativo in questo risultato

highlights-next = Valore notevole successivo

highlights-pin = Fissa

highlights-pin-hint = Mantenere questo valore sul disegno come etichetta mentre si guardano altri risultati

highlights-previous = Valore notevole precedente

highlights-reaction = Reazione vincolare massima

highlights-shear = Taglio massimo

highlights-show-governing = Mostralo

highlights-tension = trazione

highlights-title = Valori notevoli

## Results tab

# $value, $node
results-at-node = { $value } al nodo { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } fine [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } max [{ $unit }]

results-col-member = Asta

# $quantity, $unit
results-col-min = { $quantity } min [{ $unit }]

results-col-node = Nodo

# $quantity, $unit
results-col-start = { $quantity } inizio [{ $unit }]

results-col-support = Vincolo

results-copy-tsv = Copia come TSV

results-copy-tsv-hint = Valori separati da tabulazioni a precisione piena, per fogli di calcolo

results-current-case = Caso di carico corrente

# $scale
results-deformation-auto = deformazione ×{ $scale }

results-deformation-manual = deformazione ×

results-deformed = Deformata

results-diagram-none = nessuno

results-diagram-note = N, V disegnati verso +y locale; M dal lato teso. Le scale influiscono solo sul disegno.

results-diagram-size = dimensione dei diagrammi

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Equilibrio verificato: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } rispetto a { $point }; forza relativa { $force }, momento { $moment }, residuo algebrico { $algebraic } (tolleranza { $tolerance }); revisione del modello { $revision }.

# $error
results-failed-with = L’analisi non è riuscita: { $error }. Non esistono risultati per questo modello.

results-first-order = Analisi lineare del primo ordine

# $value, $member, $x
results-in-member = { $value } nell’asta { $member } in x = { $x }

# $quantity
results-max-abs = Max |{ $quantity }|

results-max-member-deflection = Freccia massima delle aste

results-max-nodal-displacement = Spostamento nodale massimo

results-not-run = Nessun risultato. Analisi > Esegui analisi statica (F5) calcola ogni caso di carico attivo e ogni combinazione di carico.

results-reactions = Reazioni

results-reactions-note = Σ: somma delle reazioni; Mz sommato rispetto all’origine globale.

results-reactions-sum = Σ (Mz rispetto all’origine)

results-run = Esegui analisi

# $iterations, $parts, $residual, $change
results-second-order = Analisi del secondo ordine (P-Δ / P-δ): { $iterations } iterazioni, { $parts } parti per asta, residuo { $residual }, ultima variazione di spostamento { $change }. Le combinazioni sono calcolate direttamente; la verifica di equilibrio qui sotto è sulla struttura deformata.

results-show = Mostra

results-sort-hint = Fare clic per ordinare

# $old, $current
results-stale-revision = I risultati non sono aggiornati: il modello è cambiato dopo l’analisi (i risultati sono della revisione { $old } del modello, il modello è ora alla { $current }). Eseguire di nuovo l’analisi per vedere i risultati.

results-summary = Riepilogo

results-table-displacements = Spostamenti

results-table-member-forces = Sollecitazioni nelle aste

results-table-reactions = Reazioni

# $id, $name
results-title-case = Caso di carico { $id } { $name }

# $id, $name
results-title-combination = Combinazione { $id } { $name }

results-unsorted = Non ordinato

## Status bar

# $status
status-analysis = Analisi: { $status }

status-analysis-current = aggiornata

status-analysis-failed = non riuscita

status-analysis-hint-diagnostics = Mostra la scheda Diagnostica

status-analysis-hint-results = Mostra la scheda Risultati

status-analysis-not-run = non eseguita

status-analysis-solving = calcolo in corso…

status-analysis-stale = non aggiornata (modello cambiato)

status-first-order = 1° ordine

# $grid
status-grid = Griglia: { $grid }

status-grid-off = disattivata

# $spacing, $shown
status-grid-shown = { $spacing } (mostrata { $shown })

status-order-hint = Teoria di analisi. Fare clic per aprire le impostazioni di analisi.

status-prompt-3d = Vista 3D: trascinare per orbitare, trascinare con il tasto destro per spostare, rotellina per lo zoom; V torna all’editor 2D

status-prompt-grid-origin = Fare clic sull’area di disegno per posizionare l’origine della griglia (Esc per annullare)

status-prompt-member-end = Fare clic sulla fine dell’asta (Esc per terminare)

status-prompt-member-load = Fare clic su un’asta per aggiungere il carico sull’asta

status-prompt-member-start = Fare clic sull’inizio dell’asta

status-prompt-nodal-load = Fare clic su un nodo per aggiungere il carico nodale

status-prompt-node = Fare clic per posizionare un nodo

status-prompt-select = Clic per selezionare, Shift+clic per aggiungere o togliere, trascinare un riquadro per selezionarne diversi

status-prompt-support = Fare clic su un nodo per assegnare il vincolo

status-second-order = 2° ordine

status-snap-free = libero

status-snap-grid = griglia

# $id
status-snap-node = nodo { $id }

# $force, $length
status-units = Unità: { $force }, { $length }

status-units-hint = Cambiare le unità di visualizzazione (Visualizza > Unità di visualizzazione…)

# $percent
status-zoom = Zoom: { $percent }%

status-zoom-hint = Fare clic per adattare il modello alla vista (Home)

## Toolbar

toolbar-2d-only = Vale per la vista 2D (premere V)

toolbar-auto-solve = Calcolo automatico: rieseguire l’analisi in background dopo ogni modifica

toolbar-fit-hint = Adattare il modello alla vista

toolbar-grid = Mostra griglia

toolbar-grid-origin = Griglia (0,0)

toolbar-grid-origin-hint = Spostare l’origine di disegno (0, 0) della griglia di aggancio senza spostare i nodi del modello

toolbar-grid-origin-pick = Scegli sull’area di disegno

toolbar-grid-origin-reset = Ripristina (0, 0)

toolbar-grid-spacing = Passo della griglia

toolbar-labels = Etichette di nodi e aste

toolbar-loads = Carichi

toolbar-loads-hint = Mostrare i carichi del caso di carico corrente

toolbar-panel-bottom = Pannello di messaggi, risultati e diagnostica

toolbar-panel-left = Pannello del progetto

toolbar-panel-right = Pannello delle proprietà

toolbar-show = Mostra

toolbar-show-hint = Opzioni di visualizzazione: griglia, etichette, carichi e aggancio

toolbar-show-loads = Carichi

toolbar-snap-grid = Aggancia alla griglia

toolbar-snap-nodes = Aggancia ai nodi

toolbar-solve = Calcola

toolbar-solve-hint = Analizzare ogni caso di carico attivo e ogni combinazione di carico

toolbar-tools-3d = Gli strumenti di modifica funzionano nella vista 2D (premere V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Passare tra l’editor 2D e la vista 3D in sola lettura

toolbar-zoom-in = Ingrandisci

toolbar-zoom-out = Riduci

## Workflow stages

stage-geometry = Geometria

stage-geometry-hint = Definire nodi, aste, profili e griglia di aggancio (1)

stage-loads = Carichi

stage-loads-hint = Definire casi di carico, combinazioni e carichi nodali e sulle aste (3)

stage-more-options = Opzioni…

stage-results = Risultati

stage-results-hint = Esaminare deformata, diagrammi N/V/M, reazioni e tabelle (4)

stage-supports = Vincoli

stage-supports-hint = Assegnare condizioni di vincolo, molle e cedimenti (2)
