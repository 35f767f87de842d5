// Every text of the whole window fits the space it is drawn in: each panel, strip and window of
// the example project, in every stage and with each kind of selection, in all nine languages at
// the smallest window and at the default size. A cut text or a wrap inside a word fails.

#include "app_fixture.hpp"
#include "support/harness.hpp"
#include "support/text_fit.hpp"

#include "gui/app/app_ui.hpp"
#include "gui/app/document_actions.hpp"
#include "gui/app/exports.hpp"
#include "gui/app/frame.hpp"
#include "gui/editors/editor_windows.hpp"
#include "gui/platform/frame_settling.hpp"
#include "gui/shell/ellipsis_ui.hpp"
#include "gui/shell/icons.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace qv::gui {
namespace text_fit_ui_test {

using testing::UiHarness;

// One state of the window to inspect. The name appears in the failure report, and set_up changes
// the state before the frames are drawn.
struct Scene {
    const char* name;
    std::function<void(AppState&)> set_up;
};

// Returns the first member with that display name in the model's iteration order, or nothing when
// no member has it.
std::optional<MemberId> member_named(const Model& model, std::string_view name) {
    for (const auto& [id, member] : model.members())
        if (member.display_name() == name) return id;
    return std::nullopt;
}

// Replaces the selection with the first members in the model's order. A model with fewer than
// count members gives a smaller selection without any error.
void select_members(AppState& s, std::size_t count) {
    s.selection.clear();
    for (const auto& [id, member] : s.model().members()) {
        if (s.selection.items.size() == count) break;
        s.selection.insert(SelectionItem::member(id));
    }
}

void select_first_node(AppState& s) {
    // Requires a model with at least one node, since the first one is dereferenced unchecked.
    s.selection.select_only(SelectionItem::node(s.model().nodes().begin()->first));
}

void select_column(AppState& s) {
    const auto id = member_named(s.model(), "Left column");
    // Falls back to the first member when the name is not found, so the scene still has a member
    // selected; the model must not be empty.
    s.selection.select_only(SelectionItem::member(id ? *id : s.model().members().begin()->first));
}

// Built once on first use and shared by all checks. The caller resets the windows, the member
// window, the tool and the stage before each scene, but not the selection or the bottom tab. These
// carry over from scene to scene, so the order matters: the member tool scene, for instance, still
// has the five members of the scene before it selected.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> list = {
        {"geometry", [](AppState&) {}},
        {"geometry, a node", select_first_node},
        {"geometry, a member", select_column},
        {"geometry, five members", [](AppState& s) { select_members(s, 5); }},
        {"geometry, member tool", [](AppState& s) { s.tools.tool = Tool::of(ToolKind::Member); }},
        {"supports, a node",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Supports);
             select_first_node(s);
         }},
        {"loads",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Loads);
             // Clears the selection left by the previous scene, so that the loads stage is seen
             // with nothing selected.
             s.selection.clear();
         }},
        {"loads, a node",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Loads);
             select_first_node(s);
         }},
        {"loads, a member",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Loads);
             select_column(s);
         }},
        {"loads, five members",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Loads);
             select_members(s, 5);
         }},
        {"results, a member, results tab",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Results);
             select_column(s);
             s.panels.bottom_tab = BottomTab::Results;
         }},
        {"results, a node, diagnostics tab",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Results);
             select_first_node(s);
             s.panels.bottom_tab = BottomTab::Diagnostics;
         }},
        {"results, member window",
         [](AppState& s) {
             s.set_workflow_stage(WorkflowStage::Results);
             select_column(s);
             // Safe to take the first item because the line above has just selected exactly one
             // member.
             s.panels.member_window.member = MemberId{s.selection.items.begin()->id};
         }},
        {"settings window", [](AppState& s) { s.windows.settings_window_open = true; }},
        {"analysis settings window", [](AppState& s) { s.windows.analysis_settings_window_open = true; }},
        {"units window", [](AppState& s) { s.windows.units_window_open = true; }},
        {"about window", [](AppState& s) { s.windows.about_open = true; }},
        {"svg export window", [](AppState& s) { s.windows.export_svg_window = exports::open_svg_dialog(s); }},
        {"report export window", [](AppState& s) { s.windows.export_report_window = ReportExportDialog{}; }},
        {"material editor",
         [](AppState& s) {
             editors::open_material_editor(s.windows.editors, s.model(),
                                           s.model().materials().begin()->first);
         }},
        {"section editor",
         [](AppState& s) {
             const auto& p = s.document.project;
             editors::open_section_editor(s.windows.editors, p.model, p.section_colors,
                                          p.display_units.section_dimension,
                                          p.model.sections().begin()->first);
         }},
        {"profile editor",
         [](AppState& s) {
             const auto& p = s.document.project;
             // Without a profile there is no editor to open, and the scene then shows the plain
             // window.
             if (p.model.member_profiles().empty()) return;
             editors::open_profile_editor(s.windows.editors, p.model, p.section_colors,
                                          p.model.member_profiles().begin()->first);
         }},
        {"combination editor",
         [](AppState& s) { editors::open_combination_editor(s.windows.editors, s.model(), std::nullopt); }},
    };
    return list;
}

