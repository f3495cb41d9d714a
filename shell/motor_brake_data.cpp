/*
 * Holds the standard motor power, motor speed and brake tables and answers lookups on them. Combo
 * box texts are found by exact text equality, motor data by exact equality of list values, and the
 * automatic power choice and brake proposal walk their ascending lists to the first entry large
 * enough. The text arrays are built at compile time, so every span handed out views static
 * storage.
 */
#include "shell/motor_brake_data.h"

#include <array>

namespace zedezuva {

namespace {

// Kept in ascending kW: automaticMotorPowerText relies on this order to return the smallest power
// that is large enough, and kMotorTable's rows follow it.
constexpr std::array<MotorPower, 18> kPowers{{
    {"0,18", 0.18},
    {"0,25", 0.25},
    {"0,37", 0.37},
    {"0,55", 0.55},
    {"0,75", 0.75},
    {"1,1", 1.1},
    {"1,5", 1.5},
    {"2,2", 2.2},
    {"3", 3},
    {"4", 4},
    {"5,5", 5.5},
    {"7,5", 7.5},
    {"11", 11},
    {"15", 15},
    {"18,5", 18.5},
    {"22", 22},
    {"30", 30},
    {"37", 37},
}};

// Ascending rpm; kMotorTable's columns follow this order, so 1400 is column 1.
constexpr std::array<MotorSpeed, 3> kSpeeds{{
    {"900", 900},
    {"1400", 1400},
    {"2800", 2800},
}};

// One row per entry of kPowers, one column per entry of kSpeeds.
constexpr std::array<std::array<MotorData, 3>, 18> kMotorTable{{
    {{{1.4, 0.00059}, {1.9, 0.00019}, {2.6, 0.0001}}},   // 0,18
    {{{1.5, 0.00079}, {1.7, 0.00037}, {2.2, 0.00012}}},  // 0,25
    {{{1.9, 0.0015}, {2.0, 0.00048}, {2.1, 0.00023}}},   // 0,37
    {{{1.7, 0.002}, {1.6, 0.00073}, {2.1, 0.0003}}},     // 0,55
    {{{1.4, 0.0026}, {1.6, 0.00092}, {2.1, 0.00045}}},   // 0,75
    {{{1.6, 0.0034}, {2.0, 0.0017}, {2.2, 0.00056}}},    // 1,1
    {{{1.8, 0.0074}, {2.1, 0.0021}, {2.0, 0.00091}}},    // 1,5
    {{{1.9, 0.012}, {2.0, 0.0034}, {2.2, 0.0011}}},      // 2,2
    {{{1.9, 0.019}, {1.9, 0.0044}, {2.4, 0.002}}},       // 3
    {{{2.0, 0.025}, {2.0, 0.0081}, {2.0, 0.0033}}},      // 4
    {{{2.0, 0.038}, {2.1, 0.017}, {2.0, 0.0078}}},       // 5,5
    {{{2.2, 0.071}, {2.3, 0.022}, {1.8, 0.0099}}},       // 7,5
    {{{2.0, 0.1}, {2.3, 0.047}, {2.0, 0.023}}},          // 11
    {{{1.8, 0.15}, {2.0, 0.063}, {2.0, 0.029}}},         // 15
    {{{1.7, 0.18}, {2.0, 0.094}, {2.0, 0.036}}},         // 18,5
    {{{1.8, 0.23}, {1.8, 0.11}, {2.0, 0.055}}},          // 22
    {{{2.1, 0.52}, {1.8, 0.16}, {1.8, 0.086}}},          // 30
    {{{1.5, 0.69}, {1.7, 0.26}, {1.8, 0.11}}},           // 37
}};

// The "300" and "400" rows repeat the switching times of "150" and "200":
// that is the data of these brakes, not a slip.
constexpr std::array<BrakeData, 11> kBrakes{{
    {"4,5", 4.5, 0.0000096, 0.045, 0.02, 0.001},
    {"8", 8, 0.000021, 0.05, 0.03, 0.0015},
    {"12", 12, 0.000068, 0.055, 0.03, 0.015},
    {"16", 16, 0.000093, 0.065, 0.04, 0.015},
    {"35", 35, 0.00015, 0.075, 0.045, 0.02},
    {"60", 60, 0.00024, 0.18, 0.085, 0.025},
    {"80", 80, 0.00059, 0.2, 0.095, 0.05},
    {"150", 150, 0.0017, 0.21, 0.1, 0.06},
    {"200", 200, 0.00285, 0.31, 0.135, 0.06},
    {"300", 300, 0.017, 0.21, 0.1, 0.06},
    {"400", 400, 0.0285, 0.31, 0.135, 0.06},
}};

// Copies each entry's text into a plain array of views, in list order, for the combo box fillers.
template <typename Entry, std::size_t N>
constexpr std::array<std::string_view, N> textsOf(const std::array<Entry, N>& entries) {
    std::array<std::string_view, N> texts{};
    for (std::size_t i = 0; i < N; ++i) texts[i] = entries[i].text;
    return texts;
}

// Computed once at compile time; the spans returned by the text getters view these arrays.
constexpr auto kPowerTexts = textsOf(kPowers);
constexpr auto kSpeedTexts = textsOf(kSpeeds);
constexpr auto kBrakeTexts = textsOf(kBrakes);

// Position of the entry with exactly this text.
template <typename Entry, std::size_t N>
std::optional<std::size_t> indexOfText(const std::array<Entry, N>& entries, std::string_view text) {
    // Linear search; since the texts are distinct, at most one entry matches.
    for (std::size_t i = 0; i < N; ++i) {
        if (entries[i].text == text) return i;
    }
    return std::nullopt;
}

// Exact double comparison: it holds for values taken from the table itself, as motorPowerKw("5,5")
// returns 5.5, but a computed 5.5000001 finds nothing.
std::optional<std::size_t> powerIndexOfValue(double kw) {
    for (std::size_t i = 0; i < kPowers.size(); ++i) {
        if (kPowers[i].kw == kw) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> speedIndexOfValue(double rpm) {
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        if (kSpeeds[i].rpm == rpm) return i;
    }
    return std::nullopt;
}

}  // namespace

std::span<const MotorPower> motorPowers() {
    return kPowers;
}
std::span<const MotorSpeed> motorSpeeds() {
    return kSpeeds;
}
std::span<const BrakeData> brakes() {
    return kBrakes;
}

std::span<const std::string_view> motorPowerTexts() {
    return kPowerTexts;
}
std::span<const std::string_view> motorSpeedTexts() {
    return kSpeedTexts;
}
std::span<const std::string_view> brakeTexts() {
    return kBrakeTexts;
}

std::optional<double> motorPowerKw(std::string_view text) {
    if (auto i = indexOfText(kPowers, text)) return kPowers[*i].kw;
    return std::nullopt;
}

std::optional<double> motorSpeedRpm(std::string_view text) {
    if (auto i = indexOfText(kSpeeds, text)) return kSpeeds[*i].rpm;
    return std::nullopt;
}

std::optional<BrakeData> brakeData(std::string_view text) {
    if (auto i = indexOfText(kBrakes, text)) return kBrakes[*i];
    return std::nullopt;
}

// Indexed [power][speed]. Example: 1400 rpm and 4 kW give speed index 1 and power index 9, so
// {2.0, 0.0081}.
std::optional<MotorData> motorData(double speedRpm, double powerKw) {
    auto speed = speedIndexOfValue(speedRpm);
    auto power = powerIndexOfValue(powerKw);
    if (!speed || !power) return std::nullopt;
    return kMotorTable[*power][*speed];
}

// The same lookup as above, with both indices found by exact text instead of value.
std::optional<MotorData> motorData(std::string_view speedText, std::string_view powerText) {
    auto speed = indexOfText(kSpeeds, speedText);
    auto power = indexOfText(kPowers, powerText);
    if (!speed || !power) return std::nullopt;
    return kMotorTable[*power][*speed];
}

// The first power not below the requirement is the smallest that suffices. Example: 2.3 kW passes
// 2.2 and stops at "3". A NaN satisfies no comparison and falls through to kNoEntryText.
std::string_view automaticMotorPowerText(double requiredKw) {
    for (const MotorPower& power : kPowers) {
        if (requiredKw <= power.kw) return power.text;
    }
    return kNoEntryText;
}

// Example: 40 Nm skips "35" and returns "60"; 500 Nm, or a NaN, matches nothing and gets the
// largest brake, "400".
std::string_view proposedBrakeText(double torqueNm) {
    for (const BrakeData& brake : kBrakes) {
        if (torqueNm <= brake.torque) return brake.text;
    }
    return kBrakes.back().text;
}

}  // namespace zedezuva
