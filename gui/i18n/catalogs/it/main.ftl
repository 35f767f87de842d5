### Menus, window titles and application-wide messages

## About window

about-close = Chiudi

about-summary = Analisi strutturale 2D di travi, travature reticolari e telai.

# $version
about-version = Versione { $version }

## Analysis runs and analysis settings

# $error
analysis-failed = Analisi non riuscita: { $error }.

# $cases, $combinations
analysis-finished = Analisi statica lineare completata: { $cases ->
        [one] { $cases } caso di carico
       *[other] { $cases } casi di carico
    }, { $combinations ->
        [one] { $combinations } combinazione
       *[other] { $combinations } combinazioni
    }, verifiche di equilibrio superate.

# $cases, $combinations
analysis-finished-second-order = Analisi del secondo ordine completata: { $cases ->
        [one] { $cases } caso di carico
       *[other] { $cases } casi di carico
    }, { $combinations ->
        [one] { $combinations } combinazione
       *[other] { $combinations } combinazioni
    }, verifiche di equilibrio superate.

analysis-first-order = Primo ordine lineare

analysis-nothing-to-run = Analisi non eseguita: il modello non ha casi di carico attivi né combinazioni di carico.

analysis-second-order = Secondo ordine (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Tolleranza sugli spostamenti

analysis-settings-max-iterations = Iterazioni massime

analysis-settings-residual-tolerance = Tolleranza sul residuo

analysis-settings-second-order-note = Il secondo ordine risolve l’equilibrio sulla struttura deformata (solo rotazioni moderate) e calcola direttamente ogni combinazione di carico; i risultati non vengono mai sovrapposti. Le imperfezioni agiscono solo al secondo ordine.

analysis-settings-subdivisions = Parti per asta

analysis-settings-subdivisions-hint = Ogni asta inflessa viene suddivisa in questo numero di parti per l’analisi del secondo ordine e di instabilità (da 1 a 100). Più parti seguono meglio l’inflessione delle aste snelle.

analysis-settings-theory = Teoria

analysis-settings-title = Impostazioni di analisi

## Application

# $version
app-started = Quillvane { $version } avviato.

# $file
title-recovered = recuperato da { $file }

## Automatic re-analysis

# $error
auto-solve-failed = Calcolo automatico: l’analisi non è riuscita ({ $error }). I risultati restano nascosti finché il modello non torna valido; vedere Diagnostica.

auto-solve-unavailable = Il calcolo automatico non ha potuto avviare un thread in background ed è stato disattivato; usare Calcola (F5).

## Context menus

context-assign-profile = Assegna profilo

context-draw-member = Disegna asta da qui

context-member-window = Finestra dell’asta…

## Default names of new items

name-bottom = inferiore

name-built-up = Composta

# $id
name-combination = Combinazione { $id }

name-generic = Generica

name-girder = Trave

# $id
name-load-case = Caso di carico { $id }

name-minor-axis = asse debole

name-pipe = Tubo

name-profile = Profilo

name-rect = Rett

name-round = Tondo

name-taper = rastremata

name-top = superiore

name-web = anima

## Dialog buttons

dialog-apply = Applica

dialog-cancel = Annulla

dialog-name = Nome

dialog-name-required = è richiesto un nome

dialog-ok = OK

## Display units

units-area = Area della sezione

units-displacement = Spostamento

units-distributed-load = Carico distribuito

units-force = Forza

units-hint = Come i valori vengono mostrati e inseriti. Il modello è salvato in SI, quindi cambiare le unità non modifica mai né il modello né i risultati.

units-inertia = Momento d’inerzia

units-length = Lunghezza, coordinate

units-moment = Momento

units-preset-fine = Dettaglio fine (mm, N, MPa)

units-preset-si = SI puro (m, N, Pa)

units-preset-structural = Strutturale (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Strutturale, GPa

units-rotation = Rotazione

units-section-dimension = Dimensioni della sezione

units-stress = Tensione, E

units-title = Unità di visualizzazione

## Edit actions

# $nodes, $members
edit-clipboard-text = Selezione Quillvane: { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }

# $nodes, $members
edit-copied = Copiati { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    } e { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }.

edit-copy-nothing = Niente da copiare: selezionare nodi o aste.

edit-copy-pick-base = Fare clic sul punto di inserimento della copia (Esc per annullare)

# $error
edit-paste-failed = Incolla non riuscito: { $error }.

edit-paste-non-finite = Incolla non riuscito: lo scostamento di incolla produce coordinate non finite.

edit-paste-pick-target = Fare clic dove incollare (Esc per annullare)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } carico di casi di carico eliminati non è stato incollato.
       *[other] { $count } carichi di casi di carico eliminati non sono stati incollati.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } asta saltata
       *[other] { $count } aste saltate
    }: materiale o sezione eliminati)

