### Панели, панель инструментов, строка состояния и виды результатов

## Строка 3D-узла

joint-automatic = Автоматически

joint-hint = Как этот узел рисуется в 3D-виде. Только изображение: на расчёт не влияет.

# $member
joint-through-member = { $member } проходит насквозь

joint-title = 3D-узел

## Вкладки нижней панели

tab-diagnostics = Диагностика

# $errors, $warnings
tab-diagnostics-counts = { $errors ->
        [one] { $errors } ошибка
        [few] { $errors } ошибки
        [many] { $errors } ошибок
       *[other] { $errors } ошибки
    }, { $warnings ->
        [one] { $warnings } предупреждение
        [few] { $warnings } предупреждения
        [many] { $warnings } предупреждений
       *[other] { $warnings } предупреждения
    }

tab-messages = Сообщения

tab-results = Результаты

## Вкладка «Диагностика»

# $error
diagnostics-analysis-failed = Расчёт не выполнен: { $error }.

diagnostics-col-code = Код

diagnostics-col-message = Сообщение

diagnostics-col-object = Объект

diagnostics-errors = ошибки

diagnostics-focus-hint = Выделить и показать на рабочем поле

diagnostics-show = Показать

# $errors, $warnings
diagnostics-validation-summary = Проверка модели: { $errors ->
        [one] { $errors } ошибка
        [few] { $errors } ошибки
        [many] { $errors } ошибок
       *[other] { $errors } ошибки
    }, { $warnings ->
        [one] { $warnings } предупреждение
        [few] { $warnings } предупреждения
        [many] { $warnings } предупреждений
       *[other] { $warnings } предупреждения
    }.

diagnostics-warnings = предупреждения

## Ввод сил

force-angle-hint = Угол в градусах против часовой стрелки от +X осей нагрузки (глобальной +X или +x стержня для местных нагрузок): 0° = +X, 90° = +Y, −90° = вниз.

# $angle
force-angle-preset = Направление { $angle }°

force-mode-components = Fx, Fy

force-mode-components-hint = Вводить силы компонентами X и Y

force-mode-polar = F, α

force-mode-polar-hint = Вводить силы величиной и углом

## Инспектор

inspector-bow = Погибь e₀

inspector-bow-hint = Начальная погибь e₀: отклонение в середине длины начально искривлённого стержня. Используется только в расчёте второго порядка и расчёте устойчивости.

# $count
inspector-bulk-members = { $count ->
        [one] { $count } стержень
        [few] { $count } стержня
        [many] { $count } стержней
       *[other] { $count } стержня
    }

# $count
inspector-bulk-nodes = { $count ->
        [one] { $count } узел — опора
        [few] { $count } узла — опора
        [many] { $count } узлов — опора
       *[other] { $count } узла — опора
    }

inspector-euler-bernoulli = Эйлер–Бернулли

inspector-euler-bernoulli-hint = Теория тонких балок: плоские сечения остаются нормальными к оси, поэтому сдвиговые деформации не учитываются.

inspector-label = Обозначение / метка

inspector-label-hint = Необязательное собственное обозначение (например, A, C1, B2); оставьте пустым для идентификатора по умолчанию

# $error
inspector-length-unavailable = недоступно ({ $error })

# $id, $name
inspector-load-case = Загружение { $id } { $name }

inspector-material = Материал

inspector-member = Стержень

inspector-missing = отсутствует

inspector-mixed = <разные>

inspector-no-profile = Нет

inspector-node = Узел

# $error
inspector-not-moved = Не перемещено: { $error }.

inspector-nothing-selected = Ничего не выделено.

inspector-profile = Профиль

inspector-properties = Свойства

# $why
inspector-release-mechanism = Механизм: { $why }.

inspector-results-failed = Расчёт не выполнен: см. вкладку Диагностика, исправьте модель и выполните расчёт снова.

inspector-results-not-run = Результатов пока нет: выполните расчёт, чтобы показать деформированную схему, эпюры и реакции.

inspector-results-stale = Модель изменилась после расчёта: выполните его снова, чтобы показать результаты.

inspector-results-view = Вид результатов

inspector-section = Сечение

inspector-section-coords = Координаты

inspector-section-internal-forces = Внутренние усилия (N / V / M)

inspector-section-loads = Приложенные нагрузки

inspector-section-profile = Профиль и материал

inspector-section-split = Разделить стержень

inspector-section-springs = Пружины и осадки

