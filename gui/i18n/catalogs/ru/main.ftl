### Меню, заголовки окон и общие сообщения приложения

## Окно «О программе»

about-close = Закрыть

about-summary = Плоский расчёт балок, ферм и рам.

# $version
about-version = Версия { $version }

## Запуск расчёта и параметры расчёта

# $error
analysis-failed = Расчёт не выполнен: { $error }.

# $cases, $combinations
analysis-finished = Линейный статический расчёт завершён: { $cases ->
        [one] { $cases } загружение
        [few] { $cases } загружения
        [many] { $cases } загружений
       *[other] { $cases } загружения
    }, { $combinations ->
        [one] { $combinations } сочетание
        [few] { $combinations } сочетания
        [many] { $combinations } сочетаний
       *[other] { $combinations } сочетания
    }, проверки равновесия пройдены.

# $cases, $combinations
analysis-finished-second-order = Расчёт второго порядка завершён: { $cases ->
        [one] { $cases } загружение
        [few] { $cases } загружения
        [many] { $cases } загружений
       *[other] { $cases } загружения
    }, { $combinations ->
        [one] { $combinations } сочетание
        [few] { $combinations } сочетания
        [many] { $combinations } сочетаний
       *[other] { $combinations } сочетания
    }, проверки равновесия пройдены.

analysis-first-order = Линейный первого порядка

analysis-nothing-to-run = Расчёт не запущен: в модели нет активных загружений и сочетаний нагрузок.

analysis-second-order = Второго порядка (P-Δ / P-δ)

analysis-settings-displacement-tolerance = Допуск по перемещениям

analysis-settings-max-iterations = Максимум итераций

analysis-settings-residual-tolerance = Допуск по невязке

analysis-settings-second-order-note = Расчёт второго порядка решает равновесие на деформированной схеме (только умеренные повороты) и рассчитывает каждое сочетание нагрузок напрямую; результаты никогда не суммируются. Несовершенства действуют только в расчёте второго порядка.

analysis-settings-subdivisions = Частей на стержень

analysis-settings-subdivisions-hint = Каждый изгибаемый стержень делится на столько частей для расчёта второго порядка и расчёта устойчивости (от 1 до 100). Больше частей точнее передаёт изгиб гибких стержней.

analysis-settings-theory = Теория

analysis-settings-title = Параметры расчёта

## Приложение

# $version
app-started = Quillvane { $version } запущен.

# $file
title-recovered = восстановлено из { $file }

## Автоматический перерасчёт

# $error
auto-solve-failed = Авторасчёт: расчёт не выполнен ({ $error }). Результаты скрыты, пока модель снова не станет корректной; см. Диагностику.

auto-solve-unavailable = Авторасчёт не смог запустить фоновый поток и был отключён; используйте Рассчитать (F5).

## Контекстные меню

context-assign-profile = Назначить профиль

context-draw-member = Рисовать стержень отсюда

context-member-window = Окно стержня…

## Имена новых элементов по умолчанию

name-bottom = низ

name-built-up = Составное

# $id
name-combination = Сочетание { $id }

name-generic = Общее

name-girder = Балка

# $id
name-load-case = Загружение { $id }

name-minor-axis = слабая ось

name-pipe = Труба

name-profile = Профиль

name-rect = Прямоуг.

name-round = Круглое

name-taper = переменное

name-top = верх

name-web = стенка

## Кнопки диалогов

dialog-apply = Применить

dialog-cancel = Отмена

dialog-name = Имя

dialog-name-required = требуется имя

dialog-ok = OK

## Единицы отображения

units-area = Площадь сечения

units-displacement = Перемещение

units-distributed-load = Распределённая нагрузка

units-force = Сила

units-hint = Как значения показываются и вводятся. Модель хранится в СИ, поэтому смена единиц никогда не меняет ни её, ни результаты.

units-inertia = Момент инерции

units-length = Длина, координаты

units-moment = Момент

units-preset-fine = Мелкие (mm, N, MPa)

units-preset-si = Чистая СИ (m, N, Pa)

units-preset-structural = Строительные (m, kN, mm, cm², MPa)

units-preset-structural-gpa = Строительные, GPa

units-rotation = Поворот

units-section-dimension = Размеры сечения

units-stress = Напряжение, E

units-title = Единицы отображения

## Правка

# $nodes, $members
edit-clipboard-text = Выделение Quillvane: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
        [many] { $nodes } узлов
       *[other] { $nodes } узла
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
        [many] { $members } стержней
       *[other] { $members } стержня
    }

