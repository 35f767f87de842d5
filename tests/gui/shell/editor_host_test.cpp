/*
 * Tests the holder of the open editor windows, which has one optional slot for each editor type.
 * The fakes differ only in their template number, which gives every slot a type of its own. show
 * passes the open editors to a callback whose result decides whether each stays open, and
 * close_orphans drops those whose object the model no longer has.
 */
#include "gui/shell/editor_host.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv::gui {
namespace editor_host_test {

struct FakeModel {
    std::set<int> ids;
};

// An editor of object `id`, or of a new object (id 0, never an orphan).
template <int Kind>
struct FakeEditor {
    int id = 0;
    bool is_orphan(const FakeModel& model) const { return id != 0 && !model.ids.contains(id); }
};

using Host = EditorWindowsOf<FakeEditor<0>, FakeEditor<1>, FakeEditor<2>, FakeEditor<3>>;

TEST(EditorWindowsTest, ShowsOpenEditorsInOrderAndClosesOnFalse) {
    Host host;
    EXPECT_FALSE(host.any_open());
    // Filled out of order on purpose: the expected 1, 3, 4 then comes from the order of the slots
    // and not from that of the assignments.
    host.combination = FakeEditor<3>{4};
    host.material = FakeEditor<0>{1};
    host.profile = FakeEditor<2>{3};
    std::vector<int> order;
    host.show([&](Host&, auto& editor) {
        order.push_back(editor.id);
        return editor.id != 3;  // the profile editor closes
    });
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(host.material);
    EXPECT_FALSE(host.profile);
    EXPECT_TRUE(host.combination);
}

TEST(EditorWindowsTest, AnEditorMayOpenALaterOne) {
    Host host;
    host.profile = FakeEditor<2>{3};
    std::vector<int> order;
    host.show([&](Host& self, auto& editor) {
        order.push_back(editor.id);
        // The combination slot comes after the profile slot, so the same call of show reaches the
        // new editor.
        if (editor.id == 3) self.combination = FakeEditor<3>{9};
        return true;
    });
    EXPECT_EQ(order, (std::vector<int>{3, 9}));
}

TEST(EditorWindowsTest, CloseOrphansAndCloseAll) {
    Host host;
    host.material = FakeEditor<0>{1};
    host.section = FakeEditor<1>{2};
    host.profile = FakeEditor<2>{0};  // a new profile
    host.combination = FakeEditor<3>{4};
    // Object 2 is missing from the model, so only the section editor goes.
    host.close_orphans(FakeModel{{1, 4}});
    EXPECT_TRUE(host.material);
    EXPECT_FALSE(host.section);
    EXPECT_TRUE(host.profile);
    EXPECT_TRUE(host.combination);
    host.close_all();
    EXPECT_FALSE(host.any_open());
}

}  // namespace editor_host_test
}  // namespace qv::gui
