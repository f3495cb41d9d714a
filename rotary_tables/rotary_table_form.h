// The rotary table form ("Döner Tablalar") and what its controls do.
#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// The rotary table form: required power and output speed of a turntable on a
// thrust bearing or on support wheels, with the choice of a standard motor
// and its start-up time.
class RotaryTableForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form18";

    explicit RotaryTableForm(App& app);

    void load() override;

private:
    void kindPicked();
    void positionPicked();
    void calculateClick();
};

}  // namespace zedezuva
