### Editor windows

## Catalogue browser

catalog-all-families = Alle Reihen

catalog-no-match = Nichts entspricht dem Filter.

catalog-search-hint = Suchen…

## Cross-section editor

section-add-part = Teil oben hinzufügen

section-angle = Winkel (L)

section-apply-to-part = Auf ausgewähltes Teil anwenden

section-area = Fläche A

section-asymmetric-i = Blechträger (ungleiche Gurte)

section-auto-name = Automatischer Name

section-auto-name-hint = Den Querschnitt wieder nach Form und Abmessungen benennen.

section-bottom-flange-thickness = Dicke Untergurt t_fb

section-bottom-flange-width = Breite Untergurt b_b

section-built-up = Zusammengesetzt (gestapelte Teile)

section-center-x = Mitte

section-channel = U-Profil (parallele Flansche)

section-circular = Kreis

section-composite-base = Verbund mit Grundmaterial

section-custom-color = benutzerdefiniert

section-diameter = Durchmesser d

section-display-color = Anzeigefarbe

section-duplicate-part = Duplizieren

section-flange-slope = Flanschneigung

section-flange-thickness = Flanschdicke t_f

section-flange-width = Flanschbreite b

section-flip-x = Horizontal spiegeln

section-flip-y = Vertikal spiegeln

section-generic = Allgemein (nur A und I)

section-height = Höhe h (Biegeebene)

section-hollow-circular = Rundes Hohlprofil (CHS)

section-hollow-rectangular = Rechteckiges Hohlprofil (RHS/SHS)

section-i-profile = I-/H-Profil

section-inertia = Trägheitsmoment I

section-leg-height = Vertikaler Schenkel h

section-leg-thickness = Schenkeldicke t

section-leg-width = Horizontaler Schenkel b

section-new-title = Neuer Querschnitt

# $error
section-not-saved = Querschnitt nicht gespeichert: { $error }.

section-offset-x = Versatz dx

section-offset-y = Versatz dy

section-orientation = Ausrichtung

section-part-draft = Hinzuzufügendes Teil

section-part-label = Bezeichnung

section-part-material = Material

section-part-member-material = Material des Stabes

section-parts = Teile

section-parts-empty = Noch keine Teile: Entwerfen Sie unten eines und fügen Sie es hinzu.

section-place-left = Links

section-place-right = Rechts

section-preview-generic = Keine Geometrie: Die Kennwerte werden direkt eingegeben.

section-preview-invalid = Diese Abmessungen beschreiben keine gültige Form.

section-problem-built-up = die Teile bilden keinen gültigen zusammengesetzten Querschnitt

section-problem-built-up-empty = ein zusammengesetzter Querschnitt braucht mindestens ein Teil

section-problem-circle = der Durchmesser muss endlich und positiv sein

section-problem-generic-area = die Fläche A muss endlich und positiv sein

section-problem-generic-inertia = das Trägheitsmoment I muss endlich und nicht negativ sein

# $n
section-problem-part = Teil { $n } hat Abmessungen, die keine gültige Form beschreiben

# $n
section-problem-part-offset = Teil { $n } hat einen Versatz, der keine endliche Zahl ist

section-problem-profile = die Abmessungen müssen positiv sein, und Flansche, Steg, Wände und Ausrundungen müssen in die Umrisslinie passen

section-problem-rect = Breite und Höhe müssen endlich und positiv sein

section-profile-catalog = Profilkatalog

section-rectangular = Rechteck

section-remove-part = Entfernen

section-root-radius = Ausrundungsradius r

section-rotate-part = Um 90° drehen

section-rotated-90 = Um 90° gedreht (schwache Achse)

section-rotated-90-hint = Dreht die Form eine Vierteldrehung gegen den Uhrzeigersinn, sodass sich der Stab um die schwache Achse des Querschnitts biegt.

# $id, $name
section-saved = Querschnitt { $id } „{ $name }“ gespeichert.

section-stack-bottom = Unten

section-stack-orientation = Ganzer Stapel

section-stack-top = Oben

section-t-section = T-Querschnitt

section-tapered-flange-thickness-hint = Gemessen ein Viertel der Flanschbreite von der Flanschspitze nach innen (EN 10365).

section-tapered-i = I mit geneigten Flanschen (IPN)

# $id
section-title = Querschnitt { $id }

section-toe-radius = Kantenradius r₂

section-top-flange-thickness = Dicke Obergurt t_ft

section-top-flange-width = Breite Obergurt b_t

section-wall-thickness = Wanddicke t

section-web-thickness = Stegdicke t_w

section-width = Breite b

## Load combination editor

