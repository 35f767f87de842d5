### Editor windows

## Catalogue browser

catalog-all-families = Toutes les familles

catalog-no-match = Aucun élément ne correspond au filtre.

catalog-search-hint = Rechercher…

## Cross-section editor

section-add-part = Ajouter une partie au-dessus

section-angle = Cornière (L)

section-apply-to-part = Appliquer à la partie sélectionnée

section-area = Aire A

section-asymmetric-i = Poutre reconstituée soudée (semelles inégales)

section-auto-name = Nom automatique

section-auto-name-hint = Renommer la section d’après sa forme et ses dimensions.

section-bottom-flange-thickness = Épaisseur de la semelle inférieure t_fb

section-bottom-flange-width = Largeur de la semelle inférieure b_b

section-built-up = Composée (parties empilées)

section-center-x = Centre

section-channel = Profilé en U (ailes parallèles)

section-circular = Circulaire

section-composite-base = Mixte avec le matériau de base

section-custom-color = personnalisée

section-diameter = Diamètre d

section-display-color = Couleur d’affichage

section-duplicate-part = Dupliquer

section-flange-slope = Pente de l’aile

section-flange-thickness = Épaisseur d’aile t_f

section-flange-width = Largeur d’aile b

section-flip-x = Retourner horizontalement

section-flip-y = Retourner verticalement

section-generic = Générique (A et I uniquement)

section-height = Hauteur h (plan de flexion)

section-hollow-circular = Tube circulaire (CHS)

section-hollow-rectangular = Tube rectangulaire (RHS/SHS)

section-i-profile = Profilé I / H

section-inertia = Inertie I

section-leg-height = Aile verticale h

section-leg-thickness = Épaisseur d’aile t

section-leg-width = Aile horizontale b

section-new-title = Nouvelle section

# $error
section-not-saved = Section non enregistrée : { $error }.

section-offset-x = Décalage dx

section-offset-y = Décalage dy

section-orientation = Orientation

section-part-draft = Partie à ajouter

section-part-label = Libellé

section-part-material = Matériau

section-part-member-material = Matériau de la barre

section-parts = Parties

section-parts-empty = Aucune partie pour l’instant : préparez-en une ci-dessous et ajoutez-la.

section-place-left = Gauche

section-place-right = Droite

section-preview-generic = Pas de géométrie : les caractéristiques sont saisies directement.

section-preview-invalid = Ces dimensions ne décrivent pas une forme valide.

section-problem-built-up = les parties ne forment pas une section composée valide

section-problem-built-up-empty = une section composée nécessite au moins une partie

section-problem-circle = le diamètre doit être fini et positif

section-problem-generic-area = l’aire A doit être finie et positive

section-problem-generic-inertia = l’inertie I doit être finie et non négative

# $n
section-problem-part = la partie { $n } a des dimensions qui ne décrivent pas une forme valide

# $n
section-problem-part-offset = la partie { $n } a un décalage qui n’est pas un nombre fini

section-problem-profile = les dimensions doivent être positives, et les ailes, l’âme, les parois et les congés doivent tenir dans le contour

section-problem-rect = la largeur et la hauteur doivent être finies et positives

section-profile-catalog = Catalogue de profilés

section-rectangular = Rectangulaire

section-remove-part = Supprimer

section-root-radius = Rayon de congé r

section-rotate-part = Tourner de 90°

section-rotated-90 = Tournée de 90° (axe faible)

section-rotated-90-hint = Tourne la forme d’un quart de tour dans le sens antihoraire, de sorte que la barre fléchit autour de l’axe faible de la section.

# $id, $name
section-saved = Section { $id } « { $name } » enregistrée.

section-stack-bottom = Bas

section-stack-orientation = Empilement entier

section-stack-top = Haut

section-t-section = Section en T

section-tapered-flange-thickness-hint = Mesurée au quart de la largeur de l’aile depuis son bord (EN 10365).

section-tapered-i = I à ailes inclinées (IPN)

# $id
section-title = Section { $id }

section-toe-radius = Rayon d’arrondi de bord r₂

section-top-flange-thickness = Épaisseur de la semelle supérieure t_ft

section-top-flange-width = Largeur de la semelle supérieure b_t

section-wall-thickness = Épaisseur de paroi t

section-web-thickness = Épaisseur d’âme t_w