inspector-section-support = Опора и связи

inspector-set-grid-origin = Поместить (0, 0) сетки сюда

# $case
inspector-settlement = Осадка опоры в { $case }

inspector-settlement-hint = Заданное перемещение закреплённых степеней свободы в этом загружении (глобальные оси). В остальных загружениях они равны нулю.

inspector-spring-hint = Жёсткость упругой опоры по этой степени свободы (0 = нет). Жёстко закреплённая степень свободы не может одновременно иметь пружину.

inspector-support = Опора

inspector-support-align-member = Выровнять по стержню

inspector-support-angle = Угол

inspector-support-angle-hint = Поворот местных осей опоры (x', y') относительно глобальных (X, Y) против часовой стрелки

inspector-support-free = Свободно

inspector-support-none = нет

inspector-theory = Теория балок

inspector-timoshenko = Тимошенко

inspector-timoshenko-hint = Учитывает сдвиговые деформации, важные для коротких или высоких стержней; требует площади сдвига сечения.

## Загружения, сочетания и нагрузки

load-cases-active = активно

load-cases-active-hint = Рассчитывается командой Расчёт > Выполнить

load-cases-add = Добавить загружение

# $id
load-cases-added = Добавлено загружение { $id }.

load-cases-axes-global = глобальные

load-cases-axes-local = местные

load-cases-axes-projected = на проекцию

load-cases-category = Категория

load-cases-category-custom = Пользовательская

load-cases-category-dead = Постоянная

load-cases-category-live = Полезная

load-cases-category-snow = Снеговая

load-cases-category-wind = Ветровая

load-cases-current-hint = Текущее загружение: новые нагрузки добавляются сюда, и оно показано на рабочем поле

load-cases-delete = Удалить

# $id, $nodal, $member
load-cases-deleted = Удалено загружение { $id }; узловых нагрузок: { $nodal }, нагрузок на стержни: { $member }.

load-cases-empty = Загружений пока нет: одно создаётся вместе с первой нагрузкой.

load-cases-inactive = неактивно

# $id
load-cases-member-deleted = Удалена нагрузка на стержень { $id }.

load-cases-member-loads = Нагрузки на стержни

# $id, $member, $case, $values, $axes
load-cases-member-row = { $id }  { $member }  загружение { $case }: { $values } { $axes }

# $id, $member, $case, $values
load-cases-member-row-thermal = { $id }  { $member }  загружение { $case }: { $values }

load-cases-no-loads = Нагрузок пока нет: используйте инструмент Узловая нагрузка (L) или Нагрузка на стержень (Q).

# $id
load-cases-nodal-deleted = Удалена узловая нагрузка { $id }.

load-cases-nodal-loads = Узловые нагрузки

# $id, $node, $case, $values
load-cases-nodal-row = { $id }  { $node }  загружение { $case }: { $values }

load-cases-none = нет

load-cases-self-weight = собственный вес

load-cases-self-weight-hint = Добавляет ρ·A·g каждого стержня, формируется при расчёте

load-cases-sway = Крен φ₀

load-cases-sway-hint = Глобальное несовершенство в виде крена φ₀ для этого загружения: начальный наклон всей конструкции, используется только в расчёте второго порядка.

load-cases-title = Загружения

load-clear-case = Очистить нагрузки

# $count, $case
load-clear-case-hint = Удалить все нагрузки ({ $count }) в { $case } (Ctrl+Z — отмена)

# $count
load-cleared-log = Удалено нагрузок: { $count }.

load-combinations-add = Добавить сочетание нагрузок…

load-combinations-delete = Удалить

# $id, $name
load-combinations-deleted = Удалено сочетание нагрузок { $id } «{ $name }».

load-combinations-edit = Изменить

load-combinations-empty = Сочетаний пока нет: добавьте одно из загружений.

load-combinations-no-terms = нет загружений

# $factor, $case
load-combinations-term = { $factor } × загружение { $case }

load-combinations-title = Сочетания нагрузок

# $count
load-delete-selected = Удалить ({ $count })

# $case, $name
load-editor-case = загружение { $case } { $name }

# $case
load-editor-case-missing = загружение { $case } (отсутствует)

load-editor-delete = Удалить нагрузку

load-editor-global = Глобальные

# $id, $case
load-editor-load = Нагрузка { $id } · { $case }

load-editor-local = Местные

# $count
load-editor-nodal-count = Узловые нагрузки: { $count }

