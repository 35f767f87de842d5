### Okna editorů

## Prohlížeč katalogu

catalog-all-families = Všechny řady

catalog-no-match = Filtru nic neodpovídá.

catalog-search-hint = Hledat…

## Editor průřezu

section-add-part = Přidat díl navrch

section-angle = Úhelník (L)

section-apply-to-part = Použít na vybraný díl

section-area = Plocha A

section-asymmetric-i = Svařovaný nosník (nestejné pásnice)

section-auto-name = Automatický název

section-auto-name-hint = Znovu pojmenovat průřez podle jeho tvaru a rozměrů.

section-bottom-flange-thickness = Tloušťka spodní pásnice t_fb

section-bottom-flange-width = Šířka spodní pásnice b_b

section-built-up = Složený (vrstvené díly)

section-center-x = Střed

section-channel = Profil U (rovnoběžné pásnice)

section-circular = Kruhový

section-composite-base = Spřažený se základním materiálem

section-custom-color = vlastní

section-diameter = Průměr d

section-display-color = Barva zobrazení

section-duplicate-part = Duplikovat

section-flange-slope = Sklon pásnice

section-flange-thickness = Tloušťka pásnice t_f

section-flange-width = Šířka pásnice b

section-flip-x = Převrátit vodorovně

section-flip-y = Převrátit svisle

section-generic = Obecný (pouze A a I)

section-height = Výška h (rovina ohybu)

section-hollow-circular = Kruhová trubka (CHS)

section-hollow-rectangular = Obdélníková trubka (RHS/SHS)

section-i-profile = Profil I / H

section-inertia = Moment setrvačnosti I

section-leg-height = Svislé rameno h

section-leg-thickness = Tloušťka ramene t

section-leg-width = Vodorovné rameno b

section-new-title = Nový průřez

# $error
section-not-saved = Průřez nebyl uložen: { $error }.

section-offset-x = Posun dx

section-offset-y = Posun dy

section-orientation = Orientace

section-part-draft = Díl k přidání

section-part-label = Popisek

section-part-material = Materiál

section-part-member-material = Materiál prutu

section-parts = Díly

section-parts-empty = Zatím žádné díly: připravte jeden níže a přidejte ho.

section-place-left = Vlevo

section-place-right = Vpravo

section-preview-generic = Bez geometrie: vlastnosti se zadávají přímo.

section-preview-invalid = Tyto rozměry nepopisují platný tvar.

section-problem-built-up = díly netvoří platný složený průřez

section-problem-built-up-empty = složený průřez potřebuje alespoň jeden díl

section-problem-circle = průměr musí být konečný a kladný

section-problem-generic-area = plocha A musí být konečná a kladná

section-problem-generic-inertia = moment setrvačnosti I musí být konečný a nezáporný

# $n
section-problem-part = díl { $n } má rozměry, které nepopisují platný tvar

# $n
section-problem-part-offset = díl { $n } má posun, který není konečné číslo

section-problem-profile = rozměry musí být kladné a pásnice, stojina, stěny a zaoblení se musí vejít do obrysu

section-problem-rect = šířka a výška musí být konečné a kladné

section-profile-catalog = Katalog profilů

section-rectangular = Obdélníkový

section-remove-part = Odebrat

section-root-radius = Poloměr zaoblení r

section-rotate-part = Otočit o 90°

section-rotated-90 = Otočeno o 90° (slabší osa)

section-rotated-90-hint = Otočí tvar o čtvrt otáčky proti směru hodinových ručiček, takže prut se ohýbá kolem slabší osy průřezu.

# $id, $name
section-saved = Průřez { $id } „{ $name }“ uložen.

section-stack-bottom = Dole

section-stack-orientation = Celá skladba

section-stack-top = Nahoře

section-t-section = Profil T

section-tapered-flange-thickness-hint = Měřeno ve čtvrtině šířky pásnice od okraje pásnice (EN 10365).

section-tapered-i = I se skloněnými pásnicemi (IPN)

# $id
section-title = Průřez { $id }

section-toe-radius = Poloměr okraje r₂

section-top-flange-thickness = Tloušťka horní pásnice t_ft

section-top-flange-width = Šířka horní pásnice b_t

section-wall-thickness = Tloušťka stěny t

section-web-thickness = Tloušťka stojiny t_w

section-width = Šířka b

## Editor kombinace zatížení

combination-add-case = Přidat stav

