/*
 * Computes the nodes, members and supports of a truss as plain data and then builds them in the
 * model. One of three layout functions fills the geometry, chosen by style, and its members and
 * supports refer to nodes by their position in the node list. The insertion keeps a list of model
 * ids in that same order, so a geometry index leads straight to the model node. The order in which
 * a layout pushes its nodes is therefore a contract with its own index formulas and with the
 * supports.
 */
#include "gui/tools/truss_gen.hpp"

#include "gui/canvas/default_section.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/state/messages.hpp"
#include "gui/tools/edit_commands.hpp"

#include <algorithm>
#include <cmath>

namespace qv::gui::tools::truss_gen {
namespace {

// The checks ask for strictly more than this, so a span of exactly 1e-4 m is refused.
constexpr double kMinSize = 1e-4;  // m

// These styles need an even panel count, so that a top node falls on mid-span, where the rise
// reaches the full height.
bool pitched(TrussStyle style) {
    return style == TrussStyle::PitchedPratt || style == TrussStyle::PitchedHowe ||
           style == TrussStyle::Bowstring;
}

// Parallel chords with posts: B(i) = i, T(i) = N + 1 + i.
void parallel_with_posts(TrussGeometry& g, const TrussParams& p, std::size_t n, double dx) {
    for (std::size_t i = 0; i <= n; ++i) g.nodes.push_back({p.origin_x + i * dx, p.origin_y});
    for (std::size_t i = 0; i <= n; ++i) g.nodes.push_back({p.origin_x + i * dx, p.origin_y + p.height});
    const auto B = [](std::size_t i) { return i; };
    // With N = 6 the bottom nodes are 0 to 6 and the top nodes 7 to 13, which holds only while the
    // whole bottom row is pushed before the top row.
    const auto T = [n](std::size_t i) { return n + 1 + i; };
    for (std::size_t i = 0; i < n; ++i) {
        g.members.push_back({B(i), B(i + 1), true});
        g.members.push_back({T(i), T(i + 1), true});
    }
    for (std::size_t i = 0; i <= n; ++i) g.members.push_back({B(i), T(i), false});
    // The diagonals change direction here. For an odd count the left half is the smaller one: N =
    // 5 gives h = 2, so Pratt has two falling diagonals and then three rising ones.
    const std::size_t h = n / 2;
    for (std::size_t i = 0; i < n; ++i) {
        bool falling = false;  // T(i)–B(i+1)
        switch (p.style) {
            case TrussStyle::Pratt: falling = i < h; break;
            case TrussStyle::Howe: falling = !(i < h); break;
            default: falling = i % 2 == 1; break;  // Warren with verticals
        }
        g.members.push_back(falling ? TrussMember{T(i), B(i + 1), false}
                                    : TrussMember{B(i), T(i + 1), false});
    }
}

// Warren without posts: B(i) = i, T(j) = N + 1 + j at the panel middles.
void warren(TrussGeometry& g, const TrussParams& p, std::size_t n, double dx) {
    for (std::size_t i = 0; i <= n; ++i) g.nodes.push_back({p.origin_x + i * dx, p.origin_y});
    for (std::size_t j = 0; j < n; ++j)
        g.nodes.push_back({p.origin_x + (j + 0.5) * dx, p.origin_y + p.height});
    // With N = 6 the top nodes are 7 to 12, one fewer than the bottom nodes, so the top chord
    // below has five members against six at the bottom.
    const auto T = [n](std::size_t j) { return n + 1 + j; };
    for (std::size_t i = 0; i < n; ++i) g.members.push_back({i, i + 1, true});
    for (std::size_t j = 0; j + 1 < n; ++j) g.members.push_back({T(j), T(j + 1), true});
    for (std::size_t j = 0; j < n; ++j) {
        g.members.push_back({j, T(j), false});
        g.members.push_back({T(j), j + 1, false});
    }
}

// Pitched or arched top: B(i) = i, T(i) = N + i for i = 1 … N−1; T(0) and T(N) are the chord ends.
void pitched_top(TrussGeometry& g, const TrussParams& p, std::size_t n, double dx) {
    for (std::size_t i = 0; i <= n; ++i) g.nodes.push_back({p.origin_x + i * dx, p.origin_y});
    for (std::size_t i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        // Both curves are zero at the ends and reach the height at t = 0.5. For a height of 2 m
        // and t = 1/6 the arch rises 1.11 m and the straight slope 0.67 m.
        const double rise = p.style == TrussStyle::Bowstring ? 4.0 * p.height * t * (1.0 - t)
                                                             : p.height * (1.0 - std::abs(2.0 * t - 1.0));
        g.nodes.push_back({p.origin_x + i * dx, p.origin_y + rise});
    }
    const auto B = [](std::size_t i) { return i; };
    // The right end shares bottom node N. The formula does not cover T(0), since n + 0 would also
    // give the right end; that is why the first top member is written with B(0) and the loops
    // start at 1.
    const auto T = [n](std::size_t i) { return i == n ? n : n + i; };
    g.members.push_back({B(0), B(1), true});
    g.members.push_back({B(0), T(1), true});
    for (std::size_t i = 1; i < n; ++i) {
        g.members.push_back({B(i), B(i + 1), true});
        g.members.push_back({T(i), T(i + 1), true});
    }
    for (std::size_t i = 1; i < n; ++i) g.members.push_back({B(i), T(i), false});
    const std::size_t h = n / 2;
    // The first and last panels are already triangles and get no diagonal. With N = 6 only panels
    // 1 to 4 have one, and N = 2 has none.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const bool falling = p.style == TrussStyle::PitchedHowe ? !(i < h) : i < h;
        g.members.push_back(falling ? TrussMember{T(i), B(i + 1), false}
                                    : TrussMember{B(i), T(i + 1), false});
    }
}

}  // namespace

