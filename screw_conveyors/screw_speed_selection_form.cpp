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
    a.setEnabled(*screw, true);
    // The screw form was disabled while the dialog was open, so these reads
    // normally pass; a refusal sends the user back to the refused field.
    const auto diameter = screw->readDiameter(notPositive, "D Çapı pozitif bir değer olmalı!");
    const auto beta = diameter ? screw->readInclination() : std::nullopt;
    if (!beta) {
        a.hide(*this);
        return;
    }
    const bool abrasive = isAbrasiveMaterialText(screw->control("Combo1").text);
    double speed = 0;
    if (control("Option1").value) {
        speed = recommendedScrewSpeed(ScrewSpeedKind::Maximum, *diameter, abrasive, *beta);
    } else if (control("Option2").value) {
        speed = recommendedScrewSpeed(ScrewSpeedKind::Average, *diameter, abrasive, *beta);
    } else if (control("Option3").value) {
        speed = recommendedScrewSpeed(ScrewSpeedKind::Minimum, *diameter, abrasive, *beta);
    }
    screw->control("Text4").text = formatNumber(roundHalfEven(speed, 0));
    a.hide(*this);
}

}  // namespace zedezuva
