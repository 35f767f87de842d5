// The rows of the member load form per kind and per load axes, and the fields they edit.

#include "gui/tools/member_load_form.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::gui::load_forms {
namespace member_load_form_test {

using Type = FormRow::Type;

// Each row as one text: scalar rows by their label, vector rows as "[index] x | y | magnitude".
std::vector<std::string> describe(const std::vector<FormRow>& rows) {
    // Turns rows into plain strings, so a whole form can be compared in one check and a failure
    // prints readable text. The vector index is included because it tells the two ends of a linear
    // load apart.
    std::vector<std::string> out;
    for (const FormRow& r : rows) {
        if (r.type == Type::DistributedVector || r.type == Type::ForceVector)
            out.push_back(std::string(r.type == Type::ForceVector ? "F" : "q") + "[" +
                          std::to_string(r.vector_index) + "] " + r.components.x + " | " + r.components.y +
                          " | " + r.magnitude_label);
        else
            out.push_back(r.label);
    }
    return out;
}

// Local axes give lower-case component labels and global ones upper-case, with the projected
// variant sharing the global set. A lone vector has index 0, while the start and end vectors of a
// linear load use 1 and 2.
TEST(MemberLoadForm, RowsPerKindAndAxes) {
    const ComponentSuffixes local = suffixes_for(LoadCoordinateSystem::Local);
    const ComponentSuffixes global = suffixes_for(LoadCoordinateSystem::Global);
    EXPECT_EQ(suffixes_for(LoadCoordinateSystem::GlobalProjected).x, "X");
    struct Case {
        MemberLoadKind kind;
        const ComponentSuffixes* suffixes;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {member_load::Uniform{}, &local, {"q[0] qx | qy | q"}},
        {member_load::Uniform{}, &global, {"q[0] qX | qY | q"}},
        {member_load::PartialUniform{},
         &global,
         {"Start (from start node)", "End (from start node)", "q[0] qX | qY | q"}},
        {member_load::LinearlyVarying{},
         &local,
         {"Start (from start node)", "End (from start node)", "q[1] qx at start | qy at start | q at start",
          "q[2] qx at end | qy at end | q at end"}},
        {member_load::ConcentratedForce{}, &local, {"Position (from start node)", "F[0] Fx | Fy | F"}},
        {member_load::ConcentratedForce{}, &global, {"Position (from start node)", "F[0] FX | FY | F"}},
        {member_load::ConcentratedMoment{}, &global, {"Position (from start node)", "Mz"}},
        {member_load::Thermal{}, &local, {"\u0394T uniform", "\u0394T +y face \u2212 \u2212y face"}},
    };
    for (const Case& c : cases) {
        // The rows point into the kind they are built from, so a modifiable copy is needed; the
        // table itself is const.
        MemberLoadKind kind = c.kind;
        EXPECT_EQ(describe(member_load_rows(kind, *c.suffixes)), c.rows) << kind.index();
    }
}

// Writing through a row's pointers changes the load directly. The pointers refer to the
// alternative held by the variant, so rows are usable only while `kind` lives and keeps that
// alternative; a change of kind calls for new rows.
TEST(MemberLoadForm, RowsEditTheFieldsOfTheirKind) {
    MemberLoadKind kind = member_load::LinearlyVarying{};
    const std::vector<FormRow> rows = member_load_rows(kind, suffixes_for(LoadCoordinateSystem::Local));
    ASSERT_EQ(rows.size(), 4u);
    *rows[0].value = 1.0;
    *rows[1].value = 9.5;  // beyond any member: the form takes it as typed
    *rows[2].x = 2.0;
    *rows[2].y = -3.0;
    *rows[3].x = 4.0;
    *rows[3].y = -5.0;
    // Position rows come first, then the start vector and the end vector. Swapping any two of them
    // would show, since the six values differ.
    EXPECT_EQ(kind, MemberLoadKind(member_load::LinearlyVarying{1.0, 9.5, 2.0, -3.0, 4.0, -5.0}));

    MemberLoadKind moment = member_load::ConcentratedMoment{};
    const std::vector<FormRow> m = member_load_rows(moment, suffixes_for(LoadCoordinateSystem::Global));
    // Row 0 is the position, so the moment's value is in row 1.
    EXPECT_EQ(m[1].type, Type::Moment);
    *m[1].value = -1500.0;
    EXPECT_EQ(std::get<member_load::ConcentratedMoment>(moment).mz, -1500.0);

    MemberLoadKind thermal = member_load::Thermal{};
    const std::vector<FormRow> t = member_load_rows(thermal, suffixes_for(LoadCoordinateSystem::Local));
    // The row type selects the temperature format; the second row edits the difference between the
    // two faces.
    EXPECT_EQ(t[0].type, Type::Temperature);
    *t[1].value = -12.5;
    EXPECT_EQ(std::get<member_load::Thermal>(thermal).delta_t_gradient, -12.5);
}

// A bare number is read as kelvin and the unit may be typed. Non-finite numbers, units of another
// quantity, empty text and a unit without a number are refused with nullopt, not read as zero.
TEST(MemberLoadForm, TemperatureFieldsAndGridIds) {
    const unit_field::FieldFormat f = temperature_format();
    EXPECT_EQ(unit_field::display_text(-12.5, f), "-12.500 K");
    EXPECT_EQ(f.parse("-7"), -7.0);
    EXPECT_EQ(f.parse("20 K"), 20.0);
    for (const char* refused : {"inf", "nan", "5 kN", "", "K"})
        EXPECT_EQ(f.parse(refused), std::nullopt) << refused;
    EXPECT_EQ(f.speed, 0.5);
    // The tool template and each load need grid ids of their own, otherwise two forms would share
    // one grid id.
    EXPECT_NE(member_load_grid_id("tool_member_load"), member_load_grid_id(MemberLoadId{3}));
    EXPECT_NE(member_load_grid_id(MemberLoadId{3}), member_load_grid_id(MemberLoadId{4}));
}

}  // namespace member_load_form_test
}  // namespace qv::gui::load_forms
