### Menus, window titles and application-wide messages

## About window

about-close = Cerrar

about-summary = Análisis estructural 2D de vigas, celosías y pórticos.

# $version
about-version = Versión { $version }

## Analysis runs and analysis settings

# $error
analysis-failed = El cálculo ha fallado: { $error }.

# $cases, $combinations
analysis-finished = Cálculo estático lineal terminado: { $cases ->
        [one] { $cases } caso de carga
       *[other] { $cases } casos de carga
    }, { $combinations ->
        [one] { $combinations } combinación
       *[other] { $combinations } combinaciones
    }, comprobaciones de equilibrio superadas.

# $cases, $combinations
analysis-finished-second-order = Cálculo de segundo orden terminado: { $cases ->
        [one] { $cases } caso de carga
       *[other] { $cases } casos de carga
    }, { $combinations ->
        [one] { $combinations } combinación
       *[other] { $combinations } combinaciones
    }, comprobaciones de equilibrio superadas.

analysis-first-order = Primer orden lineal

analysis-nothing-to-run = Cálculo no ejecutado: el modelo no tiene casos de carga activos ni combinaciones de carga.

analysis-second-order = Segundo orden (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Tolerancia de desplazamiento

analysis-settings-max-iterations = Iteraciones máximas

analysis-settings-residual-tolerance = Tolerancia del residuo

analysis-settings-second-order-note = El segundo orden resuelve el equilibrio sobre la estructura deformada (solo giros moderados) y calcula directamente cada combinación de carga; los resultados nunca se superponen. Las imperfecciones actúan solo en segundo orden.

analysis-settings-subdivisions = Partes por barra

analysis-settings-subdivisions-hint = Cada barra sometida a flexión se divide en este número de partes para el cálculo en segundo orden y el de pandeo (1 a 100). Más partes siguen con mayor precisión la flexión de las barras esbeltas.

analysis-settings-theory = Teoría

analysis-settings-title = Configuración del cálculo

## Application

# $version
app-started = Quillvane { $version } iniciado.

# $file
title-recovered = recuperado de { $file }

## Automatic re-analysis

# $error
auto-solve-failed = Cálculo automático: el cálculo ha fallado ({ $error }). Los resultados permanecen ocultos hasta que el modelo vuelva a ser válido; consulte Diagnóstico.

auto-solve-unavailable = El cálculo automático no pudo iniciar un hilo en segundo plano y se ha desactivado; use Calcular (F5).

## Context menus

context-assign-profile = Asignar perfil

context-draw-member = Dibujar barra desde aquí

context-member-window = Ventana de la barra…

## Default names of new items

name-bottom = inferior

name-built-up = Compuesta

# $id
name-combination = Combinación { $id }

name-generic = Genérica

name-girder = Viga

# $id
name-load-case = Caso de carga { $id }

name-minor-axis = eje débil

name-pipe = Tubo

name-profile = Perfil

name-rect = Rect

name-round = Redondo

name-taper = variable

name-top = superior

name-web = alma

## Dialog buttons

dialog-apply = Aplicar

dialog-cancel = Cancelar

dialog-name = Nombre

dialog-name-required = se requiere un nombre

dialog-ok = Aceptar

## Display units

units-area = Área de la sección

units-displacement = Desplazamiento

units-distributed-load = Carga distribuida

units-force = Fuerza

units-hint = Cómo se muestran e introducen los valores. El modelo se guarda en SI, por lo que cambiar las unidades nunca lo modifica a él ni a los resultados.

units-inertia = Momento de inercia

units-length = Longitud, coordenadas

units-moment = Momento

units-preset-fine = Detalle fino (mm, N, MPa)

units-preset-si = SI puro (m, N, Pa)

units-preset-structural = Estructural (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Estructural, GPa

units-rotation = Giro

units-section-dimension = Dimensiones de la sección

units-stress = Tensión, E

units-title = Unidades de visualización

## Edit actions

# $nodes, $members
edit-clipboard-text = Selección de Quillvane: { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }

# $nodes, $members
edit-copied = Copiados { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    } y { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }.

edit-copy-nothing = Nada que copiar: seleccione nudos o barras.

edit-copy-pick-base = Haga clic en el punto de inserción de la copia (Esc para cancelar)

# $error
edit-paste-failed = Error al pegar: { $error }.

edit-paste-non-finite = Error al pegar: el desplazamiento de pegado produce coordenadas no finitas.

edit-paste-pick-target = Haga clic donde desea pegar (Esc para cancelar)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } carga de casos de carga eliminados no se ha pegado.
       *[other] { $count } cargas de casos de carga eliminados no se han pegado.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] { $count } barra omitida
       *[other] { $count } barras omitidas
    }: material o sección eliminados)

