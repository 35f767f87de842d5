### Editing tools and their messages

## Editing tools

tool-add-node = Añadir nudo

# $count
tool-apply-to-members = Aplicar a las barras seleccionadas ({ $count })

# $count
tool-apply-to-nodes = Aplicar a los nudos seleccionados ({ $count })

# $material
tool-default-material-created = Creado «{ $material }» predeterminado para las barras nuevas.

# $section
tool-default-section-created = Creada «{ $section }» predeterminada para las barras nuevas.

# $material, $section
tool-defaults-created = Creados «{ $material }» y «{ $section }» predeterminados para las barras nuevas.

tool-delete-selected = Eliminar selección

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Eliminados: { $nodes ->
        [one] { $nodes } nudo
       *[other] { $nodes } nudos
    }, { $members ->
        [one] { $members } barra
       *[other] { $members } barras
    }, { $supports ->
        [one] { $supports } apoyo
       *[other] { $supports } apoyos
    }, { $nodal ->
        [one] { $nodal } carga nodal
       *[other] { $nodal } cargas nodales
    }, { $member ->
        [one] { $member } carga en barra
       *[other] { $member } cargas en barra
    }.

tool-error-all-zero = todas las componentes son nulas

# $id
tool-error-coincident = el nudo { $id } ya está en esa posición

# $id
tool-error-duplicate-member = la barra { $id } ya une estos dos nudos

tool-error-load-outside-member = una posición está fuera de la barra, o la longitud cargada es nula

tool-error-position-non-finite = la posición no es un número finito

tool-error-value-non-finite = un valor no es un número finito

tool-error-zero-length = ambos extremos están en la misma posición (barra de longitud nula)

tool-first-in-model = Primero del modelo

tool-load-case = Caso de carga

# $id
tool-load-case-created = Creado el caso de carga { $id } para la carga nueva.

tool-load-global-axes = Global X/Y

tool-load-local-axes = Local x/y

tool-load-no-target-member = Carga no añadida: la barra de destino no existe.

tool-load-no-target-node = Carga no añadida: el nudo de destino no existe.

# $error
tool-load-not-added = Carga no añadida: { $error }.

tool-load-projected-axes = Proyectada

tool-load-projected-hint = Carga global por unidad de longitud proyectada (qy por ΔX horizontal, qx por ΔY vertical – p. ej., nieve sobre una cubierta inclinada)

tool-material = Material

tool-member = Barra

# $id, $start, $end
tool-member-added = Añadida la barra { $id } del nudo { $start } al nudo { $end }.

tool-member-hint = Haga clic en el inicio y luego en el final. El dibujo continúa desde el nudo final; Esc lo detiene.

tool-member-load = Carga en barra

# $id, $member, $case
tool-member-load-added = Añadida la carga en barra { $id } sobre la barra { $member } (caso { $case }).

tool-member-load-click-member = Haga clic en una barra para cargarla.

tool-member-load-hint = Haga clic en una barra para añadir esta carga. Las cargas distribuidas son por metro de longitud de barra; las posiciones se miden desde el nudo inicial de la barra.

# $error
tool-member-not-added = Barra no añadida: { $error }.

tool-no-load-case-hint = Aún no hay caso de carga: se crea uno con la primera carga.

tool-no-material-hint = Aún no hay material ni sección: se crean valores predeterminados con la primera barra.

tool-no-profile = Ninguno (material y sección)

tool-nodal-load = Carga nodal

# $id, $node, $case
tool-nodal-load-added = Añadida la carga nodal { $id } en el nudo { $node } (caso { $case }).

tool-nodal-load-click-node = Haga clic en un nudo para cargarlo.

tool-nodal-load-hint = Haga clic en un nudo para añadirle esta carga. Ejes globales: +X a la derecha, +Y hacia arriba, +Mz en sentido antihorario.

tool-node = Nudo

# $id, $x, $y, $unit
tool-node-added = Añadido el nudo { $id } en ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = El nudo { $id } ya existe ahí.

tool-node-hint = Haga clic en el lienzo para colocar un nudo, o introduzca coordenadas exactas.

# $error
tool-node-not-added = Nudo no añadido: { $error }.

tool-profile = Perfil

tool-section = Sección

tool-select = Seleccionar

