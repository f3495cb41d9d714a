#pragma once

// The base of every machine's calculation form: working folder, "Seç",
// "Ana Menü" and the calculation file it was opened from or saved to.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app.h"
#include "shell/form.h"

namespace zedezuva {

// A machine's calculation form: it remembers the working folder it was
// loaded in, goes back to the menu with "Ana Menü", and ends the program
// when its window is closed.
class CalculationForm : public Form {
public:
    // `ownedDialogs` are the forms that "Ana Menü" unloads with this one.
    CalculationForm(App& app, std::string_view name, std::string caption, TwipsRect size,
                    std::vector<std::string_view> ownedDialogs);

    // The working folder, captured when the form is loaded: the whole path
    // and its first two characters (the drive letter on Windows).
    const std::string& uygpath() const { return uygpath_; }
    const std::string& uygdrive() const { return uygdrive_; }

    void closeBox() override;
    // "Hesapla", which is `Command1` on every calculation form.
    std::string defaultButton() const override { return "Command1"; }

    // The calculation file this calculation was last opened from or saved
    // to; empty when there is none.
    const std::string& calculationFile() const { return calculationFile_; }
    void setCalculationFile(std::string path) { calculationFile_ = std::move(path); }

    // "Hesapla" run exactly as its button runs it, for a sheet or a batch run
    // that must never pair inputs with results of other inputs. Returns the
    // refusal when it refused an input (its warning shown as usual).
    std::optional<App::Refusal> calculate();

    // "Ana Menü": hides and unloads this form and its dialogs, shows the menu.
    void returnToMenu();

protected:
    // "Hesapla", "Seç" and "Ana Menü" (`Command1` to `Command3`) in their
    // column; "Hesapla" runs `calculate`.
    void addCommandButtons(const CommandColumn& column, std::function<void()> calculate,
                           std::string menuCaption = "Ana Menü");
    // Makes the working folder the current folder again.
    void returnToWorkingFolder() const;
    // "Seç": starts the catalogue program, or shows the locator when it is
    // nowhere to be found.
    void selectFromCatalogue();

private:
    std::vector<std::string_view> ownedDialogs_;
    std::string uygpath_;
    std::string uygdrive_;
    std::string calculationFile_;
};

}  // namespace zedezuva
