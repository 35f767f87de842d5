/*
 * Finds where each kind of result is largest and turns that into caption text with a point on the
 * model. A peak is searched first, finish then tests it for being negligible and formats it, and
 * CaptionCache keeps both stages for reuse across frames. governing ranks the cached peaks of the
 * solved results, and body_view gathers caption, governing line and labels for one frame.
 * apply_clicks must get the view that was drawn, since it steps from the view's index and kind
 * rather than the deck's.
 */
#include "gui/results/result_highlights.hpp"

#include "core/units/format.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/state/result_extremes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace qv::gui::result_highlights {
namespace {

// Relative limit: a force or moment is negligible at or below this fraction of the result's
// reference magnitude, so with a reference of 50000 a value up to 0.00005 shows as ≈ 0.
constexpr double kNegligible = 1e-9;
constexpr std::uint32_t kDeflectionParts = 32;

// The reference force and moment of the result, computed only when a caption needs them.
using ScalesOf = std::function<ResultScales()>;

Highlight negligible() { return {std::nullopt, "\u2248 0", i18n::tr("highlights-negligible"), 0.0}; }

// "Member {member} at x = {x}" and the point at x along the member.
void member_location(Highlight& h, MemberId member, double x, const Model& model, const DisplayUnits& units) {
    // The text is set before the geometry is looked up, so a member without end points or length
    // still gets its location text but no anchor.
    h.location_text = i18n::tr_args("highlights-in-member", {{"member", model.member_display_name(member)},
                                                             {"x", units::format_fixed(units.length, 3, x)}});
    const auto ends = model.member_end_points(member);
    const auto length = model.member_length(member);
    if (!ends || !length) return;
    // Linear interpolation between the ends: x = 1.5 on a member of length 6 gives t = 0.25. A
    // zero length takes the start point instead of dividing by zero.
    const double t = *length > 0.0 ? x / *length : 0.0;
    h.anchor = qv::Vec2{ends->start.x + t * (ends->end.x - ends->start.x),
                        ends->start.y + t * (ends->end.y - ends->start.y)};
}

const PiecewisePolynomial& curve(HighlightKind kind, const analysis::MemberDiagrams& d) {
    if (kind == HighlightKind::Moment) return d.moment;
    if (kind == HighlightKind::Shear) return d.shear;
    return d.axial;
}

// Deflection: the largest finite magnitude of 33 stations per member, the first one on a tie.
Peak deflection_peak(const analysis::CaseResults& result) {
    Peak peak;
    for (const auto& [id, line] : result.member_deflections) {
        for (const analysis::DeflectionStation& s : line.sample(kDeflectionParts)) {
            const double m =
                std::sqrt(s.displacement.x * s.displacement.x + s.displacement.y * s.displacement.y);
            // The peak comes from samples, so a maximum between two stations is not seen.
            // Non-finite magnitudes are dropped first, because a NaN stored as the peak would make
            // the later comparisons false and stay there.
            if (!std::isfinite(m)) continue;
            if (!peak.found || m > peak.value) peak = {true, m, id.value, s.x};
        }
    }
    return peak;
}

// Moment, shear, axial: the finite extreme of largest |value|, minimum before maximum, the
// earlier member on a tie.
Peak internal_force_peak(HighlightKind kind, const analysis::CaseResults& result) {
    Peak peak;
    for (const auto& [id, diagrams] : result.member_diagrams) {
        const PiecewisePolynomial& p = curve(kind, diagrams);
        for (const PolynomialPoint e : {p.minimum(), p.maximum()}) {
            if (!std::isfinite(e.value)) continue;
            // The sign is kept while magnitudes are compared: extremes −8 and 5 give −8, and −8
            // and 8 also give −8, because the strict test keeps the minimum, which is visited
            // first.
            if (!peak.found || std::fabs(e.value) > std::fabs(peak.value))
                peak = {true, e.value, id.value, e.x};
        }
    }
    return peak;
}

Peak internal_force_peak(HighlightKind kind, ResultDigest& digest) {
    const DiagramCurve which = kind == HighlightKind::Moment  ? DiagramCurve::Moment
                               : kind == HighlightKind::Shear ? DiagramCurve::Shear
                                                              : DiagramCurve::Axial;
    const std::vector<DiagramExtremes>& extremes = digest.extremes(which);
    Peak peak;
    std::size_t index = 0;
    for (const auto& [id, diagrams] : digest.result().member_diagrams) {
        // Entries are matched to members by position, so the digest must hold one per member in
        // the map's order, and index has to advance for a member even when its values are skipped
        // below.
        const DiagramExtremes& e = extremes[index++];
        for (const PolynomialPoint point : {e.min, e.max}) {
            if (!std::isfinite(point.value)) continue;
            if (!peak.found || std::fabs(point.value) > std::fabs(peak.value))
                peak = {true, point.value, id.value, point.x};
        }
    }
    return peak;
}

// Reaction: the largest finite √(Fx² + Fy²), the last node on a tie.
Peak reaction_peak(const analysis::CaseResults& result) {
    Peak peak;
    for (const auto& [node, r] : result.support_reactions) {
        // A component without a value counts as 0, so fx = 3 with no fy gives 3, and fx = 3 with
        // fy = 4 gives 5.
        const double fx = r.fx.value_or(0.0);
        const double fy = r.fy.value_or(0.0);
        const double m = std::sqrt(fx * fx + fy * fy);
        if (!std::isfinite(m)) continue;
        // Only a smaller magnitude is skipped, so an equal one replaces the peak. This is what
        // makes the last node win a tie, unlike in the member searches.
        if (peak.found && m < peak.value) continue;
        peak = {true, m, node.value, 0.0};
    }
    return peak;
}

// Decides whether a peak is worth showing, then fills in the texts and the anchor. scales_of is
// called only for a found peak of a kind other than Deflection, which saves working out the
// reference magnitudes when they aren't needed.
Highlight finish(HighlightKind kind, const Peak& peak, const Model& model, const DisplayUnits& units,
                 const ScalesOf& scales_of) {
    if (!peak.found) return negligible();
    Highlight h;
    h.value = peak.value;
    switch (kind) {
        case HighlightKind::Deflection:
            if (!(peak.value > 0.0)) return negligible();
            h.value_text = units::format_fixed(units.displacement, 3, peak.value);
            member_location(h, MemberId{peak.object}, peak.x, model, units);
            return h;
        case HighlightKind::Reaction: {
            if (!(peak.value > kNegligible * scales_of().force)) return negligible();
            h.value_text = units::format_fixed(units.force, 2, peak.value);
            const NodeId node{peak.object};
            h.location_text = i18n::tr_args("highlights-at-node", {{"node", model.node_display_name(node)}});
            if (const auto found = model.node_by_id(node)) h.anchor = qv::Vec2{(*found)->x, (*found)->y};
            return h;
        }
        default: {
            const ResultScales scales = scales_of();
            const double reference = kind == HighlightKind::Moment ? scales.moment : scales.force;
            // Written as a negated greater-than so that a NaN reference, or a zero peak with a
            // zero reference, ends as negligible.
            if (!(std::fabs(peak.value) > kNegligible * reference)) return negligible();
            h.value_text = kind == HighlightKind::Moment ? units::format_fixed(units.moment, 2, peak.value)
                                                         : units::format_fixed(units.force, 2, peak.value);
            member_location(h, MemberId{peak.object}, peak.x, model, units);
            if (kind == HighlightKind::Axial)
                h.location_text +=
                    " \u00b7 " + i18n::tr(peak.value > 0.0 ? "highlights-tension" : "highlights-compression");
            return h;
        }
    }
}

// The kind is compared as well as the id, so load case 3 and combination 3 stay distinct.
bool same_target(const analysis::AnalysisTarget& a, const analysis::AnalysisTarget& b) {
    return a.kind == b.kind && a.id == b.id;
}

std::string source_name(const analysis::AnalysisTarget& target, const Model& model) {
    if (target.kind == analysis::AnalysisTarget::Kind::LoadCase) {
        const auto found = model.load_case_by_id(LoadCaseId{target.id});
        return found ? (*found)->name : std::string();
    }
    const auto found = model.load_combination_by_id(LoadCombinationId{target.id});
    return found ? (*found)->name : std::string();
}

}  // namespace

