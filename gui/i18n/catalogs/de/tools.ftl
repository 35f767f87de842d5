### Editing tools and their messages

## Editing tools

tool-add-node = Knoten hinzufügen

# $count
tool-apply-to-members = Auf ausgewählte Stäbe anwenden ({ $count })

# $count
tool-apply-to-nodes = Auf ausgewählte Knoten anwenden ({ $count })

# $material
tool-default-material-created = Standard „{ $material }“ für neue Stäbe angelegt.

# $section
tool-default-section-created = Standard „{ $section }“ für neue Stäbe angelegt.

# $material, $section
tool-defaults-created = Standard „{ $material }“ und „{ $section }“ für neue Stäbe angelegt.

tool-delete-selected = Auswahl löschen

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Gelöscht: { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }, { $supports ->
        [one] { $supports } Auflager
       *[other] { $supports } Auflager
    }, { $nodal ->
        [one] { $nodal } Knotenlast
       *[other] { $nodal } Knotenlasten
    }, { $member ->
        [one] { $member } Stablast
       *[other] { $member } Stablasten
    }.

tool-error-all-zero = alle Komponenten sind null

# $id
tool-error-coincident = Knoten { $id } liegt bereits an dieser Position

# $id
tool-error-duplicate-member = Stab { $id } verbindet diese beiden Knoten bereits

tool-error-load-outside-member = eine Position liegt außerhalb des Stabes, oder die Belastungslänge ist leer

tool-error-position-non-finite = die Position ist keine endliche Zahl

tool-error-value-non-finite = ein Wert ist keine endliche Zahl

tool-error-zero-length = beide Enden liegen an derselben Position (Stab der Länge null)

tool-first-in-model = Erstes im Modell

tool-load-case = Lastfall

# $id
tool-load-case-created = Lastfall { $id } für die neue Last angelegt.

tool-load-global-axes = Global X/Y

tool-load-local-axes = Lokal x/y

tool-load-no-target-member = Last nicht hinzugefügt: Zielstab existiert nicht.

tool-load-no-target-node = Last nicht hinzugefügt: Zielknoten existiert nicht.

# $error
tool-load-not-added = Last nicht hinzugefügt: { $error }.

tool-load-projected-axes = Projiziert

tool-load-projected-hint = Globale Last je Einheit projizierter Länge (qy je horizontales ΔX, qx je vertikales ΔY – z. B. Schnee auf einem geneigten Dach)

tool-material = Material

tool-member = Stab

# $id, $start, $end
tool-member-added = Stab { $id } von Knoten { $start } bis Knoten { $end } hinzugefügt.

tool-member-hint = Klicken Sie den Anfang, dann das Ende. Das Zeichnen wird am Endknoten fortgesetzt; Esc beendet.

tool-member-load = Stablast

# $id, $member, $case
tool-member-load-added = Stablast { $id } auf Stab { $member } hinzugefügt (Lastfall { $case }).

tool-member-load-click-member = Klicken Sie auf einen Stab, um ihn zu belasten.

tool-member-load-hint = Klicken Sie auf einen Stab, um diese Last hinzuzufügen. Streckenlasten gelten je Meter Stablänge; Positionen werden vom Anfangsknoten des Stabes gemessen.

# $error
tool-member-not-added = Stab nicht hinzugefügt: { $error }.

tool-no-load-case-hint = Noch kein Lastfall: Einer wird mit der ersten Last angelegt.

tool-no-material-hint = Noch kein Material und kein Querschnitt: Standardwerte werden mit dem ersten Stab angelegt.

tool-no-profile = Keines (Material und Querschnitt)

tool-nodal-load = Knotenlast

# $id, $node, $case
tool-nodal-load-added = Knotenlast { $id } an Knoten { $node } hinzugefügt (Lastfall { $case }).

tool-nodal-load-click-node = Klicken Sie auf einen Knoten, um ihn zu belasten.

tool-nodal-load-hint = Klicken Sie auf einen Knoten, um ihm diese Last hinzuzufügen. Globale Achsen: +X nach rechts, +Y nach oben, +Mz gegen den Uhrzeigersinn.

tool-node = Knoten

# $id, $x, $y, $unit
tool-node-added = Knoten { $id } bei ({ $x }, { $y }) { $unit } hinzugefügt.

# $id
tool-node-exists = Knoten { $id } existiert dort bereits.

tool-node-hint = Klicken Sie auf die Zeichenfläche, um einen Knoten zu setzen, oder geben Sie exakte Koordinaten ein.

# $error
tool-node-not-added = Knoten nicht hinzugefügt: { $error }.

tool-profile = Profil

tool-section = Querschnitt

tool-select = Auswählen

tool-select-hint = Klicken zum Auswählen, Shift+Klick zum Hinzufügen oder Entfernen, Rahmen aufziehen zum Auswählen. Del löscht.

