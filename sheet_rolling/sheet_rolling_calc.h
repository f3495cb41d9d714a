// The cold sheet rolling calculation: the roll force of a two-high stand and
// the power and speed of its drive.
#pragma once

namespace zedezuva {

struct SheetRollingInput {
    double tensileStrength;  // σ [kg/mm²]
    double entryThickness;   // h0 [mm]
    double exitThickness;    // h1 [mm], below h0
    double width;            // w [mm]
    double exitSpeed;        // v [m/s]
    double rollDiameter;     // D [mm]
    double ratio;            // i between gear unit and rolls
    double safetyFactor;     // S
    double efficiency;       // η
};

struct SheetRollingResult {
    double contactLength;  // projected arc of contact ld [mm]
    double shapeFactor;    // Qp
    double flowStress;     // kf [N/mm²]
    double rollForce;      // F [N]
    double requiredPower;  // S · P / η [kW], unrounded
    double shownPower;     // the required power rounded to two places
    double requiredSpeed;  // roll speed times the ratio [rpm], unrounded
    double shownSpeed;     // the required speed rounded to one place
};

// Roll force and power of a two-high stand reducing a strip from h0 to h1.
// Absurd entries may overflow: the caller checks that the results are finite.
SheetRollingResult computeSheetRolling(const SheetRollingInput& in);

}  // namespace zedezuva
