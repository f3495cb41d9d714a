/*
 * Checks the conveyor capacity calculation against precomputed numbers. It covers the usable width
 * derived from a belt width, the fixed list of belt widths with their middle roller lengths, and
 * computeCapacity. computeCapacity returns an optional result holding the heaped area, trough
 * area, reduction and capacity. A separate test pins the inputs for which computeCapacity gives no
 * result at all.
 */
#include <gtest/gtest.h>

#include <utility>

#include "conveyors/capacity_calc.h"
#include "shell/list_table.h"

namespace zedezuva {
namespace {

// Expected values in this file were computed separately from the formulas.

TEST(CapacityCalc, UsableWidthAndProposals) {
    // The ratios differ (400/500 is 0.8, 670/800 is 0.8375), so these pairs pin the usable width
    // at several widths rather than as one fixed factor.
    const std::pair<double, double> widths[] = {{500, 400}, {800, 670}, {1800, 1570}, {2000, 1750}, {2200, 1950}};
    for (const auto& [B, b] : widths) EXPECT_DOUBLE_EQ(usableWidth(B), b) << B;
    ASSERT_EQ(beltWidths().size(), 14u);
    EXPECT_EQ(findItem(beltWidths(), "1400")->middleRollerLength, 530);
    EXPECT_EQ(findItem(beltWidths(), "3000")->middleRollerLength, 1100);
    // The lookup compares the text exactly: the same width with a trailing space finds nothing and
    // yields null.
    EXPECT_EQ(findItem(beltWidths(), "1400 "), nullptr);
}

TEST(CapacityCalc, CrossSectionReductionAndCapacity) {
    struct Case {
        const char* what;
        CapacityInput in;
        double heaped, trough, reduction, capacity;
    };
    // "Kuru kum": β = 30, γ = 15; B = 800 gives b = 670.
    const Case cases[] = {
        {"three rollers, level",
         {0, 1.5, 30, 15, 670, 315, 30, 1},
         55920.7085439062,
         41598.82805673105,
         0.9999851017503624,
         789.8964782149152},
        {"three rollers, 10°",
         {10, 1.5, 30, 15, 670, 315, 30, 1},
         55920.7085439062,
         41598.82805673105,
         0.9642911612295223,
         761.7015402486664},
        {"three rollers, at the material angle",
         {30, 1.5, 30, 15, 670, 315, 30, 1},
         55920.7085439062,
         41598.82805673105,
         0.42656917277085604,
         336.9505072595215},
        {"flat, level", {0, 1.5, 30, 15, 670, 0, 0, 1}, 64793.067782241626, 0, 0.9999740190988516, 524.8102136396151},
        {"two rollers, level",
         {0, 1.5, 30, 15, 670, 0, 30, 1},
         48594.82565324242,
         48594.82565324242,
         0.9999870095494259,
         787.2259490298981},
        {"two rollers, steeper than the material",
         {30, 1.5, 30, 15, 670, 0, 20, 1},
         57213.73093441284,
         36068.39440104557,
         0.38665922620585114,
         292.15399464846905},
        {"cement, three rollers, 1400 mm",
         {5, 2, 35, 12.5, 1210, 530, 20, 0.8},
         239215.1530296362,
         98785.07763079899,
         0.9917638437237603,
         2413.5581371630374},
        {"wheat flour, two rollers, 2200 mm",
         {40, 1, 49, 5.5, 1950, 0, 45, 0.5},
         546784.4113071803,
         475312.4999995816,
         0.7453499445861673,
         754.2016774421459},
        {"no speed", {0, 0, 30, 15, 670, 315, 30, 1}, 55920.7085439062, 41598.82805673105, 0.9999851017503624, 0},
    };
    // The "no speed" case keeps the areas and reduction of the level three-roller case but gives
    // capacity 0, so speed only scales the final capacity. Reduction is held to 1e-12, the areas
    // only to 1e-6.
    for (const Case& c : cases) {
        const auto r = computeCapacity(c.in);
        ASSERT_TRUE(r) << c.what;
        EXPECT_NEAR(r->heapedArea, c.heaped, 1e-6) << c.what;
        EXPECT_NEAR(r->troughArea, c.trough, 1e-6) << c.what;
        EXPECT_NEAR(r->reduction, c.reduction, 1e-12) << c.what;
        EXPECT_NEAR(r->capacity, c.capacity, 1e-9) << c.what;
    }
}

TEST(CapacityCalc, MaterialSlidesBackOffABeltWithoutTrough) {
    const CapacityInput cases[] = {
        {30, 1.5, 30, 15, 670, 0, 0, 1},     // flat at the material angle
        {45, 1.5, 30, 15, 670, 0, 0, 1},     // flat and steeper
        {30, 1.5, 30, 15, 670, 670, 30, 1},  // the middle roller takes the whole width
    };
    // Each of these must give an empty result: a flat belt at β = 30 or steeper, and a
    // three-roller belt whose middle roller length equals b = 670. The cases treat that last belt
    // like a flat one.
    for (const CapacityInput& in : cases) EXPECT_FALSE(computeCapacity(in)) << in.conveyorAngle;
    // Just below the material angle the flat belt keeps its load.
    EXPECT_TRUE(computeCapacity({29.99, 1.5, 30, 15, 670, 0, 0, 1}));
}

}  // namespace
}  // namespace zedezuva
