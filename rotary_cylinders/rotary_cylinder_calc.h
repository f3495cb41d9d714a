// Computation of the rotary cylinder form: torque at the drive location,
// required power and output speed of a drum driven at its centre or through
// a support wheel, and the drum's inertia for the start-up time.
#pragma once

namespace zedezuva {

// The inputs of "Hesapla", read and checked by the form. For the centre drive
// the wheel diameter, support angle, rolling lever and surface state are 0;
// for a solid drum the load mass is 0.
struct RotaryCylinderInput {
    bool wheelDrive;           // drive through a support wheel (w = 1), else at the centre
    double bearingFriction;    // μ
    double rollingLever;       // f [mm] of the wheel and drum materials
    double surfaceState;       // s of the wheel and drum surfaces
    double wheelDiameter;      // d1 [mm]
    double supportAngle;       // α [degrees] between the two support wheels
    double bearingDiameter;    // d2 [mm]
    double drumDiameter;       // D [mm]
    double drumSpeed;          // n [rpm]
    double ratio;              // i between the gear unit's output and the drive location
    double safetyFactor;       // SF
    double loadTorqueFactor;   // k1 of the fill
    double loadInertiaFactor;  // k2 of the fill
    bool solidDrum;            // "Dolu Silindir"
    double loadMass;           // m [kg]
    double drumMass;           // Gc [kg], the empty drum
    double efficiency;         // η
};

struct RotaryCylinderResult {
    double rollingLeverOfState;  // e [mm]
    double normalForce;          // N [N] on the supports
    double rollingMoment;        // [N·m], support-wheel drive only
    double bearingMoment;        // [N·m]
    double loadMoment;           // [N·m]
    double torque;               // T [N·m] at the drive location
    double driveSpeed;           // [rpm] at the drive location
    double power;                // P [kW], unrounded
    double requiredSpeed;        // i × drive speed [rpm], unrounded
    double inertia;              // J_c + J_l [kg·m²] of drum and load about the drum axis
};

// The support wheel is too small for the surface state: below a third of s
// the rolling lever has no value.
bool wheelTooSmallForSurface(double wheelDiameter, double surfaceState);

RotaryCylinderResult computeRotaryCylinder(const RotaryCylinderInput& in);

}  // namespace zedezuva
