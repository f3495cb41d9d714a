#include "conveyors/conveyor_calc.h"

#include <array>
#include <cmath>

#include "shell/number_text.h"

namespace zedezuva {

namespace {

constexpr double kGravity = 9.81;
// The value of pi that angles are turned into radians with.
constexpr double kAnglePi = 3.14159;
// The value of pi that drum speeds are built on.
constexpr double kSpeedPi = 3.1416;

constexpr std::array<ConveyorDesignEntry, 5> kDesigns{{
    {"Lastik bantlı merdaneli konveyör", ConveyorDesign::RubberBelt, 7.0},
    {"Saç levha üzerinde plastik bantlı konveyör", ConveyorDesign::PlasticBelt, 0.25},
    {"Çelik üzerinde çelik sürükleyen zincirli konveyör", ConveyorDesign::SteelChain, 0.1},
    {"Çelik üzerinde tahta sürükleyen zincirli konveyör", ConveyorDesign::WoodChain, 0.5},
    {"Çelik üzerinde plastik sürükleyen zincirli konveyör", ConveyorDesign::PlasticChain, 0.25},
}};

constexpr std::array<ListItem<double>, 3> kBearings{{
    {"Bilyalı / Masuralı", 0.005},
    {"Kayar yataklı", 0.1},
    {"Kuru sürtünme", 0.2},
}};

constexpr std::array<ListItem<double>, 3> kEnvironments{{
    {"Tozlu", 2.0},
    {"Temiz", 1.2},
    {"Çok Temiz", 1.0},
}};

const ConveyorDesignEntry& designEntry(ConveyorDesign design) {
    for (const ConveyorDesignEntry& d : kDesigns) {
        if (d.design == design) return d;
    }
    return kDesigns[0];
}

}  // namespace

std::span<const ConveyorDesignEntry> conveyorDesigns() {
    return kDesigns;
}

std::span<const ListItem<double>> supportBearings() {
    return kBearings;
}

std::span<const ListItem<double>> environments() {
    return kEnvironments;
}

double pieceCount(double length, double spacing) {
    // A hundredth is added before the count is cut to a whole number.
    return integerPart(length / spacing + 1 + 0.01);
}

// The formulas are evaluated exactly as written, in this order, because their
// rounding is part of the shown results. The friction formula follows the
// design: bulk material always travels on the rubber belt, and a bulk load
// that ends up on another design (its load type typed rather than chosen)
// is carried as that design carries it, so no formula meets a roller that
// was never read.
ConveyorResult computeConveyor(const ConveyorInput& in) {
    ConveyorResult r{};
    const double L = in.length;
    if (in.bulk) {
        r.loadPerMetre = in.bulk->capacity * 1000 / 3600 / in.speed;
    } else if (in.piece) {
        r.loadPerMetre = pieceCount(L, in.piece->spacing) * in.piece->pieceMass / L;
    }
    const double qL = r.loadPerMetre;
    const double qB = in.beltMass;
    const double E = in.environment;
    const double c = designEntry(in.design).typeConstant;
    const double C = std::cos(in.angle * kAnglePi / 180);
    const double S = std::sin(in.angle * kAnglePi / 180);
    // The environment factor weighs on the friction part only, not on lifting.
    const double lifting = qL * kGravity * L * S;
    switch (in.design) {
        case ConveyorDesign::RubberBelt:
            r.force = E * (2 * qB + qL) * C * L * kGravity * 2 / in.rollerDiameter *
                          (in.bearingFriction * in.rollerBearingDiameter / 2 + c) +
                      lifting;
            break;
        case ConveyorDesign::PlasticBelt: r.force = E * (2 * qB + qL) * C * L * kGravity * c + lifting; break;
        case ConveyorDesign::SteelChain:
        case ConveyorDesign::WoodChain:
        case ConveyorDesign::PlasticChain: r.force = E * qL * C * L * kGravity * c + lifting; break;
    }
    r.torque = r.force * in.drumDiameter / 2000;
    r.drumSpeed = ((60000 * in.speed / kSpeedPi) / in.drumDiameter) * in.transmission;
    r.power = ((((r.torque * r.drumSpeed) / 9550) * in.safetyFactor) / in.transmission) / in.efficiency;
    r.movingMass = (2 * qB + qL) * L;
    return r;
}

}  // namespace zedezuva
