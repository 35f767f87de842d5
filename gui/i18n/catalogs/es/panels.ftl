### Panels, toolbar, status bar and result views

## 3D joint row

joint-automatic = Automática

joint-hint = Cómo se dibuja esta unión en la vista 3D. Solo dibujo: no cambia el cálculo.

# $member
joint-through-member = { $member } pasa continua

joint-title = Unión 3D

## Bottom panel tabs

tab-diagnostics = Diagnóstico

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] 1 error
       *[other] { $errors } errores
    }, { $warnings ->
        [one] 1 aviso
       *[other] { $warnings } avisos
    }

tab-messages = Mensajes

tab-results = Resultados

## Diagnostics tab

# $error
diagnostics-analysis-failed = El cálculo ha fallado: { $error }.

diagnostics-col-code = Código

diagnostics-col-message = Mensaje

diagnostics-col-object = Objeto

diagnostics-errors = errores

diagnostics-focus-hint = Seleccionar y mostrar en el lienzo

diagnostics-show = Mostrar

# $errors, $warnings
diagnostics-validation-summary = Validación del modelo: { $errors ->
        [one] 1 error
       *[other] { $errors } errores
    }, { $warnings ->
        [one] 1 aviso
       *[other] { $warnings } avisos
    }.

diagnostics-warnings = avisos

## Force input

force-angle-hint = Ángulo en grados, en sentido antihorario desde +X de los ejes de la carga (+X global, o +x de la barra para cargas locales): 0° = +X, 90° = +Y, −90° = hacia abajo.

# $angle
force-angle-preset = Apuntar a { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Introducir las fuerzas como componentes X e Y

force-mode-polar = F, α

force-mode-polar-hint = Introducir las fuerzas como módulo y ángulo

## Inspector

inspector-bow = Curvatura inicial e₀

inspector-bow-hint = Imperfección inicial de curvatura e₀: la flecha en el centro de una barra inicialmente curva. Solo la usan el cálculo en segundo orden y el de pandeo.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } barra
       *[other] { $count } barras
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } nudo — apoyo
       *[other] { $count } nudos — apoyo
    }

inspector-euler-bernoulli = Euler–Bernoulli

inspector-euler-bernoulli-hint = Teoría de vigas esbeltas: las secciones planas permanecen normales al eje, por lo que se desprecia la deformación por cortante.

inspector-label = Símbolo / etiqueta

inspector-label-hint = Símbolo personalizado opcional (p. ej., A, C1, B2); déjelo vacío para usar el ID predeterminado

# $error
inspector-length-unavailable = no disponible ({ $error })

# $id, $name
inspector-load-case = Caso de carga { $id } { $name }

inspector-material = Material

inspector-member = Barra

inspector-missing = inexistente

inspector-mixed = <mixto>

inspector-no-profile = Ninguno

inspector-node = Nudo

# $error
inspector-not-moved = No movido: { $error }.

inspector-nothing-selected = No hay nada seleccionado.

inspector-profile = Perfil

inspector-properties = Propiedades

# $why
inspector-release-mechanism = Mecanismo: { $why }.

inspector-results-failed = El cálculo ha fallado: consulte la pestaña Diagnóstico, corrija el modelo y vuelva a calcular.

inspector-results-not-run = Aún no hay resultados: ejecute el cálculo para ver la deformada, los diagramas y las reacciones.

inspector-results-stale = El modelo ha cambiado desde el cálculo: vuelva a calcular para ver los resultados.

inspector-results-view = Vista de resultados

inspector-section = Sección

inspector-section-coords = Coordenadas

inspector-section-internal-forces = Esfuerzos (N / V / M)

inspector-section-loads = Cargas aplicadas

inspector-section-profile = Perfil y material

inspector-section-split = Dividir barra

inspector-section-springs = Muelles y asiento

inspector-section-support = Apoyo y coacciones

inspector-set-grid-origin = Situar aquí el (0, 0) de la cuadrícula

# $case
inspector-settlement = Asiento del apoyo en { $case }

inspector-settlement-hint = Desplazamiento impuesto de los grados de libertad coaccionados en este caso de carga (ejes globales). Los demás casos los mantienen en cero.