# $nodes, $members
edit-pasted = Pegados { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    } y { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }.

# $error
edit-redo-failed = Error al rehacer: { $error }. Se ha borrado el historial de edición.

# $what
edit-redone = Rehecho: { $what }.

# $error
edit-undo-failed = Error al deshacer: { $error }. Se ha borrado el historial de edición.

# $what
edit-undone = Deshecho: { $what }.

## Elastic buckling

# $error
buckling-failed = El cálculo de pandeo elástico ha fallado: { $error }

# $modes, $alpha
buckling-finished = Cálculo de pandeo elástico terminado: { $modes ->
        [one] { $modes } modo
       *[other] { $modes } modos
    }, menor factor de carga crítica α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Modo { $mode }: α_cr = { $alpha }

buckling-no-compression = Sin factor de carga crítica: ninguna barra está comprimida.

buckling-note = Las formas modales están normalizadas (traslación máxima 1) y son adimensionales; corresponden a la estructura perfecta.

buckling-nothing-to-run = No hay ningún caso de carga ni combinación que analizar a pandeo.

buckling-show-static = Resultado estático

buckling-stale = Los modos de pandeo están desactualizados: el modelo ha cambiado. Vuelva a ejecutar el pandeo elástico.

# $source, $parts
buckling-summary = Factores de carga crítica de { $source } ({ $parts } partes por barra):

buckling-title = Pandeo elástico

## File workflows

# $error
file-autosave-failed = Error en el guardado automático: { $error }. Guarde el proyecto para conservar sus cambios.

# $path
file-autosave-paused = Guardado automático en pausa: { $path } es una copia de recuperación de una sesión anterior. Ábrala para recuperar el trabajo que contiene; el guardado automático se reanuda entonces.

file-changed-overwrite = Sobrescribir

file-changed-save-as = Guardar como…

# $path
file-changed-text = Otro programa ha modificado { $path } desde que se abrió o se guardó por última vez aquí. Sobrescribirlo descarta esos cambios.

file-changed-title = Archivo modificado en el disco

file-error-ok = Aceptar

file-error-title = Error

# $error
file-example-failed = No se pudo abrir el ejemplo integrado: { $error }

# $name
file-example-opened = Se ha abierto el proyecto de ejemplo «{ $name }». No se guarda en ningún sitio hasta que usted lo guarde.

file-exists-replace = Reemplazar

# $path
file-exists-text = { $path } ya existe. ¿Reemplazarlo por este proyecto?

file-exists-title = El archivo existe

file-filter-name = Proyecto de Quillvane

file-missing-save = Guardar de todos modos

# $path
file-missing-text = { $path } se ha eliminado o movido desde que se abrió o se guardó por última vez aquí.

file-new-project = Proyecto nuevo.

# $path, $error
file-open-failed = No se pudo abrir { $path }: { $error }

# $path, $nodes, $members
file-opened = Abierto { $path } ({ $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }).

# $copy, $project
file-recovered = Se recuperó el trabajo no guardado de { $project } desde la copia de recuperación { $copy }. Guarde el proyecto para conservarlo; la copia se elimina una vez guardado el proyecto.

# $copy
file-recovered-untitled = Se recuperó el trabajo no guardado desde la copia de recuperación { $copy } como un proyecto sin título. Guárdelo para conservar el trabajo; la copia se elimina una vez guardado el proyecto.

# $path
file-recovery-exists = Existe una copia de recuperación de una sesión anterior: { $path }. Ábrala para recuperar el trabajo no guardado; nunca se carga automáticamente.

