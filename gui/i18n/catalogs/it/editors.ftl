### Editor windows

## Catalogue browser

catalog-all-families = Tutte le serie

catalog-no-match = Nessun elemento corrisponde al filtro.

catalog-search-hint = Cerca…

## Cross-section editor

section-add-part = Aggiungi parte sopra

section-angle = Angolare (L)

section-apply-to-part = Applica alla parte selezionata

section-area = Area A

section-asymmetric-i = Trave composta saldata (ali diverse)

section-auto-name = Nome automatico

section-auto-name-hint = Rinominare la sezione in base a forma e dimensioni.

section-bottom-flange-thickness = Spessore ala inferiore t_fb

section-bottom-flange-width = Larghezza ala inferiore b_b

section-built-up = Composta (parti sovrapposte)

section-center-x = Centro

section-channel = Profilo a U (ali parallele)

section-circular = Circolare

section-composite-base = Composta con il materiale di base

section-custom-color = personalizzato

section-diameter = Diametro d

section-display-color = Colore di visualizzazione

section-duplicate-part = Duplica

section-flange-slope = Pendenza dell’ala

section-flange-thickness = Spessore dell’ala t_f

section-flange-width = Larghezza dell’ala b

section-flip-x = Rifletti orizzontalmente

section-flip-y = Rifletti verticalmente

section-generic = Generica (solo A e I)

section-height = Altezza h (piano di flessione)

section-hollow-circular = Tubo circolare (CHS)

section-hollow-rectangular = Tubo rettangolare (RHS/SHS)

section-i-profile = Profilo I / H

section-inertia = Inerzia I

section-leg-height = Ala verticale h

section-leg-thickness = Spessore dell’ala t

section-leg-width = Ala orizzontale b

section-new-title = Nuova sezione

# $error
section-not-saved = Sezione non salvata: { $error }.

section-offset-x = Scostamento dx

section-offset-y = Scostamento dy

section-orientation = Orientamento

section-part-draft = Parte da aggiungere

section-part-label = Etichetta

section-part-material = Materiale

section-part-member-material = Materiale dell’asta

section-parts = Parti

section-parts-empty = Ancora nessuna parte: prepararne una qui sotto e aggiungerla.

section-place-left = Sinistra

section-place-right = Destra

section-preview-generic = Nessuna geometria: le caratteristiche sono inserite direttamente.

section-preview-invalid = Queste dimensioni non descrivono una forma valida.

section-problem-built-up = le parti non formano una sezione composta valida

section-problem-built-up-empty = una sezione composta richiede almeno una parte

section-problem-circle = il diametro deve essere finito e positivo

section-problem-generic-area = l’area A deve essere finita e positiva

section-problem-generic-inertia = l’inerzia I deve essere finita e non negativa

# $n
section-problem-part = la parte { $n } ha dimensioni che non descrivono una forma valida

# $n
section-problem-part-offset = la parte { $n } ha uno scostamento che non è un numero finito

section-problem-profile = le dimensioni devono essere positive, e ali, anima, pareti e raccordi devono stare all’interno del contorno

section-problem-rect = larghezza e altezza devono essere finite e positive

section-profile-catalog = Catalogo dei profili

section-rectangular = Rettangolare

section-remove-part = Rimuovi

section-root-radius = Raggio di raccordo r

section-rotate-part = Ruota di 90°

section-rotated-90 = Ruotata di 90° (asse debole)

section-rotated-90-hint = Ruota la forma di un quarto di giro in senso antiorario, così l’asta si inflette attorno all’asse debole della sezione.

# $id, $name
section-saved = Sezione { $id } «{ $name }» salvata.

section-stack-bottom = Sotto

section-stack-orientation = Intera pila

section-stack-top = Sopra

section-t-section = Sezione a T

section-tapered-flange-thickness-hint = Misurato a un quarto della larghezza dell’ala dal bordo dell’ala (EN 10365).

section-tapered-i = I ad ali inclinate (IPN)

# $id
section-title = Sezione { $id }

section-toe-radius = Raggio di estremità r₂

section-top-flange-thickness = Spessore ala superiore t_ft

section-top-flange-width = Larghezza ala superiore b_t

section-wall-thickness = Spessore della parete t

section-web-thickness = Spessore dell’anima t_w

section-width = Larghezza b

