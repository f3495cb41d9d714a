// The air-resistance dialog of the travel form ("Hava Direnci").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/dialog_form.h"

namespace zedezuva {

// "Hava Direnci": edits the total projected area and drag coefficient that
// the travel form's air resistance uses. It stays loaded while hidden,
// keeping what was typed, until the travel form goes back to the menu.
class AirResistanceForm : public DialogForm {
public:
    static constexpr std::string_view kName = "Form9";

    explicit AirResistanceForm(App& app);

    // Shows the travel form's current values; used when the dialog is loaded.
    void takeOver(const std::string& area, const std::string& dragCoefficient);

private:
    void acceptClick();
    // Reads a field with two decimals; a refusal is shown titled "Message".
    std::optional<double> read(std::string_view field, const char* notNumericMessage, bool (*refused)(double),
                               const char* rangeMessage);
};

}  // namespace zedezuva