# $path, $error
file-save-failed = No se pudo guardar { $path }: { $error }

# $path, $error
file-save-failed-kept = No se pudo guardar { $path }: { $error }. El archivo existente no se modificó.

# $path
file-saved = Guardado { $path }.

file-unsaved-cancel = Cancelar

file-unsaved-discard = Descartar cambios

file-unsaved-save = Guardar

# $name
file-unsaved-text = «{ $name }» tiene cambios sin guardar.

file-unsaved-title = Cambios sin guardar

file-validation-clean = La validación del modelo no encontró ningún problema.

## Menus

menu-analysis = Cálculo

menu-analysis-auto-solve = Cálculo automático

menu-analysis-buckling = Ejecutar pandeo elástico

menu-analysis-run = Ejecutar cálculo estático

menu-analysis-settings = Configuración del cálculo…

menu-edit = Edición

menu-edit-autosave = Guardar automáticamente una copia de recuperación

menu-edit-autosave-hint = Cada minuto mientras haya cambios sin guardar, junto al archivo del proyecto

menu-edit-copy = Copiar

menu-edit-paste = Pegar

menu-edit-paste-offset = Desplazamiento de pegado

# $what
menu-edit-redo = Rehacer { $what }

menu-edit-redo-empty = Rehacer

# $what
menu-edit-undo = Deshacer { $what }

menu-edit-undo-empty = Deshacer

menu-file = Archivo

menu-file-example = Abrir proyecto de ejemplo

menu-file-example-hint = Abrir una pequeña estructura de ejemplo integrada; no se guarda en ningún sitio hasta que usted la guarde

menu-file-export-report = Exportar informe (DOCX)…

menu-file-export-svg = Exportar SVG…

menu-file-new = Nuevo

menu-file-open = Abrir…

menu-file-quit = Salir

menu-file-save = Guardar

menu-file-save-as = Guardar como…

menu-geometry = Geometría

menu-geometry-merge = Unir las barras seleccionadas

menu-geometry-merge-disabled = Seleccione primero dos o más barras

menu-geometry-merge-hint = Unir en una sola barra las barras seleccionadas que están sobre una misma recta

menu-geometry-reverse = Invertir el sentido de la barra

menu-geometry-reverse-hint = Intercambiar los nudos inicial y final de las barras seleccionadas

menu-geometry-split = Dividir las barras seleccionadas…

menu-geometry-split-disabled = Seleccione primero una o más barras

menu-geometry-truss = Generar celosía…

menu-help = Ayuda

menu-help-about = Acerca de Quillvane

menu-settings = Configuración

menu-view = Ver

menu-view-3d = Vista 3D

menu-view-callouts = Etiquetas de resultados

menu-view-callouts-hint = Mostrar los valores de resultado fijados como etiquetas en el lienzo

menu-view-dark = Tema oscuro

menu-view-dimensions = Líneas de cota

menu-view-dimensions-hint = Mostrar las longitudes de las barras como líneas de cota en el lienzo

menu-view-fit = Ajustar vista

menu-view-grid = Mostrar cuadrícula

menu-view-light = Tema claro

menu-view-member-labels = Etiquetas de barras

menu-view-member-window-on-click = Abrir la ventana de la barra al hacer clic

menu-view-member-window-on-click-hint = Sin esta opción, haga doble clic en una barra para abrir su ventana.

menu-view-node-labels = Etiquetas de nudos

menu-view-panel-bottom = Panel inferior

menu-view-panel-left = Panel del proyecto

menu-view-panel-right = Panel de propiedades

menu-view-settings = Configuración…

menu-view-theme-system = Tema del sistema

menu-view-units = Unidades de visualización…

menu-view-zoom-in = Acercar

menu-view-zoom-out = Alejar

## Report export

report-analysis-failed = El cálculo ha fallado, por lo que no se ha escrito ningún informe. Consulte Mensajes y Diagnóstico.

report-buckling = Resultado de pandeo elástico

report-buckling-none = Ejecute el pandeo elástico (menú Cálculo) para incluirlo.

report-figures = Dibujos (geometría, cargas, deformada, N/V/M)

