### Menus, window titles and application-wide messages

## About window

about-close = Close

about-summary = 2D structural analysis of beams, trusses and frames.

# $version
about-version = Version { $version }

## Analysis runs and analysis settings

# $error
analysis-failed = Analysis failed: { $error }.

# $cases, $combinations
analysis-finished = Linear static analysis finished: { $cases ->
        [one] { $cases } load case
       *[other] { $cases } load cases
    }, { $combinations ->
        [one] { $combinations } combination
       *[other] { $combinations } combinations
    }, equilibrium checks passed.

# $cases, $combinations
analysis-finished-second-order = Second-order analysis finished: { $cases ->
        [one] { $cases } load case
       *[other] { $cases } load cases
    }, { $combinations ->
        [one] { $combinations } combination
       *[other] { $combinations } combinations
    }, equilibrium checks passed.

analysis-first-order = First-order linear

analysis-nothing-to-run = Analysis not run: the model has no active load cases and no load combinations.

analysis-second-order = Second-order (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Displacement tolerance

analysis-settings-max-iterations = Maximum iterations

analysis-settings-residual-tolerance = Residual tolerance

analysis-settings-second-order-note = Second order solves equilibrium on the deformed structure (moderate rotations only) and solves every load combination directly; results are never superposed. Imperfections act in second order only.

analysis-settings-subdivisions = Parts per member

analysis-settings-subdivisions-hint = Each member that carries bending is divided into this many parts for second-order and buckling analysis (1 to 100). More parts follow the bending of slender members more closely.

analysis-settings-theory = Theory

analysis-settings-title = Analysis settings

## Application

# $version
app-started = Quillvane { $version } started.

# $file
title-recovered = recovered from { $file }

## Automatic re-analysis

# $error
auto-solve-failed = Auto-solve: the analysis failed ({ $error }). Results stay hidden until the model is valid again; see Diagnostics.

auto-solve-unavailable = Auto-solve could not start a background thread and was switched off; use Solve (F5).

## Context menus

context-assign-profile = Assign profile

context-draw-member = Draw member from here

context-member-window = Member window…

## Default names of new items

name-bottom = bottom

name-built-up = Built-up

# $id
name-combination = Combination { $id }

name-generic = Generic

name-girder = Girder

# $id
name-load-case = Load case { $id }

name-minor-axis = minor axis

name-pipe = Pipe

name-profile = Profile

name-rect = Rect

name-round = Round

name-taper = taper

name-top = top

name-web = web

## Dialog buttons

dialog-apply = Apply

dialog-cancel = Cancel

dialog-name = Name

dialog-name-required = a name is required

dialog-ok = OK

## Display units

units-area = Section area

units-displacement = Displacement

units-distributed-load = Distributed load

units-force = Force

units-hint = How values are shown and entered. The model is stored in SI, so changing units never changes it or the results.

units-inertia = Moment of inertia

units-length = Length, coordinates

units-moment = Moment

units-preset-fine = Fine detail (mm, N, MPa)

units-preset-si = Pure SI (m, N, Pa)

units-preset-structural = Structural (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Structural, GPa

units-rotation = Rotation

units-section-dimension = Section dimensions

units-stress = Stress, E

units-title = Display units

## Edit actions

# $nodes, $members
edit-clipboard-text = Quillvane selection: { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }

# $nodes, $members
edit-copied = Copied { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    } and { $members ->
        [one] { $members } member
       *[other] { $members } members
    }.

edit-copy-nothing = Nothing to copy: select nodes or members.

edit-copy-pick-base = Click insertion point for copy (Esc to cancel)

# $error
edit-paste-failed = Paste failed: { $error }.

edit-paste-non-finite = Paste failed: paste offset produces non-finite coordinates.

edit-paste-pick-target = Click where to paste (Esc to cancel)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } load of deleted load cases was not pasted.
       *[other] { $count } loads of deleted load cases were not pasted.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } member
       *[other] { $count } members
    } skipped: material or section deleted)

# $nodes, $members
edit-pasted = Pasted { $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    } and { $members ->
        [one] { $members } member
       *[other] { $members } members
    }.

# $error
edit-redo-failed = Redo failed: { $error }. The edit history was cleared.

# $what
edit-redone = Redid { $what }.

# $error
edit-undo-failed = Undo failed: { $error }. The edit history was cleared.

# $what
edit-undone = Undid { $what }.

## Elastic buckling

# $error
buckling-failed = Elastic buckling failed: { $error }

