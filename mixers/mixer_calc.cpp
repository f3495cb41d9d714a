/*
 * Holds the liquid mixer's lists and tables and turns a mixer's entries into its results. The
 * liquid and impeller lists are looked up by their texts, and a liquid's row selects its line of
 * the Newtonian viscosity table or its power law. computeMixer derives the blade height and baffle
 * width from the impeller type. It gets the Reynolds number from the diameter, speed, density and
 * viscosity, takes the power number from the impeller's band table and computes the drive power
 * from that. It returns nothing when the Reynolds number is below the tables or any result is not
 * finite.
 */
#include "mixers/mixer_calc.h"

#include <cmath>

#include "shell/list_table.h"

namespace zedezuva {

namespace {

// The propeller flag of the two propellers makes the form caption their w as a pitch; both
// propellers share one picture.
constexpr ImpellerType kImpellerTypes[] = {
    {"6 Kanat", Impeller::SixBlade, "kar2.jpg", false},
    {"6 Kanat diskli", Impeller::SixBladeDisc, "kar1.jpg", false},
    {"6 Kanat 45 der. açılı", Impeller::SixBladePitched, "kar3.jpg", false},
    {"2xÇap adımlı pervane", Impeller::PropellerDoublePitch, "kar4.jpg", true},
    {"Adımı çapına eşit pervane", Impeller::PropellerEqualPitch, "kar4.jpg", true},
};

// The row is read only for a Newtonian liquid, in kViscosity, and for a pulp, in kPulps. The
// temperature text is what picking the liquid writes into the temperature list.
constexpr Liquid kLiquids[] = {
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
};

// The columns of kViscosity follow this order; "3" and "32", written by two pulps, have no column.
constexpr const char* kTemperatures[] = {"1", "15", "24", "35", "45", "60", "90"};

// Viscosity in mPa·s of the Newtonian liquids (rows in list order) at the
// list temperatures (columns in list order).
constexpr double kViscosity[9][7] = {
    {1.6, 1.2, 1, 0.8, 0.65, 0.46, 0.26},       // Su
    {1.7, 1.3, 1.15, 1, 0.88, 0.72, 0.5},       // Asetik Asit
    {0.4, 0.35, 0.31, 0.28, 0.25, 0.22, 0.16},  // Aseton
    {0.15, 0.12, 0.1, 0.09, 0.07, 0.05, 0.01},  // Amonyak
    {0.92, 0.75, 0.65, 0.55, 0.5, 0.41, 0.3},   // Benzen
    {0.7, 0.6, 0.52, 0.48, 0.44, 0.38, 0.29},   // Kloroform
    {0.7, 0.6, 0.52, 0.48, 0.44, 0.38, 0.29},   // Oktan
    {1.5, 1.4, 1.3, 1.2, 1.1, 1.05, 0.9},       // Sodyum
    {80, 65, 40, 28, 20, 15, 7},                // Sülfirik Asit
};

// Pulps, in list order: μ = K · γ̇^m at the shear rate γ̇ = 11 · N / 60; the
// pulps with m = 0 have a constant μ = K.
struct PowerLaw {
    double k;
    double m;
};
// Example: %14 Kağıtlı Su at N = 30 rpm gives γ̇ = 5,5 and μ = 159 · 5,5^-0,65 ≈ 52,5 mPa·s.
constexpr PowerLaw kPulps[8] = {
    {20020, -0.425},   // %4 Kağıtlı Su
    {159, -0.65},      // %14 Kağıtlı Su
    {1440.8, -0.815},  // %25 Kağıtlı Su
    {6510, -0.542},    // Muz püresi
    {500, -0.355},     // Elma Püresi
    {5610, 0},         // Bal
    {14, 0},           // %30 yağlı krema
    {223, -0.41},      // Domates püresi
};

// A band of Reynolds numbers, closed below, open above up to the next band.
struct Band {
    double from;
    double np;
};

// Each table ascends by its lower bound, which lookUp needs.
constexpr Band kSixBlade[] = {{2, 20},   {3, 15}, {4, 10},   {5, 8},     {8, 6},     {10, 5},   {20, 4},
                              {40, 3.5}, {60, 3}, {80, 2.8}, {100, 2.3}, {600, 2.5}, {2000, 3}, {4000, 3}};
constexpr Band kSixBladeDisc[] = {{2, 30}, {3, 27},   {4, 18},   {5, 15},    {8, 10},  {10, 8},     {20, 5},
                                  {40, 4}, {60, 3.8}, {80, 3.7}, {100, 3.7}, {600, 4}, {2000, 4.5}, {4000, 5}};
constexpr Band kPitched[] = {{2, 20},   {3, 15}, {4, 10},    {5, 8},     {8, 7},     {10, 6},     {20, 4},    {40, 3.5},
                             {60, 2.5}, {80, 2}, {150, 1.8}, {300, 1.5}, {600, 1.3}, {1000, 1.3}, {4000, 1.1}};
constexpr Band kDoublePitch[] = {{2, 20},    {3, 15},    {4, 10},    {5, 8},    {8, 5.8},
                                 {10, 5},    {20, 3},    {40, 2},    {60, 1.8}, {80, 1.5},
                                 {150, 1.2}, {300, 1.1}, {600, 1.1}, {1000, 1}, {4000, 0.9}};
constexpr Band kEqualPitch[] = {{2, 18},    {3, 13},    {4, 9},     {5, 7},      {8, 4.5},
                                {10, 4},    {20, 2},    {40, 1.5},  {60, 1.1},   {80, 1},
                                {150, 0.8}, {300, 0.6}, {600, 0.6}, {1000, 0.5}, {4000, 0.4}};

template <std::size_t N>
std::optional<double> lookUp(const Band (&bands)[N], double reynolds) {
    // Keeps the last band whose lower bound Re reaches, so with kSixBlade Re = 50 ends on {40,
    // 3,5} and gives 3,5. Re below 2 matches no band and gives nothing, and Re from 4000 on takes
    // the last band.
    std::optional<double> np;
    for (const Band& b : bands) {
        if (reynolds >= b.from) np = b.np;
    }
    return np;
}

}  // namespace

std::span<const ImpellerType> impellerTypes() {
    return kImpellerTypes;
}

std::span<const Liquid> liquids() {
    return kLiquids;
}

std::span<const char* const> mixingTemperatures() {
    return kTemperatures;
}

bool isAcceptedTemperature(std::string_view text) {
    // "3" and "32" are the temperatures of the %30 yağlı krema and Domates püresi entries.
    return findItem(kTemperatures, text) || text == "3" || text == "32";
}

double tableViscosity(std::string_view liquid, std::string_view temperature) {
    const Liquid* l = findItem(kLiquids, liquid);
    // Pulps, own values and unknown texts get 0.
    if (!l || l->kind != LiquidKind::Newtonian) return 0;
    const char* const* column = findItem(kTemperatures, temperature);
    // The pointer difference gives the column; for example, "35" is column 3.
    return column ? kViscosity[l->row][column - kTemperatures] : 0;
}

double pulpViscosity(const Liquid& pulp, double speed) {
    const PowerLaw& law = kPulps[pulp.row];
    // An exponent of exactly 0 keeps K whatever the speed, e.g. 5610 for Bal.
    if (law.m == 0) return law.k;
    return law.k * std::pow((speed * 11) / 60, law.m);
}

std::optional<double> powerNumber(Impeller impeller, double reynolds) {
    switch (impeller) {
        case Impeller::SixBlade: return lookUp(kSixBlade, reynolds);
        case Impeller::SixBladeDisc: return lookUp(kSixBladeDisc, reynolds);
        case Impeller::SixBladePitched: return lookUp(kPitched, reynolds);
        case Impeller::PropellerDoublePitch: return lookUp(kDoublePitch, reynolds);
        case Impeller::PropellerEqualPitch: return lookUp(kEqualPitch, reynolds);
    }
    // Reached only for a value outside the five enumerators.
    return std::nullopt;
}

std::optional<MixerResult> computeMixer(const MixerInput& in) {
    MixerResult r{};
    const double da = in.impellerDiameter;
    const double dt = in.tankDiameter;
    // Da = 300 gives w = 37,5 for a six-blade and w = 600 for the double-pitch propeller. Dt =
    // 1200 gives J = 100 for the blades and J = 120 for the propellers.
    switch (in.impeller) {
        case Impeller::SixBlade:
        case Impeller::SixBladePitched:
            r.bladeHeight = da / 8;
            r.baffleWidth = dt / 12;
            break;
        case Impeller::SixBladeDisc:
            r.bladeHeight = da / 5;
            r.baffleWidth = dt / 12;
            break;
        case Impeller::PropellerDoublePitch:
            r.bladeHeight = da + da;
            r.baffleWidth = dt / 10;
            break;
        case Impeller::PropellerEqualPitch:
            r.bladeHeight = da;
            r.baffleWidth = dt / 10;
            break;
    }
    const double d = da / 1000;
    // Re = d² · (N/60) · ρ / (μ/1000), with μ turned from mPa·s to Pa·s. Water with Da = 300 mm at
    // 30 rpm gives 0,09 · 0,5 · 1000 / 1 · 1000 = 45000, so a six-blade takes Np = 3.
    r.reynolds = ((((d * d) * in.speed) / 60) * in.density / in.viscosity) * 1000;
    const std::optional<double> np = powerNumber(in.impeller, r.reynolds);
    if (!np) return std::nullopt;
    r.powerNumber = *np;
    const double p0 = std::pow(in.speed / 60, 3) * (in.density * r.powerNumber);
    // Continuing the example: P0 = 0,5³ · 1000 · 3 = 375, and P = 0,3⁵ · 375 / 1000 · 1,2 / 0,9 ≈
    // 0,0012 kW. The division by 1000 turns W into kW.
    r.power = (((std::pow(d, 5) * p0) / 1000) * in.safetyFactor) / in.efficiency;
    r.outputSpeed = in.speed * in.transmission;
    // Absurdly large entries overflow; such a result is no result at all.
    for (double v : {r.bladeHeight, r.baffleWidth, r.power, r.outputSpeed}) {
        if (!std::isfinite(v)) return std::nullopt;
    }
    return r;
}

}  // namespace zedezuva
