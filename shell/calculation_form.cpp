#include "shell/calculation_form.h"

#include <filesystem>

#include "shell/app.h"
#include "shell/catalogue_launcher.h"
#include "shell/process_starter.h"

namespace zedezuva {

namespace fs = std::filesystem;

CalculationForm::CalculationForm(App& app, std::string name, std::string caption, TwipsRect size,
                                 std::vector<std::string> ownedDialogs)
    : Form(app, std::move(name), std::move(caption), size, FormRole::Calculation),
      ownedDialogs_(std::move(ownedDialogs)) {}

void CalculationForm::closeBox() {
    app().unloadAll();
}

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
    // A locator closed this way may have left the current folder elsewhere.
    returnToWorkingFolder();
    a.unload(*this);
    a.show(a.load("Form2"));
}

void CalculationForm::selectFromCatalogue() {
    SystemProcessStarter starter;
    const LaunchResult result = launchCatalogue(uygpath_, starter, app().catalogueFolder());
    switch (result.outcome) {
        case LaunchOutcome::Started: return;
        case LaunchOutcome::StartFailed: app().message(startFailedMessage(result), kWarningTitle); return;
        // The locator leaves this form enabled.
        case LaunchOutcome::ShowLocator: app().show(app().load("Form10")); return;
    }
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
