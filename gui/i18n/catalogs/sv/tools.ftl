### Redigeringsverktyg och deras meddelanden

## Redigeringsverktyg

tool-add-node = Lägg till nod

# $count
tool-apply-to-members = Tillämpa på markerade stänger ({ $count })

# $count
tool-apply-to-nodes = Tillämpa på markerade noder ({ $count })

# $material
tool-default-material-created = Skapade standardmaterialet ”{ $material }” för nya stänger.

# $section
tool-default-section-created = Skapade standardtvärsnittet ”{ $section }” för nya stänger.

# $material, $section
tool-defaults-created = Skapade standard ”{ $material }” och ”{ $section }” för nya stänger.

tool-delete-selected = Ta bort markerade

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Tog bort { $nodes ->
        [one] { $nodes } nod
       *[other] { $nodes } noder
    }, { $members ->
        [one] { $members } stång
       *[other] { $members } stänger
    }, { $supports ->
        [one] { $supports } stöd
       *[other] { $supports } stöd
    }, { $nodal ->
        [one] { $nodal } nodlast
       *[other] { $nodal } nodlaster
    }, { $member ->
        [one] { $member } stånglast
       *[other] { $member } stånglaster
    }.

tool-error-all-zero = alla komposanter är noll

# $id
tool-error-coincident = nod { $id } finns redan på det läget

# $id
tool-error-duplicate-member = stång { $id } förbinder redan dessa två noder

tool-error-load-outside-member = ett läge ligger utanför stången, eller den belastade längden är tom

tool-error-position-non-finite = läget är inte ett ändligt tal

tool-error-value-non-finite = ett värde är inte ett ändligt tal

tool-error-zero-length = båda ändarna ligger på samma läge (stång med längden noll)

tool-first-in-model = Första i modellen

tool-load-case = Lastfall

# $id
tool-load-case-created = Skapade lastfall { $id } för den nya lasten.

tool-load-global-axes = Globala X/Y

tool-load-local-axes = Lokala x/y

tool-load-no-target-member = Lasten lades inte till: målstången finns inte.

tool-load-no-target-node = Lasten lades inte till: målnoden finns inte.

# $error
tool-load-not-added = Lasten lades inte till: { $error }.

tool-load-projected-axes = Projicerad

tool-load-projected-hint = Global last per enhet projicerad längd (qy per horisontell ΔX, qx per vertikal ΔY — t.ex. snö på ett lutande tak)

tool-material = Material

tool-member = Stång

# $id, $start, $end
tool-member-added = Lade till stång { $id } från nod { $start } till nod { $end }.

tool-member-hint = Klicka på starten, sedan på slutet. Ritningen fortsätter från slutnoden; Esc avslutar.

tool-member-load = Stånglast

# $id, $member, $case
tool-member-load-added = Lade till stånglast { $id } på stång { $member } (lastfall { $case }).

tool-member-load-click-member = Klicka på en stång för att belasta den.

tool-member-load-hint = Klicka på en stång för att lägga till denna last. Utbredda laster anges per meter stånglängd; lägen mäts från stångens startnod.

# $error
tool-member-not-added = Stången lades inte till: { $error }.

tool-no-load-case-hint = Inget lastfall än: ett skapas med den första lasten.

tool-no-material-hint = Inget material eller tvärsnitt än: standardvärden skapas med den första stången.

tool-no-profile = Ingen (material och tvärsnitt)

tool-nodal-load = Nodlast

# $id, $node, $case
tool-nodal-load-added = Lade till nodlast { $id } i nod { $node } (lastfall { $case }).

tool-nodal-load-click-node = Klicka på en nod för att belasta den.

tool-nodal-load-hint = Klicka på en nod för att lägga till denna last. Globala axlar: +X höger, +Y uppåt, +Mz moturs.

tool-node = Nod

# $id, $x, $y, $unit
tool-node-added = Lade till nod { $id } i ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = Nod { $id } finns redan där.

tool-node-hint = Klicka på ritytan för att placera en nod, eller ange exakta koordinater.

# $error
tool-node-not-added = Noden lades inte till: { $error }.

tool-profile = Profil

tool-section = Tvärsnitt

tool-select = Markera

