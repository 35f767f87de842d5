/*
 * Runs split, merge and reverse on a list of members and turns each refusal into a translated
 * message. Each command edits a copy of the model and moves it over the original at the end, so an
 * early return leaves the caller's model as it was. Split and merge then rebuild the selection
 * from the resulting members, while reverse leaves it alone.
 */
#include "gui/tools/reshape.hpp"

#include "core/model/merge.hpp"
#include "core/model/split.hpp"
#include "gui/state/messages.hpp"
#include "gui/state/model_error_text.hpp"
#include "gui/state/tool_state.hpp"

namespace qv::gui::tools::reshape {
namespace {

std::string split_error_text(const SplitError& error) {
    switch (error.kind) {
        case SplitError::Kind::PartCount:
            return i18n::tr_args("split-error-count", {{"count", error.count}, {"max", kMaxSplitParts}});
        case SplitError::Kind::TooShort:
            return i18n::tr_args("split-error-short", {{"member", to_string(error.member)}});
        case SplitError::Kind::NodeInTheWay:
            return i18n::tr_args("split-error-node",
                                 {{"member", to_string(error.member)}, {"node", to_string(error.node)}});
        // The model refused the change itself; its own error, carried in `error.model`, is worded
        // below the switch.
        case SplitError::Kind::Model: break;
    }
    return messages::model_error_text(error.model);
}

std::string merge_error_text(const MergeError& error) {
    // The array needs a name here: the span passed to `tr_args` points into it and must not
    // outlive it.
    const auto pair = [&](const char* id) {
        const auto args = pair_args(error.first, error.second);
        return i18n::tr_args(id, std::span<const i18n::TrArg>(args));
    };
    switch (error.kind) {
        case MergeError::Kind::NotAdjacent: return pair("merge-error-adjacent");
        case MergeError::Kind::NodeInUse:
            return i18n::tr_args("merge-error-node", {{"node", to_string(error.node)}});
        case MergeError::Kind::NotCollinear: return pair("merge-error-collinear");
        case MergeError::Kind::PropertiesDiffer: return pair("merge-error-properties");
        case MergeError::Kind::NotRigidlyConnected: return pair("merge-error-released");
        case MergeError::Kind::BowImperfection: return i18n::tr("merge-error-bow");
        case MergeError::Kind::ThermalDiffers: return pair("merge-error-thermal");
        case MergeError::Kind::Model: break;
    }
    return messages::model_error_text(error.model);
}

// Everything selected before goes, nodes included, so no id of an absorbed or split member
// lingers.
void select_members(Selection& selection, std::span<const MemberId> members) {
    selection.clear();
    for (const MemberId id : members) selection.insert(SelectionItem::member(id));
}

}  // namespace

// Nothing is sorted here: the result follows the iteration order of `selection.items`. That order
// matters to a merge, where earlier members absorb later ones.
std::vector<MemberId> selected_members(const Selection& selection) {
    std::vector<MemberId> members;
    for (const SelectionItem& item : selection.items)
        if (item.kind == SelectionItem::Kind::Member) members.push_back(MemberId{item.id});
    return members;
}

std::array<i18n::TrArg, 2> pair_args(MemberId first, MemberId second) {
    return {i18n::TrArg{"first", to_string(first)}, i18n::TrArg{"second", to_string(second)}};
}

void split_selected(Model& model, Selection& selection, std::span<const MemberId> members,
                    std::uint32_t parts, Messages& messages) {
    Model work = model;
    std::vector<MemberId> pieces;
    for (const MemberId member : members) {
        // Each split acts on the copy that already holds the earlier ones. If the third member is
        // refused, the first two splits are dropped with the copy.
        auto outcome = split_member(work, member, parts);
        if (!outcome) {
            messages.warning(split_error_text(outcome.error()));
            return;
        }
        pieces.insert(pieces.end(), outcome->members.begin(), outcome->members.end());
    }
    model = std::move(work);
    select_members(selection, pieces);
    // `count` is the number of parts per member, not the total: three members in four parts log 3
    // and 4.
    messages.info(i18n::tr_args("split-done", {{"members", members.size()}, {"count", parts}}));
}

void merge_selected(Model& model, Selection& selection, std::span<const MemberId> members,
                    Messages& messages) {
    Model work = model;
    std::vector<MemberId> list(members.begin(), members.end());
    bool merged = false;
    std::optional<MergeError> first_error;
    bool again = true;
    // Each successful merge restarts the search, since a longer member may now meet one that was
    // refused before. With the list 1, 2, 3 where 3 lies between the others, 1 refuses 2, absorbs
    // 3, and absorbs 2 in the next pass. The loop ends because each merge shortens the list by
    // one.
    while (again) {
        again = false;
        for (std::size_t j = 0; j < list.size() && !again; ++j) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i == j) continue;
                auto outcome = merge_members(work, list[j], list[i]);
                if (outcome) {
                    // The member at `j` survives and the one at `i` leaves the list. The indices
                    // no longer fit after the erase, so both loops are left at once.
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    merged = true;
                    again = true;
                    break;
                }
                // Kept for the case that nothing merges at all; after any merge, refusals go
                // unreported.
                if (!first_error) first_error = outcome.error();
            }
        }
    }
    if (merged) {
        model = std::move(work);
        select_members(selection, list);
        // The difference is the number of members absorbed: three merged into one logs 2.
        messages.info(i18n::tr_args("merge-done", {{"count", members.size() - list.size()}}));
        return;
    }
    if (first_error) {
        messages.warning(merge_error_text(*first_error));
        return;
    }
    // Reached when no pair could be tried, that is with fewer than two members. A single member is
    // then named as both first and last, and an empty list gives default ids.
    const MemberId first = members.empty() ? MemberId{} : members.front();
    const MemberId last = members.empty() ? MemberId{} : members.back();
    const auto args = pair_args(first, last);
    messages.warning(i18n::tr_args("merge-error-adjacent", std::span<const i18n::TrArg>(args)));
}

void reverse_selected(Model& model, std::span<const MemberId> members, Messages& messages) {
    Model work = model;
    for (const MemberId member : members) {
        if (auto outcome = reverse_member(work, member); !outcome) {
            messages.warning(messages::model_error_text(outcome.error()));
            return;
        }
    }
    model = std::move(work);
    messages.info(i18n::tr_args("reverse-done", {{"count", members.size()}}));
}

std::optional<std::string> split_length_label(const Model& model, std::span<const MemberId> members,
                                              std::uint32_t parts, LengthUnit unit) {
    // Zero parts must be refused before the division below.
    if (members.empty() || parts == 0) return std::nullopt;
    const auto length = model.member_length(members.front());
    if (!length) return std::nullopt;
    // The first member stands for the whole list: a length of 6 in 4 parts shows 1.5, even if
    // other members are longer or shorter.
    return std::to_string(parts) + " \u00d7 " + units::format_fixed(unit, 3, *length / parts);
}

}  // namespace qv::gui::tools::reshape