// Opens the closed collapsible sections one by one (they keep their state for the scenes after).
void open_every_section(UiHarness& ui) {
    // Labels are remembered because the widget list is recorded anew with each frame. A section
    // that stays closed after its click is not tried again, which would otherwise use up the
    // rounds.
    std::set<std::string> tried;
    // Opening a section moves those below it and may reveal others, so each round searches the
    // latest frame again. The limit of 16 ends the loop if new closed sections keep turning up.
    for (int k = 0; k < 16; ++k) {
        const RecordedWidget* closed = nullptr;
        for (const RecordedWidget& w : ui.recorder().widgets())
            if (w.kind == WidgetKind::Section && !w.selected && !tried.contains(w.label)) {
                closed = &w;
                break;
            }
        if (!closed) return;
        // The label has to be stored before the click, since the frames drawn afterwards may
        // replace the widget that closed points to.
        tried.insert(closed->label);
        ui.click_at(closed->rect.center());
        // Takes the pointer off the window, so that no hover effect or tooltip joins the texts
        // checked later.
        ui.move_pointer({-100.0f, -100.0f});
        ui.run_until_settled();
    }
}

// A node's row of the project tree (its section opened by open_every_section).
const RecordedWidget* first_tree_row(const UiHarness& ui) {
    // Looks only at buttons starting in the left 240 pixels, where the tree is, and searches
    // inside the label because it can hold more than the name. The result points into the
    // recorder, so the caller must take what it needs before drawing another frame.
    for (const RecordedWidget& w : ui.recorder().widgets())
        if (w.kind == WidgetKind::Button && w.rect.min.x < 240.0f &&
            w.label.find("Left base") != std::string::npos)
            return &w;
    return nullptr;
}

