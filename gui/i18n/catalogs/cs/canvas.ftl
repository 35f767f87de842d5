### Kreslicí plocha a 3D pohled

## 3D pohled

# $scale
view3d-badge-deformation = Deformace × { $scale } · posuny zvětšeny

# $scale
view3d-badge-profile = Měřítko profilu { $scale }× · průřezy nejsou ve skutečné velikosti

view3d-buckling-2d-only = Nedeformovaný: vlastní tvary vybočení se zobrazují ve 2D pohledu

view3d-buckling-stale = Nedeformovaný: tvary vybočení nejsou aktuální

view3d-deformed = Deformovaný tvar zobrazeného výsledku, průřezy natočené podle průhybu

view3d-fit = Přizpůsobit

view3d-fit-hint = Přizpůsobit model pohledu (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } prut má obecný průřez (bez tvaru): čárkovaná osa
        [few] { $count } pruty mají obecný průřez (bez tvaru): čárkované osy
        [many] { $count } prutu má obecný průřez (bez tvaru): čárkované osy
       *[other] { $count } prutů má obecný průřez (bez tvaru): čárkované osy
    }

view3d-ghost = Nedeformovaný

view3d-ghost-hint = Zobrazit nedeformovanou konstrukci jako slabou drátovou kostru za deformovaným tvarem

# $count
view3d-invalid = { $count ->
        [one] { $count } prut má neplatné rozměry průřezu: čárkovaná osa
        [few] { $count } pruty mají neplatné rozměry průřezu: čárkované osy
        [many] { $count } prutu má neplatné rozměry průřezu: čárkované osy
       *[other] { $count } prutů má neplatné rozměry průřezu: čárkované osy
    }

view3d-joints = Styky

view3d-joints-auto = Automaticky

view3d-joints-auto-hint = Pruty končí na líci prutu, který stykem prochází; rohy jsou seříznuty na pokos

view3d-joints-hint = Jak se kreslí konce prutů v místě, kde se pruty stýkají. Pouze kresba: výpočtový model nemá geometrii styků.

view3d-joints-miter = Na pokos

view3d-joints-miter-hint = Každý roh je seříznut v ose úhlu mezi pruty

view3d-joints-square = Přesah

view3d-joints-square-hint = Kolmé konce v uzlu; tělesa se navzájem prostupují

view3d-no-displacement = Nedeformovaný: žádné posuny k zobrazení

view3d-orthographic = Orto

view3d-perspective = Persp

view3d-preset-front = Zepředu

view3d-preset-front-hint = Pohled zepředu: rovina modelu XY, jako ve 2D editoru

view3d-preset-iso = Izo

view3d-preset-iso-hint = Izometrický pohled

view3d-preset-side = Zboku

view3d-preset-side-hint = Pohled zboku: rovina YZ

view3d-preset-top = Shora

view3d-preset-top-hint = Pohled shora: pohled dolů na rovinu XZ

view3d-profile = Profil

view3d-profile-hint = Násobí pouze rozměry průřezů; polohy a délky prutů zůstávají skutečné

view3d-profile-real = Skutečné 1×

view3d-profile-real-hint = Kreslit každý průřez ve skutečné velikosti

view3d-projection-hint = Přepnout mezi pravoúhlým a perspektivním promítáním

view3d-read-only = 3D pohled, jen pro čtení: tažením otáčet, tažením pravým tlačítkem nebo Shift+tažením posouvat, kolečkem zvětšovat; V vrací do 2D editoru

view3d-results-failed = Nedeformovaný: poslední výpočet selhal

view3d-results-missing = Nedeformovaný: vybraný zatěžovací stav nebo kombinace nemá výsledek

view3d-results-stale = Nedeformovaný: výsledky nejsou aktuální (spusťte výpočet znovu, abyste viděli deformovaný tvar)

# $count
view3d-skipped = { $count ->
        [one] { $count } prut nevykreslen (chybějící nebo totožné uzly)
        [few] { $count } pruty nevykresleny (chybějící nebo totožné uzly)
        [many] { $count } prutu nevykresleno (chybějící nebo totožné uzly)
       *[other] { $count } prutů nevykresleno (chybějící nebo totožné uzly)
    }

view3d-style-hint = Jak se kreslí pruty

view3d-style-shaded = Stínovaný

view3d-style-shaded-edges = Stínovaný + hrany

view3d-style-wireframe = Drátový model

## Popisky a štítky na kreslicí ploše

# $mode, $source, $alpha
canvas-buckling-mode = Tvar vybočení { $mode } pro { $source }: α_cr = { $alpha } (normovaný tvar)

canvas-buckling-stale = Tvary vybočení nejsou aktuální: model se změnil

canvas-empty-members = M   kreslit pruty mezi uzly

canvas-empty-model = Prázdný model

canvas-empty-nodes = N   umisťovat uzly do mřížky

canvas-empty-open = Ctrl+O   otevřít existující projekt

canvas-empty-title = Začněte novou konstrukci

# $value
canvas-load-local = { $value } (lokální)

# $value
canvas-load-projected = { $value } (průmět)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, gradient { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Zatížení: stav { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Zatížení: stav { $id } { $name } + vlastní tíha

# $nodes, $members
canvas-model-summary = { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
        [many] { $nodes } uzlu
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
        [many] { $members } prutu
       *[other] { $members } prutů
    }

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } uzel
        [few] { $nodes } uzly
        [many] { $nodes } uzlu
       *[other] { $nodes } uzlů
    }, { $members ->
        [one] { $members } prut
        [few] { $members } pruty
        [many] { $members } prutu
       *[other] { $members } prutů
    } — nevykresleno (chybějící nebo nekonečné souřadnice uzlů): { $undrawn_nodes ->
        [one] { $undrawn_nodes } uzel
        [few] { $undrawn_nodes } uzly
        [many] { $undrawn_nodes } uzlu
       *[other] { $undrawn_nodes } uzlů
    }, { $undrawn_members ->
        [one] { $undrawn_members } prut
        [few] { $undrawn_members } pruty
        [many] { $undrawn_members } prutu
       *[other] { $undrawn_members } prutů
    }

# $scale
canvas-results-deformation = měřítko deformace ×{ $scale }

# $kind
canvas-results-diagram = průběh { $kind }

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 všude

canvas-results-failed = Výpočet selhal: žádné výsledky (viz Diagnostika).

# $source
canvas-results-missing = Žádné výsledky pro { $source }.

# $source
canvas-results-missing-case = Žádné výsledky pro { $source } (při výpočtu neaktivní?).

canvas-results-no-displacement = žádné posuny k zobrazení

# $source
canvas-results-source = Výsledky: { $source }

canvas-results-stale = Výsledky nejsou aktuální: spusťte výpočet znovu (F5).

canvas-support-free = volný
