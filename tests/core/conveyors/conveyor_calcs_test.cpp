/*
 * Gathers the numeric checks of the conveyor calculations, all compared with precomputed values
 * within tight tolerances. It covers computeConveyor for each design, pieceCount, the usable width
 * and the belt width list, and computeCapacity with the inputs it refuses. It also covers the
 * startup calculation. There, rotating part inertias are rounded half to even, and
 * computeStartupTime returns a time only when the motor power is above the required power.
 */
#include <gtest/gtest.h>

#include "conveyors/capacity_calc.h"
#include "conveyors/conveyor_calc.h"
#include "conveyors/startup_calc.h"

namespace zedezuva {
namespace {

// Expected values in this file were computed separately from the formulas.

TEST(ConveyorCalc, ForceTorqueSpeedAndPowerForEachDesign) {
    struct Case {
        const char* what;
        ConveyorInput in;
        double loadPerMetre, force, torque, speed, power, movingMass;
    };
    // Builds a bulk case from one worked set of values. The load per metre of 18.518 equals 100 /
    // (3.6 · 1.5), and the drum speed of 71.62 equals 1.5 m/s over the circumference of a 400 mm
    // drum, times 60.
    auto bulk = [](ConveyorDesign design, double angle) {
        ConveyorInput in{design, BulkLoad{100}, std::nullopt, angle, 1.5, 10, 108, 25, 50, 400,
                         1,      1.2,           0.005,        1.2,   0.8};
        // Non-rubber designs get no belt or roller mass. This is why the chain bulk case has a
        // moving mass of 925.93, the load alone, against 1925.93 on the rubber belt.
        if (design != ConveyorDesign::RubberBelt) in.beltMass = in.rollerDiameter = in.rollerBearingDiameter = 0;
        return in;
    };
    // Piece loads per metre come from pieceCount: four pieces of 20 kg over 10 m give 8. Torque is
    // force times drum radius, for example 4497.46 · 0.2 = 899.49.
    const Case cases[] = {
        {"bulk worked example", bulk(ConveyorDesign::RubberBelt, 10), 18.518518518518519, 4497.458634313828,
         899.4917268627656, 71.61955691367456, 10.118512920224175, 1925.9259259259259},
        {"bulk, level", bulk(ConveyorDesign::RubberBelt, 0), 18.518518518518519, 2965.2037037037035, 593.0407407407407,
         71.61955691367456, 6.671201322032858, 1925.9259259259259},
        {"bulk carried as a chain carries it", bulk(ConveyorDesign::SteelChain, 10), 18.518518518518519,
         2650.7434404249525, 530.1486880849905, 71.61955691367456, 5.963719498274274, 925.925925925926},
        {"pieces on the rubber belt",
         {ConveyorDesign::RubberBelt, std::nullopt, PieceLoad{20, 3}, 5, 0.8, 8, 89, 20, 10, 300, 2, 1.5, 0.1, 2.0,
          0.9},
         8,
         911.7043310106159,
         136.7556496515924,
         101.85892538833716,
         1.2155133956627509,
         240},
        {"pieces on the plastic belt",
         {ConveyorDesign::PlasticBelt, std::nullopt, PieceLoad{15, 3}, 0, 0.5, 4, 0, 0, 9, 250, 1, 1.0, 0.2, 1.0, 1.0},
         6.666666666666667,
         323.73,
         40.46625,
         38.19709702062643,
         0.16185269919486117,
         132},
        {"steel on steel chain",
         {ConveyorDesign::SteelChain, std::nullopt, PieceLoad{40, 2.5}, 20, 0.4, 0, 0, 0, 12, 200, 1, 2.5, 0.005, 1.2,
          0.85},
         16.666666666666668,
         892.2842319892741,
         89.22842319892742,
         38.19709702062644,
         1.0496663806365707,
         200},
        {"wood on steel chain",
         {ConveyorDesign::WoodChain, std::nullopt, PieceLoad{10, 1}, 0, 1.0, 0, 0, 0, 6, 320, 3, 1.2, 0.005, 2.0, 0.8},
         11.666666666666666,
         686.7,
         109.872,
         179.04889228418642,
         1.0299717221491167,
         70},
        {"plastic on steel chain",
         {ConveyorDesign::PlasticChain, std::nullopt, PieceLoad{5, 0.5}, 45, 0.3, 0, 0, 0, 4, 150, 1, 1.2, 0.005, 1.0,
          0.7},
         11.25,
         390.19020538264215,
         29.26426540369816,
         38.19709702062643,
         0.2006539987785945,
         45},
    };
    for (const Case& c : cases) {
        const ConveyorResult r = computeConveyor(c.in);
        EXPECT_NEAR(r.loadPerMetre, c.loadPerMetre, 1e-9) << c.what;
        EXPECT_NEAR(r.force, c.force, 1e-9) << c.what;
        EXPECT_NEAR(r.torque, c.torque, 1e-9) << c.what;
        EXPECT_NEAR(r.drumSpeed, c.speed, 1e-9) << c.what;
        EXPECT_NEAR(r.power, c.power, 1e-12) << c.what;
        EXPECT_NEAR(r.movingMass, c.movingMass, 1e-9) << c.what;
    }
}

TEST(ConveyorCalc, PieceCountAddsAHundredthBeforeCutting) {
    struct Case {
        double length, spacing, count;
    };
    // The counts follow floor(length / spacing + 0.01) + 1: 2.99 / 1 counts 4, while 2.98 / 1
    // counts 3.
    const Case cases[] = {{10, 3, 4}, {9, 3, 4}, {6, 1, 7}, {2, 3, 1}, {2.97, 1, 3}, {2.98, 1, 3}, {2.99, 1, 4}};
    for (const Case& c : cases) EXPECT_EQ(pieceCount(c.length, c.spacing), c.count) << c.length << "/" << c.spacing;
}

TEST(CapacityCalc, UsableWidthAndProposals) {
    // The ratios differ (0.8 at 500, 0.8375 at 800), so each width is pinned separately.
    const std::pair<double, double> widths[] = {{500, 400}, {800, 670}, {1800, 1570}, {2000, 1750}, {2200, 1950}};
    for (const auto& [B, b] : widths) EXPECT_DOUBLE_EQ(usableWidth(B), b) << B;
    ASSERT_EQ(beltWidths().size(), 14u);
    EXPECT_EQ(findBeltWidth("1400")->middleRollerLength, 530);
    EXPECT_EQ(findBeltWidth("3000")->middleRollerLength, 1100);
    // findBeltWidth compares the text exactly, and returns null when the text has a trailing
    // space.
    EXPECT_EQ(findBeltWidth("1400 "), nullptr);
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
    // The "no speed" case shares its areas and reduction with the level three-roller case but
    // gives capacity 0, so speed only scales the capacity.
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
    // A flat belt at or above β = 30 gives no result, and so does a middle roller as wide as b =
    // 670, which behaves like a flat belt.
    for (const CapacityInput& in : cases) EXPECT_FALSE(computeCapacity(in)) << in.conveyorAngle;
    // Just below the material angle the flat belt keeps its load.
    EXPECT_TRUE(computeCapacity({29.99, 1.5, 30, 15, 670, 0, 0, 1}));
}

TEST(StartupCalc, InertiasAreRoundedHalfToEven) {
    // A 2000 mm diameter has a radius of 1 m: the inertia is mass / 2 · count.
    const std::pair<double, double> cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}};
    // With mass 1 and radius 1, the inertia is count / 2 before rounding. A count of 1 gives 0.5,
    // which rounds to 0; 3 gives 1.5 → 2; 5 gives 2.5 → 2; 7 gives 3.5 → 4. Each half goes to the
    // even neighbour.
    for (const auto& [count, inertia] : cases) EXPECT_EQ(roundedInertia(2000, 1, count), inertia) << count;
    // A 108 mm diameter is a radius of 0.054 m: 0.054² · 5 / 2 · 100 = 0.729, which rounds to 1.
    EXPECT_EQ(roundedInertia(108, 5, 100), 1);  // 0,729
    // A radius of 0.2 m gives 0.04 · 200 / 2 · 2 = 8 exactly, so no rounding takes place.
    EXPECT_EQ(roundedInertia(400, 200, 2), 8);
}

