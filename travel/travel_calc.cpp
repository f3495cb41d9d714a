/*
 * Turns the travel form's entries into torques, output speed and power. computeTravel sums air,
 * bearing, track and rolling resistance as torques at the wheel for both directions, scales them
 * to the drum or pinion for rope and rack, and passes each torque with the unrounded speed to
 * requiredPower.
 */
#include "travel/travel_calc.h"

#include <cmath>

#include "shell/number_text.h"

namespace zedezuva {

namespace {

constexpr double kGravity = 9.81;
// The values of pi the results are built on: one for angles, one for speeds.
constexpr double kPiForAngles = 3.14159;
constexpr double kPiForSpeeds = 3.1416;
constexpr double kAirDensity = 1.225;
constexpr double kTrackFriction = 0.005;
// Efficiency of each rope fall or of the rack stage.
constexpr double kStageEfficiency = 0.98;

// n·M/9550 gives kW, raised by s and lowered by η and i; rope divides by the falls and by 0.98 per
// fall, rack by one 0.98. Example n=1000, M=95.5, s=1.2, η=0.9, i=1, two falls: 13.333/2/0.9604 ≈
// 6.942.
double requiredPower(const TravelInput& in, double n, double torque) {
    double p = n * torque / 9550 * in.safetyFactor / in.efficiency / in.transmission;
    switch (in.drive) {
        case TravelDrive::Rope: p = p / in.falls / std::pow(kStageEfficiency, in.falls); break;
        case TravelDrive::Rack: p = p / kStageEfficiency; break;
        case TravelDrive::Wheel: break;
    }
    return roundHalfEven(p, 3);
}

}  // namespace

TravelResult computeTravel(const TravelInput& in) {
    const double d = in.wheelDiameter;
    const double alpha = in.angleDegrees * kPiForAngles / 180;
    const double weight = in.mass * kGravity;

    // Each term is a force in N times the wheel radius in m (d/2000 from a diameter in mm), so a
    // torque in Nm.
    const double air = in.speed * in.speed * (in.dragCoefficient * kAirDensity) / 2 * in.projectedArea * d / 2000;
    const double bearing = in.mass * kGravity * in.bearingFriction * in.axleDiameter / 2000;
    const double track = in.mass * kGravity * kTrackFriction * d / 2000;
    // f is in cm, hence /100; the slope term adds uphill and subtracts downhill.
    const double rollingUp = (std::cos(alpha) * in.rollingLever / 100 + std::sin(alpha) * d / 2000) * weight;
    const double rollingDown = (std::cos(alpha) * in.rollingLever / 100 - std::sin(alpha) * d / 2000) * weight;
    // Air and friction oppose the motion in both directions.
    const double wheelUp = rollingUp + bearing + track + air;
    const double wheelDown = rollingDown + bearing + track + air;

    TravelResult r{};
    switch (in.drive) {
        case TravelDrive::Rope:
            r.torqueUp = wheelUp * (in.drumDiameter / d);
            r.torqueDown = wheelDown * (in.drumDiameter / d);
            r.outputSpeed = in.transmission * (in.speed * 60000 / kPiForSpeeds / in.drumDiameter * in.falls);
            break;
        case TravelDrive::Rack:
            r.torqueUp = wheelUp * (in.drumDiameter / d);
            r.torqueDown = wheelDown * (in.drumDiameter / d);
            r.outputSpeed = in.speed * 60000 / kPiForSpeeds / in.drumDiameter * in.transmission;
            break;
        case TravelDrive::Wheel:
            r.torqueUp = wheelUp;
            r.torqueDown = wheelDown;
            r.outputSpeed = in.speed * 60000 / kPiForSpeeds / d * in.transmission;
            break;
    }
    // The 0.01 lifts a value just under an integer: 95.995 shows as 96.
    r.shownSpeed = integerPart(r.outputSpeed + 0.01);
    r.power = requiredPower(in, r.outputSpeed, r.torqueUp);
    r.powerDown = requiredPower(in, r.outputSpeed, r.torqueDown);
    return r;
}

}  // namespace zedezuva
