// Start-up and braking of a travel drive with a standard motor and brake:
// the times and distances for travel up and down the slope.
#pragma once

#include <optional>

#include "shell/motor_brake_data.h"

namespace zedezuva {

struct TravelMotionInput {
    double power;         // P [kW] uphill, as shown
    double powerDown;     // P_down [kW], negative when the slope drives the machine
    double mass;          // m [kg]
    double speed;         // v [m/s]
    double efficiency;    // η
    double motorPower;    // P_s [kW] of the selected motor
    MotorData motor;      // k_A and J_m of the selected motor at its selected speed
    BrakeData brake;      // the selected brake
    bool instantBraking;  // "Ani devreli fren" instead of "Normal  devreli fren"
};

// Times in s and distances in mm; empty where the estimate has no meaningful
// value (a starting or braking torque that cannot move or stop the load).
struct TravelMotion {
    std::optional<double> startTimeUp;
    std::optional<double> startTimeDown;
    std::optional<double> brakingTimeUp;
    std::optional<double> brakingTimeDown;
    std::optional<double> startDistanceUp;
    std::optional<double> startDistanceDown;
    std::optional<double> brakingDistanceUp;
    std::optional<double> brakingDistanceDown;
};

// The estimates are made for a motor turning at 1400 rpm whatever speed was
// selected; only k_A and J_m come from the selected speed.
TravelMotion estimateTravelMotion(const TravelMotionInput& in);

}  // namespace zedezuva
