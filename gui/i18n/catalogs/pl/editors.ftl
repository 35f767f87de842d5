### Okna edytorów

## Przeglądarka katalogu

catalog-all-families = Wszystkie rodziny

catalog-no-match = Nic nie pasuje do filtru.

catalog-search-hint = Szukaj…

## Edytor przekroju

section-add-part = Dodaj część na wierzchu

section-angle = Kątownik (L)

section-apply-to-part = Zastosuj do zaznaczonej części

section-area = Pole A

section-asymmetric-i = Blachownica (nierówne pasy)

section-auto-name = Nazwa automatyczna

section-auto-name-hint = Ponownie nazwij przekrój według jego kształtu i wymiarów.

section-bottom-flange-thickness = Grubość pasa dolnego t_fb

section-bottom-flange-width = Szerokość pasa dolnego b_b

section-built-up = Złożony (części ułożone warstwami)

section-center-x = Środek

section-channel = Ceownik (półki równoległe)

section-circular = Okrągły

section-composite-base = Zespolony z materiałem bazowym

section-custom-color = własny

section-diameter = Średnica d

section-display-color = Kolor wyświetlania

section-duplicate-part = Powiel

section-flange-slope = Pochylenie półki

section-flange-thickness = Grubość półki t_f

section-flange-width = Szerokość półki b

section-flip-x = Odbij poziomo

section-flip-y = Odbij pionowo

section-generic = Ogólny (tylko A i I)

section-height = Wysokość h (płaszczyzna zginania)

section-hollow-circular = Rura okrągła (CHS)

section-hollow-rectangular = Rura prostokątna (RHS/SHS)

section-i-profile = Profil I / H

section-inertia = Moment bezwładności I

section-leg-height = Ramię pionowe h

section-leg-thickness = Grubość ramienia t

section-leg-width = Ramię poziome b

section-new-title = Nowy przekrój

# $error
section-not-saved = Przekrój nie został zapisany: { $error }.

section-offset-x = Przesunięcie dx

section-offset-y = Przesunięcie dy

section-orientation = Orientacja

section-part-draft = Część do dodania

section-part-label = Etykieta

section-part-material = Materiał

section-part-member-material = Materiał pręta

section-parts = Części

section-parts-empty = Brak części: przygotuj jedną poniżej i dodaj ją.

section-place-left = Z lewej

section-place-right = Z prawej

section-preview-generic = Brak geometrii: właściwości są wprowadzane bezpośrednio.

section-preview-invalid = Te wymiary nie opisują prawidłowego kształtu.

section-problem-built-up = części nie tworzą prawidłowego przekroju złożonego

section-problem-built-up-empty = przekrój złożony wymaga co najmniej jednej części

section-problem-circle = średnica musi być skończona i dodatnia

section-problem-generic-area = pole A musi być skończone i dodatnie

section-problem-generic-inertia = moment bezwładności I musi być skończony i nieujemny

# $n
section-problem-part = część { $n } ma wymiary, które nie opisują prawidłowego kształtu

# $n
section-problem-part-offset = część { $n } ma przesunięcie, które nie jest liczbą skończoną

section-problem-profile = wymiary muszą być dodatnie, a półki, środnik, ścianki i zaokrąglenia muszą mieścić się w obrysie

section-problem-rect = szerokość i wysokość muszą być skończone i dodatnie

section-profile-catalog = Katalog profili

section-rectangular = Prostokątny

section-remove-part = Usuń

section-root-radius = Promień zaokrąglenia r

section-rotate-part = Obróć o 90°

section-rotated-90 = Obrócony o 90° (oś słabsza)

section-rotated-90-hint = Obraca kształt o ćwierć obrotu przeciwnie do ruchu wskazówek zegara, tak że pręt jest zginany względem osi słabszej przekroju.

# $id, $name
section-saved = Zapisano przekrój { $id } „{ $name }”.

section-stack-bottom = Dół

section-stack-orientation = Cały stos

section-stack-top = Góra

section-t-section = Teownik

section-tapered-flange-thickness-hint = Mierzona w odległości ćwierci szerokości półki od jej krawędzi (EN 10365).

section-tapered-i = Dwuteownik o pochylonych półkach (IPN)

# $id
section-title = Przekrój { $id }

section-toe-radius = Promień krawędzi r₂

section-top-flange-thickness = Grubość pasa górnego t_ft

section-top-flange-width = Szerokość pasa górnego b_t

section-wall-thickness = Grubość ścianki t

section-web-thickness = Grubość środnika t_w

section-width = Szerokość b

## Edytor kombinacji obciążeń

