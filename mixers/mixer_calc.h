// The liquid mixer's tables (impeller types, liquids, temperatures) and its
// calculation: Reynolds number, power number and the power of the drive.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zedezuva {

// The impeller types of a liquid mixer, in list order.
enum class Impeller { SixBlade, SixBladeDisc, SixBladePitched, PropellerDoublePitch, PropellerEqualPitch };

// An item of the impeller list: its text as the list shows it, the type, its
// picture and whether its w is a pitch.
struct ImpellerType {
    std::string_view text;
    Impeller impeller;
    const char* picture;
    bool propeller;  // its w is a pitch, not a blade height
};

enum class LiquidKind { Newtonian, Pulp, OwnValues };

// An item of the liquid list, with what picking it writes into the form.
struct Liquid {
    std::string_view text;
    LiquidKind kind;
    const char* density;      // written into the density field
    const char* viscosity;    // written into the viscosity field (empty for a pulp)
    const char* temperature;  // written into the temperature list
    int row;                  // row of the viscosity table or of the pulp table
};

// The lists in list order: the impeller types, the liquids and the
// temperatures in °C.
std::span<const ImpellerType> impellerTypes();
std::span<const Liquid> liquids();
std::span<const char* const> mixingTemperatures();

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
