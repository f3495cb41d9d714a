#include "conveyors/capacity_calc.h"

#include <array>
#include <cmath>

namespace zedezuva {

namespace {

// Angles become radians with 3,14159 / 180, except the material angle in the
// steepness comparison and in the reduced cos², which use 3,1415 / 180.
constexpr double kRadian = 3.14159 / 180;
constexpr double kSteepnessRadian = 3.1415 / 180;

constexpr std::array<ConveyorMaterial, 16> kMaterials{{
    {"Kuru kum", 30, 15},
    {"Çimento", 35, 12.5},
    {"Kuru kil, küçük parçalı", 40, 13},
    {"Çakıl", 30, 17},
    {"Kuru toprak", 30, 12},
    {"Döküm kumu,sallanmış", 30, 13},
    {"Kül,kuru", 40, 5},
    {"Kireçtaşı, küçük parçalı", 30, 14},
    {"Kok", 35, 4.5},
    {"Buğday unu", 49, 5.5},
    {"Tane Yulaf", 28, 4.5},
    {"Hızar talaşı", 30, 2.5},
    {"Buğday", 25, 7.5},
    {"Demir cevheri", 30, 23},
    {"Kömür,tuvenan", 35, 7},
    {"Kırma taş", 35, 18},
}};

constexpr std::array<TroughShapeEntry, 3> kShapes{{
    {"Düz", TroughShape::Flat, "kon5.jpg"},
    {"İki merdaneli", TroughShape::TwoRollers, "kon4.jpg"},
    {"Üç merdaneli", TroughShape::ThreeRollers, "kon3.jpg"},
}};

constexpr std::array<BeltWidth, 14> kWidths{{
    {"500", 500, 200},
    {"650", 650, 250},
    {"800", 800, 315},
    {"1000", 1000, 380},
    {"1200", 1200, 465},
    {"1400", 1400, 530},
    {"1600", 1600, 600},
    {"1800", 1800, 670},
    {"2000", 2000, 750},
    {"2200", 2200, 800},
    {"2400", 2400, 900},
    {"2600", 2600, 950},
    {"2800", 2800, 1000},
    {"3000", 3000, 1100},
}};

}  // namespace

std::span<const ConveyorMaterial> conveyorMaterials() {
    return kMaterials;
}

std::span<const TroughShapeEntry> troughShapes() {
    return kShapes;
}

std::span<const BeltWidth> beltWidths() {
    return kWidths;
}

double usableWidth(double beltWidth) {
    return beltWidth >= 2000 ? beltWidth - 250 : 0.9 * beltWidth - 50;
}

// The formulas are evaluated exactly as written, in this order, because their
// rounding is part of the shown result.
std::optional<CapacityResult> computeCapacity(const CapacityInput& in) {
    const double b = in.usableWidth;
    const double lM = in.middleRollerLength;
    const double lambda = in.rollerAngle * kRadian;
    const double beta = in.materialAngle * kRadian;
    const double cosAlpha = std::cos(in.conveyorAngle * kRadian);
    const double cosBetaSteep = std::cos(in.materialAngle * kSteepnessRadian);

    CapacityResult r{};
    const double top = lM + (b - lM) * std::cos(lambda);
    // A quarter of the squared top width times the slope of the heap.
    r.heapedArea = 0.25 * (top * top) * std::tan(beta);
    r.troughArea = (lM + (b - lM) * 0.5 * std::cos(lambda)) * 0.5 * (b - lM) * std::sin(lambda);
    const double A = r.heapedArea + r.troughArea;
    if (cosBetaSteep > cosAlpha) {
        // Steeper than the material angle: the heaped top is lost, and a belt
        // without a trough keeps nothing.
        if (r.troughArea == 0) return std::nullopt;
        r.reduction = 1 - r.heapedArea / A;
    } else {
        const double cosBeta = std::cos(beta);
        const double s = std::sqrt((cosAlpha * cosAlpha - cosBetaSteep * cosBetaSteep) / (1 - cosBeta * cosBeta));
        r.reduction = 1 - (r.heapedArea / A) * (1 - s);
    }
    const double volumeFlow = in.loadingEfficiency * r.reduction * in.speed * A / (1000.0 * 1000.0);
    r.capacity = in.specificWeight * volumeFlow * 360;
    return r;
}

}  // namespace zedezuva
