### Окна редакторов

## Обозреватель каталога

catalog-all-families = Все семейства

catalog-no-match = Ничего не соответствует фильтру.

catalog-search-hint = Поиск…

## Редактор сечения

section-add-part = Добавить часть сверху

section-angle = Уголок (L)

section-apply-to-part = Применить к выделенной части

section-area = Площадь A

section-asymmetric-i = Сварная балка (неравные полки)

section-auto-name = Автоимя

section-auto-name-hint = Снова назвать сечение по его форме и размерам.

section-bottom-flange-thickness = Толщина нижней полки t_fb

section-bottom-flange-width = Ширина нижней полки b_b

section-built-up = Составное (части в пакете)

section-center-x = Центр

section-channel = Швеллер (параллельные грани полок)

section-circular = Круглое

section-composite-base = Композитное с базовым материалом

section-custom-color = свой

section-diameter = Диаметр d

section-display-color = Цвет отображения

section-duplicate-part = Дублировать

section-flange-slope = Уклон полки

section-flange-thickness = Толщина полки t_f

section-flange-width = Ширина полки b

section-flip-x = Отразить по горизонтали

section-flip-y = Отразить по вертикали

section-generic = Общее (только A и I)

section-height = Высота h (плоскость изгиба)

section-hollow-circular = Круглая труба (CHS)

section-hollow-rectangular = Прямоугольная труба (RHS/SHS)

section-i-profile = Двутавр I / H

section-inertia = Момент инерции I

section-leg-height = Вертикальная полка h

section-leg-thickness = Толщина полки t

section-leg-width = Горизонтальная полка b

section-new-title = Новое сечение

# $error
section-not-saved = Сечение не сохранено: { $error }.

section-offset-x = Смещение dx

section-offset-y = Смещение dy

section-orientation = Ориентация

section-part-draft = Добавляемая часть

section-part-label = Метка

section-part-material = Материал

section-part-member-material = Материал стержня

section-parts = Части

section-parts-empty = Частей пока нет: подготовьте часть ниже и добавьте её.

section-place-left = Слева

section-place-right = Справа

section-preview-generic = Нет геометрии: характеристики вводятся напрямую.

section-preview-invalid = Эти размеры не описывают допустимую форму.

section-problem-built-up = части не образуют допустимое составное сечение

section-problem-built-up-empty = составному сечению нужна хотя бы одна часть

section-problem-circle = диаметр должен быть конечным и положительным

section-problem-generic-area = площадь A должна быть конечной и положительной

section-problem-generic-inertia = момент инерции I должен быть конечным и неотрицательным

# $n
section-problem-part = часть { $n } имеет размеры, не описывающие допустимую форму

# $n
section-problem-part-offset = часть { $n } имеет смещение, не являющееся конечным числом

section-problem-profile = размеры должны быть положительными, а полки, стенка, стенки трубы и скругления должны помещаться в контур

section-problem-rect = ширина и высота должны быть конечными и положительными

section-profile-catalog = Каталог профилей

section-rectangular = Прямоугольное

section-remove-part = Удалить

section-root-radius = Радиус сопряжения r

section-rotate-part = Повернуть на 90°

section-rotated-90 = Повёрнуто на 90° (слабая ось)

section-rotated-90-hint = Поворачивает форму на четверть оборота против часовой стрелки, так что стержень изгибается относительно слабой оси сечения.

# $id, $name
section-saved = Сечение { $id } «{ $name }» сохранено.

section-stack-bottom = Низ

section-stack-orientation = Весь пакет

section-stack-top = Верх

section-t-section = Тавр

section-tapered-flange-thickness-hint = Измеряется на расстоянии четверти ширины полки от её края (EN 10365).

section-tapered-i = Двутавр с уклоном полок (IPN)

# $id
section-title = Сечение { $id }

section-toe-radius = Радиус закругления полки r₂

section-top-flange-thickness = Толщина верхней полки t_ft

section-top-flange-width = Ширина верхней полки b_t

section-wall-thickness = Толщина стенки t

section-web-thickness = Толщина стенки t_w

section-width = Ширина b

## Редактор сочетания нагрузок

combination-add-case = Добавить загружение

# $case
combination-case-missing = загружение { $case } не существует

