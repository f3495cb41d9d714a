#pragma once

#include "shell/calculation_form.h"

namespace zedezuva {

// The hoisting drive form: rope force, drum torque, output speed and power of
// a rope hoist with one, two or four falls.
class HoistForm : public CalculationForm {
public:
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
