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

// Refuses a field's value for a rule of its own: the warning titled "Uyarı",
// then the focus into the field when it can take it.
void refuseField(Form& form, Control& field, const std::string& message);

}  // namespace zedezuva
