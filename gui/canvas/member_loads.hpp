#pragma once
// Member load glyphs: distributed loads as rows of arrows under an envelope with value labels,
// concentrated forces as one arrow, moments as an arc and thermal loads as a text beside the
// member. One function places a distributed glyph for both the painter and the hit test.

#include "core/model/load_placement.hpp"
#include "core/model/member_finder.hpp"
#include "core/model/model.hpp"
#include "core/units/display_units.hpp"
#include "gui/canvas/canvas_pen.hpp"
#include "gui/canvas/load_culling.hpp"
#include "gui/canvas/node_points.hpp"
#include "gui/state/view_state.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::gui::viewport::member_loads {

using canvas::CanvasPen;

// A member on the screen with its model length and unit direction.
struct MemberGeometry {
    Vec2 start;  // screen
    Vec2 end;
    double length = 0.0;  // m, positive and finite
    qv::Vec2 direction;   // (cos, sin) from start to end
};

// The geometry of a member whose nodes exist with finite coordinates and screen points and whose
// length is positive and finite.
std::optional<MemberGeometry> member_geometry(const Model& model, const CanvasTransform& view, MemberId id);
std::optional<MemberGeometry> member_geometry(const Member& member, const canvas::NodePoints& points);

// Every number of the load kind is finite.
bool all_finite(const MemberLoadKind& kind);

enum class DistributedStyle : std::uint8_t { Perpendicular, Axial, Projected };

inline constexpr std::size_t kMaxStations = 41;

// A distributed glyph placed on the screen.
struct DistributedGlyph {
    DistributedStyle style = DistributedStyle::Perpendicular;
    Vec2 loaded_start, loaded_end;  // the loaded stretch on the member (P0, P1)
    Vec2 dominant_screen;           // unit screen direction of the dominant end vector
    struct Arrow {
        Vec2 from, to;
    };
    std::array<Vec2, kMaxStations> envelope{};
    std::uint8_t envelope_count = 0;
    std::array<Arrow, kMaxStations> arrows{};
    std::uint8_t arrow_count = 0;
    Vec2 outward;               // w: the labels continue beyond the envelope in this direction
    float station_step = 0.0f;  // distance between neighbouring stations
};

// Places a distributed load's glyph for stack index k; none when it is not drawn (zero or
// non-finite dominant vector, outside its culling box).
std::optional<DistributedGlyph> place_distributed(const global_member_load::Distributed& form,
                                                  LoadCoordinateSystem system, Vec2 member_start,
                                                  Vec2 member_end, unsigned k, Rect rect);

// The thermal label's centre for stack index k.
Vec2 thermal_label_center(Vec2 member_start, Vec2 member_end, unsigned k);

// The value text of a distributed load from its end vectors.
std::string range_text(qv::Vec2 q_start, qv::Vec2 q_end, DistributedLoadUnit unit);
// The text with the tag of its coordinate system ("(local)", "(proj)").
std::string system_tag(const std::string& text, LoadCoordinateSystem system);

// Reuses the texts of recent labels: many loads of a case usually share their values.
class TextMemo {
public:
    using Key = std::array<double, 4>;
    // The text made for the same kind, values and extra byte, or a new one from `make`.
    template <class Make>
    const std::string& get(std::uint8_t kind, const Key& values, std::uint8_t extra, Make&& make) {
        for (Entry& e : entries_)
            if (e.used && e.kind == kind && e.extra == extra && same(e.values, values)) return e.text;
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        e = Entry{kind, values, extra, make(), true};
        return e.text;
    }

private:
    static bool same(const Key& x, const Key& y) {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!(x[i] == y[i]) && !(x[i] != x[i] && y[i] != y[i])) return false;
        return true;
    }
    struct Entry {
        std::uint8_t kind = 0;
        Key values{};
        std::uint8_t extra = 0;
        std::string text;
        bool used = false;
    };
    std::array<Entry, 8> entries_{};
    std::size_t next_ = 0;
};

// Per member, how many loads of one family were stacked so far: a flat table, so counting a
// frame's loads allocates only when it grows.
class StackCounter {
public:
    StackCounter() = default;
    // Room for this many members at once, so that counting them never regrows the table.
    explicit StackCounter(std::size_t members);
    // The count so far, then incremented.
    unsigned take(MemberId member);
    // The count so far.
    unsigned peek(MemberId member) const;

private:
    struct Slot {
        std::uint64_t key = 0;  // member ids are never 0
        unsigned count = 0;
    };
    Slot* slot(std::uint64_t key);
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

// Whether the kind is a distributed load (uniform, partial uniform, linearly varying).
bool is_distributed(const MemberLoadKind& kind);

// Paints one member load for stack index k; whatever cannot be drawn is skipped.
void paint_member_load(const CanvasPen& pen, const Model& model, const CanvasTransform& view,
                       const MemberLoad& load, unsigned k, const DisplayUnits& units);
// The same on a member already placed; `memo` may be null, and so may `culling` (everything is
// drawn).
void paint_member_load_on(const CanvasPen& pen, const MemberGeometry& member, Rect rect,
                          const MemberLoad& load, unsigned k, const DisplayUnits& units, TextMemo* memo,
                          canvas::LoadCulling* culling = nullptr);

}  // namespace qv::gui::viewport::member_loads
