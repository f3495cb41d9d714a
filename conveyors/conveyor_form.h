// The conveyor drive form (Form3): the required power and drum speed of a belt
// or drag-chain conveyor, with its capacity and start-up dialogs.
#pragma once

#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

// The design the form opens with, on which bulk material always travels.
inline constexpr const char* kRubberBeltDesign = "Lastik bantlı merdaneli konveyör";

// The conveyor drive form: resistance force, drum torque, drum speed and
// power of a belt or drag-chain conveyor carrying bulk material or piece
// goods. Its capacity dialog estimates the capacity; its start-up dialog
// estimates the start-up time for a chosen motor power.
class ConveyorForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form3";

    explicit ConveyorForm(App& app);

    void load() override;

private:
    void loadTypeClick();
    void designClick();
    void capacityClick();
    void calculateClick();
    // Enables an input with the window background or disables it with the
    // button face, emptying it when asked.
    void setInput(const char* name, bool enabled, bool empty = false);
};

}  // namespace zedezuva
