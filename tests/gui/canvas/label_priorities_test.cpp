// Which labels a whole canvas frame keeps where they crowd: the values that matter stay, the
// decorations give way, and what is drawn lies inside the canvas with room between the texts.

#include "../results/fixtures.hpp"
#include "gui/canvas/canvas_frame.hpp"
#include "gui/shell/recording_painter.hpp"
#include "gui/state/result_source.hpp"
#include "tests/support/crowded_labels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::viewport::canvas {
namespace label_priorities_test {

using qv::testing::member_at_origin;
using qv::testing::two_bay_frame;

// The canvas of the window at 1280 × 800 and at 800 × 500.
constexpr Rect kLargeCanvas{{248.0f, 106.0f}, {904.0f, 555.0f}};
constexpr Rect kSmallCanvas{{104.0f, 106.0f}, {504.0f, 356.0f}};

struct Scene {
    const char* name;
    Model model;
    Rect canvas;
    std::optional<double> zoom = std::nullopt;  // none: fitted to the model
    WorldPoint center{};
    bool loads = false;
    bool moment_diagram = false;
    std::vector<std::string> shown;  // texts drawn
    // A diagram value drawn whose box lies at least as near its own member's curve (the
    // outline from its start joint to its end joint) as any other member's.
    std::optional<std::string> value = std::nullopt;
    std::pair<std::uint64_t, std::uint64_t> value_member{};  // its start and end node
};

struct Drawn {
    std::vector<paint::Text> texts;
    std::vector<paint::Polyline> outlines;
    CanvasResponse response;
};

Drawn draw(const Scene& s) {
    static const DisplayUnits units;
    ViewState view;
    if (s.zoom) {
        view.fit_pending = false;
        view.zoom = *s.zoom;
        view.center = s.center;
    }
    std::optional<analysis::AnalysisResults> solved;
    results::DisplayedResult shown = results::NoResults{};
    if (s.moment_diagram) {
        solved = results_fixtures::solve(s.model);
        ResultsViewSettings settings;
        settings.diagram_kind = DiagramKind::M;
        settings.show_reactions = true;
        shown = results::ShowResult{settings, &solved->load_cases.at(LoadCaseId{1}), &units, {}};
    }
    const LoadCase* load_case = s.loads ? &s.model.load_cases().begin()->second : nullptr;
    const CanvasContext context{&units, load_case, NodalLoadDisplay::Resultant, nullptr, false, &shown};
    CanvasInput in;
    in.rect = s.canvas;
    Drawn d;
    // Until the results have blended in.
    for (int frame = 0; frame < 8; ++frame) {
        auto painter = std::make_shared<RecordingPainter>();
        in.time = 10.0 * frame;
        d.response = run_canvas_frame(painter, view, s.model, Selection{}, HoverMode::Select, context, in);
        d.texts = painter->calls_of<paint::Text>();
        d.outlines = painter->calls_of<paint::Polyline>();
        if (!d.response.animating) break;
    }
    return d;
}

// The least room between two texts (px).
constexpr float kGap = 2.0f;

// The distance between a box and a polyline, found on points 0.1 px apart along it (close enough
// for comparing two outlines).
float distance_to(const Rect& box, const paint::Polyline& line) {
    float d = std::numeric_limits<float>::infinity();
    auto to_box = [&](Vec2 p) {
        const float dx = std::max({box.min.x - p.x, 0.0f, p.x - box.max.x});
        const float dy = std::max({box.min.y - p.y, 0.0f, p.y - box.max.y});
        d = std::min(d, std::hypot(dx, dy));
    };
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        const Vec2 a = line.points[i], b = line.points[i + 1];
        const int n = 1 + static_cast<int>(10.0f * std::hypot(b.x - a.x, b.y - a.y));
        for (int k = 0; k <= n; ++k) to_box(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
    }
    return d;
}

// What the scene asks of the frame's labels, and that every label drawn lies inside the canvas
// at least the gap away from every other.
void expect_placed(const Scene& s) {
    const Drawn d = draw(s);
    std::vector<std::string> texts;
    for (const paint::Text& t : d.texts) texts.push_back(t.text);
    std::string all;
    for (const std::string& t : texts) all += " '" + t + "'";
    for (const std::string& want : s.shown)
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want << " not among" << all;

    // The caption's box is among the labels'.
    const std::vector<Rect>& boxes = d.response.drawn_labels;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& a = boxes[i];
        EXPECT_TRUE(a.min.x >= s.canvas.min.x && a.max.x <= s.canvas.max.x && a.min.y >= s.canvas.min.y &&
                    a.max.y <= s.canvas.max.y)
            << "label " << i << " crosses the border";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& b = boxes[j];
            const float gap =
                std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
            EXPECT_GE(gap, kGap) << "labels " << i << " and " << j;
        }
    }

    if (!s.value) return;
    const auto text = std::find_if(d.texts.begin(), d.texts.end(),
                                   [&](const paint::Text& t) { return t.text == *s.value; });
    ASSERT_NE(text, d.texts.end());
    const CanvasTransform view = d.response.transform();
    auto joint = [&](std::uint64_t n) {
        const Node& node = *s.model.node_by_id(NodeId{n}).value();
        return view.to_screen({node.x, node.y});
    };
    const Vec2 start = joint(s.value_member.first), end = joint(s.value_member.second);
    float own = std::numeric_limits<float>::infinity(), other = own;
    std::size_t outlines = 0;
    for (const paint::Polyline& line : d.outlines) {
        if (line.points.size() < 3) continue;
        ++outlines;
        const bool mine =
            std::hypot(line.points.front().x - start.x, line.points.front().y - start.y) < 0.5f &&
            std::hypot(line.points.back().x - end.x, line.points.back().y - end.y) < 0.5f;
        (mine ? own : other) = std::min(mine ? own : other, distance_to(text->rect, line));
    }
    ASSERT_GT(outlines, 1u);
    ASSERT_TRUE(std::isfinite(own)) << "no outline of its member";
    EXPECT_LE(own, other + 0.5f);
}