load-editor-projected = На проекцию

load-moment-sign-hint = Положительный — против часовой стрелки

load-select-all = Выделить все

load-select-none = Снять выделение

load-varying-end-hint = Интенсивность в конце нагрузки

load-varying-start-hint = Интенсивность в начале нагрузки

## Примыкания концов стержней

conn-axial-slider = Продольный ползун (N освобождено)

conn-badge-axial = ползун N

conn-badge-pin = шарнир

conn-badge-rigid = жёстко

conn-badge-shear = ползун V

conn-custom = Пользовательское (N / V / M)

conn-end = Конец

conn-end-node = конец

conn-hint = Что каждый конец стержня передаёт на свой узел. Шарнир–шарнир — это стержень фермы: на сечении без момента инерции ему нужно только EA.

conn-pinned = Шарнирное (M освобождён)

conn-pinned-pinned = Шарнир–Шарнир

conn-pinned-rigid = Шарнир–Жёстко

conn-release-m = Освободить изгибающий момент M на этом конце (шарнир).

conn-release-n = Освободить продольную силу N на этом конце.

conn-release-v = Освободить поперечную силу V на этом конце.

conn-rigid = Жёстко

conn-rigid-pinned = Жёстко–Шарнир

conn-rigid-rigid = Жёстко–Жёстко

conn-shear-slider = Поперечный ползун (V освобождена)

conn-start = Начало

conn-start-node = начало

conn-swap = Поменять концы

conn-swap-hint = Поменять местами примыкания начала и конца.

conn-title = Примыкания концов

## Внутренние усилия и нагрузки стержня

member-forces-add-load = Добавить нагрузку

member-forces-axial-disp = Продольное перемещение u(x)

member-forces-clear-loads = Очистить все

member-forces-col-end = Конец

member-forces-col-max = Макс.

member-forces-col-min = Мин.

member-forces-col-qty = Величина

member-forces-col-start = Начало

member-forces-deflection = Прогиб v(x)

member-forces-no-loads = На этом стержне нет нагрузок.

member-forces-no-results = Выполните расчёт, чтобы просмотреть внутренние усилия.

member-forces-station = Точка при x:

member-load-at-end = в конце

member-load-at-start = в начале

member-load-delta-t = ΔT равномерная

member-load-delta-t-gradient = ΔT грань +y − грань −y

member-load-end = Конец (от начального узла)

member-load-force = Сосредоточенная сила

member-load-linear = Линейно изменяющаяся

member-load-moment = Сосредоточенный момент

member-load-partial = Равномерная, на части стержня

member-load-position = Положение (от начального узла)

member-load-start = Начало (от начального узла)

# $at, $f
member-load-summary-force = сила в { $at }: { $f }

# $from, $to, $q1, $q2
member-load-summary-linear = от { $from } до { $to }: от { $q1 } до { $q2 }

# $at, $m
member-load-summary-moment = момент в { $at }: { $m }

# $from, $to, $q
member-load-summary-partial = от { $from } до { $to }: { $q }

# $uniform, $gradient
member-load-summary-thermal = ΔT { $uniform }, градиент { $gradient }

# $q
member-load-summary-uniform = равномерная { $q }

member-load-thermal = Изменение температуры

member-load-uniform = Равномерная, на весь стержень

## Дерево проекта

tree-add-material = Добавить материал…

tree-add-member-profile = Добавить профиль…

tree-add-section = Добавить сечение…

tree-context-center = Центрировать на рабочем поле

tree-context-delete = Удалить

tree-delete = Удалить

tree-edit = Изменить

# $id, $name
tree-material-deleted = Удалён материал { $id } «{ $name }».

tree-materials = Материалы

tree-materials-empty = Материалов пока нет: один создаётся вместе с первым стержнем.

# $id, $name
tree-member-profile-deleted = Удалён профиль стержня { $id } «{ $name }».

tree-member-profiles = Профили стержней

tree-member-profiles-empty = Профилей нет: профиль назначает сечение и материал за один шаг.

tree-members = Стержни

tree-members-empty = Стержней пока нет: используйте инструмент Стержень (M) между двумя точками.

tree-nodes = Узлы

tree-nodes-empty = Узлов пока нет: используйте инструмент Узел (N) или щёлкните им по рабочему полю.

# $id, $name
tree-section-deleted = Удалено сечение { $id } «{ $name }».

tree-sections = Сечения

