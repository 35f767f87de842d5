### Panels, toolbar, status bar and result views

## 3D joint row

joint-automatic = Automatic

joint-hint = How this joint is drawn in the 3D view. Drawing only: it does not change the analysis.

# $member
joint-through-member = { $member } runs through

joint-title = 3D joint

## Bottom panel tabs

tab-diagnostics = Diagnostics

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 error
       *[other] { $errors } errors
    }, { $warnings ->
        [one] 1 warning
       *[other] { $warnings } warnings
    }

tab-messages = Messages

tab-results = Results

## Diagnostics tab

# $error
diagnostics-analysis-failed = Analysis failed: { $error }.

diagnostics-col-code = Code

diagnostics-col-message = Message

diagnostics-col-object = Object

diagnostics-errors = errors

diagnostics-focus-hint = Select and show on the canvas

diagnostics-show = Show

# $errors, $warnings
diagnostics-validation-summary = Model validation: { $errors ->
        [one] 1 error
       *[other] { $errors } errors
    }, { $warnings ->
        [one] 1 warning
       *[other] { $warnings } warnings
    }.

diagnostics-warnings = warnings

## Force input

force-angle-hint = Angle in degrees, counterclockwise from +X of the load's axes (global +X, or the member's +x for local loads): 0° = +X, 90° = +Y, −90° = down.

# $angle
force-angle-preset = Point at { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Enter forces as X and Y components

force-mode-polar = F, α

force-mode-polar-hint = Enter forces as a magnitude and an angle

## Inspector

inspector-bow = Bow e₀

inspector-bow-hint = Initial bow imperfection e₀: the offset at mid-length of an initially curved member. Used by second-order and buckling analysis only.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } member
       *[other] { $count } members
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } node — support
       *[other] { $count } nodes — support
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Slender-beam theory: plane sections stay normal to the axis, so shear deformation is neglected.

inspector-label = Symbol / label

inspector-label-hint = Optional custom symbol (e.g. A, C1, B2); leave blank for the default ID

# $error
inspector-length-unavailable = unavailable ({ $error })

# $id, $name
inspector-load-case = Load case { $id } { $name }

inspector-material = Material

inspector-member = Member

inspector-missing = missing

inspector-mixed = <mixed>

inspector-no-profile = None

inspector-node = Node

# $error
inspector-not-moved = Not moved: { $error }.

inspector-nothing-selected = Nothing selected.

inspector-profile = Profile

inspector-properties = Properties

# $why
inspector-release-mechanism = Mechanism: { $why }.

inspector-results-failed = The analysis failed: see the Diagnostics tab, fix the model and run it again.

inspector-results-not-run = No results yet: run the analysis to show the deformed shape, diagrams and reactions.

inspector-results-stale = The model changed since the analysis: run it again to show results.

inspector-results-view = Results view

inspector-section = Section

inspector-section-coords = Coordinates

inspector-section-internal-forces = Internal forces (N / V / M)

inspector-section-loads = Applied loads

inspector-section-profile = Profile & material

inspector-section-split = Split member

inspector-section-springs = Springs & settlement

inspector-section-support = Support & restraints

inspector-set-grid-origin = Set grid (0, 0) here

# $case
inspector-settlement = Support settlement in { $case }

inspector-settlement-hint = Prescribed displacement of the restrained degrees of freedom in this load case (global axes). Other cases keep them at zero.

inspector-spring-hint = Elastic support stiffness on this degree of freedom (0 = none). A rigidly restrained degree of freedom cannot also have a spring.

inspector-support = Support

inspector-support-align-member = Align to member

inspector-support-angle = Angle

inspector-support-angle-hint = Counterclockwise rotation of local support axes (x', y') from global (X, Y)

inspector-support-free = Free

inspector-support-none = none

inspector-theory = Beam theory

inspector-timoshenko = Timoshenko

inspector-timoshenko-hint = Includes shear deformation, which matters for short or deep members; needs the section's shear area.

## Load cases, combinations and loads

load-cases-active = active

load-cases-active-hint = Solved by Analysis > Run

load-cases-add = Add load case

# $id
load-cases-added = Added load case { $id }.

load-cases-axes-global = global

load-cases-axes-local = local

load-cases-axes-projected = projected

load-cases-category = Category