# $nodes, $members
edit-pasted = Incollati { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    } e { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }.

# $error
edit-redo-failed = Ripristino non riuscito: { $error }. La cronologia delle modifiche è stata cancellata.

# $what
edit-redone = Ripristinato: { $what }.

# $error
edit-undo-failed = Annullamento non riuscito: { $error }. La cronologia delle modifiche è stata cancellata.

# $what
edit-undone = Annullato: { $what }.

## Elastic buckling

# $error
buckling-failed = Analisi di instabilità elastica non riuscita: { $error }

# $modes, $alpha
buckling-finished = Analisi di instabilità elastica completata: { $modes ->
        [one] { $modes } modo
       *[other] { $modes } modi
    }, moltiplicatore critico minimo α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Modo { $mode }: α_cr = { $alpha }

buckling-no-compression = Nessun moltiplicatore critico: nessuna asta è compressa.

buckling-note = Le forme modali sono normalizzate (traslazione massima 1) e adimensionali; si riferiscono alla struttura perfetta.

buckling-nothing-to-run = Non c’è alcun caso di carico o combinazione da analizzare per l’instabilità.

buckling-show-static = Risultato statico

buckling-stale = I modi di instabilità non sono aggiornati: il modello è cambiato. Eseguire di nuovo l’instabilità elastica.

# $source, $parts
buckling-summary = Moltiplicatori critici di { $source } ({ $parts } parti per asta):

buckling-title = Instabilità elastica

## File workflows

# $error
file-autosave-failed = Salvataggio automatico non riuscito: { $error }. Salvare il progetto per conservare le modifiche.

# $path
file-autosave-paused = Salvataggio automatico sospeso: { $path } è una copia di ripristino di una sessione precedente. Aprirla per recuperare il lavoro che contiene; il salvataggio automatico riprende allora.

file-changed-overwrite = Sovrascrivi

file-changed-save-as = Salva con nome…

# $path
file-changed-text = { $path } è stato modificato da un altro programma dopo l’apertura o l’ultimo salvataggio qui. Sovrascrivendolo si perdono quelle modifiche.

file-changed-title = File modificato sul disco

file-error-ok = OK

file-error-title = Errore

# $error
file-example-failed = Impossibile aprire l’esempio integrato: { $error }

# $name
file-example-opened = Aperto il progetto di esempio «{ $name }». Non viene salvato da nessuna parte finché non lo si salva.

file-exists-replace = Sostituisci

# $path
file-exists-text = { $path } esiste già. Sostituirlo con questo progetto?

file-exists-title = Il file esiste

file-filter-name = Progetto Quillvane

file-missing-save = Salva comunque

# $path
file-missing-text = { $path } è stato eliminato o spostato dopo l’apertura o l’ultimo salvataggio qui.

file-new-project = Nuovo progetto.

# $path, $error
file-open-failed = Impossibile aprire { $path }: { $error }

# $path, $nodes, $members
file-opened = Aperto { $path } ({ $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }).

# $copy, $project
file-recovered = Recuperato il lavoro non salvato di { $project } dalla copia di ripristino { $copy }. Salvare il progetto per conservarlo; la copia viene eliminata una volta salvato il progetto.

# $copy
file-recovered-untitled = Recuperato il lavoro non salvato dalla copia di ripristino { $copy } come progetto senza titolo. Salvarlo per conservare il lavoro; la copia viene eliminata una volta salvato il progetto.

# $path
file-recovery-exists = Esiste una copia di ripristino di una sessione precedente: { $path }. Aprirla per recuperare il lavoro non salvato; non viene mai caricata automaticamente.