tree-sections-empty = Сечений пока нет: одно создаётся вместе с первым стержнем.

# $restraints
tree-support-custom = опора { $restraints }

tree-support-elastic = упругая

tree-support-fixed = защемление

tree-support-pinned = шарнирно-неподвижная

tree-support-roller-x = подвижная X

tree-support-roller-y = подвижная Y

# $base
tree-support-with-springs = { $base } + пружины

tree-title = Проект

## Ключевые результаты

# $node
highlights-at-node = В узле { $node }

highlights-axial = Наибольшая продольная сила

highlights-compression = сжатие

highlights-deflection = Наибольший прогиб

# $count, $value, $source
highlights-governing = Наибольшее из рассчитанных результатов ({ $count }): { $value } в { $source }

# $count
highlights-governs = Определяющее среди рассчитанных результатов ({ $count })

# $member, $x
highlights-in-member = Стержень { $member } при x = { $x }

highlights-moment = Наибольший изгибающий момент

highlights-negligible = В этом результате нет ничего существенного

highlights-next = Следующий

highlights-pin = Закрепить

highlights-pin-hint = Оставить это значение на чертеже выноской, пока вы смотрите другие результаты

highlights-previous = Предыдущий

highlights-reaction = Наибольшая опорная реакция

highlights-shear = Наибольшая поперечная сила

highlights-show-governing = Показать

highlights-tension = растяжение

highlights-title = Ключевые результаты

## Вкладка «Результаты»

# $value, $node
results-at-node = { $value } в узле { $node }

results-auto-scale = Авто

# $quantity, $unit
results-col-end = { $quantity } конец [{ $unit }]

# $quantity, $unit
results-col-max = { $quantity } макс. [{ $unit }]

results-col-member = Стержень

# $quantity, $unit
results-col-min = { $quantity } мин. [{ $unit }]

results-col-node = Узел

# $quantity, $unit
results-col-start = { $quantity } начало [{ $unit }]

results-col-support = Опора

results-copy-tsv = Копировать как TSV

results-copy-tsv-hint = Значения, разделённые табуляцией, с полной точностью, для электронных таблиц

results-current-case = Текущее загружение

# $scale
results-deformation-auto = деформации ×{ $scale }

results-deformation-manual = деформации ×

results-deformed = Деформированная схема

results-diagram-none = нет

results-diagram-note = N, V откладываются в сторону местной +y; M — со стороны растянутого волокна. Масштабы влияют только на изображение.

results-diagram-size = размер эпюры

# $fx, $fy, $mz, $point, $force, $moment, $algebraic, $tolerance, $revision
results-equilibrium = Равновесие выполнено: ΣFx = { $fx }, ΣFy = { $fy }, ΣMz = { $mz } относительно { $point }; относительная сила { $force }, момент { $moment }, алгебраическая невязка { $algebraic } (допуск { $tolerance }); версия модели { $revision }.

# $error
results-failed-with = Расчёт не выполнен: { $error }. Для этой модели результатов нет.

results-first-order = Линейный расчёт первого порядка

# $value, $member, $x
results-in-member = { $value } в стержне { $member } при x = { $x }

# $quantity
results-max-abs = Макс. |{ $quantity }|

results-max-member-deflection = Макс. прогиб стержня

results-max-nodal-displacement = Макс. перемещение узла

results-not-run = Результатов нет. Расчёт > Выполнить статический расчёт (F5) рассчитывает каждое активное загружение и каждое сочетание нагрузок.

results-reactions = Реакции

results-reactions-note = Σ: сумма реакций; Mz суммируется относительно глобального начала координат.

results-reactions-sum = Σ (Mz относительно начала координат)

results-run = Выполнить расчёт

# $iterations, $parts, $residual, $change
results-second-order = Расчёт второго порядка (P-Δ / P-δ): итераций { $iterations }, частей на стержень { $parts }, невязка { $residual }, последнее изменение перемещений { $change }. Сочетания рассчитываются напрямую; проверка равновесия ниже выполнена для деформированной схемы.

results-show = Показать

results-sort-hint = Щёлкните для сортировки

# $old, $current
results-stale-revision = Результаты устарели: модель изменилась после расчёта (результаты относятся к версии модели { $old }, сейчас модель имеет версию { $current }). Выполните расчёт снова, чтобы увидеть результаты.

results-summary = Сводка

results-table-displacements = Перемещения

results-table-member-forces = Усилия в стержнях

