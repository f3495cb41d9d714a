#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// The cold wire drawing form: drawing force, power and output speed of a
// wire-drawing station with a conical die and a winding drum.
class WireDrawingForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form7";

    explicit WireDrawingForm(App& app);

    void load() override;

private:
    void calculateClick();
};

}  // namespace zedezuva
