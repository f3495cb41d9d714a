#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/control.h"
#include "shell/message_box.h"

namespace zedezuva {

class Form;

inline constexpr const char* kDotMessage = "Lütfen . yerine , kullanın.";

// How one numeric field is read: its messages, its decimals and its range.
struct NumberFieldRule {
    std::string notNumericMessage;
    std::function<bool(double)> refused;  // the range rule: true when the value is refused
    std::string rangeMessage;
    int decimals = 2;
    std::string dotMessage = kDotMessage;
};

// Range rule of the many fields that take only positive values.
bool notPositive(double value);
// Range rule of an efficiency: above 0 and at most 1 (exactly 1 is accepted).
bool notAnEfficiency(double value);

// Reads a typed number with its decimal comma. On a refusal it shows one
// warning box titled "Uyarı", puts the focus back into the field (unless the
// field is disabled, which cannot take it) and returns nothing; the caller
// then ends its handler with no result changed.
std::optional<double> ReadNumberField(Form& form, Control& field, const NumberFieldRule& rule);

// Refuses a field's value for a rule of its own: the warning titled "Uyarı",
// then the focus into the field when it can take it.
void refuseField(Form& form, Control& field, const std::string& message);

// Refuses a list text that names no item: the warning, then the list shows
// its default text (selecting the entry it names), with no pick effects.
void refuseListText(Form& form, Control& list, const std::string& message, std::string defaultText,
                    const std::string& title = kWarningTitle);

}  // namespace zedezuva
