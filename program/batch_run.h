#pragma once

// A run without a window: a calculation file opened and computed, given back
// as the file that Save would write after "Hesapla", or as its sheet.

#include <filesystem>
#include <memory>
#include <string>

#include "shell/calculation_sheet.h"

namespace zedezuva {

class App;
class CalculationForm;

// How a run without a window ends: the exit code of the program.
enum class BatchOutcome {
    Calculated = 0,  // "Hesapla" computed the results
    Refused = 1,     // "Hesapla" refused an input
    BadFile = 2,     // the file was refused
};

// The whole program without windows: message boxes are not shown, no other
// program is started.
class BatchRun {
public:
    // `programFolder` holds the copies of the program's pictures.
    explicit BatchRun(std::string programFolder);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    // Opens the file and clicks its form's "Hesapla". Afterwards `output()`
    // is what the program prints on standard output: the calculation file
    // as Save would write it now, with the advice of "Hesapla" under
    // "messages" (only when calculated); `errors()` what it prints on
    // standard error: the file's refusal, or the refused input's warning and
    // its form and control name.
    BatchOutcome calculate(const std::filesystem::path& file);

    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }
    // The sheet of the calculation once it is computed.
    CalculationSheet sheet() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    CalculationForm* form_ = nullptr;
    std::string output_;
    std::string errors_;
};

}  // namespace zedezuva