# $nodes, $members
edit-copied = Скопировано: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
        [many] { $nodes } узлов
       *[other] { $nodes } узла
    } и { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
        [many] { $members } стержней
       *[other] { $members } стержня
    }.

edit-copy-nothing = Нечего копировать: выделите узлы или стержни.

edit-copy-pick-base = Щёлкните точку вставки копии (Esc — отмена)

# $error
edit-paste-failed = Вставка не выполнена: { $error }.

edit-paste-non-finite = Вставка не выполнена: смещение вставки даёт бесконечные координаты.

edit-paste-pick-target = Щёлкните место вставки (Esc — отмена)

# $count
edit-paste-skipped-loads = { $count ->
        [one] { $count } нагрузка удалённых загружений не вставлена.
        [few] { $count } нагрузки удалённых загружений не вставлены.
        [many] { $count } нагрузок удалённых загружений не вставлено.
       *[other] { $count } нагрузки удалённых загружений не вставлено.
    }

# $count
edit-paste-skipped-members = ({ $count ->
        [one] пропущен { $count } стержень
        [few] пропущено { $count } стержня
        [many] пропущено { $count } стержней
       *[other] пропущено { $count } стержня
    }: материал или сечение удалены)

# $nodes, $members
edit-pasted = Вставлено: { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
        [many] { $nodes } узлов
       *[other] { $nodes } узла
    } и { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
        [many] { $members } стержней
       *[other] { $members } стержня
    }.

# $error
edit-redo-failed = Повтор не выполнен: { $error }. История правок очищена.

# $what
edit-redone = Повторено: { $what }.

# $error
edit-undo-failed = Отмена не выполнена: { $error }. История правок очищена.

# $what
edit-undone = Отменено: { $what }.

## Упругая потеря устойчивости

# $error
buckling-failed = Расчёт устойчивости не выполнен: { $error }

# $modes, $alpha
buckling-finished = Расчёт устойчивости завершён: { $modes ->
        [one] { $modes } форма
        [few] { $modes } формы
        [many] { $modes } форм
       *[other] { $modes } формы
    }, наименьший коэффициент критической нагрузки α_cr = { $alpha }.

# $mode, $alpha
buckling-mode = Форма { $mode }: α_cr = { $alpha }

buckling-no-compression = Коэффициента критической нагрузки нет: ни один стержень не сжат.

buckling-note = Формы потери устойчивости нормированы (наибольшее перемещение 1) и безразмерны; они относятся к идеальной конструкции.

buckling-nothing-to-run = Нет загружения или сочетания для расчёта устойчивости.

buckling-show-static = Статический результат

buckling-stale = Формы потери устойчивости устарели: модель изменилась. Выполните расчёт устойчивости снова.

# $source, $parts
buckling-summary = Коэффициенты критической нагрузки для { $source } ({ $parts } частей на стержень):

buckling-title = Упругая потеря устойчивости

## Работа с файлами

# $error
file-autosave-failed = Автосохранение не выполнено: { $error }. Сохраните проект, чтобы не потерять изменения.

# $path
file-autosave-paused = Автосохранение приостановлено: { $path } — резервная копия предыдущего сеанса. Откройте её, чтобы восстановить сохранённую в ней работу; после этого автосохранение возобновится.

file-changed-overwrite = Перезаписать

file-changed-save-as = Сохранить как…

# $path
file-changed-text = Файл { $path } был изменён другой программой после того, как его открыли или в последний раз сохранили здесь. При перезаписи эти изменения будут потеряны.

file-changed-title = Файл изменён на диске

file-error-ok = OK

file-error-title = Ошибка

# $error
file-example-failed = Не удалось открыть встроенный пример: { $error }

# $name
file-example-opened = Открыт пример проекта «{ $name }». Он нигде не сохранён, пока вы его не сохраните.

file-exists-replace = Заменить

# $path
file-exists-text = Файл { $path } уже существует. Заменить его этим проектом?

file-exists-title = Файл существует

file-filter-name = Проект Quillvane

file-missing-save = Всё равно сохранить

# $path
file-missing-text = Файл { $path } был удалён или перемещён после того, как его открыли или в последний раз сохранили здесь.

file-new-project = Новый проект.

# $path, $error
file-open-failed = Не удалось открыть { $path }: { $error }

