#pragma once

// The calculation sheet: what one A4 page shows of a calculation, built from
// a form without a window and drawn by the window layer (print preview, PDF).

#include <string>
#include <vector>

namespace zedezuva {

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

}  // namespace zedezuva
