/*
 * Checks the rules for material properties, section dimensions, built-up parts and whole sections,
 * with values on and just beyond their limits. Materials return a list of problems, while the
 * shape, part and section checks return one optional phrase, where nullopt means accepted. The
 * phrases are compared in full in nearly all cases, so the echoed numbers and units are pinned as
 * well. Built-up shapes go through the part check, and whole sections add the rotation rule and
 * the computed area.
 */
#include "core/validation/property_checks.hpp"
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace property_checks_test {

// One bad value does not hide the others: the list has an entry for each faulty property. 0.5 is
// refused for ν because the interval is open at both ends.
TEST(MaterialValidate, AllFourProblemsInOrder) {
    Material m;
    m.young_modulus = 0.0;
    m.poisson_ratio = 0.5;
    m.density = -1.0;
    m.thermal_expansion = kNaN;
    EXPECT_EQ(m.validate(), (std::vector<std::string>{
                                "Young's modulus E = 0 Pa; it must be finite and positive",
                                "Poisson's ratio ν = 0.5; it must lie in (-1, 0.5)",
                                "density ρ = -1 kg/m³; it must be finite and not negative",
                                "thermal expansion α = NaN 1/K; it must be finite and not negative",
                            }));
}

TEST(MaterialValidate, BoundsOfEachProperty) {
    // 5e-324 is the smallest positive double, so E merely has to be above zero. -0.0 compares
    // equal to zero and passes as not negative, while -1e-300 is refused however small it is. Each
    // faulty row breaks one property, which keeps the count at 1.
    const struct {
        double e, nu, rho, alpha;
        std::size_t problems;
    } cases[] = {
        {210e9, 0.4999, 7850, 1.2e-5, 0},
        {210e9, -0.9999, 0, 0, 0},
        {5e-324, 0.3, -0.0, -0.0, 0},
        {kInf, 0.3, 1, 0, 1},
        {-1, 0.3, 1, 0, 1},
        {210e9, -1.0, 1, 0, 1},
        {210e9, kNaN, 1, 0, 1},
        {210e9, 0.3, kInf, 0, 1},
        {210e9, 0.3, 1, -1e-300, 1},
    };
    for (const auto& c : cases) {
        Material m;
        m.young_modulus = c.e;
        m.poisson_ratio = c.nu;
        m.density = c.rho;
        m.thermal_expansion = c.alpha;
        EXPECT_EQ(m.validate().size(), c.problems) << c.e << " " << c.nu << " " << c.rho;
    }
}

TEST(ShapeDimensions, AcceptedShapesAtTheirLimits) {
    const SectionShape accepted[] = {
        shape::Rectangular{0.2, 0.3},
        shape::Circular{5e-324},
        shape::Generic{kNaN, kNaN},  // checked by Section::validate
        shape::IProfile{0.2, 0.1, 0.006, 0.01, 0.012},
        shape::IProfile{0.3, 0.04, 0.02, 0.01, 0.01},  // b = t_w + 2r exactly
        shape::Channel{0.3, 0.03, 0.02, 0.01, 0.01},   // b = t_w + r exactly
        shape::TaperedI{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14},
        shape::TaperedI{0.2, 0.1, 0.01, 0.015, 0.0, 0.0, 0.0},
        shape::AsymmetricI{0.5, 0.3, 0.02, 0.2, 0.015, 0.2},  // t_w = smaller flange
        shape::TSection{0.2, 0.1, 0.1, 0.01},                 // t_w = b
        shape::Angle{0.1, 0.08, 0.01, 0.0},
        shape::HollowRectangular{0.2, 0.1, 0.0049},
        shape::HollowCircular{0.1, 0.0049},
    };
    for (const auto& s : accepted) {
        // The index of the variant tells which kind of shape failed.
        EXPECT_EQ(shape::check_dimensions(s), std::nullopt) << s.index();
    }
}

TEST(ShapeDimensions, RefusedShapesAndTheirPhrases) {
    const struct {
        SectionShape shape;
        const char* phrase;
    } cases[] = {
        {shape::Rectangular{0.0, kNaN}, "width 0 m and height NaN m; both must be finite and positive"},
        {shape::Circular{-kInf}, "diameter -inf m; it must be finite and positive"},
        {shape::IProfile{0.2, 0.1, 0.006, 0.05, 0.05},  // 2·(t_f + r) = h
         "profile h = 0.2 m, b = 0.1 m, t_w = 0.006 m, t_f = 0.05 m, r = 0.05 m; the flanges, "
         "web and fillets do not fit in the outline"},
        {shape::IProfile{0.2, 0.1, 0.006, 0.01, -0.001},
         "profile h = 0.2 m, b = 0.1 m, t_w = 0.006 m, t_f = 0.01 m, r = -0.001 m; dimensions "
         "must be finite and positive, r finite and not negative"},
        {shape::Channel{0.3, 0.029, 0.02, 0.01, 0.01},
         "profile h = 0.3 m, b = 0.029 m, t_w = 0.02 m, t_f = 0.01 m, r = 0.01 m; the flanges, "
         "web and fillets do not fit in the outline"},
        {shape::TaperedI{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 1.0},
         "tapered I h = 0.2 m, b = 0.09 m, t_w = 0.0075 m, t_f = 0.0113 m, r1 = 0.0075 m, r2 = "
         "0.0045 m, slope = 1; the flanges, web and fillets do not fit in the outline (the slope "
         "must stay below 1)"},
        {shape::TaperedI{0.2, 0.09, 0.0075, 0.0113, 0.0075, kNaN, 0.14},
         "tapered I h = 0.2 m, b = 0.09 m, t_w = 0.0075 m, t_f = 0.0113 m, r1 = 0.0075 m, r2 = "
         "NaN m, slope = 0.14; dimensions must be finite and positive, radii and slope finite "
         "and not negative"},
        {shape::AsymmetricI{0.035, 0.3, 0.02, 0.2, 0.015, 0.01},  // flanges = h
         "plate girder h = 0.035 m, top flange 0.3 × 0.02 m, bottom flange 0.2 × 0.015 m, t_w = "
         "0.01 m; dimensions must be positive, the flanges thinner than h together and the web "
         "no wider than either flange"},
        {shape::TSection{0.2, 0.1, 0.01, 0.2},
         "T section h = 0.2 m, b = 0.1 m, t_w = 0.01 m, t_f = 0.2 m; dimensions must be positive "
         "with t_f < h and t_w ≤ b"},
        {shape::Angle{0.1, 0.02, 0.01, 0.01},
         "angle h = 0.1 m, b = 0.02 m, t = 0.01 m, r = 0.01 m; dimensions must be positive (r not "
         "negative) with t + r below both legs"},
        {shape::HollowRectangular{0.2, 0.1, 0.05},
         "hollow section b = 0.2 m, h = 0.1 m, t = 0.05 m; dimensions must be positive with 2t "
         "below both sides"},
        {shape::HollowCircular{0.1, 0.05},
         "tube D = 0.1 m, t = 0.05 m; dimensions must be positive with 2t < D"},
        {shape::BuiltUp{}, "a built-up section with no parts"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shape::check_dimensions(c.shape), std::optional<std::string>(c.phrase));
    }
}

TEST(ShapeDimensions, TaperedFitConditions) {
    // Each breaks one fit condition while every number stays positive.
    const shape::TaperedI refused[] = {
        {0.2, 0.01, 0.01, 0.0113, 0.0, 0.0, 0.1},         // t_w = b
        {0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0, 0.99},   // slope close to 1: flange face too high
        {0.02, 0.09, 0.0075, 0.0113, 0.0075, 0.0, 0.14},  // flanges deeper than the section
        {0.2, 0.09, 0.0075, 0.0113, 0.03, 0.03, 0.14},    // arcs overlap on the flange face
    };
    // In the third shape the flanges alone need 2 · 0.0113 = 0.0226 m of a 0.02 m height. In the
    // fourth the radii add up to 0.06 m, but the flange projects just (0.09 - 0.0075) / 2 =
    // 0.04125 m from the web.
    for (const auto& s : refused) {
        const auto phrase = shape::check_dimensions(s);
        ASSERT_TRUE(phrase.has_value());
        // The ending is compared alone because the dimensions before it differ from shape to
        // shape. It also separates a failed fit from the message about numbers that are not finite
        // or positive.
        EXPECT_TRUE(phrase->ends_with("do not fit in the outline (the slope must stay below 1)")) << *phrase;
    }
}

TEST(BuiltUpParts, FirstProblemNamesThePart) {
    SectionPart flange{std::nullopt, shape::Rectangular{0.2, 0.02}, "top", 0.0, 0.1};
    SectionPart web{std::nullopt, shape::Rectangular{0.01, 0.0}, "web", 0.0, 0.0};
    SectionPart unlabelled{std::nullopt, shape::Rectangular{0.2, 0.02}, std::nullopt, kInf, 0.0};
    EXPECT_EQ(sections::check_parts(std::vector{flange}), std::nullopt);
    EXPECT_EQ(sections::check_parts(std::vector{flange, web}),
              "part 2 (web): width 0.01 m and height 0 m; both must be finite and positive");
    // The check stops at the first faulty part: the web, now third, still has zero height but is
    // not mentioned. A part without a label is named by its number alone, counted from 1.
    EXPECT_EQ(sections::check_parts(std::vector{flange, unlabelled, web}),
              "part 2 with offset (inf, 0) m; offsets must be finite");
    // The offsets come before the shape.
    web.offset_y = kNaN;
    // The web now has a NaN offset and a zero height, and the offset wins.
    EXPECT_EQ(sections::check_parts(std::vector{web}),
              "part 1 (web) with offset (0, NaN) m; offsets must be finite");
    // Labels are shown as stored.
    flange.label = " top ";
    flange.shape = shape::Circular{0.0};
    EXPECT_EQ(sections::check_parts(std::vector{flange}),
              "part 1 ( top ): diameter 0 m; it must be finite and positive");
    // Called through the shape, the same part gives the same phrase, with no prefix for the
    // enclosing section.
    EXPECT_EQ(shape::check_dimensions(shape::BuiltUp{{flange}}),
              "part 1 ( top ): diameter 0 m; it must be finite and positive");
}

TEST(SectionValidate, GenericNumbersAndRotation) {
    Section s{shape::Generic{0.01, 0.0}, "G", SectionId{1}, false};
    EXPECT_EQ(s.validate(), std::nullopt);
    EXPECT_EQ(s.check_rotatable(), std::nullopt);
    // The flag stays set for the rest of this test. The bad area and inertia below are still what
    // gets reported, so the numbers are checked before the rotation.
    s.rotated_90 = true;
    EXPECT_EQ(s.validate(), "a generic section has no geometry to rotate");
    EXPECT_EQ(s.check_rotatable(), "a generic section has no geometry to rotate");
    s.shape = shape::Generic{0.0, 1e-5};
    EXPECT_EQ(s.validate(), "area A = 0 m²; it must be finite and positive");
    s.shape = shape::Generic{0.01, -1e-5};
    EXPECT_EQ(s.validate(), "inertia I = -0.00001 m⁴; it must be finite and not negative");
}

TEST(SectionValidate, DimensionsThenComputedProperties) {
    Section s{shape::HollowCircular{0.1, 0.05}, "T", SectionId{1}, false};
    EXPECT_EQ(s.validate(), "tube D = 0.1 m, t = 0.05 m; dimensions must be positive with 2t < D");
    // Sound dimensions whose area underflows to zero.
    s.shape = shape::Rectangular{1e-200, 1e-200};
    // 1e-200 · 1e-200 = 1e-400 lies below the smallest double and becomes 0. The word "computed"
    // sets this apart from an area entered for a generic section.
    EXPECT_EQ(s.validate(), "computed area A = 0 m²; it must be finite and positive");
    // And whose area overflows.
    s.shape = shape::Rectangular{1e200, 1e200};
    // 1e200 · 1e200 = 1e400 is beyond the largest double and becomes inf, although both sides are
    // finite and positive.
    EXPECT_EQ(s.validate(), "computed area A = inf m²; it must be finite and positive");
    s.shape = shape::Rectangular{0.2, 0.3};
    s.rotated_90 = true;
    // A rectangle has geometry to turn, so the flag that a generic section may not carry is
    // accepted here.
    EXPECT_EQ(s.validate(), std::nullopt);
    EXPECT_EQ(s.check_rotatable(), std::nullopt);
}

}  // namespace property_checks_test
}  // namespace qv
