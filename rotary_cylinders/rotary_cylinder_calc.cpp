#include "rotary_cylinders/rotary_cylinder_calc.h"

#include <cmath>

namespace zedezuva {

bool wheelTooSmallForSurface(double wheelDiameter, double surfaceState) {
    const double r1 = wheelDiameter / 2;
    const double h = surfaceState / 2;
    return 3 * r1 - h < 0;
}

namespace {

// Rolling lever of the surface state: √(r1² − r1·(r1 − h)² / (r1 + h)),
// evaluated as the equal √(r1·h·(3·r1 − h) / (r1 + h)). Written the first way
// it leaves a rounding residue a hair below zero for ideal surfaces (h = 0)
// and many diameters; ideal surfaces have no lever at all.
double rollingLeverOfState(double wheelDiameter, double surfaceState) {
    if (surfaceState == 0) return 0;
    const double r1 = wheelDiameter / 2;
    const double h = surfaceState / 2;
    return std::sqrt(r1 * h * (3 * r1 - h) / (r1 + h));
}

}  // namespace

// The formulas are evaluated as written, in this order, since their rounding
// is part of the shown results. With inputs that pass the form's checks no
// divisor is zero: d1, D and η are positive, c is at least cos 45° and
// r1 + h is positive.
RotaryCylinderResult computeRotaryCylinder(const RotaryCylinderInput& in) {
    RotaryCylinderResult r{};
    const double w = in.wheelDrive ? 1 : 0;
    const double D = in.drumDiameter;
    const double m = in.loadMass;
    r.rollingLeverOfState = in.wheelDrive ? rollingLeverOfState(in.wheelDiameter, in.surfaceState) : 0;
    // Half the support angle in radians, formed with 3,14159.
    const double c = std::cos((3.14159 * (in.supportAngle / 2)) / 180);
    r.normalForce = ((m + in.drumMass) * 9.81) / c;
    r.rollingMoment = w * (((r.rollingLeverOfState + in.rollingLever) * r.normalForce) / 1000);
    r.bearingMoment = (in.bearingDiameter * (in.bearingFriction * r.normalForce)) / 2000;
    if (in.wheelDrive) {
        // The load moment carried over to the wheel.
        r.loadMoment = (in.loadTorqueFactor * ((D * m) / 2000)) * (in.wheelDiameter / D);
        r.driveSpeed = (D * in.drumSpeed) / in.wheelDiameter;
    } else {
        r.loadMoment = ((D * m) / 2000) * in.loadTorqueFactor;
        r.driveSpeed = in.drumSpeed;
    }
    r.torque = (r.rollingMoment + r.bearingMoment) + r.loadMoment;
    r.power = in.safetyFactor * (((r.driveSpeed * r.torque) / 9550) / in.efficiency);
    r.requiredSpeed = in.ratio * r.driveSpeed;

    const double radius = D / 2000;
    // A solid drum has half the inertia of a thin-walled one of the same mass.
    const double drum = in.solidDrum ? ((radius * radius) * in.drumMass) / 2 : (radius * radius) * in.drumMass;
    const double load = in.loadInertiaFactor * ((radius * radius) * m);
    r.inertia = drum + load;
    return r;
}

}  // namespace zedezuva
