### Kody diagnostyczne i błędy modelu

## Kody diagnostyczne

diag-FEM001 = Pręt o zerowej długości

diag-FEM002 = Osobliwa macierz sztywności (mechanizm lub nieograniczony ruch)

diag-FEM003 = Odwołanie do nieistniejącego obiektu

diag-FEM004 = Nieprawidłowa właściwość materiału lub przekroju

diag-FEM005 = Nieskończona lub nieokreślona współrzędna, obciążenie albo współczynnik

diag-FEM006 = Nieprawidłowe odwołanie (ten sam węzeł początkowy i końcowy, powtórzony lub brakujący przypadek albo kombinacja)

diag-FEM007 = Niewystarczające podparcie

diag-FEM008 = Kontrola równowagi nie powiodła się

diag-FEM009 = Analiza nie powiodła się

diag-FEM010 = Nieprawidłowe obciążenie

diag-FEM011 = Analiza drugiego rzędu nie osiągnęła zbieżności

diag-FEM012 = Osiągnięto obciążenie krytyczne sprężystego wyboczenia (styczna macierz sztywności nie jest dodatnio określona)

diag-FEM101 = Osierocony węzeł

diag-FEM102 = Duża smukłość

diag-FEM103 = Nieaktywny lub pusty przypadek obciążenia albo kombinacja

diag-FEM104 = Zdublowany pręt

diag-FEM105 = Obrót przekracza granicę umiarkowanych obrotów teorii drugiego rzędu

diag-FEM106 = Imperfekcja bez wpływu lub nietypowo duża

diag-FEM107 = Opcja pręta, która jest pomijana

## Błędy modelu

# $id
model-err-degenerate = Pręt { $id } ma zerową lub nieskończoną długość.

# $entity
model-err-duplicate = { $entity } już istnieje.

# $entity, $used_by
model-err-in-use = Nie można usunąć: { $entity }, ponieważ używa go { $used_by }.

# $entity
model-err-invalid-id = { $entity } ma nieprawidłowy identyfikator 0; identyfikatory muszą być dodatnimi liczbami całkowitymi.

# $entity
model-err-not-found = { $entity } nie istnieje.