inspector-spring-hint = Rigidez de apoyo elástico en este grado de libertad (0 = ninguna). Un grado de libertad coaccionado rígidamente no puede tener además un muelle.

inspector-support = Apoyo

inspector-support-align-member = Alinear con la barra

inspector-support-angle = Ángulo

inspector-support-angle-hint = Giro antihorario de los ejes locales del apoyo (x', y') respecto a los globales (X, Y)

inspector-support-free = Libre

inspector-support-none = ninguno

inspector-theory = Teoría de vigas

inspector-timoshenko = Timoshenko

inspector-timoshenko-hint = Incluye la deformación por cortante, importante en barras cortas o de gran canto; requiere el área a cortante de la sección.

## Load cases, combinations and loads

load-cases-active = activo

load-cases-active-hint = Lo calcula Cálculo > Ejecutar

load-cases-add = Añadir caso de carga

# $id
load-cases-added = Añadido el caso de carga { $id }.

load-cases-axes-global = global

load-cases-axes-local = local

load-cases-axes-projected = proyectada

load-cases-category = Categoría

load-cases-category-custom = Personalizada

load-cases-category-dead = Permanente

load-cases-category-live = Sobrecarga de uso

load-cases-category-snow = Nieve

load-cases-category-wind = Viento

load-cases-current-hint = Caso actual: las cargas nuevas van aquí y el lienzo lo muestra

load-cases-delete = Eliminar

# $id, $nodal, $member
load-cases-deleted = Eliminado el caso de carga { $id } con { $nodal ->
        [one] { $nodal } carga nodal
       *[other] { $nodal } cargas nodales
    } y { $member ->
        [one] { $member } carga en barra
       *[other] { $member } cargas en barra
    }.

load-cases-empty = Aún no hay casos de carga: se crea uno con la primera carga.

load-cases-inactive = inactivo

# $id
load-cases-member-deleted = Eliminada la carga en barra { $id }.

