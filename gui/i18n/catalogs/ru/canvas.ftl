### Рабочее поле и 3D-вид

## 3D-вид

# $scale
view3d-badge-deformation = Деформация × { $scale } · перемещения увеличены

# $scale
view3d-badge-profile = Масштаб профиля { $scale }× · сечения не в натуральную величину

view3d-buckling-2d-only = Недеформированная: формы потери устойчивости показываются в 2D-виде

view3d-buckling-stale = Недеформированная: формы потери устойчивости устарели

view3d-deformed = Деформированная схема показанного результата, сечения повёрнуты вслед за прогибом

view3d-fit = Вписать

view3d-fit-hint = Вписать модель в вид (Home)

# $count
view3d-generic = { $count ->
        [one] { $count } стержень имеет общее сечение (без формы): штриховая ось
        [few] { $count } стержня имеют общее сечение (без формы): штриховые оси
        [many] { $count } стержней имеют общее сечение (без формы): штриховые оси
       *[other] { $count } стержня имеют общее сечение (без формы): штриховые оси
    }

view3d-ghost = Недеформированная

view3d-ghost-hint = Показывать недеформированную конструкцию бледным каркасом позади деформированной схемы

# $count
view3d-invalid = { $count ->
        [one] { $count } стержень имеет недопустимые размеры сечения: штриховая ось
        [few] { $count } стержня имеют недопустимые размеры сечения: штриховые оси
        [many] { $count } стержней имеют недопустимые размеры сечения: штриховые оси
       *[other] { $count } стержня имеют недопустимые размеры сечения: штриховые оси
    }

view3d-joints = Узлы

view3d-joints-auto = Авто

view3d-joints-auto-hint = Стержни обрываются у грани стержня, проходящего через узел; углы срезаются «на ус»

view3d-joints-hint = Как рисуются концы стержней в местах их сопряжения. Только изображение: у расчётной модели нет геометрии узлов.

view3d-joints-miter = На ус

view3d-joints-miter-hint = Каждый угол срезается по биссектрисе угла между стержнями

view3d-joints-square = Нахлёст

view3d-joints-square-hint = Прямые торцы в узле; тела проходят друг сквозь друга

view3d-no-displacement = Недеформированная: нет перемещений для показа

view3d-orthographic = Орто

view3d-perspective = Персп

view3d-preset-front = Спереди

view3d-preset-front-hint = Вид спереди: плоскость модели XY, как в 2D-редакторе

view3d-preset-iso = Изо

view3d-preset-iso-hint = Изометрический вид

view3d-preset-side = Сбоку

view3d-preset-side-hint = Вид сбоку: плоскость YZ

view3d-preset-top = Сверху

view3d-preset-top-hint = Вид сверху: взгляд вниз на плоскость XZ

view3d-profile = Профиль

view3d-profile-hint = Умножает только размеры сечений; положения и длины стержней остаются истинными

view3d-profile-real = Натуральный 1×

view3d-profile-real-hint = Рисовать каждое сечение в натуральную величину

view3d-projection-hint = Переключить ортогональную и перспективную проекцию

view3d-read-only = 3D-вид, только просмотр: перетаскивание — вращение, правой кнопкой или Shift+перетаскивание — сдвиг, колесо — масштаб; V возвращает в 2D-редактор

view3d-results-failed = Недеформированная: последний расчёт не выполнен

view3d-results-missing = Недеформированная: для выбранного загружения или сочетания нет результата

view3d-results-stale = Недеформированная: результаты устарели (выполните расчёт снова, чтобы увидеть деформированную схему)

# $count
view3d-skipped = { $count ->
        [one] { $count } стержень не нарисован (отсутствующие или совпадающие узлы)
        [few] { $count } стержня не нарисованы (отсутствующие или совпадающие узлы)
        [many] { $count } стержней не нарисовано (отсутствующие или совпадающие узлы)
       *[other] { $count } стержня не нарисовано (отсутствующие или совпадающие узлы)
    }

view3d-style-hint = Как рисуются стержни

view3d-style-shaded = Тонированный

view3d-style-shaded-edges = Тонированный + рёбра

view3d-style-wireframe = Каркас

## Подписи и метки рабочего поля

# $mode, $source, $alpha
canvas-buckling-mode = Форма потери устойчивости { $mode } для { $source }: α_cr = { $alpha } (нормированная форма)

canvas-buckling-stale = Формы потери устойчивости устарели: модель изменилась

canvas-empty-members = M   рисовать стержни между узлами

canvas-empty-model = Пустая модель

canvas-empty-nodes = N   размещать узлы на сетке

canvas-empty-open = Ctrl+O   открыть существующий проект

canvas-empty-title = Начните новую конструкцию

# $value
canvas-load-local = { $value } (местн.)

# $value
canvas-load-projected = { $value } (проекц.)

# $uniform, $gradient
canvas-load-thermal = ΔT { $uniform } K, градиент { $gradient } K

# $uniform
canvas-load-thermal-uniform = ΔT { $uniform } K

# $id, $name
canvas-loads-caption = Нагрузки: загружение { $id } { $name }

# $id, $name
canvas-loads-caption-self-weight = Нагрузки: загружение { $id } { $name } + собственный вес

# $nodes, $members
canvas-model-summary = { $nodes ->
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

# $nodes, $members, $undrawn_nodes, $undrawn_members
canvas-model-summary-undrawn = { $nodes ->
        [one] { $nodes } узел
        [few] { $nodes } узла
        [many] { $nodes } узлов
       *[other] { $nodes } узла
    }, { $members ->
        [one] { $members } стержень
        [few] { $members } стержня
        [many] { $members } стержней
       *[other] { $members } стержня
    } — не нарисовано (отсутствующие или бесконечные координаты узлов): { $undrawn_nodes ->
        [one] { $undrawn_nodes } узел
        [few] { $undrawn_nodes } узла
        [many] { $undrawn_nodes } узлов
       *[other] { $undrawn_nodes } узла
    }, { $undrawn_members ->
        [one] { $undrawn_members } стержень
        [few] { $undrawn_members } стержня
        [many] { $undrawn_members } стержней
       *[other] { $undrawn_members } стержня
    }

# $scale
canvas-results-deformation = масштаб деформаций ×{ $scale }

# $kind
canvas-results-diagram = эпюра { $kind }

# $kind
canvas-results-diagram-zero = { $kind } ≈ 0 везде

canvas-results-failed = Расчёт не выполнен: результатов нет (см. Диагностику).

# $source
canvas-results-missing = Нет результатов для { $source }.

# $source
canvas-results-missing-case = Нет результатов для { $source } (было неактивно при расчёте?).

canvas-results-no-displacement = нет перемещений для показа

# $source
canvas-results-source = Результаты: { $source }

canvas-results-stale = Результаты устарели: выполните расчёт снова (F5).

canvas-support-free = свободно
