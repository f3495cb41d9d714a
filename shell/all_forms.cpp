#include "shell/all_forms.h"

#include <memory>

#include "conveyors/capacity_form.h"
#include "conveyors/conveyor_form.h"
#include "conveyors/startup_form.h"
#include "hoisting/brake_selection_form.h"
#include "hoisting/hoist_form.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/main_menu_form.h"

namespace zedezuva {

void registerAllForms(App& app) {
    app.registerForm("Form2", [](App& a) { return std::make_unique<MainMenuForm>(a); });
    app.registerForm("Form10", [](App& a) { return std::make_unique<LocatorForm>(a); });
    app.registerForm("Form1", [](App& a) { return std::make_unique<HoistForm>(a); });
    app.registerForm("Form17", [](App& a) { return std::make_unique<BrakeSelectionForm>(a); });
    app.registerForm("Form3", [](App& a) { return std::make_unique<ConveyorForm>(a); });
    app.registerForm("Form15", [](App& a) { return std::make_unique<CapacityForm>(a); });
    app.registerForm("Form16", [](App& a) { return std::make_unique<StartupForm>(a); });
}

}  // namespace zedezuva
