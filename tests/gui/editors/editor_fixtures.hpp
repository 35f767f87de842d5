/*
 * Supplies the editor tests with a fixture that pins the language, builders for small model
 * objects and two helpers for results and messages. The builders set just what the tests tell
 * apart and leave the rest at defaults.
 */
#pragma once
// Small models and helpers for the editor window tests.

#include "core/model/model.hpp"
#include "gui/i18n/i18n.hpp"
#include "gui/state/messages.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qv::gui::editors::test {

// Restores English on the test thread whatever a test switched to.
class EditorTest : public ::testing::Test {
protected:
    // The language is global state, and the tests compare English texts.
    void SetUp() override { i18n::set_language(i18n::Language::En); }
    void TearDown() override { i18n::set_language(i18n::Language::En); }
};

// The ASSERT ends this helper, not the calling test, which runs on after a failure. The error is
// read just on failure, as a successful result has none.
inline void check(const std::expected<void, ModelError>& result) {
    ASSERT_TRUE(result.has_value()) << to_string(result.error());
}

inline Material material(std::uint64_t id, std::string name) {
    Material m = Material::structural_steel(MaterialId{id});
    m.name = std::move(name);
    return m;
}

// Width and height are in metres: the defaults are a 200×300 mm section.
inline Section rectangle(std::uint64_t id, std::string name, double width = 0.2, double height = 0.3) {
    return Section{shape::Rectangular{width, height}, std::move(name), SectionId{id}, false};
}

inline Node node(std::uint64_t id, double x) {
    Node n;
    n.id = NodeId{id};
    n.x = x;
    return n;
}

// The member runs from node 1 to node 2, so a model needs both before it can take it.
inline Member member(std::uint64_t id, std::uint64_t material, std::uint64_t section) {
    Member m;
    m.id = MemberId{id};
    m.start_node = NodeId{1};
    m.end_node = NodeId{2};
    m.material_id = MaterialId{material};
    m.section_id = SectionId{section};
    return m;
}

// Needs at least one message, since back() on an empty list is undefined.
inline const Message& last(const Messages& messages) { return messages.entries().back(); }

}  // namespace qv::gui::editors::test
