### Panels, toolbar, status bar and result views

## 3D joint row

joint-automatic = Automatisch

joint-hint = Wie dieser Anschluss in der 3D-Ansicht gezeichnet wird. Nur Darstellung: Die Berechnung ändert sich nicht.

# $member
joint-through-member = { $member } läuft durch

joint-title = 3D-Anschluss

## Bottom panel tabs

tab-diagnostics = Diagnose

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 Fehler
       *[other] { $errors } Fehler
    }, { $warnings ->
        [one] 1 Warnung
       *[other] { $warnings } Warnungen
    }

tab-messages = Meldungen

tab-results = Ergebnisse

## Diagnostics tab

# $error
diagnostics-analysis-failed = Berechnung fehlgeschlagen: { $error }.

diagnostics-col-code = Code

diagnostics-col-message = Meldung

diagnostics-col-object = Objekt

diagnostics-errors = Fehler

diagnostics-focus-hint = Auswählen und auf der Zeichenfläche zeigen

diagnostics-show = Zeigen

# $errors, $warnings
diagnostics-validation-summary = Modellprüfung: { $errors ->
        [one] 1 Fehler
       *[other] { $errors } Fehler
    }, { $warnings ->
        [one] 1 Warnung
       *[other] { $warnings } Warnungen
    }.

diagnostics-warnings = Warnungen

## Force input

force-angle-hint = Winkel in Grad, gegen den Uhrzeigersinn ab +X der Lastachsen (global +X oder +x des Stabes bei lokalen Lasten): 0° = +X, 90° = +Y, −90° = nach unten.

# $angle
force-angle-preset = Richtung { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Kräfte als X- und Y-Komponenten eingeben

force-mode-polar = F, α

force-mode-polar-hint = Kräfte als Betrag und Winkel eingeben

## Inspector

inspector-bow = Vorkrümmung e₀

inspector-bow-hint = Anfängliche Vorkrümmung e₀: der Stich in Stabmitte eines anfänglich gekrümmten Stabes. Nur für die Berechnung nach Theorie II. Ordnung und die Knickberechnung verwendet.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } Stab
       *[other] { $count } Stäbe
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } Knoten — Auflager
       *[other] { $count } Knoten — Auflager
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Theorie schlanker Balken: Ebene Querschnitte bleiben senkrecht zur Achse, die Schubverformung wird also vernachlässigt.

inspector-label = Symbol / Bezeichnung

inspector-label-hint = Optionales eigenes Symbol (z. B. A, C1, B2); leer lassen für die Standard-ID

# $error
inspector-length-unavailable = nicht verfügbar ({ $error })

# $id, $name
inspector-load-case = Lastfall { $id } { $name }

inspector-material = Material

inspector-member = Stab

inspector-missing = fehlt

inspector-mixed = <gemischt>

inspector-no-profile = Keines

inspector-node = Knoten

# $error
inspector-not-moved = Nicht verschoben: { $error }.

inspector-nothing-selected = Nichts ausgewählt.

inspector-profile = Profil

inspector-properties = Eigenschaften

# $why
inspector-release-mechanism = Kinematisches System: { $why }.

inspector-results-failed = Die Berechnung ist fehlgeschlagen: Siehe Registerkarte Diagnose, korrigieren Sie das Modell und berechnen Sie erneut.

inspector-results-not-run = Noch keine Ergebnisse: Führen Sie die Berechnung aus, um Verformungsfigur, Zustandslinien und Auflagerreaktionen anzuzeigen.

inspector-results-stale = Das Modell wurde seit der Berechnung geändert: Berechnen Sie erneut, um Ergebnisse anzuzeigen.

inspector-results-view = Ergebnisansicht

inspector-section = Querschnitt

inspector-section-coords = Koordinaten

inspector-section-internal-forces = Schnittgrößen (N / V / M)

inspector-section-loads = Einwirkende Lasten

inspector-section-profile = Profil & Material

inspector-section-split = Stab teilen

inspector-section-springs = Federn & Setzung

inspector-section-support = Auflager & Lagerbedingungen

inspector-set-grid-origin = Raster (0, 0) hierher setzen

# $case
inspector-settlement = Auflagersetzung in { $case }

inspector-settlement-hint = Vorgegebene Verschiebung der gehaltenen Freiheitsgrade in diesem Lastfall (globale Achsen). Andere Lastfälle halten sie bei null.

inspector-spring-hint = Elastische Lagersteifigkeit in diesem Freiheitsgrad (0 = keine). Ein starr gehaltener Freiheitsgrad kann nicht zusätzlich eine Feder haben.

