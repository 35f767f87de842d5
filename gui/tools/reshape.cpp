#include "gui/tools/reshape.hpp"

#include "core/model/split.hpp"
#include "gui/actions/messages.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/tools/tool_state.hpp"

namespace qv::gui::reshape {

std::vector<MemberId> selected_members(const Selection& selection) {
    std::vector<MemberId> members;
    for (const SelectionItem& item : selection.items)
        if (item.kind == SelectionItem::Kind::Member) members.push_back(MemberId{item.id});
    return members;
}

void split_selected(Model& model, Selection& /*selection*/, const std::vector<MemberId>& members,
                    std::uint32_t parts, Messages& messages) {
    if (parts < kMinSplitParts || parts > kMaxSplitParts) {
        messages.warning(i18n::tr_args("split-error-count", {{"max", kMaxSplitParts}, {"count", parts}}));
        return;
    }
    std::int64_t done = 0;
    for (MemberId member : members) {
        auto outcome = split_member(model, member, parts);
        if (outcome) {
            ++done;
            continue;
        }
        const SplitError& error = outcome.error();
        switch (error.kind) {
            case SplitError::Kind::TooShort:
                messages.warning(i18n::tr_args("split-error-short", {{"member", error.member.value}}));
                break;
            case SplitError::Kind::NodeInTheWay:
                messages.warning(i18n::tr_args("split-error-node",
                                               {{"node", error.node.value}, {"member", error.member.value}}));
                break;
            default: messages.warning(to_string(error)); break;
        }
        return;
    }
    if (done > 0) messages.info(i18n::tr_args("split-done", {{"members", done}, {"count", parts}}));
}

}  // namespace qv::gui::reshape