// Runs one language and window size through all scenes, the menus and the tree's context menu, and
// collects the faults instead of stopping at the first.
class TextFit : public testing::AppTest {
protected:
    // The faults of each scene, with where they were seen.
    // `side_width`: both side panels at that width, or their default widths when 0.
    std::map<std::string, std::set<std::string>> check(i18n::Language language, Vec2 display,
                                                       float side_width = 0.0f) {
        // Keyed by the fault's description, so one fault seen in many scenes is listed once with
        // all the places where it occurred.
        std::map<std::string, std::set<std::string>> faults;
        const testing::WordList words(language);
        UiHarness ui({.display = display});
        testing::FakeWindow window;
        AppState state = AppState::create(options());
        // Set before the first frame, as each frame draws its texts in the language of the
        // settings.
        state.settings.language = language;
        if (side_width > 0.0f) state.panels.tree_width = state.panels.inspector_width = side_width;
        document_actions::run_file_command(state, PendingAction::OpenExample, window);
        ui.move_pointer({-100.0f, -100.0f});
        ui.set_ui([&] { run_frame(state, window, false); });
        ui.run_frames(2);
        for (const Scene& scene : scenes()) {
            // Puts back what the previous scene may have opened or switched, so each scene starts
            // from the geometry stage with no window over it.
            state.windows = WindowsState{};
            state.panels.member_window = {};
            state.tools.tool = Tool{};
            state.set_workflow_stage(WorkflowStage::Geometry);
            scene.set_up(state);
            // Settles before the sections are searched, because the recorder must hold the new
            // scene and not the old one. The faults are then read from the last frame drawn, after
            // the sections have opened.
            ui.run_until_settled();
            open_every_section(ui);
            for (const auto& fault : testing::last_frame_text_faults(words))
                faults[testing::describe(fault)].insert(scene.name);
        }
        // Each menu of the menu bar opened in turn, and the project tree's row menu.
        state.windows = WindowsState{};
        state.set_workflow_stage(WorkflowStage::Geometry);
        ui.run_until_settled();
        // Titles and positions are copied out first: each click draws new frames, which would
        // invalidate a loop running over the recorder itself.
        std::vector<std::pair<std::string, Vec2>> titles;
        for (const RecordedWidget& w : ui.recorder().widgets())
            if (w.kind == WidgetKind::Menu && w.rect.max.y < 40.0f)
                titles.emplace_back(w.label, w.rect.center());
        // Without this check an empty list of titles would let the menu part pass with nothing
        // tested.
        EXPECT_GE(titles.size(), 5u);
        for (const auto& [title, at] : titles) {
            ui.click_at(at);
            ui.run_until_settled();
            // Confirms that the menu is really open; otherwise the check would only see the bare
            // window again.
            EXPECT_TRUE(ui.find(title) && ui.find(title)->selected) << title;
            for (const auto& fault : testing::last_frame_text_faults(words))
                faults[testing::describe(fault)].insert("menu " + title);
            // A second click on the title closes the menu, so the next title starts from a bar
            // with no menu open.
            ui.click_at(at);
            ui.run_until_settled();
        }
        const RecordedWidget* row = first_tree_row(ui);
        // This method returns a value, and the fatal ASSERT macros work only in functions
        // returning void. Hence the non-fatal check followed by the if.
        EXPECT_NE(row, nullptr);
        if (row) {
            // The centre is copied before any frame is drawn, because row points into the
            // recorder.
            const Vec2 at = row->rect.center();
            ui.move_pointer(at);
            ui.frame();
            // Button 1 is the right mouse button in ImGui. Press and release get separate frames,
            // so that the interface sees them as two events.
            ui.press(1);
            ui.frame();
            ui.release(1);
            ui.run_until_settled();
            // Looks for an entry of the context menu to prove that it opened; its label is
            // translated into the language being tested.
            EXPECT_NE(ui.find(icons::with_icon(Icon::Scan, i18n::tr("tree-context-center"))), nullptr);
            for (const auto& fault : testing::last_frame_text_faults(words))
                faults[testing::describe(fault)].insert("tree row menu");
        }
        return faults;
    }
};

// Writes one line for each fault, followed by every scene it was seen in, each in square brackets.
std::string report(const std::map<std::string, std::set<std::string>>& faults) {
    std::ostringstream out;
    for (const auto& [fault, where] : faults) {
        out << "  " << fault << " — in";
        for (const auto& scene : where) out << " [" << scene << "]";
        out << "\n";
    }
    return out.str();
}

