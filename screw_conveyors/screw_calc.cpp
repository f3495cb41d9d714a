/*
 * Derives a screw conveyor's capacity from its speed, or its speed from its capacity, and uses one
 * power formula and the same two warnings for both. computeScrewFromCapacity inverts the volume
 * formula of computeScrewFromSpeed, taking the weight flow as capacity times 9.81.
 */
#include "screw_conveyors/screw_calc.h"

#include <cmath>

#include "shell/number_text.h"

namespace zedezuva {

namespace {

// The angle is turned into radians with this approximation of π, and the
// swept volume per hour uses 60 times it; both are part of the results.
constexpr double kPi = 3.14159;
constexpr double kMinutesTimesPi = 188.4954;
constexpr double kGravity = 9.81;
constexpr double kPowerDivisor = 3670;

// weightFlow already includes g. The sine of ß plus the material's resistance, times L, is scaled
// by SF and divided by 3670 and η.
double power(const ScrewData& d, double weightFlow) {
    const double sine = std::sin((kPi * d.beta) / 180);
    return (d.safety * ((sine + d.material->resistance) * ((d.length * weightFlow) / kPowerDivisor))) / d.efficiency;
}

ScrewResult withWarnings(const ScrewData& d, ScrewResult r) {
    // A loading of exactly 50 % already warns.
    r.loadingTooHigh = d.loading >= 50;
    r.speedTooHigh = r.speed > recommendedScrewSpeed(ScrewSpeedKind::Maximum, d.diameter, d.material->abrasive, d.beta);
    return r;
}

}  // namespace

ScrewResult computeScrewFromSpeed(const ScrewData& d, double speed) {
    const double k = inclinationFactor(d.beta);
    const double diameterM = d.diameter / 1000;
    const double weightFlow =
        k * (d.material->specificWeight *
             ((d.loading / 100) * (speed * ((d.pitch / 1000) * ((diameterM * diameterM * kMinutesTimesPi) / 4)))));
    return withWarnings(d, {speed, weightFlow / kGravity, power(d, weightFlow), d.ratio * speed, false, false});
}

ScrewResult computeScrewFromCapacity(const ScrewData& d, double capacity) {
    const double k = inclinationFactor(d.beta);
    const double diameterM = d.diameter / 1000;
    // Uses kPi and 60 separately where computeScrewFromSpeed uses their product, so the two
    // directions can differ in the last digits.
    const double speed = ((((4 * ((((capacity * kGravity) / 60) / kPi) / (diameterM * diameterM))) / (d.pitch / 1000)) /
                           (d.loading / 100)) /
                          d.material->specificWeight) /
                         k;
    return withWarnings(d, {speed, capacity, power(d, kGravity * capacity), d.ratio * speed, false, false});
}

double proposedPitch(double diameter, std::string_view materialText) {
    // For example D 315 gives 252, D 250 with an abrasive material gives 200, and D 160 otherwise
    // stays 160.
    if (diameter >= 300 || isAbrasiveMaterialText(materialText)) return roundHalfEven(0.8 * diameter, 0);
    return diameter;
}

}  // namespace zedezuva
