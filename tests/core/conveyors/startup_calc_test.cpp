/*
 * Checks the conveyor start-up helpers against fixed numbers. roundedInertia must round ties to
 * the even neighbour, and computeStartupTime must give a time for belt, chain and plastic designs,
 * with and without rotating parts, but no time when the motor is not above the required power.
 */
#include <gtest/gtest.h>

#include <utility>

#include "conveyors/startup_calc.h"

namespace zedezuva {
namespace {

// Expected values in this file were computed separately from the formulas.

TEST(StartupCalc, InertiasAreRoundedHalfToEven) {
    // A 2000 mm diameter has a radius of 1 m: the inertia is mass / 2 · count.
    const std::pair<double, double> cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}};
    // Counts 1, 3, 5 and 7 give the exact inertias 0,5, 1,5, 2,5 and 3,5, all ties: 0 and 2 show a
    // round down, 2 and 4 a round up, each to the even neighbour.
    for (const auto& [count, inertia] : cases) EXPECT_EQ(roundedInertia(2000, 1, count), inertia) << count;
    EXPECT_EQ(roundedInertia(108, 5, 100), 1);  // 0,729
    EXPECT_EQ(roundedInertia(400, 200, 2), 8);
}

TEST(StartupCalc, StartupTimeOnTheRubberBeltAndOnOtherDesigns) {
    struct Case {
        const char* what;
        StartupInput in;
        double time;
    };
    const RotatingParts parts{5, 100, 200, 2};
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
        // ASSERT ends this case before the empty optional could be dereferenced on the next line.
        ASSERT_TRUE(t) << c.what;
        EXPECT_NEAR(*t, c.time, 1e-12) << c.what;
    }
}

TEST(StartupCalc, NoTimeWithoutAMotorAboveTheRequiredPower) {
    // Equal powers (2 and 2) are refused like a lower one (2 and 1), so the motor must be strictly
    // above.
    EXPECT_FALSE(computeStartupTime({0, 100, 0.001, 400, 2, 2, std::nullopt}));
    EXPECT_FALSE(computeStartupTime({0, 100, 0.001, 400, 2, 1, std::nullopt}));
}

}  // namespace
}  // namespace zedezuva
