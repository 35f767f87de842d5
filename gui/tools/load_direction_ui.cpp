/*
 * Draws a load vector, or the two intensities of a varying load, as direction buttons with
 * magnitudes or as component fields. In each frame the caller's components are read as a
 * direction, the widgets edit copies or the components themselves, and changes are written back
 * through the direction functions. The components stay the source of truth; the widget memory,
 * stored per key, adds only the chosen view and the direction that a zero or inclined vector
 * cannot tell.
 */
#include "gui/tools/load_direction_ui.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/tools/hint_label_ui.hpp"
#include "gui/tools/load_direction.hpp"

#include <imgui.h>

#include <cmath>
#include <string>

namespace qv::gui::load_forms {
namespace {

constexpr float kFieldWidth = 90.0f;

// Begins with SameLine, so it cannot open a row; the first caption of a row is drawn without it.
// The hint applies to the text just submitted.
void label(std::string_view text, std::string_view hint = {}) {
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    tools::item_hint(hint);
}

template <UnitKind Unit>
bool field(std::string_view id, double& value, Unit unit) {
    ImGui::SameLine();
    ImGui::SetNextItemWidth(kFieldWidth);
    return unit_field::unit_drag_value(id, value, unit, 2).changed;
}

// The four buttons; a click sets `direction` and returns true (the buttons after it already show
// the new direction).
bool direction_row(LoadDirection& direction, bool highlight) {
    bool clicked = false;
    for (std::size_t k = 0; k < load_direction::kAll.size(); ++k) {
        const LoadDirection d = load_direction::kAll[k];
        if (k > 0) ImGui::SameLine(0.0f, 2.0f);
        // ImGui does not display what follows ##; the index keeps the ids of the four buttons
        // apart.
        const std::string caption =
            icons::glyph_text(load_direction::icon(d)) + "##direction" + std::to_string(k);
        if (widgets::segment_button(highlight && d == direction, caption, load_direction::tooltip(d))
                .clicked) {
            direction = d;
            clicked = true;
        }
    }
    return clicked;
}

template <UnitKind Unit>
void single(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label, double& x,
            double& y, Unit unit, bool show_directions) {
    WidgetMemory& memory = widget_memory();
    DirectionMemory remembered = load_direction_memory(memory, key);
    // Taken before the widgets run, so an edit in this frame changes the layout only in the next
    // one.
    const SingleView view = single_view(x, y, remembered.direction);
    remembered.direction = view.direction;
    // Scopes the ids by key, so that several vectors with the same labels can share a window.
    ImGui::PushID(key.data(), key.data() + key.size());
    ImGui::BeginGroup();
    if (!show_directions) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(labels.x.c_str());
        field(labels.x, x, unit);
        label(labels.y);
        field(labels.y, y, unit);
    } else {
        const bool components_view = remembered.components || view.inclined;
        LoadDirection clicked = remembered.direction;
        if (direction_row(clicked, !components_view)) {
            // The length is kept: (3, 4) with Down clicked becomes (0, -5). Clearing the
            // components flag brings the magnitude field back in the next frame.
            const Components c = along(clicked, std::hypot(x, y));
            x = c.x;
            y = c.y;
            remembered = {false, clicked};
        }
        if (components_view) {
            label(labels.x);
            field(labels.x, x, unit);
            label(labels.y);
            field(labels.y, y, unit);
        } else {
            double magnitude = std::hypot(x, y);
            label(magnitude_label);
            if (field(magnitude_label, magnitude, unit)) {
                // A negative magnitude reverses the load: -5 along Down gives (0, 5), which reads
                // as Up with magnitude 5 in the next frame.
                const Components c = along(remembered.direction, magnitude);
                x = c.x;
                y = c.y;
            }
        }
        ImGui::SameLine();
        const std::string caption = labels.x + ", " + labels.y + "##components";
        if (widgets::segment_button(components_view, caption, i18n::tr("load-direction-components-hint"))
                .clicked) {
            remembered.components = !components_view;
            // An inclined vector forces the components view whatever the flag says, so leaving
            // that view also has to turn the vector onto the remembered direction, with its length
            // kept.
            if (components_view && view.inclined) {
                const Components c = along(remembered.direction, std::hypot(x, y));
                x = c.x;
                y = c.y;
            }
        }
    }
    ImGui::EndGroup();
    ImGui::PopID();
    memory.store(kDirectionMemoryId, key, remembered);
}

}  // namespace

void direction_buttons(std::string_view key, const ComponentLabels& labels, std::string_view magnitude_label,
                       double& x, double& y, DistributedLoadUnit unit, bool show_directions) {
    single(key, labels, magnitude_label, x, y, unit, show_directions);
}

void direction_buttons_twin(std::string_view key, const ComponentLabels& labels,
                            std::string_view magnitude_label, double& x, double& y, ForceUnit unit,
                            bool show_directions) {
    single(key, labels, magnitude_label, x, y, unit, show_directions);
}

void direction_pair_buttons(std::string_view key, double& x1, double& y1, double& x2, double& y2,
                            DistributedLoadUnit unit, bool show_directions) {
    WidgetMemory& memory = widget_memory();
    const PairView view = pair_view(x1, y1, x2, y2, load_pair_direction(memory, key));
    ImGui::PushID(key.data(), key.data() + key.size());
    ImGui::BeginGroup();
    // A mixed pair has no common axis to measure along, so the signed y values are edited directly
    // and the remembered direction is left untouched.
    if (view.mixed || !show_directions) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted("qy1");
        field("qy1", y1, unit);
        label("qy2");
        field("qy2", y2, unit);
    } else {
        LoadDirection direction = view.direction;
        double start = view.start;
        double end = view.end;
        bool changed = direction_row(direction, true);
        label("q1", i18n::tr("load-varying-start-hint"));
        // The |= operator does not short-circuit, so both fields are drawn even after a direction
        // click.
        changed |= field("q1", start, unit);
        label("q2", i18n::tr("load-varying-end-hint"));
        changed |= field("q2", end, unit);
        // A click lays the same intensities along the new direction. Typing can also flip it:
        // start -4 and end 2 along Down store y1 = 4 and y2 = -2, which read as Up with 4 and -2
        // in the next frame.
        if (changed) {
            const PairValues values = pair_along(direction, start, end);
            x1 = values.x1;
            y1 = values.y1;
            x2 = values.x2;
            y2 = values.y2;
        }
        // Stored even without a change, so that a pair later set to zero keeps its last direction.
        memory.store(kDirectionPairMemoryId, key, direction);
    }
    ImGui::EndGroup();
    ImGui::PopID();
}

}  // namespace qv::gui::load_forms
