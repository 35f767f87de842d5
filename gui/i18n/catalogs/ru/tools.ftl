### Инструменты правки и их сообщения

## Инструменты правки

tool-add-node = Добавить узел

# $count
tool-apply-to-members = Применить к выделенным стержням ({ $count })

# $count
tool-apply-to-nodes = Применить к выделенным узлам ({ $count })

# $material
tool-default-material-created = Для новых стержней создан материал по умолчанию «{ $material }».

# $section
tool-default-section-created = Для новых стержней создано сечение по умолчанию «{ $section }».

# $material, $section
tool-defaults-created = Для новых стержней созданы «{ $material }» и «{ $section }» по умолчанию.

tool-delete-selected = Удалить выделенное

# $nodes, $members, $supports, $nodal, $member
tool-deleted = Удалено: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
        [many] { $nodes } узлов
       *[other] { $nodes } узла
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
        [many] { $members } стержней
       *[other] { $members } стержня
    }, { $supports ->
        [one] { $supports } опора
        [few] { $supports } опоры
        [many] { $supports } опор
       *[other] { $supports } опоры
    }, { $nodal ->
        [one] { $nodal } узловая нагрузка
        [few] { $nodal } узловые нагрузки
        [many] { $nodal } узловых нагрузок
       *[other] { $nodal } узловой нагрузки
    }, { $member ->
        [one] { $member } нагрузка на стержень
        [few] { $member } нагрузки на стержни
        [many] { $member } нагрузок на стержни
       *[other] { $member } нагрузки на стержни
    }.

tool-error-all-zero = все компоненты равны нулю

# $id
tool-error-coincident = узел { $id } уже находится в этом положении

# $id
tool-error-duplicate-member = стержень { $id } уже соединяет эти два узла

tool-error-load-outside-member = положение лежит вне стержня, или загруженная длина пуста

tool-error-position-non-finite = положение не является конечным числом

tool-error-value-non-finite = значение не является конечным числом

tool-error-zero-length = оба конца находятся в одном положении (стержень нулевой длины)

tool-first-in-model = Первое в модели

tool-load-case = Загружение

# $id
tool-load-case-created = Для новой нагрузки создано загружение { $id }.

tool-load-global-axes = Глобальные X/Y

tool-load-local-axes = Местные x/y

tool-load-no-target-member = Нагрузка не добавлена: целевой стержень не существует.

tool-load-no-target-node = Нагрузка не добавлена: целевой узел не существует.

# $error
tool-load-not-added = Нагрузка не добавлена: { $error }.

tool-load-projected-axes = На проекцию

tool-load-projected-hint = Глобальная нагрузка на единицу длины проекции (qy на горизонтальную ΔX, qx на вертикальную ΔY — например, снег на наклонной кровле)

tool-material = Материал

tool-member = Стержень

# $id, $start, $end
tool-member-added = Добавлен стержень { $id } от узла { $start } до узла { $end }.

tool-member-hint = Щёлкните начало, затем конец. Рисование продолжается от конечного узла; Esc завершает.

tool-member-load = Нагрузка на стержень

# $id, $member, $case
tool-member-load-added = Добавлена нагрузка { $id } на стержень { $member } (загружение { $case }).

tool-member-load-click-member = Щёлкните стержень, чтобы нагрузить его.

tool-member-load-hint = Щёлкните стержень, чтобы добавить эту нагрузку. Распределённые нагрузки задаются на метр длины стержня; положения отсчитываются от начального узла стержня.

# $error
tool-member-not-added = Стержень не добавлен: { $error }.

tool-no-load-case-hint = Загружения пока нет: оно создаётся вместе с первой нагрузкой.

tool-no-material-hint = Материала или сечения пока нет: значения по умолчанию создаются вместе с первым стержнем.

tool-no-profile = Нет (материал и сечение)

tool-nodal-load = Узловая нагрузка

# $id, $node, $case
tool-nodal-load-added = Добавлена узловая нагрузка { $id } в узле { $node } (загружение { $case }).

tool-nodal-load-click-node = Щёлкните узел, чтобы нагрузить его.

tool-nodal-load-hint = Щёлкните узел, чтобы добавить к нему эту нагрузку. Глобальные оси: +X вправо, +Y вверх, +Mz против часовой стрелки.

tool-node = Узел

# $id, $x, $y, $unit
tool-node-added = Добавлен узел { $id } в ({ $x }, { $y }) { $unit }.

# $id
tool-node-exists = Узел { $id } там уже существует.

tool-node-hint = Щёлкните на рабочем поле, чтобы поместить узел, или введите точные координаты.

# $error
tool-node-not-added = Узел не добавлен: { $error }.

tool-profile = Профиль