# $case
combination-case-missing-entry = { $case } (отсутствует)

# $case
combination-case-repeated = загружение { $case } указано более одного раза

combination-description = Описание

combination-factor = Коэффициент γ

# $case
combination-factor-not-finite = коэффициент загружения { $case } не является конечным числом

combination-load-case = Загружение

combination-new-title = Новое сочетание нагрузок

combination-no-cases = добавьте хотя бы одно загружение

# $error
combination-not-saved = Сочетание нагрузок не сохранено: { $error }.

combination-note = Линейная суперпозиция Σ γ·загружение, справедлива только для этого линейного расчёта. Коэффициенты задаёте вы: ни один не взят из норм проектирования.

combination-remove = Удалить

# $id, $name
combination-saved = Сочетание нагрузок { $id } «{ $name }» сохранено.

combination-sway = Крен φ₀

combination-sway-hint = Глобальное несовершенство в виде крена для сочетания в расчёте второго порядка (углы его загружений не используются).

combination-sway-too-large = Крен должен быть по модулю меньше 0.5 rad.

# $id
combination-title = Сочетание нагрузок { $id }

## Редактор материала

material-catalog = Каталог материалов

material-density = Плотность ρ

material-disclaimer = Идеализированный изотропный линейно-упругий материал. Без проверок прочности.

material-family-aluminium = Алюминий

material-family-concrete = Бетон

material-family-masonry = Каменная кладка

material-family-steel = Сталь

material-family-timber = Древесина

material-new-title = Новый материал

# $error
material-not-saved = Материал не сохранён: { $error }.

material-poisson-ratio = Коэффициент Пуассона ν

material-problem-alpha = коэффициент температурного расширения α должен быть конечным и неотрицательным

material-problem-density = плотность ρ должна быть конечной и неотрицательной

material-problem-e = модуль упругости E должен быть конечным и положительным

material-problem-nu = коэффициент Пуассона ν должен быть конечным и лежать в (−1, 0.5)

# $id, $name
material-saved = Материал { $id } «{ $name }» сохранён.

material-thermal-expansion = Температурное расширение α

material-thermal-expansion-hint = Коэффициент линейного температурного расширения. 0 означает «не задан»: температурные нагрузки на стержни из этого материала отклоняются.

# $id
material-title = Материал { $id }

material-young-modulus = Модуль упругости E

## Редактор профиля стержня

profile-base-material = Базовый материал

profile-color-hint = Цвет отображения сечения: его используют все профили с этим сечением. Цвет никогда не влияет на результаты.

profile-default-theory = Теория по умолчанию

profile-edit-section = Изменить…

profile-family-chs = Труба / CHS

profile-family-equal-angle = Уголок равнополочный

profile-family-hea = HEA

profile-family-heb = HEB

profile-family-ipe = IPE

profile-family-ipn = IPN (уклон полок)

profile-family-rhs = RHS

profile-family-shs = SHS

profile-family-unequal-angle = Уголок неравнополочный

profile-family-upe = UPE

profile-new-material = Новый…

profile-new-section = Новое…

profile-new-title = Новый профиль стержня

# $error
profile-not-saved = Профиль стержня не сохранён: { $error }.

profile-problem-material = выберите существующий материал

profile-problem-section = выберите существующее сечение

# $id, $name
profile-saved = Профиль стержня { $id } «{ $name }» сохранён.

# $id
profile-title = Профиль стержня { $id }

## Окно стержня

member-window-add-load = Добавить нагрузку в текущее загружение

member-window-edit-material = Изменить материал…

member-window-edit-section = Изменить сечение…

member-window-loads = Нагрузки на стержень

member-window-properties = Конструкция и свойства

member-window-results = Результаты

# $id
member-window-title = Стержень { $id }

## Генератор ферм

truss-add-supports = Добавить шарнирно-неподвижную и подвижную опоры

truss-connections = Соединения

truss-generate = Создать

# $style, $nodes, $members
truss-generated = Создана ферма { $style }: узлов { $nodes }, стержней { $members }.

truss-height = Высота (H)

truss-origin = Начало

truss-panels = Панели

# $nodes, $members
truss-preview-summary = узлов { $nodes }, стержней { $members }

truss-span = Пролёт (L)

truss-style = Тип фермы

truss-title = Создать ферму
