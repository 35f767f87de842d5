// The widget gallery: the shared widgets, icons, quantity fields and a line of each script, side
// by side in the light and the dark theme. Not the product; pages for what the product cannot
// reach yet are added here.

#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/layout.hpp"
#include "gui/shell/text_helpers.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"

#include <imgui.h>

#include <cstdio>
#include <string>

namespace qv::gui {
namespace {

// What the widgets of one theme's pane edit.
struct PaneState {
    std::size_t page = 0;
    int tab = 0;
    bool grid = true;
    bool snap = false;
    double length = 2.5;
    double force = 12500.0;
    double moment = 3000.0;
    double inertia = 8.36e-5;
};

void support_picture(Painter& painter, Rect rect, Color color) {
    const Vec2 c = rect.center();
    painter.triangle_filled({c.x, c.y - 8.0f}, {c.x - 8.0f, c.y + 6.0f}, {c.x + 8.0f, c.y + 6.0f}, color);
    painter.line({c.x - 11.0f, c.y + 9.0f}, {c.x + 11.0f, c.y + 9.0f}, {1.5f, color});
}

void shell_page(PaneState& s) {
    for (ButtonTone tone : {ButtonTone::Primary, ButtonTone::Secondary, ButtonTone::Danger}) {
        const char* names[] = {"Primary", "Secondary", "Danger"};
        const std::string name = names[static_cast<int>(tone)];
        widgets::tone_button(tone, true, name + "##on");
        ImGui::SameLine();
        widgets::tone_button(tone, false, name + " (disabled)##off");
        if (tone != ButtonTone::Danger) ImGui::SameLine();
    }
    for (int i = 0; i < 3; ++i) {
        const std::string label = tool_label(static_cast<ToolKind>(i));
        if (widgets::segment_button(s.tab == i, label).clicked) s.tab = i;
        ImGui::SameLine();
    }
    if (widgets::segment_picture_button(s.tab == 3, "support_picture", {34, 24}, support_picture).clicked)
        s.tab = 3;
    ImGui::SameLine();
    toolbar::icon_button(s.grid, Icon::Grid3x3, "grid");
    ImGui::SameLine();
    toolbar::icon_button(s.snap, Icon::Magnet, "snap");
    ImGui::SameLine();
    widgets::icon_button(Icon::Pencil, "edit");
    ImGui::SameLine();
    widgets::delete_button("delete");
    ImGui::SameLine();
    widgets::icon_label_button(Icon::Plus, state::entity_name(EntityKind::Node, 3));

    widgets::section_frame("icons", "Icons (65)", [] {
        for (std::size_t i = 0; i < icons::icon_count; ++i) {
            const auto icon = static_cast<Icon>(i);
            if (i % 17 != 0) ImGui::SameLine();
            widgets::icon_button(icon, icons::lucide_name(icon));
        }
    });
    widgets::section_frame("fields", "Quantity fields", [&] {
        layout::grid("field_grid", [&] {
            unit_field::grid_row("Length", "length", s.length, LengthUnit::M);
            layout::grid_label("Force");
            unit_field::unit_drag_value("force", s.force, ForceUnit::KN, 2);
            unit_field::grid_row("Moment", "moment", s.moment, MomentUnit::KNM);
            layout::grid_label("Inertia");
            unit_field::inertia_drag_value("inertia", s.inertia, InertiaUnit::Cm4);
        });
    });
    widgets::section_frame("scripts", "Scripts", [] {
        ImGui::TextUnformatted("Zażółć gęślą jaźń · Příliš žluťoučký kůň · Größe");
        ImGui::TextUnformatted("Ελληνικά: αβγδ ΔΣΩ λ σ τ φ ψ ω");
        ImGui::TextUnformatted("Русский: Съешь же ещё этих мягких французских булок");
        ImGui::TextUnformatted("kN·m  cm⁴  mm²  −5 × 10³  ≤ ≥ ≠ → ∑ □");
    });
    const FooterClicks clicks =
        widgets::dialog_footer({i18n::tr("settings-done"), true, i18n::tr("dialog-cancel"),
                                ButtonTone::Danger, std::string("Discard")});
    (void)clicks;
}

// One page of the gallery; later work adds pages for what the program cannot show yet.
struct Page {
    const char* name;
    void (*draw)(PaneState&);
};

constexpr Page pages[] = {
    {"Shell widgets", shell_page},
};

void pane(const char* title, bool dark, Vec2 pos, Vec2 size, PaneState& s) {
    theme::set_dark(dark);
    ImGui::SetNextWindowPos({pos.x, pos.y});
    ImGui::SetNextWindowSize({size.x, size.y});
    const layout::WindowFlags flags =
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize;
    layout::window(title, nullptr, flags, [&] {
        ImGui::TextUnformatted(theme::theme_mode_label(dark ? ThemeMode::Dark : ThemeMode::Light).c_str());
        for (std::size_t i = 0; i < std::size(pages); ++i) {
            ImGui::SameLine();
            if (widgets::segment_button(s.page == i, pages[i].name).clicked) s.page = i;
        }
        ImGui::Separator();
        pages[s.page].draw(s);
    });
}

class Gallery final : public Application {
public:
    Gallery() {
        theme::install_fonts();
        theme::apply_appearance(Appearance{});
    }

    void update() override {
        const ImGuiViewport* viewport = ImGui::GetMainViewport();
        const float half = viewport->WorkSize.x * 0.5f;
        pane("Light##pane", false, {viewport->WorkPos.x, viewport->WorkPos.y}, {half, viewport->WorkSize.y},
             light_);
        pane("Dark##pane", true, {viewport->WorkPos.x + half, viewport->WorkPos.y},
             {half, viewport->WorkSize.y}, dark_);
    }

    std::string window_title() const override { return "Quillvane widget gallery"; }

private:
    PaneState light_;
    PaneState dark_;
};

}  // namespace
}  // namespace qv::gui

int main() {
    qv::gui::WindowOptions options;
    options.title = "Quillvane widget gallery";
    options.width = 1400;
    options.height = 900;
    auto result = qv::gui::run_window(options, [] { return std::make_unique<qv::gui::Gallery>(); });
    if (!result) {
        std::fprintf(stderr, "Error: %s\n", result.error().c_str());
        return 1;
    }
    return 0;
}
