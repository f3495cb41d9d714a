/*
 * Shows the warning for a refused field, then focuses the field only if it is enabled.
 */
#include "conveyors/field_reading.h"

#include "shell/app.h"

namespace zedezuva {

void refuseField(Form& form, Control& field, const std::string& message) {
    form.app().message(message, kWarningTitle);
    if (field.enabled) form.app().setFocus(form, field);
}

}  // namespace zedezuva