results-table-reactions = Реакции

# $id, $name
results-title-case = Загружение { $id } { $name }

# $id, $name
results-title-combination = Сочетание { $id } { $name }

results-unsorted = Без сортировки

## Строка состояния

# $status
status-analysis = Расчёт: { $status }

status-analysis-current = актуален

status-analysis-failed = не выполнен

status-analysis-hint-diagnostics = Показать вкладку Диагностика

status-analysis-hint-results = Показать вкладку Результаты

status-analysis-not-run = не запускался

status-analysis-solving = выполняется…

status-analysis-stale = устарел (модель изменена)

status-first-order = 1-й порядок

# $grid
status-grid = Сетка: { $grid }

status-grid-off = выкл.

# $spacing, $shown
status-grid-shown = { $spacing } (показано { $shown })

status-order-hint = Теория расчёта. Щёлкните, чтобы открыть параметры расчёта.

status-prompt-3d = 3D-вид: перетаскивание — вращение, правой кнопкой — сдвиг, колесо — масштаб; V возвращает в 2D-редактор

status-prompt-grid-origin = Щёлкните на рабочем поле, чтобы поместить начало сетки (Esc — отмена)

status-prompt-member-end = Щёлкните конец стержня (Esc — завершить)

status-prompt-member-load = Щёлкните стержень, чтобы добавить нагрузку на стержень

status-prompt-member-start = Щёлкните начало стержня

status-prompt-nodal-load = Щёлкните узел, чтобы добавить узловую нагрузку

status-prompt-node = Щёлкните, чтобы поместить узел

status-prompt-select = Щелчок — выделить, Shift+щелчок — добавить или убрать, рамка — выделить несколько

status-prompt-support = Щёлкните узел, чтобы назначить опору

status-second-order = 2-й порядок

status-snap-free = свободно

status-snap-grid = сетка

# $id
status-snap-node = узел { $id }

# $force, $length
status-units = Единицы: { $force }, { $length }

status-units-hint = Изменить единицы отображения (Вид > Единицы отображения…)

# $percent
status-zoom = Масштаб: { $percent }%

status-zoom-hint = Щёлкните, чтобы вписать модель в вид (Home)

## Панель инструментов

toolbar-2d-only = Относится к 2D-виду (нажмите V)

toolbar-auto-solve = Авторасчёт: пересчитывать в фоне после каждого изменения

toolbar-fit-hint = Вписать модель в вид

toolbar-grid = Показать сетку

toolbar-grid-origin = Сетка (0,0)

toolbar-grid-origin-hint = Сместить начало (0, 0) сетки привязки, не перемещая узлы модели

toolbar-grid-origin-pick = Указать на рабочем поле

toolbar-grid-origin-reset = Сбросить (0, 0)

toolbar-grid-spacing = Шаг сетки

toolbar-labels = Метки узлов и стержней

toolbar-loads = Нагрузки

toolbar-loads-hint = Показать нагрузки текущего загружения

toolbar-panel-bottom = Панель сообщений, результатов и диагностики

toolbar-panel-left = Панель проекта

toolbar-panel-right = Панель свойств

toolbar-show = Показать

toolbar-show-hint = Параметры отображения: сетка, метки, нагрузки и привязка

toolbar-show-loads = Нагрузки

toolbar-snap-grid = Привязка к сетке

toolbar-snap-nodes = Привязка к узлам

toolbar-solve = Рассчитать

toolbar-solve-hint = Рассчитать каждое активное загружение и каждое сочетание нагрузок

toolbar-tools-3d = Инструменты правки работают в 2D-виде (нажмите V)

toolbar-view-2d = 2D

toolbar-view-3d = 3D

toolbar-view-mode-hint = Переключить между 2D-редактором и 3D-видом только для просмотра

toolbar-zoom-in = Увеличить

toolbar-zoom-out = Уменьшить

## Этапы работы

stage-geometry = Геометрия

stage-geometry-hint = Задайте узлы, стержни, профили и сетку привязки (1)

stage-loads = Нагрузки

stage-loads-hint = Задайте загружения, сочетания и узловые нагрузки / нагрузки на стержни (3)

stage-more-options = Параметры…

stage-results = Результаты

stage-results-hint = Просмотрите деформированную схему, эпюры N/V/M, реакции и таблицы (4)

stage-supports = Опоры

stage-supports-hint = Назначьте граничные условия, пружины и осадки (2)