// The check itself: what it must find and what it must let pass.
TEST(TextFitCheck, FindsCutTextsAndWrapsInsideWords) {
    // The words are taken from English because the sample texts below are English.
    const testing::WordList words(i18n::Language::En);
    const struct {
        const char* name;
        std::function<void()> draw;
        std::optional<testing::TextFault::Kind> expected;
    } cases[] = {
        {"a fitting text", [] { ImGui::TextUnformatted("Object"); }, std::nullopt},
        {"a word per line",
         [] {
             // Leaves 60 pixels for the text, so the line may break between the two words. A break
             // at a space is no fault.
             ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 60.0f);
             ImGui::TextUnformatted("Internal forces");
             ImGui::PopTextWrapPos();
         },
         std::nullopt},
        {"a letter per line",
         [] {
             // With only 8 pixels the word cannot stay whole, and the wrap has to fall inside it.
             ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 8.0f);
             ImGui::TextUnformatted("Object");
             ImGui::PopTextWrapPos();
         },
         testing::TextFault::Kind::WrappedInWord},
        {"the last letter on a line of its own",
         [] {
             // One pixel more than the width of "Objec" leaves no room for the last letter, the
             // smallest possible break inside a word. Measuring with CalcTextSize keeps the case
             // valid for another font.
             ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + ImGui::CalcTextSize("Objec").x + 1.0f);
             ImGui::TextUnformatted("Object");
             ImGui::PopTextWrapPos();
         },
         testing::TextFault::Kind::WrappedInWord},
        {"a button cut by its window",
         [] {
             // Wide letters, so that the window's edge falls inside one.
             ImGui::SetCursorPosX(545.0f);
             ImGui::Button("WWWWWWWWWWWW");
         },
         testing::TextFault::Kind::Cut},
        {"a text shortened to the ellipsis alone", [] { ImGui::TextUnformatted("…"); },
         testing::TextFault::Kind::NothingLeft},
        {"a combo box too narrow for its value beside the arrow drops the arrow",
         [] {
             // The width is the arrow's square, the padding on both sides, an ellipsis and one
             // pixel. Beside the arrow only the ellipsis would fit, so the arrow has to give way
             // for some of the value to show.
             ImGui::SetNextItemWidth(ImGui::GetFrameHeight() + 2.0f * ImGui::GetStyle().FramePadding.x +
                                     ImGui::CalcTextSize("…").x + 1.0f);
             if (ellipsis::begin_combo("##section", "HEB 300")) ImGui::EndCombo();
         },
         std::nullopt},
        {"a combo box showing the start of its value",
         [] {
             // Same width and text as in the last case, but drawn through the ellipsis helper,
             // which shortens the value visibly. That is accepted, while ImGui's own combo box
             // merely clips it and counts as cut.
             ImGui::SetNextItemWidth(70.0f);
             if (ellipsis::begin_combo("##section", "Roller (slides along X)")) ImGui::EndCombo();
         },
         std::nullopt},
        {"a framed text clipped to its frame",
         [] {
             ImGui::SetNextItemWidth(70.0f);
             if (ImGui::BeginCombo("##support", "Roller (slides along X)")) ImGui::EndCombo();
         },
         testing::TextFault::Kind::Cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps the texts of one case out of the next one's last
        // frame.
        UiHarness ui;
        ui.set_ui(testing::in_window(c.draw));
        ui.run_frames(2);
        const auto faults = testing::last_frame_text_faults(words);
        if (!c.expected) {
            // The message is evaluated only when the expectation fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(faults.empty()) << testing::describe(faults.front());
        } else {
            // Fatal on purpose of the next line, which reads the first fault and needs one to
            // exist; exactly one also rules out a second report for the same text.
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults.front().kind, *c.expected) << testing::describe(faults.front());
        }
    }
}

// One language a case, so that the test program's shards share the languages.
class TextFitInEveryLanguage : public TextFit, public ::testing::WithParamInterface<i18n::Language> {};