combination-add-case = Dodaj przypadek

# $case
combination-case-missing = przypadek obciążenia { $case } nie istnieje

# $case
combination-case-missing-entry = { $case } (brak)

# $case
combination-case-repeated = przypadek obciążenia { $case } występuje więcej niż raz

combination-description = Opis

combination-factor = Współczynnik γ

# $case
combination-factor-not-finite = współczynnik przypadku obciążenia { $case } nie jest liczbą skończoną

combination-load-case = Przypadek obciążenia

combination-new-title = Nowa kombinacja obciążeń

combination-no-cases = dodaj co najmniej jeden przypadek obciążenia

# $error
combination-not-saved = Kombinacja obciążeń nie została zapisana: { $error }.

combination-note = Liniowa superpozycja Σ γ·przypadek, ważna tylko dla tej analizy liniowej. Współczynniki ustalasz sam: żadne nie pochodzą z norm projektowych.

combination-remove = Usuń

# $id, $name
combination-saved = Zapisano kombinację obciążeń { $id } „{ $name }”.

combination-sway = Przechyłka φ₀

combination-sway-hint = Globalna imperfekcja przechyłowa kombinacji w analizie drugiego rzędu (kąty jej przypadków nie są używane).

combination-sway-too-large = Imperfekcja przechyłowa musi mieć wartość bezwzględną mniejszą niż 0.5 rad.

# $id
combination-title = Kombinacja obciążeń { $id }

## Edytor materiału

material-catalog = Katalog materiałów

material-density = Gęstość ρ

material-disclaimer = Wyidealizowany izotropowy materiał liniowo sprężysty. Bez sprawdzeń wymiarowania.

material-family-aluminium = Aluminium

material-family-concrete = Beton

material-family-masonry = Mur

material-family-steel = Stal

material-family-timber = Drewno

material-new-title = Nowy materiał

# $error
material-not-saved = Materiał nie został zapisany: { $error }.

material-poisson-ratio = Współczynnik Poissona ν

material-problem-alpha = rozszerzalność cieplna α musi być skończona i nieujemna

material-problem-density = gęstość ρ musi być skończona i nieujemna

material-problem-e = moduł Younga E musi być skończony i dodatni

material-problem-nu = współczynnik Poissona ν musi być skończony i leżeć w przedziale (−1, 0.5)

# $id, $name
material-saved = Zapisano materiał { $id } „{ $name }”.

material-thermal-expansion = Rozszerzalność cieplna α

material-thermal-expansion-hint = Współczynnik liniowej rozszerzalności cieplnej. 0 oznacza brak wartości: obciążenia termiczne prętów z tego materiału są odrzucane.

# $id
material-title = Materiał { $id }

material-young-modulus = Moduł Younga E

## Edytor profilu pręta

profile-base-material = Materiał bazowy

profile-color-hint = Kolor wyświetlania przekroju: dzielą go wszystkie profile z tym przekrojem. Kolor nigdy nie wpływa na wyniki.

profile-default-theory = Domyślna teoria

profile-edit-section = Edytuj…

profile-family-chs = Rura / CHS

profile-family-equal-angle = Kątownik równoramienny

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (pochylone półki)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Kątownik nierównoramienny

profile-family-upe = UPE

profile-new-material = Nowy…

profile-new-section = Nowy…

profile-new-title = Nowy profil pręta

# $error
profile-not-saved = Profil pręta nie został zapisany: { $error }.

profile-problem-material = wybierz istniejący materiał

profile-problem-section = wybierz istniejący przekrój

# $id, $name
profile-saved = Zapisano profil pręta { $id } „{ $name }”.

# $id
profile-title = Profil pręta { $id }

## Okno pręta

member-window-add-load = Dodaj obciążenie w bieżącym przypadku

member-window-edit-material = Edytuj materiał…

member-window-edit-section = Edytuj przekrój…

member-window-loads = Obciążenia pręta

member-window-properties = Konstrukcja i właściwości

member-window-results = Wyniki

# $id
member-window-title = Pręt { $id }

## Generator kratownic

truss-add-supports = Dodaj podporę przegubową i przesuwną

truss-connections = Połączenia

truss-generate = Generuj

# $style, $nodes, $members
truss-generated = Wygenerowano kratownicę { $style }: węzły: { $nodes }, pręty: { $members }.

truss-height = Wysokość (H)

truss-origin = Początek

truss-panels = Przedziały

# $nodes, $members
truss-preview-summary = węzły: { $nodes }, pręty: { $members }

truss-span = Rozpiętość (L)

truss-style = Typ kratownicy

truss-title = Generuj kratownicę
