### Editing tools and their messages

## Editing tools

tool-add-node = Add node

# $count
tool-apply-to-members = Apply to selected members ({ $count })

# $count
tool-apply-to-nodes = Apply to selected nodes ({ $count })

# $material
tool-default-material-created = Created default "{ $material }" for new members.

# $section
tool-default-section-created = Created default "{ $section }" for new members.

# $material, $section
tool-defaults-created = Created default "{ $material }" and "{ $section }" for new members.

tool-delete-selected = Delete selected

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Deleted { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }, { $supports ->
        [one] { $supports } support
       *[other] { $supports } supports
    }, { $nodal ->
        [one] { $nodal } nodal load
       *[other] { $nodal } nodal loads
    }, { $member ->
        [one] { $member } member load
       *[other] { $member } member loads
    }.

tool-error-all-zero = every component is zero

# $id
tool-error-coincident = node { $id } is already at that position

# $id
tool-error-duplicate-member = member { $id } already connects these two nodes

tool-error-load-outside-member = a position lies outside the member, or the loaded length is empty

tool-error-position-non-finite = the position is not a finite number

tool-error-value-non-finite = a value is not a finite number

tool-error-zero-length = both ends are at the same position (zero-length member)

tool-first-in-model = First in model

tool-load-case = Load case

# $id
tool-load-case-created = Created load case { $id } for the new load.

tool-load-global-axes = Global X/Y

tool-load-local-axes = Local x/y

tool-load-no-target-member = Load not added: target member does not exist.

tool-load-no-target-node = Load not added: target node does not exist.

# $error
tool-load-not-added = Load not added: { $error }.

tool-load-projected-axes = Projected

tool-load-projected-hint = Global load per unit projected length (qy per horizontal ΔX, qx per vertical ΔY — e.g. snow on a sloped roof)

tool-material = Material

tool-member = Member

# $id, $start, $end
tool-member-added = Added member { $id } from node { $start } to node { $end }.

tool-member-hint = Click the start, then the end. Drawing continues from the end node; Esc stops.

tool-member-load = Member load

# $id, $member, $case
tool-member-load-added = Added member load { $id } on member { $member } (case { $case }).

tool-member-load-click-member = Click on a member to load it.

tool-member-load-hint = Click a member to add this load. Distributed loads are per metre of member length; positions are measured from the member's start node.

# $error
tool-member-not-added = Member not added: { $error }.

tool-no-load-case-hint = No load case yet: one is created with the first load.

tool-no-material-hint = No material or section yet: defaults are created with the first member.

tool-no-profile = None (material and section)

tool-nodal-load = Nodal load

# $id, $node, $case
tool-nodal-load-added = Added nodal load { $id } at node { $node } (case { $case }).

tool-nodal-load-click-node = Click on a node to load it.

tool-nodal-load-hint = Click a node to add this load to it. Global axes: +X right, +Y up, +Mz counterclockwise.

tool-node = Node

# $id, $x, $y, $unit
tool-node-added = Added node { $id } at ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = Node { $id } already exists there.

tool-node-hint = Click the canvas to place a node, or enter exact coordinates.

# $error
tool-node-not-added = Node not added: { $error }.

tool-profile = Profile

tool-section = Section

tool-select = Select

tool-select-hint = Click to select, Shift+click to add or remove, drag a box to select. Del deletes.

tool-support = Support

tool-support-click-node = Click on a node to assign a support.

tool-support-custom = Custom

tool-support-fixed = Fixed

tool-support-hint = Click a node to assign the support.

tool-support-pinned = Pinned

tool-support-remove = Remove support

tool-support-remove-hint = Click nodes to remove their support

tool-support-roller-x = Roller (slides along X)

tool-support-roller-y = Roller (slides along Y)

# $count
tool-support-updated = Support updated on { $count ->
        [one] { $count } node
       *[other] { $count } nodes
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Entity names

# $id
entity-load-case = load case { $id }

# $id
entity-load-combination = load combination { $id }

# $id
entity-material = material { $id }

# $id
entity-member = member { $id }

# $id
entity-member-load = member load { $id }

# $id
entity-member-profile = member profile { $id }

# $id
entity-nodal-load = nodal load { $id }

# $id
entity-node = node { $id }

# $id
entity-section = section { $id }

# $id
entity-support = support at node { $id }

## Load direction buttons

load-direction-components-hint = Enter signed components instead, for an inclined load or one with both components

load-direction-down = Downwards (−Y)

load-direction-left = To the left (−X)

load-direction-right = To the right (+X)

load-direction-up = Upwards (+Y)

## Merge

# $count
merge-done = { $count ->
        [one] Merged { $count } member into its neighbour.
       *[other] Merged { $count } members into their neighbours.
    }

# $first, $second
merge-error-adjacent = Members { $first } and { $second } do not meet at a node; nothing was merged.

merge-error-bow = A member with a bow imperfection cannot be merged; nothing was merged.

# $first, $second
merge-error-collinear = Members { $first } and { $second } are not on one straight line; nothing was merged.

# $node
merge-error-node = Node { $node } is used by another member, a support or a load; nothing was merged.

# $first, $second
merge-error-properties = Members { $first } and { $second } differ in type, material, section, profile or beam theory; nothing was merged.

# $first, $second
merge-error-released = Members { $first } and { $second } are not rigidly connected to each other; nothing was merged.

# $first, $second
merge-error-thermal = Members { $first } and { $second } carry different thermal loads; nothing was merged.

## Messages log severities

log-error = ERROR

log-info = INFO

log-warning = WARNING

## Reverse

# $count
reverse-done = { $count ->
        [one] Reversed { $count } member.
       *[other] Reversed { $count } members.
    }

## Split

split-button = Split

# $members, $count
split-done = { $members ->
        [one] Split 1 member into { $count } parts.
       *[other] Split { $members } members into { $count } parts each.
    }

# $max, $count
split-error-count = A member can be split into 2 to { $max } parts, not { $count }.

# $node, $member
split-error-node = Node { $node } already lies where member { $member } would be split; nothing was changed.

# $member
split-error-short = Member { $member } is too short to split into that many parts.

split-hint = Divide each selected member into equal parts joined by new nodes

split-parts = Parts

split-title = Split members

## Undo and redo labels

# $count
history-add-many = add { $count ->
        [one] { $count } object
       *[other] { $count } objects
    }

# $object
history-add-one = add { $object }

history-analysis-settings = change the analysis settings

# $count
history-delete-many = delete { $count ->
        [one] { $count } object
       *[other] { $count } objects
    }

# $object
history-delete-one = delete { $object }

# $count
history-edit-many = edit { $count ->
        [one] { $count } object
       *[other] { $count } objects
    }

# $object
history-edit-one = edit { $object }

history-nothing = nothing