# $path, $error
file-save-failed = Impossibile salvare { $path }: { $error }

# $path, $error
file-save-failed-kept = Impossibile salvare { $path }: { $error }. Il file esistente è rimasto invariato.

# $path
file-saved = Salvato { $path }.

file-unsaved-cancel = Annulla

file-unsaved-discard = Scarta le modifiche

file-unsaved-save = Salva

# $name
file-unsaved-text = «{ $name }» ha modifiche non salvate.

file-unsaved-title = Modifiche non salvate

file-validation-clean = La verifica del modello non ha trovato problemi.

## Menus

menu-analysis = Analisi

menu-analysis-auto-solve = Calcolo automatico

menu-analysis-buckling = Esegui instabilità elastica

menu-analysis-run = Esegui analisi statica

menu-analysis-settings = Impostazioni di analisi…

menu-edit = Modifica

menu-edit-autosave = Salva automaticamente una copia di ripristino

menu-edit-autosave-hint = Ogni minuto finché ci sono modifiche non salvate, accanto al file di progetto

menu-edit-copy = Copia

menu-edit-paste = Incolla

menu-edit-paste-offset = Scostamento di incolla

# $what
menu-edit-redo = Ripristina { $what }

menu-edit-redo-empty = Ripristina

# $what
menu-edit-undo = Annulla { $what }

menu-edit-undo-empty = Annulla

menu-file = File

menu-file-example = Apri progetto di esempio

menu-file-example-hint = Apri una piccola struttura di esempio integrata; non viene salvata da nessuna parte finché non la si salva

menu-file-export-report = Esporta relazione (DOCX)…

menu-file-export-svg = Esporta SVG…

menu-file-new = Nuovo

menu-file-open = Apri…

menu-file-quit = Esci

menu-file-save = Salva

menu-file-save-as = Salva con nome…

menu-geometry = Geometria

menu-geometry-merge = Unisci le aste selezionate

menu-geometry-merge-disabled = Selezionare prima due o più aste

menu-geometry-merge-hint = Unire in un’unica asta le aste selezionate che giacciono su una stessa retta

menu-geometry-reverse = Inverti il verso dell’asta

menu-geometry-reverse-hint = Scambiare i nodi iniziale e finale delle aste selezionate

menu-geometry-split = Dividi le aste selezionate…

menu-geometry-split-disabled = Selezionare prima una o più aste

menu-geometry-truss = Genera travatura reticolare…

menu-help = Aiuto

menu-help-about = Informazioni su Quillvane

menu-settings = Impostazioni

menu-view = Visualizza

menu-view-3d = Vista 3D

menu-view-callouts = Etichette dei risultati

menu-view-callouts-hint = Mostrare i valori dei risultati fissati come etichette sull’area di disegno

menu-view-dark = Tema scuro

menu-view-dimensions = Linee di quota

menu-view-dimensions-hint = Mostrare le lunghezze delle aste come linee di quota sull’area di disegno

menu-view-fit = Adatta vista

menu-view-grid = Mostra griglia

menu-view-light = Tema chiaro

menu-view-member-labels = Etichette delle aste

menu-view-member-window-on-click = Apri la finestra dell’asta con un clic

menu-view-member-window-on-click-hint = Senza questa opzione, fare doppio clic su un’asta per aprirne la finestra.

menu-view-node-labels = Etichette dei nodi

menu-view-panel-bottom = Pannello inferiore

menu-view-panel-left = Pannello del progetto

menu-view-panel-right = Pannello delle proprietà

menu-view-settings = Impostazioni…

menu-view-theme-system = Tema di sistema

menu-view-units = Unità di visualizzazione…

menu-view-zoom-in = Ingrandisci

menu-view-zoom-out = Riduci

## Report export

report-analysis-failed = L’analisi non è riuscita, quindi non è stata scritta alcuna relazione. Vedere Messaggi e Diagnostica.

report-buckling = Risultato dell’instabilità elastica

report-buckling-none = Eseguire l’instabilità elastica (menu Analisi) per includerla.

report-figures = Disegni (geometria, carichi, deformata, N/V/M)

report-filter-name = Documento Word

report-results-current = La relazione usa i risultati di analisi attuali.

