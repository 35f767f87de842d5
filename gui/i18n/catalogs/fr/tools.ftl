### Editing tools and their messages

## Editing tools

tool-add-node = Ajouter un nœud

# $count
tool-apply-to-members = Appliquer aux barres sélectionnées ({ $count })

# $count
tool-apply-to-nodes = Appliquer aux nœuds sélectionnés ({ $count })

# $material
tool-default-material-created = « { $material } » créé par défaut pour les nouvelles barres.

# $section
tool-default-section-created = « { $section } » créé par défaut pour les nouvelles barres.

# $material, $section
tool-defaults-created = « { $material } » et « { $section } » créés par défaut pour les nouvelles barres.

tool-delete-selected = Supprimer la sélection

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Supprimé : { $nodes ->
        [one] { $nodes } nœud
       *[other] { $nodes } nœuds
    }, { $members ->
        [one] { $members } barre
       *[other] { $members } barres
    }, { $supports ->
        [one] { $supports } appui
       *[other] { $supports } appuis
    }, { $nodal ->
        [one] { $nodal } charge nodale
       *[other] { $nodal } charges nodales
    }, { $member ->
        [one] { $member } charge sur barre
       *[other] { $member } charges sur barre
    }.

tool-error-all-zero = toutes les composantes sont nulles

# $id
tool-error-coincident = le nœud { $id } se trouve déjà à cette position

# $id
tool-error-duplicate-member = la barre { $id } relie déjà ces deux nœuds

tool-error-load-outside-member = une position est en dehors de la barre, ou la longueur chargée est vide

tool-error-position-non-finite = la position n’est pas un nombre fini

tool-error-value-non-finite = une valeur n’est pas un nombre fini

tool-error-zero-length = les deux extrémités sont à la même position (barre de longueur nulle)

tool-first-in-model = Premier du modèle

tool-load-case = Cas de charge

# $id
tool-load-case-created = Cas de charge { $id } créé pour la nouvelle charge.

tool-load-global-axes = Global X/Y

tool-load-local-axes = Local x/y

tool-load-no-target-member = Charge non ajoutée : la barre cible n’existe pas.

tool-load-no-target-node = Charge non ajoutée : le nœud cible n’existe pas.

# $error
tool-load-not-added = Charge non ajoutée : { $error }.

tool-load-projected-axes = Projetée

tool-load-projected-hint = Charge globale par unité de longueur projetée (qy par ΔX horizontal, qx par ΔY vertical – p. ex. la neige sur une toiture inclinée)

tool-material = Matériau

tool-member = Barre

# $id, $start, $end
tool-member-added = Barre { $id } ajoutée du nœud { $start } au nœud { $end }.

tool-member-hint = Cliquez le début, puis la fin. Le dessin continue depuis le nœud de fin ; Esc arrête.

tool-member-load = Charge sur barre

# $id, $member, $case
tool-member-load-added = Charge sur barre { $id } ajoutée sur la barre { $member } (cas { $case }).

tool-member-load-click-member = Cliquez sur une barre pour la charger.

tool-member-load-hint = Cliquez sur une barre pour ajouter cette charge. Les charges réparties sont par mètre de longueur de barre ; les positions sont mesurées depuis le nœud de début de la barre.

# $error
tool-member-not-added = Barre non ajoutée : { $error }.

tool-no-load-case-hint = Pas encore de cas de charge : un cas est créé avec la première charge.

tool-no-material-hint = Pas encore de matériau ni de section : des valeurs par défaut sont créées avec la première barre.

tool-no-profile = Aucun (matériau et section)

tool-nodal-load = Charge nodale

# $id, $node, $case
tool-nodal-load-added = Charge nodale { $id } ajoutée au nœud { $node } (cas { $case }).

tool-nodal-load-click-node = Cliquez sur un nœud pour le charger.

tool-nodal-load-hint = Cliquez sur un nœud pour lui ajouter cette charge. Axes globaux : +X vers la droite, +Y vers le haut, +Mz dans le sens antihoraire.

tool-node = Nœud

# $id, $x, $y, $unit
tool-node-added = Nœud { $id } ajouté en ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = Le nœud { $id } existe déjà à cet endroit.

tool-node-hint = Cliquez sur le canevas pour placer un nœud, ou saisissez des coordonnées exactes.

# $error
tool-node-not-added = Nœud non ajouté : { $error }.

tool-profile = Profil

tool-section = Section

tool-select = Sélection

