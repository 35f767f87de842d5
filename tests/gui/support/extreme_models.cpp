/*
 * Builds the projects that push values or sizes to their limits, for tests that run the program
 * over them. Most cases start from a four-node portal made with ModelBuilder, add what is extreme
 * about them, and are wrapped by project_of into a named project. extreme_projects gathers them in
 * a fixed order and builds them anew on each call, so a caller may change what it gets. Ids are
 * given by hand throughout and must not collide with those the portal already uses.
 */
#include "support/extreme_models.hpp"

#include "support/model_builder.hpp"
#include "support/portal_frame.hpp"

#include <utility>

namespace qv::gui::testing {
namespace {

using qv::testing::ModelBuilder;

// A portal of three members between nodes 1 … 4 at the given corners, fixed at 1 and 4, on
// material 1 and section 1 (a rectangle; section 2 is generic, drawn as a centre line in 3D),
// load case 1 with a nodal load at node 2.
ModelBuilder portal(qv::Vec2 a, qv::Vec2 b, qv::Vec2 c, qv::Vec2 d) {
    // Callers add to the returned builder, so the ids taken here matter to them: nodes 1 to 4,
    // members 1 to 3, load case 1 and nodal load 1. No member load is added, so those ids may
    // start at 1.
    ModelBuilder m;
    m.material(qv::testing::steel(1))
        .section(qv::testing::rectangle(1, 0.2, 0.4))
        .section(qv::testing::generic(2, 0.01, 1e-4))
        .node(1, a.x, a.y)
        .node(2, b.x, b.y)
        .node(3, c.x, c.y)
        .node(4, d.x, d.y)
        .member(1, 1, 2)
        .member(2, 2, 3, [](Member& member) { member.section_id = SectionId{2}; })
        .member(3, 3, 4)
        .fixed(1)
        .fixed(4)
        .load_case(1)
        .nodal_load(1, 1, 2, 20e3, 0.0, 0.0);
    return m;
}

ModelBuilder small_portal() { return portal({0.0, 0.0}, {0.0, 3.0}, {4.0, 3.0}, {4.0, 0.0}); }

// One member load of every kind on `member` in case `load_case`, each component `q`.
void every_member_load(ModelBuilder& m, std::uint64_t& id, std::uint64_t load_case, std::uint64_t member,
                       double q) {
    using namespace member_load;
    const LoadCoordinateSystem systems[] = {LoadCoordinateSystem::Global, LoadCoordinateSystem::Local,
                                            LoadCoordinateSystem::GlobalProjected};
    // Six loads in each of three systems and three without a system make 21 loads per call. The id
    // is taken by reference and moves on with each load, so that several calls on one model do not
    // repeat an id.
    for (const LoadCoordinateSystem system : systems) {
        m.member_load(id++, load_case, member, Uniform{0.0, q}, system);
        m.member_load(id++, load_case, member, Uniform{q, q}, system);
        m.member_load(id++, load_case, member, PartialUniform{0.25, 0.75, q, -q}, system);
        m.member_load(id++, load_case, member, LinearlyVarying{0.0, 1.0, 0.0, q, 0.0, -q}, system);
        m.member_load(id++, load_case, member, LinearlyVarying{0.1, 0.9, q, q, q / 2.0, q}, system);
        m.member_load(id++, load_case, member, ConcentratedForce{0.5, q, -q}, system);
    }
    m.member_load(id++, load_case, member, ConcentratedMoment{0.3, q});
    m.member_load(id++, load_case, member, ConcentratedMoment{0.7, -q});
    m.member_load(id++, load_case, member, Thermal{q, -q});
}

// Takes name and builder by value so that the callers can move large texts and models through
// without copying them.
Project project_of(std::string name, ModelBuilder builder) {
    Project p(std::move(name));
    p.model = std::move(builder.model);
    return p;
}

ExtremeProject huge_span() {
    ModelBuilder m = portal({-1e15, -1e15}, {-1e15, 1e15}, {1e15, 1e15}, {1e15, -1e15});
    // Node 5 is the centre of the square and node 6 the middle of its right side, so member 4 is
    // horizontal and member 5 slanting. Member 5 has the generic section.
    m.node(5, 0.0, 0.0).node(6, 1e15, 0.0).member(4, 5, 6).member(5, 2, 6, [](Member& member) {
        member.section_id = SectionId{2};
    });
    std::uint64_t id = 1;
    every_member_load(m, id, 1, 2, -5e3);
    return {"huge_span", project_of("Span ±1e15 m", std::move(m))};
}

// One member from (−1e15, 0) to (1e15, 0) m on two supports, under a projected load (its base
// line dashed) and a uniform one.
ExtremeProject long_member() {
    ModelBuilder m;
    m.material(qv::testing::steel(1))
        .section(qv::testing::rectangle(1, 0.2, 0.4))
        .node(1, -1e15, 0.0)
        .node(2, 1e15, 0.0)
        .member(1, 1, 2)
        .fixed(1)
        .support(2, false, true, false)
        .load_case(1)
        .member_load(1, 1, 1, member_load::Uniform{0.0, -5e3}, LoadCoordinateSystem::GlobalProjected)
        .member_load(2, 1, 1, member_load::Uniform{0.0, -2e3}, LoadCoordinateSystem::Global);
    return {"long_member", project_of("Member of 2e15 m", std::move(m))};
}

// Nodes 1e-9 m apart beside ones a metre apart, and a portal whose corners are 1e-9 m apart.
ExtremeProject tiny_member() {
    ModelBuilder m = portal({0.0, 0.0}, {0.0, 1e-9}, {1e-9, 1e-9}, {1e-9, 0.0});
    // A double keeps 1.0 + 1e-9 apart from 1.0, as its steps there are about 2.2e-16. A float does
    // not, with steps of about 1.2e-7, so nodes 5 and 6 coincide as soon as their coordinates are
    // narrowed.
    m.node(5, 1.0, 0.0).node(6, 1.0 + 1e-9, 0.0).member(4, 5, 6).member(5, 4, 5);
    std::uint64_t id = 1;
    every_member_load(m, id, 1, 4, -5e3);
    return {"tiny_member", project_of("Member of 1e-9 m", std::move(m))};
}

// Both at once: a span of 1e15 m with a member of 1e-9 m at its middle.
ExtremeProject mixed_scales() {
    ModelBuilder m = portal({-1e15, 0.0}, {-1e15, 1e15}, {1e15, 1e15}, {1e15, 0.0});
    // The tiny member sits in a chain from node 1 over 5 and 6 to node 4, so lengths some 24
    // orders of magnitude apart meet at its two nodes.
    m.node(5, 0.0, 0.0).node(6, 1e-9, 1e-9).member(4, 5, 6).member(5, 1, 5).member(6, 6, 4);
    return {"mixed_scales", project_of("1e15 m and 1e-9 m", std::move(m))};
}

// Puts q wherever a load takes a number. At 1e308 single values are finite but a sum of two passes
// the largest double, about 1.8e308, and becomes infinite.
ExtremeProject loads_of(const char* name, double q) {
    ModelBuilder m = small_portal();
    m.nodal_load(2, 1, 3, q, -q, q).nodal_load(3, 1, 2, -q, q, -q);
    std::uint64_t id = 1;
    // Uses the ids 1 to 63 for load case 1; the call for case 2 below goes on with 64 to 84.
    for (std::uint64_t member = 1; member <= 3; ++member) every_member_load(m, id, 1, member, q);
    m.load_case(2, [&](LoadCase& c) {
        c.name = "Settlements";
        c.support_displacements[NodeId{1}] = {q, -q, q};
        c.sway_imperfection = q;
    });
    every_member_load(m, id, 2, 2, -q);
    // The factor of case 1 is q as well, so factored loads hold q times q: infinite for 1e308, and
    // zero for 1e-300, since 1e-600 is below the smallest double.
    m.combination(1, "Both", {{LoadCaseId{1}, q}, {LoadCaseId{2}, 1.0}});
    return {name, project_of(name, std::move(m))};
}

ExtremeProject long_texts() {
    const std::string words = long_text(100'000, true);
    const std::string word = long_text(100'000, false);
    ModelBuilder m = small_portal();
    m.combination(1, words, {{LoadCaseId{1}, 1.5}});
    Model& model = m.model;
    // The pattern from here on is to copy an item, change its texts and put it back under the same
    // id. The lookups are dereferenced unchecked, which relies on small_portal having made these
    // ids.
    Material material = **model.material_by_id(MaterialId{1});
    material.name = word;
    material.description = words;
    (void)model.replace_material(material);
    Section section = **model.section_by_id(SectionId{1});
    section.name = words;
    (void)model.replace_section(section);
    (void)model.add_member_profile({MemberProfileId{1}, word, SectionId{1}, MaterialId{1}});
    LoadCase load_case = **model.load_case_by_id(LoadCaseId{1});
    load_case.name = word;
    load_case.description = words;
    (void)model.replace_load_case(load_case);
    for (std::uint64_t n = 1; n <= 4; ++n) {
        Node node = **model.node_by_id(NodeId{n});
        // Nodes and members alternate in opposite order, so both have labels with blanks, which
        // can be wrapped, and labels without.
        node.label = n % 2 ? word : words;
        (void)model.replace_node(node);
    }
    for (std::uint64_t n = 1; n <= 3; ++n) {
        Member member = **model.member_by_id(MemberId{n});
        member.label = n % 2 ? words : word;
        (void)model.replace_member(member);
    }
    Project p = project_of(word, std::move(m));
    p.description = words;
    p.author = word;
    return {"long_texts", std::move(p)};
}

ExtremeProject many_load_cases() {
    ModelBuilder m = small_portal();
    // Starts at 2 because the portal has made case 1 and nodal load 1. The node is 1 + c % 2 + 1,
    // so even cases load node 2 and odd ones node 3, the two corners without a support.
    for (std::uint64_t c = 2; c <= 2000; ++c)
        m.load_case(c, [&](LoadCase& lc) {
             lc.name = "Case " + std::to_string(c);
         }).nodal_load(c, c, 1 + c % 2 + 1, 1e3 * static_cast<double>(c), 0.0, 0.0);
    // Combination c pairs case c with the next one; the last, 50, uses cases 50 and 51.
    for (std::uint64_t c = 1; c <= 50; ++c)
        m.combination(c, "Combination " + std::to_string(c),
                      {{LoadCaseId{c}, 1.35}, {LoadCaseId{c + 1}, 1.5}});
    ExtremeProject out{"many_load_cases", project_of("2,000 load cases", std::move(m))};
    out.long_report = true;
    return out;
}

ExtremeProject crowded() {
    ModelBuilder m = small_portal();
    // Starts at 2, as the portal's own load is number 1 on the same node; together they are
    // 10,000. The member loads below start at 1.
    for (std::uint64_t i = 2; i <= 10'000; ++i)
        m.nodal_load(i, 1, 2, static_cast<double>(i), -static_cast<double>(i), 0.5 * static_cast<double>(i));
    for (std::uint64_t i = 1; i <= 10'000; ++i)
        m.member_load(i, 1, 2, member_load::Uniform{0.0, -static_cast<double>(i)},
                      LoadCoordinateSystem::Global);
    ExtremeProject out{"crowded", project_of("10,000 loads on one node and one member", std::move(m))};
    out.long_report = true;
    return out;
}

// Not extreme in its values but in its size: the big model of the benchmarks, 2,550 nodes and
// 5,000 members, whose report takes long enough to stop.
ExtremeProject big_portal() {
    Project p("Portal 50 × 50");
    // The qualified name reaches the benchmark's generator; a plain portal would find the
    // four-corner function above.
    p.model = ::qv::testing::portal(50, 1);
    return {"portal_50x50", std::move(p), true, 600'000};
}

}  // namespace

std::string long_text(std::size_t length, bool words) {
    // Latin, Greek and Cyrillic letters with a digit and a symbol, as names mix them.
    static constexpr const char* kPieces[] = {"Q", "ü", "λ", "Ж", "7", "·", "x", "Ω"};
    std::string out;
    // Counts code points, not bytes: several pieces take more than one byte in UTF-8, so the
    // string's size exceeds length. With words, each ninth position is a blank, giving words of
    // eight characters. The blank stands in for the piece due there, so the second word begins
    // with the second piece, not the first.
    for (std::size_t i = 0; i < length; ++i) {
        if (words && i % 9 == 8)
            out += ' ';
        else
            out += kPieces[i % std::size(kPieces)];
    }
    return out;
}

std::vector<ExtremeProject> extreme_projects() {
    std::vector<ExtremeProject> out;
    out.push_back(huge_span());
    out.push_back(long_member());
    out.push_back(tiny_member());
    out.push_back(mixed_scales());
    out.push_back(loads_of("loads_1e308", 1e308));
    out.push_back(loads_of("loads_minus_1.7e308", -1.7e308));
    out.push_back(loads_of("loads_1e-300", 1e-300));
    out.push_back(long_texts());
    out.push_back(many_load_cases());
    out.push_back(crowded());
    out.push_back(big_portal());
    return out;
}

}  // namespace qv::gui::testing
