#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zedezuva {

// The impeller types of a liquid mixer, in list order.
enum class Impeller { SixBlade, SixBladeDisc, SixBladePitched, PropellerDoublePitch, PropellerEqualPitch };

struct ImpellerType {
    const char* text;
    Impeller impeller;
    const char* picture;
    bool propeller;  // its w is a pitch, not a blade height
};

inline constexpr std::array<ImpellerType, 5> kImpellerTypes{{
    {"6 Kanat", Impeller::SixBlade, "kar2.jpg", false},
    {"6 Kanat diskli", Impeller::SixBladeDisc, "kar1.jpg", false},
    {"6 Kanat 45 der. açılı", Impeller::SixBladePitched, "kar3.jpg", false},
    {"2xÇap adımlı pervane", Impeller::PropellerDoublePitch, "kar4.jpg", true},
    {"Adımı çapına eşit pervane", Impeller::PropellerEqualPitch, "kar4.jpg", true},
}};

enum class LiquidKind { Newtonian, Pulp, OwnValues };

struct Liquid {
    const char* text;
    LiquidKind kind;
    const char* density;      // written into the density field
    const char* viscosity;    // written into the viscosity field (empty for a pulp)
    const char* temperature;  // written into the temperature list
    int row;                  // row of the viscosity table or of the pulp table
};

inline constexpr std::array<Liquid, 18> kLiquids{{
    {"Su", LiquidKind::Newtonian, "1000", "1", "24", 0},
    {"Asetik Asit", LiquidKind::Newtonian, "1080", "1,15", "24", 1},
    {"Aseton", LiquidKind::Newtonian, "790", "0,31", "24", 2},
    {"Amonyak", LiquidKind::Newtonian, "770", "0,1", "24", 3},
    {"Benzen", LiquidKind::Newtonian, "890", "0,65", "24", 4},
    {"Kloroform", LiquidKind::Newtonian, "1530", "0,52", "24", 5},
    {"Oktan", LiquidKind::Newtonian, "1500", "0,52", "24", 6},
    {"Sodyum", LiquidKind::Newtonian, "980", "1,3", "24", 7},
    {"Sülfirik Asit", LiquidKind::Newtonian, "1840", "40", "24", 8},
    {"%4 Kağıtlı Su", LiquidKind::Pulp, "1200", "", "24", 0},
    {"%14 Kağıtlı Su", LiquidKind::Pulp, "1400", "", "24", 1},
    {"%25 Kağıtlı Su", LiquidKind::Pulp, "1600", "", "24", 2},
    {"Muz püresi", LiquidKind::Pulp, "977", "", "24", 3},
    {"Elma Püresi", LiquidKind::Pulp, "1100", "", "24", 4},
    {"Bal", LiquidKind::Pulp, "1600", "", "24", 5},
    {"%30 yağlı krema", LiquidKind::Pulp, "1600", "", "3", 6},
    {"Domates püresi", LiquidKind::Pulp, "1400", "", "32", 7},
    {"Kendi değerim", LiquidKind::OwnValues, "1000", "1", "24", 0},
}};

// The temperatures of the list, in °C, in list order.
inline constexpr std::array<const char*, 7> kTemperatures{"1", "15", "24", "35", "45", "60", "90"};

const Liquid* findLiquid(std::string_view text);
const ImpellerType* findImpeller(std::string_view text);
// True for the seven list temperatures and for "3" and "32", which two
// liquids write.
bool isAcceptedTemperature(std::string_view text);

// Viscosity in mPa·s of a Newtonian liquid at a list temperature, as the
// temperature choice writes it; 0 when the liquid or the temperature is
// outside the table.
double tableViscosity(std::string_view liquid, std::string_view temperature);

// Apparent viscosity in mPa·s of a pulp (a liquid of kind Pulp) stirred at
// `speed` rpm.
double pulpViscosity(const Liquid& pulp, double speed);

// Power number of an impeller at a Reynolds number; nothing below 2, where
// the tables end.
std::optional<double> powerNumber(Impeller impeller, double reynolds);

struct MixerInput {
    Impeller impeller;
    double impellerDiameter;  // Da [mm]
    double tankDiameter;      // Dt [mm]
    double speed;             // N [rpm]
    double transmission;      // i between drive output and mixer shaft
    double safetyFactor;      // S
    double efficiency;        // η
    double viscosity;         // μ [mPa·s]
    double density;           // ρ [kg/m³]
};

struct MixerResult {
    double bladeHeight;  // w [mm]: blade height, or pitch of a propeller
    double baffleWidth;  // J [mm]
    double reynolds;     // Re
    double powerNumber;  // Np
    double power;        // P [kW]
    double outputSpeed;  // N · i [rpm]
};

// Nothing when the Reynolds number lies below the tables or when the entries
// are so far out that a result cannot be represented.
std::optional<MixerResult> computeMixer(const MixerInput& in);

}  // namespace zedezuva
