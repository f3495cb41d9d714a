/*
 * Holds the screw conveyor's constant tables and the lookups over them, with no mutable state. The
 * material and size lists come back as spans in list order. isAbrasiveMaterialText finds a
 * material by its exact text. recommendedScrewSpeed first picks a speed table by kind. It then
 * takes a row by the diameter band and two columns by the material group, and adds the angle's
 * share of b to a. inclinationFactor is a separate step function of the angle.
 */
#include "screw_conveyors/screw_tables.h"

#include <array>
#include <cstddef>

#include "shell/list_table.h"

namespace zedezuva {

namespace {

// The array order is the material list's order, and each text must equal the shown item exactly,
// since lookups compare whole texts.
constexpr ScrewMaterial kMaterials[] = {
    {"Kuru kum", 15, 4, true, "25"},
    {"Kuru kil, küçük parçalı", 13, 4, false, "32"},
    {"Çakıl", 17, 4, true, "13"},
    {"Kuru toprak", 12, 4, true, "13"},
    {"Döküm kumu,sallanmış", 13, 4, false, "32"},
    {"Kül,kuru", 5, 4, true, "25"},
    {"Kireçtaşı, küçük parçalı", 14, 4, false, "32"},
    {"Kok", 4.5, 4, true, "13"},
    {"Buğday unu", 5.5, 3, false, "40"},
    {"Tane Yulaf", 4.5, 2.5, false, "40"},
    {"Hızar talaşı", 2.5, 4, false, "32"},
    {"Buğday", 7.5, 2.5, false, "40"},
    {"Demir cevheri", 23, 4, true, "13"},
    {"Kömür,tuvenan", 7, 4, true, "13"},
    {"Kırma taş", 18, 3, true, "25"},
    {"Çimento", 12.5, 4, true, "32"},
};

// For the first three sizes the pitch equals the diameter; from 315 up it is smaller, e.g. 400
// pairs with 355.
constexpr ScrewSize kSizes[] = {
    {"160, DIN 15262", "160", "160"}, {"200, DIN 15262", "200", "200"}, {"250, DIN 15262", "250", "250"},
    {"315, DIN 15262", "315", "300"}, {"400, DIN 15262", "400", "355"}, {"500, DIN 15262", "500", "400"},
    {"630, DIN 15262", "630", "450"}, {"800, DIN 15262", "800", "500"}, {"1000, DIN 15262", "1000", "560"},
    {kOtherSizeText, "", ""},
};

// Upper ends (exclusive) of the diameter bands in mm; the last band is open.
constexpr std::array<double, 7> kBandLimits{125, 175, 225, 275, 350, 450, 550};
// Eight bands: one below each of the seven limits plus the open last one, so every speed table
// needs kBands rows.
constexpr std::size_t kBands = kBandLimits.size() + 1;

// Counts the limits that D reaches or passes. D = 175 passes 125 and 175 but not 225, so it gives
// band 2. Any D below 125, including zero or a negative one, gives band 0, and 550 or more gives
// band 7.
std::size_t diameterBand(double diameter) {
    std::size_t band = 0;
    while (band < kBandLimits.size() && diameter >= kBandLimits[band]) ++band;
    return band;
}

// a and b of one band: {abrasive a, abrasive b, other a, other b}.
using SpeedRow = std::array<double, 4>;

// One row per band in band order, with the abrasive pair first to match the indices read in
// recommendedScrewSpeed.
constexpr std::array<SpeedRow, kBands> kMaximum{{
    {105, 395, 150, 570},
    {100, 180, 150, 280},
    {100, 170, 150, 250},
    {85, 185, 120, 260},
    {85, 155, 120, 220},
    {65, 45, 95, 65},
    {65, 45, 95, 65},
    {50, 20, 75, 50},
}};

constexpr std::array<SpeedRow, kBands> kAverage{{
    {60, 240, 90, 360},
    {65, 115, 90, 170},
    {65, 105, 90, 150},
    {50, 110, 70, 150},
    {50, 90, 70, 130},
    {40, 30, 60, 40},
    {40, 30, 60, 40},
    {35, 15, 45, 30},
}};

// The minimum speed is the same for every material.
constexpr std::array<SpeedRow, kBands> kMinimum{{
    {24, 96, 24, 96},
    {24, 46, 24, 46},
    {24, 41, 24, 41},
    {24, 51, 24, 51},
    {20, 30, 20, 30},
    {20, 15, 20, 15},
    {20, 15, 20, 15},
    {15, 10, 15, 10},
}};

}  // namespace

std::span<const ScrewMaterial> screwMaterials() {
    return kMaterials;
}

std::span<const ScrewSize> screwSizes() {
    return kSizes;
}

// A null result from findItem (no matching item) reads as not abrasive.
bool isAbrasiveMaterialText(std::string_view text) {
    const ScrewMaterial* material = findItem(screwMaterials(), text);
    return material && material->abrasive;
}

// Each bound belongs to the lower step, so ß = 7,5 still gives 0,9; any angle above 45 gives 0,5
// and any at or below 2,5 gives 1.
double inclinationFactor(double beta) {
    if (beta <= 2.5) return 1;
    if (beta <= 7.5) return 0.9;
    if (beta <= 12.5) return 0.8;
    if (beta <= 17.5) return 0.7;
    if (beta <= 25) return 0.65;
    if (beta <= 35) return 0.6;
    if (beta <= 45) return 0.55;
    return 0.5;
}

// Example: Maximum, D = 200, abrasive, ß = 45. D is past 175 but below 225, so it falls in band 2,
// row {100, 170, 150, 250}. That gives a = 100 and b = 170, and the speed is 100 + 45 · (170 / 90)
// = 185 rpm.
double recommendedScrewSpeed(ScrewSpeedKind kind, double diameter, bool abrasive, double beta) {
    const auto& table = kind == ScrewSpeedKind::Maximum   ? kMaximum
                        : kind == ScrewSpeedKind::Average ? kAverage
                                                          : kMinimum;
    const SpeedRow& row = table[diameterBand(diameter)];
    const double a = abrasive ? row[0] : row[2];
    const double b = abrasive ? row[1] : row[3];
    return a + beta * (b / 90);
}

}  // namespace zedezuva
