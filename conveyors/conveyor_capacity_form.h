// The conveyor's capacity dialog (Form15): the capacity of a belt carrying
// bulk material, handed back into the conveyor form.
#pragma once

#include <string>
#include <string_view>

#include "shell/dialog_form.h"

namespace zedezuva {

// "Kapasite Hesabı": estimates the capacity of a rubber belt carrying bulk
// material from the material, the trough, the belt and the conveyor form's
// angle and speed. It stays loaded while hidden, keeping its entries and
// result, until the conveyor form goes back to the menu.
class ConveyorCapacityForm : public DialogForm {
public:
    static constexpr std::string_view kName = "Form15";

    explicit ConveyorCapacityForm(App& app);

    void load() override;

private:
    void shapeClick();
    void proposeMiddleRollerClick();
    void calculateClick();
    void acceptClick();
    // Reads the conveyor form's angle and speed with that form enabled, so
    // that a refusal can send the user into its field.
    bool readConveyorAngleAndSpeed(double& angle, double& speed);
    void setInput(const char* name, bool enabled);

    std::string uygpath_;
};

}  // namespace zedezuva