# $modes, $alpha
buckling-finished = Elastic buckling finished: { $modes ->
        [one] { $modes } mode
       *[other] { $modes } modes
    }, lowest critical load factor α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Mode { $mode }: α_cr = { $alpha }

buckling-no-compression = No critical load factor: no member is in compression.

buckling-note = Mode shapes are normalized (largest translation 1) and dimensionless; they belong to the perfect structure.

buckling-nothing-to-run = There is no load case or combination to analyse for buckling.

buckling-show-static = Static result

buckling-stale = Buckling modes are out of date: the model changed. Run elastic buckling again.

# $source, $parts
buckling-summary = Critical load factors of { $source } ({ $parts } parts per member):

buckling-title = Elastic buckling

## File workflows

# $error
file-autosave-failed = Autosave failed: { $error }. Save the project to keep your changes.

# $path
file-autosave-paused = Autosave paused: { $path } is a recovery copy from an earlier session. Open it to recover its work; autosave resumes then.

file-changed-overwrite = Overwrite

file-changed-save-as = Save As…

# $path
file-changed-text = { $path } was changed by another program since it was opened or last saved here. Overwriting it discards those changes.

file-changed-title = File changed on disk

file-error-ok = OK

file-error-title = Error

# $error
file-example-failed = The built-in example could not be opened: { $error }

# $name
file-example-opened = Opened the example project “{ $name }”. It is not saved anywhere until you save it.

file-exists-replace = Replace

# $path
file-exists-text = { $path } already exists. Replace it with this project?

file-exists-title = File exists

file-filter-name = Quillvane project

file-missing-save = Save anyway

# $path
file-missing-text = { $path } was deleted or moved since it was opened or last saved here.

file-new-project = New project.

# $path, $error
file-open-failed = Could not open { $path }: { $error }

# $path, $nodes, $members
file-opened = Opened { $path } ({ $nodes ->
        [one] { $nodes } node
       *[other] { $nodes } nodes
    }, { $members ->
        [one] { $members } member
       *[other] { $members } members
    }).

# $copy, $project
file-recovered = Recovered the unsaved work of { $project } from the recovery copy { $copy }. Save the project to keep it; the copy is deleted once the project is saved.

# $copy
file-recovered-untitled = Recovered unsaved work from the recovery copy { $copy } as an untitled project. Save it to keep the work; the copy is deleted once the project is saved.

# $path
file-recovery-exists = A recovery copy from an earlier session exists: { $path }. Open it to recover unsaved work; it is never loaded automatically.

# $path, $error
file-save-failed = Could not save { $path }: { $error }

# $path, $error
file-save-failed-kept = Could not save { $path }: { $error }. The existing file was left unchanged.

# $path
file-saved = Saved { $path }.

file-unsaved-cancel = Cancel

file-unsaved-discard = Discard changes

file-unsaved-save = Save

# $name
file-unsaved-text = "{ $name }" has unsaved changes.

file-unsaved-title = Unsaved changes

file-validation-clean = Model validation found no problems.

## Menus

menu-analysis = Analysis

menu-analysis-auto-solve = Auto-solve

menu-analysis-buckling = Run elastic buckling

menu-analysis-run = Run static analysis

menu-analysis-settings = Analysis settings…

menu-edit = Edit

menu-edit-autosave = Autosave a recovery copy

menu-edit-autosave-hint = Every minute while there are unsaved changes, beside the project file

menu-edit-copy = Copy

menu-edit-paste = Paste

menu-edit-paste-offset = Paste offset

# $what
menu-edit-redo = Redo { $what }

menu-edit-redo-empty = Redo

# $what
menu-edit-undo = Undo { $what }

menu-edit-undo-empty = Undo

menu-file = File

menu-file-example = Open example project

menu-file-example-hint = Open a small built-in example structure; it is not saved anywhere until you save it

menu-file-export-report = Export report (DOCX)…

menu-file-export-svg = Export SVG…

menu-file-new = New

menu-file-open = Open…

menu-file-quit = Quit

menu-file-save = Save

menu-file-save-as = Save As…

menu-geometry = Geometry

menu-geometry-merge = Merge selected members

menu-geometry-merge-disabled = Select two or more members first

menu-geometry-merge-hint = Join selected members that lie on one straight line into one member

menu-geometry-reverse = Reverse member direction

menu-geometry-reverse-hint = Swap the start and end nodes of the selected members

menu-geometry-split = Split selected members…

menu-geometry-split-disabled = Select one or more members first

menu-geometry-truss = Generate truss…

menu-help = Help

menu-help-about = About Quillvane

menu-settings = Settings

menu-view = View

menu-view-3d = 3D view

