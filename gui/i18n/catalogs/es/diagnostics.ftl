### Diagnostic codes and model errors

## Diagnostic codes

diag-FEM001 = Barra de longitud nula

diag-FEM002 = Rigidez singular (mecanismo o movimiento no restringido)

diag-FEM003 = Referencia a un objeto inexistente

diag-FEM004 = Propiedad de material o de sección no válida

diag-FEM005 = Coordenada, carga o factor no finito

diag-FEM006 = Referencia no válida (mismo nudo inicial y final, caso o combinación repetido o inexistente)

diag-FEM007 = Apoyos insuficientes

diag-FEM008 = Comprobación de equilibrio fallida

diag-FEM009 = El cálculo ha fallado

diag-FEM010 = Carga no válida

diag-FEM011 = El cálculo en segundo orden no ha convergido

diag-FEM012 = Carga crítica de pandeo elástico alcanzada (rigidez tangente no definida positiva)

diag-FEM101 = Nudo aislado

diag-FEM102 = Esbeltez elevada

diag-FEM103 = Caso de carga o combinación inactivo o vacío

diag-FEM104 = Barra duplicada

diag-FEM105 = Giro por encima del límite de giros moderados de la teoría de segundo orden

diag-FEM106 = Imperfección sin efecto o inusualmente grande

diag-FEM107 = Opción de barra que se ignora

## Model errors

# $id
model-err-degenerate = La barra { $id } tiene longitud nula o no finita.

# $entity
model-err-duplicate = { $entity } ya existe.

# $entity, $used_by
model-err-in-use = { $entity } no se puede eliminar: lo usa { $used_by }.

# $entity
model-err-invalid-id = { $entity } tiene el ID no válido 0; los ID deben ser enteros positivos.

# $entity
model-err-not-found = { $entity } no existe.
