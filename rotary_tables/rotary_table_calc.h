// Computation of the rotary table form: inertia, acceleration and steady
// power, required power and output speed of a turntable.
#pragma once

namespace zedezuva {

enum class TableKind {
    ThrustCentre,  // "Eksenel yataklı-Merkezden tahrik"
    ThrustSide1,   // "Eksenel yataklı-Yandan tahrik (1)"
    ThrustSide2,   // "Eksenel yataklı-Yandan tahrik (2)"
    WheelCentre,   // "Teker destekli-Merkez tahrik"
    WheelDriven,   // "Teker destekli-Teker tahrikli"
    WheelSide1,    // "Teker destekli-Yandan tahrikli (1)"
    WheelSide2,    // "Teker destekli-Yandan tahrikli (2)"
};

// The table turns on a thrust bearing (else it rolls on support wheels).
bool onThrustBearing(TableKind kind);
// The table is driven from the side by a wheel or pinion.
bool sideDriven(TableKind kind);

// The inputs of "Hesapla", read and checked by the form. Fields that the
// kind does not read are not used.
struct RotaryTableInput {
    TableKind kind;
    double tableDiameter;    // d1 [mm]
    double loadDiameter;     // d2 at the centre or d3 off the centre [mm]
    double loadFactor;       // k_L: 0,5 at the centre, 1 off the centre
    double bearingDiameter;  // d4 [mm], thrust-bearing kinds
    double driveDiameter;    // d5 [mm], side-driven kinds
    double driveRadius;      // r6 [mm], side-driven kinds
    double wheelDiameter;    // d7 [mm], wheel-supported kinds
    double wheelBearing;     // d8 [mm], wheel-supported kinds
    double wheelCircle;      // d9 [mm], wheel-supported kinds
    double tableSpeed;       // n_T [rpm]
    double ratio;            // i
    double safetyFactor;     // s
    double loadMass;         // m_L [kg]
    double tableMass;        // m_T [kg]
    double efficiency;       // η
    double startTime;        // t [s], the wished start-up time
    double bearingFriction;  // μ
    double rollingLever;     // f [mm], wheel-supported kinds
};

struct RotaryTableResult {
    double inertia;            // J [kg·m²] of table and load about the table axis
    double accelerationPower;  // P_acc [kW]
    double steadyPower;        // P_st [kW]
    double power;              // P = P_st + P_acc [kW], unrounded
    double requiredSpeed;      // n_r [rpm], unrounded
};

RotaryTableResult computeRotaryTable(const RotaryTableInput& in);

}  // namespace zedezuva
