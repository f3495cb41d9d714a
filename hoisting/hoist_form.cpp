#include "hoisting/hoist_form.h"

#include <array>
#include <optional>

#include "hoisting/hoist_brake_selection_form.h"
#include "hoisting/hoist_calc.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

struct Reeving {
    const char* text;
    int falls;
    const char* picture;
    const char* efficiency;
};

constexpr std::array<Reeving, 3> kReevings{{
    {"Tek Donam", 1, "kaldtek.jpg", "0,95"},
    {"Çift Donam", 2, "kalcift.jpg", "0,9"},
    {"Dört Donam", 4, "kaldort.jpg", "0,8"},
}};

const Reeving* findReeving(const std::string& text) {
    for (const Reeving& r : kReevings) {
        if (text == r.text) return &r;
    }
    return nullptr;
}

constexpr int kLabelLeft = 240;
constexpr int kLabelWidth = 2085;
constexpr int kFieldLeft = 2385;
constexpr int kFieldWidth = 1335;
constexpr int kFieldHeight = 330;

}  // namespace

HoistForm::HoistForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Kaldırma Sistemleri", {0, 0, 8670, 5930},
                      {HoistBrakeSelectionForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Kaldırma Sistemleri", {240, 120, 4500, 480}, ControlStyle::Title);

    // Labels are centred on their field; a long one wraps onto more lines.
    auto input = [this](const char* name, const char* label, const char* caption, int top, const char* text) {
        addLabel(label, caption, {kLabelLeft, top - 135, kLabelWidth, 600});
        addTextBox(name, {kFieldLeft, top, kFieldWidth, kFieldHeight}, label, text);
    };
    addLabel("Label2", "Donam Sayısı", {kLabelLeft, 720, kLabelWidth, kFieldHeight});
    Control& reeving = addComboBox("Combo1", {kFieldLeft, 720, 1455, kFieldHeight}, "Label2", "Tek Donam");
    reeving.onClick = [this] { reevingClick(); };
    input("Text1", "Label3", "Toplam Ağırlık m [kg]", 1212, "");
    input("Text2", "Label4", "Tambur Çapı D [mm]", 1689, "");
    input("Text4", "Label5", "Kaldırma Hızı v [m/s]", 2166, "");
    input("Text6", "Label6", "Tahrik sistemi ile kasnak arasındaki tahvil oranı", 2643, "1");
    input("Text8", "Label7", "Emniyet Katsayısı", 3120, "1,2");
    input("Text10", "Label8", "Toplam Verim", 3600, "0,8");

    addLabel("Label9", "Gerekli Güç [kW]", {kLabelLeft, 4455, kLabelWidth, kFieldHeight});
    addTextBox("Text5", {kFieldLeft, 4455, kFieldWidth, kFieldHeight}, "Label9", "", ControlStyle::Result);
    addLabel("Label10", "Gerekli Devir [d/d]", {kLabelLeft, 4860, kLabelWidth, kFieldHeight});
    addTextBox("Text7", {kFieldLeft, 4860, kFieldWidth, kFieldHeight}, "Label10", "", ControlStyle::Result);
    Control& loadTerm = addTextBox("Text11", {3465, 4455, 1215, kFieldHeight}, "");
    loadTerm.visible = false;
    addLabel("Label11", "Seçilen Motor Gücü [kW]", {4080, 4410, 2700, kFieldHeight});
    addTextBox("Text14", {6840, 4410, 1095, kFieldHeight}, "Label11", "", ControlStyle::Result);
    addLabel("Label12", "Seçilen Fren [Nm]", {4080, 4860, 2700, kFieldHeight});
    addTextBox("Text13", {6840, 4860, 1095, kFieldHeight}, "Label12", "", ControlStyle::Result);

    addPictureBox("Picture1", {3960, 765, 3015, 3015});

    addButton("Command1", "Hesapla", {7380, 225, 1095, 975}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {7380, 1260, 1095, 975}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {7380, 2295, 1095, 975}).onClick = [this] { returnToMenu(); };
    Control& brakeSelection = addButton("Command4", "Fren Seçimi", {7335, 3330, 1185, 975});
    brakeSelection.enabled = false;
    brakeSelection.onClick = [this] { brakeSelectionClick(); };
}

void HoistForm::load() {
    Control& reeving = control("Combo1");
    for (const Reeving& r : kReevings) reeving.items.emplace_back(r.text);
    reeving.listIndex = 0;
    control("Picture1").picture = app().picturePath("kaldirma.jpg");
}

void HoistForm::reevingClick() {
    Control& reeving = control("Combo1");
    reeving.fontName = "Batı";
    returnToWorkingFolder();
    if (const Reeving* r = findReeving(reeving.text)) {
        control("Picture1").picture = app().picturePath(r->picture);
        control("Text10").text = r->efficiency;
    }
    reeving.fontName = "Türkçe";
}

void HoistForm::calculateClick() {
    Control& reevingBox = control("Combo1");
    const Reeving* reeving = findReeving(reevingBox.text);
    if (!reeving) {
        app().message("Lütfen geçerli bir donam sayısı seçiniz.");
        reevingBox.setListText("Tek Donam");
        return;
    }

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

    const HoistResult r = computeHoist({reeving->falls, *mass, *diameter, *speed, *transmission, *safety, *efficiency});
    requiredPower_ = r.power;
    control("Text5").text = formatNumber(r.power);
    control("Text7").text = formatNumber(r.shownSpeed);
    control("Text11").text = formatNumber(r.loadTerm);
    control("Command4").enabled = r.drumTorque != 0 && r.power != 0;
    // A motor and brake chosen for an earlier calculation do not belong to
    // this one: only "Kabul Et" of the brake selection fills them again.
    control("Text14").text.clear();
    control("Text13").text.clear();
}

void HoistForm::brakeSelectionClick() {
    App& a = app();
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
    a.setEnabled(*this, false);
    dialog.takeOver({control("Text5").text, control("Text4").text, control("Text11").text, control("Text10").text},
                    requiredPower_);
}

}  // namespace zedezuva