load-cases-category-custom = Custom

load-cases-category-dead = Dead

load-cases-category-live = Live

load-cases-category-snow = Snow

load-cases-category-wind = Wind

load-cases-current-hint = Current case: new loads go here and the canvas shows it

load-cases-delete = Delete

# $id, $nodal, $member
load-cases-deleted = Deleted load case { $id } with { $nodal ->
        [one] { $nodal } nodal load
       *[other] { $nodal } nodal loads
    } and { $member ->
        [one] { $member } member load
       *[other] { $member } member loads
    }.

load-cases-empty = No load cases yet: one is created with the first load.

load-cases-inactive = inactive

# $id
load-cases-member-deleted = Deleted member load { $id }.

load-cases-member-loads = Member loads

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  case { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  case { $case }: { $values }

load-cases-no-loads = No loads yet: use the Nodal load (L) or Member load (Q) tool.

# $id
load-cases-nodal-deleted = Deleted nodal load { $id }.

load-cases-nodal-loads = Nodal loads

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  case { $case }: { $values }

load-cases-none = none

load-cases-self-weight = self-weight

load-cases-self-weight-hint = Adds ρ·A·g of every member, generated at analysis

load-cases-sway = Sway φ₀

load-cases-sway-hint = Global sway imperfection φ₀ of this load case: an initial inclination of the whole structure, used in second-order analysis only.

load-cases-title = Load cases

load-clear-case = Clear loads

# $count, $case
load-clear-case-hint = Delete all { $count } load(s) in { $case } (Ctrl+Z to undo)

# $count
load-cleared-log = Deleted { $count } load(s).

load-combinations-add = Add load combination…

load-combinations-delete = Delete

# $id, $name
load-combinations-deleted = Deleted load combination { $id } "{ $name }".

load-combinations-edit = Edit

load-combinations-empty = No combinations yet: add one from the load cases.

load-combinations-no-terms = no load cases

# $factor, $case
load-combinations-term = { $factor } × case { $case }

load-combinations-title = Load combinations

# $count
load-delete-selected = Delete ({ $count })

# $case, $name
load-editor-case = case { $case } { $name }

# $case
load-editor-case-missing = case { $case } (missing)

load-editor-delete = Delete load

load-editor-global = Global

# $id, $case
load-editor-load = Load { $id } · { $case }

load-editor-local = Local

# $count
load-editor-nodal-count = Nodal loads: { $count }

load-editor-projected = Projected

load-moment-sign-hint = Positive is counterclockwise

load-select-all = Select all

load-select-none = Clear selection

load-varying-end-hint = Intensity at the end of the load

load-varying-start-hint = Intensity at the start of the load

## Member end connections

conn-axial-slider = Axial slider (N released)

conn-badge-axial = N slider

conn-badge-pin = pin

conn-badge-rigid = rigid

conn-badge-shear = V slider

conn-custom = Custom (N / V / M)

conn-end = End

conn-end-node = end

conn-hint = What each member end passes to its node. Pinned–pinned is a truss bar: on a section without inertia it needs only EA.

conn-pinned = Pinned (M released)

conn-pinned-pinned = Pinned–Pinned

conn-pinned-rigid = Pinned–Rigid

conn-release-m = Release the bending moment M at this end (a hinge).

conn-release-n = Release the axial force N at this end.

conn-release-v = Release the shear force V at this end.

conn-rigid = Rigid

conn-rigid-pinned = Rigid–Pinned

conn-rigid-rigid = Rigid–Rigid

conn-shear-slider = Shear slider (V released)

conn-start = Start

conn-start-node = start

conn-swap = Swap ends

conn-swap-hint = Exchange the start and end connections.

conn-title = End connections

## Member internal forces and member loads

member-forces-add-load = Add load

member-forces-axial-disp = Axial u(x)

member-forces-clear-loads = Clear all

member-forces-col-end = End

member-forces-col-max = Max

member-forces-col-min = Min

member-forces-col-qty = Qty

member-forces-col-start = Start

member-forces-deflection = Deflection v(x)

member-forces-no-loads = No loads on this member.

member-forces-no-results = Run Solve to inspect internal forces.

member-forces-station = Probe at x:

member-load-at-end = at end

member-load-at-start = at start

member-load-delta-t = ΔT uniform

member-load-delta-t-gradient = ΔT +y face − −y face

member-load-end = End (from start node)

member-load-force = Concentrated force

member-load-linear = Linearly varying

member-load-moment = Concentrated moment

member-load-partial = Uniform, part of member

member-load-position = Position (from start node)

member-load-start = Start (from start node)

# $at, $f
member-load-summary-force = force at { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = { $from } to { $to }: { $q1 } to { $q2 }

# $at, $m
member-load-summary-moment = moment at { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = { $from } to { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, gradient { $gradient }

# $q
member-load-summary-uniform = uniform { $q }

member-load-thermal = Temperature change

member-load-uniform = Uniform, whole member

## Project tree

tree-add-material = Add material…

tree-add-member-profile = Add profile…

tree-add-section = Add section…

tree-context-center = Center on canvas

tree-context-delete = Delete

tree-delete = Delete

tree-edit = Edit

# $id, $name
tree-material-deleted = Deleted material { $id } "{ $name }".

tree-materials = Materials

tree-materials-empty = No materials yet: one is created with the first member.

# $id, $name
tree-member-profile-deleted = Deleted member profile { $id } "{ $name }".

tree-member-profiles = Member profiles

tree-member-profiles-empty = No profiles: a profile assigns a section and a material in one step.

tree-members = Members

tree-members-empty = No members yet: use the Member tool (M) between two points.

tree-nodes = Nodes

tree-nodes-empty = No nodes yet: use the Node tool (N) or click the canvas with it.

# $id, $name
tree-section-deleted = Deleted section { $id } "{ $name }".

tree-sections = Sections

tree-sections-empty = No sections yet: one is created with the first member.

# $restraints
tree-support-custom = support { $restraints }

tree-support-elastic = elastic

tree-support-fixed = fixed

tree-support-pinned = pinned

tree-support-roller-x = roller X

tree-support-roller-y = roller Y

# $base
tree-support-with-springs = { $base } + springs

tree-title = Project

## Result highlights

# $node
highlights-at-node = At node { $node }

highlights-axial = Largest axial force

highlights-compression = compression

highlights-deflection = Largest deflection

# $count, $value, $source
highlights-governing = Largest of { $count } solved results: { $value } in { $source }

# $count
highlights-governs = Governs among the { $count } solved results

# $member, $x
highlights-in-member = Member { $member } at x = { $x }

highlights-moment = Largest bending moment

highlights-negligible = Nothing significant in this result

highlights-next = Next highlight

highlights-pin = Pin

highlights-pin-hint = Keep this value on the drawing as a callout while you look at other results

highlights-previous = Previous highlight

highlights-reaction = Largest support reaction

highlights-shear = Largest shear force

highlights-show-governing = Show it

highlights-tension = tension

highlights-title = Highlights

## Results tab

# $value, $node
results-at-node = { $value } at node { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } end [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } max [{ $unit }]

results-col-member = Member

# $quantity, $unit
results-col-min = { $quantity } min [{ $unit }]

results-col-node = Node

# $quantity, $unit
results-col-start = { $quantity } start [{ $unit }]

results-col-support = Support

results-copy-tsv = Copy as TSV

results-copy-tsv-hint = Tab-separated values with full precision, for spreadsheets

results-current-case = Current load case

# $scale
results-deformation-auto = deformation ×{ $scale }

results-deformation-manual = deformation ×

results-deformed = Deformed shape

results-diagram-none = none

results-diagram-note = N, V drawn towards local +y; M on the tension side. Scales affect the drawing only.

results-diagram-size = diagram size

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Equilibrium passed: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } about { $point }; relative force { $force }, moment { $moment }, algebraic residual { $algebraic } (tolerance { $tolerance }); model revision { $revision }.

# $error
results-failed-with = The analysis failed: { $error }. No results exist for this model.

results-first-order = First-order linear analysis

# $value, $member, $x
results-in-member = { $value } in member { $member } at x = { $x }

# $quantity
results-max-abs = Max |{ $quantity }|

results-max-member-deflection = Max member deflection

results-max-nodal-displacement = Max nodal displacement

results-not-run = No results. Analysis > Run static analysis (F5) solves every active load case and every load combination.

results-reactions = Reactions

results-reactions-note = Σ: sum of the reactions; Mz summed about the global origin.

results-reactions-sum = Σ (Mz about origin)

results-run = Run analysis

# $iterations, $parts, $residual, $change
results-second-order = Second-order analysis (P-Δ / P-δ): { $iterations } iterations, { $parts } parts per member, residual { $residual }, last displacement change { $change }. Combinations are solved directly; the equilibrium check below is on the deformed structure.

results-show = Show

results-sort-hint = Click to sort

# $old, $current
results-stale-revision = Results are out of date: the model changed after the analysis (results are for model revision { $old }, the model is now at { $current }). Run the analysis again to see results.

results-summary = Summary

results-table-displacements = Displacements

results-table-member-forces = Member forces

results-table-reactions = Reactions

# $id, $name
results-title-case = Load case { $id } { $name }

# $id, $name
results-title-combination = Combination { $id } { $name }

results-unsorted = Unsorted

## Status bar

# $status
status-analysis = Analysis: { $status }

status-analysis-current = current

status-analysis-failed = failed

status-analysis-hint-diagnostics = Show the Diagnostics tab

status-analysis-hint-results = Show the Results tab

status-analysis-not-run = not run

status-analysis-solving = solving…

status-analysis-stale = stale (model changed)

status-first-order = 1st order

# $grid
status-grid = Grid: { $grid }

status-grid-off = off

# $spacing, $shown
status-grid-shown = { $spacing } (shown { $shown })

status-order-hint = Analysis theory. Click to open the analysis settings.

status-prompt-3d = 3D view: drag to orbit, right-drag to pan, scroll to zoom; V returns to the 2D editor

status-prompt-grid-origin = Click on the canvas to place the grid origin (Esc to cancel)

status-prompt-member-end = Click the end of the member (Esc to stop)

status-prompt-member-load = Click a member to add the member load

status-prompt-member-start = Click the start of the member

status-prompt-nodal-load = Click a node to add the nodal load

status-prompt-node = Click to place a node

status-prompt-select = Click to select, Shift+click to add or remove, drag a box to select several

status-prompt-support = Click a node to assign the support

status-second-order = 2nd order

status-snap-free = free

status-snap-grid = grid

# $id
status-snap-node = node { $id }

# $force, $length
status-units = Units: { $force }, { $length }

status-units-hint = Change the display units (View > Display units…)

# $percent
status-zoom = Zoom: { $percent }%

status-zoom-hint = Click to fit the model in view (Home)

## Toolbar

toolbar-2d-only = Applies to the 2D view (press V)

toolbar-auto-solve = Auto-solve: re-run the analysis in the background after every change

toolbar-fit-hint = Fit the model in the view

toolbar-grid = Show grid

toolbar-grid-origin = Grid (0,0)

toolbar-grid-origin-hint = Shift the snapping grid's (0, 0) drafting origin without moving model nodes

toolbar-grid-origin-pick = Pick on canvas

toolbar-grid-origin-reset = Reset (0, 0)

toolbar-grid-spacing = Grid spacing

toolbar-labels = Node and member labels

toolbar-loads = Loads

toolbar-loads-hint = Show the loads of the current load case

toolbar-panel-bottom = Messages, results and diagnostics panel

toolbar-panel-left = Project panel

toolbar-panel-right = Properties panel

toolbar-show = Show

toolbar-show-hint = Display options: grid, labels, loads and snapping

toolbar-show-loads = Loads

toolbar-snap-grid = Snap to grid

toolbar-snap-nodes = Snap to nodes

toolbar-solve = Solve

toolbar-solve-hint = Analyse every active load case and every load combination

toolbar-tools-3d = Editing tools work in the 2D view (press V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Switch between the 2D editor and the read-only 3D view

toolbar-zoom-in = Zoom in

toolbar-zoom-out = Zoom out

## Workflow stages

stage-geometry = Geometry

stage-geometry-hint = Define nodes, members, profiles and snapping grid (1)

stage-loads = Loads

stage-loads-hint = Define load cases, combinations and nodal/member loads (3)

stage-more-options = Options…

stage-results = Results

stage-results-hint = Inspect deformed shape, N/V/M diagrams, reactions and tables (4)

stage-supports = Supports

stage-supports-hint = Assign boundary conditions, springs and settlements (2)