## Load combination editor

combination-add-case = Aggiungi caso

# $case
combination-case-missing = il caso di carico { $case } non esiste

# $case
combination-case-missing-entry = { $case } (mancante)

# $case
combination-case-repeated = il caso di carico { $case } compare più di una volta

combination-description = Descrizione

combination-factor = Coefficiente γ

# $case
combination-factor-not-finite = il coefficiente del caso di carico { $case } non è un numero finito

combination-load-case = Caso di carico

combination-new-title = Nuova combinazione di carico

combination-no-cases = aggiungere almeno un caso di carico

# $error
combination-not-saved = Combinazione di carico non salvata: { $error }.

combination-note = Sovrapposizione lineare Σ γ·caso, valida solo per questa analisi lineare. I coefficienti sono vostri: nessuno deriva da una norma di progetto.

combination-remove = Rimuovi

# $id, $name
combination-saved = Combinazione di carico { $id } «{ $name }» salvata.

combination-sway = Fuori piombo φ₀

combination-sway-hint = Imperfezione globale di fuori piombo della combinazione nell’analisi del secondo ordine (gli angoli dei suoi casi non vengono usati).

combination-sway-too-large = L’imperfezione di fuori piombo deve essere minore di 0.5 rad in valore assoluto.

# $id
combination-title = Combinazione di carico { $id }

## Material editor

material-catalog = Catalogo dei materiali

material-density = Densità ρ

material-disclaimer = Idealizzato isotropo elastico lineare. Nessuna verifica di progetto.

material-family-aluminium = Alluminio

material-family-concrete = Calcestruzzo

material-family-masonry = Muratura

material-family-steel = Acciaio

material-family-timber = Legno

material-new-title = Nuovo materiale

# $error
material-not-saved = Materiale non salvato: { $error }.

material-poisson-ratio = Coefficiente di Poisson ν

material-problem-alpha = la dilatazione termica α deve essere finita e non negativa

material-problem-density = la densità ρ deve essere finita e non negativa

material-problem-e = il modulo di Young E deve essere finito e positivo

material-problem-nu = il coefficiente di Poisson ν deve essere finito e compreso in (−1, 0.5)

# $id, $name
material-saved = Materiale { $id } «{ $name }» salvato.

material-thermal-expansion = Dilatazione termica α

material-thermal-expansion-hint = Coefficiente di dilatazione termica lineare. 0 significa non indicato: i carichi termici sulle aste di questo materiale vengono rifiutati.

# $id
material-title = Materiale { $id }

material-young-modulus = Modulo di Young E

## Member profile editor

profile-base-material = Materiale di base

profile-color-hint = Il colore di visualizzazione della sezione: tutti i profili con questa sezione lo condividono. Il colore non influisce mai sui risultati.

profile-default-theory = Teoria predefinita

profile-edit-section = Modifica…

profile-family-chs = Tubo / CHS

profile-family-equal-angle = Angolare a lati uguali

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (ali inclinate)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Angolare a lati disuguali

profile-family-upe = UPE

profile-new-material = Nuovo…

profile-new-section = Nuova…

profile-new-title = Nuovo profilo d’asta

# $error
profile-not-saved = Profilo d’asta non salvato: { $error }.

profile-problem-material = scegliere un materiale esistente

profile-problem-section = scegliere una sezione esistente

# $id, $name
profile-saved = Profilo d’asta { $id } «{ $name }» salvato.

# $id
profile-title = Profilo d’asta { $id }

## Member window

member-window-add-load = Aggiungi carico nel caso corrente

member-window-edit-material = Modifica materiale…

member-window-edit-section = Modifica sezione…

member-window-loads = Carichi sull’asta

member-window-properties = Struttura e proprietà

member-window-results = Risultati

# $id
member-window-title = Asta { $id }

## Truss generator

truss-add-supports = Aggiungi cerniera + carrello

truss-connections = Collegamenti

truss-generate = Genera

# $style, $nodes, $members
truss-generated = Travatura { $style } generata: { $nodes } nodi, { $members } aste.

truss-height = Altezza (H)

truss-origin = Origine

truss-panels = Campi

# $nodes, $members
truss-preview-summary = { $nodes } nodi, { $members } aste

truss-span = Luce (L)

truss-style = Tipo di travatura

truss-title = Genera travatura reticolare