# $path, $nodes, $members
file-opened = Открыт { $path } ({ $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
        [many] { $nodes } узлов
       *[other] { $nodes } узла
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
        [many] { $members } стержней
       *[other] { $members } стержня
    }).

# $copy, $project
file-recovered = Несохранённая работа над { $project } восстановлена из резервной копии { $copy }. Сохраните проект, чтобы не потерять её; копия будет удалена после сохранения проекта.

# $copy
file-recovered-untitled = Несохранённая работа восстановлена из резервной копии { $copy } как проект без имени. Сохраните его, чтобы не потерять работу; копия будет удалена после сохранения проекта.

# $path
file-recovery-exists = Существует резервная копия предыдущего сеанса: { $path }. Откройте её, чтобы восстановить несохранённую работу; автоматически она никогда не загружается.

# $path, $error
file-save-failed = Не удалось сохранить { $path }: { $error }

# $path, $error
file-save-failed-kept = Не удалось сохранить { $path }: { $error }. Существующий файл оставлен без изменений.

# $path
file-saved = Сохранено { $path }.

file-unsaved-cancel = Отмена

file-unsaved-discard = Не сохранять

file-unsaved-save = Сохранить

# $name
file-unsaved-text = В «{ $name }» есть несохранённые изменения.

file-unsaved-title = Несохранённые изменения

file-validation-clean = Проверка модели не выявила проблем.

## Меню

menu-analysis = Расчёт

menu-analysis-auto-solve = Авторасчёт

menu-analysis-buckling = Выполнить расчёт устойчивости

menu-analysis-run = Выполнить статический расчёт

menu-analysis-settings = Параметры расчёта…

menu-edit = Правка

menu-edit-autosave = Автосохранение резервной копии

menu-edit-autosave-hint = Каждую минуту при наличии несохранённых изменений, рядом с файлом проекта

menu-edit-copy = Копировать

menu-edit-paste = Вставить

menu-edit-paste-offset = Смещение вставки

# $what
menu-edit-redo = Повторить: { $what }

menu-edit-redo-empty = Повторить

# $what
menu-edit-undo = Отменить: { $what }

menu-edit-undo-empty = Отменить

menu-file = Файл

menu-file-example = Открыть пример проекта

menu-file-example-hint = Открыть небольшую встроенную конструкцию-пример; она нигде не сохранена, пока вы её не сохраните

menu-file-export-report = Экспорт отчёта (DOCX)…

menu-file-export-svg = Экспорт SVG…

menu-file-new = Создать

menu-file-open = Открыть…

menu-file-quit = Выход

menu-file-save = Сохранить

menu-file-save-as = Сохранить как…

menu-geometry = Геометрия

menu-geometry-merge = Объединить выделенные стержни

menu-geometry-merge-disabled = Сначала выделите два или более стержня

menu-geometry-merge-hint = Объединить выделенные стержни, лежащие на одной прямой, в один стержень

menu-geometry-reverse = Изменить направление стержня

menu-geometry-reverse-hint = Поменять местами начальный и конечный узлы выделенных стержней

menu-geometry-split = Разделить выделенные стержни…

menu-geometry-split-disabled = Сначала выделите один или несколько стержней

menu-geometry-truss = Создать ферму…

menu-help = Справка

menu-help-about = О программе Quillvane

menu-settings = Настройки

menu-view = Вид

menu-view-3d = 3D-вид

menu-view-callouts = Выноски результатов

menu-view-callouts-hint = Показывать закреплённые значения результатов выносками на рабочем поле

menu-view-dark = Тёмная тема

menu-view-dimensions = Размерные линии

menu-view-dimensions-hint = Показывать длины стержней размерными линиями на рабочем поле

menu-view-fit = Вписать вид

menu-view-grid = Показать сетку

menu-view-light = Светлая тема

menu-view-member-labels = Метки стержней

menu-view-member-window-on-click = Открывать окно стержня по щелчку

menu-view-member-window-on-click-hint = Без этого дважды щёлкните стержень, чтобы открыть его окно.

menu-view-node-labels = Метки узлов

menu-view-panel-bottom = Нижняя панель

menu-view-panel-left = Панель проекта

menu-view-panel-right = Панель свойств

menu-view-settings = Настройки…

menu-view-theme-system = Системная тема

menu-view-units = Единицы отображения…

menu-view-zoom-in = Увеличить

menu-view-zoom-out = Уменьшить

## Экспорт отчёта

report-analysis-failed = Расчёт не выполнен, поэтому отчёт не записан. См. Сообщения и Диагностику.

