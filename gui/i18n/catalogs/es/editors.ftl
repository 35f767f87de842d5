### Editor windows

## Catalogue browser

catalog-all-families = Todas las series

catalog-no-match = Nada coincide con el filtro.

catalog-search-hint = Buscar…

## Cross-section editor

section-add-part = Añadir parte encima

section-angle = Angular (L)

section-apply-to-part = Aplicar a la parte seleccionada

section-area = Área A

section-asymmetric-i = Viga armada (alas desiguales)

section-auto-name = Nombre automático

section-auto-name-hint = Volver a nombrar la sección según su forma y dimensiones.

section-bottom-flange-thickness = Espesor del ala inferior t_fb

section-bottom-flange-width = Ancho del ala inferior b_b

section-built-up = Compuesta (partes apiladas)

section-center-x = Centro

section-channel = Perfil U (alas paralelas)

section-circular = Circular

section-composite-base = Mixta con el material base

section-custom-color = personalizado

section-diameter = Diámetro d

section-display-color = Color de visualización

section-duplicate-part = Duplicar

section-flange-slope = Pendiente del ala

section-flange-thickness = Espesor del ala t_f

section-flange-width = Ancho del ala b

section-flip-x = Voltear horizontalmente

section-flip-y = Voltear verticalmente

section-generic = Genérica (solo A e I)

section-height = Canto h (plano de flexión)

section-hollow-circular = Tubo circular (CHS)

section-hollow-rectangular = Tubo rectangular (RHS/SHS)

section-i-profile = Perfil I / H

section-inertia = Inercia I

section-leg-height = Ala vertical h

section-leg-thickness = Espesor del ala t

section-leg-width = Ala horizontal b

section-new-title = Sección nueva

# $error
section-not-saved = Sección no guardada: { $error }.

section-offset-x = Desplazamiento dx

section-offset-y = Desplazamiento dy

section-orientation = Orientación

section-part-draft = Parte que añadir

section-part-label = Etiqueta

section-part-material = Material

section-part-member-material = Material de la barra

section-parts = Partes

section-parts-empty = Aún no hay partes: prepare una abajo y añádala.

section-place-left = Izquierda

section-place-right = Derecha

section-preview-generic = Sin geometría: las propiedades se introducen directamente.

section-preview-invalid = Estas dimensiones no describen una forma válida.

section-problem-built-up = las partes no forman una sección compuesta válida

section-problem-built-up-empty = una sección compuesta necesita al menos una parte

section-problem-circle = el diámetro debe ser finito y positivo

section-problem-generic-area = el área A debe ser finita y positiva

section-problem-generic-inertia = la inercia I debe ser finita y no negativa

# $n
section-problem-part = la parte { $n } tiene dimensiones que no describen una forma válida

# $n
section-problem-part-offset = la parte { $n } tiene un desplazamiento que no es un número finito

section-problem-profile = las dimensiones deben ser positivas, y las alas, el alma, las paredes y los acuerdos deben caber dentro del contorno

section-problem-rect = el ancho y el canto deben ser finitos y positivos

section-profile-catalog = Catálogo de perfiles

section-rectangular = Rectangular

section-remove-part = Quitar

section-root-radius = Radio de acuerdo r

section-rotate-part = Girar 90°

section-rotated-90 = Girada 90° (eje débil)

section-rotated-90-hint = Gira la forma un cuarto de vuelta en sentido antihorario, de modo que la barra flecta alrededor del eje débil de la sección.

# $id, $name
section-saved = Sección { $id } «{ $name }» guardada.

section-stack-bottom = Abajo

section-stack-orientation = Pila completa

section-stack-top = Arriba

section-t-section = Sección en T

section-tapered-flange-thickness-hint = Medido a un cuarto del ancho del ala desde su borde (EN 10365).

section-tapered-i = I con alas inclinadas (IPN)

# $id
section-title = Sección { $id }

section-toe-radius = Radio de borde r₂

section-top-flange-thickness = Espesor del ala superior t_ft

section-top-flange-width = Ancho del ala superior b_t

section-wall-thickness = Espesor de pared t

section-web-thickness = Espesor del alma t_w