report-results-will-run = Nessun risultato aggiornato: l’analisi viene eseguita prima di scrivere la relazione.

report-title = Esporta relazione (DOCX)

## SVG export

# $mode, $alpha
export-buckling-mode = Il disegno mostra il modo di instabilità { $mode } (α_cr = { $alpha }). Per esportare i risultati statici, scegliere il risultato statico nella vista di instabilità della scheda Risultati.

export-cancel = Annulla

# $path
export-cancelled = Esportazione annullata: { $path } non è stato scritto.

# $file
export-cancelling = Interruzione dell’esportazione di { $file }…

export-close-keep = Continua a lavorare

export-close-stop = Interrompi e chiudi

# $file
export-close-text = L’esportazione di { $file } è ancora in corso. Attendere che finisca e poi chiudere, oppure interromperla e chiudere subito?

export-close-title = Esportazione in corso

export-close-wait = Attendi, poi chiudi

# $file
export-close-waiting = In attesa della fine dell’esportazione di { $file }; poi la finestra si chiuderà.

export-confirm = Esporta…

export-deformed = Deformata

export-diagram = Diagramma

export-diagram-none = nessuno

# $path
export-done = Esportato { $path }.

# $path
export-exists-text = { $path } esiste già. Sostituirlo con questa esportazione?

# $path, $error
export-failed = Impossibile scrivere { $path }: { $error }

# $path, $error
export-failed-kept = Impossibile scrivere { $path }: { $error }. Il file esistente è rimasto invariato.

export-filter-name = Disegno SVG

export-height = A

export-labels = Etichette di nodi e aste

export-loads = Carichi del caso di carico corrente

export-loads-combination-hint = Le combinazioni non hanno un singolo caso di carico, quindi le frecce dei carichi non vengono disegnate.

export-no-results = Nessun risultato aggiornato: eseguire l’analisi per esportarli.

export-page = Pagina

# $file
export-progress = Esportazione di { $file }…

# $file, $percent
export-progress-percent = Esportazione di { $file }… { $percent }%

export-reactions = Reazioni

export-theme = Tema

export-theme-color = Colore

export-theme-print = Stampa (nero)

export-title = Esporta SVG

export-width = L

## Settings window and settings file

settings-appearance-hint-dark = Colori del tema scuro (ogni tema mantiene i propri). Il primario e il secondario attenuato colorano anche i pulsanti. I colori di passaggio e di selezione dell’area di disegno restano sempre invariati.

settings-appearance-hint-light = Colori del tema chiaro (ogni tema mantiene i propri). Il primario e il secondario attenuato colorano anche i pulsanti. I colori di passaggio e di selezione dell’area di disegno restano sempre invariati.

settings-deformed = Deformata

settings-dimming = Attenuazione del secondario

settings-done = Fatto

settings-frames = Aste di telaio

settings-grid = Griglia

# $path, $error
settings-invalid-file = Il file delle impostazioni { $path } non è valido ({ $error }); vengono usati i valori predefiniti.

settings-labels = Etichette

settings-language = Lingua

# $language
settings-language-system = Sistema ({ $language })

settings-loads = Carichi

settings-nodal-load-components = Frecce Fx / Fy separate

settings-nodal-load-display = Visualizzazione delle forze nodali

settings-nodal-load-resultant = Un’unica freccia ruotata

settings-nodes = Nodi

# $error
settings-not-saved = Impostazioni non salvate: { $error }.

settings-preview = Pulsanti

settings-preview-primary = Primario

settings-preview-secondary = Secondario

settings-primary = Pulsanti primari

settings-reset-all = Ripristina tutto ai valori predefiniti

settings-reset-color = Ripristina il valore predefinito

settings-secondary = Pulsanti secondari

settings-section-behavior = Comportamento

settings-supports = Vincoli

settings-tab-canvas = Colori dell’area di disegno

settings-tab-general = Generale

settings-tab-ui = Pulsanti e interfaccia

settings-theme = Tema

settings-title = Impostazioni

settings-trusses = Aste reticolari

settings-units = Unità di visualizzazione di questo progetto…

# $path, $error
settings-unreadable-file = Impossibile leggere le impostazioni { $path } ({ $error }); vengono usati i valori predefiniti.
