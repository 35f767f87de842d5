### Menus, window titles and application-wide messages

## About window

about-close = Schließen

about-summary = 2D-Tragwerksberechnung von Balken, Fachwerken und Rahmen.

# $version
about-version = Version { $version }

## Analysis runs and analysis settings

# $error
analysis-failed = Berechnung fehlgeschlagen: { $error }.

# $cases, $combinations
analysis-finished = Lineare statische Berechnung abgeschlossen: { $cases ->
        [one] { $cases } Lastfall
       *[other] { $cases } Lastfälle
    }, { $combinations ->
        [one] { $combinations } Kombination
       *[other] { $combinations } Kombinationen
    }, Gleichgewichtskontrollen bestanden.

# $cases, $combinations
analysis-finished-second-order = Berechnung nach Theorie II. Ordnung abgeschlossen: { $cases ->
        [one] { $cases } Lastfall
       *[other] { $cases } Lastfälle
    }, { $combinations ->
        [one] { $combinations } Kombination
       *[other] { $combinations } Kombinationen
    }, Gleichgewichtskontrollen bestanden.

analysis-first-order = Theorie I. Ordnung, linear

analysis-nothing-to-run = Berechnung nicht ausgeführt: Das Modell hat keine aktiven Lastfälle und keine Lastkombinationen.

analysis-second-order = Theorie II. Ordnung (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Verschiebungstoleranz

analysis-settings-max-iterations = Maximale Iterationen

analysis-settings-residual-tolerance = Residuumstoleranz

analysis-settings-second-order-note = Die Theorie II. Ordnung löst das Gleichgewicht am verformten System (nur mäßige Verdrehungen) und berechnet jede Lastkombination direkt; Ergebnisse werden nie superponiert. Imperfektionen wirken nur nach Theorie II. Ordnung.

analysis-settings-subdivisions = Teile je Stab

analysis-settings-subdivisions-hint = Jeder biegebeanspruchte Stab wird für die Berechnung nach Theorie II. Ordnung und die Knickberechnung in so viele Teile unterteilt (1 bis 100). Mehr Teile bilden die Biegung schlanker Stäbe genauer ab.

analysis-settings-theory = Theorie

analysis-settings-title = Berechnungseinstellungen

## Application

# $version
app-started = Quillvane { $version } gestartet.

# $file
title-recovered = wiederhergestellt aus { $file }

## Automatic re-analysis

# $error
auto-solve-failed = Automatische Berechnung: Die Berechnung ist fehlgeschlagen ({ $error }). Ergebnisse bleiben ausgeblendet, bis das Modell wieder gültig ist; siehe Diagnose.

auto-solve-unavailable = Die automatische Berechnung konnte keinen Hintergrund-Thread starten und wurde ausgeschaltet; verwenden Sie Berechnen (F5).

## Context menus

context-assign-profile = Profil zuweisen

context-draw-member = Stab von hier zeichnen

context-member-window = Stabfenster…

## Default names of new items

name-bottom = unten

name-built-up = Zusammengesetzt

# $id
name-combination = Kombination { $id }

name-generic = Allgemein

name-girder = Träger

# $id
name-load-case = Lastfall { $id }

name-minor-axis = schwache Achse

name-pipe = Rohr

name-profile = Profil

name-rect = Rechteck

name-round = Rund

name-taper = veränderlich

name-top = oben

name-web = Steg

## Dialog buttons

dialog-apply = Übernehmen

dialog-cancel = Abbrechen

dialog-name = Name

dialog-name-required = ein Name ist erforderlich

dialog-ok = OK

## Display units

units-area = Querschnittsfläche

units-displacement = Verschiebung

units-distributed-load = Streckenlast

units-force = Kraft

units-hint = Wie Werte angezeigt und eingegeben werden. Das Modell wird in SI gespeichert; eine Änderung der Einheiten ändert daher weder das Modell noch die Ergebnisse.

units-inertia = Flächenträgheitsmoment

units-length = Länge, Koordinaten

units-moment = Moment

units-preset-fine = Feine Details (mm, N, MPa)

units-preset-si = Reines SI (m, N, Pa)

units-preset-structural = Baustatik (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Baustatik, GPa

units-rotation = Verdrehung

units-section-dimension = Querschnittsabmessungen

units-stress = Spannung, E

units-title = Anzeigeeinheiten

## Edit actions

# $nodes, $members
edit-clipboard-text = Quillvane-Auswahl: { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }

# $nodes, $members
edit-copied = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    } und { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    } kopiert.

edit-copy-nothing = Nichts zu kopieren: Wählen Sie Knoten oder Stäbe aus.

edit-copy-pick-base = Einfügepunkt für die Kopie anklicken (Esc bricht ab)

# $error
edit-paste-failed = Einfügen fehlgeschlagen: { $error }.

edit-paste-non-finite = Einfügen fehlgeschlagen: Der Einfügeversatz ergibt nicht endliche Koordinaten.

edit-paste-pick-target = Klicken Sie, wohin eingefügt werden soll (Esc bricht ab)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } Last gelöschter Lastfälle wurde nicht eingefügt.
       *[other] { $count } Lasten gelöschter Lastfälle wurden nicht eingefügt.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } Stab
       *[other] { $count } Stäbe
    } übersprungen: Material oder Querschnitt gelöscht)

