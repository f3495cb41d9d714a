#pragma once

#include <string>
#include <vector>

#include "shell/form.h"

namespace zedezuva {

// A machine's calculation form: it remembers the working folder it was
// loaded in, goes back to the menu with "Ana Menü", and ends the program
// when its window is closed.
class CalculationForm : public Form {
public:
    CalculationForm(App& app, std::string name, std::string caption, TwipsRect size,
                    std::vector<std::string> ownedDialogs);

    // The working folder captured at load: the whole path and its first two
    // characters (the drive letter on Windows).
    const std::string& uygpath() const { return uygpath_; }
    const std::string& uygdrive() const { return uygdrive_; }

    void closeBox() override;

protected:
    void captureWorkingFolder();
    // Makes the working folder the current folder again.
    void returnToWorkingFolder() const;
    // "Ana Menü": hides and unloads this form and its dialogs, shows the menu.
    void returnToMenu();
    // "Seç": starts the catalogue program, or shows the locator when it is
    // nowhere to be found.
    void selectFromCatalogue();

private:
    std::vector<std::string> ownedDialogs_;
    std::string uygpath_;
    std::string uygdrive_;
};

// A dialog opened from a calculation form, which is disabled meanwhile. The
// close box unloads the dialog and enables the caller again.
class DialogForm : public Form {
public:
    DialogForm(App& app, std::string name, std::string caption, TwipsRect size, std::string caller);

    void closeBox() override;
    const std::string& caller() const { return caller_; }

protected:
    // "İptal": hides the dialog and enables the caller.
    void hideAndEnableCaller();

private:
    std::string caller_;
};

}  // namespace zedezuva
