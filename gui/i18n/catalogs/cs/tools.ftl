### Nástroje úprav a jejich zprávy

## Nástroje úprav

tool-add-node = Přidat uzel

# $count
tool-apply-to-members = Použít na vybrané pruty ({ $count })

# $count
tool-apply-to-nodes = Použít na vybrané uzly ({ $count })

# $material
tool-default-material-created = Pro nové pruty vytvořen výchozí materiál „{ $material }“.

# $section
tool-default-section-created = Pro nové pruty vytvořen výchozí průřez „{ $section }“.

# $material, $section
tool-defaults-created = Pro nové pruty vytvořeny výchozí „{ $material }“ a „{ $section }“.

tool-delete-selected = Odstranit vybrané

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Odstraněno: { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
        [many] { $nodes } uzlu
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
        [many] { $members } prutu
       *[other] { $members } prutů
    }, { $supports ->
        [one] { $supports } podpora
        [few] { $supports } podpory
        [many] { $supports } podpory
       *[other] { $supports } podpor
    }, { $nodal ->
        [one] { $nodal } uzlové zatížení
        [few] { $nodal } uzlová zatížení
        [many] { $nodal } uzlového zatížení
       *[other] { $nodal } uzlových zatížení
    }, { $member ->
        [one] { $member } prutové zatížení
        [few] { $member } prutová zatížení
        [many] { $member } prutového zatížení
       *[other] { $member } prutových zatížení
    }.

tool-error-all-zero = všechny složky jsou nulové

# $id
tool-error-coincident = uzel { $id } již v této poloze je

# $id
tool-error-duplicate-member = prut { $id } již spojuje tyto dva uzly

tool-error-load-outside-member = poloha leží mimo prut nebo je zatížená délka prázdná

tool-error-position-non-finite = poloha není konečné číslo

tool-error-value-non-finite = hodnota není konečné číslo

tool-error-zero-length = oba konce jsou ve stejné poloze (prut nulové délky)

tool-first-in-model = První v modelu

tool-load-case = Zatěžovací stav

# $id
tool-load-case-created = Pro nové zatížení vytvořen zatěžovací stav { $id }.

tool-load-global-axes = Globální X/Y

tool-load-local-axes = Lokální x/y

tool-load-no-target-member = Zatížení nepřidáno: cílový prut neexistuje.

tool-load-no-target-node = Zatížení nepřidáno: cílový uzel neexistuje.

# $error
tool-load-not-added = Zatížení nepřidáno: { $error }.

tool-load-projected-axes = Průmět

tool-load-projected-hint = Globální zatížení na jednotku délky průmětu (qy na vodorovné ΔX, qx na svislé ΔY — např. sníh na šikmé střeše)

tool-material = Materiál

tool-member = Prut

# $id, $start, $end
tool-member-added = Přidán prut { $id } z uzlu { $start } do uzlu { $end }.

tool-member-hint = Klikněte na začátek, pak na konec. Kreslení pokračuje z koncového uzlu; Esc ukončí.

tool-member-load = Prutové zatížení

# $id, $member, $case
tool-member-load-added = Přidáno prutové zatížení { $id } na prut { $member } (stav { $case }).

tool-member-load-click-member = Klikněte na prut, který chcete zatížit.

tool-member-load-hint = Klikněte na prut pro přidání tohoto zatížení. Spojitá zatížení jsou na metr délky prutu; polohy se měří od počátečního uzlu prutu.

# $error
tool-member-not-added = Prut nepřidán: { $error }.

tool-no-load-case-hint = Zatím žádný zatěžovací stav: vytvoří se s prvním zatížením.

tool-no-material-hint = Zatím žádný materiál ani průřez: výchozí se vytvoří s prvním prutem.

tool-no-profile = Žádný (materiál a průřez)

tool-nodal-load = Uzlové zatížení

# $id, $node, $case
tool-nodal-load-added = Přidáno uzlové zatížení { $id } v uzlu { $node } (stav { $case }).

tool-nodal-load-click-node = Klikněte na uzel, který chcete zatížit.

tool-nodal-load-hint = Klikněte na uzel pro přidání tohoto zatížení. Globální osy: +X vpravo, +Y nahoru, +Mz proti směru hodinových ručiček.

tool-node = Uzel

# $id, $x, $y, $unit
tool-node-added = Přidán uzel { $id } v ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = Uzel { $id } tam již existuje.

tool-node-hint = Klikněte na kreslicí plochu pro umístění uzlu nebo zadejte přesné souřadnice.

# $error
tool-node-not-added = Uzel nepřidán: { $error }.

tool-profile = Profil

tool-section = Průřez

tool-select = Výběr

tool-select-hint = Kliknutím vyberte, Shift+kliknutím přidejte nebo odeberte, tažením rámečku vyberte. Del odstraní.

