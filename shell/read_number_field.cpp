#include "shell/read_number_field.h"

#include "shell/app.h"
#include "shell/number_text.h"

namespace zedezuva {

bool notPositive(double value) {
    return value <= 0;
}

bool notAnEfficiency(double value) {
    return value <= 0 || value > 1;
}

std::optional<double> ReadNumberField(Form& form, Control& field, const NumberFieldRule& rule) {
    App& app = form.app();
    const NumberText parsed = parseNumberText(field.text, rule.decimals);
    const std::string* refusal = nullptr;
    if (parsed.error == NumberTextError::NotNumeric) {
        refusal = &rule.notNumericMessage;
    } else if (parsed.error == NumberTextError::Dot) {
        refusal = &rule.dotMessage;
    } else if (rule.refused && rule.refused(parsed.value)) {
        refusal = &rule.rangeMessage;
    }
    if (refusal) {
        app.message(*refusal, kWarningTitle);
        // A field that a choice has disabled cannot take the focus: it then
        // stays where it is.
        if (field.enabled) app.setFocus(form, field);
        return std::nullopt;
    }
    return parsed.value;
}

void refuseField(Form& form, Control& field, const std::string& message) {
    form.app().message(message, kWarningTitle);
    if (field.enabled) form.app().setFocus(form, field);
}

}  // namespace zedezuva
