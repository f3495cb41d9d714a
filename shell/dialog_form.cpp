/*
 * Implements the dialog base's ways of closing: the close box unloads the dialog, while "İptal"
 * and the accepting button only hide it. Each way enables the caller again, looking it up by name
 * at that moment, so a caller that is no longer loaded is skipped.
 */
#include "shell/dialog_form.h"

#include "shell/app.h"

namespace zedezuva {

DialogForm::DialogForm(App& app, std::string_view name, std::string caption, TwipsRect size, std::string_view caller)
    : Form(app, name, std::move(caption), size, FormRole::Dialog), caller_(caller) {}

void DialogForm::closeBox() {
    App& a = app();
    a.unload(*this);
    if (Form* caller = a.find(caller_)) a.setEnabled(*caller, true);
}

std::string DialogForm::defaultButton() const {
    const Control* accepting = nullptr;
    for (const auto& c : controls()) {
        // Picture buttons have no caption, so they are never chosen.
        if (c->kind != ControlKind::Button || c->caption.empty()) continue;
        if (c->caption == "Hesapla") return c->name;
        if (!accepting && c->caption != "İptal") accepting = c.get();
    }
    // Empty when the dialog has no captioned button other than "İptal".
    return accepting ? accepting->name : std::string();
}

void DialogForm::hideAndEnableCaller() {
    App& a = app();
    a.hide(*this);
    if (Form* caller = a.find(caller_)) a.setEnabled(*caller, true);
}

void DialogForm::handBack(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    App& a = app();
    if (Form* caller = a.find(caller_)) {
        a.setEnabled(*caller, true);
        for (const auto& [field, text] : fields) caller->control(field).text = text;
    }
    a.hide(*this);
}

}  // namespace zedezuva
