// Computation of the travel drive: travel-resistance torques for both
// directions on the slope, the output speed the gear unit has to deliver and
// the required power.
#pragma once

namespace zedezuva {

enum class TravelDrive {
    Rope,   // "Halat ile çekme": pulled by a rope wound on a drum
    Wheel,  // "Tekerden Tahrik": driven through one of its own wheels
    Rack,   // "Kramiyer ile tahrik": a pinion running on a rack
};

struct TravelInput {
    TravelDrive drive;
    int falls;               // N, rope falls (used by the rope drive only)
    double drumDiameter;     // D [mm], drum or pinion pitch circle (not used by the wheel drive)
    double wheelDiameter;    // d [mm]
    double mass;             // m [kg]
    double angleDegrees;     // α, inclination of the track
    double speed;            // v [m/s]
    double transmission;     // i between the gear unit and drum, pinion or wheel
    double safetyFactor;     // s
    double rollingLever;     // f [cm]: the material pair's value times the rail-condition factor
    double axleDiameter;     // d_a [mm]
    double bearingFriction;  // μ of the axle bearings
    double efficiency;       // η
    double projectedArea;    // A [m²]
    double dragCoefficient;  // Cw
};

struct TravelResult {
    double torqueUp;     // M_up [Nm] at the drum, pinion or wheel
    double torqueDown;   // M_down [Nm], negative when the slope drives the machine
    double outputSpeed;  // n [rpm], unrounded
    double shownSpeed;   // integer part of n + 0,01
    double power;        // P [kW] uphill, rounded to three places
    double powerDown;    // P_down [kW] downhill, rounded to three places
};

TravelResult computeTravel(const TravelInput& in);

}  // namespace zedezuva
