#include "conveyors/field_reading.h"

#include "shell/app.h"

namespace zedezuva {

std::optional<double> readField(Form& form, Control& field, const NumberFieldRule& rule) {
    App& app = form.app();
    const auto before = app.focusRequest();
    const auto value = ReadNumberField(form, field, rule);
    if (value || field.enabled) return value;
    app.takeFocusRequest();
    if (!before) return value;
    for (Form* f : app.loadedForms()) {
        if (f->instanceId() == before->formId) app.setFocus(*f, f->control(before->control));
    }
    return value;
}

void refuseField(Form& form, Control& field, const std::string& message) {
    form.app().message(message, kWarningTitle);
    if (field.enabled) form.app().setFocus(form, field);
}

}  // namespace zedezuva
