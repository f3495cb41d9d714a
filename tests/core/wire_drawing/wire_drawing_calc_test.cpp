/*
 * Checks computeWireDrawing against four input sets whose flow stress, drawing force, required
 * power and required speed were worked out by hand, to a relative tolerance of 1e-9. Each case
 * also fixes the rounded values the form shows, so a change in either the formulas or the display
 * rounding fails here.
 */
#include "wire_drawing/wire_drawing_calc.h"

#include <gtest/gtest.h>

namespace zedezuva {
namespace {

// Expected values computed independently, step by step as the formulas read.
TEST(WireDrawingCalc, MatchesIndependentlyComputedValues) {
    // One input paired with its full-precision results and with the rounded values the form
    // displays.
    struct Case {
        WireDrawingInput in;
        double flowStress, force, power, speed;
        double shownFlowStress, shownPower, shownSpeed;
    };
    // In every case the expected power equals force · v · safety / efficiency / 1000 (288,18 · 10
    // · 1,2 / 0,9 / 1000 = 3,842) and the speed equals v · 60000 / (π · D) · ratio (10 · 60000 /
    // (π · 500) · 1 = 381,97). The last two cases change only the die angle, so flow stress and
    // speed stay at the reference values.
    const Case cases[] = {
        // St37 through a 6° die: the station's reference case.
        {{37, 2, 1.6, 10, 6, 500, 1, 1.2, 0.9},
         219.1854291249101,
         288.18044960536986,
         3.842405994738264,
         381.97218605865186,
         22,
         3.84,
         382},
        {{60, 5, 4, 2.5, 8, 400, 2, 1.5, 0.85},
         355.43583101336776,
         2784.457257174074,
         12.284370252238563,
         238.7326162866574,
         36,
         12.28,
         238.7},
        // Nearly flat and very steep dies.
        {{37, 2, 1.6, 10, 89, 500, 1, 1.2, 0.9},
         219.1854291249101,
         385.793560173946,
         5.143914135652612,
         381.97218605865186,
         22,
         5.14,
         382},
        {{37, 2, 1.6, 10, 0.5, 500, 1, 1.2, 0.9},
         219.1854291249101,
         1177.2101700073215,
         15.69613560009762,
         381.97218605865186,
         22,
         15.7,
         382},
    };
    for (const Case& c : cases) {
        const WireDrawingResult r = computeWireDrawing(c.in);
        // The die angle differs in every case, so streaming it names the failing case.
        EXPECT_NEAR(r.flowStress, c.flowStress, 1e-9 * c.flowStress) << c.in.dieAngle;
        EXPECT_NEAR(r.drawingForce, c.force, 1e-9 * c.force) << c.in.dieAngle;
        EXPECT_NEAR(r.requiredPower, c.power, 1e-9 * c.power) << c.in.dieAngle;
        EXPECT_NEAR(r.requiredSpeed, c.speed, 1e-9 * c.speed) << c.in.dieAngle;
        // The shown values are compared as doubles, so the rounding must land exactly on 3.84,
        // 12.28 and the others.
        EXPECT_DOUBLE_EQ(r.shownFlowStress, c.shownFlowStress);
        EXPECT_DOUBLE_EQ(r.shownPower, c.shownPower);
        EXPECT_DOUBLE_EQ(r.shownSpeed, c.shownSpeed);
    }
}

}  // namespace
}  // namespace zedezuva
