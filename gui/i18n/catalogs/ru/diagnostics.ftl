### Diagnostic codes and model errors

## Diagnostic codes

diag-FEM001 = Zero-length member

diag-FEM002 = Singular stiffness (mechanism or unrestrained motion)

diag-FEM003 = Reference to a missing object

diag-FEM004 = Invalid material or section property

diag-FEM005 = Non-finite coordinate, load or factor

diag-FEM006 = Invalid reference (same start and end node, repeated or missing case or combination)

diag-FEM007 = Insufficient supports

diag-FEM008 = Equilibrium check failed

diag-FEM009 = Analysis failed

diag-FEM010 = Invalid load

diag-FEM011 = Second-order analysis did not converge

diag-FEM012 = Elastic buckling load reached (tangent stiffness not positive definite)

diag-FEM101 = Orphan node

diag-FEM102 = High slenderness

diag-FEM103 = Inactive or empty load case or combination

diag-FEM104 = Duplicate member

diag-FEM105 = Rotation beyond the moderate-rotation limit of second-order theory

diag-FEM106 = Imperfection without effect or unusually large

diag-FEM107 = Member option that is ignored

## Model errors

# $id
model-err-degenerate = Member { $id } has zero or non-finite length.

# $entity
model-err-duplicate = { $entity } already exists.

# $entity, $used_by
model-err-in-use = { $entity } cannot be removed: it is used by { $used_by }.

# $entity
model-err-invalid-id = { $entity } has invalid ID 0; IDs must be positive integers.

# $entity
model-err-not-found = { $entity } does not exist.
