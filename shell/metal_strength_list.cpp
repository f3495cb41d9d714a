/*
 * Holds the metal strength table of the cold forming forms and the readers both forms share. Each
 * reader reports its own warning through the helpers it calls and returns nothing on a refusal, so
 * the caller only has to stop its calculation.
 */
#include "shell/metal_strength_list.h"

#include "shell/app.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "shell/result_guard.h"

namespace zedezuva {

namespace {

// Strengths are in kg/mm²; the last entry carries no value, which is what marks the user's own
// entry in metalPicked and readMetalStrength.
constexpr MetalStrength kMetals[] = {
    {"Çelik St37", 37},    {"Çelik St42", 42},           {"Çelik St50", 50},
    {"Çelik St60", 60},    {"Çelik St70", 70},           {"Paslanmaz Çelik", 60},
    {"Bakır", 23},         {"Soğuk Çekilmiş Bakır", 37}, {"Bronz", 43},
    {"Fosfor Bronzu", 60}, {"Aluminyum Bronzu", 92},     {kOwnStrengthItem, std::nullopt},
};

}  // namespace

std::span<const MetalStrength> metalStrengths() {
    return kMetals;
}

// Example: picking "Bronz" writes formatNumber(43) into the field and disables it; a text that
// names no entry returns here with both controls untouched.
void metalPicked(Form& form, const Control& metalList, Control& strengthField) {
    const MetalStrength* metal = findItem(kMetals, metalList.text);
    if (!metal) return;
    if (metal->value) {
        strengthField.text = formatNumber(*metal->value);
        strengthField.enabled = false;
    } else {
        strengthField.enabled = true;
        form.app().setFocus(form, strengthField);
    }
}

// The list is checked first, so after a refused list the strength field is neither read nor
// changed.
std::optional<double> readMetalStrength(Form& form, Control& metalList, Control& strengthField) {
    if (!findItem(kMetals, metalList.text)) {
        refuseListText(form, metalList, "Malzeme seçimi geçerli değil !", kDefaultMetal);
        return std::nullopt;
    }
    return ReadNumberField(
        form, strengthField,
        {"Çekme mukavemeti sayısal bir değer olmalı !", notPositive, "Çekme mukavemeti pozitif bir değer olmalı !"});
}

// Reads stop at the first refusal, so one click shows at most one warning, in the order ratio,
// safety factor, efficiency.
std::optional<DriveFactors> readDriveFactors(Form& form, Control& ratio, Control& safetyFactor, Control& efficiency) {
    const auto i = ReadNumberField(
        form, ratio,
        {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir sayı olmalı !"});
    if (!i) return std::nullopt;
    const auto s = ReadNumberField(
        form, safetyFactor,
        {"Emniyet katsayısı sayısal bir değer olmalı !", notPositive, "Emniyet katsayısı pozitif bir değer olmalı !"});
    if (!s) return std::nullopt;
    // An efficiency of exactly 1 is accepted.
    const auto eta = ReadNumberField(
        form, efficiency,
        {"Efficiency must be a numerical value !", notAnEfficiency, "Verim 1'den küçük pozitif bir sayı olmalı!"});
    if (!eta) return std::nullopt;
    return DriveFactors{*i, *s, *eta};
}

// The focus moves only after allResultsFinite has shown its message.
bool resultsFiniteOrRefuse(Form& form, std::initializer_list<double> results, Control& field, const char* message) {
    if (allResultsFinite(form, results, message)) return true;
    form.app().setFocus(form, field);
    return false;
}

}  // namespace zedezuva
