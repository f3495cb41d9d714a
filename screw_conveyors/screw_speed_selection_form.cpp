#include "screw_conveyors/screw_speed_selection_form.h"

#include "screw_conveyors/screw_conveyor_form.h"
#include "screw_conveyors/screw_tables.h"
#include "shell/app.h"
#include "shell/number_text.h"

namespace zedezuva {

ScrewSpeedSelectionForm::ScrewSpeedSelectionForm(App& app)
    : DialogForm(app, kName, "Devir seçimi", {0, 0, 3500, 2400}, ScrewConveyorForm::kName) {
    addOptionButton("Option1", "Maximum devir", {360, 180, 2700, 315}, 1, true);
    addOptionButton("Option2", "Ortalama devir", {360, 570, 2700, 315}, 1, false);
    addOptionButton("Option3", "Minimum Devir", {360, 960, 2700, 315}, 1, false);
    addButton("Command1", "Seç", {360, 1440, 1215, 375}).onClick = [this] { selectClick(); };
    addButton("Command2", "İptal", {1800, 1440, 1215, 375}).onClick = [this] { hideAndEnableCaller(); };
}

void ScrewSpeedSelectionForm::selectClick() {
    App& a = app();
    auto* screw = dynamic_cast<ScrewConveyorForm*>(a.find(caller()));
    if (!screw) {
        hideAndEnableCaller();
        return;
    }
    // The screw form takes the warnings and the focus of a refusal, so it is
    // enabled first. It was disabled while the dialog was open, so these
    // reads normally pass; a refusal sends the user back to the refused field.
    a.setEnabled(*screw, true);
    const auto diameter = screw->readDiameter(notPositive, "D Çapı pozitif bir değer olmalı!");
    const auto beta = diameter ? screw->readInclination() : std::nullopt;
    if (!beta) {
        a.hide(*this);
        return;
    }
    const bool abrasive = isAbrasiveMaterialText(screw->control("Combo1").text);
    // One of the three options is always selected.
    const ScrewSpeedKind kind = control("Option1").value   ? ScrewSpeedKind::Maximum
                                : control("Option2").value ? ScrewSpeedKind::Average
                                                           : ScrewSpeedKind::Minimum;
    handBack({{"Text4", formatResult(recommendedScrewSpeed(kind, *diameter, abrasive, *beta), 0)}});
}

}  // namespace zedezuva
