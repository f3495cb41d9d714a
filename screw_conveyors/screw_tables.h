// The screw conveyor's tables: the materials and screw sizes of its lists,
// the inclination factor and the recommended screw speeds.
#pragma once

#include <span>
#include <string_view>

namespace zedezuva {

// A bulk material that a screw conveyor carries.
struct ScrewMaterial {
    std::string_view text;             // the list item, exactly as shown
    double specificWeight;             // γ in kN/m³
    double resistance;                 // λ, the resistance coefficient
    bool abrasive;                     // chooses the speed-table column and the pitch rule
    std::string_view proposedLoading;  // the proposed loading efficiency in %
};

// A screw size of the diameter list: the item and the D and S it writes
// (both empty for "Other").
struct ScrewSize {
    std::string_view text;
    std::string_view diameter;
    std::string_view pitch;
};

inline constexpr std::string_view kDefaultMaterialText = "Kuru kum";
inline constexpr std::string_view kDefaultSizeText = "160, DIN 15262";
inline constexpr std::string_view kOtherSizeText = "Other";

// The lists in list order, each item found by its exact text with findItem.
std::span<const ScrewMaterial> screwMaterials();
std::span<const ScrewSize> screwSizes();

// True when `text` names an abrasive material exactly; any other text,
// typed or not, counts as the other group.
bool isAbrasiveMaterialText(std::string_view text);

// The inclination factor k for an angle ß in degrees.
double inclinationFactor(double beta);

enum class ScrewSpeedKind { Maximum, Average, Minimum };

// A recommended screw speed in rpm, a + ß · (b / 90), with a and b taken
// from the kind's table for the diameter band of D (mm) and the group.
double recommendedScrewSpeed(ScrewSpeedKind kind, double diameter, bool abrasive, double beta);

}  // namespace zedezuva