# $nodes, $members
edit-pasted = { $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    } und { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    } eingefügt.

# $error
edit-redo-failed = Wiederholen fehlgeschlagen: { $error }. Der Bearbeitungsverlauf wurde gelöscht.

# $what
edit-redone = Wiederholt: { $what }.

# $error
edit-undo-failed = Rückgängig fehlgeschlagen: { $error }. Der Bearbeitungsverlauf wurde gelöscht.

# $what
edit-undone = Rückgängig gemacht: { $what }.

## Elastic buckling

# $error
buckling-failed = Elastische Knickberechnung fehlgeschlagen: { $error }

# $modes, $alpha
buckling-finished = Elastische Knickberechnung abgeschlossen: { $modes ->
        [one] { $modes } Eigenform
       *[other] { $modes } Eigenformen
    }, kleinster Verzweigungslastfaktor α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Eigenform { $mode }: α_cr = { $alpha }

buckling-no-compression = Kein Verzweigungslastfaktor: Kein Stab steht unter Druck.

buckling-note = Eigenformen sind normiert (größte Verschiebung 1) und dimensionslos; sie gehören zum perfekten System.

buckling-nothing-to-run = Es gibt keinen Lastfall und keine Kombination für eine Knickberechnung.

buckling-show-static = Statisches Ergebnis

buckling-stale = Die Knickeigenformen sind veraltet: Das Modell wurde geändert. Führen Sie die elastische Knickberechnung erneut aus.

# $source, $parts
buckling-summary = Verzweigungslastfaktoren von { $source } ({ $parts } Teile je Stab):

buckling-title = Elastisches Knicken

## File workflows

# $error
file-autosave-failed = Automatisches Speichern fehlgeschlagen: { $error }. Speichern Sie das Projekt, um Ihre Änderungen zu behalten.

# $path
file-autosave-paused = Automatisches Speichern angehalten: { $path } ist eine Wiederherstellungskopie aus einer früheren Sitzung. Öffnen Sie sie, um die darin gesicherte Arbeit wiederherzustellen; danach wird das automatische Speichern fortgesetzt.

file-changed-overwrite = Überschreiben

file-changed-save-as = Speichern unter…

# $path
file-changed-text = { $path } wurde seit dem Öffnen oder dem letzten Speichern hier von einem anderen Programm geändert. Beim Überschreiben gehen diese Änderungen verloren.

file-changed-title = Datei auf dem Datenträger geändert

file-error-ok = OK

file-error-title = Fehler

# $error
file-example-failed = Das eingebaute Beispiel konnte nicht geöffnet werden: { $error }

# $name
file-example-opened = Beispielprojekt „{ $name }“ geöffnet. Es wird erst gespeichert, wenn Sie es speichern.

file-exists-replace = Ersetzen

# $path
file-exists-text = { $path } ist bereits vorhanden. Durch dieses Projekt ersetzen?

file-exists-title = Datei vorhanden

file-filter-name = Quillvane-Projekt

file-missing-save = Trotzdem speichern

# $path
file-missing-text = { $path } wurde seit dem Öffnen oder dem letzten Speichern hier gelöscht oder verschoben.

file-new-project = Neues Projekt.

# $path, $error
file-open-failed = { $path } konnte nicht geöffnet werden: { $error }

# $path, $nodes, $members
file-opened = { $path } geöffnet ({ $nodes ->
        [one] { $nodes } Knoten
       *[other] { $nodes } Knoten
    }, { $members ->
        [one] { $members } Stab
       *[other] { $members } Stäbe
    }).

# $copy, $project
file-recovered = Ungespeicherte Arbeit an { $project } aus der Wiederherstellungskopie { $copy } wiederhergestellt. Speichern Sie das Projekt, um sie zu behalten; die Kopie wird gelöscht, sobald das Projekt gespeichert ist.

# $copy
file-recovered-untitled = Ungespeicherte Arbeit aus der Wiederherstellungskopie { $copy } als unbenanntes Projekt wiederhergestellt. Speichern Sie es, um die Arbeit zu behalten; die Kopie wird gelöscht, sobald das Projekt gespeichert ist.