const char* title_id(HighlightKind kind) {
    switch (kind) {
        case HighlightKind::Deflection: return "highlights-deflection";
        case HighlightKind::Moment: return "highlights-moment";
        case HighlightKind::Shear: return "highlights-shear";
        case HighlightKind::Axial: return "highlights-axial";
        case HighlightKind::Reaction: return "highlights-reaction";
    }
    return "highlights-deflection";
}

const char* symbol(HighlightKind kind) {
    switch (kind) {
        case HighlightKind::Deflection: return "u";
        case HighlightKind::Moment: return "M";
        case HighlightKind::Shear: return "V";
        case HighlightKind::Axial: return "N";
        case HighlightKind::Reaction: return "R";
    }
    return "u";
}

HighlightKind kind_at(std::size_t index) { return kKinds[index % kKindCount]; }

// All three settings are written each time, so moving from Deflection to Moment hides the deformed
// shape, and going on to Reaction removes the diagram.
void show_on_canvas(HighlightKind kind, ResultsViewSettings& view) {
    view.show_deformed = kind == HighlightKind::Deflection;
    view.show_reactions = kind == HighlightKind::Reaction;
    switch (kind) {
        case HighlightKind::Moment: view.diagram_kind = kDiagramMoment; break;
        case HighlightKind::Shear: view.diagram_kind = kDiagramShear; break;
        case HighlightKind::Axial: view.diagram_kind = kDiagramAxial; break;
        default: view.diagram_kind = kDiagramNone; break;
    }
}

