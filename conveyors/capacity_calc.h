// Computation of the conveyor capacity dialog: the filled cross-section of a
// belt carrying bulk material, reduced for the inclination, as tonnes per hour.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zedezuva {

// The dialog's lists, in list order: each item's text with what it stands
// for, looked up by its exact text with findItem.

// The material list.
struct ConveyorMaterial {
    std::string_view text;
    double angle;           // β [degrees]: slope of the heaped top and steepest incline it follows
    double specificWeight;  // γ [kN/m³]
};
std::span<const ConveyorMaterial> conveyorMaterials();

// The trough shapes, with the picture of each.
enum class TroughShape { Flat, TwoRollers, ThreeRollers };
struct TroughShapeEntry {
    std::string_view text;
    TroughShape shape;
    std::string_view picture;
};
std::span<const TroughShapeEntry> troughShapes();

// A belt width with the middle roller length proposed for it.
struct BeltWidth {
    std::string_view text;
    double width;               // B [mm]
    double middleRollerLength;  // proposed l_M [mm]
};
std::span<const BeltWidth> beltWidths();

// Usable width b [mm] of a belt of width B [mm].
double usableWidth(double beltWidth);

struct CapacityInput {
    double conveyorAngle;       // α [degrees]
    double speed;               // v [m/s]
    double materialAngle;       // β [degrees]
    double specificWeight;      // γ [kN/m³]
    double usableWidth;         // b [mm]
    double middleRollerLength;  // l_M [mm]; 0 without a middle roller
    double rollerAngle;         // λ [degrees]; 0 on a flat belt
    double loadingEfficiency;   // φ
};

struct CapacityResult {
    double heapedArea;  // A1 [mm²]
    double troughArea;  // A2 [mm²]
    double reduction;   // k
    double capacity;    // Q [t/h], unrounded
};

// std::nullopt when the conveyor is steeper than the material angle and the
// belt has no trough to hold the material: it slides back.
std::optional<CapacityResult> computeCapacity(const CapacityInput& in);

}  // namespace zedezuva
