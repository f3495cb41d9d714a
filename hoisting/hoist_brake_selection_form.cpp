/*
 * Runs the hoist's brake selection dialog. takeOver copies four hoist texts into hidden boxes and
 * preselects a motor power and a brake proposed from the required power. calculateClick later
 * rereads those boxes, checks the three lists and the braking option, and fills or clears a
 * two-column grid of start-up and braking times and distances. takeOver has to run before
 * calculateClick, since the hidden boxes are the only carrier of the hoist's values between the
 * two. Accepting hands the brake and motor power texts back to the hoist form; cancelling, or a
 * refused efficiency, hides the dialog and re-enables the hoist form.
 */
#include "hoisting/hoist_brake_selection_form.h"

#include <string>

#include "hoisting/brake_selection_calc.h"
#include "hoisting/hoist_form.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/motion_grid.h"
#include "shell/motor_brake_data.h"
#include "shell/motor_choice.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

// Same text as the verdict title. The two are kept as separate names so the caption and the
// verdicts can differ.
constexpr const char* kCaption = "Fren seçimi";
// Title of the calculation's own verdicts on the chosen motor and brake.
constexpr const char* kVerdictTitle = "Fren seçimi";
// Used both for a non-numeric efficiency and for one outside 0 < η <= 1.
constexpr const char* kEfficiencyMessage = "Efficiency must be a numerical value !";

constexpr FieldColumn kLists{120, 2610, 2790, 1455};
constexpr int kButtonTop = 3825;

// The start-up and braking estimates for lifting ("Yukarı") and lowering
// ("Aşağı"); the captions end with a blank, as designed.
constexpr MotionGridRow kGridRows[] = {
    {"Label7", "Kalkış zamanı [s] ", 2340, "Text3", "Text4", 3},
    {"Label8", "Kalkış yolu [mm] ", 2700, "Text10", "Text9", 3},
    {"Label9", "Frenleme zamanı [s] ", 3060, "Text1", "Text2", 3},
    {"Label10", "Frenleme yolu [mm] ", 3420, "Text12", "Text11", 3},
};
// Each row pairs a lifting box with a lowering box. The rows are 360 apart, from 2340 to 3420, and
// end above the buttons at 3825.
constexpr MotionGrid kGrid{
    {120, 2295, 2475, 4005, 900, 285, Background::Window, MotionGridHeader{"Label5", "Label6", 2145, 195}}, kGridRows};

}  // namespace

