#include "rotary_tables/rotary_table_calc.h"

namespace zedezuva {

bool onThrustBearing(TableKind kind) {
    return kind == TableKind::ThrustCentre || kind == TableKind::ThrustSide1 || kind == TableKind::ThrustSide2;
}

bool sideDriven(TableKind kind) {
    return kind == TableKind::ThrustSide1 || kind == TableKind::ThrustSide2 || kind == TableKind::WheelSide1 ||
           kind == TableKind::WheelSide2;
}

// The formulas are evaluated as written, in this order, since their rounding
// is part of the shown results. Every divisor (t, η, d5, d7) is a field that
// the form refuses unless it is above zero.
RotaryTableResult computeRotaryTable(const RotaryTableInput& in) {
    RotaryTableResult r{};
    const double nT = in.tableSpeed;
    const double mass = in.loadMass + in.tableMass;
    const double tableRadius = in.tableDiameter / 2000;
    const double loadRadius = in.loadDiameter / 2000;
    r.inertia =
        0.5 * (tableRadius * tableRadius) * in.tableMass + (loadRadius * loadRadius) * in.loadMass * in.loadFactor;
    // 91203 brings J · n² to kW over the start-up time.
    r.accelerationPower = r.inertia * (nT * nT) / in.startTime / in.efficiency / 91203 * in.safetyFactor;

    auto sideSpeed = [&] { return nT * in.ratio * 2 * in.driveRadius / in.driveDiameter; };
    if (onThrustBearing(in.kind)) {
        const double frictionTorque = mass * 9.81 * in.bearingFriction * in.bearingDiameter / 2000;
        r.steadyPower = frictionTorque * nT / 9550 * in.safetyFactor / in.efficiency;
        r.requiredSpeed = in.kind == TableKind::ThrustCentre ? nT * in.ratio : sideSpeed();
    } else {
        const double resistance =
            mass * 9.81 *
            ((2 / in.wheelDiameter) * (in.bearingFriction * in.wheelBearing / 2 + in.rollingLever) + 0.005);
        double wheelSpeed = 0;  // v_w [m/s] where the wheels run
        switch (in.kind) {
            case TableKind::WheelCentre:
                wheelSpeed = 3.1415 * in.wheelCircle / 1000 * nT / 60;
                r.requiredSpeed = nT * in.ratio;
                break;
            case TableKind::WheelDriven:
                wheelSpeed = 3.1415 * in.wheelCircle / 1000 * nT / 60;
                r.requiredSpeed = nT * in.ratio * in.wheelCircle / in.wheelDiameter;
                break;
            default:
                // The side-driven wheel kinds take the speed at the drive radius r6.
                wheelSpeed = 6.283 * in.driveRadius / 1000 * nT / 60;
                r.requiredSpeed = sideSpeed();
                break;
        }
        r.steadyPower = resistance * wheelSpeed / 1000 * in.safetyFactor / in.efficiency;
    }
    r.power = r.steadyPower + r.accelerationPower;
    return r;
}

}  // namespace zedezuva
