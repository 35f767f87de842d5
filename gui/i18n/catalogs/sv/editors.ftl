### Redigeringsfönster

## Katalogbläddrare

catalog-all-families = Alla familjer

catalog-no-match = Inget matchar filtret.

catalog-search-hint = Sök…

## Tvärsnittsredigerare

section-add-part = Lägg till del överst

section-angle = Vinkelprofil (L)

section-apply-to-part = Tillämpa på markerad del

section-area = Area A

section-asymmetric-i = Svetsad balk (olika flänsar)

section-auto-name = Autonamn

section-auto-name-hint = Namnge tvärsnittet efter dess form och mått igen.

section-bottom-flange-thickness = Underflänsens tjocklek t_fb

section-bottom-flange-width = Underflänsens bredd b_b

section-built-up = Sammansatt (staplade delar)

section-center-x = Centrum

section-channel = U-profil (parallella flänsar)

section-circular = Cirkulär

section-composite-base = Samverkan med basmaterial

section-custom-color = egen

section-diameter = Diameter d

section-display-color = Visningsfärg

section-duplicate-part = Duplicera

section-flange-slope = Flänslutning

section-flange-thickness = Flänstjocklek t_f

section-flange-width = Flänsbredd b

section-flip-x = Spegla horisontellt

section-flip-y = Spegla vertikalt

section-generic = Generisk (endast A och I)

section-height = Höjd h (böjningsplan)

section-hollow-circular = Cirkulär rörprofil (CHS)

section-hollow-rectangular = Rektangulär rörprofil (RHS/SHS)

section-i-profile = I- / H-profil

section-inertia = Tröghetsmoment I

section-leg-height = Vertikal skänkel h

section-leg-thickness = Skänkeltjocklek t

section-leg-width = Horisontell skänkel b

section-new-title = Nytt tvärsnitt

# $error
section-not-saved = Tvärsnittet sparades inte: { $error }.

section-offset-x = Förskjutning dx

section-offset-y = Förskjutning dy

section-orientation = Orientering

section-part-draft = Del att lägga till

section-part-label = Etikett

section-part-material = Material

section-part-member-material = Stångens material

section-parts = Delar

section-parts-empty = Inga delar än: förbered en nedan och lägg till den.

section-place-left = Vänster

section-place-right = Höger

section-preview-generic = Ingen geometri: egenskaperna anges direkt.

section-preview-invalid = Dessa mått beskriver inte en giltig form.

section-problem-built-up = delarna bildar inte ett giltigt sammansatt tvärsnitt

section-problem-built-up-empty = ett sammansatt tvärsnitt behöver minst en del

section-problem-circle = diametern måste vara ändlig och positiv

section-problem-generic-area = arean A måste vara ändlig och positiv

section-problem-generic-inertia = tröghetsmomentet I måste vara ändligt och icke-negativt

# $n
section-problem-part = del { $n } har mått som inte beskriver en giltig form

# $n
section-problem-part-offset = del { $n } har en förskjutning som inte är ett ändligt tal

section-problem-profile = måtten måste vara positiva, och flänsar, liv, väggar och hålkälar måste rymmas inom konturen

section-problem-rect = bredd och höjd måste vara ändliga och positiva

section-profile-catalog = Profilkatalog

section-rectangular = Rektangulär

section-remove-part = Ta bort

section-root-radius = Hålkälsradie r

section-rotate-part = Rotera 90°

section-rotated-90 = Roterad 90° (veka axeln)

section-rotated-90-hint = Vrider formen ett kvarts varv moturs, så att stången böjs kring tvärsnittets veka axel.

# $id, $name
section-saved = Tvärsnitt { $id } ”{ $name }” sparat.

section-stack-bottom = Nederst

section-stack-orientation = Hela stapeln

section-stack-top = Överst

section-t-section = T-profil

section-tapered-flange-thickness-hint = Mätt en fjärdedel av flänsbredden in från flänsens kant (EN 10365).

section-tapered-i = I med lutande flänsar (IPN)

# $id
section-title = Tvärsnitt { $id }

section-toe-radius = Kantradie r₂

section-top-flange-thickness = Överflänsens tjocklek t_ft

section-top-flange-width = Överflänsens bredd b_t

section-wall-thickness = Väggtjocklek t

section-web-thickness = Livtjocklek t_w