tool-select-hint = Haga clic para seleccionar, Shift+clic para añadir o quitar, arrastre un recuadro para seleccionar. Del elimina.

tool-support = Apoyo

tool-support-click-node = Haga clic en un nudo para asignarle un apoyo.

tool-support-custom = Personalizado

tool-support-fixed = Empotramiento

tool-support-hint = Haga clic en un nudo para asignarle el apoyo.

tool-support-pinned = Articulado

tool-support-remove = Quitar apoyo

tool-support-remove-hint = Haga clic en nudos para quitar su apoyo

tool-support-roller-x = Deslizante (se desliza según X)

tool-support-roller-y = Deslizante (se desliza según Y)

# $count
tool-support-updated = Apoyo actualizado en { $count ->
        [one] { $count } nudo
       *[other] { $count } nudos
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Entity names

# $id
entity-load-case = caso de carga { $id }

# $id
entity-load-combination = combinación de carga { $id }

# $id
entity-material = material { $id }

# $id
entity-member = barra { $id }

# $id
entity-member-load = carga en barra { $id }

# $id
entity-member-profile = perfil de barra { $id }

# $id
entity-nodal-load = carga nodal { $id }

# $id
entity-node = nudo { $id }

# $id
entity-section = sección { $id }

# $id
entity-support = apoyo en el nudo { $id }

## Load direction buttons

load-direction-components-hint = Introducir en su lugar componentes con signo, para una carga inclinada o con ambas componentes

load-direction-down = Hacia abajo (−Y)

load-direction-left = Hacia la izquierda (−X)

load-direction-right = Hacia la derecha (+X)

load-direction-up = Hacia arriba (+Y)

## Merge

# $count
merge-done = { $count ->
        [one] { $count } barra unida a su vecina.
       *[other] { $count } barras unidas a sus vecinas.
    }

# $first, $second
merge-error-adjacent = Las barras { $first } y { $second } no se encuentran en un nudo; no se ha unido nada.

merge-error-bow = Una barra con imperfección de curvatura no se puede unir; no se ha unido nada.

# $first, $second
merge-error-collinear = Las barras { $first } y { $second } no están sobre una misma recta; no se ha unido nada.

# $node
merge-error-node = El nudo { $node } lo usa otra barra, un apoyo o una carga; no se ha unido nada.

# $first, $second
merge-error-properties = Las barras { $first } y { $second } difieren en tipo, material, sección, perfil o teoría de vigas; no se ha unido nada.

# $first, $second
merge-error-released = Las barras { $first } y { $second } no están unidas rígidamente entre sí; no se ha unido nada.

# $first, $second
merge-error-thermal = Las barras { $first } y { $second } tienen cargas térmicas distintas; no se ha unido nada.

## Messages log severities

log-error = ERROR

log-info = INFO

log-warning = AVISO

## Reverse

# $count
reverse-done = { $count ->
        [one] { $count } barra invertida.
       *[other] { $count } barras invertidas.
    }

## Split

split-button = Dividir

# $members, $count
split-done = { $members ->
        [one] 1 barra dividida en { $count } partes.
       *[other] { $members } barras divididas en { $count } partes cada una.
    }

# $max, $count
split-error-count = Una barra se puede dividir en 2 a { $max } partes, no en { $count }.

# $node, $member
split-error-node = El nudo { $node } ya está donde se dividiría la barra { $member }; no se ha cambiado nada.

# $member
split-error-short = La barra { $member } es demasiado corta para dividirla en tantas partes.

split-hint = Dividir cada barra seleccionada en partes iguales unidas por nudos nuevos

split-parts = Partes

split-title = Dividir barras

## Undo and redo labels

# $count
history-add-many = añadir { $count ->
        [one] { $count } objeto
       *[other] { $count } objetos
    }

# $object
history-add-one = añadir { $object }

history-analysis-settings = cambiar la configuración del cálculo

# $count
history-delete-many = eliminar { $count ->
        [one] { $count } objeto
       *[other] { $count } objetos
    }

# $object
history-delete-one = eliminar { $object }

# $count
history-edit-many = editar { $count ->
        [one] { $count } objeto
       *[other] { $count } objetos
    }

# $object
history-edit-one = editar { $object }

history-nothing = nada
