/*
 * Starts the whole program for tests, with message boxes and program starts recorded rather than
 * shown, and offers helpers to open forms and to read the focus and the names of loaded forms. The
 * members are declared box, starter, app in that order, so both recorders exist before App is
 * built with references to them. The constructor registers all forms before it starts the app.
 */
#pragma once

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "program/all_forms.h"
#include "recording_starter.h"
#include "shell/app.h"
#include "temp_folder.h"

namespace zedezuva::testing {

// Records every message box instead of showing it.
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::string text;
        std::string title;
        bool operator==(const Shown&) const = default;
    };
    void show(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }
    std::vector<Shown> shown;
};

// A box in test failures: "title: text".
inline void PrintTo(const RecordingMessageBox::Shown& shown, std::ostream* out) {
    *out << shown.title << ": " << shown.text;
}

// The whole program, started, without windows.
struct Program {
    explicit Program(std::string programFolder = {}) : app(box, starter, std::move(programFolder)) {
        registerAllForms(app);
        app.start();
    }
    // Clicks the button on Form2 and takes the front of loadedForms as the opened form, so the
    // click must leave that form first in the list.
    Form& open(const char* menuButton) {
        app.click(*app.find("Form2"), menuButton);
        return *app.loadedForms().front();
    }
    // Opens a calculation form with its menu button.
    template <class F>
    F& open() {
        for (const MenuTarget& t : menuTargets()) {
            if (t.form == F::kName) return dynamic_cast<F&>(open(std::string(t.button).c_str()));
        }
        throw std::logic_error("no menu button opens " + std::string(F::kName));
    }
    std::string focused() const {
        const auto& request = app.focusRequest();
        if (!request) return {};
        for (Form* f : app.loadedForms()) {
            // Gives "FormName.control", e.g. "Form6.Combo1". It is empty when no request is
            // pending or when the request's id matches no loaded form.
            if (f->instanceId() == request->formId) return f->name() + "." + request->control;
        }
        return {};
    }
    std::vector<std::string> loaded() const {
        std::vector<std::string> names;
        for (Form* f : app.loadedForms()) names.push_back(f->name());
        return names;
    }

    RecordingMessageBox box;
    RecordingStarter starter;
    App app;
};

}  // namespace zedezuva::testing