Peak peak(HighlightKind kind, const analysis::CaseResults& result) {
    switch (kind) {
        case HighlightKind::Deflection: return deflection_peak(result);
        case HighlightKind::Reaction: return reaction_peak(result);
        default: return internal_force_peak(kind, result);
    }
}

Peak peak(HighlightKind kind, ResultDigest& digest) {
    switch (kind) {
        case HighlightKind::Deflection: {
            const DeflectionPeak& d = digest.deflection().root;
            return d.found ? Peak{true, d.magnitude, d.member.value, d.x} : Peak{};
        }
        case HighlightKind::Reaction: return reaction_peak(digest.result());
        default: return internal_force_peak(kind, digest);
    }
}

Highlight caption(HighlightKind kind, const analysis::CaseResults& result, const Model& model,
                  const DisplayUnits& units) {
    return finish(kind, peak(kind, result), model, units, [&] { return result_extremes(result); });
}

// Drops the kept peaks, captions and scales once the model revision, units or language changes,
// since texts and anchors depend on them. References handed out earlier by caption or peak die
// with the cleared entries, so a caller must not hold them across such a change. The build count
// and the shared record stay.
void CaptionCache::enter_scope(const Model& model, const DisplayUnits& units) {
    const auto scope = std::tuple{model.revision(), units, i18n::localizer().language()};
    if (scope_ == scope) return;
    entries_.clear();
    peaks_.clear();
    scales_.clear();
    scope_ = scope;
}

// The address alone is not enough: a new record can be placed where a freed one was, so target and
// revision are part of the key.
CaptionCache::ResultKey CaptionCache::key_of(const analysis::CaseResults& result) {
    return {&result, static_cast<std::uint8_t>(result.target.kind), result.target.id, result.model_revision};
}

