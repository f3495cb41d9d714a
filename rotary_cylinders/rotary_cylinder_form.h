// The rotary cylinder form ("Döner Silindirler") and what its controls do.
#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// The rotary cylinder form: torque, required power and output speed of a
// drum driven at its centre or through a support wheel, with the choice of a
// standard motor and its start-up time.
class RotaryCylinderForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form6";

    explicit RotaryCylinderForm(App& app);

    void load() override;

private:
    void drivePicked();
    void fillPicked();
    void calculateClick();
};

}  // namespace zedezuva