tool-support = Podpora

tool-support-click-node = Klikněte na uzel pro přiřazení podpory.

tool-support-custom = Vlastní

tool-support-fixed = Vetknutí

tool-support-hint = Klikněte na uzel pro přiřazení podpory.

tool-support-pinned = Kloubová neposuvná

tool-support-remove = Odebrat podporu

tool-support-remove-hint = Klikněte na uzly pro odebrání jejich podpory

tool-support-roller-x = Posuvná (posun podél X)

tool-support-roller-y = Posuvná (posun podél Y)

# $count
tool-support-updated = Podpora aktualizována { $count ->
        [one] v { $count } uzlu
        [few] ve { $count } uzlech
        [many] v { $count } uzlu
       *[other] v { $count } uzlech
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Názvy objektů

# $id
entity-load-case = zatěžovací stav { $id }

# $id
entity-load-combination = kombinace zatížení { $id }

# $id
entity-material = materiál { $id }

# $id
entity-member = prut { $id }

# $id
entity-member-load = prutové zatížení { $id }

# $id
entity-member-profile = profil prutu { $id }

# $id
entity-nodal-load = uzlové zatížení { $id }

# $id
entity-node = uzel { $id }

# $id
entity-section = průřez { $id }

# $id
entity-support = podpora v uzlu { $id }

## Tlačítka směru zatížení

load-direction-components-hint = Místo toho zadejte složky se znaménkem, pro šikmé zatížení nebo zatížení s oběma složkami

load-direction-down = Dolů (−Y)

load-direction-left = Doleva (−X)

load-direction-right = Doprava (+X)

load-direction-up = Nahoru (+Y)

## Sloučení

# $count
merge-done = { $count ->
        [one] { $count } prut sloučen se sousedním.
        [few] { $count } pruty sloučeny se sousedními.
        [many] { $count } prutu sloučeno se sousedními.
       *[other] { $count } prutů sloučeno se sousedními.
    }

# $first, $second
merge-error-adjacent = Pruty { $first } a { $second } se nestýkají v uzlu; nic nebylo sloučeno.

merge-error-bow = Prut s imperfekcí prohnutím nelze sloučit; nic nebylo sloučeno.

# $first, $second
merge-error-collinear = Pruty { $first } a { $second } neleží na jedné přímce; nic nebylo sloučeno.

# $node
merge-error-node = Uzel { $node } používá jiný prut, podpora nebo zatížení; nic nebylo sloučeno.

# $first, $second
merge-error-properties = Pruty { $first } a { $second } se liší typem, materiálem, průřezem, profilem nebo teorií nosníku; nic nebylo sloučeno.

# $first, $second
merge-error-released = Pruty { $first } a { $second } nejsou navzájem tuze spojeny; nic nebylo sloučeno.

# $first, $second
merge-error-thermal = Pruty { $first } a { $second } mají různá teplotní zatížení; nic nebylo sloučeno.

## Závažnost zpráv

log-error = CHYBA

log-info = INFO

log-warning = VAROVÁNÍ

## Obrácení

# $count
reverse-done = { $count ->
        [one] Obrácen { $count } prut.
        [few] Obráceny { $count } pruty.
        [many] Obráceno { $count } prutu.
       *[other] Obráceno { $count } prutů.
    }

## Rozdělení

split-button = Rozdělit

# $members, $count
split-done = { $members ->
        [one] 1 prut rozdělen na díly: { $count }.
        [few] { $members } pruty rozděleny, každý na díly: { $count }.
        [many] { $members } prutu rozděleno, každý na díly: { $count }.
       *[other] { $members } prutů rozděleno, každý na díly: { $count }.
    }

# $max, $count
split-error-count = Prut lze rozdělit na 2 až { $max } dílů, ne na { $count }.

# $node, $member
split-error-node = Uzel { $node } již leží v místě, kde by byl prut { $member } rozdělen; nic nebylo změněno.

# $member
split-error-short = Prut { $member } je příliš krátký na rozdělení na tolik dílů.

split-hint = Rozdělit každý vybraný prut na stejné díly spojené novými uzly

split-parts = Díly

split-title = Rozdělit pruty

## Popisky vrácení a opakování

# $count
history-add-many = přidání { $count ->
        [one] { $count } objektu
       *[other] { $count } objektů
    }

# $object
history-add-one = přidání: { $object }

history-analysis-settings = změna nastavení výpočtu

# $count
history-delete-many = odstranění { $count ->
        [one] { $count } objektu
       *[other] { $count } objektů
    }

# $object
history-delete-one = odstranění: { $object }

# $count
history-edit-many = úprava { $count ->
        [one] { $count } objektu
       *[other] { $count } objektů
    }

# $object
history-edit-one = úprava: { $object }

history-nothing = nic