section-width = Largeur b

## Load combination editor

combination-add-case = Ajouter un cas

# $case
combination-case-missing = le cas de charge { $case } n’existe pas

# $case
combination-case-missing-entry = { $case } (manquant)

# $case
combination-case-repeated = le cas de charge { $case } figure plusieurs fois

combination-description = Description

combination-factor = Coefficient γ

# $case
combination-factor-not-finite = le coefficient du cas de charge { $case } n’est pas un nombre fini

combination-load-case = Cas de charge

combination-new-title = Nouvelle combinaison de charges

combination-no-cases = ajoutez au moins un cas de charge

# $error
combination-not-saved = Combinaison de charges non enregistrée : { $error }.

combination-note = Superposition linéaire Σ γ·cas, valable uniquement pour ce calcul linéaire. Les coefficients sont les vôtres : aucun ne provient d’une norme de dimensionnement.

combination-remove = Supprimer

# $id, $name
combination-saved = Combinaison de charges { $id } « { $name } » enregistrée.

combination-sway = Défaut d’aplomb φ₀

combination-sway-hint = Imperfection globale d’aplomb de la combinaison dans le calcul au second ordre (les angles de ses cas ne sont pas utilisés).

combination-sway-too-large = Le défaut d’aplomb doit être inférieur à 0.5 rad en valeur absolue.

# $id
combination-title = Combinaison de charges { $id }

## Material editor

material-catalog = Catalogue de matériaux

material-density = Masse volumique ρ

material-disclaimer = Élastique linéaire isotrope idéalisé. Aucune vérification de dimensionnement.

material-family-aluminium = Aluminium

material-family-concrete = Béton

material-family-masonry = Maçonnerie

material-family-steel = Acier

material-family-timber = Bois

material-new-title = Nouveau matériau

# $error
material-not-saved = Matériau non enregistré : { $error }.

material-poisson-ratio = Coefficient de Poisson ν

material-problem-alpha = la dilatation thermique α doit être finie et non négative

material-problem-density = la masse volumique ρ doit être finie et non négative

material-problem-e = le module d’Young E doit être fini et positif

material-problem-nu = le coefficient de Poisson ν doit être fini et compris dans (−1, 0.5)

# $id, $name
material-saved = Matériau { $id } « { $name } » enregistré.

material-thermal-expansion = Dilatation thermique α

material-thermal-expansion-hint = Coefficient de dilatation thermique linéaire. 0 signifie non renseigné : les charges thermiques sur les barres de ce matériau sont refusées.

# $id
material-title = Matériau { $id }

material-young-modulus = Module d’Young E

## Member profile editor

profile-base-material = Matériau de base

profile-color-hint = La couleur d’affichage de la section : tous les profils de cette section la partagent. La couleur n’influe jamais sur les résultats.

profile-default-theory = Théorie par défaut

profile-edit-section = Modifier…

profile-family-chs = Tube / CHS

profile-family-equal-angle = Cornière à ailes égales

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (ailes inclinées)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Cornière à ailes inégales

profile-family-upe = UPE

profile-new-material = Nouveau…

profile-new-section = Nouvelle…

profile-new-title = Nouveau profil de barre

# $error
profile-not-saved = Profil de barre non enregistré : { $error }.

profile-problem-material = choisissez un matériau existant

profile-problem-section = choisissez une section existante

# $id, $name
profile-saved = Profil de barre { $id } « { $name } » enregistré.

# $id
profile-title = Profil de barre { $id }

## Member window

member-window-add-load = Ajouter une charge dans le cas courant

member-window-edit-material = Modifier le matériau…

member-window-edit-section = Modifier la section…

member-window-loads = Charges sur barre

member-window-properties = Structure et propriétés

member-window-results = Résultats

# $id
member-window-title = Barre { $id }

## Truss generator

truss-add-supports = Ajouter appui articulé + appui à rouleau

truss-connections = Liaisons

truss-generate = Générer

# $style, $nodes, $members
truss-generated = Treillis { $style } généré : { $nodes } nœuds, { $members } barres.

truss-height = Hauteur (H)

truss-origin = Origine

truss-panels = Panneaux

# $nodes, $members
truss-preview-summary = { $nodes } nœuds, { $members } barres

truss-span = Portée (L)

truss-style = Type de treillis

truss-title = Générer un treillis