// Enters the scope before looking up, so the search sees only peaks of the present model revision,
// units and language. The returned reference survives later insertions, because std::map does not
// move its elements.
const Peak& CaptionCache::peak(HighlightKind kind, const analysis::CaseResults& result, const Model& model,
                               const DisplayUnits& units) {
    enter_scope(model, units);
    const auto key = std::tuple_cat(key_of(result), std::tuple{static_cast<std::uint8_t>(kind)});
    auto found = peaks_.find(key);
    if (found == peaks_.end()) {
        ResultDigest* shared = digest(result);
        found = peaks_
                    .emplace(key, shared ? result_highlights::peak(kind, *shared)
                                         : result_highlights::peak(kind, result))
                    .first;
    }
    return found->second;
}

// The lock lasts only for this call, so the pointer is good only while the record is still held
// elsewhere; callers use it at once. On null they work from the result itself.
ResultDigest* CaptionCache::digest(const analysis::CaseResults& result) const {
    const std::shared_ptr<const AnalysisDone> done = done_.lock();
    return done ? done->digest(result) : nullptr;
}

const Highlight& CaptionCache::caption(HighlightKind kind, const analysis::CaseResults& result,
                                       const Model& model, const DisplayUnits& units) {
    // Must come before the lookup below: peak enters the scope, which may clear entries_. The
    // reference stays valid while scales_of fills scales_, which is a different map.
    const Peak& found_peak = peak(kind, result, model, units);
    const auto key = std::tuple_cat(key_of(result), std::tuple{static_cast<std::uint8_t>(kind)});
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        ++builds_;
        const auto scales_of = [&] {
            // Keyed without the kind, so the Moment, Shear, Axial and Reaction captions of one
            // result share a single computation.
            auto known = scales_.find(key_of(result));
            if (known == scales_.end()) {
                ResultDigest* shared = digest(result);
                known = scales_.emplace(key_of(result), shared ? shared->scales() : result_extremes(result))
                            .first;
            }
            return known->second;
        };
        found = entries_.emplace(key, finish(kind, found_peak, model, units, scales_of)).first;
    }
    return found->second;
}

std::optional<Governing> governing(HighlightKind kind, const analysis::AnalysisResults& results,
                                   const Model& model, const DisplayUnits& units, CaptionCache& cache) {
    // Every caption keeps its peak's |value| unless it is negligible, so the peaks order the
    // candidates (the later one first on a tie) and the first placed caption governs; only the
    // captions tried need their negligible test.
    struct Candidate {
        double magnitude;
        std::size_t order;
        const analysis::CaseResults* result;
    };
    std::vector<Candidate> candidates;
    const auto consider = [&](const analysis::CaseResults& result) {
        const Peak& p = cache.peak(kind, result, model, units);
        // Non-finite values are kept out because a NaN would break the strict ordering std::sort
        // requires. The list's size before the push becomes the candidate's order.
        if (p.found && std::isfinite(p.value))
            candidates.push_back({std::fabs(p.value), candidates.size(), &result});
    };
    for (const auto& [id, result] : results.load_cases) consider(result);
    for (const auto& [id, result] : results.combinations) consider(result);
    // With load cases at 12 and −15 and a combination at 15, the combination comes first: its
    // magnitude equals that of the second case and its order is later.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.magnitude != b.magnitude ? a.magnitude > b.magnitude : a.order > b.order;
    });
    // A negligible or unplaced caption has no anchor, so the search goes on to the next candidate;
    // nullopt means none of them could be placed.
    for (const Candidate& c : candidates) {
        const Highlight& h = cache.caption(kind, *c.result, model, units);
        if (h.anchor && std::isfinite(h.value)) return Governing{c.result->target, h};
    }
    return std::nullopt;
}

