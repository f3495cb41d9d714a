#pragma once

#include "shell/calculation_form.h"

namespace zedezuva {

// "Devir seçimi": offers the maximum, average or minimum recommended screw
// speed for the screw conveyor form's material, diameter and inclination and
// writes the chosen one into its speed field. Hidden, it keeps its choice.
class ScrewSpeedSelectionForm : public DialogForm {
public:
    explicit ScrewSpeedSelectionForm(App& app);

private:
    void selectClick();
};

}  // namespace zedezuva