section-width = Bredd b

## Lastkombinationsredigerare

combination-add-case = Lägg till lastfall

# $case
combination-case-missing = lastfall { $case } finns inte

# $case
combination-case-missing-entry = { $case } (saknas)

# $case
combination-case-repeated = lastfall { $case } förekommer mer än en gång

combination-description = Beskrivning

combination-factor = Faktor γ

# $case
combination-factor-not-finite = faktorn för lastfall { $case } är inte ett ändligt tal

combination-load-case = Lastfall

combination-new-title = Ny lastkombination

combination-no-cases = lägg till minst ett lastfall

# $error
combination-not-saved = Lastkombinationen sparades inte: { $error }.

combination-note = Linjär superposition Σ γ·lastfall, giltig endast för denna linjära analys. Faktorerna är dina egna: inga kommer från en dimensioneringsnorm.

combination-remove = Ta bort

# $id, $name
combination-saved = Lastkombination { $id } ”{ $name }” sparad.

combination-sway = Snedställning φ₀

combination-sway-hint = Global snedställningsimperfektion för kombinationen i andra ordningens analys (dess lastfalls vinklar används inte).

combination-sway-too-large = Snedställningsimperfektionen måste till beloppet vara mindre än 0.5 rad.

# $id
combination-title = Lastkombination { $id }

## Materialredigerare

material-catalog = Materialkatalog

material-density = Densitet ρ

material-disclaimer = Idealiserat isotropt linjärelastiskt. Inga dimensioneringskontroller.

material-family-aluminium = Aluminium

material-family-concrete = Betong

material-family-masonry = Murverk

material-family-steel = Stål

material-family-timber = Trä

material-new-title = Nytt material

# $error
material-not-saved = Materialet sparades inte: { $error }.

material-poisson-ratio = Poissons tal ν

material-problem-alpha = värmeutvidgningen α måste vara ändlig och icke-negativ

material-problem-density = densiteten ρ måste vara ändlig och icke-negativ

material-problem-e = elasticitetsmodulen E måste vara ändlig och positiv

material-problem-nu = Poissons tal ν måste vara ändligt och ligga i (−1, 0.5)

# $id, $name
material-saved = Material { $id } ”{ $name }” sparat.

material-thermal-expansion = Värmeutvidgning α

material-thermal-expansion-hint = Längdutvidgningskoefficient. 0 betyder ej angiven: temperaturlaster på stänger av detta material avvisas.

# $id
material-title = Material { $id }

material-young-modulus = Elasticitetsmodul E

## Stångprofilredigerare

profile-base-material = Basmaterial

profile-color-hint = Tvärsnittets visningsfärg: alla profiler med detta tvärsnitt delar den. Färgen påverkar aldrig resultaten.

profile-default-theory = Standardteori

profile-edit-section = Redigera…

profile-family-chs = Rör / CHS

profile-family-equal-angle = Vinkelprofil, lika skänklar

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (lutande flänsar)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Vinkelprofil, olika skänklar

profile-family-upe = UPE

profile-new-material = Nytt…

profile-new-section = Nytt…

profile-new-title = Ny stångprofil

# $error
profile-not-saved = Stångprofilen sparades inte: { $error }.

profile-problem-material = välj ett material som finns

profile-problem-section = välj ett tvärsnitt som finns

# $id, $name
profile-saved = Stångprofil { $id } ”{ $name }” sparad.

# $id
profile-title = Stångprofil { $id }

## Stångfönster

member-window-add-load = Lägg till last i aktuellt lastfall

member-window-edit-material = Redigera material…

member-window-edit-section = Redigera tvärsnitt…

member-window-loads = Stånglaster

member-window-properties = Konstruktion och egenskaper

member-window-results = Resultat

# $id
member-window-title = Stång { $id }

## Fackverksgenerator

truss-add-supports = Lägg till ledat stöd + rullager

truss-connections = Anslutningar

truss-generate = Generera

# $style, $nodes, $members
truss-generated = Genererade { $style }-fackverk: { $nodes } noder, { $members } stänger.

truss-height = Höjd (H)

truss-origin = Origo

truss-panels = Fack

# $nodes, $members
truss-preview-summary = { $nodes } noder, { $members } stänger

truss-span = Spännvidd (L)

truss-style = Fackverkstyp

truss-title = Generera fackverk
