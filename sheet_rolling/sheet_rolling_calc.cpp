/*
 * Turns the pass, the rolls and the drive factors into roll force, power and drive speed in one
 * stateless step. The contact length comes from the reduction and the roll radius. A shape factor
 * follows, whose formula depends on whether the mean thickness reaches the contact length. The
 * flow stress comes from the logarithmic strain, and force, power and speed follow from these.
 */
#include "sheet_rolling/sheet_rolling_calc.h"

#include <cmath>

#include "shell/number_text.h"

namespace zedezuva {

namespace {

// Friction coefficient between strip and rolls.
constexpr double kFriction = 0.08;

}  // namespace

SheetRollingResult computeSheetRolling(const SheetRollingInput& in) {
    const double h0 = in.entryThickness;
    const double h1 = in.exitThickness;
    const double d = in.rollDiameter;
    // h1 below h0 keeps the root's argument positive; D = 500 with a pass from 2 to 1 mm gives ld
    // = √(1 · 250) ≈ 15,8 mm.
    const double contactLength = std::sqrt((h0 - h1) * (d / 2));
    const double meanThickness = (h1 + h0) / 2;
    const double ratio = meanThickness / contactLength;
    double shapeFactor = 0;
    if (ratio >= 1) {
        shapeFactor = 0.7 + ratio * 0.3;
    } else {
        // (e^x - 1) / x, with e taken as 2,7183.
        const double x = (contactLength * kFriction) / meanThickness;
        shapeFactor = (std::pow(2.7183, x) - 1) * ((meanThickness / kFriction) / contactLength);
    }
    const double strain = std::log(h0 / h1);
    const double flowStress = ((std::pow(strain, 0.3) * in.tensileStrength) / 1.3) * 9.81;
    const double force = (((contactLength * 1.15) * in.width) * shapeFactor) * flowStress;
    // Both rolls, each with the torque F · ld / 2, at the angular speed 2v / D.
    const double power = ((force * contactLength) * ((in.exitSpeed * 2) / d)) / 1000;

    SheetRollingResult r{};
    r.contactLength = contactLength;
    r.shapeFactor = shapeFactor;
    r.flowStress = flowStress;
    r.rollForce = force;
    // S and η scale only the reported power; the force and the unrounded values stay as computed.
    r.requiredPower = (in.safetyFactor * power) / in.efficiency;
    r.shownPower = roundHalfEven(r.requiredPower, 2);
    // v · 60 / (π · D) · 1000 turns m/s at the roll surface into roll rpm, and times i gives the
    // gear unit's side.
    r.requiredSpeed = ((((in.exitSpeed * 60) / 3.14159) / d) * 1000) * in.ratio;
    r.shownSpeed = roundHalfEven(r.requiredSpeed, 1);
    return r;
}

}  // namespace zedezuva