report-buckling = Результат расчёта устойчивости

report-buckling-none = Выполните расчёт устойчивости (меню Расчёт), чтобы включить его.

report-figures = Чертежи (геометрия, нагрузки, деформированная схема, N/V/M)

report-filter-name = Документ Word

report-results-current = Отчёт использует текущие результаты расчёта.

report-results-will-run = Текущих результатов нет: расчёт выполнится перед записью отчёта.

report-title = Экспорт отчёта (DOCX)

## Экспорт SVG

# $mode, $alpha
export-buckling-mode = На чертеже показана форма потери устойчивости { $mode } (α_cr = { $alpha }). Чтобы экспортировать статические результаты, выберите статический результат в режиме устойчивости на вкладке Результаты.

export-cancel = Отмена

# $path
export-cancelled = Экспорт отменён: файл { $path } не записан.

# $file
export-cancelling = Остановка экспорта { $file }…

export-close-keep = Продолжить работу

export-close-stop = Остановить и закрыть

# $file
export-close-text = Экспорт { $file } ещё идёт. Дождаться его окончания и затем закрыть или остановить его и закрыть сейчас?

export-close-title = Идёт экспорт

export-close-wait = Дождаться и закрыть

# $file
export-close-waiting = Ожидание окончания экспорта { $file }; затем окно закроется.

export-confirm = Экспорт…

export-deformed = Деформированная схема

export-diagram = Эпюра

export-diagram-none = нет

# $path
export-done = Экспортировано { $path }.

# $path
export-exists-text = Файл { $path } уже существует. Заменить его этим экспортом?

# $path, $error
export-failed = Не удалось записать { $path }: { $error }

# $path, $error
export-failed-kept = Не удалось записать { $path }: { $error }. Существующий файл оставлен без изменений.

export-filter-name = Чертёж SVG

export-height = В

export-labels = Метки узлов и стержней

export-loads = Нагрузки текущего загружения

export-loads-combination-hint = У сочетаний нет единственного загружения, поэтому стрелки нагрузок не рисуются.

export-no-results = Текущих результатов нет: выполните расчёт, чтобы экспортировать их.

export-page = Страница

# $file
export-progress = Экспорт { $file }…

# $file, $percent
export-progress-percent = Экспорт { $file }… { $percent }%

export-reactions = Реакции

export-theme = Тема

export-theme-color = Цветная

export-theme-print = Печать (чёрная)

export-title = Экспорт SVG

export-width = Ш

## Окно настроек и файл настроек

settings-appearance-hint-dark = Цвета тёмной темы (у каждой темы свои). Основной и приглушённый дополнительный цвета также окрашивают кнопки. Цвета наведения и выделения на рабочем поле всегда остаются прежними.

settings-appearance-hint-light = Цвета светлой темы (у каждой темы свои). Основной и приглушённый дополнительный цвета также окрашивают кнопки. Цвета наведения и выделения на рабочем поле всегда остаются прежними.

settings-deformed = Деформированная схема

settings-dimming = Приглушение дополнительных

settings-done = Готово

settings-frames = Стержни рам

settings-grid = Сетка

# $path, $error
settings-invalid-file = Файл настроек { $path } недопустим ({ $error }); используются значения по умолчанию.

settings-labels = Метки

settings-language = Язык

# $language
settings-language-system = Системный ({ $language })

settings-loads = Нагрузки

settings-nodal-load-components = Отдельные стрелки Fx / Fy

settings-nodal-load-display = Отображение узловых сил

settings-nodal-load-resultant = Одна повёрнутая стрелка

settings-nodes = Узлы

# $error
settings-not-saved = Настройки не сохранены: { $error }.

settings-preview = Кнопки

settings-preview-primary = Основная

settings-preview-secondary = Дополнительная

settings-primary = Основные кнопки

settings-reset-all = Сбросить всё по умолчанию

settings-reset-color = Сбросить по умолчанию

settings-secondary = Дополнительные кнопки

settings-section-behavior = Поведение

settings-supports = Опоры

settings-tab-canvas = Цвета рабочего поля

settings-tab-general = Общие

settings-tab-ui = Кнопки и интерфейс

settings-theme = Тема

settings-title = Настройки

settings-trusses = Стержни ферм

settings-units = Единицы отображения этого проекта…

# $path, $error
settings-unreadable-file = Не удалось прочитать настройки { $path } ({ $error }); используются значения по умолчанию.
