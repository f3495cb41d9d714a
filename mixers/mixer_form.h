// The liquid mixer form (Form5): the power number of an impeller from its
// Reynolds number, the drive's power and output speed, blade height and baffle width.
#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// A liquid and an impeller type picked from their lists fill the density,
// viscosity and temperature and the blade caption and picture; a temperature
// picked for a Newtonian liquid writes its tabled viscosity.
class MixerForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form5";

    explicit MixerForm(App& app);

    void load() override;

private:
    void impellerPicked();
    void liquidPicked();
    void temperaturePicked();
    void calculateClick();
};

}  // namespace zedezuva
