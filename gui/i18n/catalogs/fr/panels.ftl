### Panels, toolbar, status bar and result views

## 3D joint row

joint-automatic = Automatique

joint-hint = Manière de dessiner cet assemblage dans la vue 3D. Dessin uniquement : le calcul n’est pas modifié.

# $member
joint-through-member = { $member } continue

joint-title = Assemblage 3D

## Bottom panel tabs

tab-diagnostics = Diagnostics

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 erreur
       *[other] { $errors } erreurs
    }, { $warnings ->
        [one] 1 avertissement
       *[other] { $warnings } avertissements
    }

tab-messages = Messages

tab-results = Résultats

## Diagnostics tab

# $error
diagnostics-analysis-failed = Échec du calcul : { $error }.

diagnostics-col-code = Code

diagnostics-col-message = Message

diagnostics-col-object = Objet

diagnostics-errors = erreurs

diagnostics-focus-hint = Sélectionner et afficher sur le canevas

diagnostics-show = Afficher

# $errors, $warnings
diagnostics-validation-summary = Vérification du modèle : { $errors ->
        [one] 1 erreur
       *[other] { $errors } erreurs
    }, { $warnings ->
        [one] 1 avertissement
       *[other] { $warnings } avertissements
    }.

diagnostics-warnings = avertissements

## Force input

force-angle-hint = Angle en degrés, dans le sens antihoraire depuis +X des axes de la charge (+X global, ou +x de la barre pour les charges locales) : 0° = +X, 90° = +Y, −90° = vers le bas.

# $angle
force-angle-preset = Orienter à { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Saisir les forces par leurs composantes X et Y

force-mode-polar = F, α

force-mode-polar-hint = Saisir les forces par une intensité et un angle

## Inspector

inspector-bow = Défaut de courbure e₀

inspector-bow-hint = Imperfection initiale de courbure e₀ : la flèche à mi-longueur d’une barre initialement courbe. Utilisée uniquement par le calcul au second ordre et le calcul de flambement.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } barre
       *[other] { $count } barres
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } nœud — appui
       *[other] { $count } nœuds — appui
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Théorie des poutres élancées : les sections planes restent normales à l’axe, la déformation d’effort tranchant est donc négligée.

inspector-label = Symbole / libellé

inspector-label-hint = Symbole personnalisé facultatif (p. ex. A, C1, B2) ; laisser vide pour l’identifiant par défaut

# $error
inspector-length-unavailable = indisponible ({ $error })

# $id, $name
inspector-load-case = Cas de charge { $id } { $name }

inspector-material = Matériau

inspector-member = Barre

inspector-missing = manquant

inspector-mixed = <mixte>

inspector-no-profile = Aucun

inspector-node = Nœud

# $error
inspector-not-moved = Non déplacé : { $error }.

inspector-nothing-selected = Aucune sélection.

inspector-profile = Profil

inspector-properties = Propriétés

# $why
inspector-release-mechanism = Mécanisme : { $why }.

inspector-results-failed = Le calcul a échoué : consultez l’onglet Diagnostics, corrigez le modèle et relancez le calcul.

inspector-results-not-run = Pas encore de résultats : lancez le calcul pour afficher la déformée, les diagrammes et les réactions.

inspector-results-stale = Le modèle a changé depuis le calcul : relancez-le pour afficher les résultats.

inspector-results-view = Vue des résultats

inspector-section = Section

inspector-section-coords = Coordonnées

inspector-section-internal-forces = Efforts internes (N / V / M)

inspector-section-loads = Charges appliquées

inspector-section-profile = Profil et matériau

inspector-section-split = Diviser la barre

inspector-section-springs = Ressorts et tassement

inspector-section-support = Appui et liaisons

inspector-set-grid-origin = Placer ici le (0, 0) de la grille

# $case
inspector-settlement = Tassement d’appui dans { $case }

inspector-settlement-hint = Déplacement imposé des degrés de liberté bloqués dans ce cas de charge (axes globaux). Les autres cas les maintiennent à zéro.

inspector-spring-hint = Rigidité d’appui élastique sur ce degré de liberté (0 = aucune). Un degré de liberté bloqué rigidement ne peut pas avoir aussi un ressort.

