### Diagnostické kódy a chyby modelu

## Diagnostické kódy

diag-FEM001 = Prut nulové délky

diag-FEM002 = Singulární matice tuhosti (mechanismus nebo nepodepřený pohyb)

diag-FEM003 = Odkaz na chybějící objekt

diag-FEM004 = Neplatná vlastnost materiálu nebo průřezu

diag-FEM005 = Nekonečná nebo neurčená souřadnice, zatížení či součinitel

diag-FEM006 = Neplatný odkaz (stejný počáteční a koncový uzel, opakovaný nebo chybějící stav či kombinace)

diag-FEM007 = Nedostatečné podepření

diag-FEM008 = Kontrola rovnováhy selhala

diag-FEM009 = Výpočet selhal

diag-FEM010 = Neplatné zatížení

diag-FEM011 = Výpočet druhého řádu nekonvergoval

diag-FEM012 = Dosaženo pružného kritického zatížení (tečná matice tuhosti není pozitivně definitní)

diag-FEM101 = Osamocený uzel

diag-FEM102 = Vysoká štíhlost

diag-FEM103 = Neaktivní nebo prázdný zatěžovací stav či kombinace

diag-FEM104 = Duplicitní prut

diag-FEM105 = Pootočení překračuje mez mírných pootočení teorie druhého řádu

diag-FEM106 = Imperfekce bez účinku nebo neobvykle velká

diag-FEM107 = Volba prutu, která je ignorována

## Chyby modelu

# $id
model-err-degenerate = Prut { $id } má nulovou nebo nekonečnou délku.

# $entity
model-err-duplicate = { $entity } již existuje.

# $entity, $used_by
model-err-in-use = { $entity } nelze odstranit: používá ho { $used_by }.

# $entity
model-err-invalid-id = { $entity } má neplatné ID 0; ID musí být kladná celá čísla.

# $entity
model-err-not-found = { $entity } neexistuje.
