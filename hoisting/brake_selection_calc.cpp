#include "hoisting/brake_selection_calc.h"

#include <cmath>

namespace zedezuva {

namespace {

HoistBrakeSelection refused(HoistBrakeOutcome outcome) {
    return HoistBrakeSelection{outcome, std::nullopt};
}

bool usableTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

double hoistBrakeProposalTorque(double requiredKw) {
    return requiredKw / 1400 * 9550 * 2;
}

HoistBrakeProposal proposeHoistMotorAndBrake(double requiredKw) {
    return {automaticMotorPowerText(requiredKw), proposedBrakeText(hoistBrakeProposalTorque(requiredKw))};
}

// The formulas are evaluated exactly as written, in this order, because their
// rounding is part of the shown results. Where they have no meaningful value
// the calculation is refused instead of showing "inf", "nan" or a negative
// time:
// - The motor is too weak when its power is below the required power, when
//   its starting torque does not exceed the load torque (the load cannot be
//   started upwards; the start-up formula would divide by zero or go
//   negative), or when a start-up time or distance is not a finite number or
//   a start-up time is negative.
// - The brake is too weak when its torque does not exceed M_L · η² (it cannot
//   hold the lowering load; the lowering formula would divide by zero or go
//   negative), when the lowering braking time is not positive, or when a
//   braking time or distance is not a finite number or a braking time is
//   negative (e.g. a drive with no inertia at all).
// The motor checks come first, as the motor power check does in the dialog.
HoistBrakeSelection calculateHoistBrakeSelection(const HoistBrakeSelectionInput& input) {
    const double P = input.requiredPower;
    const double v = input.liftingSpeed;
    const double X = input.loadInertiaTerm;
    const double eta = input.efficiency;
    const double Pm = input.motorPower;
    const double n = input.motorSpeed;
    const double a = input.motor.startTorqueRatio;
    const double Jm = input.motor.rotorInertia;
    const double Mb = input.brake.torque;
    const double Jb = input.brake.inertia;
    const double tr = input.brake.releaseTime;
    const double tb = input.instantBraking ? input.brake.reactionInstant : input.brake.reactionNormal;

    if (Pm < P) return refused(HoistBrakeOutcome::MotorTooWeak);

    const double JL = X / (n * n);
    const double ML = P * 9550 / n;
    const double MA = Pm * 9550 / n * a;
    const double eta2 = eta * eta;
    if (!(MA - ML > 0)) return refused(HoistBrakeOutcome::MotorTooWeak);

    HoistMotion m{};
    m.startTimeUp = (1.2 * Jm + Jb + JL / eta) * n / (9.55 * (MA - ML)) + tr;
    m.startDistanceUp = (m.startTimeUp - tr) * 0.5 * v * 1000;
    const double dn = 9.55 * ML * eta2 * tb / (1.2 * Jm + Jb + JL * eta);
    m.brakingTimeUp = (1.2 * Jm + Jb + JL * eta) * (n - dn) / (9.55 * (Mb + ML * eta2)) + tb;
    m.brakingDistanceUp = ((n - dn) / n * 0.5 * (m.brakingTimeUp - tb) + tb * (n - dn / 2) / n) * v * 1000;
    m.startTimeDown = (1.2 * Jm + Jb + JL / eta) * n * 1.1 / (9.55 * (MA + ML * eta2)) + tr;
    m.startDistanceDown = v * 0.5 * 1.1 * (m.startTimeDown - tr) * 1000;

    if (!usableTime(m.startTimeUp) || !usableTime(m.startTimeDown) || !std::isfinite(m.startDistanceUp) ||
        !std::isfinite(m.startDistanceDown)) {
        return refused(HoistBrakeOutcome::MotorTooWeak);
    }
    if (!(Mb - ML * eta2 > 0)) return refused(HoistBrakeOutcome::BrakeTooWeak);

    m.brakingTimeDown = (1.2 * Jm + Jb + JL * eta) * (1.1 * n + dn) / (9.55 * (Mb - ML * eta2)) + tb;
    m.brakingDistanceDown =
        ((1.1 * n + dn) / n * 1.1 * 0.5 * (m.brakingTimeDown - tb) + tb * (1.1 * n + dn / 2) / n * 1.1) * v * 1000 *
        1.1;

    if (m.brakingTimeDown <= 0 || !usableTime(m.brakingTimeDown) || !usableTime(m.brakingTimeUp) ||
        !std::isfinite(m.brakingDistanceUp) || !std::isfinite(m.brakingDistanceDown)) {
        return refused(HoistBrakeOutcome::BrakeTooWeak);
    }

    HoistBrakeSelection result{HoistBrakeOutcome::Ok, m};
    result.higherBrakeAdvised = Mb < 2 * ML;
    result.smallerBrakeAdvised = Mb > 4 * ML;
    return result;
}

}  // namespace zedezuva
