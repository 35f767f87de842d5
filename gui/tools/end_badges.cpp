/*
 * Turns the released forces of member ends into short badge texts by counting them: none or one
 * gives a translated text, two or more give fixed letters. The pair and member badges both build
 * on `end_badge`, so the wording is decided in one place.
 */
#include "gui/tools/end_badges.hpp"

#include "core/model/entities.hpp"
#include "gui/i18n/i18n.hpp"

namespace qv::gui::panels::end_releases {

std::string end_badge(const EndRelease& end) {
    const int released = int{end.axial} + int{end.shear} + int{end.moment};
    if (released == 0) return i18n::tr("conn-badge-rigid");
    if (released == 1) {
        if (end.axial) return i18n::tr("conn-badge-axial");
        if (end.shear) return i18n::tr("conn-badge-shear");
        return i18n::tr("conn-badge-pin");
    }
    std::string letters;
    auto add = [&letters](bool set, char letter) {
        if (!set) return;
        if (!letters.empty()) letters += '+';
        letters += letter;
    };
    // The order of these calls fixes the order of the letters: shear and moment released give
    // "V+M".
    add(end.axial, 'N');
    add(end.shear, 'V');
    add(end.moment, 'M');
    return letters;
}

std::string pair_badges(const EndRelease& start, const EndRelease& end) {
    return end_badge(start) + "\u2013" + end_badge(end);
}

std::string member_badges(const Member& member) {
    if (member.member_type == MemberType::Truss2d) {
        const EndRelease pin{.axial = false, .shear = false, .moment = true};
        return pair_badges(pin, pin);
    }
    return pair_badges(member.releases.start, member.releases.end);
}

}  // namespace qv::gui::panels::end_releases
