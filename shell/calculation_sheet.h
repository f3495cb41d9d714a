#pragma once

// The calculation sheet: what one A4 page shows of a calculation, built from
// a form without a window and drawn by the window layer (print preview, PDF).

#include <ctime>
#include <string>
#include <vector>

namespace zedezuva {

class CalculationForm;

// One row of a table: a label as the form shows it and a value exactly as
// shown ("---" included; numbers with their decimal comma).
struct SheetRow {
    std::string label;
    std::string value;
};

// A further section for a dialog of the form that holds a computed result.
struct SheetSection {
    std::string heading;  // the dialog's caption
    std::vector<SheetRow> inputs;
    std::vector<SheetRow> results;
};

struct CalculationSheet {
    std::string programName;     // "DORVAK ZEDEZUVA"
    std::string programVersion;  // "1.8"
    std::string caption;         // the form's caption
    std::string dateTime;        // when the sheet was made, e.g. "13.12.2026 09:30"
    std::string fileName;        // the calculation file's name; empty when there is none
    std::string picturePath;     // the picture the form shows; empty for none
    std::vector<SheetRow> inputs;
    std::vector<SheetRow> results;
    std::vector<std::string> messages;  // warnings and advice that the last "Hesapla" showed
    std::vector<SheetSection> dialogs;
};

// The sheet of a loaded calculation form as it stands. Inputs in reading
// order, each under its label: texts and lists as shown, an option group as
// its chosen option's caption, ticked check boxes; a greyed input left empty
// and a hidden one without a label are no part of it, except a hidden field
// that keeps a dialog's accepted value, which stands under that dialog
// field's label. Then the result fields as shown, the warnings and advice of
// the last "Hesapla", and a section for every loaded dialog of the form.
CalculationSheet buildCalculationSheet(CalculationForm& form, std::string dateTime);

// When a sheet is made, as it shows it: "13.12.2026 09:30".
std::string sheetDateTime(std::time_t time);

}  // namespace zedezuva
