// The speed selection dialog of the screw conveyor form (Form14): a
// recommended screw speed handed back into the form's speed field.
#pragma once

#include <string_view>

#include "shell/dialog_form.h"

namespace zedezuva {

// "Devir seçimi": offers the maximum, average or minimum recommended screw
// speed for the screw conveyor form's material, diameter and inclination and
// writes the chosen one into its speed field. Hidden, it keeps its choice.
class ScrewSpeedSelectionForm : public DialogForm {
public:
    static constexpr std::string_view kName = "Form14";

    explicit ScrewSpeedSelectionForm(App& app);

private:
    void selectClick();
};

}  // namespace zedezuva
