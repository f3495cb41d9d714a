// Computation of the hoist brake selection dialog: the motor and brake
// proposals, and the start-up and braking times and distances for lifting
// and lowering with the chosen motor and brake.
#pragma once

#include <optional>
#include <string_view>

#include "shell/motor_brake_data.h"

namespace zedezuva {

// The torque M' (Nm) from which the dialog proposes a brake:
// P / 1400 * 9550 * 2 for the required power P in kW.
double hoistBrakeProposalTorque(double requiredKw);

// What the dialog puts in its motor power and brake boxes when it opens.
struct HoistBrakeProposal {
    std::string_view motorPowerText;  // automatic power choice for P
    std::string_view brakeText;       // brake proposal for M'
};
HoistBrakeProposal proposeHoistMotorAndBrake(double requiredKw);

// The inputs of "Hesapla", already read and checked by the dialog.
struct HoistBrakeSelectionInput {
    double requiredPower;    // P in kW, from the hoist form
    double liftingSpeed;     // v in m/s
    double loadInertiaTerm;  // X = 91,2 · m · v², from the hoist form
    double efficiency;       // η, 0 < η <= 1
    double motorPower;       // P_m in kW, the chosen motor
    double motorSpeed;       // n in rpm, the chosen motor
    MotorData motor;         // a and J_m of the chosen motor
    BrakeData brake;         // the chosen brake
    bool instantBraking;     // "Ani Frenleme" chosen instead of "Normal Frenleme"
};

// Start-up and braking of the hoist, times in s and distances in mm.
struct HoistMotion {
    double startTimeUp;          // t_Au
    double startDistanceUp;      // s_Au
    double startTimeDown;        // t_Ad
    double startDistanceDown;    // s_Ad
    double brakingTimeUp;        // t_Bu
    double brakingDistanceUp;    // s_Bu
    double brakingTimeDown;      // t_Bd
    double brakingDistanceDown;  // s_Bd
};

enum class HoistBrakeOutcome {
    Ok,
    MotorTooWeak,  // "Lütfen gerekli olan motor gücünden daha büyük ..."
    BrakeTooWeak,  // "Frenleme momenti yetersiz!"
};

struct HoistBrakeSelection {
    HoistBrakeOutcome outcome;
    std::optional<HoistMotion> motion;  // present exactly when outcome is Ok
    // Advice after a successful calculation (only ever set when Ok).
    bool higherBrakeAdvised = false;   // M_b < 2 · M_L
    bool smallerBrakeAdvised = false;  // M_b > 4 · M_L
};

// "Hesapla" of the dialog: computes the eight quantities and checks them.
// A failed check leaves no quantities: the dialog empties its result boxes.
HoistBrakeSelection calculateHoistBrakeSelection(const HoistBrakeSelectionInput& input);

}  // namespace zedezuva
