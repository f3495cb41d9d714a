#include "travel/travel_motion_calc.h"

#include <cmath>

namespace zedezuva {

namespace {

constexpr double kEstimateSpeed = 1400;
// Start-up and braking downhill take longer when the load drives the motor.
constexpr double kDownhillFactor = 1.1;

// A time exists only with a positive torque behind it and a finite,
// non-negative value; a speed drop beyond the motor speed can make it negative.
std::optional<double> time(double numerator, double denominator, double addedTime) {
    if (!(denominator > 0)) return std::nullopt;
    const double t = numerator / denominator + addedTime;
    if (!std::isfinite(t) || t < 0) return std::nullopt;
    return t;
}

// A distance exists only for an existing time and as a finite, non-negative value.
template <class F>
std::optional<double> distance(const std::optional<double>& t, F&& of) {
    if (!t) return std::nullopt;
    const double s = of(*t);
    if (!std::isfinite(s) || s < 0) return std::nullopt;
    return s;
}

}  // namespace

TravelMotion estimateTravelMotion(const TravelMotionInput& in) {
    const double n = kEstimateSpeed;
    const double eta = in.efficiency;
    const double v = in.speed;
    const double reaction = in.instantBraking ? in.brake.reactionInstant : in.brake.reactionNormal;
    const double release = in.brake.releaseTime;
    const double mb = in.brake.torque;

    const double j0 = in.motor.rotorInertia * 1.2 + in.brake.inertia;
    const double jl = in.mass * 91.2 * ((v / n) * (v / n));
    const double startTorque = in.motor.startTorqueRatio * 9550 * in.motorPower / n;
    const double loadUp = in.power * 9550 / n;
    const double loadDown = in.powerDown * 9550 / n;
    const double k = loadDown < 0 ? kDownhillFactor : 1;
    const double drop = eta * eta * (loadUp * 9.55) * reaction / (j0 + jl * eta);

    TravelMotion m;
    m.startTimeUp = time((j0 + jl / eta) * n, (startTorque - loadUp) * 9.55, release);
    m.startDistanceUp = distance(m.startTimeUp, [&](double t) { return (t - release) * 0.5 * v * 1000; });
    m.brakingTimeUp = time((j0 + jl * eta) * (n - drop), 9.55 * (mb + eta * eta * loadUp), reaction);
    m.brakingDistanceUp = distance(m.brakingTimeUp, [&](double t) {
        return (v * 1000) * (reaction * (n - drop / 2) / n + 0.5 * (t - reaction) * (n - drop) / n);
    });
    m.startTimeDown = time((j0 + jl / eta) * n * k, (startTorque - loadDown) * 9.55, release);
    m.startDistanceDown = distance(m.startTimeDown, [&](double t) { return v * 0.5 * k * (t - release) * 1000; });
    m.brakingTimeDown = time((j0 + jl * eta) * (n * k - drop), 9.55 * (mb + eta * eta * loadDown), reaction);
    m.brakingDistanceDown = distance(m.brakingTimeDown, [&](double t) {
        return (v * 1000 * k) *
               (reaction * ((n * k - drop / 2) / n * k) + 0.5 * (t - reaction) * ((n * k - drop) / n * k));
    });
    return m;
}

}  // namespace zedezuva