inspector-support = Appui

inspector-support-align-member = Aligner sur la barre

inspector-support-angle = Angle

inspector-support-angle-hint = Rotation antihoraire des axes locaux de l’appui (x', y') par rapport aux axes globaux (X, Y)

inspector-support-free = Libre

inspector-support-none = aucun

inspector-theory = Théorie de poutre

inspector-timoshenko = Timoshenko

inspector-timoshenko-hint = Inclut la déformation d’effort tranchant, importante pour les barres courtes ou hautes ; nécessite l’aire de cisaillement de la section.

## Load cases, combinations and loads

load-cases-active = actif

load-cases-active-hint = Calculé par Calcul > Lancer

load-cases-add = Ajouter un cas de charge

# $id
load-cases-added = Cas de charge { $id } ajouté.

load-cases-axes-global = global

load-cases-axes-local = local

load-cases-axes-projected = projeté

load-cases-category = Catégorie

load-cases-category-custom = Personnalisée

load-cases-category-dead = Permanente

load-cases-category-live = Exploitation

load-cases-category-snow = Neige

load-cases-category-wind = Vent

load-cases-current-hint = Cas courant : les nouvelles charges y sont placées et le canevas l’affiche

load-cases-delete = Supprimer

# $id, $nodal, $member
load-cases-deleted = Cas de charge { $id } supprimé avec { $nodal ->
        [one] { $nodal } charge nodale
       *[other] { $nodal } charges nodales
    } et { $member ->
        [one] { $member } charge sur barre
       *[other] { $member } charges sur barre
    }.

load-cases-empty = Pas encore de cas de charge : un cas est créé avec la première charge.

load-cases-inactive = inactif

# $id
load-cases-member-deleted = Charge sur barre { $id } supprimée.

