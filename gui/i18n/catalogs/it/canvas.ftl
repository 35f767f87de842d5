### Canvas and 3D view

## 3D view

# $scale
view3d-badge-deformation = Deformazione × { $scale } · spostamenti amplificati

# $scale
view3d-badge-profile = Scala dei profili { $scale }× · sezioni non in grandezza reale

view3d-buckling-2d-only = Indeformata: le forme modali di instabilità sono mostrate nella vista 2D

view3d-buckling-stale = Indeformata: i modi di instabilità non sono aggiornati

view3d-deformed = Deformata del risultato mostrato, sezioni ruotate con l’inflessione

view3d-fit = Adatta

view3d-fit-hint = Adattare il modello alla vista (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } asta ha una sezione generica (senza forma): asse tratteggiato
       *[other] { $count } aste hanno una sezione generica (senza forma): assi tratteggiati
    }

view3d-ghost = Indeformata

view3d-ghost-hint = Mostrare la struttura indeformata come reticolo tenue dietro la deformata

# $count
view3d-invalid = { $count ->
        [one] { $count } asta ha dimensioni della sezione non valide: asse tratteggiato
       *[other] { $count } aste hanno dimensioni della sezione non valide: assi tratteggiati
    }

view3d-joints = Giunti

view3d-joints-auto = Auto

view3d-joints-auto-hint = Le aste si fermano sulla faccia di un’asta che prosegue attraverso il giunto; gli angoli sono tagliati a 45°

view3d-joints-hint = Come vengono disegnate le estremità delle aste dove si incontrano. Solo disegno: il modello di calcolo non ha geometria dei giunti.

view3d-joints-miter = Taglio obliquo

view3d-joints-miter-hint = Ogni angolo è tagliato sulla bisettrice dell’angolo tra le aste

view3d-joints-square = Sovrapposizione

view3d-joints-square-hint = Estremità squadrate al nodo; i solidi si compenetrano

view3d-no-displacement = Indeformata: nessuno spostamento da mostrare

view3d-orthographic = Orto

view3d-perspective = Prosp

view3d-preset-front = Fronte

view3d-preset-front-hint = Vista frontale: il piano XY del modello, come nell’editor 2D

view3d-preset-iso = Iso

view3d-preset-iso-hint = Vista isometrica

view3d-preset-side = Lato

view3d-preset-side-hint = Vista laterale: il piano YZ

view3d-preset-top = Alto

view3d-preset-top-hint = Vista dall’alto: guardando verso il basso sul piano XZ

view3d-profile = Profilo

view3d-profile-hint = Moltiplica solo le dimensioni delle sezioni; posizioni e lunghezze delle aste restano reali

view3d-profile-real = Reale 1×

view3d-profile-real-hint = Disegnare ogni sezione nella sua grandezza reale

view3d-projection-hint = Passare tra proiezione ortografica e prospettica

view3d-read-only = Vista 3D in sola lettura: trascinare per orbitare, trascinare con il tasto destro o Shift+trascinare per spostare, rotellina per lo zoom; V torna all’editor 2D

view3d-results-failed = Indeformata: l’ultima analisi non è riuscita

view3d-results-missing = Indeformata: il caso di carico o la combinazione selezionati non hanno risultati

view3d-results-stale = Indeformata: i risultati non sono aggiornati (ricalcolare per vedere la deformata)

# $count
view3d-skipped = { $count ->
        [one] { $count } asta non disegnata (nodi mancanti o coincidenti)
       *[other] { $count } aste non disegnate (nodi mancanti o coincidenti)
    }

view3d-style-hint = Come vengono disegnate le aste

view3d-style-shaded = Ombreggiato

view3d-style-shaded-edges = Ombreggiato + spigoli

view3d-style-wireframe = Reticolo

## Canvas captions and labels

# $mode, $source, $alpha
canvas-buckling-mode = Modo di instabilità { $mode } di { $source }: α_cr = { $alpha } (forma normalizzata)

canvas-buckling-stale = I modi di instabilità non sono aggiornati: il modello è cambiato

canvas-empty-members = M   disegnare aste tra i nodi

canvas-empty-model = Modello vuoto

canvas-empty-nodes = N   posizionare nodi sulla griglia

canvas-empty-open = Ctrl+O   aprire un progetto esistente

canvas-empty-title = Iniziare una nuova struttura

# $value
canvas-load-local = { $value } (locale)

# $value
canvas-load-projected = { $value } (proiett.)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, gradiente { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Carichi: caso { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Carichi: caso { $id } { $name } + peso proprio

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    } — non disegnati (coordinate dei nodi mancanti o non finite): { $undrawn_nodes ->
        [one] { $undrawn_nodes } nodo
       *[other] { $undrawn_nodes } nodi
    }, { $undrawn_members ->
        [one] { $undrawn_members } asta
       *[other] { $undrawn_members } aste
    }

# $scale
canvas-results-deformation = scala di deformazione ×{ $scale }

# $kind
canvas-results-diagram = diagramma { $kind }

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 ovunque

canvas-results-failed = Analisi non riuscita: nessun risultato (vedere Diagnostica).

# $source
canvas-results-missing = Nessun risultato per { $source }.

# $source
canvas-results-missing-case = Nessun risultato per { $source } (inattivo al momento dell’analisi?).

canvas-results-no-displacement = nessuno spostamento da mostrare

# $source
canvas-results-source = Risultati: { $source }

canvas-results-stale = I risultati non sono aggiornati: eseguire di nuovo l’analisi (F5).

canvas-support-free = libero
