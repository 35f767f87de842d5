// The widget gallery: the shared widgets, icons, quantity fields and a line of each script, side
// by side in the light and the dark theme. Not the product; pages for what the product cannot
// reach yet are added here.

#include "analysis/buckling.hpp"
#include "analysis/run.hpp"
#include "core/units/number_text.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/canvas/member_probe.hpp"
#include "gui/canvas/section_preview.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/platform/window.hpp"
#include "gui/shell/context_ui.hpp"
#include "gui/shell/icons.hpp"
#include "gui/shell/imgui_painter_ui.hpp"
#include "gui/shell/labels.hpp"
#include "gui/shell/layout_ui.hpp"
#include "gui/shell/theme_ui.hpp"
#include "gui/shell/unit_field.hpp"
#include "gui/shell/widgets.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/end_connections_ui.hpp"
#include "gui/tools/force_input_ui.hpp"
#include "gui/tools/load_direction_ui.hpp"
#include "gui/tools/member_load_form_ui.hpp"
#include "gui/tools/tool_panel_ui.hpp"
#include "io/project_file.hpp"

#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace qv::gui {
namespace {

// The canvas fixture, solved once: its first load case and the buckling modes of that case.
struct ResultsScene {
    // Empty when the fixture can't be loaded; results and buckling then stay empty too, because
    // the constructor returns at once.
    std::optional<Project> project;
    std::optional<analysis::AnalysisResults> results;
    // Independent of results. A failed buckling run only leaves this empty and does not write to
    // problem, so results_page prints a text of its own for that case.
    std::optional<buckling::BucklingResults> buckling;
    std::string problem;  // why something is missing

    // Loads first, then solves all load cases in one run, then asks for three buckling modes of
    // the first case. Each failure leaves its optional empty instead of throwing, so the gallery
    // still opens.
    ResultsScene() {
        auto loaded = io::load_project(QV_GALLERY_FIXTURE);
        if (!loaded) {
            problem = "fixture not loaded";
            return;
        }
        // Moved into the member before model is bound, so the reference below points into the
        // stored project and not into the local loaded.
        project = std::move(*loaded);
        const Model& model = project->model;
        std::vector<LoadCaseId> cases;
        for (const auto& [id, lc] : model.load_cases()) cases.push_back(id);
        if (auto run = analysis::run(model, cases, {}))
            results = std::move(*run);
        else
            problem = run.error().display();
        // front() on an empty vector is undefined, so a fixture without load cases skips the
        // buckling run.
        if (!cases.empty()) {
            if (auto modes = buckling::run(model, analysis::AnalysisTarget::load_case(cases.front()), 3))
                buckling = std::move(*modes);
        }
    }
};

// Two doubles that the load widgets edit in place, one component at a time. The canvas's Vec2
// holds screen positions instead.
struct Vector2 {
    double x = 0.0;
    double y = 0.0;
};

// What the load input and end connection pages edit.
struct ToolsPageState {
    Vector2 components{0.0, -10000.0};
    // Kept as x and y like the others, although its editor shows magnitude and angle. The numbers
    // give a round magnitude: the root of 3000² + 4000² is 5000.
    Vector2 polar{3000.0, 4000.0};
    Vector2 nodal{0.0, -10000.0};
    Vector2 udl{0.0, -5000.0};
    Vector2 varying_start{0.0, -2000.0};
    Vector2 varying_end{0.0, -6000.0};
    // One load of each kind. The order here sets the order in which load_input_page draws the
    // forms; it need not follow the order of the variant's alternatives.
    std::vector<MemberLoadKind> kinds{member_load::Uniform{0.0, -5000.0},
                                      member_load::PartialUniform{1.0, 3.0, 0.0, -4000.0},
                                      member_load::LinearlyVarying{0.0, 4.0, 0.0, -2000.0, 0.0, -6000.0},
                                      member_load::ConcentratedForce{2.0, 1000.0, -8000.0},
                                      member_load::ConcentratedMoment{2.0, 5000.0},
                                      member_load::Thermal{20.0, -5.0}};
    // The axial release is set at both ends, so nothing holds the member along its own axis. That
    // is the mechanism the end connections page is meant to show.
    EndReleases member_releases{{.axial = true, .shear = false, .moment = false},
                                {.axial = true, .shear = false, .moment = true}};
    ToolState tools;
    // Belongs to the tool panel of this pane only; the solved fixture in ResultsScene is a
    // separate model.
    Model model;
    Selection selection;
    Messages messages;

