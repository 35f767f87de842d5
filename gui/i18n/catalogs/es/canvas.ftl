### Canvas and 3D view

## 3D view

# $scale
view3d-badge-deformation = Deformación × { $scale } · desplazamientos amplificados

# $scale
view3d-badge-profile = Escala de perfil { $scale }× · secciones no dibujadas a tamaño real

view3d-buckling-2d-only = Sin deformar: las formas modales de pandeo se muestran en la vista 2D

view3d-buckling-stale = Sin deformar: los modos de pandeo están desactualizados

view3d-deformed = Deformada del resultado mostrado, secciones giradas con la flecha

view3d-fit = Ajustar

view3d-fit-hint = Ajustar el modelo a la vista (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } barra tiene una sección genérica (sin forma): eje discontinuo
       *[other] { $count } barras tienen una sección genérica (sin forma): ejes discontinuos
    }

view3d-ghost = Sin deformar

view3d-ghost-hint = Mostrar la estructura sin deformar como alambre tenue detrás de la deformada

# $count
view3d-invalid = { $count ->
        [one] { $count } barra tiene dimensiones de sección no válidas: eje discontinuo
       *[other] { $count } barras tienen dimensiones de sección no válidas: ejes discontinuos
    }

view3d-joints = Uniones

view3d-joints-auto = Auto

view3d-joints-auto-hint = Las barras terminan en la cara de una barra que continúa a través de la unión; las esquinas se cortan a inglete

view3d-joints-hint = Cómo se dibujan los extremos de las barras donde se encuentran. Solo dibujo: el modelo de cálculo no tiene geometría de uniones.

view3d-joints-miter = Inglete

view3d-joints-miter-hint = Cada esquina se corta por la bisectriz del ángulo entre las barras

view3d-joints-square = Solape

view3d-joints-square-hint = Extremos rectos en el nudo; los sólidos se atraviesan

view3d-no-displacement = Sin deformar: no hay desplazamiento que mostrar

view3d-orthographic = Orto

view3d-perspective = Persp

view3d-preset-front = Frente

view3d-preset-front-hint = Vista frontal: el plano XY del modelo, como en el editor 2D

view3d-preset-iso = Iso

view3d-preset-iso-hint = Vista isométrica

view3d-preset-side = Lateral

view3d-preset-side-hint = Vista lateral: el plano YZ

view3d-preset-top = Planta

view3d-preset-top-hint = Vista en planta: mirando hacia abajo sobre el plano XZ

view3d-profile = Perfil

view3d-profile-hint = Multiplica solo las dimensiones de las secciones; las posiciones y longitudes de las barras se mantienen reales

view3d-profile-real = Real 1×

view3d-profile-real-hint = Dibujar cada sección a su tamaño real

view3d-projection-hint = Cambiar entre proyección ortográfica y perspectiva

view3d-read-only = Vista 3D de solo lectura: arrastre para orbitar, arrastre con el botón derecho o Shift+arrastrar para desplazar, rueda para hacer zoom; V vuelve al editor 2D

view3d-results-failed = Sin deformar: el último cálculo ha fallado

view3d-results-missing = Sin deformar: el caso de carga o la combinación seleccionada no tiene resultado

view3d-results-stale = Sin deformar: los resultados están desactualizados (vuelva a calcular para ver la deformada)

# $count
view3d-skipped = { $count ->
        [one] { $count } barra no dibujada (nudos inexistentes o coincidentes)
       *[other] { $count } barras no dibujadas (nudos inexistentes o coincidentes)
    }

view3d-style-hint = Cómo se dibujan las barras

view3d-style-shaded = Sombreado

view3d-style-shaded-edges = Sombreado + aristas

view3d-style-wireframe = Alambre

## Canvas captions and labels

# $mode, $source, $alpha
canvas-buckling-mode = Modo de pandeo { $mode } de { $source }: α_cr = { $alpha } (forma normalizada)

canvas-buckling-stale = Los modos de pandeo están desactualizados: el modelo ha cambiado

canvas-empty-members = M   dibujar barras entre nudos

canvas-empty-model = Modelo vacío

canvas-empty-nodes = N   colocar nudos en la cuadrícula

canvas-empty-open = Ctrl+O   abrir un proyecto existente

canvas-empty-title = Empezar una estructura nueva

# $value
canvas-load-local = { $value } (local)

# $value
canvas-load-projected = { $value } (proy.)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, gradiente { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Cargas: caso { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Cargas: caso { $id } { $name } + peso propio

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    } — no dibujados (coordenadas de nudo inexistentes o no finitas): { $undrawn_nodes ->
        [one] { $undrawn_nodes } nudo
       *[other] { $undrawn_nodes } nudos
    }, { $undrawn_members ->
        [one] { $undrawn_members } barra
       *[other] { $undrawn_members } barras
    }

# $scale
canvas-results-deformation = escala de deformación ×{ $scale }

# $kind
canvas-results-diagram = diagrama de { $kind }

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 en todas partes

canvas-results-failed = El cálculo ha fallado: no hay resultados (consulte Diagnóstico).

# $source
canvas-results-missing = No hay resultados para { $source }.

# $source
canvas-results-missing-case = No hay resultados para { $source } (¿inactivo al calcular?).

canvas-results-no-displacement = no hay desplazamiento que mostrar

# $source
canvas-results-source = Resultados: { $source }

canvas-results-stale = Los resultados están desactualizados: vuelva a ejecutar el cálculo (F5).

canvas-support-free = libre
