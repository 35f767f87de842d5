### Editing tools and their messages

## Editing tools

tool-add-node = Aggiungi nodo

# $count
tool-apply-to-members = Applica alle aste selezionate ({ $count })

# $count
tool-apply-to-nodes = Applica ai nodi selezionati ({ $count })

# $material
tool-default-material-created = Creato «{ $material }» predefinito per le nuove aste.

# $section
tool-default-section-created = Creata «{ $section }» predefinita per le nuove aste.

# $material, $section
tool-defaults-created = Creati «{ $material }» e «{ $section }» predefiniti per le nuove aste.

tool-delete-selected = Elimina selezione

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Eliminati: { $nodes ->
        [one] { $nodes } nodo
       *[other] { $nodes } nodi
    }, { $members ->
        [one] { $members } asta
       *[other] { $members } aste
    }, { $supports ->
        [one] { $supports } vincolo
       *[other] { $supports } vincoli
    }, { $nodal ->
        [one] { $nodal } carico nodale
       *[other] { $nodal } carichi nodali
    }, { $member ->
        [one] { $member } carico sull’asta
       *[other] { $member } carichi sulle aste
    }.

tool-error-all-zero = tutte le componenti sono nulle

# $id
tool-error-coincident = il nodo { $id } si trova già in quella posizione

# $id
tool-error-duplicate-member = l’asta { $id } collega già questi due nodi

tool-error-load-outside-member = una posizione è fuori dall’asta, oppure la lunghezza caricata è nulla

tool-error-position-non-finite = la posizione non è un numero finito

tool-error-value-non-finite = un valore non è un numero finito

tool-error-zero-length = entrambe le estremità sono nella stessa posizione (asta di lunghezza nulla)

tool-first-in-model = Primo nel modello

tool-load-case = Caso di carico

# $id
tool-load-case-created = Creato il caso di carico { $id } per il nuovo carico.

tool-load-global-axes = Globale X/Y

tool-load-local-axes = Locale x/y

tool-load-no-target-member = Carico non aggiunto: l’asta di destinazione non esiste.

tool-load-no-target-node = Carico non aggiunto: il nodo di destinazione non esiste.

# $error
tool-load-not-added = Carico non aggiunto: { $error }.

tool-load-projected-axes = Proiettato

tool-load-projected-hint = Carico globale per unità di lunghezza proiettata (qy per ΔX orizzontale, qx per ΔY verticale – ad es. neve su una copertura inclinata)

tool-material = Materiale

tool-member = Asta

# $id, $start, $end
tool-member-added = Aggiunta l’asta { $id } dal nodo { $start } al nodo { $end }.

tool-member-hint = Fare clic sull’inizio, poi sulla fine. Il disegno prosegue dal nodo finale; Esc termina.

tool-member-load = Carico sull’asta

# $id, $member, $case
tool-member-load-added = Aggiunto il carico sull’asta { $id } sull’asta { $member } (caso { $case }).

tool-member-load-click-member = Fare clic su un’asta per caricarla.

tool-member-load-hint = Fare clic su un’asta per aggiungere questo carico. I carichi distribuiti sono per metro di lunghezza dell’asta; le posizioni sono misurate dal nodo iniziale dell’asta.

# $error
tool-member-not-added = Asta non aggiunta: { $error }.

tool-no-load-case-hint = Ancora nessun caso di carico: ne viene creato uno con il primo carico.

tool-no-material-hint = Ancora nessun materiale né sezione: i valori predefiniti vengono creati con la prima asta.

tool-no-profile = Nessuno (materiale e sezione)

tool-nodal-load = Carico nodale

# $id, $node, $case
tool-nodal-load-added = Aggiunto il carico nodale { $id } al nodo { $node } (caso { $case }).

tool-nodal-load-click-node = Fare clic su un nodo per caricarlo.

tool-nodal-load-hint = Fare clic su un nodo per aggiungervi questo carico. Assi globali: +X a destra, +Y verso l’alto, +Mz in senso antiorario.

tool-node = Nodo

# $id, $x, $y, $unit
tool-node-added = Aggiunto il nodo { $id } in ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = Il nodo { $id } esiste già in quel punto.

tool-node-hint = Fare clic sull’area di disegno per posizionare un nodo, oppure inserire coordinate esatte.

# $error
tool-node-not-added = Nodo non aggiunto: { $error }.

tool-profile = Profilo

tool-section = Sezione

