/*
 * Checks that a project made from a name alone has no optional texts, an empty model at revision 0
 * and the Structural units.
 */
#include "io/project.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace project_test {

TEST(ProjectTest, NewProjectIsEmptyWithDefaults) {
    const Project p("Untitled");
    EXPECT_EQ(p.name, "Untitled");
    EXPECT_FALSE(p.description);
    EXPECT_FALSE(p.author);
    EXPECT_EQ(p.model, Model{});
    EXPECT_EQ(p.model.revision(), 0u);
    EXPECT_TRUE(p.model.nodes().empty());
    EXPECT_TRUE(p.model.analysis().is_default());
    EXPECT_TRUE(p.section_colors.empty());
    EXPECT_TRUE(p.joint_through.empty());
    EXPECT_TRUE(p.pinned_results.empty());
    EXPECT_EQ(p.display_units, preset_units(UnitsPreset::Structural));
    // Only the name differs in the second comparison, so it must take part in equality.
    EXPECT_EQ(Project("Untitled"), p);
    EXPECT_NE(Project("Hall"), p);
}

}  // namespace project_test
}  // namespace qv
