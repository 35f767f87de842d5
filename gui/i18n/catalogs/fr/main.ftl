### Menus, window titles and application-wide messages

## About window

about-close = Fermer

about-summary = Calcul de structures 2D : poutres, treillis et portiques.

# $version
about-version = Version { $version }

## Analysis runs and analysis settings

# $error
analysis-failed = Échec du calcul : { $error }.

# $cases, $combinations
analysis-finished = Calcul statique linéaire terminé : { $cases ->
        [one] { $cases } cas de charge
       *[other] { $cases } cas de charge
    }, { $combinations ->
        [one] { $combinations } combinaison
       *[other] { $combinations } combinaisons
    }, vérifications d’équilibre réussies.

# $cases, $combinations
analysis-finished-second-order = Calcul du second ordre terminé : { $cases ->
        [one] { $cases } cas de charge
       *[other] { $cases } cas de charge
    }, { $combinations ->
        [one] { $combinations } combinaison
       *[other] { $combinations } combinaisons
    }, vérifications d’équilibre réussies.

analysis-first-order = Premier ordre linéaire

analysis-nothing-to-run = Calcul non lancé : le modèle n’a aucun cas de charge actif et aucune combinaison de charges.

analysis-second-order = Second ordre (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Tolérance sur les déplacements

analysis-settings-max-iterations = Nombre maximal d’itérations

analysis-settings-residual-tolerance = Tolérance sur le résidu

analysis-settings-second-order-note = Le second ordre résout l’équilibre sur la structure déformée (rotations modérées uniquement) et calcule directement chaque combinaison de charges ; les résultats ne sont jamais superposés. Les imperfections n’agissent qu’au second ordre.

analysis-settings-subdivisions = Parties par barre

analysis-settings-subdivisions-hint = Chaque barre fléchie est divisée en autant de parties pour le calcul au second ordre et le calcul de flambement (1 à 100). Plus de parties suivent plus fidèlement la flexion des barres élancées.

analysis-settings-theory = Théorie

analysis-settings-title = Paramètres de calcul

## Application

# $version
app-started = Quillvane { $version } démarré.

# $file
title-recovered = récupéré depuis { $file }

## Automatic re-analysis

# $error
auto-solve-failed = Calcul automatique : le calcul a échoué ({ $error }). Les résultats restent masqués jusqu’à ce que le modèle soit de nouveau valide ; voir Diagnostics.

auto-solve-unavailable = Le calcul automatique n’a pas pu démarrer de thread d’arrière-plan et a été désactivé ; utilisez Calculer (F5).

## Context menus

context-assign-profile = Affecter un profil

context-draw-member = Dessiner une barre depuis ce point

context-member-window = Fenêtre de la barre…

## Default names of new items

name-bottom = bas

name-built-up = Composé

# $id
name-combination = Combinaison { $id }

name-generic = Générique

name-girder = Poutre

# $id
name-load-case = Cas de charge { $id }

name-minor-axis = axe faible

name-pipe = Tube

name-profile = Profil

name-rect = Rect

name-round = Rond

name-taper = variable

name-top = haut

name-web = âme

## Dialog buttons

dialog-apply = Appliquer

dialog-cancel = Annuler

dialog-name = Nom

dialog-name-required = un nom est requis

dialog-ok = OK

## Display units

units-area = Aire de section

units-displacement = Déplacement

units-distributed-load = Charge répartie

units-force = Force

units-hint = Mode d’affichage et de saisie des valeurs. Le modèle est enregistré en SI : changer d’unités ne modifie donc ni le modèle ni les résultats.

units-inertia = Moment d’inertie

units-length = Longueur, coordonnées

units-moment = Moment

units-preset-fine = Détail fin (mm, N, MPa)

units-preset-si = SI pur (m, N, Pa)

units-preset-structural = Structure (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Structure, GPa

units-rotation = Rotation

units-section-dimension = Dimensions de section

units-stress = Contrainte, E

units-title = Unités d’affichage

## Edit actions

# $nodes, $members
edit-clipboard-text = Sélection Quillvane : { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }

# $nodes, $members
edit-copied = Copié : { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    } et { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }.

edit-copy-nothing = Rien à copier : sélectionnez des nœuds ou des barres.

edit-copy-pick-base = Cliquez le point d’insertion de la copie (Esc pour annuler)

# $error
edit-paste-failed = Échec du collage : { $error }.

edit-paste-non-finite = Échec du collage : le décalage de collage produit des coordonnées non finies.

edit-paste-pick-target = Cliquez à l’endroit où coller (Esc pour annuler)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } charge de cas de charge supprimés n’a pas été collée.
       *[other] { $count } charges de cas de charge supprimés n’ont pas été collées.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } barre ignorée
       *[other] { $count } barres ignorées
    } : matériau ou section supprimé)

