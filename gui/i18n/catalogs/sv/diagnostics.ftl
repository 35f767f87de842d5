### Diagnoskoder och modellfel

## Diagnoskoder

diag-FEM001 = Stång med längden noll

diag-FEM002 = Singulär styvhetsmatris (mekanism eller ostödd rörelse)

diag-FEM003 = Referens till ett saknat objekt

diag-FEM004 = Ogiltig material- eller tvärsnittsegenskap

diag-FEM005 = Icke-ändlig koordinat, last eller faktor

diag-FEM006 = Ogiltig referens (samma start- och slutnod, upprepat eller saknat lastfall eller kombination)

diag-FEM007 = Otillräckliga stöd

diag-FEM008 = Jämviktskontrollen misslyckades

diag-FEM009 = Analysen misslyckades

diag-FEM010 = Ogiltig last

diag-FEM011 = Andra ordningens analys konvergerade inte

diag-FEM012 = Elastisk knäcklast uppnådd (tangentstyvheten är inte positivt definit)

diag-FEM101 = Fristående nod

diag-FEM102 = Hög slankhet

diag-FEM103 = Inaktivt eller tomt lastfall eller kombination

diag-FEM104 = Dubblerad stång

diag-FEM105 = Rotation utöver gränsen för måttliga rotationer i andra ordningens teori

diag-FEM106 = Imperfektion utan verkan eller ovanligt stor

diag-FEM107 = Stångalternativ som ignoreras

## Modellfel

# $id
model-err-degenerate = Stång { $id } har längden noll eller en icke-ändlig längd.

# $entity
model-err-duplicate = { $entity } finns redan.

# $entity, $used_by
model-err-in-use = { $entity } kan inte tas bort: används av { $used_by }.

# $entity
model-err-invalid-id = { $entity } har ogiltigt ID 0; ID måste vara positiva heltal.

# $entity
model-err-not-found = { $entity } finns inte.
