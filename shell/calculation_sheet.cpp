#include "shell/calculation_sheet.h"

#include <filesystem>
#include <memory>
#include <set>

#include "shell/app.h"
#include "shell/calculation_form.h"
#include "shell/dialog_form.h"
#include "shell/path_text.h"
#include "shell/program_version.h"

namespace zedezuva {

namespace {

// The label row of an option group, whose value is the chosen option.
constexpr const char* kChoiceLabel = "Seçim";
// The value of a ticked check box.
constexpr const char* kTicked = "Evet";

// The text that names a control on the form: its label's caption, else its
// own caption, else the name it is announced by.
std::string labelOf(const Form& form, const Control& control) {
    if (!control.buddy.empty() && form.hasControl(control.buddy)) {
        const std::string& caption = form.control(control.buddy).caption;
        if (!caption.empty()) return caption;
    }
    return control.caption.empty() ? control.accessibleName : control.caption;
}

// The label of a hidden field that keeps a dialog's accepted value: the
// dialog field's label, from the dialog when it is loaded and from its
// design otherwise. Empty for any other hidden field.
std::string keptValueLabel(App& app, const Form& form, const Control& field) {
    const App::CalculationKind* kind = app.calculationKind(form.name());
    if (!kind) return {};
    for (const App::KeptDialogValue& kept : kind->keptDialogValues) {
        if (kept.field != field.name) continue;
        std::unique_ptr<Form> design;
        const Form* dialog = app.find(kept.dialog);
        if (!dialog) {
            design = app.makeDesign(kept.dialog);
            dialog = design.get();
        }
        return labelOf(*dialog, dialog->control(kept.dialogField));
    }
    return {};
}

std::vector<SheetRow> inputRows(App& app, const Form& form) {
    std::vector<SheetRow> rows;
    std::set<int> groupsShown;
    for (const auto& control : form.controls()) {
        const Control& c = *control;
        if (!c.isInput()) continue;
        switch (c.kind) {
            case ControlKind::OptionButton: {
                if (!c.visible || !groupsShown.insert(c.optionGroup).second) break;
                for (const auto& other : form.controls()) {
                    if (other->kind == ControlKind::OptionButton && other->optionGroup == c.optionGroup &&
                        other->value) {
                        rows.push_back({kChoiceLabel, labelOf(form, *other)});
                        break;
                    }
                }
                break;
            }
            case ControlKind::CheckBox:
                if (c.visible && c.value) rows.push_back({labelOf(form, c), kTicked});
                break;
            default: {
                std::string label = c.visible ? labelOf(form, c) : keptValueLabel(app, form, c);
                if (label.empty() && !c.visible) break;
                // A greyed field left empty takes no part in the calculation.
                if (!c.enabled && c.text.empty()) break;
                rows.push_back({std::move(label), c.text});
                break;
            }
        }
    }
    return rows;
}

std::vector<SheetRow> resultRows(const Form& form) {
    std::vector<SheetRow> rows;
    for (const auto& control : form.controls()) {
        const Control& c = *control;
        if (c.kind == ControlKind::TextBox && c.style == ControlStyle::Result && c.visible)
            rows.push_back({labelOf(form, c), c.text});
    }
    return rows;
}

}  // namespace

CalculationSheet buildCalculationSheet(CalculationForm& form, std::string dateTime) {
    App& app = form.app();
    CalculationSheet sheet;
    sheet.programName = kProgramName;
    sheet.programVersion = kProgramVersion;
    sheet.caption = form.caption();
    sheet.dateTime = std::move(dateTime);
    if (!form.calculationFile().empty())
        sheet.fileName = pathText(textPath(form.calculationFile()).filename());
    for (const auto& control : form.controls()) {
        if (control->kind == ControlKind::PictureBox && control->visible && !control->picture.empty()) {
            sheet.picturePath = control->picture;
            break;
        }
    }
    sheet.inputs = inputRows(app, form);
    sheet.results = resultRows(form);
    sheet.messages = app.calculationMessages(form);
    for (Form* loaded : app.loadedForms()) {
        const auto* dialog = dynamic_cast<const DialogForm*>(loaded);
        if (!dialog || dialog->caller() != form.name()) continue;
        sheet.dialogs.push_back({dialog->caption(), inputRows(app, *dialog), resultRows(*dialog)});
    }
    return sheet;
}

std::string sheetDateTime(std::time_t time) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

}  // namespace zedezuva
