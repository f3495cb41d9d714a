#pragma once

#include <optional>
#include <string>

#include "shell/read_number_field.h"

namespace zedezuva {

class Form;
struct Control;

// Entries so large that a result would have no finite value are refused with
// this warning rather than showing an infinite or undefined number.
inline constexpr const char* kUncomputableMessage =
    "Girilen değerlerle sonuç hesaplanamıyor, daha küçük değerler giriniz !";

// A list text typed rather than chosen can leave a field that a calculation
// reads disabled. Its refusal still shows the message, but a disabled field
// cannot take the focus, so the focus then stays where it was.

// Reads a number field as ReadNumberField does, with the rule above.
std::optional<double> readField(Form& form, Control& field, const NumberFieldRule& rule);

// Refuses a field's value for a rule of its own: the warning titled "Uyarı",
// then the focus into the field when it can take it.
void refuseField(Form& form, Control& field, const std::string& message);

}  // namespace zedezuva
