### Canvas and 3D view

## 3D view

# $scale
view3d-badge-deformation = Deformation × { $scale } · displacements magnified

# $scale
view3d-badge-profile = Profile scale { $scale }× · sections not drawn to true size

view3d-buckling-2d-only = Undeformed: buckling mode shapes are shown in the 2D view

view3d-buckling-stale = Undeformed: buckling modes are out of date

view3d-deformed = Deformed shape of the shown result, sections turned with the deflection

view3d-fit = Fit

view3d-fit-hint = Fit the model in the view (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } member has a generic section (no shape): dashed centerline
       *[other] { $count } members have a generic section (no shape): dashed centerlines
    }

view3d-ghost = Undeformed

view3d-ghost-hint = Show the undeformed structure as a faint wireframe behind the deformed shape

# $count
view3d-invalid = { $count ->
        [one] { $count } member has invalid section dimensions: dashed centerline
       *[other] { $count } members have invalid section dimensions: dashed centerlines
    }

view3d-joints = Joints

view3d-joints-auto = Auto

view3d-joints-auto-hint = Members stop at the face of a member that continues through the joint; corners are mitered

view3d-joints-hint = How member ends are drawn where members meet. Drawing only: the analysis model has no joint geometry.

view3d-joints-miter = Miter

view3d-joints-miter-hint = Every corner is cut on the line that halves the angle between the members

view3d-joints-square = Overlap

view3d-joints-square-hint = Square ends at the node; the solids run through each other

view3d-no-displacement = Undeformed: no displacement to show

view3d-orthographic = Ortho

view3d-perspective = Persp

view3d-preset-front = Front

view3d-preset-front-hint = Front view: the XY model plane, as in the 2D editor

view3d-preset-iso = Iso

view3d-preset-iso-hint = Isometric view

view3d-preset-side = Side

view3d-preset-side-hint = Side view: the YZ plane

view3d-preset-top = Top

view3d-preset-top-hint = Top view: looking down onto the XZ plane

view3d-profile = Profile

view3d-profile-hint = Multiplies section dimensions only; member positions and lengths stay true

view3d-profile-real = Real 1×

view3d-profile-real-hint = Draw every section at its true size

view3d-projection-hint = Switch between orthographic and perspective projection

view3d-read-only = 3D view, read-only: drag to orbit, right-drag or Shift+drag to pan, scroll to zoom; V returns to the 2D editor

view3d-results-failed = Undeformed: the last analysis failed

view3d-results-missing = Undeformed: the selected load case or combination has no result

view3d-results-stale = Undeformed: the results are out of date (solve again to see the deformed shape)

# $count
view3d-skipped = { $count ->
        [one] { $count } member not drawn (missing or coincident nodes)
       *[other] { $count } members not drawn (missing or coincident nodes)
    }

view3d-style-hint = How members are drawn

view3d-style-shaded = Shaded

view3d-style-shaded-edges = Shaded + edges

view3d-style-wireframe = Wireframe

## Canvas captions and labels

# $mode, $source, $alpha
canvas-buckling-mode = Buckling mode { $mode } of { $source }: α_cr = { $alpha } (normalized shape)

canvas-buckling-stale = Buckling modes are out of date: the model changed

canvas-empty-members = M   draw members between nodes

canvas-empty-model = Empty model

canvas-empty-nodes = N   place nodes on the grid

canvas-empty-open = Ctrl+O   open an existing project

canvas-empty-title = Start a new structure

# $value
canvas-load-local = { $value } (local)

# $value
canvas-load-projected = { $value } (proj)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Loads: case { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Loads: case { $id } { $name } + self-weight

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    } — not drawn (missing or non-finite node coordinates): { $undrawn_nodes ->
        [one] { $undrawn_nodes } node
       *[other] { $undrawn_nodes } nodes
    }, { $undrawn_members ->
        [one] { $undrawn_members } member
       *[other] { $undrawn_members } members
    }

# $scale
canvas-results-deformation = deformation scale ×{ $scale }

# $kind
canvas-results-diagram = { $kind } diagram

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 everywhere

canvas-results-failed = Analysis failed: no results (see Diagnostics).

# $source
canvas-results-missing = No results for { $source }.

# $source
canvas-results-missing-case = No results for { $source } (inactive when analysed?).

canvas-results-no-displacement = no displacement to show

# $source
canvas-results-source = Results: { $source }

canvas-results-stale = Results are out of date: run the analysis again (F5).

canvas-support-free = free
