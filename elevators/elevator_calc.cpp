#include "elevators/elevator_calc.h"

#include <array>

#include "shell/number_text.h"

namespace zedezuva {

namespace {

constexpr std::array<ElevatorMaterial, 16> kMaterials{{
    {"Kuru kum", 15, "0,7", 3},
    {"Çimento", 12.5, nullptr, 4},
    {"Kuru kil, küçük parçalı", 13, nullptr, 4},
    {"Çakıl", 17, "0,6", 5},
    {"Kuru toprak", 12, "0,7", 4},
    {"Döküm kumu,sallanmış", 13, "0,8", 3},
    {"Kül,kuru", 5, "0,8", 1},
    {"Kireçtaşı, küçük parçalı", 14, nullptr, 1},
    {"Kok", 4.5, "0,6", 5},
    {"Buğday unu", 5.5, "0,8", 1},
    {"Tane Yulaf", 4.5, "0,7", 2},
    {"Hızar talaşı", 2.5, "0,7", 2},
    {"Buğday", 7.5, "0,7", 2},
    {"Demir cevheri", 23, "0,5", 5},
    {"Kömür,tuvenan", 7, "0,6", 5},
    {"Kırma taş", 18, "0,6", 5},
}};

// Ratio bands, open below and closed above; beyond the last one k is 0,8.
struct RatioBand {
    double upTo;
    double factor;
};
constexpr RatioBand kRatioBands[] = {
    {0.05, 0.05}, {0.1, 0.18}, {0.15, 0.26}, {0.2, 0.36}, {0.25, 0.4},  {0.3, 0.45}, {0.35, 0.5},  {0.4, 0.53},
    {0.45, 0.56}, {0.5, 0.6},  {0.55, 0.62}, {0.6, 0.63}, {0.65, 0.64}, {0.7, 0.65}, {0.75, 0.68}, {0.8, 0.69},
    {0.85, 0.7},  {0.9, 0.71}, {0.95, 0.72}, {1, 0.73},   {1.1, 0.75},  {1.3, 0.77}, {1.5, 0.78},
};
constexpr double kRatioFactorBeyond = 0.8;

// Speed bands, open below and closed above, with K for groups 1 to 5.
// Group 5 has no value beyond 1,9 m/s (0 here): it grows linearly from there.
// Group 3 between 2,1 and 2,2 m/s takes 195, between its neighbours 175 and
// 220, so that K rises with the speed in every group.
struct SpeedBand {
    double upTo;
    std::array<double, 5> coefficient;
};
constexpr SpeedBand kSpeedBands[] = {
    {0.3, {10, 13, 20, 20, 30}},    {0.4, {10, 13, 20, 25, 40}},    {0.5, {10, 13, 20, 30, 45}},
    {0.6, {10, 13, 20, 35, 60}},    {0.8, {13, 15, 30, 45, 80}},    {1, {16, 20, 40, 60, 105}},
    {1.2, {20, 25, 50, 80, 135}},   {1.4, {30, 40, 65, 110, 180}},  {1.6, {40, 60, 85, 145, 240}},
    {1.7, {55, 70, 100, 165, 270}}, {1.8, {70, 85, 115, 185, 320}}, {1.9, {80, 105, 130, 210, 360}},
    {2, {95, 120, 150, 230, 0}},    {2.1, {120, 150, 175, 260, 0}}, {2.2, {140, 165, 195, 280, 0}},
    {2.3, {170, 195, 220, 320, 0}}, {2.4, {200, 220, 240, 340, 0}},
};

// Beyond a group's last band: K = last value + slope × (v − last band limit).
struct Beyond {
    double lastLimit;
    double lastValue;
    double powerSlope;
    double takeUpSlope;
};
constexpr std::array<Beyond, 5> kBeyond{{
    {2.4, 200, 300, 500},
    {2.4, 220, 250, 450},
    {2.4, 240, 225, 400},
    {2.4, 340, 250, 450},
    {1.9, 360, 400, 600},
}};

// The loading term P_K [W] of the material flow.
double loadingTerm(double coefficient, double factor, double capacity) {
    return ((coefficient * factor) * capacity) * 1000 / 3600;
}

double bucketRatio(double spacing, double length, double speed) {
    return ((spacing * 0.244) / length) / speed;
}

}  // namespace

std::span<const ElevatorMaterial> elevatorMaterials() {
    return kMaterials;
}

double ratioFactor(double x) {
    for (const RatioBand& band : kRatioBands) {
        if (x <= band.upTo) return band.factor;
    }
    return kRatioFactorBeyond;
}

double groupCoefficient(int group, double speed, SpeedTableUse use) {
    const auto column = static_cast<std::size_t>(group - 1);
    const Beyond& beyond = kBeyond.at(column);
    if (speed <= beyond.lastLimit) {
        for (const SpeedBand& band : kSpeedBands) {
            if (speed <= band.upTo) return band.coefficient[column];
        }
    }
    const double slope = use == SpeedTableUse::Power ? beyond.powerSlope : beyond.takeUpSlope;
    return beyond.lastValue + slope * (speed - beyond.lastLimit);
}

ElevatorResult computeElevator(const ElevatorInput& in) {
    ElevatorResult r{};
    const double factor = ratioFactor(bucketRatio(in.spacing, in.length, in.speed));
    const double coefficient = groupCoefficient(in.group, in.speed, SpeedTableUse::Power);
    const double massFlow = (1000 * in.capacity) / 3600;
    r.loadingTerm = loadingTerm(coefficient, factor, in.capacity);
    // Both strands with their buckets plus the take-up forces as a mass per
    // metre of height, moving at v; 7 % of the lifting work is lost.
    r.lossTerm = (massFlow + in.speed * ((2 * in.takeUpForce / in.height) / 9.81 + 2 * in.weightPerMetre)) *
                 (in.height * 9.81 * 0.07);
    r.liftingTerm = (massFlow * 9.81) * in.height;
    const double total = r.liftingTerm + (r.loadingTerm + r.lossTerm);
    r.power = roundHalfEven(((in.safetyFactor * total) / 1000) / in.efficiency, 2);
    r.startPower = roundHalfEven(1.5 * r.power, 2);
    // D is in mm; 3,1416 is the value of pi the results are built on.
    const double outputSpeed = in.ratio * (((in.speed * 60000) / 3.1416) / in.drumDiameter);
    r.shownSpeed = integerPart(outputSpeed + 0.01);
    return r;
}

bool speedTooHigh(ElevatorKind kind, double speed) {
    return speed > (kind == ElevatorKind::Belt ? 2.5 : 1.2);
}

double typeFactor(std::optional<ElevatorKind> elevator, std::optional<BucketKind> bucket) {
    if (!elevator || !bucket) return 0;
    const bool vBucket = *bucket == BucketKind::V;
    switch (*elevator) {
        case ElevatorKind::Belt: return vBucket ? 1.4 : 1;
        case ElevatorKind::SingleChain: return vBucket ? 1.7 : 1.1;
        case ElevatorKind::DoubleChain: return vBucket ? 2.5 : 1.7;
    }
    return 0;
}

double weightPerMetreEstimate(double typeFactor, double capacity) {
    const double q = roundHalfEven(((((capacity - 60) / 290) * 5) + 17) * typeFactor, 0);
    return q <= 15 ? 15 : q;
}

double takeUpForceEstimate(int group, double spacing, double length, double speed, double capacity) {
    const double factor = ratioFactor(bucketRatio(spacing, length, speed));
    const double coefficient = groupCoefficient(group, speed, SpeedTableUse::TakeUpForce);
    double force = (loadingTerm(coefficient, factor, capacity) / speed) / 3;
    if (force <= 300) force = 300;
    return roundHalfEven(force, 0);
}

double bucketWeight(double volume, double unitWeight) {
    return (((volume / 1e6) * unitWeight) * 1000) / 9.81;
}

double bucketVolume(double weight, double unitWeight) {
    return (weight / ((1000 * unitWeight) / 9.81)) * 1e6;
}

double bucketCapacity(double weight, double fillRatio, double speed, double spacing) {
    return ((((weight * fillRatio) * speed) / spacing) * 3600) / 1000;
}

}  // namespace zedezuva
