#include "shell/calculation_form.h"

#include <filesystem>

#include "shell/app.h"
#include "shell/catalogue_launcher.h"
#include "shell/locator_form.h"
#include "shell/main_menu_form.h"
#include "shell/path_text.h"

namespace zedezuva {

namespace fs = std::filesystem;

CalculationForm::CalculationForm(App& app, std::string_view name, std::string caption, TwipsRect size,
                                 std::vector<std::string_view> ownedDialogs)
    : Form(app, name, std::move(caption), size, FormRole::Calculation), ownedDialogs_(std::move(ownedDialogs)) {
    // A form object is made when the form is loaded.
    std::error_code ec;
    uygpath_ = pathText(fs::current_path(ec));
    uygdrive_ = uygpath_.substr(0, 2);
}

void CalculationForm::closeBox() {
    app().unloadAll();
}

void CalculationForm::addCommandButtons(const CommandColumn& column, std::function<void()> calculate,
                                        std::string menuCaption) {
    auto rect = [&column](int row) { return TwipsRect{column.left, column.tops[row], column.width, column.height}; };
    addButton("Command1", "Hesapla", rect(0)).onClick = std::move(calculate);
    addButton("Command2", "Seç", rect(1)).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", std::move(menuCaption), rect(2)).onClick = [this] { returnToMenu(); };
}

std::optional<App::Refusal> CalculationForm::calculate() {
    App& a = app();
    a.takeRefusal();  // only what this click refuses counts
    a.click(*this, "Command1");
    return a.takeRefusal();
}

void CalculationForm::returnToWorkingFolder() const {
    // The working folder may have gone meanwhile; the pictures then simply
    // come from the copies beside the program.
    std::error_code ec;
    fs::current_path(textPath(uygpath_), ec);
}

void CalculationForm::returnToMenu() {
    App& a = app();
    a.hide(*this);
    for (const auto& dialog : ownedDialogs_) a.unload(dialog);
    // A locator closed this way may have left the current folder elsewhere.
    returnToWorkingFolder();
    a.unload(*this);
    a.show(a.load(MainMenuForm::kName));
}

void CalculationForm::selectFromCatalogue() {
    const LaunchResult result = launchCatalogue(textPath(uygpath_), app().processStarter(), app().catalogueFolder());
    switch (result.outcome) {
        case LaunchOutcome::Started: return;
        case LaunchOutcome::StartFailed: app().message(startFailedMessage(result), kWarningTitle); return;
        // The locator leaves this form enabled.
        case LaunchOutcome::ShowLocator: app().show(app().load(LocatorForm::kName)); return;
    }
}

}  // namespace zedezuva
