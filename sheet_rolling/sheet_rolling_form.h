#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// The cold sheet rolling form: roll force, power and roll speed of a
// two-high stand.
class SheetRollingForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form8";

    explicit SheetRollingForm(App& app);

    void load() override;

private:
    void calculateClick();
};

}  // namespace zedezuva