# $case
combination-case-missing = zatěžovací stav { $case } neexistuje

# $case
combination-case-missing-entry = { $case } (chybí)

# $case
combination-case-repeated = zatěžovací stav { $case } je uveden více než jednou

combination-description = Popis

combination-factor = Součinitel γ

# $case
combination-factor-not-finite = součinitel zatěžovacího stavu { $case } není konečné číslo

combination-load-case = Zatěžovací stav

combination-new-title = Nová kombinace zatížení

combination-no-cases = přidejte alespoň jeden zatěžovací stav

# $error
combination-not-saved = Kombinace zatížení nebyla uložena: { $error }.

combination-note = Lineární superpozice Σ γ·stav, platná pouze pro tento lineární výpočet. Součinitele volíte sami: žádné nepocházejí z normy.

combination-remove = Odebrat

# $id, $name
combination-saved = Kombinace zatížení { $id } „{ $name }“ uložena.

combination-sway = Naklonění φ₀

combination-sway-hint = Globální imperfekce naklonění kombinace ve výpočtu druhého řádu (úhly jejích stavů se nepoužijí).

combination-sway-too-large = Imperfekce naklonění musí mít absolutní hodnotu menší než 0.5 rad.

# $id
combination-title = Kombinace zatížení { $id }

## Editor materiálu

material-catalog = Katalog materiálů

material-density = Hustota ρ

material-disclaimer = Idealizovaný izotropní lineárně pružný materiál. Bez posudků.

material-family-aluminium = Hliník

material-family-concrete = Beton

material-family-masonry = Zdivo

material-family-steel = Ocel

material-family-timber = Dřevo

material-new-title = Nový materiál

# $error
material-not-saved = Materiál nebyl uložen: { $error }.

material-poisson-ratio = Poissonovo číslo ν

material-problem-alpha = teplotní roztažnost α musí být konečná a nezáporná

material-problem-density = hustota ρ musí být konečná a nezáporná

material-problem-e = modul pružnosti E musí být konečný a kladný

material-problem-nu = Poissonovo číslo ν musí být konečné a v intervalu (−1, 0.5)

# $id, $name
material-saved = Materiál { $id } „{ $name }“ uložen.

material-thermal-expansion = Teplotní roztažnost α

material-thermal-expansion-hint = Součinitel lineární teplotní roztažnosti. 0 znamená nezadáno: teplotní zatížení prutů z tohoto materiálu se odmítají.

# $id
material-title = Materiál { $id }

material-young-modulus = Modul pružnosti E

## Editor profilu prutu

profile-base-material = Základní materiál

profile-color-hint = Barva zobrazení průřezu: sdílejí ji všechny profily s tímto průřezem. Barva nikdy neovlivňuje výsledky.

profile-default-theory = Výchozí teorie

profile-edit-section = Upravit…

profile-family-chs = Trubka / CHS

profile-family-equal-angle = Úhelník rovnoramenný

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (skloněné pásnice)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Úhelník nerovnoramenný

profile-family-upe = UPE

profile-new-material = Nový…

profile-new-section = Nový…

profile-new-title = Nový profil prutu

# $error
profile-not-saved = Profil prutu nebyl uložen: { $error }.

profile-problem-material = zvolte existující materiál

profile-problem-section = zvolte existující průřez

# $id, $name
profile-saved = Profil prutu { $id } „{ $name }“ uložen.

# $id
profile-title = Profil prutu { $id }

## Okno prutu

member-window-add-load = Přidat zatížení v aktuálním stavu

member-window-edit-material = Upravit materiál…

member-window-edit-section = Upravit průřez…

member-window-loads = Zatížení prutu

member-window-properties = Konstrukce a vlastnosti

member-window-results = Výsledky

# $id
member-window-title = Prut { $id }

## Generátor příhradových konstrukcí

truss-add-supports = Přidat kloubovou a posuvnou podporu

truss-connections = Připojení

truss-generate = Generovat

# $style, $nodes, $members
truss-generated = Vygenerována příhradová konstrukce { $style }: uzlů { $nodes }, prutů { $members }.

truss-height = Výška (H)

truss-origin = Počátek

truss-panels = Pole

# $nodes, $members
truss-preview-summary = uzlů { $nodes }, prutů { $members }

truss-span = Rozpětí (L)

truss-style = Typ příhrady

truss-title = Generovat příhradovou konstrukci
