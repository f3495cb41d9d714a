// Computation of the conveyor drive: load per metre, resistance force, drum
// torque, drum speed and required power.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/list_table.h"

namespace zedezuva {

// The conveyor designs, in the order of their list.
enum class ConveyorDesign { RubberBelt, PlasticBelt, SteelChain, WoodChain, PlasticChain };

// The design list: each design with its type constant.
struct ConveyorDesignEntry {
    std::string_view text;
    ConveyorDesign design;
    double typeConstant;  // c: rolling lever arm (mm) of the rubber belt, else a sliding friction
};
std::span<const ConveyorDesignEntry> conveyorDesigns();

// The support roller bearing list with the friction μ_b of each bearing, and
// the environment list with its factor E.
std::span<const ListItem<double>> supportBearings();
std::span<const ListItem<double>> environments();

// What is carried: bulk material given by its capacity, or piece goods given
// by the mass and minimum spacing of the pieces.
struct BulkLoad {
    double capacity;  // Q [t/h]
};
struct PieceLoad {
    double pieceMass;  // G [kg]
    double spacing;    // a [m]
};

struct ConveyorInput {
    ConveyorDesign design;
    std::optional<BulkLoad> bulk;    // set for bulk material
    std::optional<PieceLoad> piece;  // set for piece goods
    double angle;                    // α [degrees]
    double speed;                    // v [m/s]
    double beltMass;                 // q_B [kg/m]; 0 where the design has no belt
    double rollerDiameter;           // d_R [mm]; 0 where the design has no rollers
    double rollerBearingDiameter;    // d_b [mm]
    double length;                   // L [m]
    double drumDiameter;             // D [mm]
    double transmission;             // i
    double safetyFactor;             // k
    double bearingFriction;          // μ_b
    double environment;              // E
    double efficiency;               // η
};

struct ConveyorResult {
    double loadPerMetre;  // q_L [kg/m]
    double force;         // F [N]
    double torque;        // M [Nm]
    double drumSpeed;     // n [1/min], unrounded
    double power;         // P [kW], unrounded
    double movingMass;    // (2 · q_B + q_L) · L [kg]
};

// Number of pieces on a conveyor of length L with minimum spacing a.
double pieceCount(double length, double spacing);

ConveyorResult computeConveyor(const ConveyorInput& in);

}  // namespace zedezuva
