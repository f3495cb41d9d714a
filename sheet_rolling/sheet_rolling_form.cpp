#include "sheet_rolling/sheet_rolling_form.h"

#include <cmath>

#include "sheet_rolling/sheet_rolling_calc.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/metal_strength_list.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

constexpr int kLabelLeft = 180;
constexpr int kFieldLeft = 2700;
constexpr int kFieldWidth = 1290;
constexpr int kFieldHeight = 330;

}  // namespace

SheetRollingForm::SheetRollingForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZADEDEDE - Soğuk Sac Haddeleme", {0, 0, 10605, 6200}, {LocatorForm::kName}) {
    addLabel("Label1", "Soğuk Sac Haddeleme", {180, 45, 3800, 360}, ControlStyle::Title);

    // Each label stands left of its field, centred on it; a long one wraps.
    auto label = [this](const char* name, const char* caption, int left, int top, int right) {
        addLabel(name, caption, {left, top - 60, right - left - 60, 450});
    };
    auto input = [&](const char* name, const char* labelName, const char* caption, int top,
                     const char* text) -> Control& {
        label(labelName, caption, kLabelLeft, top, kFieldLeft);
        return addTextBox(name, {kFieldLeft, top, kFieldWidth, kFieldHeight}, labelName, text);
    };
    label("Label2", "Sac malzemesi", kLabelLeft, 420, kFieldLeft);
    addComboBox("Combo2", {kFieldLeft, 420, kFieldWidth, kFieldHeight}, "Label2", kDefaultMetal).onClick = [this] {
        metalClick(*this, control("Combo2"), control("Text11"));
    };
    input("Text11", "Label3", "Çekme mukavemeti [kg/mm^2]", 840, "37").enabled = false;
    // Shown only: no handler writes or reads it.
    input("Text12", "Label4", "0,2% Akma Gerilmesi [kg/mm^2]", 1260, "").enabled = false;
    input("Text2", "Label5", "Plaka girişkalınlığı h0 [mm]", 1740, "");
    input("Text3", "Label6", "Plaka çıkış kalınlığı h1 [mm]", 2160, "");
    input("Text1", "Label7", "Sac eni  w [mm]", 2640, "");
    input("Text4", "Label8", "Çıkış çekme hızı v [m/s]", 3120, "");
    input("Text10", "Label9", "Merdane çapları D [mm]", 3600, "");
    input("Text6", "Label10", "Redüktör ile merdane arası tahvil oranı", 4080, "1");
    input("Text8", "Label11", "Emniyet katsayısı", 4560, "1,2");

    addPictureBox("Picture1", {4080, 420, 5175, 2715});
    label("Label12", "Toplam verim", 4080, 3360, 5940);
    addTextBox("Text9", {5940, 3300, 1035, kFieldHeight}, "Label12", "0,9");

    label("Label13", "Gerekli güç [kW]", 480, 5100, 2880);
    addTextBox("Text5", {2880, 5085, 1335, kFieldHeight}, "Label13", "", ControlStyle::Result);
    label("Label14", "Gerekli hız [d/d]", 5400, 5100, 7605);
    addTextBox("Text7", {7605, 5085, 1335, kFieldHeight}, "Label14", "", ControlStyle::Result);

    addButton("Command1", "Hesapla", {9480, 420, 855, 855}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {9480, 1680, 855, 855}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {9480, 2790, 855, 855}).onClick = [this] { returnToMenu(); };
}

void SheetRollingForm::load() {
    loadMetalList(control("Combo2"), control("Text11"));
    // The stand's illustration belongs to the form; without its file the box
    // stays empty.
    control("Picture1").picture = app().picturePath("hadde.jpg");
}

void SheetRollingForm::calculateClick() {
    const auto strength = readMetalStrength(*this, control("Combo2"), control("Text11"));
    if (!strength) return;
    auto read = [this](const char* name, NumberFieldRule rule) { return ReadNumberField(*this, control(name), rule); };
    const auto h0 = read("Text2", {"Malzeme kalınlığı sayısal bir değer olmalı !", notPositive,
                                   "Sac kalınlığı pozitif bir değer olmalı !"});
    if (!h0) return;
    const auto h1 = read("Text3", {"Malzeme kalınlığı sayısal bir değer olmalı !",
                                   [entry = *h0](double h) { return h <= 0 || h >= entry; },
                                   "Sac çıkış kalınlığı,giriş kalınlığımdan ince ve pozitif olmalı !"});
    if (!h1) return;
    // The width keeps the stored not-numeric text, which names the thickness.
    const auto width =
        read("Text1", {"Sac kalınlığı sayısal bir değer olmalı !", notPositive, "Sac eni pozitif bir sayı olmalı !"});
    if (!width) return;
    const auto speed =
        read("Text4", {"Çekme hızı sayısal bir sayı olmalı !", notPositive, "Çekme hızı pozitif bir sayı olmalı !"});
    if (!speed) return;
    const auto roll = read(
        "Text10", {"Merdane çapı sayısal bir sayı olmalı !", notPositive, "Merdane çapı pozitif bir sayı olmalı !"});
    if (!roll) return;
    const auto ratio = read(
        "Text6", {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir sayı olmalı !"});
    if (!ratio) return;
    const auto safety = read("Text8", {"Emniyet katsayısı sayısal bir değer olmalı !", notPositive,
                                       "Emniyet katsayısı pozitif bir değer olmalı !"});
    if (!safety) return;
    // An efficiency of exactly 1 is accepted.
    const auto efficiency = read("Text9", {"Efficiency must be a numerical value !", notAnEfficiency,
                                           "Verim 1'den küçük pozitif bir sayı olmalı!"});
    if (!efficiency) return;

    const SheetRollingResult r =
        computeSheetRolling({*strength, *h0, *h1, *width, *speed, *roll, *ratio, *safety, *efficiency});
    // Only absurd entries overflow (a roll diameter of 10^9 mm on a 0,01 mm
    // pass, ...): a power or speed that is no number is refused as the roll
    // diameter, so that no result ever reads "Inf" or "NaN".
    if (!std::isfinite(r.shownPower) || !std::isfinite(r.shownSpeed)) {
        app().message("Merdane çapı pozitif bir sayı olmalı !");
        app().setFocus(*this, control("Text10"));
        return;
    }
    control("Text5").text = formatNumber(r.shownPower);
    control("Text7").text = formatNumber(r.shownSpeed);
}

}  // namespace zedezuva
