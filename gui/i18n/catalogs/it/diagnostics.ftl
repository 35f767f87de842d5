### Diagnostic codes and model errors

## Diagnostic codes

diag-FEM001 = Asta di lunghezza nulla

diag-FEM002 = Rigidezza singolare (meccanismo o moto non vincolato)

diag-FEM003 = Riferimento a un oggetto mancante

diag-FEM004 = Proprietà di materiale o sezione non valida

diag-FEM005 = Coordinata, carico o coefficiente non finito

diag-FEM006 = Riferimento non valido (stesso nodo iniziale e finale, caso o combinazione ripetuti o mancanti)

diag-FEM007 = Vincoli insufficienti

diag-FEM008 = Verifica di equilibrio non superata

diag-FEM009 = Analisi non riuscita

diag-FEM010 = Carico non valido

diag-FEM011 = L’analisi del secondo ordine non converge

diag-FEM012 = Raggiunto il carico critico elastico (rigidezza tangente non definita positiva)

diag-FEM101 = Nodo isolato

diag-FEM102 = Snellezza elevata

diag-FEM103 = Caso di carico o combinazione inattivo o vuoto

diag-FEM104 = Asta duplicata

diag-FEM105 = Rotazione oltre il limite delle rotazioni moderate della teoria del secondo ordine

diag-FEM106 = Imperfezione senza effetto o insolitamente grande

diag-FEM107 = Opzione dell’asta ignorata

## Model errors

# $id
model-err-degenerate = L’asta { $id } ha lunghezza nulla o non finita.

# $entity
model-err-duplicate = { $entity } esiste già.

# $entity, $used_by
model-err-in-use = Impossibile rimuovere { $entity }: è usato da { $used_by }.

# $entity
model-err-invalid-id = { $entity } ha l’ID non valido 0; gli ID devono essere interi positivi.

# $entity
model-err-not-found = { $entity } non esiste.
