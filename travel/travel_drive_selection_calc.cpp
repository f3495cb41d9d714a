/*
 * Chooses a standard motor and brake for the required power. selectTravelDrive either takes the
 * user's own list texts, refusing the first that names no entry, or fills the lists automatically.
 * It then loops, replacing a motor below P or a brake below the rated torque with the automatic
 * choice, and finally asks estimateTravelMotion for the start-up and braking figures.
 */
#include "travel/travel_drive_selection_calc.h"

#include "shell/motor_brake_data.h"
#include "shell/motor_choice.h"

namespace zedezuva {

// P = 5.5 kW gives 5.5/1400·9550·2 ≈ 75.04 Nm.
double automaticBrakeTorque(double requiredKw) {
    return requiredKw / 1400 * 9550 * 2;
}

std::string_view automaticBrakeText(double requiredKw) {
    const double torque = automaticBrakeTorque(requiredKw);
    // Written negated so that a NaN torque, from a P that is no number, also yields kNoEntryText.
    if (!(torque <= brakes().back().torque)) return kNoEntryText;
    return proposedBrakeText(torque);
}

TravelDriveSelection selectTravelDrive(const TravelDriveSelectionInput& in) {
    const double required = in.requiredKw;
    TravelDriveSelection s;
    s.powerText = in.powerText;
    s.speedText = in.speedText;
    s.brakeText = in.brakeText;
    auto chooseMotor = [&] {
        s.powerText = automaticMotorPowerText(required);
        s.switchEnabled = s.powerText != kNoEntryText;
    };
    auto chooseBrake = [&] {
        s.brakeText = automaticBrakeText(required);
        s.switchEnabled = s.brakeText != kNoEntryText;
    };

    // A refusal returns at once with only the refused text reset, so the loop and the estimates
    // are skipped.
    if (!in.automatic) {
        if (!motorPowerKw(s.powerText)) {
            s.refusal = TravelDriveRefusal::MotorPower;
            s.powerText = kDefaultMotorPowerText;
            return s;
        }
        if (!motorSpeedRpm(s.speedText)) {
            s.refusal = TravelDriveRefusal::MotorSpeed;
            s.speedText = kDefaultMotorSpeedText;
            return s;
        }
        if (!brakeData(s.brakeText)) {
            s.refusal = TravelDriveRefusal::Brake;
            s.brakeText = brakes().front().text;
            return s;
        }
    } else {
        s.speedText = kAutomaticMotorSpeedText;
        chooseMotor();
        chooseBrake();
    }

    double motorPower = 0;
    double motorSpeed = 0;
    MotorData motor{};
    BrakeData brake{};
    for (;;) {
        motorPower = motorPowerKw(s.powerText).value_or(0);
        if (s.powerText != kNoEntryText && motorPower < required) {
            s.motorTooSmall = true;
            chooseMotor();
            chooseBrake();
            continue;
        }
        // The speed list holds a listed speed here: checked, or set to 1400.
        motorSpeed = motorSpeedRpm(s.speedText).value_or(1400);
        motor = motorData(motorSpeed, motorPower).value_or(MotorData{});
        brake = brakeData(s.brakeText).value_or(BrakeData{});
        // 9550·P/n is the motor's rated torque in Nm at the chosen speed.
        if (s.brakeText != kNoEntryText && brake.torque < 9550 * (required / motorSpeed)) {
            s.brakeTooWeak = true;
            chooseBrake();
            continue;
        }
        break;
    }
    s.higherBrakeAdvised = s.brakeText != kNoEntryText && brake.torque < 2 * (9550 * required / motorSpeed);
    // Without a motor or brake entry the motion stays empty.
    if (s.powerText != kNoEntryText && s.brakeText != kNoEntryText) {
        s.motion = estimateTravelMotion(
            {required, in.powerDown, in.mass, in.speed, in.efficiency, motorPower, motor, brake, in.instantBraking});
    }
    return s;
}

}  // namespace zedezuva