tool-select-hint = Klicka för att markera, Shift+klick för att lägga till eller ta bort, dra en ruta för att markera. Del tar bort.

tool-support = Stöd

tool-support-click-node = Klicka på en nod för att tilldela ett stöd.

tool-support-custom = Eget

tool-support-fixed = Fast inspänt

tool-support-hint = Klicka på en nod för att tilldela stödet.

tool-support-pinned = Ledat

tool-support-remove = Ta bort stöd

tool-support-remove-hint = Klicka på noder för att ta bort deras stöd

tool-support-roller-x = Rullager (glider längs X)

tool-support-roller-y = Rullager (glider längs Y)

# $count
tool-support-updated = Stöd uppdaterat på { $count ->
        [one] { $count } nod
       *[other] { $count } noder
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Objektnamn

# $id
entity-load-case = lastfall { $id }

# $id
entity-load-combination = lastkombination { $id }

# $id
entity-material = material { $id }

# $id
entity-member = stång { $id }

# $id
entity-member-load = stånglast { $id }

# $id
entity-member-profile = stångprofil { $id }

# $id
entity-nodal-load = nodlast { $id }

# $id
entity-node = nod { $id }

# $id
entity-section = tvärsnitt { $id }

# $id
entity-support = stöd i nod { $id }

## Knappar för lastriktning

load-direction-components-hint = Ange i stället komposanter med tecken, för en lutande last eller en med båda komposanterna

load-direction-down = Nedåt (−Y)

load-direction-left = Åt vänster (−X)

load-direction-right = Åt höger (+X)

load-direction-up = Uppåt (+Y)

## Sammanslagning

# $count
merge-done = { $count ->
        [one] Slog ihop { $count } stång med sin granne.
       *[other] Slog ihop { $count } stänger med sina grannar.
    }

# $first, $second
merge-error-adjacent = Stängerna { $first } och { $second } möts inte i en nod; inget slogs ihop.

merge-error-bow = En stång med krokighetsimperfektion kan inte slås ihop; inget slogs ihop.

# $first, $second
merge-error-collinear = Stängerna { $first } och { $second } ligger inte på en rät linje; inget slogs ihop.

# $node
merge-error-node = Nod { $node } används av en annan stång, ett stöd eller en last; inget slogs ihop.

# $first, $second
merge-error-properties = Stängerna { $first } och { $second } skiljer sig i typ, material, tvärsnitt, profil eller balkteori; inget slogs ihop.

# $first, $second
merge-error-released = Stängerna { $first } och { $second } är inte styvt förbundna med varandra; inget slogs ihop.

# $first, $second
merge-error-thermal = Stängerna { $first } och { $second } bär olika temperaturlaster; inget slogs ihop.

## Allvarlighetsgrader i meddelandeloggen

log-error = FEL

log-info = INFO

log-warning = VARNING

## Vänd

# $count
reverse-done = { $count ->
        [one] Vände { $count } stång.
       *[other] Vände { $count } stänger.
    }

## Dela

split-button = Dela

# $members, $count
split-done = { $members ->
        [one] Delade 1 stång i { $count } delar.
       *[other] Delade { $members } stänger i { $count } delar vardera.
    }

# $max, $count
split-error-count = En stång kan delas i 2 till { $max } delar, inte { $count }.

# $node, $member
split-error-node = Nod { $node } ligger redan där stång { $member } skulle delas; inget ändrades.

# $member
split-error-short = Stång { $member } är för kort för att delas i så många delar.

split-hint = Dela varje markerad stång i lika delar förbundna med nya noder

split-parts = Delar

split-title = Dela stänger

## Etiketter för ångra och gör om

# $count
history-add-many = lägg till { $count ->
        [one] { $count } objekt
       *[other] { $count } objekt
    }

# $object
history-add-one = lägg till { $object }

history-analysis-settings = ändra analysinställningarna

# $count
history-delete-many = ta bort { $count ->
        [one] { $count } objekt
       *[other] { $count } objekt
    }

# $object
history-delete-one = ta bort { $object }

# $count
history-edit-many = redigera { $count ->
        [one] { $count } objekt
       *[other] { $count } objekt
    }

# $object
history-edit-one = redigera { $object }

history-nothing = ingenting