# $nodes, $members
edit-pasted = Collé : { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    } et { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }.

# $error
edit-redo-failed = Échec du rétablissement : { $error }. L’historique des modifications a été effacé.

# $what
edit-redone = Rétabli : { $what }.

# $error
edit-undo-failed = Échec de l’annulation : { $error }. L’historique des modifications a été effacé.

# $what
edit-undone = Annulé : { $what }.

## Elastic buckling

# $error
buckling-failed = Échec du calcul de flambement élastique : { $error }

# $modes, $alpha
buckling-finished = Calcul de flambement élastique terminé : { $modes ->
        [one] { $modes } mode
       *[other] { $modes } modes
    }, plus petit coefficient de charge critique α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Mode { $mode } : α_cr = { $alpha }

buckling-no-compression = Aucun coefficient de charge critique : aucune barre n’est comprimée.

buckling-note = Les déformées modales sont normées (plus grande translation 1) et sans dimension ; elles se rapportent à la structure parfaite.

buckling-nothing-to-run = Il n’y a aucun cas de charge ni aucune combinaison à analyser en flambement.

buckling-show-static = Résultat statique

buckling-stale = Les modes de flambement ne sont plus à jour : le modèle a changé. Relancez le calcul de flambement élastique.

# $source, $parts
buckling-summary = Coefficients de charge critique de { $source } ({ $parts } parties par barre) :

buckling-title = Flambement élastique

## File workflows

# $error
file-autosave-failed = Échec de l’enregistrement automatique : { $error }. Enregistrez le projet pour conserver vos modifications.

# $path
file-autosave-paused = Enregistrement automatique suspendu : { $path } est une copie de récupération d’une session précédente. Ouvrez-la pour récupérer le travail qu’elle contient ; l’enregistrement automatique reprend alors.

file-changed-overwrite = Écraser

file-changed-save-as = Enregistrer sous…

# $path
file-changed-text = { $path } a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement ici. L’écraser supprime ces modifications.

file-changed-title = Fichier modifié sur le disque

file-error-ok = OK

file-error-title = Erreur

# $error
file-example-failed = L’exemple intégré n’a pas pu être ouvert : { $error }

# $name
file-example-opened = Projet d’exemple « { $name } » ouvert. Il n’est enregistré nulle part tant que vous ne l’enregistrez pas.

file-exists-replace = Remplacer

# $path
file-exists-text = { $path } existe déjà. Le remplacer par ce projet ?

file-exists-title = Le fichier existe

file-filter-name = Projet Quillvane

file-missing-save = Enregistrer quand même

# $path
file-missing-text = { $path } a été supprimé ou déplacé depuis son ouverture ou son dernier enregistrement ici.

file-new-project = Nouveau projet.

# $path, $error
file-open-failed = Impossible d’ouvrir { $path } : { $error }

# $path, $nodes, $members
file-opened = { $path } ouvert ({ $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }).

# $copy, $project
file-recovered = Le travail non enregistré de { $project } a été récupéré depuis la copie de récupération { $copy }. Enregistrez le projet pour le conserver ; la copie est supprimée une fois le projet enregistré.

# $copy
file-recovered-untitled = Le travail non enregistré a été récupéré depuis la copie de récupération { $copy } comme projet sans titre. Enregistrez-le pour conserver ce travail ; la copie est supprimée une fois le projet enregistré.

# $path
file-recovery-exists = Une copie de récupération d’une session précédente existe : { $path }. Ouvrez-la pour récupérer le travail non enregistré ; elle n’est jamais chargée automatiquement.

# $path, $error
file-save-failed = Impossible d’enregistrer { $path } : { $error }

