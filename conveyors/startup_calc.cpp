/*
 * Computes the conveyor start-up time, with a rubber belt adding its rollers' and drums' rounded
 * inertia to the moving mass.
 */
#include "conveyors/startup_calc.h"

#include <cmath>

#include "shell/number_text.h"

namespace zedezuva {

double roundedInertia(double diameter, double mass, double count) {
    // Diameters are in mm, so halving and dividing by 1000 gives the radius in metres.
    const double radius = diameter / 2000;
    // For example, 100 mm, 10 kg and 4 rollers give 0,05² × 5 × 4 = 0,05, which rounds to 0.
    return roundHalfEven(radius * radius * (mass / 2) * count, 0);
}

// The formulas are evaluated exactly as written, in this order, because their
// rounding is part of the shown results.
std::optional<double> computeStartupTime(const StartupInput& in) {
    const double P = in.requiredPower;
    const double Pm = in.motorPower;
    double t = 0;
    if (const auto& parts = in.rubberBelt) {
        const double Jr = roundedInertia(in.rollerDiameter, parts->rollerMass, parts->rollerCount);
        const double Jd = roundedInertia(in.drumDiameter, parts->drumMass, parts->drumCount);
        const double rollerRadius = in.rollerDiameter * 0.5 / 1000;
        const double drumRadius = in.drumDiameter * 0.5 / 1000;
        const double equivalentMass =
            Jr / (rollerRadius * rollerRadius) + (Jd / (drumRadius * drumRadius) + in.movingMass);
        t = equivalentMass * in.speedPerForce / (Pm * 1.8 / P - 1);
    } else {
        t = in.speedPerForce * in.movingMass / (Pm / P - 1);
    }
    // A divisor at or below zero gives an infinite, undefined or negative time.
    if (!std::isfinite(t) || t < 0) return std::nullopt;
    return t;
}

}  // namespace zedezuva