BodyView body_view(const analysis::CaseResults& displayed, const Model& model, const DisplayUnits& units,
                   const analysis::AnalysisResults* all, HighlightDeck& deck,
                   const std::set<HighlightKind>& pinned, CaptionCache& cache) {
    deck.index %= kKindCount;
    BodyView view;
    view.index = deck.index;
    view.kind = kind_at(deck.index);
    const Highlight& shown = cache.caption(view.kind, displayed, model, units);
    view.title = i18n::tr(title_id(view.kind));
    view.value_text = shown.value_text;
    view.location_text = shown.location_text;
    if (all) {
        const std::size_t count = all->load_cases.size() + all->combinations.size();
        // With a single result there is nothing to compare, so no governing line is made. The line
        // is also left out when governing finds no placed caption.
        if (count >= 2) {
            if (const auto g = governing(view.kind, *all, model, units, cache)) {
                BodyView::GoverningLine line;
                line.target = g->target;
                line.governs = same_target(g->target, displayed.target);
                if (line.governs) {
                    line.text = i18n::tr_args("highlights-governs", {{"count", count}});
                } else {
                    line.text =
                        i18n::tr_args("highlights-governing", {{"count", count},
                                                               {"value", g->caption.value_text},
                                                               {"source", source_name(g->target, model)}});
                    line.show_label = i18n::tr("highlights-show-governing");
                    line.show_hint = g->caption.location_text;
                }
                view.governing = std::move(line);
            }
        }
    }
    view.previous_hint = i18n::tr("highlights-previous");
    view.next_hint = i18n::tr("highlights-next");
    view.pin_label = i18n::tr("highlights-pin");
    view.pin_hint = i18n::tr("highlights-pin-hint");
    view.pinned = pinned.contains(view.kind);
    return view;
}

std::optional<analysis::AnalysisTarget> apply_clicks(const BodyView& view, const BodyClicks& clicks,
                                                     HighlightDeck& deck, std::set<HighlightKind>& pinned,
                                                     ResultsViewSettings& results_view) {
    // erase returns how many elements it removed, so 0 means the kind was not pinned and it is
    // inserted. The pin applies to the kind that was drawn, even if an arrow moves the deck in the
    // same frame.
    if (clicks.pin && !pinned.erase(view.kind)) pinned.insert(view.kind);
    std::optional<std::size_t> moved;
    // Adding 5 before subtracting 1 keeps the unsigned index from wrapping round at zero: from 0,
    // (0 + 5 − 1) mod 5 is 4. If both arrows are set, next wins.
    if (clicks.previous) moved = (view.index + kKindCount - 1) % kKindCount;
    if (clicks.next) moved = (view.index + 1) % kKindCount;
    if (moved) {
        deck.index = *moved;
        show_on_canvas(kind_at(*moved), results_view);
    }
    if (clicks.show_governing && view.governing && !view.governing->governs) return view.governing->target;
    return std::nullopt;
}

void show_target(const analysis::AnalysisTarget& target, ResultsViewSettings& results_view,
                 std::optional<LoadCaseId>& current_case) {
    if (target.kind == analysis::AnalysisTarget::Kind::LoadCase) {
        results_view.combination.reset();
        current_case = LoadCaseId{target.id};
    } else {
        // current_case is left alone, so the earlier load case is still known once the combination
        // is cleared.
        results_view.combination = LoadCombinationId{target.id};
    }
}

void paint_dots(Painter& painter, Vec2 top_left, std::size_t index, Color text) {
    // Halving all four channels of a premultiplied colour fades it without changing its hue; 255
    // rounds to 128.
    const auto half = [](std::uint8_t c) { return static_cast<std::uint8_t>(std::lround(c * 0.5)); };
    const Color dim = Color::premultiplied(half(text.r), half(text.g), half(text.b), half(text.a));
    const float y = top_left.y + kDotsSize.y * 0.5f;
    for (std::size_t i = 0; i < kKindCount; ++i) {
        // Cells 12 points wide put the centres at 6, 18, 30, 42 and 54 from the left, which fills
        // the 60-point width.
        const Vec2 centre{top_left.x + (static_cast<float>(i) + 0.5f) * 12.0f, y};
        if (i == index % kKindCount)
            painter.circle_filled(centre, 3.5f, text);
        else
            painter.circle_stroke(centre, 3.0f, Stroke{1.0f, dim});
    }
}

}  // namespace qv::gui::result_highlights
