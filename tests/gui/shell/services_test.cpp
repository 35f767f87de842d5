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

TEST(ServicesTest, DesktopColourScheme) {
    struct Case {
        const char* text;
        std::optional<bool> dark;
    };
    const Case cases[] = {
        {"'prefer-dark'\n", true}, {"'prefer-light'\n", false},      {"'default'\n", false},
        {"", std::nullopt},        {"No such schema", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_color_scheme(c.text), c.dark) << c.text;

    class Env final : public Environment {
    public:
        std::optional<std::string> get(std::string_view name) const override {
            if (name == "GTK_THEME") return std::string("Adwaita:dark");
            return std::nullopt;
        }
    };
    EXPECT_EQ(desktop_prefers_dark(Env{}), true);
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
