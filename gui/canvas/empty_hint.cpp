/*
 * Paints a slightly translucent card centred on the canvas, with a translated title above three
 * left-aligned hint lines.
 */
#include "gui/canvas/empty_hint.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/theme.hpp"

#include <algorithm>

namespace qv::gui::viewport::canvas {

void paint_empty_hint(Painter& painter, Rect rect, Color text, Color background) {
    const std::string title = i18n::tr("canvas-empty-title");
    const std::string lines[] = {i18n::tr("canvas-empty-nodes"), i18n::tr("canvas-empty-members"),
                                 i18n::tr("canvas-empty-open")};
    // Leaves 10 px on either side up to a width of 320: a 200 px canvas gets a 180 px card.
    const float w = std::min(rect.width() - 20.0f, 320.0f);
    // Written as negated comparisons so that NaN sizes also draw nothing.
    if (!(w > 0.0f) || !(rect.height() >= 88.0f)) return;
    const Vec2 c = rect.center();
    const Rect card{{c.x - w / 2.0f, c.y - 56.0f}, {c.x + w / 2.0f, c.y + 56.0f}};
    const Color fill = theme::blend(background, text, 0.04f).scaled(0.92f);
    const Color border = theme::blend(background, text, 0.18f);
    painter.rect(card, 6.0f, fill, Stroke{1.0f, border});
    painter.text({c.x, c.y - 42.0f}, title, TextStyle{.size = 16.0f, .color = text, .align = {1, 0}});
    // The lines start 12 px above the centre, then 8 and 28 px below it.
    for (int i = 0; i < 3; ++i)
        painter.text({card.min.x + 28.0f, c.y - 12.0f + 20.0f * static_cast<float>(i)}, lines[i],
                     TextStyle{.size = 13.0f, .color = text, .align = {0, 0}});
}

}  // namespace qv::gui::viewport::canvas