std::string_view style_label(TrussStyle style) {
    switch (style) {
        case TrussStyle::Pratt: return "Pratt (parallel chords)";
        case TrussStyle::Howe: return "Howe (parallel chords)";
        case TrussStyle::Warren: return "Warren (zig-zag)";
        case TrussStyle::WarrenVerticals: return "Warren (with verticals)";
        case TrussStyle::PitchedPratt: return "Pitched Pratt (roof)";
        case TrussStyle::PitchedHowe: return "Pitched Howe (roof)";
        case TrussStyle::Bowstring: return "Bowstring (arched top)";
    }
    return "Pratt (parallel chords)";
}

std::string_view connections_label(TrussConnections connections) {
    switch (connections) {
        case TrussConnections::PinJointed: return "Pin-jointed truss (all pinned)";
        case TrussConnections::ContinuousChords: return "Continuous chords + pinned web";
        case TrussConnections::RigidFrame: return "Rigid frame (all rigid)";
    }
    return "Pin-jointed truss (all pinned)";
}

std::uint64_t panel_count(std::uint64_t panels, TrussStyle style) {
    // The upper limit is even, so raising an odd count cannot pass it: 39 becomes 40 for a pitched
    // style, while 0 becomes 2 and 41 becomes 40.
    std::uint64_t n = std::clamp<std::uint64_t>(panels, 2, 40);
    if (pitched(style) && n % 2 == 1) ++n;
    return n;
}

std::expected<TrussGeometry, std::string> truss_geometry(const TrussParams& p) {
    if (!std::isfinite(p.span) || !(p.span > kMinSize)) return std::unexpected("Span must be positive.");
    if (!std::isfinite(p.height) || !(p.height > kMinSize))
        return std::unexpected("Height must be positive.");
    if (!std::isfinite(p.origin_x) || !std::isfinite(p.origin_y))
        return std::unexpected("Origin must be finite.");
    const auto n = static_cast<std::size_t>(panel_count(p.panels, p.style));
    const double dx = p.span / static_cast<double>(n);
    TrussGeometry g;
    if (p.style == TrussStyle::Warren)
        warren(g, p, n, dx);
    else if (pitched(p.style))
        pitched_top(g, p, n, dx);
    else
        parallel_with_posts(g, p, n, dx);
    // All three layouts put the bottom chord's ends at indices 0 and N, so the supports need no
    // case for the style.
    if (p.add_supports) {
        g.supports.push_back({0, Support{true, true, false}});
        g.supports.push_back({n, Support{false, true, false}});
    }
    return g;
}

EndReleases member_releases(TrussConnections connections, bool chord) {
    // Chords matter only for the mixed mode, where web members are pinned and chords are not. Both
    // ends of a member are treated alike.
    const bool pinned = connections == TrussConnections::PinJointed ||
                        (connections == TrussConnections::ContinuousChords && !chord);
    EndReleases releases;
    releases.start.moment = releases.end.moment = pinned;
    return releases;
}

std::expected<TrussCounts, std::string> generate_truss(const TrussParams& params, Model& model,
                                                       const ToolState& tools, Selection& selection,
                                                       Messages& messages) {
    // Bad parameters return here, before the model, the selection or the messages are touched.
    const auto geometry = truss_geometry(params);
    if (!geometry) return std::unexpected(geometry.error());
    NewMemberTemplate templ = viewport::canvas::default_section_and_material(tools, model, messages);
    TrussCounts counts;
    std::vector<NodeId> nodes;
    for (const qv::Vec2& point : geometry->nodes) {
        const auto found = find_or_create_node(model, point.x, point.y);
        if (!found) return std::unexpected(edit_refusal_text(found.error()));
        // The id is stored for reused nodes too; leaving one out would shift each later index that
        // members and supports use.
        nodes.push_back(found->id);
        if (found->created) ++counts.nodes;
    }
    std::vector<MemberId> members;
    for (const TrussMember& m : geometry->members) {
        // One template serves all members, so its releases are set anew for each of them.
        templ.releases = member_releases(params.connections, m.chord);
        const auto added = add_member_between(model, nodes[m.start], nodes[m.end], templ);
        if (!added) {
            // A skipped duplicate is neither counted nor selected, and its two end nodes are
            // selected all the same.
            if (added.error().kind == EditRefusal::Kind::DuplicateMember) continue;
            return std::unexpected(edit_refusal_text(added.error()));
        }
        members.push_back(*added);
        ++counts.members;
    }
    // Supports and selection follow only after each member went through, so an earlier refusal
    // leaves both as they were. A reused node gets the support as well.
    for (const TrussSupport& s : geometry->supports) model.set_support(nodes[s.node], s.support);
    selection.clear();
    for (const NodeId node : nodes) selection.insert(SelectionItem::node(node));
    for (const MemberId member : members) selection.insert(SelectionItem::member(member));
    messages.info(i18n::tr_args(
        "truss-generated",
        {{"style", style_label(params.style)}, {"nodes", counts.nodes}, {"members", counts.members}}));
    return counts;
}

}  // namespace qv::gui::tools::truss_gen
