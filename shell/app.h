#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/form.h"
#include "shell/message_box.h"
#include "shell/process_starter.h"

namespace zedezuva {

// The running program: its forms and their navigation (load, show, hide,
// unload, enable), the message box, the keyboard focus requests, and the
// entry points through which the window layer delivers the user's actions.
class App {
public:
    using FormFactory = std::function<std::unique_ptr<Form>(App&)>;

    // A hidden field of a calculation form that keeps a value accepted in one
    // of its dialogs: it is labelled as the dialog's field on a sheet.
    struct KeptDialogValue {
        std::string field;
        std::string dialog;
        std::string dialogField;
    };
    // What the program tells the App about one calculation form: the menu
    // button that opens it, the dialogs whose fields its "Hesapla" reads, and
    // its hidden fields that keep a dialog's values.
    struct CalculationKind {
        std::string form;
        std::string menuButton;
        std::vector<std::string> dialogsRead;
        std::vector<KeptDialogValue> keptDialogValues;
    };

    // `programFolder` is the folder that holds the program and the copies of
    // its pictures. Message boxes and other programs are shown and started
    // through `messageBox` and `starter`: the real ones in the program, a
    // recording stand-in in tests.
    App(MessageBox& messageBox, ProcessStarter& starter, std::string programFolder);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void registerForm(std::string name, FormFactory factory);
    bool isRegistered(std::string_view name) const;
    // The names of every registered form, in name order.
    std::vector<std::string> registeredForms() const;
    // A new object of a registered form with the controls of its design,
    // neither loaded nor known to the navigation: what a file may name is
    // checked against it without touching the running program.
    std::unique_ptr<Form> makeDesign(std::string_view name);

    void addCalculationKind(CalculationKind kind);
    // The calculation form of that name, or null for any other form.
    const CalculationKind* calculationKind(std::string_view form) const;

    // Opens the main menu: the first window of the program.
    void start();

    // Navigation. Referring to a form that is not loaded loads it, as its
    // load handler expects.
    Form& load(std::string_view name);
    template <class T>
    T& form(std::string_view name) {
        return dynamic_cast<T&>(load(name));
    }
    Form* find(std::string_view name) const;
    void show(Form& form);
    void hide(Form& form);
    void unload(Form& form);
    void unload(std::string_view name);
    void unloadAll();
    void setEnabled(Form& form, bool enabled);

    // The program runs as long as one form is loaded.
    bool running() const { return !forms_.empty(); }
    std::vector<Form*> loadedForms() const;

    // A modal message box; returns after the user has closed it.
    void message(const std::string& text, const std::string& title = kWarningTitle);
    // While held, message boxes are not shown (restoring a calculation
    // raises none).
    void holdMessages(bool held) { messagesHeld_ = held; }
    // The warnings and advice that the last click of "Hesapla" (Command1) of
    // a loaded calculation form showed, in order; refusals are left out.
    std::vector<std::string> calculationMessages(const Form& form) const;

    // The last input a handler refused, with its warning: every refusal goes
    // through ReadNumberField, refuseField, refuseListText or the result
    // guard, which note it here. Runs without a window (the command line)
    // read it after a click.
    struct Refusal {
        std::string form;
        std::string control;  // empty when the entries as a whole are refused
        std::string message;
    };
    void noteRefusal(const Form& form, const Control& control, const std::string& message);
    // Entries refused as a whole: too large to compute with.
    void noteRefusal(const Form& form, const std::string& message);
    std::optional<Refusal> takeRefusal() { return std::exchange(refusal_, std::nullopt); }

    struct FocusRequest {
        std::uint64_t formId;
        std::string control;
    };
    void setFocus(Form& form, const Control& control);
    std::optional<FocusRequest> takeFocusRequest();
    const std::optional<FocusRequest>& focusRequest() const { return focus_; }

    // A picture file is taken from the current folder and, when it is not
    // there, from the copies beside the program; empty when neither has it.
    std::string picturePath(std::string_view fileName) const;
    const std::string& programFolder() const { return programFolder_; }

    // The folder where "Seç" looks for the catalogue program when dorpath.txt
    // does not lead to it.
    const std::filesystem::path& catalogueFolder() const { return catalogueFolder_; }
    void setCatalogueFolder(std::filesystem::path folder) { catalogueFolder_ = std::move(folder); }
    // Starts the catalogue program for "Seç".
    ProcessStarter& processStarter() { return starter_; }

    // The user's actions, each handled to its end before the next one.
    void click(Form& form, std::string_view control);
    void doubleClick(Form& form, std::string_view control);
    void chooseItem(Form& form, std::string_view control, int index);
    void typeText(Form& form, std::string_view control, std::string text);
    void closeBox(Form& form);

private:
    void dispatch(const std::function<void()>& handler);

    MessageBox& messageBox_;
    ProcessStarter& starter_;
    std::string programFolder_;
    std::filesystem::path catalogueFolder_;
    std::map<std::string, FormFactory, std::less<>> factories_;
    std::vector<std::unique_ptr<Form>> forms_;
    // Forms unloaded during a handler live until the handler has ended,
    // since the handler may belong to one of them.
    std::vector<std::unique_ptr<Form>> unloaded_;
    int dispatchDepth_ = 0;
    std::uint64_t nextInstanceId_ = 1;
    std::optional<FocusRequest> focus_;
    std::optional<Refusal> refusal_;
    std::vector<CalculationKind> calculationKinds_;
    bool messagesHeld_ = false;
    // The message that follows a noted refusal is that refusal's warning.
    bool refusalMessagePending_ = false;
    // Messages of the "Hesapla" click under way, and those of the last click
    // of each loaded calculation form by its instance.
    std::optional<std::vector<std::string>> recordedMessages_;
    std::map<std::uint64_t, std::vector<std::string>> calculationMessages_;
};

}  // namespace zedezuva
