// The cold sheet rolling form (Form8): the metal, the pass and the rolls of
// a two-high stand give the drive's power and speed.
#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// Its metal list writes the tensile strength (shell/metal_strength_list.h);
// "Hesapla" reads the entries in reading order and either refuses the first
// that breaks its rule or writes the power and speed.
class SheetRollingForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form8";

    explicit SheetRollingForm(App& app);

    void load() override;

private:
    void calculateClick();
};

}  // namespace zedezuva
