/*
 * Calls the steps of an application frame directly, without drawing one: panel layout and
 * animation, the theme check, close requests, the title, the undo history, and the requests that
 * bars, tree and settings window hand back. The layout and theme tests compare plain values; the
 * others build an AppState, call a step and read what it left in the state or asked of a
 * FakeWindow. The close tests depend on order, because unsaved changes are asked about before a
 * running export, and an answer to the first question can lead to the second.
 */
#include "gui/app/frame.hpp"

#include "app_fixture.hpp"
#include "gui/app/exports.hpp"
#include "gui/app/shortcuts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace qv::gui {
namespace frame_test {

using ::testing::ElementsAre;
using testing::FakeWindow;

// All expected numbers in the layout tests follow from this size and the bar heights below.
const Rect kScreen{{0, 0}, {1280, 800}};
// The first value is the height above the toolbar, the next three are the toolbar, stage strip and
// status bar, and the last is the padding around the canvas, none here.
const BarHeights kBars{19, 30, 30, 30, {}};

// The bottom panel spans the full width above the status bar: 800 - 30 = 770, less its 200 gives
// 570. The side panels end at its top edge, and the central area is what lies between them, from
// 240 to 1280 - 368 = 912.
TEST(PanelLayout, DefaultSizesAroundTheCentralArea) {
    const PanelLayout l = layout_panels(kScreen, kBars, PanelsState{});
    EXPECT_EQ(l.toolbar, (Rect{{0, 19}, {1280, 49}}));
    EXPECT_EQ(l.stage_strip, (Rect{{0, 49}, {1280, 79}}));
    EXPECT_EQ(l.status_bar, (Rect{{0, 770}, {1280, 800}}));
    EXPECT_EQ(l.bottom, (Rect{{0, 570}, {1280, 770}}));
    EXPECT_EQ(l.tree, (Rect{{0, 79}, {240, 570}}));
    EXPECT_EQ(l.inspector, (Rect{{912, 79}, {1280, 570}}));
    EXPECT_EQ(l.central, (Rect{{240, 79}, {912, 570}}));
}

TEST(PanelLayout, SizesStayInTheirRanges) {
    // Each row gives the panel state and the three sizes expected from it; the bars are the same
    // throughout.
    const struct {
        const char* name;
        PanelsState panels;
        float tree, inspector, bottom;
    } cases[] = {
        {"below the minimum",
         [] {
             PanelsState p;
             p.tree_width = 10;
             p.inspector_width = 0;
             p.bottom_height = 5;
             return p;
         }(),
         96, 96, 20},
        {"bottom dragged taller than the window",
         [] {
             PanelsState p;
             p.bottom_height = 5000;
             // Marks the height as the user's own. It is then limited by the smallest central
             // area, kMinCentralSize, after the bars have taken their 19 + 60 + 30 points.
             p.bottom_sized = true;
             return p;
         }(),
         240, 368, 800 - 19 - 60 - 30 - kMinCentralSize},
        {"hidden bottom",
         [] {
             PanelsState p;
             // The bottom panel has no shown fraction here: closing it takes its height to 0 at
             // once, unlike the side panels.
             p.bottom_open = false;
             return p;
         }(),
         240, 368, 0},
        {"tree half shown",
         [] {
             PanelsState p;
             // The fraction scales the width, so half of 240 gives 120. This may go below the
             // minimum of 96, which applies to the full width.
             p.tree_shown = 0.5f;
             return p;
         }(),
         120, 368, 200},
        {"inspector hidden",
         [] {
             PanelsState p;
             p.inspector_open = false;
             // Both fields are needed for a panel that is fully gone: the open flag is the target,
             // and the fraction is how far the animation has come.
             p.inspector_shown = 0;
             return p;
         }(),
         240, 0, 200},
        {"bars below 20 grow to 20", PanelsState{}, 240, 368, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelLayout l = layout_panels(kScreen, kBars, c.panels);
        EXPECT_FLOAT_EQ(l.tree.width(), c.tree);
        EXPECT_FLOAT_EQ(l.inspector.width(), c.inspector);
        EXPECT_FLOAT_EQ(l.bottom.height(), c.bottom);
        // Neighbouring panels share their edges, so no gap or overlap appears whatever the sizes.
        EXPECT_FLOAT_EQ(l.central.min.x, l.tree.max.x);
        EXPECT_FLOAT_EQ(l.central.max.x, l.inspector.min.x);
        EXPECT_FLOAT_EQ(l.central.max.y, l.bottom.min.y);
    }
    // Bars of 4 points need a layout of their own, since the rows above vary the panels and not
    // the bars.
    const PanelLayout thin = layout_panels(kScreen, {19, 4, 4, 4, {}}, PanelsState{});
    EXPECT_FLOAT_EQ(thin.toolbar.height(), kMinBarHeight);
    EXPECT_FLOAT_EQ(thin.status_bar.height(), kMinBarHeight);
}

TEST(PanelLayout, InASmallWindowPanelsGiveWayToTheCanvas) {
    // 800 × 500 with 8-point padding around the canvas: the central area keeps 250 + 16 points of
    // height and 400 + 16 of width, the panels at their own sizes give way (of the sides the tree
    // first), down to their smallest; a panel the user sized keeps its size.
    const Rect small{{0, 0}, {800, 500}};
    const BarHeights bars{19, 30, 30, 30, Vec2{8, 8}};
    // Height left for the bottom panel: 500 - 19 - 90 - 266 = 125. Width left for both sides: 800
    // - 416 = 384, while they want 240 + 368 = 608, which is 224 too much. The tree gives 144 down
    // to its 96, and the inspector gives the other 80, ending at 288.
    const struct {
        const char* name;
        PanelsState panels;
        float tree, inspector, bottom;
    } cases[] = {
        {"default sizes", PanelsState{}, 96, 384 - 96, 500 - 19 - 30 - 30 - 30 - 266},
        {"the tree at its smallest, the inspector narrower",
         [] {
             PanelsState p;
             // Together 100 + 368 is 84 too wide: the tree can give 4, so the inspector gives 80
             // and ends at 288 as before.
             p.tree_width = 100;
             return p;
         }(),
         96, 288, 125},
        {"the user's sizes",
         [] {
             PanelsState p;
             p.bottom_sized = p.tree_sized = p.inspector_sized = true;
             return p;
         }(),
         240, 368, 200},
        {"the inspector sized, the tree giving way to its smallest",
         [] {
             PanelsState p;
             // The sides now take 96 + 368 = 464 of the 384 points available, so the central area
             // ends up narrower than its 416; the width check below leaves such rows out.
             p.inspector_sized = true;
             return p;
         }(),
         96, 368, 125},
        {"no inspector",
         [] {
             PanelsState p;
             p.inspector_open = false;
             // With the inspector gone, the tree's 240 fits into the 384 points and keeps its full
             // width.
             p.inspector_shown = 0;
             return p;
         }(),
         240, 0, 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelLayout l = layout_panels(small, bars, c.panels);
        EXPECT_FLOAT_EQ(l.tree.width(), c.tree);
        EXPECT_FLOAT_EQ(l.inspector.width(), c.inspector);
        EXPECT_FLOAT_EQ(l.bottom.height(), c.bottom);
        // The minimum for the canvas is promised against default sizes, not against sizes the user
        // has set, so each check applies to rows without them.
        if (!c.panels.bottom_sized) {
            EXPECT_GE(l.central.height(), 266.0f);
        }
        if (!c.panels.tree_sized && !c.panels.inspector_sized) {
            // The tolerance allows for float rounding in the widths that were taken away.
            EXPECT_GE(l.central.width(), 416.0f - 1e-3f);
        }
    }
    // At the default window nothing gives way.
    const PanelLayout l = layout_panels(kScreen, {19, 30, 30, 30, Vec2{8, 8}}, PanelsState{});
    // The sides leave 1280 - 608 = 672 points of width, and the height between strip and bottom
    // panel is 491, both above the minimum.
    EXPECT_FLOAT_EQ(l.tree.width(), 240);
    EXPECT_FLOAT_EQ(l.inspector.width(), 368);
    EXPECT_FLOAT_EQ(l.bottom.height(), 200);
}

// The fraction moves linearly towards the open flag's target and stops at 0 or 1. A negative or
// NaN frame time leaves it where it is; a NaN let through would stay in the fraction and spread
// into every later layout.
TEST(PanelLayout, SidePanelsAnimate) {
    float shown = 1.0f;
    shown = animate_shown(shown, false, kPanelAnimationSeconds / 2);
    EXPECT_FLOAT_EQ(shown, 0.5f);
    shown = animate_shown(shown, false, 1.0f);
    EXPECT_FLOAT_EQ(shown, 0.0f);
    EXPECT_FLOAT_EQ(animate_shown(0.0f, true, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(animate_shown(0.0f, true, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_FLOAT_EQ(animate_shown(0.9f, true, 1.0f), 1.0f);
    PanelsState panels;
    EXPECT_FALSE(panels_animating(panels));
    // The flag changes at once while the fraction is still 1. That difference is what counts as
    // animating.
    panels.tree_open = false;
    EXPECT_TRUE(panels_animating(panels));
}

TEST(ThemeCheck, AppliesOnFirstFrameAndOnChangesOnly) {
    AppSettings settings;
    // With nothing applied yet, any inputs must be applied.
    EXPECT_TRUE(theme_needs_apply(std::nullopt, theme_inputs(settings, false)));
    const AppliedAppearance applied = theme_inputs(settings, false);
    EXPECT_FALSE(applied.dark);
    EXPECT_FALSE(theme_needs_apply(applied, theme_inputs(settings, false)));
    EXPECT_TRUE(theme_needs_apply(applied, theme_inputs(settings, true)));  // the desktop turned dark
    AppSettings dark = settings;
    dark.theme = ThemeMode::Dark;
    EXPECT_TRUE(theme_inputs(dark, false).dark);
    EXPECT_TRUE(theme_needs_apply(applied, theme_inputs(dark, false)));
    AppSettings tinted = settings;
    // The dark colours are changed while the light theme is in use, and the theme still counts as
    // changed: the comparison covers the colours of both.
    tinted.appearance.dark.grid = RgbColor{1, 2, 3};
    EXPECT_TRUE(theme_needs_apply(applied, theme_inputs(tinted, false)));
    AppSettings dimmed = settings;
    dimmed.appearance.light.secondary_dimming = 0.5f;
    EXPECT_TRUE(theme_needs_apply(applied, theme_inputs(dimmed, false)));
    // A fixed mode ignores the desktop's setting; System follows it.
    EXPECT_FALSE(wants_dark(ThemeMode::Light, true));
    EXPECT_TRUE(wants_dark(ThemeMode::System, true));
    EXPECT_FALSE(wants_dark(ThemeMode::System, false));
}

using CloseRequest = testing::AppTest;

TEST_F(CloseRequest, ACleanDocumentClosesAtOnce) {
    AppState state = AppState::create(options());
    FakeWindow window;
    window.close_request = true;
    handle_close_request(state, window);
    EXPECT_TRUE(window.closed());
    EXPECT_FALSE(state.windows.pending_action);
}

TEST_F(CloseRequest, UnsavedChangesTurnTheCloseIntoAPendingQuit) {
    AppState state = AppState::create(options());
    testing::edit_model(state);
    // A different action is already waiting, so the test can tell replacing it from keeping it.
    state.windows.pending_action = PendingAction::New;
    FakeWindow window;
    window.close_request = true;
    handle_close_request(state, window);
    EXPECT_FALSE(window.closed());
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);  // replaces the other action

    FakeWindow again;  // closing again while the window is open keeps it open
    again.close_request = true;
    handle_close_request(state, again);
    EXPECT_FALSE(again.closed());
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
}

TEST_F(CloseRequest, TheDecisionsOfTheUnsavedChangesWindow) {
    const struct {
        const char* name;
        UnsavedChoice choice;
        bool closes;
    } cases[] = {
        // The save falls back to Save as, which fails here: the Quit is dropped.
        {"save fails", UnsavedChoice::Save, false},
        {"discard", UnsavedChoice::Discard, true},
        {"cancel", UnsavedChoice::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each row, because an earlier choice may have left close_confirmed set.
        AppState state = AppState::create(options());
        testing::edit_model(state);
        FakeWindow first;
        first.close_request = true;
        handle_close_request(state, first);
        ASSERT_EQ(state.windows.pending_action, PendingAction::Quit);

        // A window of its own, so that close_asks counts what the choice asked for and not the
        // first request.
        FakeWindow decide;
        apply_unsaved_choice(state, c.choice, decide, 1.0);
        EXPECT_FALSE(state.windows.pending_action);
        EXPECT_EQ(decide.close_asks, c.closes ? 1 : 0);
        // Discard records that the user has agreed, and this lets the next close request pass
        // although the document is still dirty.
        EXPECT_EQ(state.close_confirmed, c.closes);
        EXPECT_EQ(state.model().nodes().size(), 1u);  // nothing lost

        // The next close request goes through only after Discard; otherwise it asks again.
        FakeWindow next;
        next.close_request = true;
        handle_close_request(state, next);
        EXPECT_EQ(next.closed(), c.closes);
        EXPECT_EQ(state.windows.pending_action.has_value(), !c.closes);
    }
}

TEST_F(CloseRequest, DiscardOnAPendingNewReplacesTheDocumentWithoutWriting) {
    AppState state = AppState::create(options());
    testing::edit_model(state);
    state.new_project();
    FakeWindow window;
    apply_unsaved_choice(state, UnsavedChoice::Discard, window, 0.0);
    EXPECT_TRUE(state.model().nodes().empty());
    EXPECT_FALSE(state.is_dirty());
    // The Discard belongs to a New here, so the window is not asked to close.
    EXPECT_EQ(window.close_asks, 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir()));
}

// A close while an export runs; the export is held at its work until told how to end.
class ExportClose : public testing::AppTest {
protected:
    using End = testing::HeldExport::End;

    // The tests with loops also call this by hand, once for each row, to start again with a new
    // state and a newly held export. The base fixture is set up before options() and dir() are
    // used.
    void SetUp() override {
        AppTest::SetUp();
        state = AppState::create(options());
        held.start(state, dir() / "held.svg");
    }
    // The export ends as told, and the frame's poll takes its outcome.
    void end_export(End end, WindowControl& window) {
        // Ending the export does not change the state's windows by itself: poll_export takes the
        // outcome and makes the close that waited for it, which is why it needs the window.
        held.end(state, end);
        poll_export(state, window);
    }
    // A close request in a frame of its own: whether it went ahead.
    bool close() {
        // A new window for each request, so the result tells about this request alone.
        FakeWindow window;
        window.close_request = true;
        handle_close_request(state, window);
        return window.closed();
    }
    // Needs at least one message in the log.
    std::string last_log() const { return testing::texts(state.messages).back(); }

    AppState state;
    testing::HeldExport held;
};

TEST_F(ExportClose, TheUnsavedChangesComeFirstThenTheExport) {
    testing::edit_model(state);
    EXPECT_FALSE(close());
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
    // One question at a time: the export is not mentioned while the unsaved changes are undecided.
    EXPECT_FALSE(state.windows.export_close);

    FakeWindow decide;
    apply_unsaved_choice(state, UnsavedChoice::Discard, decide, 1.0);
    EXPECT_EQ(decide.close_asks, 1);
    // The close the Discard asked for meets the export: the question, once, however often asked.
    EXPECT_FALSE(close());
    ASSERT_TRUE(state.windows.export_close);
    // The question is open and not yet answered; waiting is set by choosing Wait.
    EXPECT_FALSE(state.windows.export_close->waiting);
    EXPECT_FALSE(close());
    EXPECT_TRUE(state.blocking_window_open());
    // Asking to close does not touch the export, which is stopped by an answer and not by the
    // request.
    EXPECT_FALSE(state.export_job->cancelling());
    EXPECT_EQ(exports::export_close_view(state).text,
              "The export of held.svg is still running. Wait for it to end and close then, or stop it and "
              "close now?");

    // Keep working: the Discard counted for that close only; the next asks about the changes again.
    FakeWindow keep;
    apply_export_close_choice(state, ExportCloseChoice::KeepWorking, keep);
    EXPECT_FALSE(state.windows.export_close);
    EXPECT_FALSE(close());
    EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
    EXPECT_EQ(state.model().nodes().size(), 1u);
    // Keep working leaves the export running to its normal end.
    EXPECT_FALSE(state.export_job->finished());
}

TEST_F(ExportClose, TheAnswersOfTheQuestion) {
    using Answer = std::function<void(AppState&, WindowControl&)>;
    const auto choose = [](ExportCloseChoice choice) -> Answer {
        // The choice is captured by value because the returned function outlives this call; a
        // reference would dangle by the time a row uses it.
        return [choice](AppState& s, WindowControl& w) { apply_export_close_choice(s, choice, w); };
    };
    const struct {
        const char* name;
        Answer answer;
        // Running means that the test does not end the export itself and leaves it to stop_at_exit
        // below.
        End end;               // how the export ends after the answer
        int closes;            // close requests the answer and the export's end make
        bool next_goes_ahead;  // a close request after that
        const char* logged;    // the start of the last message, once the export has ended
    } cases[] = {
        {"wait, written", choose(ExportCloseChoice::Wait), End::Written, 1, true, "Exported "},
        // A failure shows the error window and drops the close.
        {"wait, failed", choose(ExportCloseChoice::Wait), End::Failed, 0, true, "Could not write "},
        {"stop", choose(ExportCloseChoice::Stop), End::Running, 1, true, "Export cancelled: "},
        {"keep working", choose(ExportCloseChoice::KeepWorking), End::Running, 0, false, nullptr},
        {"escape", [](AppState& s, WindowControl&) { cancel_blocking_window(s); }, End::Running, 0, false,
         nullptr},
        // Unanswered: the export's end lets the close go ahead.
        {"unanswered, written", [](AppState&, WindowControl&) {}, End::Written, 1, true, "Exported "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces what the framework's own SetUp, or the row before, has left in the fixture.
        SetUp();
        // The document is clean in these rows, so the refusal comes from the running export.
        ASSERT_FALSE(close());
        FakeWindow window;
        c.answer(state, window);
        if (c.end != End::Running) {
            EXPECT_EQ(window.close_asks, 0);  // not before the export has ended
            EXPECT_TRUE(state.windows.export_close);
            // The first letter of the row's name tells the "wait" rows from the unanswered one, so
            // renaming a row can change what is expected here.
            EXPECT_EQ(exports::export_close_view(state).waiting, c.name[0] == 'w');
            end_export(c.end, window);
        }
        // Stop asks for the close at once, while the export may still be running; Wait and no
        // answer ask when poll_export has seen it end.
        EXPECT_EQ(window.close_asks, c.closes);
        EXPECT_FALSE(state.windows.export_close);
        EXPECT_EQ(state.windows.error_text.has_value(), c.end == End::Failed);
        EXPECT_EQ(close(), c.next_goes_ahead);
        // A refused request has opened the question again; one that goes ahead leaves it closed.
        EXPECT_EQ(state.windows.export_close.has_value(), !c.next_goes_ahead);
        if (c.end == End::Running) {
            // The exit stops what still runs and says so.
            exports::stop_at_exit(state);
            EXPECT_EQ(last_log(), "Export cancelled: " + (dir() / "held.svg").string() + " was not written.");
        }
        // The rows without a text have had their message checked in full above, and starts_with
        // must not be given a null pointer.
        if (c.logged) {
            EXPECT_TRUE(last_log().starts_with(c.logged)) << last_log();
        }
        EXPECT_FALSE(state.export_job);
        // Pairs with the SetUp at the top of the loop. A row left early by the ASSERT skips it,
        // and the framework's own TearDown follows.
        TearDown();
    }
}

// The unsaved changes were discarded for the model as it was when the close was asked for; an
// edit made under the question is asked about before the window closes.
TEST_F(ExportClose, AnEditUnderTheQuestionIsAskedAboutAgain) {
    for (const ExportCloseChoice choice : {ExportCloseChoice::Wait, ExportCloseChoice::Stop}) {
        SetUp();
        testing::edit_model(state);
        ASSERT_FALSE(close());
        FakeWindow decide;
        apply_unsaved_choice(state, UnsavedChoice::Discard, decide, 1.0);
        // The Discard has settled the first edit, so this refusal is the export's question.
        ASSERT_FALSE(close());
        // The second edit, made after the Discard, is what the last close must notice; the model
        // then has two nodes.
        testing::edit_model(state);
        FakeWindow window;
        apply_export_close_choice(state, choice, window);
        // Stop needs no end of the export, since it asks the window to close straight away.
        if (choice == ExportCloseChoice::Wait) end_export(End::Written, window);
        EXPECT_EQ(window.close_asks, 1);
        // The window was asked to close, and yet the request is held back: the earlier Discard
        // does not cover the new edit.
        EXPECT_FALSE(close());
        EXPECT_EQ(state.windows.pending_action, PendingAction::Quit);
        EXPECT_EQ(state.model().nodes().size(), 2u);
        exports::stop_at_exit(state);
        TearDown();
    }
}

using TitleStep = testing::AppTest;

TEST_F(TitleStep, SentOnlyWhenItChanges) {
    AppState state = AppState::create(options());
    FakeWindow window;
    update_title(state, window);
    update_title(state, window);
    testing::edit_model(state);
    update_title(state, window);
    update_title(state, window);
    // Four updates send two titles. The second differs by the star that marks unsaved changes.
    EXPECT_THAT(window.titles, ElementsAre("Untitled — Quillvane", "*Untitled — Quillvane"));
}

// Entries are counted after each step: the added node is the first, the two moves during the drag
// share the second, and the move after it is the third.
TEST_F(TitleStep, TheHistoryStepMergesWhileALoadIsDragged) {
    AppState state = AppState::create(options());
    testing::edit_model(state);
    record_history(state, 0.0);
    const auto move = [&](double x) {
        // A copy, changed and handed back through replace_node, so the model sees each move as an
        // edit.
        Node node = state.model().nodes().rbegin()->second;
        node.x = x;
        ASSERT_TRUE(state.model().replace_node(node));
    };
    // An empty drag is enough: the merge depends on a drag being in progress, not on what is
    // dragged, and the test moves a node.
    state.tools.load_drag = LoadDrag{};
    move(1.0);
    record_history(state, 0.1);  // an addition is never merged into
    move(2.0);
    record_history(state, 50.0);  // merged whatever the time
    EXPECT_TRUE(state.history.force_merge);
    EXPECT_EQ(state.history.undo_entries.size(), 2u);
    // With the drag over, the next record clears force_merge, and the move at 100.0 gets an entry
    // of its own.
    state.tools.load_drag.reset();
    move(3.0);
    record_history(state, 100.0);
    EXPECT_FALSE(state.history.force_merge);
    EXPECT_EQ(state.history.undo_entries.size(), 3u);
}

TEST(ToolStatePruning, ForgetsGoneReferencesButKeepsProfileAndPoints) {
    Model model;
    Node node;
    node.id = NodeId{1};
    ASSERT_TRUE(model.add_node(node));
    ToolState tools;
    // Node 2 is not in the model, so the start is dropped while the Member tool itself stays
    // chosen.
    tools.tool = Tool{ToolKind::Member, MemberStart{NodeId{2}}};
    tools.member_material = MaterialId{1};
    tools.member_section = SectionId{1};
    tools.load_case = LoadCaseId{1};
    tools.member_profile = MemberProfileId{1};
    tool_state::prune_missing(tools, model);
    EXPECT_EQ(tools.tool, Tool::of(ToolKind::Member));
    EXPECT_FALSE(tools.member_material || tools.member_section || tools.load_case);
    EXPECT_EQ(tools.member_profile, MemberProfileId{1});
    // A start at a free point refers to nothing in the model and so survives the pruning, as does
    // a start at the existing node 1 below.
    tools.tool = Tool{ToolKind::Member, MemberStart{qv::Vec2{1, 2}}};
    tool_state::prune_missing(tools, model);
    EXPECT_TRUE(tools.tool.start);
    tools.tool = Tool{ToolKind::Member, MemberStart{NodeId{1}}};
    tool_state::prune_missing(tools, model);
    EXPECT_TRUE(tools.tool.start);
}

// The order comes from the container, not from the insertions, which are mixed on purpose.
// Removing tells whether the item was there, so the second removal returns false.
TEST(SelectionOrder, NodesBeforeMembersThenById) {
    Selection selection;
    selection.insert(SelectionItem::member(MemberId{2}));
    selection.insert(SelectionItem::node(NodeId{5}));
    selection.insert(SelectionItem::node(NodeId{1}));
    EXPECT_THAT(std::vector<SelectionItem>(selection.items.begin(), selection.items.end()),
                ElementsAre(SelectionItem::node(NodeId{1}), SelectionItem::node(NodeId{5}),
                            SelectionItem::member(MemberId{2})));
    EXPECT_TRUE(selection.remove(SelectionItem::node(NodeId{5})));
    EXPECT_FALSE(selection.remove(SelectionItem::node(NodeId{5})));
}

}  // namespace frame_test
}  // namespace qv::gui

namespace qv::gui {
namespace frame_test {

using PanelRequests = testing::AppTest;

TEST_F(PanelRequests, TheToolbarWinsAndBlockingWindowsDropBoth) {
    using A = tools::ToolbarAction;
    AppState state = AppState::create(options());
    // Both bars ask in the same frame; the first argument is the toolbar's request and the second
    // the stage strip's.
    perform_bar_request(state, A::Loads, A::Supports, 0.0);
    EXPECT_EQ(state.stage, WorkflowStage::Loads);
    perform_bar_request(state, A::None, A::Geometry, 0.0);
    EXPECT_EQ(state.stage, WorkflowStage::Geometry);
    state.windows.settings_window_open = true;
    perform_bar_request(state, A::Supports, A::Loads, 0.0);
    // A Solve on an empty model logs one warning when it gets through, so an unchanged count shows
    // that the request was dropped.
    const std::size_t messages = state.messages.size();
    perform_bar_request(state, A::Solve, A::None, 0.0);
    perform_inspector_request(state, true);
    EXPECT_EQ(state.stage, WorkflowStage::Geometry);
    EXPECT_EQ(state.messages.size(), messages);
    state.windows.settings_window_open = false;
    perform_inspector_request(state, true);
    EXPECT_EQ(state.messages.size(), messages + 1);  // nothing to run: the warning
}

TEST_F(PanelRequests, AStripSolveRunsOnlyWhileNothingBlocksAndNoneAsksForNothing) {
    using A = tools::ToolbarAction;
    AppState state = AppState::create(options());
    state.stage = WorkflowStage::Loads;
    const std::size_t messages = state.messages.size();
    perform_bar_request(state, A::None, A::None, 0.0);
    EXPECT_EQ(state.stage, WorkflowStage::Loads);
    EXPECT_EQ(state.messages.size(), messages);
    // A Solve from the strip runs only while nothing blocks.
    state.windows.truss_window = TrussWindowState{};
    perform_bar_request(state, A::None, A::Solve, 0.0);
    EXPECT_EQ(state.messages.size(), messages);
    state.windows.truss_window.reset();
    perform_bar_request(state, A::None, A::Solve, 0.0);
    EXPECT_EQ(state.messages.size(), messages + 1);  // nothing to run: the warning
}

TEST_F(PanelRequests, UndoAndRedoFromTheBars) {
    AppState state = AppState::create(options());
    testing::edit_model(state);
    // Undo comes from the toolbar and Redo from the strip: either position accepts both actions.
    perform_bar_request(state, tools::ToolbarAction::Undo, tools::ToolbarAction::None, 0.0);
    EXPECT_TRUE(state.model().nodes().empty());
    perform_bar_request(state, tools::ToolbarAction::None, tools::ToolbarAction::Redo, 0.0);
    EXPECT_EQ(state.model().nodes().size(), 1u);
    EXPECT_EQ(state.messages.entries().back().text, "Redid add node 1.");
}

TEST_F(PanelRequests, StatusBarRequestsWorkEvenWhileBlocked) {
    AppState state = AppState::create(options());
    state.windows.about_open = true;
    // Closed first, to show that asking for a tab also opens the panel it lies in.
    state.panels.bottom_open = false;
    perform_status_request(state, StatusRequest::ShowDiagnostics);
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Diagnostics);
    EXPECT_TRUE(state.panels.bottom_open);
    perform_status_request(state, StatusRequest::ShowResults);
    EXPECT_EQ(state.panels.bottom_tab, BottomTab::Results);
    // Cleared first, so that the flag seen afterwards comes from the request.
    state.view.fit_pending = false;
    perform_status_request(state, StatusRequest::FitView);
    EXPECT_TRUE(state.view.fit_pending);
    perform_status_request(state, StatusRequest::OpenDisplayUnits);
    perform_status_request(state, StatusRequest::OpenAnalysisSettings);
    EXPECT_TRUE(state.windows.units_window_open);
    EXPECT_TRUE(state.windows.analysis_settings_window_open);
}

TEST_F(PanelRequests, TheTreePointGoesToTheActiveView) {
    AppState state = AppState::create(options());
    perform_tree_request(state, {3.0, 4.0});
    EXPECT_EQ(state.view.pending_center, (qv::Vec2{3.0, 4.0}));
    state.view.view_3d = true;
    // Cleared so that the last check can show that a request in the 3D view leaves the 2D centre
    // alone.
    state.view.pending_center.reset();
    // A point that is not finite is dropped, as it would otherwise become the camera's target.
    perform_tree_request(state, {std::numeric_limits<double>::quiet_NaN(), 1.0});
    EXPECT_FALSE(state.view.view3d.pending_target);
    perform_tree_request(state, {1.0, 2.0});
    ASSERT_TRUE(state.view.view3d.pending_target);
    EXPECT_EQ(state.view.view3d.pending_target->x, 1.0);
    EXPECT_EQ(state.view.view3d.pending_target->y, 2.0);
    EXPECT_FALSE(state.view.pending_center);
}

}  // namespace frame_test
}  // namespace qv::gui

namespace qv::gui {
namespace frame_test {

using SettingsWindowGlue = testing::AppTest;

TEST_F(SettingsWindowGlue, ColoursAndLanguageFollowAndDoneSaves) {
    StartOptions o = options();
    // Differs from the French chosen below, so each change of language can be told apart.
    o.system_language = i18n::Language::Sv;
    AppState state = AppState::create(o);
    state.windows.settings_window_open = true;

    state.settings.appearance.dark.loads = RgbColor{9, 8, 7};
    state.settings.language = i18n::Language::Fr;
    // The three flags are what the window reports after a frame: still open, display units asked
    // for, Done pressed.
    after_settings_window(state, {true, false, false});
    EXPECT_EQ(state.view.appearance_dark.loads, (RgbColor{9, 8, 7}));
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::Fr);
    EXPECT_TRUE(state.windows.settings_window_open);
    EXPECT_FALSE(std::filesystem::exists(dir() / "settings.json"));  // saved only when closed

    // Without a language of its own, the program goes back to the one the system gave at the
    // start.
    state.settings.language.reset();  // "system"
    after_settings_window(state, {true, true, false});
    EXPECT_EQ(i18n::localizer().language(), i18n::Language::Sv);
    EXPECT_TRUE(state.windows.units_window_open);

    after_settings_window(state, {true, false, true});
    EXPECT_FALSE(state.windows.settings_window_open);
    EXPECT_TRUE(std::filesystem::exists(dir() / "settings.json"));
    // The saved copy is brought up to date together with the file, so the two compare equal after
    // closing.
    EXPECT_TRUE(settings::settings_equal(state.saved_settings, state.settings));
}

TEST_F(SettingsWindowGlue, TheCloseButtonAlsoSaves) {
    AppState state = AppState::create(options());
    state.windows.settings_window_open = true;
    state.settings.auto_solve = false;
    // The first flag is false because the window was closed by its own button; this saves just as
    // Done does.
    after_settings_window(state, {false, false, false});
    EXPECT_FALSE(state.windows.settings_window_open);
    EXPECT_TRUE(std::filesystem::exists(dir() / "settings.json"));
}

}  // namespace frame_test
}  // namespace qv::gui
