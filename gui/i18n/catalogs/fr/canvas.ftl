### Canvas and 3D view

## 3D view

# $scale
view3d-badge-deformation = Déformation × { $scale } · déplacements amplifiés

# $scale
view3d-badge-profile = Échelle des profils { $scale }× · sections non dessinées en vraie grandeur

view3d-buckling-2d-only = Non déformée : les modes de flambement sont affichés dans la vue 2D

view3d-buckling-stale = Non déformée : les modes de flambement ne sont plus à jour

view3d-deformed = Déformée du résultat affiché, sections tournées avec la flèche

view3d-fit = Ajuster

view3d-fit-hint = Ajuster le modèle à la vue (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } barre a une section générique (sans forme) : ligne moyenne en tirets
       *[other] { $count } barres ont une section générique (sans forme) : lignes moyennes en tirets
    }

view3d-ghost = Non déformée

view3d-ghost-hint = Afficher la structure non déformée en filaire pâle derrière la déformée

# $count
view3d-invalid = { $count ->
        [one] { $count } barre a des dimensions de section invalides : ligne moyenne en tirets
       *[other] { $count } barres ont des dimensions de section invalides : lignes moyennes en tirets
    }

view3d-joints = Assemblages

view3d-joints-auto = Auto

view3d-joints-auto-hint = Les barres s’arrêtent sur la face d’une barre continue au nœud ; les angles sont coupés d’onglet

view3d-joints-hint = Manière de dessiner les extrémités des barres là où elles se rejoignent. Dessin uniquement : le modèle de calcul n’a pas de géométrie d’assemblage.

view3d-joints-miter = Onglet

view3d-joints-miter-hint = Chaque angle est coupé sur la bissectrice de l’angle entre les barres

view3d-joints-square = Chevauchement

view3d-joints-square-hint = Extrémités droites au nœud ; les volumes se traversent

view3d-no-displacement = Non déformée : aucun déplacement à afficher

view3d-orthographic = Ortho

view3d-perspective = Persp

view3d-preset-front = Face

view3d-preset-front-hint = Vue de face : le plan XY du modèle, comme dans l’éditeur 2D

view3d-preset-iso = Iso

view3d-preset-iso-hint = Vue isométrique

view3d-preset-side = Côté

view3d-preset-side-hint = Vue de côté : le plan YZ

view3d-preset-top = Dessus

view3d-preset-top-hint = Vue de dessus : regard vers le bas sur le plan XZ

view3d-profile = Profil

view3d-profile-hint = Multiplie uniquement les dimensions des sections ; les positions et longueurs des barres restent exactes

view3d-profile-real = Réel 1×

view3d-profile-real-hint = Dessiner chaque section en vraie grandeur

view3d-projection-hint = Basculer entre projection orthographique et perspective

view3d-read-only = Vue 3D en lecture seule : faites glisser pour orbiter, glisser avec le bouton droit ou Shift+glisser pour déplacer, molette pour zoomer ; V revient à l’éditeur 2D

view3d-results-failed = Non déformée : le dernier calcul a échoué

view3d-results-missing = Non déformée : le cas de charge ou la combinaison sélectionné n’a pas de résultat

view3d-results-stale = Non déformée : les résultats ne sont plus à jour (recalculez pour voir la déformée)

# $count
view3d-skipped = { $count ->
        [one] { $count } barre non dessinée (nœuds manquants ou confondus)
       *[other] { $count } barres non dessinées (nœuds manquants ou confondus)
    }

view3d-style-hint = Manière de dessiner les barres

view3d-style-shaded = Ombré

view3d-style-shaded-edges = Ombré + arêtes

view3d-style-wireframe = Filaire

## Canvas captions and labels

# $mode, $source, $alpha
canvas-buckling-mode = Mode de flambement { $mode } de { $source } : α_cr = { $alpha } (forme normée)

canvas-buckling-stale = Les modes de flambement ne sont plus à jour : le modèle a changé

canvas-empty-members = M   dessiner des barres entre les nœuds

canvas-empty-model = Modèle vide

canvas-empty-nodes = N   placer des nœuds sur la grille

canvas-empty-open = Ctrl+O   ouvrir un projet existant

canvas-empty-title = Commencer une nouvelle structure

# $value
canvas-load-local = { $value } (local)

# $value
canvas-load-projected = { $value } (proj.)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Charges : cas { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Charges : cas { $id } { $name } + poids propre

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    } — non dessinés (coordonnées de nœud manquantes ou non finies) : { $undrawn_nodes ->
        [one] { $undrawn_nodes } nœud
       *[other] { $undrawn_nodes } nœuds
    }, { $undrawn_members ->
        [one] { $undrawn_members } barre
       *[other] { $undrawn_members } barres
    }

# $scale
canvas-results-deformation = échelle de déformation ×{ $scale }

# $kind
canvas-results-diagram = diagramme { $kind }

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 partout

canvas-results-failed = Échec du calcul : aucun résultat (voir Diagnostics).

# $source
canvas-results-missing = Aucun résultat pour { $source }.

# $source
canvas-results-missing-case = Aucun résultat pour { $source } (inactif lors du calcul ?).

canvas-results-no-displacement = aucun déplacement à afficher

# $source
canvas-results-source = Résultats : { $source }

canvas-results-stale = Les résultats ne sont plus à jour : relancez le calcul (F5).

canvas-support-free = libre
