/*
 * Registers every form of the program with the App and, for each menu target, one calculation kind
 * that names the form and the button that opens it. One table, kMenuTargets, serves both purposes:
 * the main menu form receives it directly, and registerAllForms walks it to build the calculation
 * kinds. Two kinds get extra entries: the elevator form lists the capacity dialog it reads, and
 * the travel form lists the hidden fields that keep its air-resistance dialog's values. Dialog
 * forms that no button opens are registered as factories too.
 */
#include "program/all_forms.h"

#include <memory>
#include <string>

#include "conveyors/conveyor_capacity_form.h"
#include "conveyors/conveyor_form.h"
#include "conveyors/conveyor_startup_form.h"
#include "elevators/elevator_capacity_form.h"
#include "elevators/elevator_form.h"
#include "hoisting/hoist_brake_selection_form.h"
#include "hoisting/hoist_form.h"
#include "mixers/mixer_form.h"
#include "rotary_cylinders/rotary_cylinder_form.h"
#include "rotary_tables/rotary_table_form.h"
#include "screw_conveyors/screw_conveyor_form.h"
#include "screw_conveyors/screw_speed_selection_form.h"
#include "sheet_rolling/sheet_rolling_form.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/main_menu_form.h"
#include "travel/air_resistance_form.h"
#include "travel/travel_form.h"
#include "wire_drawing/wire_drawing_form.h"

namespace zedezuva {

namespace {

// The form each menu button opens and the control that then has the focus.
constexpr MenuTarget kMenuTargets[] = {
    {"Command1", ConveyorForm::kName, "Text1"},       {"Command2", HoistForm::kName, "Combo1"},
    {"Command3", TravelForm::kName, "Combo1"},        {"Command4", MixerForm::kName, "Combo2"},
    {"Command10", ElevatorForm::kName, "Combo1"},     {"Command5", RotaryCylinderForm::kName, "Combo1"},
    {"Command6", WireDrawingForm::kName, "Combo2"},   {"Command7", SheetRollingForm::kName, "Combo2"},
    {"Command8", ScrewConveyorForm::kName, "Combo1"}, {"Command9", RotaryTableForm::kName, ""},
};

// Registers a factory under F's kName that builds a fresh F bound to the App it is handed. F needs
// a static kName and a constructor taking App&.
template <class F>
void add(App& app) {
    app.registerForm(std::string(F::kName), [](App& a) { return std::make_unique<F>(a); });
}

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const MenuTarget> menuTargets() {
    return kMenuTargets;
}

void registerAllForms(App& app) {
    // What the calculation files and sheets need to know of each form: the
    // elevator form's "Hesapla" reads its capacity dialog's material, a and
    // L; the travel form keeps the air-resistance values its dialog accepted
    // in two hidden fields.
    for (const MenuTarget& target : kMenuTargets) {
        // Each kind starts with the form name, the button name and two empty lists. Only the
        // elevator and travel checks below fill those lists.
        App::CalculationKind kind{std::string(target.form), std::string(target.button), {}, {}};
        if (target.form == ElevatorForm::kName) kind.dialogsRead.emplace_back(ElevatorCapacityForm::kName);
        if (target.form == TravelForm::kName) {
            const std::string dialog(AirResistanceForm::kName);
            // Each entry pairs a hidden travel-form field with the dialog field it keeps: Text11
            // keeps the dialog's Text1, and Text21 keeps its Text2.
            kind.keptDialogValues = {{"Text11", dialog, "Text1"}, {"Text21", dialog, "Text2"}};
        }
        app.addCalculationKind(std::move(kind));
    }
    // The main menu is registered by hand because its constructor also takes the menu table, which
    // add<> cannot pass.
    app.registerForm(std::string(MainMenuForm::kName),
                     [](App& a) { return std::make_unique<MainMenuForm>(a, kMenuTargets); });
    add<LocatorForm>(app);
    add<HoistForm>(app);
    add<HoistBrakeSelectionForm>(app);
    add<WireDrawingForm>(app);
    add<SheetRollingForm>(app);
    add<MixerForm>(app);
    add<ScrewConveyorForm>(app);
    add<ScrewSpeedSelectionForm>(app);
    add<TravelForm>(app);
    add<AirResistanceForm>(app);
    add<RotaryCylinderForm>(app);
    add<RotaryTableForm>(app);
    add<ElevatorForm>(app);
    add<ElevatorCapacityForm>(app);
    add<ConveyorForm>(app);
    add<ConveyorCapacityForm>(app);
    add<ConveyorStartupForm>(app);
}

}  // namespace zedezuva