# $path, $error
file-save-failed-kept = Impossible d’enregistrer { $path } : { $error }. Le fichier existant n’a pas été modifié.

# $path
file-saved = { $path } enregistré.

file-unsaved-cancel = Annuler

file-unsaved-discard = Abandonner les modifications

file-unsaved-save = Enregistrer

# $name
file-unsaved-text = « { $name } » contient des modifications non enregistrées.

file-unsaved-title = Modifications non enregistrées

file-validation-clean = La vérification du modèle n’a trouvé aucun problème.

## Menus

menu-analysis = Calcul

menu-analysis-auto-solve = Calcul automatique

menu-analysis-buckling = Lancer le calcul de flambement élastique

menu-analysis-run = Lancer le calcul statique

menu-analysis-settings = Paramètres de calcul…

menu-edit = Édition

menu-edit-autosave = Enregistrer automatiquement une copie de récupération

menu-edit-autosave-hint = Chaque minute tant qu’il y a des modifications non enregistrées, à côté du fichier de projet

menu-edit-copy = Copier

menu-edit-paste = Coller

menu-edit-paste-offset = Décalage de collage

# $what
menu-edit-redo = Rétablir : { $what }

menu-edit-redo-empty = Rétablir

# $what
menu-edit-undo = Annuler : { $what }

menu-edit-undo-empty = Annuler

menu-file = Fichier

menu-file-example = Ouvrir le projet d’exemple

menu-file-example-hint = Ouvrir une petite structure d’exemple intégrée ; elle n’est enregistrée nulle part tant que vous ne l’enregistrez pas

menu-file-export-report = Exporter le rapport (DOCX)…

menu-file-export-svg = Exporter en SVG…

menu-file-new = Nouveau

menu-file-open = Ouvrir…

menu-file-quit = Quitter

menu-file-save = Enregistrer

menu-file-save-as = Enregistrer sous…

menu-geometry = Géométrie

menu-geometry-merge = Fusionner les barres sélectionnées

menu-geometry-merge-disabled = Sélectionnez d’abord au moins deux barres

menu-geometry-merge-hint = Réunir en une seule barre les barres sélectionnées situées sur une même droite

menu-geometry-reverse = Inverser le sens de la barre

menu-geometry-reverse-hint = Permuter les nœuds de début et de fin des barres sélectionnées

menu-geometry-split = Diviser les barres sélectionnées…

menu-geometry-split-disabled = Sélectionnez d’abord une ou plusieurs barres

menu-geometry-truss = Générer un treillis…

menu-help = Aide

menu-help-about = À propos de Quillvane

menu-settings = Paramètres

menu-view = Affichage

menu-view-3d = Vue 3D

menu-view-callouts = Étiquettes de résultats

menu-view-callouts-hint = Afficher les valeurs de résultat épinglées sous forme d’étiquettes sur le canevas

menu-view-dark = Thème sombre

menu-view-dimensions = Lignes de cote

menu-view-dimensions-hint = Afficher les longueurs des barres sous forme de lignes de cote sur le canevas

menu-view-fit = Ajuster la vue

menu-view-grid = Afficher la grille

menu-view-light = Thème clair

menu-view-member-labels = Étiquettes des barres

menu-view-member-window-on-click = Ouvrir la fenêtre de la barre au clic

menu-view-member-window-on-click-hint = Sans cette option, double-cliquez sur une barre pour ouvrir sa fenêtre.

menu-view-node-labels = Étiquettes des nœuds

menu-view-panel-bottom = Panneau inférieur

menu-view-panel-left = Panneau Projet

menu-view-panel-right = Panneau Propriétés

menu-view-settings = Paramètres…

menu-view-theme-system = Thème du système

menu-view-units = Unités d’affichage…

menu-view-zoom-in = Zoom avant

menu-view-zoom-out = Zoom arrière

## Report export

report-analysis-failed = Le calcul a échoué, aucun rapport n’a donc été écrit. Voir Messages et Diagnostics.

report-buckling = Résultat du flambement élastique

report-buckling-none = Lancez le calcul de flambement élastique (menu Calcul) pour l’inclure.

report-figures = Dessins (géométrie, charges, déformée, N/V/M)

