### Canvas and 3D view

## 3D view

# $scale
view3d-badge-deformation = Verformung × { $scale } · Verschiebungen überhöht

# $scale
view3d-badge-profile = Profilmaßstab { $scale }× · Querschnitte nicht maßstäblich

view3d-buckling-2d-only = Unverformt: Knickeigenformen werden in der 2D-Ansicht gezeigt

view3d-buckling-stale = Unverformt: Knickeigenformen sind veraltet

view3d-deformed = Verformungsfigur des gezeigten Ergebnisses, Querschnitte mit der Verformung gedreht

view3d-fit = Einpassen

view3d-fit-hint = Modell in die Ansicht einpassen (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } Stab hat einen allgemeinen Querschnitt (ohne Form): gestrichelte Schwerachse
       *[other] { $count } Stäbe haben einen allgemeinen Querschnitt (ohne Form): gestrichelte Schwerachsen
    }

view3d-ghost = Unverformt

view3d-ghost-hint = Das unverformte System als blasses Drahtmodell hinter der Verformungsfigur zeigen

# $count
view3d-invalid = { $count ->
        [one] { $count } Stab hat ungültige Querschnittsabmessungen: gestrichelte Schwerachse
       *[other] { $count } Stäbe haben ungültige Querschnittsabmessungen: gestrichelte Schwerachsen
    }

view3d-joints = Anschlüsse

view3d-joints-auto = Automatisch

view3d-joints-auto-hint = Stäbe enden an der Fläche eines Stabes, der durch den Knoten durchläuft; Ecken werden auf Gehrung geschnitten

view3d-joints-hint = Wie Stabenden gezeichnet werden, wo Stäbe zusammentreffen. Nur Darstellung: Das Berechnungsmodell hat keine Anschlussgeometrie.

view3d-joints-miter = Gehrung

view3d-joints-miter-hint = Jede Ecke wird auf der Winkelhalbierenden zwischen den Stäben geschnitten

view3d-joints-square = Überlappung

view3d-joints-square-hint = Rechtwinklige Enden am Knoten; die Körper durchdringen sich

view3d-no-displacement = Unverformt: keine Verschiebung darzustellen

view3d-orthographic = Ortho

view3d-perspective = Persp

view3d-preset-front = Vorne

view3d-preset-front-hint = Vorderansicht: die XY-Modellebene, wie im 2D-Editor

view3d-preset-iso = Iso

view3d-preset-iso-hint = Isometrische Ansicht

view3d-preset-side = Seite

view3d-preset-side-hint = Seitenansicht: die YZ-Ebene

view3d-preset-top = Oben

view3d-preset-top-hint = Draufsicht: Blick von oben auf die XZ-Ebene

view3d-profile = Profil

view3d-profile-hint = Vergrößert nur die Querschnittsabmessungen; Stablagen und -längen bleiben maßstäblich

view3d-profile-real = Real 1×

view3d-profile-real-hint = Jeden Querschnitt in seiner wahren Größe zeichnen

view3d-projection-hint = Zwischen orthografischer und perspektivischer Projektion umschalten

view3d-read-only = 3D-Ansicht, nur lesen: Ziehen zum Drehen, Rechtsziehen oder Shift+Ziehen zum Verschieben, Scrollen zum Zoomen; V kehrt zum 2D-Editor zurück

view3d-results-failed = Unverformt: Die letzte Berechnung ist fehlgeschlagen

view3d-results-missing = Unverformt: Für den gewählten Lastfall bzw. die gewählte Kombination gibt es kein Ergebnis

view3d-results-stale = Unverformt: Die Ergebnisse sind veraltet (erneut berechnen, um die Verformungsfigur zu sehen)

# $count
view3d-skipped = { $count ->
        [one] { $count } Stab nicht gezeichnet (fehlende oder zusammenfallende Knoten)
       *[other] { $count } Stäbe nicht gezeichnet (fehlende oder zusammenfallende Knoten)
    }

view3d-style-hint = Wie Stäbe gezeichnet werden

view3d-style-shaded = Schattiert

view3d-style-shaded-edges = Schattiert + Kanten

view3d-style-wireframe = Drahtmodell

## Canvas captions and labels

# $mode, $source, $alpha
canvas-buckling-mode = Knickeigenform { $mode } von { $source }: α_cr = { $alpha } (normierte Form)

canvas-buckling-stale = Knickeigenformen sind veraltet: Das Modell wurde geändert

canvas-empty-members = M   Stäbe zwischen Knoten zeichnen

canvas-empty-model = Leeres Modell

canvas-empty-nodes = N   Knoten auf dem Raster setzen

canvas-empty-open = Ctrl+O   ein vorhandenes Projekt öffnen

canvas-empty-title = Ein neues Tragwerk beginnen

# $value
canvas-load-local = { $value } (lokal)

# $value
canvas-load-projected = { $value } (proj.)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, Gradient { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Lasten: Lastfall { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Lasten: Lastfall { $id } { $name } + Eigengewicht

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    } — nicht gezeichnet (fehlende oder nicht endliche Knotenkoordinaten): { $undrawn_nodes ->
        [one] { $undrawn_nodes } Knoten
       *[other] { $undrawn_nodes } Knoten
    }, { $undrawn_members ->
        [one] { $undrawn_members } Stab
       *[other] { $undrawn_members } Stäbe
    }

# $scale
canvas-results-deformation = Verformungsmaßstab ×{ $scale }

# $kind
canvas-results-diagram = { $kind }-Zustandslinie

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 überall

canvas-results-failed = Berechnung fehlgeschlagen: keine Ergebnisse (siehe Diagnose).

# $source
canvas-results-missing = Keine Ergebnisse für { $source }.

# $source
canvas-results-missing-case = Keine Ergebnisse für { $source } (bei der Berechnung inaktiv?).

canvas-results-no-displacement = keine Verschiebung darzustellen

# $source
canvas-results-source = Ergebnisse: { $source }

canvas-results-stale = Die Ergebnisse sind veraltet: Führen Sie die Berechnung erneut aus (F5).

canvas-support-free = frei
