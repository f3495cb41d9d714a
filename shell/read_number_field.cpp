/*
 * Reads numeric fields and refuses bad entries. A refusal is noted on the App, shown as a warning
 * box, and then ends with the field focused or a list reset to its default text.
 */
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
    const NumberText parsed = parseNumberText(field.text, rule.decimals);
    const std::string* refusal = nullptr;
    // Checks run in order: not a number, then a dot, then the range; the first failure decides the
    // message.
    if (parsed.error == NumberTextError::NotNumeric) {
        refusal = &rule.notNumericMessage;
    } else if (parsed.error == NumberTextError::Dot) {
        refusal = &rule.dotMessage;
    } else if (rule.refused && rule.refused(parsed.value)) {
        refusal = &rule.rangeMessage;
    }
    if (refusal) {
        refuseField(form, field, *refusal);
        return std::nullopt;
    }
    return parsed.value;
}

void refuseField(Form& form, Control& field, const std::string& message) {
    App& app = form.app();
    // The refusal is noted before the box opens, and the focus moves only after the box is closed.
    app.noteRefusal(form, field, message);
    app.message(message, kWarningTitle);
    // A field that a choice has disabled cannot take the focus: it then stays
    // where it is.
    if (field.enabled) app.setFocus(form, field);
}

void refuseListText(Form& form, Control& list, const std::string& message, std::string defaultText,
                    const std::string& title) {
    App& app = form.app();
    app.noteRefusal(form, list, message);
    app.message(message, title);
    // The default text is set after the warning, so the list is reset once the user has read it.
    list.setListText(std::move(defaultText));
}

}  // namespace zedezuva
