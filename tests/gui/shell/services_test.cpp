/*
 * Checks the services taken from the running system and the rule that turns a TMPDIR value into
 * the temporary directory.
 */
#include "gui/platform/services.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace services_test {

TEST(ServicesTest, SystemServices) {
    SystemServices system;
    Services services = system.services();
    EXPECT_GT(services.pid, 0u);
    EXPECT_FALSE(services.temp_directory.empty());
    const double a = services.clock.seconds();
    // Not strictly greater, because two quick readings of the clock may be equal.
    EXPECT_GE(services.clock.seconds(), a);
    EXPECT_FALSE(services.environment.get("QUILLVANE_SURELY_UNSET_VARIABLE"));
}

// TMPDIR alone names the temporary directory, also one that is missing; empty or unset gives /tmp.
TEST(ServicesTest, TheTemporaryDirectoryIsTmpdirElseTmp) {
    const struct {
        std::optional<std::string> tmpdir;
        std::filesystem::path expected;
    } cases[] = {
        {std::nullopt, "/tmp"},
        {"", "/tmp"},
        {"/work/missing/dir", "/work/missing/dir"},
        {"/var//spool/./tmp", "/var/spool/tmp"},
        {"scratch", std::filesystem::current_path() / "scratch"},
    };
    // Paths compare element by element, so the /var case shows that the `.` is dropped; a doubled
    // slash alone would compare equal.
    for (const auto& c : cases)
        EXPECT_EQ(temp_directory_from(c.tmpdir), c.expected) << c.tmpdir.value_or("(unset)");
}

}  // namespace services_test
}  // namespace qv::gui
