/*
 * Checks computeSheetRolling against values worked out by hand, with cases on both shape factor
 * branches and one at the boundary between them. The computed quantities are compared within
 * tolerances relative to their size. The shown values are compared exactly, since they are already
 * rounded for display.
 */
#include "sheet_rolling/sheet_rolling_calc.h"

#include <gtest/gtest.h>

namespace zedezuva {
namespace {

// Expected values computed independently, step by step as the formulas read.
TEST(SheetRollingCalc, MatchesIndependentlyComputedValuesOnBothShapeFactorBranches) {
    // Each case holds the computed intermediates, then the power and speed as rounded for display.
    struct Case {
        SheetRollingInput in;
        double contactLength, shapeFactor, flowStress, force, power, speed;
        double shownPower, shownSpeed;
    };
    // In the first case the contact length is √(300/2 · (2 − 1,5)) = √75 = 8,66. The speed is 1 ·
    // 60000 / (π · 300) = 63,66, shown as 63,7, while the power is shown to two decimals as
    // 180,72.
    const Case cases[] = {
        // Thin strip under large rolls: mean thickness below the contact length.
        {{37, 2, 1.5, 1000, 1, 300, 1, 1.2, 0.9},
         8.660254037844387,
         1.2268855223944122,
         192.13267031780725,
         2347652.0649343086,
         180.7223402204539,
         63.6620310097753,
         180.72,
         63.7},
        {{43, 3, 2.2, 250, 0.75, 350, 3, 1.5, 0.8},
         11.83215956619923,
         1.2062999652495903,
         228.38507357349167,
         937184.0716943567,
         89.10732438633157,
         122.77677409028095,
         89.11,
         122.8},
        // Thick plate: the linear shape factor.
        {{37, 10, 9.5, 500, 0.5, 200, 1, 1.2, 0.9},
         7.0710678118654755,
         1.1136574669941302,
         114.5369349592746,
         518620.927193883,
         24.44802496560329,
         47.746523257331475,
         24.45,
         47.7},
        // Mean thickness equal to the contact length takes the linear branch.
        {{37, 2, 1, 100, 1, 4.5, 1, 1.2, 0.9},
         1.5,
         1.0,
         250.13531853831873,
         43148.34244785998,
         38.354082175875526,
         4244.135400651687,
         38.35,
         4244.1},
    };
    for (const Case& c : cases) {
        const SheetRollingResult r = computeSheetRolling(c.in);
        // The tolerance is scaled by the expected value. The shape factor stays close to 1 on
        // every case, so it uses a plain absolute tolerance instead.
        EXPECT_NEAR(r.contactLength, c.contactLength, 1e-12 * c.contactLength) << c.in.rollDiameter;
        EXPECT_NEAR(r.shapeFactor, c.shapeFactor, 1e-12) << c.in.rollDiameter;
        EXPECT_NEAR(r.flowStress, c.flowStress, 1e-9 * c.flowStress) << c.in.rollDiameter;
        EXPECT_NEAR(r.rollForce, c.force, 1e-9 * c.force) << c.in.rollDiameter;
        EXPECT_NEAR(r.requiredPower, c.power, 1e-9 * c.power) << c.in.rollDiameter;
        EXPECT_NEAR(r.requiredSpeed, c.speed, 1e-9 * c.speed) << c.in.rollDiameter;
        // Exact equality holds because the shown values come from rounding, which gives the same
        // double each time.
        EXPECT_DOUBLE_EQ(r.shownPower, c.shownPower);
        EXPECT_DOUBLE_EQ(r.shownSpeed, c.shownSpeed);
    }
}

}  // namespace
}  // namespace zedezuva