report-filter-name = Document Word

report-results-current = Le rapport utilise les résultats de calcul actuels.

report-results-will-run = Aucun résultat à jour : le calcul est lancé avant l’écriture du rapport.

report-title = Exporter le rapport (DOCX)

## SVG export

# $mode, $alpha
export-buckling-mode = Le dessin montre le mode de flambement { $mode } (α_cr = { $alpha }). Pour exporter les résultats statiques, choisissez le résultat statique dans la vue de flambement de l’onglet Résultats.

export-cancel = Annuler

# $path
export-cancelled = Export annulé : { $path } n’a pas été écrit.

# $file
export-cancelling = Arrêt de l’export de { $file }…

export-close-keep = Continuer à travailler

export-close-stop = Arrêter et fermer

# $file
export-close-text = L’export de { $file } est toujours en cours. Attendre sa fin puis fermer, ou l’arrêter et fermer maintenant ?

export-close-title = Export en cours

export-close-wait = Attendre, puis fermer

# $file
export-close-waiting = En attente de la fin de l’export de { $file } ; la fenêtre se fermera ensuite.

export-confirm = Exporter…

export-deformed = Déformée

export-diagram = Diagramme

export-diagram-none = aucun

# $path
export-done = { $path } exporté.

# $path
export-exists-text = { $path } existe déjà. Le remplacer par cet export ?

# $path, $error
export-failed = Impossible d’écrire { $path } : { $error }

# $path, $error
export-failed-kept = Impossible d’écrire { $path } : { $error }. Le fichier existant n’a pas été modifié.

export-filter-name = Dessin SVG

export-height = H

export-labels = Étiquettes des nœuds et des barres

export-loads = Charges du cas de charge courant

export-loads-combination-hint = Les combinaisons n’ont pas de cas de charge unique : les flèches de charge ne sont donc pas dessinées.

export-no-results = Aucun résultat à jour : lancez le calcul pour les exporter.

export-page = Page

# $file
export-progress = Export de { $file }…

# $file, $percent
export-progress-percent = Export de { $file }… { $percent } %

export-reactions = Réactions

export-theme = Thème

export-theme-color = Couleur

export-theme-print = Impression (noir)

export-title = Exporter en SVG

export-width = L

## Settings window and settings file

settings-appearance-hint-dark = Couleurs du thème sombre (chaque thème garde les siennes). Le primaire et le secondaire atténué colorent aussi les boutons. Les couleurs de survol et de sélection du canevas restent toujours inchangées.

settings-appearance-hint-light = Couleurs du thème clair (chaque thème garde les siennes). Le primaire et le secondaire atténué colorent aussi les boutons. Les couleurs de survol et de sélection du canevas restent toujours inchangées.

settings-deformed = Déformée

settings-dimming = Atténuation du secondaire

settings-done = Terminé

settings-frames = Barres de portique

settings-grid = Grille

# $path, $error
settings-invalid-file = Le fichier de paramètres { $path } est invalide ({ $error }) ; valeurs par défaut utilisées.

settings-labels = Étiquettes

settings-language = Langue

# $language
settings-language-system = Système ({ $language })

settings-loads = Charges

settings-nodal-load-components = Flèches Fx / Fy séparées

settings-nodal-load-display = Affichage des forces nodales

settings-nodal-load-resultant = Une seule flèche orientée

settings-nodes = Nœuds

# $error
settings-not-saved = Paramètres non enregistrés : { $error }.

settings-preview = Boutons

settings-preview-primary = Primaire

settings-preview-secondary = Secondaire

settings-primary = Boutons primaires

settings-reset-all = Tout rétablir par défaut

settings-reset-color = Rétablir la valeur par défaut

settings-secondary = Boutons secondaires

settings-section-behavior = Comportement

settings-supports = Appuis

settings-tab-canvas = Couleurs du canevas

settings-tab-general = Général

settings-tab-ui = Boutons et interface

settings-theme = Thème

settings-title = Paramètres

settings-trusses = Barres de treillis

settings-units = Unités d’affichage de ce projet…

# $path, $error
settings-unreadable-file = Impossible de lire les paramètres { $path } ({ $error }) ; valeurs par défaut utilisées.
