/*
 * Turns the wire and die geometry into a drawing force from a strain-hardening flow stress, then
 * into the drive's power and the gear unit's output speed.
 */
#include "wire_drawing/wire_drawing_calc.h"

#include <cmath>

#include "shell/number_text.h"

namespace zedezuva {

WireDrawingResult computeWireDrawing(const WireDrawingInput& in) {
    const double d0 = in.inletDiameter;
    const double d1 = in.outletDiameter;
    const double inletArea = d0 * d0 * 3.14159 / 4;
    const double outletArea = d1 * d1 * 3.14159 / 4;
    // Logarithmic strain ln(A0/A1); d0 = 2 and d1 = 1 give ln 4 ≈ 1,386, and equal diameters give
    // 0 and so no force.
    const double strain = std::log(inletArea / outletArea);
    // The 9,81 turns kg/mm² into N/mm².
    const double flowStress = (in.tensileStrength * std::pow(strain, 0.3)) / 1.3 * 9.81;

    const double meanDiameter = (d1 + d0) / 2;
    const double contactLength = (d0 - d1) / 2 / std::sin(in.dieAngle * 3.14159 / 180);
    const double shearFactor = 0.88 + (0.12 * meanDiameter) / contactLength;
    // Friction coefficient 0,05; this factor takes π as 3,1415.
    const double frictionFactor = 0.05 / std::tan(in.dieAngle * 3.1415 / 180) + 1;
    const double force = flowStress * ((frictionFactor * shearFactor) * strain) * outletArea;
    // N times m/s over 1000 gives kW.
    const double drawingPower = force * in.outletSpeed / 1000;

    WireDrawingResult r{};
    r.flowStress = flowStress;
    r.shownFlowStress = roundHalfEven(flowStress / 10, 0);
    r.drawingForce = force;
    r.requiredPower = drawingPower * in.safetyFactor / in.efficiency;
    r.shownPower = roundHalfEven(r.requiredPower, 2);
    // Drum rpm v·60/(π·D/1000), times i; v = 1 and D = 500 give about 38,2 rpm at i = 1.
    r.requiredSpeed = (in.outletSpeed * 60 / 3.14159) / in.drumDiameter * 1000 * in.ratio;
    r.shownSpeed = roundHalfEven(r.requiredSpeed, 1);
    return r;
}

}  // namespace zedezuva
