// The metal list of the cold forming forms (wire drawing and sheet rolling)
// with the tensile strength of each metal, and the entries both forms read alike.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "shell/list_table.h"

namespace zedezuva {

class Form;
struct Control;

// A metal of the list with its tensile strength R_m in kg/mm²; the entry for
// a value of the user's own has none.
using MetalStrength = ListItem<std::optional<double>>;

inline constexpr const char* kDefaultMetal = "Çelik St37";
inline constexpr const char* kOwnStrengthItem = "Kendi değerim";

// The twelve entries in list order, the own value last.
std::span<const MetalStrength> metalStrengths();

// The effects of picking an entry from the metal list: a metal writes its
// strength into `strengthField` and disables it; the own-value entry enables
// the field, keeps its text and puts the focus into it; any other text
// changes nothing. The form runs them as the list's pick (Form::onPick).
void metalPicked(Form& form, const Control& metalList, Control& strengthField);

// The first two reads of a calculation: the list text must name an entry
// exactly (else the warning, the default metal back, the focus unmoved, the
// strength field as it was: a second click uses it), then the strength
// field's number, which must be positive. Nothing when refused.
std::optional<double> readMetalStrength(Form& form, Control& metalList, Control& strengthField);

// The last three reads of a calculation: the ratio between the gear unit and
// the machine, the safety factor (both positive) and the drive's efficiency
// (above 0, at most 1). Nothing when one is refused.
struct DriveFactors {
    double ratio;
    double safetyFactor;
    double efficiency;
};
std::optional<DriveFactors> readDriveFactors(Form& form, Control& ratio, Control& safetyFactor, Control& efficiency);

// The guard of a calculation's results: only absurd entries (hundreds of
// digits, extreme exponents) make one of them no finite number. Such a click
// is refused as the entry `field` that stands behind it: `message` titled
// "Uyarı", then the focus into the field; false is returned and the caller
// changes no result.
bool resultsFiniteOrRefuse(Form& form, std::initializer_list<double> results, Control& field, const char* message);

}  // namespace zedezuva