menu-view-callouts = Result callouts

menu-view-callouts-hint = Show the pinned result values as callouts on the canvas

menu-view-dark = Dark theme

menu-view-dimensions = Dimension lines

menu-view-dimensions-hint = Show member lengths as dimension lines on the canvas

menu-view-fit = Fit view

menu-view-grid = Show grid

menu-view-light = Light theme

menu-view-member-labels = Member labels

menu-view-member-window-on-click = Open the member window on click

menu-view-member-window-on-click-hint = Without this, double-click a member to open its window.

menu-view-node-labels = Node labels

menu-view-panel-bottom = Bottom panel

menu-view-panel-left = Project panel

menu-view-panel-right = Properties panel

menu-view-settings = Settings…

menu-view-theme-system = System theme

menu-view-units = Display units…

menu-view-zoom-in = Zoom in

menu-view-zoom-out = Zoom out

## Report export

report-analysis-failed = The analysis failed, so no report was written. See Messages and Diagnostics.

report-buckling = Elastic buckling result

report-buckling-none = Run elastic buckling (Analysis menu) to include it.

report-figures = Drawings (geometry, loads, deformed shape, N/V/M)

report-filter-name = Word document

report-results-current = The report uses the current analysis results.

report-results-will-run = No current results: the analysis runs before the report is written.

report-title = Export report (DOCX)

## SVG export

# $mode, $alpha
export-buckling-mode = The drawing shows buckling mode { $mode } (α_cr = { $alpha }). To export static results, choose the static result in the buckling view of the Results tab.

export-cancel = Cancel

# $path
export-cancelled = Export cancelled: { $path } was not written.

# $file
export-cancelling = Stopping the export of { $file }…

export-close-keep = Keep working

export-close-stop = Stop and close

# $file
export-close-text = The export of { $file } is still running. Wait for it to end and close then, or stop it and close now?

export-close-title = Export running

export-close-wait = Wait, then close

# $file
export-close-waiting = Waiting for the export of { $file } to end; the window closes then.

export-confirm = Export…

export-deformed = Deformed shape

export-diagram = Diagram

export-diagram-none = none

# $path
export-done = Exported { $path }.

# $path
export-exists-text = { $path } already exists. Replace it with this export?

# $path, $error
export-failed = Could not write { $path }: { $error }

# $path, $error
export-failed-kept = Could not write { $path }: { $error }. The existing file was left unchanged.

export-filter-name = SVG drawing

export-height = H

export-labels = Node and member labels

export-loads = Loads of the current load case

export-loads-combination-hint = Combinations have no single load case, so load arrows are not drawn.

export-no-results = No current results: run the analysis to export them.

export-page = Page

# $file
export-progress = Exporting { $file }…

# $file, $percent
export-progress-percent = Exporting { $file }… { $percent }%

export-reactions = Reactions

export-theme = Theme

export-theme-color = Color

export-theme-print = Print (black)

export-title = Export SVG

export-width = W

## Settings window and settings file

settings-appearance-hint-dark = Colors of the dark theme (each theme keeps its own). Primary and dimmed secondary also color the buttons. Canvas hover and selection colors always stay as they are.

settings-appearance-hint-light = Colors of the light theme (each theme keeps its own). Primary and dimmed secondary also color the buttons. Canvas hover and selection colors always stay as they are.

settings-deformed = Deformed shape

settings-dimming = Secondary dimming

settings-done = Done

settings-frames = Frame members

settings-grid = Grid

# $path, $error
settings-invalid-file = Settings file { $path } is invalid ({ $error }); using defaults.

settings-labels = Labels

settings-language = Language

# $language
settings-language-system = System ({ $language })

settings-loads = Loads

settings-nodal-load-components = Separate Fx / Fy arrows

settings-nodal-load-display = Nodal force display

settings-nodal-load-resultant = Single rotated arrow

settings-nodes = Nodes

# $error
settings-not-saved = Settings not saved: { $error }.

settings-preview = Buttons

settings-preview-primary = Primary

settings-preview-secondary = Secondary

settings-primary = Primary buttons

settings-reset-all = Reset all to defaults

settings-reset-color = Reset to default

settings-secondary = Secondary buttons

settings-section-behavior = Behavior

settings-supports = Supports

settings-tab-canvas = Canvas colors

settings-tab-general = General

settings-tab-ui = Buttons & UI

settings-theme = Theme

settings-title = Settings

settings-trusses = Truss members

settings-units = Display units of this project…

# $path, $error
settings-unreadable-file = Cannot read settings { $path } ({ $error }); using defaults.