TEST_P(TextFitInEveryLanguage, EveryTextFits) {
    // The smallest window and the default one, each also as tall as a long inspector: only what
    // is in view is drawn. The side panels at their default widths and at their smallest.
    const Vec2 sizes[] = {{800.0f, 500.0f}, {1280.0f, 800.0f}, {800.0f, 2400.0f}, {1280.0f, 2400.0f}};
    // A width of 0 asks check for the default panel widths. Two widths and four sizes make eight
    // full runs for each language.
    const float side_widths[] = {0.0f, kMinSideWidth};
    const i18n::Language language = GetParam();
    for (const float side : side_widths) {
        for (const Vec2 size : sizes) {
            // Each call builds a new state and harness, so panel widths and opened sections do not
            // carry over from one size to the next.
            const auto faults = check(language, size, side);
            EXPECT_TRUE(faults.empty()) << i18n::code(language) << " at " << size.x << " × " << size.y
                                        << (side > 0.0f ? ", side panels at their smallest" : "") << ":\n"
                                        << report(faults);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitInEveryLanguage, ::testing::ValuesIn(i18n::kLanguages),
                         [](const ::testing::TestParamInfo<i18n::Language>& info) {
                             // The code becomes part of the test's name, where GoogleTest allows
                             // only letters, digits and underscores.
                             return std::string(i18n::code(info.param));
                         });

// A box drawn round five members: the inspector's first frame for them may size its labels and
// combo boxes from the frame before, but the loop draws on until the layout holds, and by then
// every text is whole.
TEST_F(TextFit, AFiveMemberBoxSelectionLaysOutBeforeTheLoopWaits) {
    UiHarness ui({.display = {1280.0f, 800.0f}});
    testing::FakeWindow window;
    AppState state = AppState::create(options());
    state.settings.auto_solve = false;
    document_actions::run_file_command(state, PendingAction::OpenExample, window);
    ui.move_pointer({-100.0f, -100.0f});
    ui.set_ui([&] { run_frame(state, window, false); });
    ui.run_frames(3);
    // Screen points from two pointer positions over the canvas.
    const Vec2 p1{500.0f, 300.0f}, p2{600.0f, 350.0f};
    ui.move_pointer(p1);
    ui.frame();
    // The pointer has a world position only while it is over the canvas, and the frame before has
    // to run for it to be updated.
    const WorldPoint w1 = *state.view.pointer_world;
    ui.move_pointer(p2);
    ui.frame();
    const WorldPoint w2 = *state.view.pointer_world;
    // Maps world to screen by a straight line through the two samples, separately for x and y. A
    // world point halfway between w1 and w2 lands at (550, 325). An upward world axis needs no
    // special case, as the sign comes from the samples, but the view must not pan or zoom from
    // here on.
    auto screen = [&](WorldPoint w) {
        return Vec2{static_cast<float>(p1.x + (w.x - w1.x) * (p2.x - p1.x) / (w2.x - w1.x)),
                    static_cast<float>(p1.y + (w.y - w1.y) * (p2.y - p1.y) / (w2.y - w1.y))};
    };
    // The hall's frame without the annex: columns, rafters and the right column's two parts.
    ui.move_pointer(screen({-1.0, 9.6}));
    ui.frame();
    ui.press();
    ui.frame();
    // An intermediate stop, so that the interface sees a drag with movement between the press and
    // the release.
    ui.move_pointer(screen({10.0, 3.0}));
    ui.frame();
    ui.move_pointer(screen({21.0, -0.6}));
    ui.frame();
    ui.release();
    ui.frame();
    // Counts members only, because a box can pick up other kinds of items as well.
    const auto members =
        std::count_if(state.selection.items.begin(), state.selection.items.end(),
                      [](const SelectionItem& i) { return i.kind == SelectionItem::Kind::Member; });
    // The rest of the test is about the inspector for five members and would say nothing with
    // another selection.
    ASSERT_EQ(members, 5);

    // The window's loop after that input, with its frames drawn here.
    FrameSettling settling;
    // Tells the settling logic that the wait ended with input, which is the situation right after
    // the mouse release.
    settling.after_wait(true, false);
    int frames = 0;
    for (;;) {
        // Each round reports the layout just drawn and then asks whether another frame is due. The
        // loop ends only when none is, which is the point where the real window would wait for
        // input.
        settling.after_frame(layout_signature());
        if (!settling.take_frame()) break;
        // No new input arrives in these rounds, so any further frame is asked for by the changing
        // layout alone.
        settling.after_wait(false, false);
        ui.frame();
        ++frames;
    }
    // Draws one frame more than the loop wanted and compares. An equal signature means the loop
    // stopped on a layout that had come to rest.
    const std::uint64_t idle = layout_signature();
    ui.frame();
    EXPECT_EQ(layout_signature(), idle) << "the loop waits on a layout still changing";
    const testing::WordList words(i18n::Language::En);
    // Reads the extra frame drawn above, which has the same layout as the one the user would be
    // looking at.
    const auto faults = testing::last_frame_text_faults(words);
    std::ostringstream found;
    for (const auto& fault : faults) found << "  " << testing::describe(fault) << "\n";
    EXPECT_TRUE(faults.empty()) << "after " << frames << " frames:\n" << found.str();
    // The inspector's drop-downs that record themselves (the end connections) have their width.
    int boxes = 0;
    // The inspector is on the right, so only menu widgets starting beyond x = 880 are measured.
    for (const RecordedWidget& w : ui.recorder().widgets())
        if (w.kind == WidgetKind::Menu && w.rect.min.x > 1280.0f - 400.0f) {
            ++boxes;
            EXPECT_GT(w.rect.width(), 90.0f) << w.label;
        }
    // Fails if no drop-down was found, since the width check in the loop would then have tested
    // nothing.
    EXPECT_GT(boxes, 0);
}

}  // namespace text_fit_ui_test
}  // namespace qv::gui
