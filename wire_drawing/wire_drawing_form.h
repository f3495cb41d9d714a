// The cold wire drawing form (Form7): the metal, the die and the drum of a
// wire-drawing station give the flow stress and the drive's power and speed.
#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// Its metal list writes the tensile strength (shell/metal_strength_list.h);
// "Hesapla" reads the entries in reading order and either refuses the first
// that breaks its rule or writes the flow stress, power and speed.
class WireDrawingForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form7";

    explicit WireDrawingForm(App& app);

    void load() override;

private:
    void calculateClick();
};

}  // namespace zedezuva