combination-add-case = Lastfall hinzufügen

# $case
combination-case-missing = Lastfall { $case } existiert nicht

# $case
combination-case-missing-entry = { $case } (fehlt)

# $case
combination-case-repeated = Lastfall { $case } ist mehrfach aufgeführt

combination-description = Beschreibung

combination-factor = Faktor γ

# $case
combination-factor-not-finite = der Faktor von Lastfall { $case } ist keine endliche Zahl

combination-load-case = Lastfall

combination-new-title = Neue Lastkombination

combination-no-cases = fügen Sie mindestens einen Lastfall hinzu

# $error
combination-not-saved = Lastkombination nicht gespeichert: { $error }.

combination-note = Lineare Superposition Σ γ·Lastfall, gültig nur für diese lineare Berechnung. Die Faktoren sind Ihre eigenen: Keiner stammt aus einer Bemessungsnorm.

combination-remove = Entfernen

# $id, $name
combination-saved = Lastkombination { $id } „{ $name }“ gespeichert.

combination-sway = Schiefstellung φ₀

combination-sway-hint = Globale Schiefstellung der Kombination in der Berechnung nach Theorie II. Ordnung (die Winkel ihrer Lastfälle werden nicht verwendet).

combination-sway-too-large = Die Schiefstellung muss betragsmäßig kleiner als 0.5 rad sein.

# $id
combination-title = Lastkombination { $id }

## Material editor

material-catalog = Materialkatalog

material-density = Dichte ρ

material-disclaimer = Idealisiert isotrop linear-elastisch. Keine Bemessungsnachweise.

material-family-aluminium = Aluminium

material-family-concrete = Beton

material-family-masonry = Mauerwerk

material-family-steel = Stahl

material-family-timber = Holz

material-new-title = Neues Material

# $error
material-not-saved = Material nicht gespeichert: { $error }.

material-poisson-ratio = Querdehnzahl ν

material-problem-alpha = die Wärmedehnzahl α muss endlich und nicht negativ sein

material-problem-density = die Dichte ρ muss endlich und nicht negativ sein

material-problem-e = der Elastizitätsmodul E muss endlich und positiv sein

material-problem-nu = die Querdehnzahl ν muss endlich sein und in (−1, 0.5) liegen

# $id, $name
material-saved = Material { $id } „{ $name }“ gespeichert.

material-thermal-expansion = Wärmedehnzahl α

material-thermal-expansion-hint = Linearer Wärmeausdehnungskoeffizient. 0 bedeutet nicht angegeben: Temperaturlasten auf Stäben aus diesem Material werden abgelehnt.

# $id
material-title = Material { $id }

material-young-modulus = Elastizitätsmodul E

## Member profile editor

profile-base-material = Grundmaterial

profile-color-hint = Die Anzeigefarbe des Querschnitts: Alle Profile mit diesem Querschnitt teilen sie. Die Farbe beeinflusst nie die Ergebnisse.

profile-default-theory = Standardtheorie

profile-edit-section = Bearbeiten…

profile-family-chs = Rohr / CHS

profile-family-equal-angle = Winkel, gleichschenklig

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (geneigte Flansche)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Winkel, ungleichschenklig

profile-family-upe = UPE

profile-new-material = Neu…

profile-new-section = Neu…

profile-new-title = Neues Stabprofil

# $error
profile-not-saved = Stabprofil nicht gespeichert: { $error }.

profile-problem-material = wählen Sie ein vorhandenes Material

profile-problem-section = wählen Sie einen vorhandenen Querschnitt

# $id, $name
profile-saved = Stabprofil { $id } „{ $name }“ gespeichert.

# $id
profile-title = Stabprofil { $id }

## Member window

member-window-add-load = Last im aktuellen Lastfall hinzufügen

member-window-edit-material = Material bearbeiten…

member-window-edit-section = Querschnitt bearbeiten…

member-window-loads = Stablasten

member-window-properties = Struktur und Eigenschaften

member-window-results = Ergebnisse

# $id
member-window-title = Stab { $id }

## Truss generator

truss-add-supports = Festlager + Loslager hinzufügen

truss-connections = Anschlüsse

truss-generate = Erzeugen

# $style, $nodes, $members
truss-generated = Fachwerk { $style } erzeugt: { $nodes } Knoten, { $members } Stäbe.

truss-height = Höhe (H)

truss-origin = Ursprung

truss-panels = Felder

# $nodes, $members
truss-preview-summary = { $nodes } Knoten, { $members } Stäbe

truss-span = Spannweite (L)

truss-style = Fachwerktyp

truss-title = Fachwerk erzeugen
