// Standard motor and brake data shared by every form that chooses a motor
// (and, for hoists and travel drives, a brake): the motor power list, the
// motor speed list, the motor data table, the brake torque list and the brake
// data table, with the automatic power choice and the brake proposal.
//
// List texts are the exact combo box texts, written with the decimal comma.
// A text names a list entry only when it equals the entry exactly, letter case
// and blanks included ("0.18", "018" and " 4" name nothing).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "shell/number_text.h"

namespace zedezuva {

// One entry of the standard motor power list.
struct MotorPower {
    std::string_view text;  // "0,18" ... "37"
    double kw;
};

// One entry of the motor speed list.
struct MotorSpeed {
    std::string_view text;  // "900", "1400", "2800"
    double rpm;
};

// A standard motor at one speed and power.
struct MotorData {
    double startTorqueRatio;  // a: starting torque / rated torque
    double rotorInertia;      // J_m in kg·m²
};

// One standard brake.
struct BrakeData {
    std::string_view text;   // "4,5" ... "400"
    double torque;           // M_b in Nm
    double inertia;          // J_b in kg·m²
    double reactionNormal;   // t_n in s, brake coil switched normally
    double reactionInstant;  // t_i in s, brake coil switched for instant braking
    double releaseTime;      // t_r in s
};

// kNoEntryText is shown in a motor power, motor speed or brake combo box when
// no entry applies (a required power above 37 kW, or no brake large enough).

// The speed that forms choosing the motor automatically put in their speed box.
inline constexpr std::string_view kAutomaticMotorSpeedText = "1400";

// The lists in combo box order (18 powers, 3 speeds, 11 brakes).
std::span<const MotorPower> motorPowers();
std::span<const MotorSpeed> motorSpeeds();
std::span<const BrakeData> brakes();

// Only the texts of the lists, in the same order, for filling combo boxes.
std::span<const std::string_view> motorPowerTexts();
std::span<const std::string_view> motorSpeedTexts();
std::span<const std::string_view> brakeTexts();

// Text lookups by exact equality; std::nullopt for a text that is no entry.
std::optional<double> motorPowerKw(std::string_view text);
std::optional<double> motorSpeedRpm(std::string_view text);
std::optional<BrakeData> brakeData(std::string_view text);

// The motor data of a listed speed and power. The values must be list values
// exactly (as given by the lookups above); any other pair has no data.
std::optional<MotorData> motorData(double speedRpm, double powerKw);
// The same, keyed by the combo box texts.
std::optional<MotorData> motorData(std::string_view speedText, std::string_view powerText);

// Automatic power choice: the text of the first listed power not below the
// required power P in kW. P <= 0,18 (zero and negative included) gives "0,18";
// P above 37 (or not a number) gives kNoEntryText.
std::string_view automaticMotorPowerText(double requiredKw);

// Brake proposal: the text of the smallest brake whose torque is not below
// the torque asked for (Nm), else the largest brake ("400").
std::string_view proposedBrakeText(double torqueNm);

}  // namespace zedezuva