load-cases-member-loads = Charges sur barre

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  cas { $case } : { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  cas { $case } : { $values }

load-cases-no-loads = Pas encore de charges : utilisez l’outil Charge nodale (L) ou Charge sur barre (Q).

# $id
load-cases-nodal-deleted = Charge nodale { $id } supprimée.

load-cases-nodal-loads = Charges nodales

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  cas { $case } : { $values }

load-cases-none = aucun

load-cases-self-weight = poids propre

load-cases-self-weight-hint = Ajoute ρ·A·g de chaque barre, généré au moment du calcul

load-cases-sway = Défaut d’aplomb φ₀

load-cases-sway-hint = Imperfection globale d’aplomb φ₀ de ce cas de charge : une inclinaison initiale de toute la structure, utilisée uniquement dans le calcul au second ordre.

load-cases-title = Cas de charge

load-clear-case = Effacer les charges

# $count, $case
load-clear-case-hint = Supprimer les { $count } charge(s) de { $case } (Ctrl+Z pour annuler)

# $count
load-cleared-log = { $count } charge(s) supprimée(s).

load-combinations-add = Ajouter une combinaison de charges…

load-combinations-delete = Supprimer

# $id, $name
load-combinations-deleted = Combinaison de charges { $id } « { $name } » supprimée.

load-combinations-edit = Modifier

load-combinations-empty = Pas encore de combinaisons : ajoutez-en une à partir des cas de charge.

load-combinations-no-terms = aucun cas de charge

# $factor, $case
load-combinations-term = { $factor } × cas { $case }

load-combinations-title = Combinaisons de charges

# $count
load-delete-selected = Supprimer ({ $count })

# $case, $name
load-editor-case = cas { $case } { $name }

# $case
load-editor-case-missing = cas { $case } (manquant)

load-editor-delete = Supprimer la charge

load-editor-global = Global

# $id, $case
load-editor-load = Charge { $id } · { $case }

load-editor-local = Local

# $count
load-editor-nodal-count = Charges nodales : { $count }

load-editor-projected = Projetée

load-moment-sign-hint = Positif dans le sens antihoraire

load-select-all = Tout sélectionner

load-select-none = Effacer la sélection

load-varying-end-hint = Intensité à la fin de la charge

load-varying-start-hint = Intensité au début de la charge

## Member end connections

conn-axial-slider = Glissière axiale (N libéré)

conn-badge-axial = glissière N

conn-badge-pin = rotule

conn-badge-rigid = rigide

conn-badge-shear = glissière V

conn-custom = Personnalisée (N / V / M)

conn-end = Fin

conn-end-node = fin

conn-hint = Ce que chaque extrémité de barre transmet à son nœud. Articulée–articulée est une barre de treillis : sur une section sans inertie, elle ne nécessite que EA.

conn-pinned = Articulée (M libéré)

conn-pinned-pinned = Articulée–Articulée

conn-pinned-rigid = Articulée–Rigide

conn-release-m = Libérer le moment fléchissant M à cette extrémité (une rotule).

conn-release-n = Libérer l’effort normal N à cette extrémité.

conn-release-v = Libérer l’effort tranchant V à cette extrémité.

conn-rigid = Rigide

conn-rigid-pinned = Rigide–Articulée

conn-rigid-rigid = Rigide–Rigide

conn-shear-slider = Glissière transversale (V libéré)

conn-start = Début

conn-start-node = début

conn-swap = Permuter les extrémités

conn-swap-hint = Échanger les liaisons de début et de fin.

conn-title = Liaisons d’extrémité

## Member internal forces and member loads

member-forces-add-load = Ajouter une charge

member-forces-axial-disp = Axial u(x)

member-forces-clear-loads = Tout effacer

member-forces-col-end = Fin

member-forces-col-max = Max

member-forces-col-min = Min

member-forces-col-qty = Grandeur

member-forces-col-start = Début

member-forces-deflection = Flèche v(x)

member-forces-no-loads = Aucune charge sur cette barre.

member-forces-no-results = Lancez Calculer pour examiner les efforts internes.

member-forces-station = Sonder en x :

member-load-at-end = à la fin

member-load-at-start = au début

member-load-delta-t = ΔT uniforme

member-load-delta-t-gradient = ΔT face +y − face −y

member-load-end = Fin (depuis le nœud de début)

member-load-force = Force concentrée

member-load-linear = Variation linéaire

member-load-moment = Moment concentré

member-load-partial = Uniforme, partie de la barre

member-load-position = Position (depuis le nœud de début)

member-load-start = Début (depuis le nœud de début)

# $at, $f
member-load-summary-force = force à { $at } : { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = { $from } à { $to } : { $q1 } à { $q2 }

# $at, $m
member-load-summary-moment = moment à { $at } : { $m }

# $from, $to, $q
member-load-summary-partial = { $from } à { $to } : { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

# $q
member-load-summary-uniform = uniforme { $q }

member-load-thermal = Variation de température

member-load-uniform = Uniforme, toute la barre

## Project tree

tree-add-material = Ajouter un matériau…

tree-add-member-profile = Ajouter un profil…

tree-add-section = Ajouter une section…

tree-context-center = Centrer sur le canevas

tree-context-delete = Supprimer

tree-delete = Supprimer

tree-edit = Modifier

# $id, $name
tree-material-deleted = Matériau { $id } « { $name } » supprimé.

tree-materials = Matériaux

tree-materials-empty = Pas encore de matériaux : un matériau est créé avec la première barre.

# $id, $name
tree-member-profile-deleted = Profil de barre { $id } « { $name } » supprimé.

tree-member-profiles = Profils de barre

tree-member-profiles-empty = Aucun profil : un profil affecte une section et un matériau en une seule étape.

tree-members = Barres

tree-members-empty = Pas encore de barres : utilisez l’outil Barre (M) entre deux points.

tree-nodes = Nœuds

tree-nodes-empty = Pas encore de nœuds : utilisez l’outil Nœud (N) ou cliquez avec lui sur le canevas.

# $id, $name
tree-section-deleted = Section { $id } « { $name } » supprimée.

tree-sections = Sections

tree-sections-empty = Pas encore de sections : une section est créée avec la première barre.

# $restraints
tree-support-custom = appui { $restraints }

tree-support-elastic = élastique

tree-support-fixed = encastrement

tree-support-pinned = articulation

tree-support-roller-x = rouleau X

tree-support-roller-y = rouleau Y

# $base
tree-support-with-springs = { $base } + ressorts

tree-title = Projet

## Result highlights

# $node
highlights-at-node = Au nœud { $node }

highlights-axial = Effort normal maximal

highlights-compression = compression

highlights-deflection = Flèche maximale

# $count, $value, $source
highlights-governing = Maximum parmi { $count } résultats calculés : { $value } dans { $source }

# $count
highlights-governs = Déterminant parmi les { $count } résultats calculés

# $member, $x
highlights-in-member = Barre { $member } en x = { $x }

highlights-moment = Moment fléchissant maximal

highlights-negligible = Rien de significatif dans ce résultat

highlights-next = Valeur marquante suivante

highlights-pin = Épingler

highlights-pin-hint = Garder cette valeur sur le dessin sous forme d’étiquette pendant que vous consultez d’autres résultats

highlights-previous = Valeur marquante précédente

highlights-reaction = Réaction d’appui maximale

highlights-shear = Effort tranchant maximal

highlights-show-governing = L’afficher

highlights-tension = traction

highlights-title = Valeurs marquantes

## Results tab

# $value, $node
results-at-node = { $value } au nœud { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } fin [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } max [{ $unit }]

results-col-member = Barre

# $quantity, $unit
results-col-min = { $quantity } min [{ $unit }]

results-col-node = Nœud

# $quantity, $unit
results-col-start = { $quantity } début [{ $unit }]

results-col-support = Appui

results-copy-tsv = Copier en TSV

results-copy-tsv-hint = Valeurs séparées par des tabulations, en pleine précision, pour les tableurs

results-current-case = Cas de charge courant

# $scale
results-deformation-auto = déformation ×{ $scale }

results-deformation-manual = déformation ×

results-deformed = Déformée

results-diagram-none = aucun

results-diagram-note = N, V dessinés vers +y local ; M du côté tendu. Les échelles n’affectent que le dessin.

results-diagram-size = taille des diagrammes

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Équilibre vérifié : ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } par rapport à { $point } ; force relative { $force }, moment { $moment }, résidu algébrique { $algebraic } (tolérance { $tolerance }) ; révision du modèle { $revision }.

# $error
results-failed-with = Le calcul a échoué : { $error }. Il n’existe aucun résultat pour ce modèle.

results-first-order = Calcul linéaire au premier ordre

# $value, $member, $x
results-in-member = { $value } dans la barre { $member } en x = { $x }

# $quantity
results-max-abs = Max |{ $quantity }|

results-max-member-deflection = Flèche maximale des barres

results-max-nodal-displacement = Déplacement nodal maximal

results-not-run = Aucun résultat. Calcul > Lancer le calcul statique (F5) calcule chaque cas de charge actif et chaque combinaison de charges.

results-reactions = Réactions

results-reactions-note = Σ : somme des réactions ; Mz sommé par rapport à l’origine globale.

results-reactions-sum = Σ (Mz par rapport à l’origine)

results-run = Lancer le calcul

# $iterations, $parts, $residual, $change
results-second-order = Calcul au second ordre (P-Δ / P-δ) : { $iterations } itérations, { $parts } parties par barre, résidu { $residual }, dernière variation de déplacement { $change }. Les combinaisons sont calculées directement ; la vérification d’équilibre ci-dessous porte sur la structure déformée.

results-show = Afficher

results-sort-hint = Cliquez pour trier

# $old, $current
results-stale-revision = Les résultats ne sont plus à jour : le modèle a changé après le calcul (résultats pour la révision { $old } du modèle, le modèle est maintenant à la révision { $current }). Relancez le calcul pour voir les résultats.

results-summary = Synthèse

results-table-displacements = Déplacements

results-table-member-forces = Efforts dans les barres

results-table-reactions = Réactions

# $id, $name
results-title-case = Cas de charge { $id } { $name }

# $id, $name
results-title-combination = Combinaison { $id } { $name }

results-unsorted = Non trié

## Status bar

# $status
status-analysis = Calcul : { $status }

status-analysis-current = à jour

status-analysis-failed = échoué

status-analysis-hint-diagnostics = Afficher l’onglet Diagnostics

status-analysis-hint-results = Afficher l’onglet Résultats

status-analysis-not-run = non lancé

status-analysis-solving = calcul en cours…

status-analysis-stale = périmé (modèle modifié)

status-first-order = 1er ordre

# $grid
status-grid = Grille : { $grid }

status-grid-off = désactivée

# $spacing, $shown
status-grid-shown = { $spacing } (affiché { $shown })

status-order-hint = Théorie de calcul. Cliquez pour ouvrir les paramètres de calcul.

status-prompt-3d = Vue 3D : faites glisser pour orbiter, glisser avec le bouton droit pour déplacer, molette pour zoomer ; V revient à l’éditeur 2D

status-prompt-grid-origin = Cliquez sur le canevas pour placer l’origine de la grille (Esc pour annuler)

status-prompt-member-end = Cliquez la fin de la barre (Esc pour arrêter)

status-prompt-member-load = Cliquez sur une barre pour ajouter la charge sur barre

status-prompt-member-start = Cliquez le début de la barre

status-prompt-nodal-load = Cliquez sur un nœud pour ajouter la charge nodale

status-prompt-node = Cliquez pour placer un nœud

status-prompt-select = Cliquez pour sélectionner, Shift+clic pour ajouter ou retirer, tracez un cadre pour en sélectionner plusieurs

status-prompt-support = Cliquez sur un nœud pour lui affecter l’appui

status-second-order = 2nd ordre

status-snap-free = libre

status-snap-grid = grille

# $id
status-snap-node = nœud { $id }

# $force, $length
status-units = Unités : { $force }, { $length }

status-units-hint = Changer les unités d’affichage (Affichage > Unités d’affichage…)

# $percent
status-zoom = Zoom : { $percent } %

status-zoom-hint = Cliquez pour ajuster le modèle à la vue (Home)

## Toolbar

toolbar-2d-only = S’applique à la vue 2D (appuyez sur V)

toolbar-auto-solve = Calcul automatique : relancer le calcul en arrière-plan après chaque modification

toolbar-fit-hint = Ajuster le modèle à la vue

toolbar-grid = Afficher la grille

toolbar-grid-origin = Grille (0,0)

toolbar-grid-origin-hint = Déplacer l’origine de dessin (0, 0) de la grille d’accrochage sans déplacer les nœuds du modèle

toolbar-grid-origin-pick = Choisir sur le canevas

toolbar-grid-origin-reset = Réinitialiser (0, 0)

toolbar-grid-spacing = Pas de la grille

toolbar-labels = Étiquettes des nœuds et des barres

toolbar-loads = Charges

toolbar-loads-hint = Afficher les charges du cas de charge courant

toolbar-panel-bottom = Panneau des messages, résultats et diagnostics

toolbar-panel-left = Panneau Projet

toolbar-panel-right = Panneau Propriétés

toolbar-show = Afficher

toolbar-show-hint = Options d’affichage : grille, étiquettes, charges et accrochage

toolbar-show-loads = Charges

toolbar-snap-grid = Accrocher à la grille

toolbar-snap-nodes = Accrocher aux nœuds

toolbar-solve = Calculer

toolbar-solve-hint = Calculer chaque cas de charge actif et chaque combinaison de charges

toolbar-tools-3d = Les outils d’édition fonctionnent dans la vue 2D (appuyez sur V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Basculer entre l’éditeur 2D et la vue 3D en lecture seule

toolbar-zoom-in = Zoom avant

toolbar-zoom-out = Zoom arrière

## Workflow stages

stage-geometry = Géométrie

stage-geometry-hint = Définir les nœuds, les barres, les profils et la grille d’accrochage (1)

stage-loads = Charges

stage-loads-hint = Définir les cas de charge, les combinaisons et les charges nodales et sur barre (3)

stage-more-options = Options…

stage-results = Résultats

stage-results-hint = Examiner la déformée, les diagrammes N/V/M, les réactions et les tableaux (4)

stage-supports = Appuis

stage-supports-hint = Affecter les conditions aux limites, les ressorts et les tassements (2)
