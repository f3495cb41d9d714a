/*
 * Registers each form of the program with the App as a factory that builds a fresh instance bound
 * to that App. Registration only stores the factory. App::load builds a form on its first request
 * and returns the loaded one afterwards. Each key must equal the name the form itself reports,
 * because App::load looks for an existing form by that name before building one. A key registered
 * twice keeps only the later factory.
 */
#include "shell/all_forms.h"

#include <memory>

#include "conveyors/capacity_form.h"
#include "conveyors/conveyor_form.h"
#include "conveyors/startup_form.h"
#include "elevators/capacity_form.h"
#include "elevators/elevator_form.h"
#include "hoisting/brake_selection_form.h"
#include "hoisting/hoist_form.h"
#include "mixers/mixer_form.h"
#include "rotary_cylinders/rotary_cylinder_form.h"
#include "rotary_tables/rotary_table_form.h"
#include "screw_conveyors/screw_form.h"
#include "screw_conveyors/speed_selection_form.h"
#include "sheet_rolling/sheet_rolling_form.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/main_menu_form.h"
#include "travel/air_resistance_form.h"
#include "travel/travel_form.h"
#include "wire_drawing/wire_drawing_form.h"

namespace zedezuva {

void registerAllForms(App& app) {
    // App::start loads and shows this form first, by MainMenuForm::kName, so it must be registered
    // before start.
    app.registerForm("Form2", [](App& a) { return std::make_unique<MainMenuForm>(a); });
    app.registerForm("Form10", [](App& a) { return std::make_unique<LocatorForm>(a); });
    app.registerForm("Form1", [](App& a) { return std::make_unique<HoistForm>(a); });
    app.registerForm("Form17", [](App& a) { return std::make_unique<BrakeSelectionForm>(a); });
    app.registerForm("Form7", [](App& a) { return std::make_unique<WireDrawingForm>(a); });
    app.registerForm("Form8", [](App& a) { return std::make_unique<SheetRollingForm>(a); });
    app.registerForm("Form5", [](App& a) { return std::make_unique<MixerForm>(a); });
    // The speed dialog finds its caller through App::find by ScrewConveyorForm::kName. If that
    // form is not loaded, the dialog just hides and writes nothing.
    app.registerForm("Form13", [](App& a) { return std::make_unique<ScrewConveyorForm>(a); });
    app.registerForm("Form14", [](App& a) { return std::make_unique<ScrewSpeedSelectionForm>(a); });
    app.registerForm("Form4", [](App& a) { return std::make_unique<TravelForm>(a); });
    app.registerForm("Form9", [](App& a) { return std::make_unique<AirResistanceForm>(a); });
    app.registerForm("Form6", [](App& a) { return std::make_unique<RotaryCylinderForm>(a); });
    app.registerForm("Form18", [](App& a) { return std::make_unique<RotaryTableForm>(a); });
    app.registerForm("Form11", [](App& a) { return std::make_unique<ElevatorForm>(a); });
    app.registerForm("Form12", [](App& a) { return std::make_unique<ElevatorCapacityForm>(a); });
    app.registerForm("Form3", [](App& a) { return std::make_unique<ConveyorForm>(a); });
    app.registerForm("Form15", [](App& a) { return std::make_unique<ConveyorCapacityForm>(a); });
    app.registerForm("Form16", [](App& a) { return std::make_unique<StartupForm>(a); });
}

}  // namespace zedezuva
