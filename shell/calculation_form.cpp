#include "shell/calculation_form.h"

#include <filesystem>

#include "shell/app.h"

namespace zedezuva {

namespace fs = std::filesystem;

CalculationForm::CalculationForm(App& app, std::string name, std::string caption, TwipsRect size,
                                 std::vector<std::string> ownedDialogs)
    : Form(app, std::move(name), std::move(caption), size, FormRole::Calculation),
      ownedDialogs_(std::move(ownedDialogs)) {}

void CalculationForm::closeBox() { app().unloadAll(); }

void CalculationForm::captureWorkingFolder() {
    std::error_code ec;
    uygpath_ = fs::current_path(ec).string();
    uygdrive_ = uygpath_.substr(0, 2);
}

void CalculationForm::returnToWorkingFolder() const {
    // The working folder may have gone meanwhile; the pictures then simply
    // come from the copies beside the program.
    std::error_code ec;
    fs::current_path(uygpath_, ec);
}

void CalculationForm::returnToMenu() {
    App& a = app();
    a.hide(*this);
    for (const auto& dialog : ownedDialogs_) a.unload(dialog);
    a.unload(*this);
    a.show(a.load("Form2"));
}

DialogForm::DialogForm(App& app, std::string name, std::string caption, TwipsRect size, std::string caller)
    : Form(app, std::move(name), std::move(caption), size, FormRole::Dialog), caller_(std::move(caller)) {}

void DialogForm::closeBox() {
    App& a = app();
    a.unload(*this);
    if (Form* caller = a.find(caller_)) a.setEnabled(*caller, true);
}

void DialogForm::hideAndEnableCaller() {
    App& a = app();
    a.hide(*this);
    if (Form* caller = a.find(caller_)) a.setEnabled(*caller, true);
}

}  // namespace zedezuva