HoistBrakeSelectionForm::HoistBrakeSelectionForm(App& app)
    : DialogForm(app, kName, kCaption, {0, 0, 5070, 4755}, HoistForm::kName) {
    // takeOver later overwrites the motor power and brake defaults with proposals, while the motor
    // speed keeps its default or its last pick.
    addListField(kLists, "Combo1", "Label1", "Motor gücünü seçiniz [kW]", 225, 1455,
                 std::string(kDefaultMotorPowerText));
    addListField(kLists, "Combo3", "Label2", "Motor devrini seçiniz [d/d]", 630, 1455,
                 std::string(kDefaultMotorSpeedText));
    addListField(kLists, "Combo2", "Label3", "Fren momentini seçiniz [Nm]", 1035, 1455,
                 std::string(brakes().front().text));

    addLabel("Label4", "Fren bobin devresini seçiniz", {120, 1575, 2565, 210});
    // calculateClick reads only Option1: when it is off, instant braking is used.
    addOptionButton("Option1", "Normal Frenleme", {2745, 1575, 2085, 210}, 1, true);
    addOptionButton("Option2", "Ani Frenleme", {2745, 1935, 2085, 210}, 1, false);

    // The hoist's texts handed over on opening; never shown.
    for (const char* name : {"Text5", "Text6", "Text7", "Text8"}) {
        // All four boxes share one rectangle, which has no effect because they are hidden.
        addTextBox(name, {120, kButtonTop, 600, 285}, "").visible = false;
    }

    // The grid supplies its header, labels and result boxes, which are moved into the form.
    for (Control& c : kGrid.controls()) add(std::move(c));

    addButton("Command1", "Hesapla", {810, kButtonTop, 1215, 375}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Kabul Et", {2115, kButtonTop, 1215, 375}).onClick = [this] { acceptClick(); };
    addButton("Command3", "İptal", {3465, kButtonTop, 1215, 375}).onClick = [this] { hideAndEnableCaller(); };
}

void HoistBrakeSelectionForm::load() {
    // The lists are filled from the same tables that motorPowerKw, motorSpeedRpm and brakeData
    // look texts up in.
    fillList(control("Combo1"), motorPowerTexts());
    fillList(control("Combo3"), motorSpeedTexts());
    fillList(control("Combo2"), brakeTexts());
}

// For requiredKw 5.5, the brake proposal starts from 5.5 / 1400 * 9550 * 2 ≈ 75.0 Nm.
void HoistBrakeSelectionForm::takeOver(const BrakeSelectionHandOver& texts, double requiredKw) {
    control("Text5").text = texts.requiredPower;
    control("Text6").text = texts.liftingSpeed;
    control("Text7").text = texts.loadTerm;
    control("Text8").text = texts.efficiency;
    const HoistBrakeProposal proposal = proposeHoistMotorAndBrake(requiredKw);
    control("Combo1").setListText(std::string(proposal.motorPowerText));
    control("Combo2").setListText(std::string(proposal.brakeText));
}

// The hand-over texts are checked first, then the efficiency, then the lists, and each refusal
// returns before anything is calculated.
void HoistBrakeSelectionForm::calculateClick() {
    App& a = app();
    // The hand-over texts were written by the program itself.
    const std::string& powerText = control("Text5").text;
    // The numeric check comes before the dereference below. The numbered messages tell which of
    // the three hand-over texts failed.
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
    // Checked before the lists, so a refused efficiency closes the dialog without any list
    // warnings.
    const auto efficiency = readEfficiency();
    if (!efficiency) return;

    // A list text that names no entry: the warning, the list's default back.
    auto refuse = [this](const char* list, const char* message, std::string_view defaultText) {
        refuseListText(*this, control(list), message, std::string(defaultText));
    };
    const auto motorPower = motorPowerKw(control("Combo1").text);
    if (!motorPower) return refuse("Combo1", kMotorPowerRefusal, kDefaultMotorPowerText);
    const auto motorSpeed = motorSpeedRpm(control("Combo3").text);
    if (!motorSpeed) {
        return refuse("Combo3", "Lütfen 900, 1400 veya 2800 d/d arasından geçerli bir motor devri seçiniz!",
                      kDefaultMotorSpeedText);
    }
    const auto brake = brakeData(control("Combo2").text);
    if (!brake) {
        return refuse("Combo2", "Lütfen 4,5-400 Nm  aralığında geçeli bir fren momenti seçiniz!",
                      brakes().front().text);
    }

    const HoistBrakeSelection selection =
        calculateHoistBrakeSelection({requiredPower, *speed, loadTerm, *efficiency, *motorPower, *motorSpeed,
                                      *motorData(*motorSpeed, *motorPower), *brake, !control("Option1").value});
    // Both refusals clear the grid, so values from an earlier calculation are not left beside a
    // motor or brake that failed.
    switch (selection.outcome) {
        case HoistBrakeOutcome::MotorTooWeak:
            a.message("Lütfen gerekli olan motor gücünden daha büyük bir motor gücü seçiniz!", kVerdictTitle);
            kGrid.clear(*this);
            return;
        case HoistBrakeOutcome::BrakeTooWeak:
            a.message("Frenleme momenti yetersiz!", kVerdictTitle);
            kGrid.clear(*this);
            return;
        case HoistBrakeOutcome::Ok: break;
    }
    const HoistMotion& m = *selection.motion;
    // Each row is {lifting, lowering}, in the same order as kGridRows.
    const MotionGridValues values[] = {
        {m.startTimeUp, m.startTimeDown},
        {m.startDistanceUp, m.startDistanceDown},
        {m.brakingTimeUp, m.brakingTimeDown},
        {m.brakingDistanceUp, m.brakingDistanceDown},
    };
    kGrid.show(*this, values);
    // Advice only: the results stand.
    if (selection.higherBrakeAdvised) a.message("Daha yüksek fren momenti seçmeniz önerilir!", kVerdictTitle);
    if (selection.smallerBrakeAdvised) a.message("Daha ufak fren momenti seçmeniz önerilir!", kVerdictTitle);
}

// The efficiency is the hoist form's own field: a refused one sends the user
// back there to correct it.
std::optional<double> HoistBrakeSelectionForm::readEfficiency() {
    // Read with two decimals. For example, 0,9 passes, 0 and 1,05 are refused, and 1 passes
    // because only values above 1 are refused.
    const NumberText efficiency = parseNumberText(control("Text8").text, 2);
    const char* refusal = nullptr;
    if (efficiency.error == NumberTextError::Dot) {
        refusal = kDotMessage;
    } else if (efficiency.error == NumberTextError::NotNumeric || efficiency.value <= 0 || efficiency.value > 1) {
        refusal = kEfficiencyMessage;
    }
    if (!refusal) return efficiency.value;
    // The refusal is put on the hoist's efficiency field when that form is found, and shown as a
    // plain message otherwise. Either way the dialog then hides and hands control back.
    if (Form* hoist = app().find(caller())) {
        refuseField(*hoist, hoist->control("Text10"), refusal);
    } else {
        app().message(refusal, kWarningTitle);
    }
    hideAndEnableCaller();
    return std::nullopt;
}

void HoistBrakeSelectionForm::acceptClick() {
    // The brake text goes to the hoist's Text13 and the motor power text to Text14.
    handBack({{"Text13", control("Combo2").text}, {"Text14", control("Combo1").text}});
}

}  // namespace zedezuva
