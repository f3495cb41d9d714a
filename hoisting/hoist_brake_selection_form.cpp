#include "hoisting/hoist_brake_selection_form.h"

#include <span>

#include "hoisting/brake_selection_calc.h"
#include "hoisting/hoist_form.h"
#include "shell/app.h"
#include "shell/motor_brake_data.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

constexpr const char* kCaption = "Fren seçimi";
// Title of the calculation's own verdicts on the chosen motor and brake.
constexpr const char* kVerdictTitle = "Fren seçimi";
constexpr const char* kEfficiencyMessage = "Efficiency must be a numerical value !";

constexpr int kLabelLeft = 120;
constexpr int kListLeft = 2790;
constexpr int kListWidth = 1455;
constexpr int kRowHeight = 330;
constexpr int kUpLeft = 2475;
constexpr int kDownLeft = 4005;
constexpr int kResultWidth = 900;
constexpr int kResultHeight = 285;
constexpr int kButtonTop = 3825;

// One row of the result grid: its label and the boxes of the lifting
// ("Yukarı") and lowering ("Aşağı") columns with the quantity each shows.
struct GridRow {
    const char* label;
    const char* caption;  // ends with a blank, as designed
    int top;
    const char* upBox;
    double HoistMotion::*up;
    const char* downBox;
    double HoistMotion::*down;
};

constexpr GridRow kGrid[] = {
    {"Label7", "Kalkış zamanı [s] ", 2340, "Text3", &HoistMotion::startTimeUp, "Text4", &HoistMotion::startTimeDown},
    {"Label8", "Kalkış yolu [mm] ", 2700, "Text10", &HoistMotion::startDistanceUp, "Text9",
     &HoistMotion::startDistanceDown},
    {"Label9", "Frenleme zamanı [s] ", 3060, "Text1", &HoistMotion::brakingTimeUp, "Text2",
     &HoistMotion::brakingTimeDown},
    {"Label10", "Frenleme yolu [mm] ", 3420, "Text12", &HoistMotion::brakingDistanceUp, "Text11",
     &HoistMotion::brakingDistanceDown},
};
constexpr const char* kUpWord = "Yukarı";
constexpr const char* kDownWord = "Aşağı";

void fillList(Control& list, std::span<const std::string_view> texts) {
    for (std::string_view text : texts) list.items.emplace_back(text);
}

std::string resultText(double value) {
    return formatNumber(roundHalfEven(value, 3));
}

}  // namespace

