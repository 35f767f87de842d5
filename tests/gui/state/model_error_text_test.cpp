/*
 * Checks how model errors become user messages. Each table row pairs an error with the message id
 * and the English text expected for it. The loop takes the id and severity from model_error_line
 * and the wording from model_error_text.
 */
#include "gui/state/model_error_text.hpp"

#include "gui/panels/panel_fixtures.hpp"

namespace qv::gui::messages {
namespace model_error_text_test {

using ModelErrorTextTest = test::PanelTest;

TEST_F(ModelErrorTextTest, EveryKindAndEntity) {
    struct Case {
        ModelError error;
        const char* id;
        const char* text;
    };
    // For in_use the first entity is the one to be removed and the second is the one that still
    // uses it. A support is named by its node, as in "support at node 1". An invalid id is given
    // by its kind alone, and the text fills in 0.
    const Case cases[] = {
        {ModelError::already_exists(EntityRef::of(NodeId{3})), "model-err-duplicate",
         "node 3 already exists."},
        {ModelError::not_found(EntityRef::of(MemberLoadId{8})), "model-err-not-found",
         "member load 8 does not exist."},
        {ModelError::in_use(EntityRef::of(SectionId{2}), EntityRef::of(MemberProfileId{5})),
         "model-err-in-use", "section 2 cannot be removed: it is used by member profile 5."},
        {ModelError::in_use(EntityRef::of(NodeId{1}), EntityRef::support(NodeId{1})), "model-err-in-use",
         "node 1 cannot be removed: it is used by support at node 1."},
        {ModelError::in_use(EntityRef::of(LoadCaseId{4}), EntityRef::of(NodalLoadId{6})), "model-err-in-use",
         "load case 4 cannot be removed: it is used by nodal load 6."},
        {ModelError::degenerate_member(MemberId{9}), "model-err-degenerate",
         "Member 9 has zero or non-finite length."},
        {ModelError::invalid_id(EntityKind::LoadCombination), "model-err-invalid-id",
         "load combination 0 has invalid ID 0; IDs must be positive integers."},
        {ModelError::not_found(EntityRef::of(MaterialId{1})), "model-err-not-found",
         "material 1 does not exist."},
    };
    for (const Case& c : cases) {
        const panels::LogLine line = model_error_line(c.error);
        EXPECT_EQ(line.severity, Severity::Warning);
        EXPECT_EQ(line.id, c.id);
        EXPECT_EQ(model_error_text(c.error), c.text);
    }
}

}  // namespace model_error_text_test
}  // namespace qv::gui::messages