TEST(StartupCalc, StartupTimeOnTheRubberBeltAndOnOtherDesigns) {
    struct Case {
        const char* what;
        StartupInput in;
        double time;
    };
    // Only the rubber belt cases pass RotatingParts. The drag chain case repeats the first rubber
    // belt inputs with nullopt and takes 7.38 s instead of 0.86 s.
    const RotatingParts parts{5, 100, 200, 2};
    // In the second case the motor gives 10.12 against 10.119 required, a thousandth above, and
    // that is enough for a finite time of 1.03 s.
    const Case cases[] = {
        {"rubber belt", {108, 1925.93, 0.00033352, 400, 10.119, 11, parts}, 0.86067005650965},
        {"rubber belt, motor a thousandth above",
         {108, 1925.9259259259259, 0.0003335216890169026, 400, 10.119, 10.12, parts},
         1.0290447404265521},
        {"rubber belt, few rollers",
         {108, 1925.9259259259259, 0.0003335216890169026, 400, 10.119, 11, RotatingParts{5, 2, 200, 1}},
         0.7062606656894316},
        {"drag chain", {108, 1925.93, 0.00033352, 400, 10.119, 11, std::nullopt}, 7.377752259544152},
        {"plastic belt", {0, 132, 0.001544496957340994, 250, 0.162, 0.25, std::nullopt}, 0.37531276063386154},
    };
    for (const Case& c : cases) {
        const auto t = computeStartupTime(c.in);
        ASSERT_TRUE(t) << c.what;
        EXPECT_NEAR(*t, c.time, 1e-12) << c.what;
    }
}

TEST(StartupCalc, NoTimeWithoutAMotorAboveTheRequiredPower) {
    // A motor power equal to the required power (2 and 2) or below it (1 against 2) yields an
    // empty optional rather than a time.
    EXPECT_FALSE(computeStartupTime({0, 100, 0.001, 400, 2, 2, std::nullopt}));
    EXPECT_FALSE(computeStartupTime({0, 100, 0.001, 400, 2, 1, std::nullopt}));
}

}  // namespace
}  // namespace zedezuva
