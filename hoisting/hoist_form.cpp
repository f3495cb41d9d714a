/*
 * Builds the hoisting drive form, computes a rope hoist's required power and speed from its
 * entries, and opens the brake selection dialog. The constructor lays out the controls, load fills
 * the reeving list, and picking a reeving changes the picture and the proposed efficiency.
 * calculateClick reads the entries in a fixed order and stops at the first refused one. It then
 * passes them to computeHoist, writes the results and stores the rounded power in requiredPower_.
 * brakeSelectionClick depends on that stored power and on the result texts of the last
 * calculation, which it hands to the dialog.
 */
#include "hoisting/hoist_form.h"

#include <optional>
#include <string_view>

#include "hoisting/hoist_brake_selection_form.h"
#include "hoisting/hoist_calc.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

// A reeving with its picture and the total efficiency it proposes.
struct Reeving {
    std::string_view text;
    int falls;
    const char* picture;
    const char* efficiency;
};

// Items are looked up by the text of the reeving list. The falls go into computeHoist, and the
// picture and efficiency are written when an item is picked.
constexpr Reeving kReevings[] = {
    {"Tek Donam", 1, "kaldtek.jpg", "0,95"},
    {"Çift Donam", 2, "kalcift.jpg", "0,9"},
    {"Dört Donam", 4, "kaldort.jpg", "0,8"},
};

// The entries, each label centred on its field (a long one wraps onto more
// lines); the reeving and the results on rows of one line.
constexpr FieldColumn kEntries{240, 2085, 2385, 1335, 330, 135, 600};
constexpr FieldColumn kRows{240, 2085, 2385, 1335};
// The chosen motor and brake, right of the results.
constexpr FieldColumn kChosen{4080, 2700, 6840, 1095};
constexpr CommandColumn kCommands{7380, 1095, 975, {225, 1260, 2295}};

}  // namespace

HoistForm::HoistForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Kaldırma Sistemleri", {0, 0, 8670, 5930},
                      {HoistBrakeSelectionForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Kaldırma Sistemleri", {240, 120, 4500, 480}, ControlStyle::Title);

    // Picking an item runs reevingClick; the list starts on "Tek Donam".
    onPick(addListField(kRows, "Combo1", "Label2", "Donam Sayısı", 720, 1455, "Tek Donam"), [this] { reevingClick(); });
    addField(kEntries, "Text1", "Label3", "Toplam Ağırlık m [kg]", 1212);
    addField(kEntries, "Text2", "Label4", "Tambur Çapı D [mm]", 1689);
    addField(kEntries, "Text4", "Label5", "Kaldırma Hızı v [m/s]", 2166);
    addField(kEntries, "Text6", "Label6", "Tahrik sistemi ile kasnak arasındaki tahvil oranı", 2643, "1");
    addField(kEntries, "Text8", "Label7", "Emniyet Katsayısı", 3120, "1,2");
    addField(kEntries, "Text10", "Label8", "Toplam Verim", 3600, "0,8");

    addField(kRows, "Text5", "Label9", "Gerekli Güç [kW]", 4455, "", ControlStyle::Result);
    addField(kRows, "Text7", "Label10", "Gerekli Devir [d/d]", 4860, "", ControlStyle::Result);
    // The load term handed to the brake selection; never shown.
    addTextBox("Text11", {3465, 4455, 1215, kRows.fieldHeight}, "").visible = false;
    addField(kChosen, "Text14", "Label11", "Seçilen Motor Gücü [kW]", 4410, "", ControlStyle::Result);
    addField(kChosen, "Text13", "Label12", "Seçilen Fren [Nm]", 4860, "", ControlStyle::Result);

    addPictureBox("Picture1", {3960, 765, 3015, 3015});

    addCommandButtons(kCommands, [this] { calculateClick(); });
    Control& brakeSelection = addButton("Command4", "Fren Seçimi", {7335, 3330, 1185, 975});
    // Stays disabled until a calculation gives a nonzero drum torque and power.
    brakeSelection.enabled = false;
    brakeSelection.onClick = [this] { brakeSelectionClick(); };
}

void HoistForm::load() {
    fillList(control("Combo1"), kReevings);
    control("Picture1").picture = app().picturePath("kaldirma.jpg");
}

