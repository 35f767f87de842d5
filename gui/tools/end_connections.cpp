/*
 * Translates between the release flags of a member's two ends and named presets or pairs, explains
 * combinations that form a mechanism, paints the end sketch, and applies a pair or a profile to
 * many members. Presets and pairs are derived from the flags, not stored beside them. A truss
 * member is read through `effective_releases` as pinned at both ends, and giving it other releases
 * turns it into a frame member. The bulk functions edit a copy of each member, pass it to
 * `replace_member` and count only the replacements the model accepted.
 */
#include "gui/tools/end_connections.hpp"

#include "gui/i18n/i18n.hpp"
#include "gui/tools/end_badges.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv::gui::panels::end_releases {
namespace {

constexpr EndRelease kFree{};
constexpr EndRelease kHinge{.axial = false, .shear = false, .moment = true};

// Field by field, the bow by its bits: an untouched NaN bow is no change.
bool same_member(const Member& a, const Member& b) {
    Member x = a;
    Member y = b;
    // NaN never equals itself, so the bow is zeroed in both copies before `==` and compared by its
    // bits instead. By bits, 0.0 and -0.0 count as different.
    x.bow_imperfection = y.bow_imperfection = 0.0;
    return x == y && std::bit_cast<std::uint64_t>(a.bow_imperfection) ==
                         std::bit_cast<std::uint64_t>(b.bow_imperfection);
}

}  // namespace

ConnectionPreset preset_from_end(const EndRelease& end) {
    if (end.axial) return end.shear || end.moment ? ConnectionPreset::Custom : ConnectionPreset::AxialSlider;
    if (end.shear) return end.moment ? ConnectionPreset::Custom : ConnectionPreset::ShearSlider;
    return end.moment ? ConnectionPreset::Pinned : ConnectionPreset::Rigid;
}

std::string preset_label(ConnectionPreset preset) {
    switch (preset) {
        case ConnectionPreset::Rigid: return i18n::tr("conn-rigid");
        case ConnectionPreset::Pinned: return i18n::tr("conn-pinned");
        case ConnectionPreset::AxialSlider: return i18n::tr("conn-axial-slider");
        case ConnectionPreset::ShearSlider: return i18n::tr("conn-shear-slider");
        case ConnectionPreset::Custom: return i18n::tr("conn-custom");
    }
    return {};
}

void apply_preset(EndRelease& end, ConnectionPreset preset) {
    switch (preset) {
        case ConnectionPreset::Rigid: end = {}; break;
        case ConnectionPreset::Pinned: end = {.axial = false, .shear = false, .moment = true}; break;
        case ConnectionPreset::AxialSlider: end = {.axial = true, .shear = false, .moment = false}; break;
        case ConnectionPreset::ShearSlider: end = {.axial = false, .shear = true, .moment = false}; break;
        // Custom names no flags of its own, so the end keeps the ones it has; `shown_preset` is
        // what keeps such a choice visible.
        case ConnectionPreset::Custom: break;
    }
}

EndReleases pair_flags(ConnectionPair pair) {
    switch (pair) {
        case ConnectionPair::RigidRigid: return {kFree, kFree};
        case ConnectionPair::RigidPinned: return {kFree, kHinge};
        case ConnectionPair::PinnedRigid: return {kHinge, kFree};
        case ConnectionPair::PinnedPinned: return {kHinge, kHinge};
    }
    return {};
}

std::array<PairEntry, 4> pair_label() {
    auto entry = [](ConnectionPair pair, const char* id) {
        return PairEntry{pair, pair_flags(pair), i18n::tr(id)};
    };
    return {entry(ConnectionPair::RigidRigid, "conn-rigid-rigid"),
            entry(ConnectionPair::RigidPinned, "conn-rigid-pinned"),
            entry(ConnectionPair::PinnedRigid, "conn-pinned-rigid"),
            entry(ConnectionPair::PinnedPinned, "conn-pinned-pinned")};
}

// The four pairs differ only in the moment flags, so an axial or shear release at either end
// matches none of them.
std::optional<ConnectionPair> matching_pair(const EndReleases& releases) {
    for (const ConnectionPair pair : {ConnectionPair::RigidRigid, ConnectionPair::RigidPinned,
                                      ConnectionPair::PinnedRigid, ConnectionPair::PinnedPinned})
        if (pair_flags(pair) == releases) return pair;
    return std::nullopt;
}

EndReleases swap_ends(const EndReleases& releases) { return {releases.end, releases.start}; }

EndReleases effective_releases(const Member& member) {
    if (member.member_type == MemberType::Truss2d) return pair_flags(ConnectionPair::PinnedPinned);
    return member.releases;
}

bool take_block_releases(const Model& model, Member& copy, const EndReleases& flags) {
    // Compares with the effective flags, so a truss given pinned ends stays a truss and its copy
    // is left untouched.
    if (flags == effective_releases(copy)) return false;
    copy.member_type = MemberType::Frame2d;
    copy.releases = flags;
    // Asked after type and releases are set, since the answer has to describe the new member. An
    // axial bar gets Euler–Bernoulli theory and loses its bow.
    if (model.is_axial_bar(copy)) {
        copy.theory = BeamTheory::EulerBernoulli;
        copy.bow_imperfection = 0.0;
    }
    return true;
}

std::string badge_text(const EndReleases& releases) { return pair_badges(releases.start, releases.end); }

// The first match is reported: with shear and moment released at both ends, the reason names the
// shear force, not the moments.
std::optional<std::string> mechanism_reason(const EndReleases& releases) {
    const EndRelease& s = releases.start;
    const EndRelease& e = releases.end;
    if (s.axial && e.axial) return "the axial force is released at both ends";
    if (s.shear && e.shear) return "the shear force is released at both ends";
    if (s.moment && e.moment && (s.shear || e.shear)) return "both moments and one shear force are released";
    return std::nullopt;
}

