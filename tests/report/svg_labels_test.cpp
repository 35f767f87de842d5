// Where a structure drawing's labels end up where they crowd: the values that matter are written,
// every text lies on the page, off the title block and with room to every other, and a diagram
// value lies nearest its own member's curve.

#include "analysis/run.hpp"
#include "report/structure_svg.hpp"
#include "report/svg/page.hpp"
#include "tests/support/crowded_labels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace qv::report {
namespace svg_labels_test {

// The least room between two texts, and between a text and the title block (px).
constexpr double kGap = 2.0;

struct Box {
    double x0, y0, x1, y1;
};

struct Text {
    std::string content;
    Box box;  // 0.6 × the size per character, the size above the baseline and 0.3 × it below
};

std::string unescaped(std::string s) {
    for (const auto& [from, to] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}}) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    }
    return s;
}

// The texts of the drawing outside the title block.
std::vector<Text> texts_of(const std::string& svg) {
    const std::string drawing = svg.substr(0, svg.find("<g id=\"title-block\">"));
    std::vector<Text> out;
    const std::regex text(
        R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" font-size="([0-9.]+)" fill="[^"]*" text-anchor="(start|middle|end)">([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), text); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const double x = std::stod(m[1]), y = std::stod(m[2]), size = std::stod(m[3]);
        const std::string content = unescaped(m[5]);
        std::size_t characters = 0;
        for (const unsigned char c : content) characters += (c & 0xC0) != 0x80;
        const double width = 0.6 * size * static_cast<double>(characters);
        const double x0 = m[4] == "start" ? x : m[4] == "middle" ? x - width / 2.0 : x - width;
        out.push_back({content, {x0, y - size, x0 + width, y + 0.3 * size}});
    }
    return out;
}

using Polyline = std::vector<svg::Point>;

// The polylines of the diagram group.
std::vector<Polyline> outlines_of(const std::string& svg) {
    const auto begin = svg.find("<g id=\"diagram\">");
    if (begin == std::string::npos) return {};
    const std::string group = svg.substr(begin, svg.find("</g>", begin) - begin);
    std::vector<Polyline> out;
    const std::regex line(R"re(<polyline points="([^"]*)")re");
    const std::regex point(R"re(([-0-9.]+),([-0-9.]+))re");
    for (auto it = std::sregex_iterator(group.begin(), group.end(), line); it != std::sregex_iterator();
         ++it) {
        const std::string points = (*it)[1];
        Polyline& p = out.emplace_back();
        for (auto q = std::sregex_iterator(points.begin(), points.end(), point); q != std::sregex_iterator();
             ++q)
            p.push_back({std::stod((*q)[1]), std::stod((*q)[2])});
    }
    return out;
}

// The distance between a box and a polyline, found on points 0.1 px apart along it.
double distance_to(const Box& box, const Polyline& line) {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const svg::Point a = line[i], b = line[i + 1];
        const int n = 1 + static_cast<int>(10.0 * std::hypot(b.x - a.x, b.y - a.y));
        for (int k = 0; k <= n; ++k) {
            const double t = static_cast<double>(k) / n;
            const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
            d = std::min(d, std::hypot(std::max({box.x0 - x, 0.0, x - box.x1}),
                                       std::max({box.y0 - y, 0.0, y - box.y1})));
        }
    }
    return d;
}

double gap(const Box& a, const Box& b) {
    return std::max({b.x0 - a.x1, a.x0 - b.x1, b.y0 - a.y1, a.y0 - b.y1});
}

struct Page {
    const char* name;
    Model model;
    double width, height;
    bool results;
    std::vector<std::string> written;
    // A diagram value whose box lies at least as near its own member's outline (from its start
    // node to its end node) as any other's.
    std::optional<std::string> value = std::nullopt;
    std::pair<std::uint64_t, std::uint64_t> value_member{};
    bool title_block = true;
};

// What the page asks of the drawing's texts, and that each lies on the page, off the title block
// and at least the gap away from every other.
void expect_placed(const Page& p) {
    svg::DrawingOptions o;
    o.width = p.width;
    o.height = p.height;
    o.labels = true;
    o.title_block = p.title_block;
    o.title = "Frame";
    o.loads_case = LoadCaseId{1};
    std::optional<analysis::AnalysisResults> solved;
    if (p.results) {
        const std::vector<LoadCaseId> cases{LoadCaseId{1}};
        auto run = analysis::run(p.model, cases, {});
        ASSERT_TRUE(run.has_value());
        solved = std::move(*run);
        o.reactions = true;
        o.diagram = svg::DiagramKind::BendingMoment;
    }
    const std::string svg = render_structure_svg(
        p.model, solved ? &solved->load_cases.at(LoadCaseId{1}) : nullptr, DisplayUnits{}, o);
    const std::vector<Text> texts = texts_of(svg);
    std::string all;
    for (const Text& t : texts) all += " '" + t.content + "'";
    for (const std::string& want : p.written)
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.content == want; }))
            << want << " not among" << all;

    const Box title_block{40.0, p.height - 122.0, p.width - 40.0, p.height - 40.0};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Box& a = texts[i].box;
        EXPECT_TRUE(a.x0 >= 0.0 && a.x1 <= p.width && a.y0 >= 0.0 && a.y1 <= p.height)
            << texts[i].content << " crosses the border";
        if (p.title_block) {
            EXPECT_GE(gap(a, title_block), kGap) << texts[i].content << " is on the title block";
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_GE(gap(a, texts[j].box), kGap) << texts[i].content << " and " << texts[j].content;
    }

    if (!p.value) return;
    const auto text =
        std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.content == *p.value; });
    ASSERT_NE(text, texts.end());
    const svg::PageTransform transform = svg::page_layout(p.model, o).transform;
    auto at = [&](std::uint64_t n) {
        const Node& node = *p.model.node_by_id(NodeId{n}).value();
        return transform.to_page(node.x, node.y);
    };
    const svg::Point start = at(p.value_member.first), end = at(p.value_member.second);
    double own = std::numeric_limits<double>::infinity(), other = own;
    for (const Polyline& line : outlines_of(svg)) {
        if (line.size() < 3) continue;
        const bool mine = std::hypot(line.front().x - start.x, line.front().y - start.y) < 0.01 &&
                          std::hypot(line.back().x - end.x, line.back().y - end.y) < 0.01;
        double& d = mine ? own : other;
        d = std::min(d, distance_to(text->box, line));
    }
    ASSERT_TRUE(std::isfinite(own)) << "no outline of its member";
    ASSERT_TRUE(std::isfinite(other));
    EXPECT_LE(own, other + 0.5);
}

TEST(SvgLabels, CrowdedDrawingsKeepTheLabelsThatMatterOnThePage) {
    const Page pages[] = {
        {"the frame's moments, reactions and loads on the default page",
         qv::testing::two_bay_frame(),
         1200.0,
         850.0,
         true,
         {"-37.90 kN·m", "22.11 kN·m", "10.00 kN", "41.84 kN"},
         "-37.90 kN·m",
         {7, 8}},
        {"… and on a small page",
         qv::testing::two_bay_frame(),
         800.0,
         500.0,
         true,
         {"-37.90 kN·m", "22.11 kN·m", "10.00 kN", "41.84 kN", "103.68 kN", "49.49 kN"},
         "-37.90 kN·m",
         {7, 8}},
        {"… and on a report figure's page, which has no title block",
         qv::testing::two_bay_frame(),
         900.0,
         640.0,
         true,
         {"-37.90 kN·m", "22.11 kN·m", "10.00 kN", "41.84 kN"},
         "-37.90 kN·m",
         {7, 8},
         false},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        expect_placed(p);
    }
}

}  // namespace svg_labels_test
}  // namespace qv::report