// Runs when a reeving is picked from its list.
void HoistForm::reevingClick() {
    returnToWorkingFolder();
    // A typed text that names no reeving changes neither the picture nor the efficiency.
    if (const Reeving* r = findItem(kReevings, control("Combo1").text)) {
        control("Picture1").picture = app().picturePath(r->picture);
        // Overwrites any typed efficiency: picking "Çift Donam" writes 0,9.
        control("Text10").text = r->efficiency;
    }
}

void HoistForm::calculateClick() {
    Control& reevingBox = control("Combo1");
    const Reeving* reeving = findItem(kReevings, reevingBox.text);
    // An unlisted reeving text is refused before any number is read.
    if (!reeving) {
        refuseListText(*this, reevingBox, "Lütfen geçerli bir donam sayısı seçiniz.", "Tek Donam");
        return;
    }
    // Each read yields nothing when its field is refused; the early returns below then leave the
    // earlier results and the stored power untouched.
    auto read = [this](const char* name, NumberFieldRule rule) { return ReadNumberField(*this, control(name), rule); };
    const auto mass = read(
        "Text1", {"Toplam ağırlık sayısal bir değer olmalı!", notPositive, "Toplam ağırlık pozitif bir sayı olmalı!"});
    if (!mass) return;
    const auto diameter =
        read("Text2", {"Tambur çapı sayısal bir değer olmalı!", notPositive, "Tambur çapı pozitif bir değer olmalı!"});
    if (!diameter) return;
    const auto speed =
        read("Text4", {"Hız sayısal bir değer olmalı!", notPositive, "Hız pozitif bir değer olmalı!", 3});
    if (!speed) return;
    const auto transmission =
        read("Text6", {"Tahvil oranı sayısal bir değer olmalı!", notPositive, "Tahvil oranı pozitif bir sayı olmalı!"});
    if (!transmission) return;
    const auto safety = read("Text8", {"Emniyet katsayısı sayısal bir değer olmalı!", notPositive,
                                       "Emniyet katsayısı pozitif bir değer olmalı!"});
    if (!safety) return;
    // An efficiency of exactly 1 is accepted.
    const auto efficiency = read("Text10", {"Efficiency must be a numerical value !", notAnEfficiency,
                                            "Toplam verim pozitif ve 1'den küçük bir değer olmalı!"});
    if (!efficiency) return;

    // With Tek Donam, m = 1000, D = 200, v = 0,1, i = 1, k = 1,2 and η = 0,8, the results are F =
    // 9810, M = 981 and n ≈ 9,549 (shown as 9). P ≈ 1,4714 is written as 1,47, and the load term
    // is 912.
    const HoistResult r = computeHoist({reeving->falls, *mass, *diameter, *speed, *transmission, *safety, *efficiency});
    requiredPower_ = r.power;
    control("Text5").text = formatNumber(r.power);
    control("Text7").text = formatNumber(r.shownSpeed);
    control("Text11").text = formatNumber(r.loadTerm);
    // A power that rounds to 0, that is below 0,005 kW, keeps the brake selection disabled.
    control("Command4").enabled = r.drumTorque != 0 && r.power != 0;
    // A motor and brake chosen for an earlier calculation do not belong to
    // this one: only "Kabul Et" of the brake selection fills them again.
    control("Text14").text.clear();
    control("Text13").text.clear();
}

void HoistForm::brakeSelectionClick() {
    App& a = app();
    // The check uses the rounded power: 37,00 opens the dialog and 37,01 is refused.
    if (requiredPower_ > kBrakeSelectionLimitKw) {
        a.message("Fren seçimi 37kW'a kadar yapılabilmektedir.!", kApplicationTitle);
        return;
    }
    // The lifting speed may have been changed since the calculation.
    if (!ReadNumberField(*this, control("Text4"),
                         {"Hız sayısal bir değer olmalı!", notPositive, "Hız pozitif bir değer olmalı!"}))
        return;
    auto& dialog = a.form<HoistBrakeSelectionForm>(HoistBrakeSelectionForm::kName);
    a.show(dialog);
    // This form is disabled while the dialog is shown, and takeOver then fills the dialog already
    // on screen.
    a.setEnabled(*this, false);
    // The speed text is the current one, reread above, while the power and load term are those of
    // the last calculation.
    dialog.takeOver({control("Text5").text, control("Text4").text, control("Text11").text, control("Text10").text},
                    requiredPower_);
}

}  // namespace zedezuva