inspector-support = Auflager

inspector-support-align-member = Am Stab ausrichten

inspector-support-angle = Winkel

inspector-support-angle-hint = Drehung der lokalen Lagerachsen (x', y') gegenüber den globalen (X, Y) gegen den Uhrzeigersinn

inspector-support-free = Frei

inspector-support-none = keines

inspector-theory = Balkentheorie

inspector-timoshenko = Timoshenko

inspector-timoshenko-hint = Berücksichtigt die Schubverformung, die bei kurzen oder hohen Stäben wichtig ist; benötigt die Schubfläche des Querschnitts.

## Load cases, combinations and loads

load-cases-active = aktiv

load-cases-active-hint = Wird von Berechnung > Ausführen berechnet

load-cases-add = Lastfall hinzufügen

# $id
load-cases-added = Lastfall { $id } hinzugefügt.

load-cases-axes-global = global

load-cases-axes-local = lokal

load-cases-axes-projected = projiziert

load-cases-category = Kategorie

load-cases-category-custom = Benutzerdefiniert

load-cases-category-dead = Ständig

load-cases-category-live = Nutzlast

load-cases-category-snow = Schnee

load-cases-category-wind = Wind

load-cases-current-hint = Aktueller Lastfall: Neue Lasten kommen hierher, und die Zeichenfläche zeigt ihn

load-cases-delete = Löschen

# $id, $nodal, $member
load-cases-deleted = Lastfall { $id } mit { $nodal ->
        [one] { $nodal } Knotenlast
       *[other] { $nodal } Knotenlasten
    } und { $member ->
        [one] { $member } Stablast
       *[other] { $member } Stablasten
    } gelöscht.

load-cases-empty = Noch keine Lastfälle: Einer wird mit der ersten Last angelegt.

load-cases-inactive = inaktiv

# $id
load-cases-member-deleted = Stablast { $id } gelöscht.