std::string mechanism_text(std::string_view reason) {
    return i18n::tr_args("inspector-release-mechanism", {{"why", reason}});
}

ConnectionPreset shown_preset(const EndRelease& end, const std::optional<EndRelease>& custom_chosen) {
    // Choosing Custom changes no flags, so a pinned end would go on reading as Pinned. The
    // remembered flags keep Custom shown until the end's flags differ from them.
    if (custom_chosen && *custom_chosen == end) return ConnectionPreset::Custom;
    return preset_from_end(end);
}

void paint_sketch(Painter& painter, Rect area, const EndReleases& releases, std::string_view start_caption,
                  std::string_view end_caption, const SketchColors& colors) {
    const float y = area.center().y - 5.0f;
    const float left = area.min.x + 24.0f;
    const float right = area.max.x - 24.0f;
    painter.line({left, y}, {right, y}, {2.0f, colors.line});
    const Stroke thin{1.5f, colors.line};
    // `s` mirrors the symbols inwards, 1 at the left end and -1 at the right. Their offsets keep
    // them apart: the hinge covers 1 to 11 px from the end, the axial tick sits at 14 and the
    // shear lines span 15 to 25.
    auto end_symbols = [&](float x, float s, const EndRelease& end, std::string_view caption) {
        if (!end.axial && !end.shear && !end.moment) painter.circle_filled({x, y}, 4.0f, colors.line);
        if (end.moment) {
            const Vec2 c{x + 6.0f * s, y};
            // Filled with the background first, so that the member line does not show through the
            // hinge.
            painter.circle_filled(c, 5.0f, colors.background);
            painter.circle_stroke(c, 5.0f, thin);
        }
        if (end.axial) painter.line({x + 14.0f * s, y - 7.0f}, {x + 14.0f * s, y + 7.0f}, thin);
        if (end.shear) {
            const float mid = x + 20.0f * s;
            painter.line({mid - 5.0f, y - 6.0f}, {mid + 5.0f, y - 6.0f}, thin);
            painter.line({mid - 5.0f, y + 6.0f}, {mid + 5.0f, y + 6.0f}, thin);
        }
        TextStyle style;
        style.size = 11.0f;
        style.color = colors.text;
        style.align = {1, 0};
        // Centred under its end but kept inside its half of the visible sketch, shortened to it.
        const Rect shown_area = area.intersect(painter.clip_rect());
        const float mid = shown_area.center().x;
        const float half = shown_area.width() * 0.5f - 4.0f;
        const std::string shown = shortened_text(painter, caption, style.size, half);
        const float w = painter.measure_text(shown, style.size, 0.0f).x * 0.5f;
        const float lo = s > 0.0f ? shown_area.min.x + w : mid + 4.0f + w;
        const float hi = s > 0.0f ? mid - 4.0f - w : shown_area.max.x - w;
        // In a visible sketch from 0 to 200, a start caption 60 wide has the limits 30 and 66, so
        // its centre moves from 24 to 30. The inner `max` keeps the upper limit from falling below
        // the lower one, which `std::clamp` does not allow.
        painter.text({std::clamp(x, lo, std::max(lo, hi)), y + 11.0f}, shown, style);
    };
    end_symbols(left, 1.0f, releases.start, start_caption);
    end_symbols(right, -1.0f, releases.end, end_caption);
}

std::size_t apply_pair(Model& model, std::span<const MemberId> members, const Model& snapshot,
                       const EndReleases& pair) {
    std::size_t changed = 0;
    for (const MemberId id : members) {
        const auto found = model.member_by_id(id);
        if (!found) continue;
        const Member& stored = **found;
        // Also leaves a truss alone when the pair is pinned at both ends, so it is not turned into
        // a frame member without need.
        if (effective_releases(stored) == pair) continue;
        Member next = stored;
        next.member_type = MemberType::Frame2d;
        next.releases = pair;
        // The members come from `model`, but whether one is an axial bar is judged against
        // `snapshot`.
        if (snapshot.is_axial_bar(next)) {
            next.theory = BeamTheory::EulerBernoulli;
            next.bow_imperfection = 0.0;
        }
        if (same_member(next, stored)) continue;
        if (model.replace_member(std::move(next))) ++changed;
    }
    return changed;
}

std::size_t apply_profile(Model& model, std::span<const MemberId> members, const Model& snapshot,
                          MemberProfileId profile) {
    std::size_t changed = 0;
    const auto found_profile = snapshot.member_profile_by_id(profile);
    for (const MemberId id : members) {
        const auto found = model.member_by_id(id);
        if (!found) continue;
        const Member& stored = **found;
        Member next = stored;
        if (found_profile) {
            const MemberProfile& p = **found_profile;
            next.section_id = p.section_id;
            next.material_id = p.material_id;
            next.profile_id = p.id;
            // A truss keeps Euler–Bernoulli whatever default theory the profile has.
            next.theory =
                stored.member_type == MemberType::Truss2d ? BeamTheory::EulerBernoulli : p.default_theory;
        } else {
            // A profile that `snapshot` does not hold only unlinks the member; its section,
            // material and theory stay as they are.
            next.profile_id.reset();
        }
        // A member that already matches is not replaced, so it neither changes the model nor adds
        // to the count.
        if (same_member(next, stored)) continue;
        if (model.replace_member(std::move(next))) ++changed;
    }
    return changed;
}

}  // namespace qv::gui::panels::end_releases
