#pragma once

#include <string_view>

#include <optional>

#include "shell/calculation_form.h"
#include "shell/read_number_field.h"

namespace zedezuva {

// The liquid mixer form: power number of an impeller from its Reynolds
// number, the power and output speed of the drive, and suggested blade
// height and baffle width.
class MixerForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form5";

    explicit MixerForm(App& app);

    void load() override;

private:
    void impellerClick();
    void liquidClick();
    void temperatureClick();
    void calculateClick();
    // Reads a number field; a disabled field cannot take the focus, so its
    // refusal shows the warning and leaves the focus where it was.
    std::optional<double> read(const char* field, const NumberFieldRule& rule);
};

}  // namespace zedezuva