TEST(LabelPriorities, CrowdedFramesKeepTheLabelsThatMatter) {
    const Scene scenes[] = {
        {.name = "a member over the origin keeps its name before the axis letters",
         .model = member_at_origin(),
         .canvas = kLargeCanvas,
         .shown = {"M1"}},
        {.name = "… and its thermal load's value with the loads shown",
         .model = member_at_origin(),
         .canvas = kLargeCanvas,
         .loads = true,
         .shown = {"M1", "ΔT 20 K"}},
        {.name = "… also on the small canvas",
         .model = member_at_origin(),
         .canvas = kSmallCanvas,
         .loads = true,
         .shown = {"M1", "ΔT 20 K"}},
        {.name = "the frame's largest moment stays at a zoom where it crowds the caption",
         .model = two_bay_frame(),
         .canvas = kLargeCanvas,
         .zoom = 39.0,
         .center = {5.0, 3.5},
         .loads = true,
         .moment_diagram = true,
         .shown = {"-37.90 kN·m", "10.00 kN"},
         .value = "-37.90 kN·m",
         .value_member = {7, 8}},
        {.name = "the load at the left edge stays with the moments beside it, reactions at the bottom edge",
         .model = two_bay_frame(),
         .canvas = kSmallCanvas,
         .zoom = 39.0,
         .center = {5.0, 3.5},
         .loads = true,
         .moment_diagram = true,
         .shown = {"10.00 kN", "5.00 kN/m"}},
        {.name = "reactions at the bottom edge of a canvas of 800 × 500",
         .model = two_bay_frame(),
         .canvas = {{0.0f, 0.0f}, {800.0f, 500.0f}},
         .zoom = 60.0,
         .center = {5.0, 4.0},
         .loads = true,
         .moment_diagram = true,
         .shown = {"-37.90 kN·m", "22.11 kN·m", "41.84 kN", "103.68 kN", "49.49 kN"}},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        expect_placed(s);
    }
}

}  // namespace label_priorities_test
}  // namespace qv::gui::viewport::canvas
