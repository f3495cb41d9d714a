// The choice of a standard motor and brake for a travel drive: what "Hesapla"
// leaves in the motor, speed and brake lists, its warnings, and the estimates.
#pragma once

#include <string>
#include <string_view>

#include "travel/travel_motion_calc.h"

namespace zedezuva {

// The brake torque chosen automatically (Nm): twice the rated torque of a
// 1400 rpm motor of the required power P in kW.
double automaticBrakeTorque(double requiredKw);

// The smallest listed brake not below automaticBrakeTorque(P), or
// kNoEntryText when even the largest brake is too small (or P is no number).
std::string_view automaticBrakeText(double requiredKw);

struct TravelDriveSelectionInput {
    double requiredKw;  // P [kW] uphill as shown; no finite number when the entries overflow it
    bool automatic;     // "Seç" ticked: the program chooses motor and brake
    // The lists' texts, the user's own choice when not automatic.
    std::string_view powerText;
    std::string_view speedText;
    std::string_view brakeText;
    // What the estimates use besides motor and brake (see TravelMotionInput).
    double powerDown;
    double mass;
    double speed;
    double efficiency;
    bool instantBraking;
};

// An own choice that names no list entry, checked in this order.
enum class TravelDriveRefusal { None, MotorPower, MotorSpeed, Brake };

struct TravelDriveSelection {
    // A refusal decides nothing else: only the refused list's text changes,
    // to its default ("0,18", "1400" or "4,5").
    TravelDriveRefusal refusal = TravelDriveRefusal::None;
    // An own motor below P is replaced, with the brake, by the automatic
    // choice; an own brake below the rated torque at the chosen speed by the
    // automatic brake. Each comes with a warning, shown before the lists
    // change; at most one of them happens.
    bool motorTooSmall = false;
    bool brakeTooWeak = false;
    // Advice shown after the lists have changed: the brake is below twice
    // the rated torque at the chosen speed.
    bool higherBrakeAdvised = false;
    std::string powerText;
    std::string speedText;
    std::string brakeText;
    // The "Seç" box stays usable unless the last automatic choice found no
    // motor or brake ("---").
    bool switchEnabled = true;
    // Empty everywhere when the power or brake list shows "---".
    TravelMotion motion;
};

// Automatic: speed "1400", the first listed power not below P (none above
// 37 kW) and the automatic brake. Own choice: power, speed and brake must
// name list entries; a motor or brake too small is replaced as described.
// A replacement always passes the checks, so they run at most twice: the
// automatic power is never below P, and the automatic brake, twice the rated
// torque at 1400 rpm, is above the rated torque at any listed speed (900 rpm
// and up).
TravelDriveSelection selectTravelDrive(const TravelDriveSelectionInput& in);

}  // namespace zedezuva
