// The motor row of the forms that choose a standard motor for their required
// power and estimate its start-up time: a power list, a speed list and an
// "automatic" check box, followed by a start-up time result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/motor_brake_data.h"

namespace zedezuva {

class Form;

// Required powers above this get no motor: it is the largest standard motor.
inline constexpr double kLargestMotorKw = 37;

// The names of a form's motor row.
struct MotorRow {
    std::string_view powerList = "Combo6";
    std::string_view speedList = "Combo7";
    std::string_view automatic = "Check3";
    std::string_view startUpTime = "Text13";
};

inline constexpr const char* kMotorPowerRefusal = "Lütfen 0,18-90 kW arasında geçerli bir motor  gücü seçiniz!";
inline constexpr const char* kMotorSpeedRefusal = "Lütfen geçerli bir motor devri seçiniz!";
inline constexpr const char* kMotorTooSmallWarning = "Lütfen gerekenden daha büyük bir motor gücü seçiniz!";
// Texts put back into the lists after a refusal.
inline constexpr std::string_view kDefaultMotorPowerText = "0,18";
inline constexpr std::string_view kDefaultMotorSpeedText = "1400";

enum class MotorListRefusal { None, Power, Speed };

// What the motor row shows after a calculation, and why.
struct MotorDecision {
    std::string powerText;
    std::string speedText;
    MotorListRefusal refusal = MotorListRefusal::None;  // the click ends with this list's message
    bool tooSmall = false;                              // own power below the requirement: warn, then choose
};

// The motor choice for the required power P in kW (unrounded).
// Automatic: speed "1400" and the first listed power not below P.
// Own choice: the power text must name a list power, then the speed text a
// listed speed (each refusal puts the list's default back); an own power below
// P is replaced by the automatic one, the speed kept.
// Either way a P above 37 kW, or one that is not a finite number, gets "---"
// in both lists with no check and no message.
MotorDecision decideMotor(bool automatic, std::string_view powerText, std::string_view speedText, double requiredKw);

// A standard motor named by the two list texts.
struct ChosenMotor {
    double powerKw;   // P_s
    double speedRpm;  // n_m
    MotorData data;   // starting torque ratio and rotor inertia
};
// None when either text names no list entry (as "---" does).
std::optional<ChosenMotor> chosenMotor(std::string_view powerText, std::string_view speedText);

// The load the motor starts: its inertia J in kg·m² about the machine's axis,
// which turns at speedRpm when the motor runs at its rated speed.
struct StartUpLoad {
    double inertia;
    double speedRpm;
    double efficiency;  // η of the drive, 0 < η <= 1
    double requiredKw;  // P, unrounded
};

// Start-up time in s: the load inertia carried over to the motor shaft
// J_r = J · (n / n_m)², load torque M_L = P / n_m · 9550, starting torque
// M_A = P_s / n_m · 9550 · a, and t = (J_m + J_r / η) · n_m / 9,55 / (M_A − M_L).
// M_A − M_L never vanishes: every motor reaching this has P_s >= P (the choice
// replaces a smaller one) and a >= 1,4, so M_A >= 1,4 · M_L, and
// n_m and η are positive.
double startUpTime(const ChosenMotor& motor, const StartUpLoad& load);

// The start-up time result: the time rounded to 3 places, or "---" when there
// is no motor or the time is no finite, non-negative number (only absurd
// entries of hundreds of digits get there).
std::string startUpTimeText(const std::optional<ChosenMotor>& motor, const StartUpLoad& load);

// The part of a "Hesapla" click that fills the form's motor row: decides,
// shows the refusal or the too-small warning (the latter titled
// `tooSmallTitle`), writes the lists and, on a refusal, focuses the refused
// list. Returns false when the click ends there.
bool runMotorChoice(Form& form, const MotorRow& row, double requiredKw, const std::string& tooSmallTitle);

// The whole motor row of a "Hesapla" click: runMotorChoice for the load's
// required power, then the start-up time of the motor the lists name (see
// startUpTimeText). After a refused list the start-up time stays as it was.
void runMotorRow(Form& form, const MotorRow& row, const StartUpLoad& load, const std::string& tooSmallTitle);

// The check box click: a ticked box greys both lists, a cleared one enables
// them; their texts stay.
void syncMotorListsWithAutomatic(Form& form, const MotorRow& row);

// Fills the lists with the standard powers and speeds, keeping their texts.
void fillMotorLists(Form& form, const MotorRow& row);

}  // namespace zedezuva
