// The conveyor's start-up dialog (Form16): the start-up time with a motor of
// a chosen power, handed back into the conveyor form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/dialog_form.h"

namespace zedezuva {

// The conveyor form's results handed to the start-up dialog, as text.
struct StartupHandOver {
    std::string rollerDiameter;  // d_R [mm], 0 without rollers
    std::string movingMass;      // m [kg]
    std::string speedPerForce;   // v / F
    std::string drumDiameter;    // D [mm]
    std::string requiredPower;   // P [kW], rounded to 3 places
};

// "İlave bilgi": estimates the conveyor's start-up time with a motor of the
// chosen power and writes it, with that power, into the conveyor form. It
// stays loaded while hidden, keeping the user's entries, until the conveyor
// form chooses a design or goes back to the menu.
class ConveyorStartupForm : public DialogForm {
public:
    static constexpr std::string_view kName = "Form16";

    explicit ConveyorStartupForm(App& app);

    // Keeps the conveyor's results in the hidden boxes and fits the roller
    // fields to the conveyor's design, at every opening.
    void takeOver(const StartupHandOver& texts);

private:
    void acceptClick();
    bool rubberBelt() const;
    // A count: the numeric test, then the integer part of the number plus a
    // hundredth, written back into the field; fewer than one is refused.
    std::optional<double> readCount(const char* name, const char* notNumericMessage, const char* tooFewMessage);
    // A hand-over box; not numeric means the conveyor form handed over nonsense.
    std::optional<double> readHandOver(const char* name);
};

}  // namespace zedezuva