# $path
file-recovery-exists = Es gibt eine Wiederherstellungskopie aus einer früheren Sitzung: { $path }. Öffnen Sie sie, um ungespeicherte Arbeit wiederherzustellen; sie wird nie automatisch geladen.

# $path, $error
file-save-failed = { $path } konnte nicht gespeichert werden: { $error }

# $path, $error
file-save-failed-kept = { $path } konnte nicht gespeichert werden: { $error }. Die vorhandene Datei bleibt unverändert.

# $path
file-saved = { $path } gespeichert.

file-unsaved-cancel = Abbrechen

file-unsaved-discard = Änderungen verwerfen

file-unsaved-save = Speichern

# $name
file-unsaved-text = „{ $name }“ hat ungespeicherte Änderungen.

file-unsaved-title = Ungespeicherte Änderungen

file-validation-clean = Die Modellprüfung hat keine Probleme gefunden.

## Menus

menu-analysis = Berechnung

menu-analysis-auto-solve = Automatisch berechnen

menu-analysis-buckling = Elastische Knickberechnung ausführen

menu-analysis-run = Statische Berechnung ausführen

menu-analysis-settings = Berechnungseinstellungen…

menu-edit = Bearbeiten

menu-edit-autosave = Wiederherstellungskopie automatisch speichern

menu-edit-autosave-hint = Jede Minute, solange ungespeicherte Änderungen bestehen, neben der Projektdatei

menu-edit-copy = Kopieren

menu-edit-paste = Einfügen

menu-edit-paste-offset = Einfügeversatz

# $what
menu-edit-redo = Wiederholen: { $what }

menu-edit-redo-empty = Wiederholen

# $what
menu-edit-undo = Rückgängig: { $what }

menu-edit-undo-empty = Rückgängig

menu-file = Datei

menu-file-example = Beispielprojekt öffnen

menu-file-example-hint = Ein kleines eingebautes Beispieltragwerk öffnen; es wird erst gespeichert, wenn Sie es speichern

menu-file-export-report = Bericht exportieren (DOCX)…

menu-file-export-svg = SVG exportieren…

menu-file-new = Neu

menu-file-open = Öffnen…

menu-file-quit = Beenden

menu-file-save = Speichern

menu-file-save-as = Speichern unter…

menu-geometry = Geometrie

menu-geometry-merge = Ausgewählte Stäbe zusammenfügen

menu-geometry-merge-disabled = Wählen Sie zuerst zwei oder mehr Stäbe aus

menu-geometry-merge-hint = Ausgewählte Stäbe, die auf einer Geraden liegen, zu einem Stab zusammenfügen

menu-geometry-reverse = Stabrichtung umkehren

menu-geometry-reverse-hint = Anfangs- und Endknoten der ausgewählten Stäbe vertauschen

menu-geometry-split = Ausgewählte Stäbe teilen…

menu-geometry-split-disabled = Wählen Sie zuerst einen oder mehrere Stäbe aus

menu-geometry-truss = Fachwerk erzeugen…

menu-help = Hilfe

menu-help-about = Über Quillvane

menu-settings = Einstellungen

menu-view = Ansicht

menu-view-3d = 3D-Ansicht

menu-view-callouts = Ergebnisbeschriftungen

menu-view-callouts-hint = Die angehefteten Ergebniswerte als Beschriftungen auf der Zeichenfläche anzeigen

menu-view-dark = Dunkles Design

menu-view-dimensions = Maßlinien

menu-view-dimensions-hint = Stablängen als Maßlinien auf der Zeichenfläche anzeigen

menu-view-fit = Einpassen

menu-view-grid = Raster anzeigen

menu-view-light = Helles Design

menu-view-member-labels = Stabbeschriftungen

menu-view-member-window-on-click = Stabfenster per Klick öffnen

menu-view-member-window-on-click-hint = Ohne diese Option öffnet ein Doppelklick auf einen Stab sein Fenster.

menu-view-node-labels = Knotenbeschriftungen

menu-view-panel-bottom = Unterer Bereich

menu-view-panel-left = Projektbereich

menu-view-panel-right = Eigenschaftenbereich

menu-view-settings = Einstellungen…

menu-view-theme-system = Systemdesign

menu-view-units = Anzeigeeinheiten…

menu-view-zoom-in = Vergrößern

menu-view-zoom-out = Verkleinern

## Report export

report-analysis-failed = Die Berechnung ist fehlgeschlagen, daher wurde kein Bericht geschrieben. Siehe Meldungen und Diagnose.

report-buckling = Ergebnis der elastischen Knickberechnung

report-buckling-none = Führen Sie die elastische Knickberechnung aus (Menü Berechnung), um sie aufzunehmen.