tool-select-hint = Cliquez pour sélectionner, Shift+clic pour ajouter ou retirer, tracez un cadre pour sélectionner. Del supprime.

tool-support = Appui

tool-support-click-node = Cliquez sur un nœud pour lui affecter un appui.

tool-support-custom = Personnalisé

tool-support-fixed = Encastrement

tool-support-hint = Cliquez sur un nœud pour lui affecter l’appui.

tool-support-pinned = Articulation

tool-support-remove = Supprimer l’appui

tool-support-remove-hint = Cliquez sur des nœuds pour supprimer leur appui

tool-support-roller-x = Appui à rouleau (glisse selon X)

tool-support-roller-y = Appui à rouleau (glisse selon Y)

# $count
tool-support-updated = Appui mis à jour sur { $count ->
        [one] { $count } nœud
       *[other] { $count } nœuds
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Entity names

# $id
entity-load-case = cas de charge { $id }

# $id
entity-load-combination = combinaison de charges { $id }

# $id
entity-material = matériau { $id }

# $id
entity-member = barre { $id }

# $id
entity-member-load = charge sur barre { $id }

# $id
entity-member-profile = profil de barre { $id }

# $id
entity-nodal-load = charge nodale { $id }

# $id
entity-node = nœud { $id }

# $id
entity-section = section { $id }

# $id
entity-support = appui au nœud { $id }

## Load direction buttons

load-direction-components-hint = Saisir plutôt des composantes signées, pour une charge inclinée ou ayant deux composantes

load-direction-down = Vers le bas (−Y)

load-direction-left = Vers la gauche (−X)

load-direction-right = Vers la droite (+X)

load-direction-up = Vers le haut (+Y)

## Merge

# $count
merge-done = { $count ->
        [one] { $count } barre fusionnée avec sa voisine.
       *[other] { $count } barres fusionnées avec leurs voisines.
    }

# $first, $second
merge-error-adjacent = Les barres { $first } et { $second } ne se rejoignent pas en un nœud ; rien n’a été fusionné.

merge-error-bow = Une barre avec une imperfection de courbure ne peut pas être fusionnée ; rien n’a été fusionné.

# $first, $second
merge-error-collinear = Les barres { $first } et { $second } ne sont pas sur une même droite ; rien n’a été fusionné.

# $node
merge-error-node = Le nœud { $node } est utilisé par une autre barre, un appui ou une charge ; rien n’a été fusionné.

# $first, $second
merge-error-properties = Les barres { $first } et { $second } diffèrent par le type, le matériau, la section, le profil ou la théorie de poutre ; rien n’a été fusionné.

# $first, $second
merge-error-released = Les barres { $first } et { $second } ne sont pas reliées rigidement entre elles ; rien n’a été fusionné.

# $first, $second
merge-error-thermal = Les barres { $first } et { $second } portent des charges thermiques différentes ; rien n’a été fusionné.

## Messages log severities

log-error = ERREUR

log-info = INFO

log-warning = AVERTISSEMENT

## Reverse

# $count
reverse-done = { $count ->
        [one] { $count } barre inversée.
       *[other] { $count } barres inversées.
    }

## Split

split-button = Diviser

# $members, $count
split-done = { $members ->
        [one] 1 barre divisée en { $count } parties.
       *[other] { $members } barres divisées chacune en { $count } parties.
    }

# $max, $count
split-error-count = Une barre peut être divisée en 2 à { $max } parties, pas en { $count }.

# $node, $member
split-error-node = Le nœud { $node } se trouve déjà là où la barre { $member } serait divisée ; rien n’a été modifié.

# $member
split-error-short = La barre { $member } est trop courte pour être divisée en autant de parties.

split-hint = Diviser chaque barre sélectionnée en parties égales reliées par de nouveaux nœuds

split-parts = Parties

split-title = Diviser les barres

## Undo and redo labels

# $count
history-add-many = ajout de { $count ->
        [one] { $count } objet
       *[other] { $count } objets
    }

# $object
history-add-one = ajout de { $object }

history-analysis-settings = modification des paramètres de calcul

# $count
history-delete-many = suppression de { $count ->
        [one] { $count } objet
       *[other] { $count } objets
    }

# $object
history-delete-one = suppression de { $object }

# $count
history-edit-many = modification de { $count ->
        [one] { $count } objet
       *[other] { $count } objets
    }

# $object
history-edit-one = modification de { $object }

history-nothing = rien