    // Selects the member tool with a moment release at the end, and puts one material and one
    // section in the model so that it is not empty when the tool panel reads it.
    ToolsPageState() {
        tools.tool = Tool::of(ToolKind::Member);
        tools.member_releases.end.moment = true;
        Material steel;
        steel.id = MaterialId{1};
        steel.name = "S235";
        (void)model.add_material(steel);
        Section rect;
        rect.id = SectionId{1};
        rect.name = "R 200×300";
        // Sizes are in metres: 0.2 by 0.3 is the 200×300 mm of the name.
        rect.shape = shape::Rectangular{0.2, 0.3};
        (void)model.add_section(rect);
    }
};

// What the widgets of one theme's pane edit.
struct PaneState {
    // Not owned. Gallery owns the scene and gives both panes the same pointer; results_page checks
    // it for null before use.
    ResultsScene* scene = nullptr;
    // The results page shows two canvases at once, so each has its own view state and neither
    // changes the other's.
    ViewState results_view;
    ViewState buckling_view;
    // Index into pages. pane uses it without a check, so whoever writes it must keep it below
    // std::size(pages), as the constructor of Gallery and the page buttons do.
    std::size_t page = 0;
    // 0 to 2 are the three tool buttons, 3 is the picture button beside them.
    int tab = 0;
    bool grid = true;
    bool snap = false;
    // These quantities stay in base units whatever unit a field shows: 12500 N appears as 12.5 kN,
    // and 8.36e-5 m⁴ as 8360 cm⁴.
    double length = 2.5;
    double force = 12500.0;
    double moment = 3000.0;
    double inertia = 8.36e-5;
    // Starts the lines that report prints, so that a script can tell the two panes apart.
    const char* name = "";
    ToolsPageState tools;
};

// Drawing callback for the picture button. It works outwards from the centre of the rectangle it
// is given, so the picture keeps its size and stays centred if the button grows.
void support_picture(Painter& painter, Rect rect, Color color) {
    const Vec2 c = rect.center();
    painter.triangle_filled({c.x, c.y - 8.0f}, {c.x - 8.0f, c.y + 6.0f}, {c.x + 8.0f, c.y + 6.0f}, color);
    // The ground line lies 3 units below the triangle's base and is wider than it, 22 against 16.
    painter.line({c.x - 11.0f, c.y + 9.0f}, {c.x + 11.0f, c.y + 9.0f}, {1.5f, color});
}

void shell_page(PaneState& s) {
    for (ButtonTone tone : {ButtonTone::Primary, ButtonTone::Secondary, ButtonTone::Danger}) {
        // Indexed by the enum's numeric value, so the names must stand in the order of ButtonTone.
        const char* names[] = {"Primary", "Secondary", "Danger"};
        const std::string name = names[static_cast<int>(tone)];
        // Dear ImGui hides what follows ## but counts it in the widget's ID, so the suffixes keep
        // the enabled and the disabled button of a tone apart.
        widgets::tone_button(tone, true, name + "##on");
        ImGui::SameLine();
        widgets::tone_button(tone, false, name + " (disabled)##off");
        // No SameLine after the last tone, so the segment buttons start a new row.
        if (tone != ButtonTone::Danger) ImGui::SameLine();
    }
    // SameLine also follows the third button, which lets the picture button join this row as tab
    // 3.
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

    // The 65 in the caption is plain text while the loop runs to icons::icon_count, so a change to
    // the icon set needs the caption changed as well.
    widgets::section_frame("icons", "Icons (65)", [] {
        for (std::size_t i = 0; i < icons::icon_count; ++i) {
            const auto icon = static_cast<Icon>(i);
            // Seventeen icons to a row: the indices 0, 17, 34 and 51 start a new one.
            if (i % 17 != 0) ImGui::SameLine();
            widgets::icon_button(icon, icons::lucide_name(icon));
        }
    });
    widgets::section_frame("fields", "Quantity fields", [&] {
        layout::grid("field_grid", [&] {
            unit_field::grid_row("Length", "length", s.length, LengthUnit::M);
            // grid_row takes its label as an argument, whereas the bare drag values need a
            // grid_label call just before them to fill the label cell.
            layout::grid_label("Force");
            unit_field::unit_drag_value("force", s.force, ForceUnit::KN, 2);
            unit_field::grid_row("Moment", "moment", s.moment, MomentUnit::KNM);
            layout::grid_label("Inertia");
            unit_field::inertia_drag_value("inertia", s.inertia, InertiaUnit::Cm4);
        });
    });
    // The lines mix accented Latin, Greek, Cyrillic and technical symbols. A character the loaded
    // fonts lack shows up here as the fallback glyph.
    widgets::section_frame("scripts", "Scripts", [] {
        ImGui::TextUnformatted("Zażółć gęślą jaźń · Příliš žluťoučký kůň · Größe");
        ImGui::TextUnformatted("Ελληνικά: αβγδ ΔΣΩ λ σ τ φ ψ ω");
        ImGui::TextUnformatted("Русский: Съешь же ещё этих мягких французских булок");
        ImGui::TextUnformatted("kN·m  cm⁴  mm²  −5 × 10³  ≤ ≥ ≠ → ∑ □");
    });
    // There is no dialog to close here, so the clicks are dropped; only the look of the footer
    // matters.
    const FooterClicks clicks =
        widgets::dialog_footer({i18n::tr("settings-done"), true, i18n::tr("dialog-cancel"),
                                ButtonTone::Danger, std::string("Discard")});
    (void)clicks;
}

// The painter's shapes and texts on a canvas of the theme's colours.
void painter_page(PaneState&) {
    // Reads the theme that pane has just set, so the same function gives a light and a dark canvas
    // within one frame.
    const CanvasPalette palette = CanvasPalette::base(theme::is_dark());
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const Rect area = Rect::from_min_size({origin.x, origin.y}, {ImGui::GetContentRegionAvail().x, 420.0f});
    // Drawing through the draw list does not move ImGui's layout cursor. The dummy item reserves
    // the area, so that the window counts it as content and later items land below it.
    ImGui::Dummy({area.width(), area.height()});
    ImGuiPainter painter(ImGui::GetWindowDrawList(), area);
    painter.rect(area, 0.0f, palette.background, {1.0f, palette.grid});
    // Starts one step inside the left edge and stops before the right one, so the frame is not
    // drawn over. A width of 700 gives 34 lines, at 20 to 680.
    for (float x = area.min.x + 20.0f; x < area.max.x; x += 20.0f)
        painter.line({x, area.min.y}, {x, area.max.y}, {1.0f, palette.grid_minor});
    // Common origin of the samples; moving it moves them all together.
    const Vec2 o = area.min + Vec2{40.0f, 40.0f};
    painter.line(o, o + Vec2{200.0f, 0.0f}, {2.0f, palette.frames});
    painter.dashed_line(o + Vec2{0.0f, 20.0f}, o + Vec2{200.0f, 20.0f}, {1.5f, palette.deformed}, 6.0f, 4.0f);
    const Vec2 wave[] = {o + Vec2{0, 60}, o + Vec2{50, 40}, o + Vec2{100, 60}, o + Vec2{150, 40},
                         o + Vec2{200, 60}};
    painter.polyline(wave, {2.0f, palette.trusses});
    // Same points as the solid line before it, but thinner and drawn later, so the dashes lie on
    // top and any drift between the two polylines is visible.
    painter.dashed_polyline(wave, {1.0f, palette.selection}, 3.0f, 3.0f);
    painter.circle_filled(o + Vec2{260.0f, 10.0f}, 6.0f, palette.nodes);
    painter.circle_stroke(o + Vec2{290.0f, 10.0f}, 8.0f, {1.5f, palette.hover});
    painter.rect({o + Vec2{240.0f, 40.0f}, o + Vec2{320.0f, 70.0f}}, 6.0f, palette.label_background,
                 {1.0f, palette.labels});
    // The corners run round the outline in order, clockwise on the screen, and none points
    // inwards, as a convex fill requires.
    const Vec2 hexagon[] = {o + Vec2{360, 10}, o + Vec2{380, 0},  o + Vec2{400, 10},
                            o + Vec2{400, 40}, o + Vec2{380, 50}, o + Vec2{360, 40}};
    painter.convex_polygon(hexagon, palette.diagram_positive.scaled(0.35f), {1.0f, palette.diagram});
    painter.triangle_filled(o + Vec2{430, 50}, o + Vec2{450, 10}, o + Vec2{470, 50}, palette.supports);
    // The nine alignment pairs around one anchor each.
    for (std::uint8_t h = 0; h < 3; ++h)
        for (std::uint8_t v = 0; v < 3; ++v) {
            // Anchors are 150 apart across and 40 down; h = 2, v = 2 lands at o + (340, 210). The
            // dot marks the exact point, so each text's position can be checked against the h and
            // v it names.
            const Vec2 anchor = o + Vec2{40.0f + 150.0f * h, 130.0f + 40.0f * v};
            painter.circle_filled(anchor, 2.5f, palette.loads);
            TextStyle style;
            style.size = 13.0f;
            style.color = palette.labels;
            style.align = {h, v};
            painter.text(anchor, "h" + std::to_string(h) + " v" + std::to_string(v) + " kN·m", style);
        }
    TextStyle turned;
    turned.size = 14.0f;
    turned.color = palette.caption;
    turned.rotated = true;
    turned.align = {1, 1};
    painter.text(o + Vec2{540.0f, 170.0f}, "M = 12.50 kN·m", turned);
    TextStyle wrapped;
    wrapped.size = 12.0f;
    wrapped.color = palette.labels;
    // Much narrower than the text, so it has to break several times, in Latin as well as in
    // Cyrillic.
    wrapped.wrap_width = 160.0f;
    painter.text(o + Vec2{0.0f, 270.0f}, "A wrapped text: Zażółć gęślą jaźń, αβγ, Съешь же ещё этих булок.",
                 wrapped);
    // Clipped: the circle is cut by the clip rectangle.
    const Rect clip{o + Vec2{240.0f, 270.0f}, o + Vec2{320.0f, 330.0f}};
    // The outline is drawn before the clip is pushed, so its stroke is not cut. The clip is 80 by
    // 60 and the circle's centre is 30 right of and 20 below its middle; with radius 40 the circle
    // crosses the right and bottom edges only.
    painter.rect(clip, 0.0f, Color::transparent(), {1.0f, palette.caption});
    painter.push_clip(clip);
    painter.circle_filled(clip.center() + Vec2{30.0f, 20.0f}, 40.0f, palette.reactions);
    // Must match the push above, or whatever is drawn afterwards in this window would stay clipped
    // to the small rectangle.
    painter.pop_clip();
}

// A canvas in a child window of the given height with a displayed result.
viewport::canvas::CanvasResponse result_canvas(const char* id, float height, ViewState& view,
                                               const Project& project,
                                               const results::DisplayedResult& shown) {
    namespace canvas = viewport::canvas;
    // A height of 0 means the rest of the parent's height. EndChild has to follow in every case,
    // whatever BeginChild returns.
    ImGui::BeginChild(id, {0.0f, height}, true);
    // Holds pointers into project and to shown, so both must outlive the show call below.
    const canvas::CanvasContext context{&project.display_units,  nullptr, NodalLoadDisplay::Resultant,
                                        &project.section_colors, false,   &shown};
    canvas::CanvasResponse response =
        canvas::show(view, project.model, Selection{}, canvas::HoverMode::Select, context);
    ImGui::EndChild();
    return response;
}

// The solved fixture: the M diagram, the deformed shape, the reactions and a probe at the
// middle of member 2, then the first buckling mode.
void results_page(PaneState& s) {
    // Without a project or results the page shows only the reason. Missing buckling modes do not
    // stop it; they are handled at the end.
    if (!s.scene || !s.scene->project || !s.scene->results) {
        ImGui::TextUnformatted(s.scene ? s.scene->problem.c_str() : "no scene");
        return;
    }
    const Project& project = *s.scene->project;
    const Model& model = project.model;
    // A reference into the scene, which lives as long as Gallery, so the pointer to it stored in
    // shown stays valid.
    const analysis::CaseResults& result = s.scene->results->load_cases.begin()->second;
    ResultsViewSettings settings;
    settings.diagram_kind = DiagramKind::M;
    const results::DisplayedResult shown = results::ShowResult{settings, &result, &project.display_units, {}};
    viewport::canvas::CanvasResponse response =
        result_canvas("results_canvas", 460.0f, s.results_view, project, shown);
    // The probe as if the pointer rested over the middle of member 2.
    if (const auto ends = model.member_end_points(MemberId{2})) {
        // Taken from the response of the canvas just drawn, so the screen positions fit this
        // frame's pan, zoom and size.
        const CanvasTransform view = response.transform();
        const Vec2 a = view.to_screen(ends->start);
        const Vec2 b = view.to_screen(ends->end);
        // Replaces the real mouse state in the local copy only. For ends at (100, 200) and (300,
        // 200) the pointer goes to (200, 194), 6 above the member because y grows downwards.
        response.hover = {viewport::canvas::HoverKind::Member, 2};
        response.pointer_pos = Vec2{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f - 6.0f};
        response.primary_down = false;
        viewport::canvas::paint_member_probe(response, result, model, project.display_units);
    }
    if (s.scene->buckling) {
        // Mode index 0 is the first mode. The result keeps a pointer to the modes in the scene
        // rather than a copy.
        const results::DisplayedResult mode = results::BucklingModeResult{&*s.scene->buckling, 0};
        result_canvas("buckling_canvas", 0.0f, s.buckling_view, project, mode);
    } else {
        ImGui::TextUnformatted("no buckling modes");
    }
}

// The section editor's preview of five sections, and their list thumbnails.
void section_page(PaneState&) {
    auto section = [](std::uint64_t id, const char* name, SectionShape shape) {
        Section s;
        s.id = SectionId{id};
        s.name = name;
        s.shape = std::move(shape);
        return s;
    };
    shape::BuiltUp built;
    {
        SectionPart web;
        web.shape = shape::Rectangular{0.012, 0.4};
        web.offset_y = 0.0;
        SectionPart top;
        top.shape = shape::Rectangular{0.25, 0.02};
        // Offsets go to a part's centre: the web's half height 0.2 plus half the flange's 0.02
        // gives 0.21, so the flange sits on the web without gap or overlap.
        top.offset_y = 0.21;
        top.material_id = MaterialId{2};
        SectionPart bottom;
        bottom.shape = shape::Rectangular{0.3, 0.025};
        // The same sum downwards with the thicker flange: −(0.2 + 0.0125) = −0.2125.
        bottom.offset_y = -0.2125;
        bottom.material_id = MaterialId{3};
        // The web sets no material of its own while the flanges name materials 2 and 3, so the
        // preview gets parts of differing materials.
        built.parts = {web, top, bottom};
    }
    const Section sections[] = {
        section(1, "Rectangle", shape::Rectangular{0.2, 0.3}),
        section(2, "I profile", shape::IProfile{0.3, 0.15, 0.0071, 0.0107, 0.015}),
        section(3, "T section", shape::TSection{0.3, 0.2, 0.012, 0.02}),
        section(4, "Built-up", built),
        section(5, "Generic", shape::Generic{0.0123, 4.56e-5}),
    };
    const DisplayUnits units;
    for (std::size_t k = 0; k < std::size(sections); ++k) {
        // Two sections to a row; the fifth stands alone. The group makes label and preview one
        // item, so SameLine places the next section beside the whole block.
        if (k % 2 == 1) ImGui::SameLine();
        ImGui::BeginGroup();
        viewport::canvas::paint_section_thumbnail(
            sections[k], k == 1 ? std::optional<Rgb>(Rgb{200, 60, 60}) : std::nullopt, {16.0f, 16.0f});
        ImGui::SameLine();
        ImGui::TextUnformatted(sections[k].name.c_str());
        viewport::canvas::paint_section_preview(sections[k], units,
                                                k == 1 ? std::optional<Rgb>(Rgb{200, 60, 60}) : std::nullopt,
                                                {320.0f, 235.0f});
        ImGui::EndGroup();
    }
}

// Prints a vector to standard output when a widget changed it (for scripted runs).
void report(const PaneState& s, const char* what, Vector2 before, Vector2 after) {
    // An exact comparison is right here: before is a copy taken ahead of the widget, so any
    // difference at all is an edit.
    if (before.x == after.x && before.y == after.y) return;
    std::printf("%s: %s x = %s N, y = %s N\n", s.name, what, text::plain(after.x).c_str(),
                text::plain(after.y).c_str());
    // Output to a pipe or file is block-buffered, so without the flush a script waiting for the
    // line might see it only when the gallery exits.
    std::fflush(stdout);
}

// The force input widgets, the direction buttons and the member load form of each kind.
void load_input_page(PaneState& s) {
    ToolsPageState& t = s.tools;
    const DisplayUnits units;
    tools::force_input_mode_toggle();
    ImGui::SameLine();
    ImGui::TextUnformatted("the mode of the member load forms below");
    WidgetMemory& memory = widget_memory();
    // Loaded after the toggle was drawn, so a click on it in this frame already counts. The
    // editors below read their mode from the shared memory, so the page overwrites it for each of
    // them and needs this value to put back.
    const ForceInputMode chosen = force_input_mode::load(memory);
    // EndTable may only be called when BeginTable returned true, hence its place inside the block.
    if (ImGui::BeginTable("load_input", 2, ImGuiTableFlags_SizingStretchSame)) {
        ImGui::TableNextColumn();
        const Vector2 before_c = t.components;
        const Vector2 before_p = t.polar;
        force_input_mode::store(memory, ForceInputMode::Components);
        ImGui::TextUnformatted("Vector editor, Fx, Fy");
        layout::grid("components_editor", [&] {
            load_forms::vector_editor("gallery_components", {"Fx", "Fy"}, "F", t.components.x, t.components.y,
                                      units.force);
        });
        force_input_mode::store(memory, ForceInputMode::Polar);
        ImGui::TextUnformatted("Vector editor, F, α");
        layout::grid("polar_editor", [&] {
            load_forms::vector_editor("gallery_polar", {"Fx", "Fy"}, "F", t.polar.x, t.polar.y, units.force);
        });
        // Puts the user's choice back. Otherwise the forms on the right would always be polar, and
        // the toggle would lose its state by the next frame.
        force_input_mode::store(memory, chosen);
        report(s, "components editor", before_c, t.components);
        report(s, "polar editor", before_p, t.polar);

        ImGui::Separator();
        ImGui::TextUnformatted("Direction buttons");
        const Vector2 before_n = t.nodal;
        load_forms::direction_buttons_twin("nodal", {"Fx", "Fy"}, "F", t.nodal.x, t.nodal.y, units.force,
                                           true);
        report(s, "nodal force", before_n, t.nodal);
        load_forms::direction_buttons("member_udl", {"qx", "qy"}, "q", t.udl.x, t.udl.y,
                                      units.distributed_load, true);
        load_forms::direction_pair_buttons("member_varying", t.varying_start.x, t.varying_start.y,
                                           t.varying_end.x, t.varying_end.y, units.distributed_load, true);

        ImGui::TableNextColumn();
        // The moment comes before the thermal load here, the reverse of their order in the
        // variant.
        const char* kind_names[] = {"member-load-uniform", "member-load-partial", "member-load-linear",
                                    "member-load-force",   "member-load-moment",  "member-load-thermal"};
        for (std::size_t k = 0; k < t.kinds.size(); ++k) {
            const std::size_t kind_index = t.kinds[k].index();
            // Swaps the indices 4 and 5 and leaves the others alone: variant index 5, the
            // concentrated moment, reads name 4.
            const std::size_t name = kind_index == 4 ? 5 : kind_index == 5 ? 4 : kind_index;
            ImGui::TextUnformatted(i18n::tr(kind_names[name]).c_str());
            // A key per form keeps the fields of the six forms apart although they are drawn by
            // the same function.
            const std::string key = "gallery_" + std::to_string(k);
            // Alternates the axes so that both sets of suffixes appear: uniform, linear and moment
            // loads are local, the other three global.
            const LoadCoordinateSystem axes =
                k % 2 == 0 ? LoadCoordinateSystem::Local : LoadCoordinateSystem::Global;
            layout::grid(load_forms::member_load_grid_id(key), [&] {
                load_forms::member_load_form(t.kinds[k], load_forms::suffixes_for(axes), key, units);
            });
        }
        ImGui::EndTable();
    }
}

// The member tool's panel and an inspector's end-connections block with a mechanism.
void connections_page(PaneState& s) {
    ToolsPageState& t = s.tools;
    if (ImGui::BeginTable("connections", 2, ImGuiTableFlags_SizingStretchSame)) {
        ImGui::TableNextColumn();
        tools::tool_panel(t.tools, t.model, t.selection, DisplayUnits{}, t.messages);
        ImGui::TableNextColumn();
        // Drawn before the block that edits the releases, so a change made there shows in the
        // badge from the next frame on.
        ImGui::TextUnformatted(panels::end_releases::badge_text(t.member_releases).c_str());
        layout::grid("member_connections", [&] {
            panels::end_releases::show_for_member(MemberId{7}, t.member_releases, "N1", "N2");
        });
        ImGui::EndTable();
    }
}

// One page of the gallery; later work adds pages for what the program cannot show yet.
struct Page {
    // To add a page, write a function with this signature and list it in pages; the buttons and
    // the range check in Gallery follow the size of that table. The shared signature is why some
    // pages take a state they do not use.
    const char* name;
    void (*draw)(PaneState&);
};

// The position is also the number given on the command line, counted from 0: 2 opens the results
// page.
constexpr Page pages[] = {
    {"Shell widgets", shell_page},   {"Painter", painter_page},
    {"Results", results_page},       {"Section previews", section_page},
    {"Load input", load_input_page}, {"End connections", connections_page},
};

void pane(const char* title, bool dark, Vec2 pos, Vec2 size, PaneState& s) {
    // The theme is global, so it must be switched before anything of this pane is drawn; the other
    // pane switches it again in the same frame.
    theme::set_dark(dark);
    ImGui::SetNextWindowPos({pos.x, pos.y});
    ImGui::SetNextWindowSize({size.x, size.y});
    // Position and size are set anew each frame, and with these flags the user can't fold, move or
    // stretch one half over the other.
    const layout::WindowFlags flags =
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize;
    layout::window(title, nullptr, flags, [&] {
        ImGui::TextUnformatted(theme::theme_mode_label(dark ? ThemeMode::Dark : ThemeMode::Light).c_str());
        for (std::size_t i = 0; i < std::size(pages); ++i) {
            ImGui::SameLine();
            // Takes effect at once, because the page is drawn after this loop.
            if (widgets::segment_button(s.page == i, pages[i].name).clicked) s.page = i;
        }
        ImGui::Separator();
        pages[s.page].draw(s);
    });
}

class Gallery final : public Application {
public:
    // A page number past the end is ignored, which leaves both panes on page 0. Both open on the
    // same page, but change pages separately from then on.
    explicit Gallery(std::size_t page) {
        if (page < std::size(pages)) light_.page = dark_.page = page;
        light_.scene = dark_.scene = scene_.get();
        light_.name = "light";
        dark_.name = "dark";
        theme::install_fonts();
        theme::apply_appearance(Appearance{});
    }

    // Splits the window's work area down the middle: a width of 1400 gives two panes of 700. The
    // second pane's offset is added to WorkPos, because the work area need not start at 0.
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
    // Declared before the panes that point to it, so it is built before them and destroyed after
    // them.
    std::unique_ptr<ResultsScene> scene_ = std::make_unique<ResultsScene>();
    PaneState light_;
    PaneState dark_;
};

}  // namespace
}  // namespace qv::gui

// strtoul returns 0 for text that is no number, so such an argument opens the first page. A window
// that can't be run ends the program with exit code 1 and the reason on stderr.
int main(int argc, char** argv) {
    qv::gui::WindowOptions options;
    options.title = "Quillvane widget gallery";
    options.width = 1400;
    options.height = 900;
    // An optional page number to open with (for screenshots).
    const std::size_t page = argc > 1 ? static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10)) : 0;
    // Passes a factory rather than a finished object: the constructor of Gallery installs fonts
    // and applies the theme, and this way it runs when run_window asks for it, not before.
    auto result = qv::gui::run_window(options, [page] { return std::make_unique<qv::gui::Gallery>(page); });
    if (!result) {
        std::fprintf(stderr, "Error: %s\n", result.error().c_str());
        return 1;
    }
    return 0;
}
