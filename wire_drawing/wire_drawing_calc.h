// The cold wire drawing calculation: the drawing force of a wire pulled
// through a conical die and the power and output speed of its drive.
#pragma once

namespace zedezuva {

struct WireDrawingInput {
    double tensileStrength;  // R_m [kg/mm²]
    double inletDiameter;    // d0 [mm]
    double outletDiameter;   // d1 [mm], below d0
    double outletSpeed;      // v [m/s]
    double dieAngle;         // α [degrees], the half angle of the conical die
    double drumDiameter;     // D [mm]
    double ratio;            // i between drum and gear unit
    double safetyFactor;     // s
    double efficiency;       // η
};

struct WireDrawingResult {
    double flowStress;       // mean flow stress k_f [N/mm²]
    double shownFlowStress;  // k_f / 10 rounded to whole numbers
    double drawingForce;     // F [N]
    double requiredPower;    // P_d · s / η [kW], unrounded
    double shownPower;       // the required power rounded to two places
    double requiredSpeed;    // output speed of the gear unit [rpm], unrounded
    double shownSpeed;       // the required speed rounded to one place
};

// Drawing force of a wire pulled through a conical die, from a flow-stress
// model of the material, and the power and speed the drive must give.
WireDrawingResult computeWireDrawing(const WireDrawingInput& in);

}  // namespace zedezuva
