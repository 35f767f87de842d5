#pragma once
// Result highlights: the five captions of one result (largest deflection, bending moment, shear
// force, axial force and support reaction), the governing one among all solved results, and the
// deck that walks through them in the inspector. Built without the toolkit;
// result_highlights_ui.cpp draws the deck's body.

#include "analysis/results.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/i18n/language.hpp"
#include "gui/shell/painter.hpp"
#include "gui/state/analysis_state.hpp"
#include "gui/state/result_extremes.hpp"
#include "gui/state/view_state.hpp"
#include "io/project.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace qv::gui::result_highlights {

inline constexpr std::size_t kKindCount = 5;
inline constexpr std::array<HighlightKind, kKindCount> kKinds = {
    HighlightKind::Deflection, HighlightKind::Moment, HighlightKind::Shear, HighlightKind::Axial,
    HighlightKind::Reaction};

// The values of `ResultsViewSettings::diagram_kind`.
inline constexpr std::optional<DiagramKind> kDiagramNone = std::nullopt;
inline constexpr std::optional<DiagramKind> kDiagramAxial = DiagramKind::N;
inline constexpr std::optional<DiagramKind> kDiagramShear = DiagramKind::V;
inline constexpr std::optional<DiagramKind> kDiagramMoment = DiagramKind::M;

// "highlights-deflection", … : the title id of a kind.
const char* title_id(HighlightKind kind);
// "u", "M", "V", "N", "R": the callout symbol.
const char* symbol(HighlightKind kind);
HighlightKind kind_at(std::size_t index);  // index mod 5

// What the canvas shows for a kind: deformed shape for Deflection, reactions for Reaction, the
// kind's diagram for Moment, Shear and Axial.
void show_on_canvas(HighlightKind kind, ResultsViewSettings& view);

// The caption of one kind for one result.
struct Highlight {
    std::optional<qv::Vec2> anchor;  // m; none when negligible or the object is gone
    std::string value_text;
    std::string location_text;
    double value = 0.0;  // signed for Moment, Shear and Axial
    friend bool operator==(const Highlight&, const Highlight&) = default;
};

Highlight caption(HighlightKind kind, const analysis::CaseResults& result, const Model& model,
                  const DisplayUnits& units);

// Where the largest value of a kind lies in a result, before the negligible test: the value
// (signed for Moment, Shear and Axial), the member or node id and the position along the member.
struct Peak {
    bool found = false;
    double value = 0.0;
    std::uint64_t object = 0;
    double x = 0.0;
    friend bool operator==(const Peak&, const Peak&) = default;
};
Peak peak(HighlightKind kind, const analysis::CaseResults& result);
// The same from the result's digest.
Peak peak(HighlightKind kind, ResultDigest& digest);

// Captions kept between frames: each is built once for its result record (address, target and
// revision), kind, model revision, display units and language; so are the peaks and the
// reference magnitudes they rest on. The owner clears it when a new document replaces the model.
// The peaks and magnitudes of the results slot's records come from their digests, shared with the
// other result views.
class CaptionCache {
public:
    // The results slot's record whose digests the captions read (held weakly, so the record goes
    // when the slot lets it go); none: each result is worked out here.
    void share(const SharedAnalysisDone& done) { done_ = done; }
    const Highlight& caption(HighlightKind kind, const analysis::CaseResults& result, const Model& model,
                             const DisplayUnits& units);
    const Peak& peak(HighlightKind kind, const analysis::CaseResults& result, const Model& model,
                     const DisplayUnits& units);
    std::size_t builds() const { return builds_; }  // captions built
    void clear() {
        auto done = std::move(done_);
        *this = CaptionCache{};
        done_ = std::move(done);
    }

private:
    using ResultKey = std::tuple<const analysis::CaseResults*, std::uint8_t, std::uint64_t, std::uint64_t>;
    using Key =
        std::tuple<const analysis::CaseResults*, std::uint8_t, std::uint64_t, std::uint64_t, std::uint8_t>;
    static ResultKey key_of(const analysis::CaseResults& result);
    void enter_scope(const Model& model, const DisplayUnits& units);

    std::optional<std::tuple<std::uint64_t, DisplayUnits, i18n::Language>> scope_;
    std::map<Key, Highlight> entries_;
    std::map<Key, Peak> peaks_;
    std::map<ResultKey, ResultScales> scales_;  // the reference force and moment of each result
    std::size_t builds_ = 0;
    std::weak_ptr<const AnalysisDone> done_;

    ResultDigest* digest(const analysis::CaseResults& result) const;
};

// The deck of the inspector's Highlights section; never saved.
struct HighlightDeck {
    std::size_t index = 0;  // reduced modulo 5 whenever the deck is drawn
    bool active = true;     // the Highlights section is open and shown
};

// The governing caption of a kind among all load-case results and then all combination
// results: the largest |value| among captions with an anchor and a finite value, the later
// one on a tie.
struct Governing {
    analysis::AnalysisTarget target;
    Highlight caption;
};
std::optional<Governing> governing(HighlightKind kind, const analysis::AnalysisResults& results,
                                   const Model& model, const DisplayUnits& units, CaptionCache& cache);

// The body of the Highlights section for this frame.
struct BodyView {
    std::size_t index = 0;
    HighlightKind kind = HighlightKind::Deflection;
    std::string title;
    std::string value_text;
    std::string location_text;
    struct GoverningLine {
        bool governs = false;  // the displayed result governs
        std::string text;
        std::string show_label;  // "Show it"
        std::string show_hint;   // the governing caption's location text
        analysis::AnalysisTarget target;
    };
    std::optional<GoverningLine> governing;
    std::string previous_hint;
    std::string next_hint;
    std::string pin_label;  // "Pin" (the glyph is added where it is drawn)
    std::string pin_hint;
    bool pinned = false;
};

// Reduces the deck's index modulo 5 (stored back) and builds the body. `all` is the results
// slot's results, if any.
BodyView body_view(const analysis::CaseResults& displayed, const Model& model, const DisplayUnits& units,
                   const analysis::AnalysisResults* all, HighlightDeck& deck,
                   const std::set<HighlightKind>& pinned, CaptionCache& cache);

struct BodyClicks {
    bool previous = false;
    bool next = false;
    bool pin = false;
    bool show_governing = false;
};

// Applies the clicks of a frame: previous and next move the deck and switch the canvas display,
// Pin inserts or removes the kind; returns the governing target after "Show it".
std::optional<analysis::AnalysisTarget> apply_clicks(const BodyView& view, const BodyClicks& clicks,
                                                     HighlightDeck& deck, std::set<HighlightKind>& pinned,
                                                     ResultsViewSettings& results_view);

// A returned target becomes the shown result: a load case becomes the current case and clears
// the chosen combination; a combination becomes the chosen one.
void show_target(const analysis::AnalysisTarget& target, ResultsViewSettings& results_view,
                 std::optional<LoadCaseId>& current_case);

// The five dots of the navigation row in an area 60 × 14 points from `top_left`: the current one
// filled (radius 3.5) in `text`, the others outlined (radius 3, 1 point) at half intensity.
inline constexpr Vec2 kDotsSize{60.0f, 14.0f};
void paint_dots(Painter& painter, Vec2 top_left, std::size_t index, Color text);

}  // namespace qv::gui::result_highlights
