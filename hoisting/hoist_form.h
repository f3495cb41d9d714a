// The hoisting drive form (Form1): a rope hoist's required power and speed,
// and the way to its brake selection dialog.
#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// The hoisting drive form: rope force, drum torque, output speed and power of
// a rope hoist with one, two or four falls.
class HoistForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form1";

    explicit HoistForm(App& app);

    void load() override;

    // The required power of the last calculation, rounded to two places.
    double requiredPower() const { return requiredPower_; }

private:
    void reevingClick();
    void calculateClick();
    void brakeSelectionClick();

    double requiredPower_ = 0;
};

}  // namespace zedezuva