tool-select = Seleziona

tool-select-hint = Clic per selezionare, Shift+clic per aggiungere o togliere, trascinare un riquadro per selezionare. Del elimina.

tool-support = Vincolo

tool-support-click-node = Fare clic su un nodo per assegnare un vincolo.

tool-support-custom = Personalizzato

tool-support-fixed = Incastro

tool-support-hint = Fare clic su un nodo per assegnare il vincolo.

tool-support-pinned = Cerniera

tool-support-remove = Rimuovi vincolo

tool-support-remove-hint = Fare clic sui nodi per rimuoverne il vincolo

tool-support-roller-x = Carrello (scorre lungo X)

tool-support-roller-y = Carrello (scorre lungo Y)

# $count
tool-support-updated = Vincolo aggiornato su { $count ->
        [one] { $count } nodo
       *[other] { $count } nodi
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Entity names

# $id
entity-load-case = caso di carico { $id }

# $id
entity-load-combination = combinazione di carico { $id }

# $id
entity-material = materiale { $id }

# $id
entity-member = asta { $id }

# $id
entity-member-load = carico sull’asta { $id }

# $id
entity-member-profile = profilo d’asta { $id }

# $id
entity-nodal-load = carico nodale { $id }

# $id
entity-node = nodo { $id }

# $id
entity-section = sezione { $id }

# $id
entity-support = vincolo al nodo { $id }

## Load direction buttons

load-direction-components-hint = Inserire invece componenti con segno, per un carico inclinato o con entrambe le componenti

load-direction-down = Verso il basso (−Y)

load-direction-left = Verso sinistra (−X)

load-direction-right = Verso destra (+X)

load-direction-up = Verso l’alto (+Y)

## Merge

# $count
merge-done = { $count ->
        [one] { $count } asta unita alla sua vicina.
       *[other] { $count } aste unite alle loro vicine.
    }

# $first, $second
merge-error-adjacent = Le aste { $first } e { $second } non si incontrano in un nodo; non è stato unito nulla.

merge-error-bow = Un’asta con imperfezione di curvatura non può essere unita; non è stato unito nulla.

# $first, $second
merge-error-collinear = Le aste { $first } e { $second } non giacciono su una stessa retta; non è stato unito nulla.

# $node
merge-error-node = Il nodo { $node } è usato da un’altra asta, un vincolo o un carico; non è stato unito nulla.

# $first, $second
merge-error-properties = Le aste { $first } e { $second } differiscono per tipo, materiale, sezione, profilo o teoria della trave; non è stato unito nulla.

# $first, $second
merge-error-released = Le aste { $first } e { $second } non sono collegate rigidamente tra loro; non è stato unito nulla.

# $first, $second
merge-error-thermal = Le aste { $first } e { $second } portano carichi termici diversi; non è stato unito nulla.

## Messages log severities

log-error = ERRORE

log-info = INFO

log-warning = AVVISO

## Reverse

# $count
reverse-done = { $count ->
        [one] { $count } asta invertita.
       *[other] { $count } aste invertite.
    }

## Split

split-button = Dividi

# $members, $count
split-done = { $members ->
        [one] 1 asta divisa in { $count } parti.
       *[other] { $members } aste divise ciascuna in { $count } parti.
    }

# $max, $count
split-error-count = Un’asta può essere divisa da 2 a { $max } parti, non { $count }.

# $node, $member
split-error-node = Il nodo { $node } si trova già dove l’asta { $member } verrebbe divisa; non è stato modificato nulla.

# $member
split-error-short = L’asta { $member } è troppo corta per essere divisa in così tante parti.

split-hint = Dividere ogni asta selezionata in parti uguali collegate da nuovi nodi

split-parts = Parti

split-title = Dividi aste

## Undo and redo labels

# $count
history-add-many = aggiunta di { $count ->
        [one] { $count } oggetto
       *[other] { $count } oggetti
    }

# $object
history-add-one = aggiunta di { $object }

history-analysis-settings = modifica delle impostazioni di analisi

# $count
history-delete-many = eliminazione di { $count ->
        [one] { $count } oggetto
       *[other] { $count } oggetti
    }

# $object
history-delete-one = eliminazione di { $object }

# $count
history-edit-many = modifica di { $count ->
        [one] { $count } oggetto
       *[other] { $count } oggetti
    }

# $object
history-edit-one = modifica di { $object }

history-nothing = niente
