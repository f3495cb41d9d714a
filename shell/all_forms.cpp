#include "shell/all_forms.h"

#include <memory>

#include "hoisting/brake_selection_form.h"
#include "hoisting/hoist_form.h"
#include "rotary_cylinders/rotary_cylinder_form.h"
#include "rotary_tables/rotary_table_form.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/main_menu_form.h"

namespace zedezuva {

void registerAllForms(App& app) {
    app.registerForm("Form2", [](App& a) { return std::make_unique<MainMenuForm>(a); });
    app.registerForm("Form10", [](App& a) { return std::make_unique<LocatorForm>(a); });
    app.registerForm("Form1", [](App& a) { return std::make_unique<HoistForm>(a); });
    app.registerForm("Form17", [](App& a) { return std::make_unique<BrakeSelectionForm>(a); });
    app.registerForm("Form6", [](App& a) { return std::make_unique<RotaryCylinderForm>(a); });
    app.registerForm("Form18", [](App& a) { return std::make_unique<RotaryTableForm>(a); });
}

}  // namespace zedezuva