load-cases-member-loads = Stablasten

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  Lastfall { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  Lastfall { $case }: { $values }

load-cases-no-loads = Noch keine Lasten: Verwenden Sie das Werkzeug Knotenlast (L) oder Stablast (Q).

# $id
load-cases-nodal-deleted = Knotenlast { $id } gelöscht.

load-cases-nodal-loads = Knotenlasten

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  Lastfall { $case }: { $values }

load-cases-none = keine

load-cases-self-weight = Eigengewicht

load-cases-self-weight-hint = Fügt ρ·A·g jedes Stabes hinzu, bei der Berechnung erzeugt

load-cases-sway = Schiefstellung φ₀

load-cases-sway-hint = Globale Schiefstellung φ₀ dieses Lastfalls: eine Anfangsneigung des gesamten Tragwerks, nur in der Berechnung nach Theorie II. Ordnung verwendet.

load-cases-title = Lastfälle

load-clear-case = Lasten leeren

# $count, $case
load-clear-case-hint = Alle { $count } Last(en) in { $case } löschen (Ctrl+Z macht rückgängig)

# $count
load-cleared-log = { $count } Last(en) gelöscht.

load-combinations-add = Lastkombination hinzufügen…

load-combinations-delete = Löschen

# $id, $name
load-combinations-deleted = Lastkombination { $id } „{ $name }“ gelöscht.

load-combinations-edit = Bearbeiten

load-combinations-empty = Noch keine Kombinationen: Fügen Sie eine aus den Lastfällen hinzu.

load-combinations-no-terms = keine Lastfälle

# $factor, $case
load-combinations-term = { $factor } × Lastfall { $case }

load-combinations-title = Lastkombinationen

# $count
load-delete-selected = Löschen ({ $count })

# $case, $name
load-editor-case = Lastfall { $case } { $name }

# $case
load-editor-case-missing = Lastfall { $case } (fehlt)

load-editor-delete = Last löschen

load-editor-global = Global

# $id, $case
load-editor-load = Last { $id } · { $case }

load-editor-local = Lokal

# $count
load-editor-nodal-count = Knotenlasten: { $count }

load-editor-projected = Projiziert

load-moment-sign-hint = Positiv ist gegen den Uhrzeigersinn

load-select-all = Alle auswählen

load-select-none = Auswahl aufheben

load-varying-end-hint = Intensität am Ende der Last

load-varying-start-hint = Intensität am Anfang der Last

## Member end connections

conn-axial-slider = Längsverschieblich (N gelöst)

conn-badge-axial = N-Gleitlager

conn-badge-pin = Gelenk

conn-badge-rigid = starr

conn-badge-shear = V-Gleitlager

conn-custom = Benutzerdefiniert (N / V / M)

conn-end = Ende

conn-end-node = Ende

conn-hint = Was jedes Stabende an seinen Knoten überträgt. Gelenkig–gelenkig ist ein Fachwerkstab: Bei einem Querschnitt ohne Trägheitsmoment braucht er nur EA.

conn-pinned = Gelenkig (M gelöst)

conn-pinned-pinned = Gelenkig–Gelenkig

conn-pinned-rigid = Gelenkig–Starr

conn-release-m = Das Biegemoment M an diesem Ende lösen (ein Gelenk).

conn-release-n = Die Normalkraft N an diesem Ende lösen.

conn-release-v = Die Querkraft V an diesem Ende lösen.

conn-rigid = Starr

conn-rigid-pinned = Starr–Gelenkig

conn-rigid-rigid = Starr–Starr

conn-shear-slider = Querverschieblich (V gelöst)

conn-start = Anfang

conn-start-node = Anfang

conn-swap = Enden tauschen

conn-swap-hint = Die Anschlüsse an Anfang und Ende vertauschen.

conn-title = Stabendanschlüsse

## Member internal forces and member loads

member-forces-add-load = Last hinzufügen

member-forces-axial-disp = Längsverschiebung u(x)

member-forces-clear-loads = Alle löschen

member-forces-col-end = Ende

member-forces-col-max = Max

member-forces-col-min = Min

member-forces-col-qty = Größe

member-forces-col-start = Anfang

member-forces-deflection = Durchbiegung v(x)

member-forces-no-loads = Keine Lasten auf diesem Stab.

member-forces-no-results = Führen Sie Berechnen aus, um die Schnittgrößen zu prüfen.

member-forces-station = Abfrage bei x:

member-load-at-end = am Ende

member-load-at-start = am Anfang

member-load-delta-t = ΔT gleichmäßig

member-load-delta-t-gradient = ΔT Seite +y − Seite −y

member-load-end = Ende (ab Anfangsknoten)

member-load-force = Einzelkraft

member-load-linear = Linear veränderlich

member-load-moment = Einzelmoment

member-load-partial = Gleichmäßig, Teil des Stabes

member-load-position = Position (ab Anfangsknoten)

member-load-start = Anfang (ab Anfangsknoten)

# $at, $f
member-load-summary-force = Kraft bei { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = { $from } bis { $to }: { $q1 } bis { $q2 }

# $at, $m
member-load-summary-moment = Moment bei { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = { $from } bis { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, Gradient { $gradient }

# $q
member-load-summary-uniform = gleichmäßig { $q }

member-load-thermal = Temperaturänderung

member-load-uniform = Gleichmäßig, ganzer Stab

## Project tree

tree-add-material = Material hinzufügen…

tree-add-member-profile = Profil hinzufügen…

tree-add-section = Querschnitt hinzufügen…

tree-context-center = Auf der Zeichenfläche zentrieren

tree-context-delete = Löschen

tree-delete = Löschen

tree-edit = Bearbeiten

# $id, $name
tree-material-deleted = Material { $id } „{ $name }“ gelöscht.

tree-materials = Materialien

tree-materials-empty = Noch keine Materialien: Eines wird mit dem ersten Stab angelegt.

# $id, $name
tree-member-profile-deleted = Stabprofil { $id } „{ $name }“ gelöscht.

tree-member-profiles = Stabprofile

tree-member-profiles-empty = Keine Profile: Ein Profil weist Querschnitt und Material in einem Schritt zu.

tree-members = Stäbe

tree-members-empty = Noch keine Stäbe: Verwenden Sie das Stabwerkzeug (M) zwischen zwei Punkten.

tree-nodes = Knoten

tree-nodes-empty = Noch keine Knoten: Verwenden Sie das Knotenwerkzeug (N) oder klicken Sie damit auf die Zeichenfläche.

# $id, $name
tree-section-deleted = Querschnitt { $id } „{ $name }“ gelöscht.

tree-sections = Querschnitte

tree-sections-empty = Noch keine Querschnitte: Einer wird mit dem ersten Stab angelegt.

# $restraints
tree-support-custom = Auflager { $restraints }

tree-support-elastic = elastisch

tree-support-fixed = eingespannt

tree-support-pinned = gelenkig

tree-support-roller-x = Loslager X

tree-support-roller-y = Loslager Y

# $base
tree-support-with-springs = { $base } + Federn

tree-title = Projekt

## Result highlights

# $node
highlights-at-node = An Knoten { $node }

highlights-axial = Größte Normalkraft

highlights-compression = Druck

highlights-deflection = Größte Durchbiegung

# $count, $value, $source
highlights-governing = Größter Wert aus { $count } berechneten Ergebnissen: { $value } in { $source }

# $count
highlights-governs = Maßgebend unter den { $count } berechneten Ergebnissen

# $member, $x
highlights-in-member = Stab { $member } bei x = { $x }

highlights-moment = Größtes Biegemoment

highlights-negligible = Nichts Wesentliches in diesem Ergebnis

highlights-next = Nächster Höchstwert

highlights-pin = Anheften

highlights-pin-hint = Diesen Wert als Beschriftung auf der Zeichnung behalten, während Sie andere Ergebnisse ansehen

highlights-previous = Vorheriger Höchstwert

highlights-reaction = Größte Auflagerreaktion

highlights-shear = Größte Querkraft

highlights-show-governing = Zeigen

highlights-tension = Zug

highlights-title = Höchstwerte

## Results tab

# $value, $node
results-at-node = { $value } an Knoten { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } Ende [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } max [{ $unit }]

results-col-member = Stab

# $quantity, $unit
results-col-min = { $quantity } min [{ $unit }]

results-col-node = Knoten

# $quantity, $unit
results-col-start = { $quantity } Anfang [{ $unit }]

results-col-support = Auflager

results-copy-tsv = Als TSV kopieren

results-copy-tsv-hint = Tabulatorgetrennte Werte mit voller Genauigkeit, für Tabellenkalkulationen

results-current-case = Aktueller Lastfall

# $scale
results-deformation-auto = Verformung ×{ $scale }

results-deformation-manual = Verformung ×

results-deformed = Verformungsfigur

results-diagram-none = keine

results-diagram-note = N, V zur lokalen +y-Seite gezeichnet; M auf der Zugseite. Maßstäbe betreffen nur die Zeichnung.

results-diagram-size = Größe der Zustandslinien

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Gleichgewicht erfüllt: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } um { $point }; relative Kraft { $force }, Moment { $moment }, algebraisches Residuum { $algebraic } (Toleranz { $tolerance }); Modellrevision { $revision }.

# $error
results-failed-with = Die Berechnung ist fehlgeschlagen: { $error }. Für dieses Modell gibt es keine Ergebnisse.

results-first-order = Lineare Berechnung nach Theorie I. Ordnung

# $value, $member, $x
results-in-member = { $value } in Stab { $member } bei x = { $x }

# $quantity
results-max-abs = Max |{ $quantity }|

results-max-member-deflection = Max. Stabdurchbiegung

results-max-nodal-displacement = Max. Knotenverschiebung

results-not-run = Keine Ergebnisse. Berechnung > Statische Berechnung ausführen (F5) berechnet jeden aktiven Lastfall und jede Lastkombination.

results-reactions = Auflagerreaktionen

results-reactions-note = Σ: Summe der Auflagerreaktionen; Mz um den globalen Ursprung summiert.

results-reactions-sum = Σ (Mz um Ursprung)

results-run = Berechnung ausführen

# $iterations, $parts, $residual, $change
results-second-order = Berechnung nach Theorie II. Ordnung (P-Δ / P-δ): { $iterations } Iterationen, { $parts } Teile je Stab, Residuum { $residual }, letzte Verschiebungsänderung { $change }. Kombinationen werden direkt berechnet; die Gleichgewichtskontrolle unten gilt am verformten System.

results-show = Zeigen

results-sort-hint = Klicken zum Sortieren

# $old, $current
results-stale-revision = Die Ergebnisse sind veraltet: Das Modell wurde nach der Berechnung geändert (Ergebnisse gelten für Modellrevision { $old }, das Modell ist jetzt bei { $current }). Führen Sie die Berechnung erneut aus, um Ergebnisse zu sehen.

results-summary = Übersicht

results-table-displacements = Verschiebungen

results-table-member-forces = Stabschnittgrößen

results-table-reactions = Auflagerreaktionen

# $id, $name
results-title-case = Lastfall { $id } { $name }

# $id, $name
results-title-combination = Kombination { $id } { $name }

results-unsorted = Unsortiert

## Status bar

# $status
status-analysis = Berechnung: { $status }

status-analysis-current = aktuell

status-analysis-failed = fehlgeschlagen

status-analysis-hint-diagnostics = Registerkarte Diagnose anzeigen

status-analysis-hint-results = Registerkarte Ergebnisse anzeigen

status-analysis-not-run = nicht ausgeführt

status-analysis-solving = wird berechnet…

status-analysis-stale = veraltet (Modell geändert)

status-first-order = Th. I. O.

# $grid
status-grid = Raster: { $grid }

status-grid-off = aus

# $spacing, $shown
status-grid-shown = { $spacing } (angezeigt { $shown })

status-order-hint = Berechnungstheorie. Klicken, um die Berechnungseinstellungen zu öffnen.

status-prompt-3d = 3D-Ansicht: Ziehen zum Drehen, Rechtsziehen zum Verschieben, Scrollen zum Zoomen; V kehrt zum 2D-Editor zurück

status-prompt-grid-origin = Auf die Zeichenfläche klicken, um den Rasterursprung zu setzen (Esc bricht ab)

status-prompt-member-end = Das Ende des Stabes anklicken (Esc beendet)

status-prompt-member-load = Einen Stab anklicken, um die Stablast hinzuzufügen

status-prompt-member-start = Den Anfang des Stabes anklicken

status-prompt-nodal-load = Einen Knoten anklicken, um die Knotenlast hinzuzufügen

status-prompt-node = Klicken, um einen Knoten zu setzen

status-prompt-select = Klicken zum Auswählen, Shift+Klick zum Hinzufügen oder Entfernen, Rahmen aufziehen für Mehrfachauswahl

status-prompt-support = Einen Knoten anklicken, um das Auflager zuzuweisen

status-second-order = Th. II. O.

status-snap-free = frei

status-snap-grid = Raster

# $id
status-snap-node = Knoten { $id }

# $force, $length
status-units = Einheiten: { $force }, { $length }

status-units-hint = Anzeigeeinheiten ändern (Ansicht > Anzeigeeinheiten…)

# $percent
status-zoom = Zoom: { $percent }%

status-zoom-hint = Klicken, um das Modell in die Ansicht einzupassen (Home)

## Toolbar

toolbar-2d-only = Gilt für die 2D-Ansicht (V drücken)

toolbar-auto-solve = Automatisch berechnen: die Berechnung nach jeder Änderung im Hintergrund erneut ausführen

toolbar-fit-hint = Modell in die Ansicht einpassen

toolbar-grid = Raster anzeigen

toolbar-grid-origin = Raster (0,0)

toolbar-grid-origin-hint = Den Zeichenursprung (0, 0) des Fangrasters verschieben, ohne Modellknoten zu bewegen

toolbar-grid-origin-pick = Auf der Zeichenfläche wählen

toolbar-grid-origin-reset = (0, 0) zurücksetzen

toolbar-grid-spacing = Rasterabstand

toolbar-labels = Knoten- und Stabbeschriftungen

toolbar-loads = Lasten

toolbar-loads-hint = Die Lasten des aktuellen Lastfalls anzeigen

toolbar-panel-bottom = Bereich für Meldungen, Ergebnisse und Diagnose

toolbar-panel-left = Projektbereich

toolbar-panel-right = Eigenschaftenbereich

toolbar-show = Anzeigen

toolbar-show-hint = Anzeigeoptionen: Raster, Beschriftungen, Lasten und Fangen

toolbar-show-loads = Lasten

toolbar-snap-grid = Am Raster fangen

toolbar-snap-nodes = An Knoten fangen

toolbar-solve = Berechnen

toolbar-solve-hint = Jeden aktiven Lastfall und jede Lastkombination berechnen

toolbar-tools-3d = Bearbeitungswerkzeuge arbeiten in der 2D-Ansicht (V drücken)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Zwischen 2D-Editor und schreibgeschützter 3D-Ansicht umschalten

toolbar-zoom-in = Vergrößern

toolbar-zoom-out = Verkleinern

## Workflow stages

stage-geometry = Geometrie

stage-geometry-hint = Knoten, Stäbe, Profile und Fangraster festlegen (1)

stage-loads = Lasten

stage-loads-hint = Lastfälle, Kombinationen sowie Knoten- und Stablasten festlegen (3)

stage-more-options = Optionen…

stage-results = Ergebnisse

stage-results-hint = Verformungsfigur, N/V/M-Zustandslinien, Auflagerreaktionen und Tabellen prüfen (4)

stage-supports = Auflager

stage-supports-hint = Randbedingungen, Federn und Setzungen zuweisen (2)
