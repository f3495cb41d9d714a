#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zedezuva {

class Form;
struct Control;

// One entry of the metal list: a metal with its tensile strength R_m in
// kg/mm², or the entry for a value of the user's own (no strength).
struct MetalStrength {
    const char* name;
    std::optional<double> strength;
};

inline constexpr const char* kDefaultMetal = "Çelik St37";
inline constexpr const char* kOwnStrengthItem = "Kendi değerim";

// The twelve entries in list order, shared by the wire drawing and the sheet
// rolling forms.
const std::vector<MetalStrength>& metalStrengths();
std::vector<std::string> metalItems();
// The entry whose name equals `text` exactly (letter case included), or null.
const MetalStrength* findMetal(std::string_view text);

// The click on a metal list (a pick from its list): a metal writes its
// strength into `strengthField` and disables it; the own-value entry enables
// the field, keeps its text and puts the focus into it; any other text
// changes nothing. The list's font name is "Batı" while the click runs and
// "Türkçe" afterwards.
void metalClick(Form& form, Control& metalList, Control& strengthField);

// The metal list and strength field as a form loads them: the entries, the
// default metal, and its strength "37" in a disabled field.
void loadMetalList(Control& metalList, Control& strengthField);

// The first two reads of a calculation: the list text must be an entry
// exactly (else the warning, the default metal back, the focus unmoved, the
// strength field as it was), then the strength field's number. Nothing when
// refused.
std::optional<double> readMetalStrength(Form& form, Control& metalList, Control& strengthField);

}  // namespace zedezuva
