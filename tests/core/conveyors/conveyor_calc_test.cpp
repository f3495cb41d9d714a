/*
 * Checks computeConveyor for each conveyor design against precomputed load per metre, force,
 * torque, drum speed, power and moving mass. Bulk load is given as a rate; piece loads are given
 * as a mass and a spacing. The file also checks pieceCount, which turns a length and a spacing
 * into a whole number of pieces. The piece cases feed that count into their load per metre.
 */
#include <gtest/gtest.h>

#include "conveyors/conveyor_calc.h"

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
    // (3.6 · 1.5). The drum speed of 71.62 equals 1.5 m/s divided by the circumference of a 400 mm
    // drum, times 60.
    auto bulk = [](ConveyorDesign design, double angle) {
        ConveyorInput in{design, BulkLoad{100}, std::nullopt, angle, 1.5, 10, 108, 25, 50, 400,
                         1,      1.2,           0.005,        1.2,   0.8};
        // Designs other than the rubber belt carry no belt or roller mass. So the chain version of
        // the bulk case has a moving mass of 925.93, the load alone (18.518 · 50), against 1925.93
        // with the belt.
        if (design != ConveyorDesign::RubberBelt) in.beltMass = in.rollerDiameter = in.rollerBearingDiameter = 0;
        return in;
    };
    // Piece loads trace through pieceCount: PieceLoad{20, 3} over 10 m gives four pieces, and 80
    // kg / 10 m = 8. Torque is force times drum radius, for example 4497.46 · 0.2 = 899.49.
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
    // The expected counts follow floor(length / spacing + 0.01) + 1. So 2.99 / 1 becomes 3.00 and
    // counts 4, while 2.98 / 1 becomes 2.99 and counts 3.
    const Case cases[] = {{10, 3, 4}, {9, 3, 4}, {6, 1, 7}, {2, 3, 1}, {2.97, 1, 3}, {2.98, 1, 3}, {2.99, 1, 4}};
    for (const Case& c : cases) EXPECT_EQ(pieceCount(c.length, c.spacing), c.count) << c.length << "/" << c.spacing;
}

}  // namespace
}  // namespace zedezuva