tool-support = Auflager

tool-support-click-node = Klicken Sie auf einen Knoten, um ein Auflager zuzuweisen.

tool-support-custom = Benutzerdefiniert

tool-support-fixed = Eingespannt

tool-support-hint = Klicken Sie auf einen Knoten, um das Auflager zuzuweisen.

tool-support-pinned = Gelenkig (fest)

tool-support-remove = Auflager entfernen

tool-support-remove-hint = Klicken Sie auf Knoten, um ihr Auflager zu entfernen

tool-support-roller-x = Loslager (verschieblich in X)

tool-support-roller-y = Loslager (verschieblich in Y)

# $count
tool-support-updated = Auflager aktualisiert an { $count ->
        [one] { $count } Knoten
       *[other] { $count } Knoten
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Entity names

# $id
entity-load-case = Lastfall { $id }

# $id
entity-load-combination = Lastkombination { $id }

# $id
entity-material = Material { $id }

# $id
entity-member = Stab { $id }

# $id
entity-member-load = Stablast { $id }

# $id
entity-member-profile = Stabprofil { $id }

# $id
entity-nodal-load = Knotenlast { $id }

# $id
entity-node = Knoten { $id }

# $id
entity-section = Querschnitt { $id }

# $id
entity-support = Auflager an Knoten { $id }

## Load direction buttons

load-direction-components-hint = Stattdessen vorzeichenbehaftete Komponenten eingeben, für eine geneigte Last oder eine mit beiden Komponenten

load-direction-down = Nach unten (−Y)

load-direction-left = Nach links (−X)

load-direction-right = Nach rechts (+X)

load-direction-up = Nach oben (+Y)

## Merge

# $count
merge-done = { $count ->
        [one] { $count } Stab mit seinem Nachbarn zusammengefügt.
       *[other] { $count } Stäbe mit ihren Nachbarn zusammengefügt.
    }

# $first, $second
merge-error-adjacent = Die Stäbe { $first } und { $second } treffen sich nicht in einem Knoten; nichts wurde zusammengefügt.

merge-error-bow = Ein Stab mit Vorkrümmung kann nicht zusammengefügt werden; nichts wurde zusammengefügt.

# $first, $second
merge-error-collinear = Die Stäbe { $first } und { $second } liegen nicht auf einer Geraden; nichts wurde zusammengefügt.

# $node
merge-error-node = Knoten { $node } wird von einem anderen Stab, einem Auflager oder einer Last verwendet; nichts wurde zusammengefügt.

# $first, $second
merge-error-properties = Die Stäbe { $first } und { $second } unterscheiden sich in Typ, Material, Querschnitt, Profil oder Balkentheorie; nichts wurde zusammengefügt.

# $first, $second
merge-error-released = Die Stäbe { $first } und { $second } sind nicht biegesteif miteinander verbunden; nichts wurde zusammengefügt.

# $first, $second
merge-error-thermal = Die Stäbe { $first } und { $second } tragen unterschiedliche Temperaturlasten; nichts wurde zusammengefügt.

## Messages log severities

log-error = FEHLER

log-info = INFO

log-warning = WARNUNG

## Reverse

# $count
reverse-done = { $count ->
        [one] { $count } Stab umgekehrt.
       *[other] { $count } Stäbe umgekehrt.
    }

## Split

split-button = Teilen

# $members, $count
split-done = { $members ->
        [one] 1 Stab in { $count } Teile geteilt.
       *[other] { $members } Stäbe in je { $count } Teile geteilt.
    }

# $max, $count
split-error-count = Ein Stab kann in 2 bis { $max } Teile geteilt werden, nicht in { $count }.

# $node, $member
split-error-node = Knoten { $node } liegt bereits dort, wo Stab { $member } geteilt würde; nichts wurde geändert.

# $member
split-error-short = Stab { $member } ist zu kurz, um in so viele Teile geteilt zu werden.

split-hint = Jeden ausgewählten Stab in gleiche Teile teilen, verbunden durch neue Knoten

split-parts = Teile

split-title = Stäbe teilen

## Undo and redo labels

# $count
history-add-many = { $count ->
        [one] { $count } Objekt hinzufügen
       *[other] { $count } Objekte hinzufügen
    }

# $object
history-add-one = { $object } hinzufügen

history-analysis-settings = Berechnungseinstellungen ändern

# $count
history-delete-many = { $count ->
        [one] { $count } Objekt löschen
       *[other] { $count } Objekte löschen
    }

# $object
history-delete-one = { $object } löschen

# $count
history-edit-many = { $count ->
        [one] { $count } Objekt bearbeiten
       *[other] { $count } Objekte bearbeiten
    }

# $object
history-edit-one = { $object } bearbeiten

history-nothing = nichts