report-filter-name = Documento de Word

report-results-current = El informe usa los resultados de cálculo actuales.

report-results-will-run = No hay resultados actuales: el cálculo se ejecuta antes de escribir el informe.

report-title = Exportar informe (DOCX)

## SVG export

# $mode, $alpha
export-buckling-mode = El dibujo muestra el modo de pandeo { $mode } (α_cr = { $alpha }). Para exportar resultados estáticos, elija el resultado estático en la vista de pandeo de la pestaña Resultados.

export-cancel = Cancelar

# $path
export-cancelled = Exportación cancelada: no se ha escrito { $path }.

# $file
export-cancelling = Deteniendo la exportación de { $file }…

export-close-keep = Seguir trabajando

export-close-stop = Detener y cerrar

# $file
export-close-text = La exportación de { $file } sigue en curso. ¿Esperar a que termine y cerrar entonces, o detenerla y cerrar ahora?

export-close-title = Exportación en curso

export-close-wait = Esperar y cerrar

# $file
export-close-waiting = Esperando a que termine la exportación de { $file }; después se cerrará la ventana.

export-confirm = Exportar…

export-deformed = Deformada

export-diagram = Diagrama

export-diagram-none = ninguno

# $path
export-done = Exportado { $path }.

# $path
export-exists-text = { $path } ya existe. ¿Reemplazarlo por esta exportación?

# $path, $error
export-failed = No se pudo escribir { $path }: { $error }

# $path, $error
export-failed-kept = No se pudo escribir { $path }: { $error }. El archivo existente no se modificó.

export-filter-name = Dibujo SVG

export-height = Al

export-labels = Etiquetas de nudos y barras

export-loads = Cargas del caso de carga actual

export-loads-combination-hint = Las combinaciones no tienen un único caso de carga, por lo que no se dibujan flechas de carga.

export-no-results = No hay resultados actuales: ejecute el cálculo para exportarlos.

export-page = Página

# $file
export-progress = Exportando { $file }…

# $file, $percent
export-progress-percent = Exportando { $file }… { $percent } %

export-reactions = Reacciones

export-theme = Tema

export-theme-color = Color

export-theme-print = Impresión (negro)

export-title = Exportar SVG

export-width = An

## Settings window and settings file

settings-appearance-hint-dark = Colores del tema oscuro (cada tema conserva los suyos). El primario y el secundario atenuado también colorean los botones. Los colores de resaltado y selección del lienzo siempre se mantienen.

settings-appearance-hint-light = Colores del tema claro (cada tema conserva los suyos). El primario y el secundario atenuado también colorean los botones. Los colores de resaltado y selección del lienzo siempre se mantienen.

settings-deformed = Deformada

settings-dimming = Atenuación del secundario

settings-done = Hecho

settings-frames = Barras de pórtico

settings-grid = Cuadrícula

# $path, $error
settings-invalid-file = El archivo de configuración { $path } no es válido ({ $error }); se usan los valores predeterminados.

settings-labels = Etiquetas

settings-language = Idioma

# $language
settings-language-system = Sistema ({ $language })

settings-loads = Cargas

settings-nodal-load-components = Flechas Fx / Fy separadas

settings-nodal-load-display = Visualización de fuerzas nodales

settings-nodal-load-resultant = Una sola flecha girada

settings-nodes = Nudos

# $error
settings-not-saved = Configuración no guardada: { $error }.

settings-preview = Botones

settings-preview-primary = Primario

settings-preview-secondary = Secundario

settings-primary = Botones primarios

settings-reset-all = Restablecer todo

settings-reset-color = Restablecer valor predeterminado

settings-secondary = Botones secundarios

settings-section-behavior = Comportamiento

settings-supports = Apoyos

settings-tab-canvas = Colores del lienzo

settings-tab-general = General

settings-tab-ui = Botones e interfaz

settings-theme = Tema

settings-title = Configuración

settings-trusses = Barras de celosía

settings-units = Unidades de visualización de este proyecto…

# $path, $error
settings-unreadable-file = No se puede leer la configuración { $path } ({ $error }); se usan los valores predeterminados.
