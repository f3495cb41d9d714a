/*
 * Runs the program with no window. Parts builds an App around a message box that shows nothing and
 * a process starter that refuses every start, then registers all forms and starts the App once.
 * calculate opens a file, clicks its form's "Hesapla" and keeps either the file text or a one-line
 * error. sheet builds from the form that the last calculate opened.
 */
#include "program/batch_run.h"

#include <ctime>

#include "program/all_forms.h"
#include "shell/app.h"
#include "shell/calculation_file.h"
#include "shell/calculation_form.h"
#include "shell/message_box.h"
#include "shell/process_starter.h"

namespace zedezuva {

namespace {

// No one sees a box: what "Hesapla" says is taken from the App instead.
class UnseenMessageBox : public MessageBox {
public:
    void show(const std::string&, const std::string&) override {}
};

// A run without a window starts no other program.
class NoProcessStarter : public ProcessStarter {
public:
    std::error_code start(const std::filesystem::path&, const std::filesystem::path&) override {
        // Every start fails with operation_not_permitted, so callers get an error instead of a
        // started program.
        return std::make_error_code(std::errc::operation_not_permitted);
    }
};

}  // namespace

struct BatchRun::Parts {
    explicit Parts(std::string programFolder) : app(box, starter, std::move(programFolder)) {
        registerAllForms(app);
        app.start();
    }
    // Declared before app so that both are built before App takes them and destroyed after it.
    UnseenMessageBox box;
    NoProcessStarter starter;
    App app;
};

BatchRun::BatchRun(std::string programFolder) : parts_(std::make_unique<Parts>(std::move(programFolder))) {}

BatchRun::~BatchRun() = default;

BatchOutcome BatchRun::calculate(const std::filesystem::path& file) {
    App& app = parts_->app;
    // Clearing both strings keeps text from an earlier file out of this run's results.
    output_.clear();
    errors_.clear();
    const OpenedCalculation opened = openCalculation(app, file);
    if (!opened.form) {
        errors_ = opened.error + "\n";
        return BatchOutcome::BadFile;
    }
    form_ = opened.form;
    if (const auto refusal = form_->calculate()) {
        // A refusal with form "Form5" and control "Text1" reads "Form5.Text1: message"; with no
        // control, only the form name stands before the colon.
        const std::string where = refusal->control.empty() ? refusal->form : refusal->form + "." + refusal->control;
        errors_ = where + ": " + refusal->message + "\n";
        return BatchOutcome::Refused;
    }
    output_ = calculationFileText(*form_, isoLocalTime(std::time(nullptr)));
    return BatchOutcome::Calculated;
}

// Dereferences form_ without a check, so calculate must already have opened a file.
CalculationSheet BatchRun::sheet() const {
    return buildCalculationSheet(*form_, sheetDateTime(std::time(nullptr)));
}

}  // namespace zedezuva