HoistBrakeSelectionForm::HoistBrakeSelectionForm(App& app)
    : DialogForm(app, kName, kCaption, {0, 0, 5070, 4755}, HoistForm::kName) {
    auto list = [this](const char* name, const char* label, const char* caption, int top, const char* text) {
        addLabel(label, caption, {kLabelLeft, top, kListLeft - kLabelLeft - 60, kRowHeight});
        addComboBox(name, {kListLeft, top, kListWidth, kRowHeight}, label, text);
    };
    list("Combo1", "Label1", "Motor gücünü seçiniz [kW]", 225, "0,18");
    list("Combo3", "Label2", "Motor devrini seçiniz [d/d]", 630, "1400");
    list("Combo2", "Label3", "Fren momentini seçiniz [Nm]", 1035, "4,5");

    addLabel("Label4", "Fren bobin devresini seçiniz", {kLabelLeft, 1575, 2565, 210});
    addOptionButton("Option1", "Normal Frenleme", {2745, 1575, 2085, 210}, 1, true);
    addOptionButton("Option2", "Ani Frenleme", {2745, 1935, 2085, 210}, 1, false);

    // The hoist's texts handed over on opening; never shown.
    for (const char* name : {"Text5", "Text6", "Text7", "Text8"}) {
        addTextBox(name, {kLabelLeft, kButtonTop, 600, kResultHeight}, "").visible = false;
    }

    addLabel("Label5", kUpWord, {kUpLeft, 2145, kResultWidth, 195});
    addLabel("Label6", kDownWord, {kDownLeft, 2145, kResultWidth, 195});
    for (const GridRow& row : kGrid) {
        addLabel(row.label, row.caption, {kLabelLeft, row.top, kUpLeft - kLabelLeft - 60, kResultHeight});
        // A box of the grid is announced by its row and its column.
        addTextBox(row.upBox, {kUpLeft, row.top, kResultWidth, kResultHeight}, "", "", ControlStyle::Result)
            .accessibleName = std::string(row.caption) + kUpWord;
        addTextBox(row.downBox, {kDownLeft, row.top, kResultWidth, kResultHeight}, "", "", ControlStyle::Result)
            .accessibleName = std::string(row.caption) + kDownWord;
    }

    addButton("Command1", "Hesapla", {810, kButtonTop, 1215, 375}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Kabul Et", {2115, kButtonTop, 1215, 375}).onClick = [this] { acceptClick(); };
    addButton("Command3", "İptal", {3465, kButtonTop, 1215, 375}).onClick = [this] { hideAndEnableCaller(); };
}

void HoistBrakeSelectionForm::load() {
    fillList(control("Combo1"), motorPowerTexts());
    fillList(control("Combo3"), motorSpeedTexts());
    fillList(control("Combo2"), brakeTexts());
    for (const char* name : {"Combo1", "Combo3", "Combo2"}) {
        Control& list = control(name);
        list.setListText(list.text);
    }
}

void HoistBrakeSelectionForm::takeOver(const BrakeSelectionHandOver& texts, double requiredKw) {
    control("Text5").text = texts.requiredPower;
    control("Text6").text = texts.liftingSpeed;
    control("Text7").text = texts.loadTerm;
    control("Text8").text = texts.efficiency;
    const HoistBrakeProposal proposal = proposeHoistMotorAndBrake(requiredKw);
    control("Combo1").setListText(std::string(proposal.motorPowerText));
    control("Combo2").setListText(std::string(proposal.brakeText));
}

void HoistBrakeSelectionForm::calculateClick() {
    App& a = app();
    // The hand-over texts were written by the program itself.
    const std::string& powerText = control("Text5").text;
    if (!isNumericText(powerText)) {
        a.message("Yanlış parametre kullanıldı 1!", kWarningTitle);
        return;
    }
    const double requiredPower = *localeTextToDouble(powerText);
    // The speed as typed on the hoist form, read with two decimals: a third
    // one is dropped here. A text the split cannot read counts as broken.
    const auto speed = commaSplit(control("Text6").text, 2);
    if (!speed) {
        a.message("Yanlış parametre kullanıldı 2!", kWarningTitle);
        return;
    }
    const std::string& loadText = control("Text7").text;
    if (!isNumericText(loadText)) {
        a.message("Yanlış parametre kullanıldı 3!", kWarningTitle);
        return;
    }
    const double loadTerm = *localeTextToDouble(loadText);
    const auto efficiency = readEfficiency();
    if (!efficiency) return;

    const Control& powerList = control("Combo1");
    const auto motorPower = motorPowerKw(powerList.text);
    if (!motorPower) {
        refuseListText("Combo1", "Lütfen 0,18-90 kW arasında geçerli bir motor  gücü seçiniz!", "0,18");
        return;
    }
    const auto motorSpeed = motorSpeedRpm(control("Combo3").text);
    if (!motorSpeed) {
        refuseListText("Combo3", "Lütfen 900, 1400 veya 2800 d/d arasından geçerli bir motor devri seçiniz!",
                       kAutomaticMotorSpeedText);
        return;
    }
    const auto brake = brakeData(control("Combo2").text);
    if (!brake) {
        refuseListText("Combo2", "Lütfen 4,5-400 Nm  aralığında geçeli bir fren momenti seçiniz!", "4,5");
        return;
    }

    const HoistBrakeSelection selection =
        calculateHoistBrakeSelection({requiredPower, *speed, loadTerm, *efficiency, *motorPower, *motorSpeed,
                                      *motorData(*motorSpeed, *motorPower), *brake, !control("Option1").value});
    switch (selection.outcome) {
        case HoistBrakeOutcome::MotorTooWeak:
            a.message("Lütfen gerekli olan motor gücünden daha büyük bir motor gücü seçiniz!", kVerdictTitle);
            clearResults();
            return;
        case HoistBrakeOutcome::BrakeTooWeak:
            a.message("Frenleme momenti yetersiz!", kVerdictTitle);
            clearResults();
            return;
        case HoistBrakeOutcome::Ok: break;
    }
    for (const GridRow& row : kGrid) {
        control(row.upBox).text = resultText((*selection.motion).*row.up);
        control(row.downBox).text = resultText((*selection.motion).*row.down);
    }
    // Advice only: the results stand.
    if (selection.higherBrakeAdvised) a.message("Daha yüksek fren momenti seçmeniz önerilir!", kVerdictTitle);
    if (selection.smallerBrakeAdvised) a.message("Daha ufak fren momenti seçmeniz önerilir!", kVerdictTitle);
}

// The efficiency is the hoist form's own field: a refused one sends the user
// back there to correct it.
std::optional<double> HoistBrakeSelectionForm::readEfficiency() {
    const NumberText efficiency = parseNumberText(control("Text8").text, 2);
    const char* refusal = nullptr;
    if (efficiency.error == NumberTextError::Dot) {
        refusal = kDotMessage;
    } else if (efficiency.error == NumberTextError::NotNumeric || efficiency.value <= 0 || efficiency.value > 1) {
        refusal = kEfficiencyMessage;
    }
    if (!refusal) return efficiency.value;
    app().message(refusal, kWarningTitle);
    hideAndEnableCaller();
    if (Form* hoist = app().find(caller())) app().setFocus(*hoist, hoist->control("Text10"));
    return std::nullopt;
}

void HoistBrakeSelectionForm::refuseListText(std::string_view listName, const char* message,
                                             std::string_view defaultText) {
    app().message(message, kWarningTitle);
    control(listName).setListText(std::string(defaultText));
}

void HoistBrakeSelectionForm::clearResults() {
    for (const GridRow& row : kGrid) {
        control(row.upBox).text.clear();
        control(row.downBox).text.clear();
    }
}

void HoistBrakeSelectionForm::acceptClick() {
    hideAndEnableCaller();
    if (Form* hoist = app().find(caller())) {
        hoist->control("Text13").text = control("Combo2").text;
        hoist->control("Text14").text = control("Combo1").text;
    }
}

}  // namespace zedezuva
