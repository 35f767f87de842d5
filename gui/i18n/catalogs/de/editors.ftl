### Editor windows

## Catalogue browser

catalog-all-families = All families

catalog-no-match = Nothing matches the filter.

catalog-search-hint = Search…

## Cross-section editor

section-add-part = Add part on top

section-angle = Angle (L)

section-apply-to-part = Apply to selected part

section-area = Area A

section-asymmetric-i = Plate girder (unequal flanges)

section-auto-name = Auto-name

section-auto-name-hint = Name the section after its shape and dimensions again.

section-bottom-flange-thickness = Bottom flange thickness t_fb

section-bottom-flange-width = Bottom flange width b_b

section-built-up = Built-up (stacked parts)

section-center-x = Center

section-channel = Channel (parallel flanges)

section-circular = Circular

section-composite-base = Composite with base material

section-custom-color = custom

section-diameter = Diameter d

section-display-color = Display color

section-duplicate-part = Duplicate

section-flange-slope = Flange slope

section-flange-thickness = Flange thickness t_f

section-flange-width = Flange width b

section-flip-x = Flip horizontally

section-flip-y = Flip vertically

section-generic = Generic (A and I only)

section-height = Height h (bending plane)

section-hollow-circular = Circular hollow (CHS)

section-hollow-rectangular = Rectangular hollow (RHS/SHS)

section-i-profile = I / H profile

section-inertia = Inertia I

section-leg-height = Vertical leg h

section-leg-thickness = Leg thickness t

section-leg-width = Horizontal leg b

section-new-title = New section

# $error
section-not-saved = Section not saved: { $error }.

section-offset-x = Offset dx

section-offset-y = Offset dy

section-orientation = Orientation

section-part-draft = Part to add

section-part-label = Label

section-part-material = Material

section-part-member-material = Member's material

section-parts = Parts

section-parts-empty = No parts yet: draft one below and add it.

section-place-left = Left

section-place-right = Right

section-preview-generic = No geometry: the properties are entered directly.

section-preview-invalid = These dimensions do not describe a valid shape.

section-problem-built-up = the parts do not form a valid built-up section

section-problem-built-up-empty = a built-up section needs at least one part

section-problem-circle = diameter must be finite and positive

section-problem-generic-area = area A must be finite and positive

section-problem-generic-inertia = inertia I must be finite and non-negative

# $n
section-problem-part = part { $n } has dimensions that do not describe a valid shape

# $n
section-problem-part-offset = part { $n } has an offset that is not a finite number

section-problem-profile = dimensions must be positive, and the flanges, web, walls and fillets must fit inside the outline

section-problem-rect = width and height must be finite and positive

section-profile-catalog = Profile catalog

section-rectangular = Rectangular

section-remove-part = Remove

section-root-radius = Root radius r

section-rotate-part = Rotate 90°

section-rotated-90 = Rotated 90° (minor axis)

section-rotated-90-hint = Turns the shape a quarter turn counterclockwise, so the member bends about the section's minor axis.

# $id, $name
section-saved = Section { $id } "{ $name }" saved.

section-stack-bottom = Bottom

section-stack-orientation = Whole stack

section-stack-top = Top

section-t-section = T section

section-tapered-flange-thickness-hint = Measured a quarter of the flange width in from the flange toe (EN 10365).

section-tapered-i = I with tapered flanges (IPN)

# $id
section-title = Section { $id }

section-toe-radius = Toe radius r₂

section-top-flange-thickness = Top flange thickness t_ft

section-top-flange-width = Top flange width b_t

section-wall-thickness = Wall thickness t

section-web-thickness = Web thickness t_w

section-width = Width b

## Load combination editor

combination-add-case = Add case

# $case
combination-case-missing = load case { $case } does not exist

# $case
combination-case-missing-entry = { $case } (missing)

# $case
combination-case-repeated = load case { $case } is listed more than once

combination-description = Description

combination-factor = Factor γ

# $case
combination-factor-not-finite = the factor of load case { $case } is not a finite number

combination-load-case = Load case

combination-new-title = New load combination

combination-no-cases = add at least one load case

# $error
combination-not-saved = Load combination not saved: { $error }.

combination-note = Linear superposition Σ γ·case, valid for this linear analysis only. Factors are yours: none come from a design code.

combination-remove = Remove

# $id, $name
combination-saved = Load combination { $id } "{ $name }" saved.

combination-sway = Sway φ₀

combination-sway-hint = Global sway imperfection of the combination in second-order analysis (its cases' angles are not used).

combination-sway-too-large = The sway imperfection must be smaller than 0.5 rad in magnitude.

# $id
combination-title = Load combination { $id }

## Material editor

material-catalog = Material catalog

material-density = Density ρ

material-disclaimer = Idealized isotropic linear elastic. No design checks.

material-family-aluminium = Aluminium

material-family-concrete = Concrete

material-family-masonry = Masonry

material-family-steel = Steel

material-family-timber = Timber

material-new-title = New material

# $error
material-not-saved = Material not saved: { $error }.

material-poisson-ratio = Poisson's ratio ν

material-problem-alpha = thermal expansion α must be finite and non-negative

material-problem-density = density ρ must be finite and non-negative

material-problem-e = Young's modulus E must be finite and positive

material-problem-nu = Poisson's ratio ν must be finite and in (−1, 0.5)

# $id, $name
material-saved = Material { $id } "{ $name }" saved.

material-thermal-expansion = Thermal expansion α

material-thermal-expansion-hint = Coefficient of linear thermal expansion. 0 means not given: thermal loads on members of this material are refused.

# $id
material-title = Material { $id }

material-young-modulus = Young's modulus E

## Member profile editor

profile-base-material = Base material

profile-color-hint = The display color of the section: every profile on this section shares it. Color never affects results.

profile-default-theory = Default theory

profile-edit-section = Edit…

profile-family-chs = Pipe / CHS

profile-family-equal-angle = Angle, equal legs

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (tapered flanges)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Angle, unequal legs

profile-family-upe = UPE

profile-new-material = New…

profile-new-section = New…

profile-new-title = New member profile

# $error
profile-not-saved = Member profile not saved: { $error }.

profile-problem-material = choose a material that exists

profile-problem-section = choose a section that exists

# $id, $name
profile-saved = Member profile { $id } "{ $name }" saved.

# $id
profile-title = Member profile { $id }

## Member window

member-window-add-load = Add load in the current case

member-window-edit-material = Edit material…

member-window-edit-section = Edit section…

member-window-loads = Member loads

member-window-properties = Structure and properties

member-window-results = Results

# $id
member-window-title = Member { $id }

## Truss generator

truss-add-supports = Add pinned + roller supports

truss-connections = Connections

truss-generate = Generate

# $style, $nodes, $members
truss-generated = Generated { $style } truss: { $nodes } nodes, { $members } members.

truss-height = Height (H)

truss-origin = Origin

truss-panels = Panels

# $nodes, $members
truss-preview-summary = { $nodes } nodes, { $members } members

truss-span = Span (L)

truss-style = Truss style

truss-title = Generate truss
