// The hoist's brake selection dialog ("Fren seçimi") and what it hands back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/dialog_form.h"

namespace zedezuva {

// Required powers above this get no motor and brake: it is the largest
// standard motor.
inline constexpr double kBrakeSelectionLimitKw = 37;

// The hoist form's texts that the dialog works with, as they stand on the
// hoist form when the dialog opens.
struct BrakeSelectionHandOver {
    std::string requiredPower;  // the required power result
    std::string liftingSpeed;   // the lifting speed as typed
    std::string loadTerm;       // 91,2 · m · v²
    std::string efficiency;     // the total efficiency as typed
};

// "Fren seçimi": proposes a standard motor and brake for the hoist and
// estimates start-up and braking for lifting and lowering with the motor
// and brake the user chooses. It stays loaded while hidden, keeping its
// choices and results, until the hoist form goes back to the menu.
class HoistBrakeSelectionForm : public DialogForm {
public:
    static constexpr std::string_view kName = "Form17";

    explicit HoistBrakeSelectionForm(App& app);

    void load() override;

    // Keeps the hoist's texts in the hidden boxes and proposes the motor
    // power and brake for the required power (at most 37 kW). The speed list,
    // the coil switching and the results stay as they are.
    void takeOver(const BrakeSelectionHandOver& texts, double requiredKw);

private:
    void calculateClick();
    void acceptClick();
    std::optional<double> readEfficiency();
};

}  // namespace zedezuva
