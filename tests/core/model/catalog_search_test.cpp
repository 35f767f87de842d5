/*
 * Checks the text helpers behind catalogue search: folding case, splitting or trimming at Unicode
 * white space, and matching a text against a list of words.
 */
#include "core/model/catalog_search.hpp"

#include <gtest/gtest.h>

namespace qv::catalog {
namespace catalog_search_test {

TEST(CatalogSearch, LowerCaseUsesFullUnicodeMapping) {
    EXPECT_EQ(lower_case("IPE ÀÉÎ ΣΑ Ж"), "ipe àéî σα ж");
    EXPECT_EQ(lower_case("\u0130"), "i\u0307");  // dotted capital I maps to two code points
    // The multiplication sign sits among the accented capitals but has no lower case, so adding a
    // fixed 0x20 would wrongly turn it into a division sign.
    EXPECT_EQ(lower_case("\u00D7"), "\u00D7");
    EXPECT_EQ(lower_case(""), "");
}

TEST(CatalogSearch, WordsSplitAtRunsOfUnicodeWhiteSpace) {
    EXPECT_EQ(split_words(" ipe\u00A0 200\u2003\tx\n"), (std::vector<std::string>{"ipe", "200", "x"}));
    EXPECT_TRUE(split_words(" \t\u3000").empty());
    EXPECT_EQ(remove_white_space(" a b\u00A0c\u2028 "), "abc");
    EXPECT_EQ(trim_white_space("\u00A0 top  plate \t"), "top  plate");
    EXPECT_EQ(trim_white_space("   "), "");
    EXPECT_EQ(trim_white_space("\xff"), "\uFFFD");  // invalid bytes read as the replacement character
}

TEST(CatalogSearch, ContainsAllNeedsEveryWord) {
    // No words means no condition, so a blank search matches everything.
    EXPECT_TRUE(contains_all("ipe200", {}));
    EXPECT_TRUE(contains_all("ipe200", {"ipe", "20"}));
    EXPECT_FALSE(contains_all("ipe200", {"ipe", "300"}));
}

}  // namespace catalog_search_test
}  // namespace qv::catalog
