#include "gui/platform/services.hpp"

#include <gtest/gtest.h>

namespace qv::gui {
namespace {

TEST(ServicesTest, DialogArgumentsKeepTitleAndFilterAsSingleArguments) {
    const FileFilter filter{"Project; rm -rf ~", {"json", "qv"}};
    const auto open = dialog_arguments(false, "Open $(whoami)", filter, "ignored");
    const std::vector<std::string> expected_open{"--file-selection", "--title=Open $(whoami)",
                                                 "--file-filter=Project; rm -rf ~ | *.json *.qv"};
    EXPECT_EQ(open, expected_open);
    const auto save = dialog_arguments(true, "Save", FileFilter{"SVG", {"svg"}}, "My drawing.svg");
    const std::vector<std::string> expected_save{"--file-selection",
                                                 "--title=Save",
                                                 "--save",
                                                 "--confirm-overwrite",
                                                 "--filename=My drawing.svg",
                                                 "--file-filter=SVG | *.svg"};
    EXPECT_EQ(save, expected_save);
    EXPECT_EQ(dialog_arguments(false, "Open", FileFilter{}, "").size(), 2u);
}

TEST(ServicesTest, SystemServices) {
    SystemServices system;
    Services services = system.services();
    EXPECT_GT(services.pid, 0u);
    EXPECT_FALSE(services.temp_directory.empty());
    const double a = services.clock.seconds();
    EXPECT_GE(services.clock.seconds(), a);
    EXPECT_FALSE(services.environment.get("QUILLVANE_SURELY_UNSET_VARIABLE"));
}

}  // namespace
}  // namespace qv::gui