tool-section = Сечение

tool-select = Выбор

tool-select-hint = Щелчок — выделить, Shift+щелчок — добавить или убрать, рамка — выделить. Del удаляет.

tool-support = Опора

tool-support-click-node = Щёлкните узел, чтобы назначить опору.

tool-support-custom = Пользовательская

tool-support-fixed = Защемление

tool-support-hint = Щёлкните узел, чтобы назначить опору.

tool-support-pinned = Шарнирно-неподвижная

tool-support-remove = Удалить опору

tool-support-remove-hint = Щёлкайте узлы, чтобы удалить их опоры

tool-support-roller-x = Шарнирно-подвижная (вдоль X)

tool-support-roller-y = Шарнирно-подвижная (вдоль Y)

# $count
tool-support-updated = Опора обновлена { $count ->
        [one] в { $count } узле
       *[other] в { $count } узлах
    }.

# $name, $shortcut
tool-tooltip-title = { $name } ({ $shortcut })

## Названия объектов

# $id
entity-load-case = загружение { $id }

# $id
entity-load-combination = сочетание нагрузок { $id }

# $id
entity-material = материал { $id }

# $id
entity-member = стержень { $id }

# $id
entity-member-load = нагрузка на стержень { $id }

# $id
entity-member-profile = профиль стержня { $id }

# $id
entity-nodal-load = узловая нагрузка { $id }

# $id
entity-node = узел { $id }

# $id
entity-section = сечение { $id }

# $id
entity-support = опора в узле { $id }

## Кнопки направления нагрузки

load-direction-components-hint = Вместо этого введите компоненты со знаком — для наклонной нагрузки или нагрузки с обеими компонентами

load-direction-down = Вниз (−Y)

load-direction-left = Влево (−X)

load-direction-right = Вправо (+X)

load-direction-up = Вверх (+Y)

## Объединение

# $count
merge-done = { $count ->
        [one] { $count } стержень объединён с соседним.
        [few] { $count } стержня объединены с соседними.
        [many] { $count } стержней объединены с соседними.
       *[other] { $count } стержня объединены с соседними.
    }

# $first, $second
merge-error-adjacent = Стержни { $first } и { $second } не сходятся в узле; ничего не объединено.

merge-error-bow = Стержень с начальной погибью нельзя объединить; ничего не объединено.

# $first, $second
merge-error-collinear = Стержни { $first } и { $second } не лежат на одной прямой; ничего не объединено.

# $node
merge-error-node = Узел { $node } используется другим стержнем, опорой или нагрузкой; ничего не объединено.

# $first, $second
merge-error-properties = Стержни { $first } и { $second } различаются типом, материалом, сечением, профилем или теорией балок; ничего не объединено.

# $first, $second
merge-error-released = Стержни { $first } и { $second } не соединены жёстко друг с другом; ничего не объединено.

# $first, $second
merge-error-thermal = Стержни { $first } и { $second } несут разные температурные нагрузки; ничего не объединено.

## Уровни важности сообщений

log-error = ОШИБКА

log-info = ИНФО

log-warning = ПРЕДУПРЕЖДЕНИЕ

## Изменение направления

# $count
reverse-done = { $count ->
        [one] Изменено направление { $count } стержня.
       *[other] Изменено направление { $count } стержней.
    }

## Разделение

split-button = Разделить

# $members, $count
split-done = { $members ->
        [one] 1 стержень разделён на части: { $count }.
        [few] { $members } стержня разделены, каждый на части: { $count }.
        [many] { $members } стержней разделены, каждый на части: { $count }.
       *[other] { $members } стержня разделены, каждый на части: { $count }.
    }

# $max, $count
split-error-count = Стержень можно разделить на 2–{ $max } частей, а не на { $count }.

# $node, $member
split-error-node = Узел { $node } уже находится в месте разделения стержня { $member }; ничего не изменено.

# $member
split-error-short = Стержень { $member } слишком короткий, чтобы разделить его на столько частей.

split-hint = Разделить каждый выделенный стержень на равные части, соединённые новыми узлами

split-parts = Части

split-title = Разделить стержни

## Метки отмены и повтора

# $count
history-add-many = добавление { $count ->
        [one] { $count } объекта
       *[other] { $count } объектов
    }

# $object
history-add-one = добавление: { $object }

history-analysis-settings = изменение параметров расчёта

# $count
history-delete-many = удаление { $count ->
        [one] { $count } объекта
       *[other] { $count } объектов
    }

# $object
history-delete-one = удаление: { $object }

# $count
history-edit-many = изменение { $count ->
        [one] { $count } объекта
       *[other] { $count } объектов
    }

# $object
history-edit-one = изменение: { $object }

history-nothing = ничего