report-figures = Zeichnungen (Geometrie, Lasten, Verformungsfigur, N/V/M)

report-filter-name = Word-Dokument

report-results-current = Der Bericht verwendet die aktuellen Berechnungsergebnisse.

report-results-will-run = Keine aktuellen Ergebnisse: Die Berechnung läuft, bevor der Bericht geschrieben wird.

report-title = Bericht exportieren (DOCX)

## SVG export

# $mode, $alpha
export-buckling-mode = Die Zeichnung zeigt die Knickeigenform { $mode } (α_cr = { $alpha }). Um statische Ergebnisse zu exportieren, wählen Sie in der Knickansicht der Registerkarte Ergebnisse das statische Ergebnis.

export-cancel = Abbrechen

# $path
export-cancelled = Export abgebrochen: { $path } wurde nicht geschrieben.

# $file
export-cancelling = Export von { $file } wird angehalten…

export-close-keep = Weiterarbeiten

export-close-stop = Anhalten und schließen

# $file
export-close-text = Der Export von { $file } läuft noch. Auf sein Ende warten und dann schließen, oder ihn anhalten und jetzt schließen?

export-close-title = Export läuft

export-close-wait = Warten, dann schließen

# $file
export-close-waiting = Es wird auf das Ende des Exports von { $file } gewartet; danach schließt sich das Fenster.

export-confirm = Exportieren…

export-deformed = Verformungsfigur

export-diagram = Zustandslinie

export-diagram-none = keine

# $path
export-done = { $path } exportiert.

# $path
export-exists-text = { $path } ist bereits vorhanden. Durch diesen Export ersetzen?

# $path, $error
export-failed = { $path } konnte nicht geschrieben werden: { $error }

# $path, $error
export-failed-kept = { $path } konnte nicht geschrieben werden: { $error }. Die vorhandene Datei bleibt unverändert.

export-filter-name = SVG-Zeichnung

export-height = H

export-labels = Knoten- und Stabbeschriftungen

export-loads = Lasten des aktuellen Lastfalls

export-loads-combination-hint = Kombinationen haben keinen einzelnen Lastfall, daher werden keine Lastpfeile gezeichnet.

export-no-results = Keine aktuellen Ergebnisse: Führen Sie die Berechnung aus, um sie zu exportieren.

export-page = Seite

# $file
export-progress = { $file } wird exportiert…

# $file, $percent
export-progress-percent = { $file } wird exportiert… { $percent }%

export-reactions = Auflagerreaktionen

export-theme = Design

export-theme-color = Farbe

export-theme-print = Druck (schwarz)

export-title = SVG exportieren

export-width = B

## Settings window and settings file

settings-appearance-hint-dark = Farben des dunklen Designs (jedes Design hat eigene). Primär und abgeschwächt sekundär färben auch die Schaltflächen. Hover- und Auswahlfarben der Zeichenfläche bleiben immer unverändert.

settings-appearance-hint-light = Farben des hellen Designs (jedes Design hat eigene). Primär und abgeschwächt sekundär färben auch die Schaltflächen. Hover- und Auswahlfarben der Zeichenfläche bleiben immer unverändert.

settings-deformed = Verformungsfigur

settings-dimming = Abschwächung sekundär

settings-done = Fertig

settings-frames = Rahmenstäbe

settings-grid = Raster

# $path, $error
settings-invalid-file = Die Einstellungsdatei { $path } ist ungültig ({ $error }); Standardwerte werden verwendet.

settings-labels = Beschriftungen

settings-language = Sprache

# $language
settings-language-system = System ({ $language })

settings-loads = Lasten

settings-nodal-load-components = Getrennte Fx-/Fy-Pfeile

settings-nodal-load-display = Darstellung der Knotenkräfte

settings-nodal-load-resultant = Ein gedrehter Pfeil

settings-nodes = Knoten

# $error
settings-not-saved = Einstellungen nicht gespeichert: { $error }.

settings-preview = Schaltflächen

settings-preview-primary = Primär

settings-preview-secondary = Sekundär

settings-primary = Primäre Schaltflächen

settings-reset-all = Alles auf Standard zurücksetzen

settings-reset-color = Auf Standard zurücksetzen

settings-secondary = Sekundäre Schaltflächen

settings-section-behavior = Verhalten

settings-supports = Auflager

settings-tab-canvas = Farben der Zeichenfläche

settings-tab-general = Allgemein

settings-tab-ui = Schaltflächen & Oberfläche

settings-theme = Design

settings-title = Einstellungen

settings-trusses = Fachwerkstäbe

settings-units = Anzeigeeinheiten dieses Projekts…

# $path, $error
settings-unreadable-file = Einstellungen { $path } können nicht gelesen werden ({ $error }); Standardwerte werden verwendet.