load-cases-member-loads = Cargas en barra

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  caso { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  caso { $case }: { $values }

load-cases-no-loads = Aún no hay cargas: use la herramienta Carga nodal (L) o Carga en barra (Q).

# $id
load-cases-nodal-deleted = Eliminada la carga nodal { $id }.

load-cases-nodal-loads = Cargas nodales

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  caso { $case }: { $values }

load-cases-none = ninguno

load-cases-self-weight = peso propio

load-cases-self-weight-hint = Añade ρ·A·g de cada barra, generado al calcular

load-cases-sway = Desplome φ₀

load-cases-sway-hint = Imperfección global de desplome φ₀ de este caso de carga: una inclinación inicial de toda la estructura, usada solo en el cálculo en segundo orden.

load-cases-title = Casos de carga

load-clear-case = Borrar cargas

# $count, $case
load-clear-case-hint = Eliminar las { $count } carga(s) de { $case } (Ctrl+Z para deshacer)

# $count
load-cleared-log = Eliminadas { $count } carga(s).

load-combinations-add = Añadir combinación de carga…

load-combinations-delete = Eliminar

# $id, $name
load-combinations-deleted = Eliminada la combinación de carga { $id } «{ $name }».

load-combinations-edit = Editar

load-combinations-empty = Aún no hay combinaciones: añada una a partir de los casos de carga.

load-combinations-no-terms = sin casos de carga

# $factor, $case
load-combinations-term = { $factor } × caso { $case }

load-combinations-title = Combinaciones de carga

# $count
load-delete-selected = Eliminar ({ $count })

# $case, $name
load-editor-case = caso { $case } { $name }

# $case
load-editor-case-missing = caso { $case } (inexistente)

load-editor-delete = Eliminar carga

load-editor-global = Global

# $id, $case
load-editor-load = Carga { $id } · { $case }

load-editor-local = Local

# $count
load-editor-nodal-count = Cargas nodales: { $count }

load-editor-projected = Proyectada

load-moment-sign-hint = Positivo en sentido antihorario

load-select-all = Seleccionar todo

load-select-none = Borrar selección

load-varying-end-hint = Intensidad al final de la carga

load-varying-start-hint = Intensidad al inicio de la carga

## Member end connections

conn-axial-slider = Deslizadera axial (N liberado)

conn-badge-axial = deslizadera N

conn-badge-pin = rótula

conn-badge-rigid = rígido

conn-badge-shear = deslizadera V

conn-custom = Personalizado (N / V / M)

conn-end = Final

conn-end-node = final

conn-hint = Lo que cada extremo de barra transmite a su nudo. Articulado–articulado es una barra de celosía: en una sección sin inercia solo necesita EA.

conn-pinned = Articulado (M liberado)

conn-pinned-pinned = Articulado–Articulado

conn-pinned-rigid = Articulado–Rígido

conn-release-m = Liberar el momento flector M en este extremo (una rótula).

conn-release-n = Liberar el axil N en este extremo.

conn-release-v = Liberar el cortante V en este extremo.

conn-rigid = Rígido

conn-rigid-pinned = Rígido–Articulado

conn-rigid-rigid = Rígido–Rígido

conn-shear-slider = Deslizadera transversal (V liberado)

conn-start = Inicio

conn-start-node = inicio

conn-swap = Intercambiar extremos

conn-swap-hint = Intercambiar las uniones inicial y final.

conn-title = Uniones de extremo

## Member internal forces and member loads

member-forces-add-load = Añadir carga

member-forces-axial-disp = Axial u(x)

member-forces-clear-loads = Borrar todo

member-forces-col-end = Final

member-forces-col-max = Máx

member-forces-col-min = Mín

member-forces-col-qty = Magnitud

member-forces-col-start = Inicio

member-forces-deflection = Flecha v(x)

member-forces-no-loads = No hay cargas en esta barra.

member-forces-no-results = Ejecute Calcular para examinar los esfuerzos.

member-forces-station = Consultar en x:

member-load-at-end = al final

member-load-at-start = al inicio

member-load-delta-t = ΔT uniforme

member-load-delta-t-gradient = ΔT cara +y − cara −y

member-load-end = Final (desde el nudo inicial)

member-load-force = Fuerza puntual

member-load-linear = Variación lineal

member-load-moment = Momento puntual

member-load-partial = Uniforme, parte de la barra

member-load-position = Posición (desde el nudo inicial)

member-load-start = Inicio (desde el nudo inicial)

# $at, $f
member-load-summary-force = fuerza en { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = { $from } a { $to }: { $q1 } a { $q2 }

# $at, $m
member-load-summary-moment = momento en { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = { $from } a { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, gradiente { $gradient }

# $q
member-load-summary-uniform = uniforme { $q }

member-load-thermal = Variación de temperatura

member-load-uniform = Uniforme, toda la barra

## Project tree

tree-add-material = Añadir material…

tree-add-member-profile = Añadir perfil…

tree-add-section = Añadir sección…

tree-context-center = Centrar en el lienzo

tree-context-delete = Eliminar

tree-delete = Eliminar

tree-edit = Editar

# $id, $name
tree-material-deleted = Eliminado el material { $id } «{ $name }».

tree-materials = Materiales

tree-materials-empty = Aún no hay materiales: se crea uno con la primera barra.

# $id, $name
tree-member-profile-deleted = Eliminado el perfil de barra { $id } «{ $name }».

tree-member-profiles = Perfiles de barra

tree-member-profiles-empty = No hay perfiles: un perfil asigna una sección y un material en un solo paso.

tree-members = Barras

tree-members-empty = Aún no hay barras: use la herramienta Barra (M) entre dos puntos.

tree-nodes = Nudos

tree-nodes-empty = Aún no hay nudos: use la herramienta Nudo (N) o haga clic con ella en el lienzo.

# $id, $name
tree-section-deleted = Eliminada la sección { $id } «{ $name }».

tree-sections = Secciones

tree-sections-empty = Aún no hay secciones: se crea una con la primera barra.

# $restraints
tree-support-custom = apoyo { $restraints }

tree-support-elastic = elástico

tree-support-fixed = empotrado

tree-support-pinned = articulado

tree-support-roller-x = deslizante X

tree-support-roller-y = deslizante Y

# $base
tree-support-with-springs = { $base } + muelles

tree-title = Proyecto

## Result highlights

# $node
highlights-at-node = En el nudo { $node }

highlights-axial = Axil máximo

highlights-compression = compresión

highlights-deflection = Flecha máxima

# $count, $value, $source
highlights-governing = Máximo de { $count } resultados calculados: { $value } en { $source }

# $count
highlights-governs = Determinante entre los { $count } resultados calculados

# $member, $x
highlights-in-member = Barra { $member } en x = { $x }

highlights-moment = Momento flector máximo

highlights-negligible = Nada significativo en este resultado

highlights-next = Valor destacado siguiente

highlights-pin = Fijar

highlights-pin-hint = Mantener este valor en el dibujo como etiqueta mientras mira otros resultados

highlights-previous = Valor destacado anterior

highlights-reaction = Reacción de apoyo máxima

highlights-shear = Cortante máximo

highlights-show-governing = Mostrarlo

highlights-tension = tracción

highlights-title = Valores destacados

## Results tab

# $value, $node
results-at-node = { $value } en el nudo { $node }

results-auto-scale = Auto

# $quantity, $unit
results-col-end = { $quantity } final [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } máx [{ $unit }]

results-col-member = Barra

# $quantity, $unit
results-col-min = { $quantity } mín [{ $unit }]

results-col-node = Nudo

# $quantity, $unit
results-col-start = { $quantity } inicio [{ $unit }]

results-col-support = Apoyo

results-copy-tsv = Copiar como TSV

results-copy-tsv-hint = Valores separados por tabuladores con precisión completa, para hojas de cálculo

results-current-case = Caso de carga actual

# $scale
results-deformation-auto = deformación ×{ $scale }

results-deformation-manual = deformación ×

results-deformed = Deformada

results-diagram-none = ninguno

results-diagram-note = N, V dibujados hacia +y local; M del lado traccionado. Las escalas solo afectan al dibujo.

results-diagram-size = tamaño del diagrama

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Equilibrio verificado: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } respecto a { $point }; fuerza relativa { $force }, momento { $moment }, residuo algebraico { $algebraic } (tolerancia { $tolerance }); revisión del modelo { $revision }.

# $error
results-failed-with = El cálculo ha fallado: { $error }. No existen resultados para este modelo.

results-first-order = Cálculo lineal en primer orden

# $value, $member, $x
results-in-member = { $value } en la barra { $member } en x = { $x }

# $quantity
results-max-abs = Máx |{ $quantity }|

results-max-member-deflection = Flecha máxima de barra

results-max-nodal-displacement = Desplazamiento nodal máximo

results-not-run = No hay resultados. Cálculo > Ejecutar cálculo estático (F5) calcula cada caso de carga activo y cada combinación de carga.

results-reactions = Reacciones

results-reactions-note = Σ: suma de las reacciones; Mz sumado respecto al origen global.

results-reactions-sum = Σ (Mz respecto al origen)

results-run = Ejecutar cálculo

# $iterations, $parts, $residual, $change
results-second-order = Cálculo en segundo orden (P-Δ / P-δ): { $iterations } iteraciones, { $parts } partes por barra, residuo { $residual }, último cambio de desplazamiento { $change }. Las combinaciones se calculan directamente; la comprobación de equilibrio de abajo es sobre la estructura deformada.

results-show = Mostrar

results-sort-hint = Haga clic para ordenar

# $old, $current
results-stale-revision = Los resultados están desactualizados: el modelo cambió después del cálculo (los resultados son de la revisión { $old } del modelo; el modelo está ahora en la { $current }). Vuelva a ejecutar el cálculo para ver resultados.

results-summary = Resumen

results-table-displacements = Desplazamientos

results-table-member-forces = Esfuerzos en barras

results-table-reactions = Reacciones

# $id, $name
results-title-case = Caso de carga { $id } { $name }

# $id, $name
results-title-combination = Combinación { $id } { $name }

results-unsorted = Sin ordenar

## Status bar

# $status
status-analysis = Cálculo: { $status }

status-analysis-current = actualizado

status-analysis-failed = fallido

status-analysis-hint-diagnostics = Mostrar la pestaña Diagnóstico

status-analysis-hint-results = Mostrar la pestaña Resultados

status-analysis-not-run = no ejecutado

status-analysis-solving = calculando…

status-analysis-stale = desactualizado (modelo cambiado)

status-first-order = 1.er orden

# $grid
status-grid = Cuadrícula: { $grid }

status-grid-off = desactivada

# $spacing, $shown
status-grid-shown = { $spacing } (mostrada { $shown })

status-order-hint = Teoría de cálculo. Haga clic para abrir la configuración del cálculo.

status-prompt-3d = Vista 3D: arrastre para orbitar, arrastre con el botón derecho para desplazar, rueda para hacer zoom; V vuelve al editor 2D

status-prompt-grid-origin = Haga clic en el lienzo para situar el origen de la cuadrícula (Esc para cancelar)

status-prompt-member-end = Haga clic en el final de la barra (Esc para terminar)

status-prompt-member-load = Haga clic en una barra para añadir la carga en barra

status-prompt-member-start = Haga clic en el inicio de la barra

status-prompt-nodal-load = Haga clic en un nudo para añadir la carga nodal

status-prompt-node = Haga clic para colocar un nudo

status-prompt-select = Haga clic para seleccionar, Shift+clic para añadir o quitar, arrastre un recuadro para seleccionar varios

status-prompt-support = Haga clic en un nudo para asignarle el apoyo

status-second-order = 2.º orden

status-snap-free = libre

status-snap-grid = cuadrícula

# $id
status-snap-node = nudo { $id }

# $force, $length
status-units = Unidades: { $force }, { $length }

status-units-hint = Cambiar las unidades de visualización (Ver > Unidades de visualización…)

# $percent
status-zoom = Zoom: { $percent } %

status-zoom-hint = Haga clic para ajustar el modelo a la vista (Home)

## Toolbar

toolbar-2d-only = Se aplica a la vista 2D (pulse V)

toolbar-auto-solve = Cálculo automático: volver a calcular en segundo plano tras cada cambio

toolbar-fit-hint = Ajustar el modelo a la vista

toolbar-grid = Mostrar cuadrícula

toolbar-grid-origin = Cuadrícula (0,0)

toolbar-grid-origin-hint = Desplazar el origen de dibujo (0, 0) de la cuadrícula de forzado sin mover los nudos del modelo

toolbar-grid-origin-pick = Elegir en el lienzo

toolbar-grid-origin-reset = Restablecer (0, 0)

toolbar-grid-spacing = Espaciado de la cuadrícula

toolbar-labels = Etiquetas de nudos y barras

toolbar-loads = Cargas

toolbar-loads-hint = Mostrar las cargas del caso de carga actual

toolbar-panel-bottom = Panel de mensajes, resultados y diagnóstico

toolbar-panel-left = Panel del proyecto

toolbar-panel-right = Panel de propiedades

toolbar-show = Mostrar

toolbar-show-hint = Opciones de visualización: cuadrícula, etiquetas, cargas y forzado

toolbar-show-loads = Cargas

toolbar-snap-grid = Forzar a la cuadrícula

toolbar-snap-nodes = Forzar a los nudos

toolbar-solve = Calcular

toolbar-solve-hint = Calcular cada caso de carga activo y cada combinación de carga

toolbar-tools-3d = Las herramientas de edición funcionan en la vista 2D (pulse V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Cambiar entre el editor 2D y la vista 3D de solo lectura

toolbar-zoom-in = Acercar

toolbar-zoom-out = Alejar

## Workflow stages

stage-geometry = Geometría

stage-geometry-hint = Definir nudos, barras, perfiles y cuadrícula de forzado (1)

stage-loads = Cargas

stage-loads-hint = Definir casos de carga, combinaciones y cargas nodales y en barra (3)

stage-more-options = Opciones…

stage-results = Resultados

stage-results-hint = Examinar la deformada, los diagramas N/V/M, las reacciones y las tablas (4)

stage-supports = Apoyos

stage-supports-hint = Asignar condiciones de contorno, muelles y asientos (2)