section-width = Ancho b

## Load combination editor

combination-add-case = Añadir caso

# $case
combination-case-missing = el caso de carga { $case } no existe

# $case
combination-case-missing-entry = { $case } (inexistente)

# $case
combination-case-repeated = el caso de carga { $case } aparece más de una vez

combination-description = Descripción

combination-factor = Factor γ

# $case
combination-factor-not-finite = el factor del caso de carga { $case } no es un número finito

combination-load-case = Caso de carga

combination-new-title = Combinación de carga nueva

combination-no-cases = añada al menos un caso de carga

# $error
combination-not-saved = Combinación de carga no guardada: { $error }.

combination-note = Superposición lineal Σ γ·caso, válida solo para este cálculo lineal. Los factores son suyos: ninguno procede de una norma de cálculo.

combination-remove = Quitar

# $id, $name
combination-saved = Combinación de carga { $id } «{ $name }» guardada.

combination-sway = Desplome φ₀

combination-sway-hint = Imperfección global de desplome de la combinación en el cálculo en segundo orden (no se usan los ángulos de sus casos).

combination-sway-too-large = La imperfección de desplome debe ser menor que 0.5 rad en valor absoluto.

# $id
combination-title = Combinación de carga { $id }

## Material editor

material-catalog = Catálogo de materiales

material-density = Densidad ρ

material-disclaimer = Elástico lineal isótropo idealizado. Sin comprobaciones de dimensionado.

material-family-aluminium = Aluminio

material-family-concrete = Hormigón

material-family-masonry = Fábrica

material-family-steel = Acero

material-family-timber = Madera

material-new-title = Material nuevo

# $error
material-not-saved = Material no guardado: { $error }.

material-poisson-ratio = Coeficiente de Poisson ν

material-problem-alpha = la dilatación térmica α debe ser finita y no negativa

material-problem-density = la densidad ρ debe ser finita y no negativa

material-problem-e = el módulo de Young E debe ser finito y positivo

material-problem-nu = el coeficiente de Poisson ν debe ser finito y estar en (−1, 0.5)

# $id, $name
material-saved = Material { $id } «{ $name }» guardado.

material-thermal-expansion = Dilatación térmica α

material-thermal-expansion-hint = Coeficiente de dilatación térmica lineal. 0 significa sin indicar: se rechazan las cargas térmicas sobre barras de este material.

# $id
material-title = Material { $id }

material-young-modulus = Módulo de Young E

## Member profile editor

profile-base-material = Material base

profile-color-hint = El color de visualización de la sección: todos los perfiles de esta sección lo comparten. El color nunca afecta a los resultados.

profile-default-theory = Teoría predeterminada

profile-edit-section = Editar…

profile-family-chs = Tubo / CHS

profile-family-equal-angle = Angular de lados iguales

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (alas inclinadas)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Angular de lados desiguales

profile-family-upe = UPE

profile-new-material = Nuevo…

profile-new-section = Nueva…

profile-new-title = Perfil de barra nuevo

# $error
profile-not-saved = Perfil de barra no guardado: { $error }.

profile-problem-material = elija un material que exista

profile-problem-section = elija una sección que exista

# $id, $name
profile-saved = Perfil de barra { $id } «{ $name }» guardado.

# $id
profile-title = Perfil de barra { $id }

## Member window

member-window-add-load = Añadir carga en el caso actual

member-window-edit-material = Editar material…

member-window-edit-section = Editar sección…

member-window-loads = Cargas en barra

member-window-properties = Estructura y propiedades

member-window-results = Resultados

# $id
member-window-title = Barra { $id }

## Truss generator

truss-add-supports = Añadir apoyo articulado + apoyo deslizante

truss-connections = Uniones

truss-generate = Generar

# $style, $nodes, $members
truss-generated = Celosía { $style } generada: { $nodes } nudos, { $members } barras.

truss-height = Altura (H)

truss-origin = Origen

truss-panels = Recuadros

# $nodes, $members
truss-preview-summary = { $nodes } nudos, { $members } barras

truss-span = Luz (L)

truss-style = Tipo de celosía

truss-title = Generar celosía
