/*
 * Builds the cold sheet rolling form's controls and runs its calculation. The constructor lays out
 * the entry fields, the picture, the two result fields and the command buttons in fixed column
 * layouts. load fills the metal list and sets the picture. calculateClick reads the metal strength
 * and then each entry in a fixed order. Every read returns nothing on a refusal, and
 * calculateClick then stops at once. Otherwise it passes the values to computeSheetRolling and
 * writes the rounded power and speed, unless they are not finite.
 */
#include "sheet_rolling/sheet_rolling_form.h"

#include "sheet_rolling/sheet_rolling_calc.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/metal_strength_list.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

// Each label stands left of its field, centred on it; a long one wraps.
constexpr FieldColumn kEntryColumn{180, 2460, 2700, 1290, 330, 60, 450};
// The efficiency field's row 3300 lies just below the picture box, whose bottom is at 420 + 2715 =
// 3135.
constexpr FieldColumn kEfficiencyColumn{4080, 1800, 5940, 1035, 330, 0, 450};
constexpr FieldColumn kPowerColumn{480, 2340, 2880, 1335, 330, 45, 450};
constexpr FieldColumn kSpeedColumn{5400, 2145, 7605, 1335, 330, 45, 450};
constexpr CommandColumn kCommands{9480, 855, 855, {420, 1680, 2790}};

}  // namespace

SheetRollingForm::SheetRollingForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZADEDEDE - Soğuk Sac Haddeleme", {0, 0, 10605, 6200}, {LocatorForm::kName}) {
    addLabel("Label1", "Soğuk Sac Haddeleme", {180, 45, 3800, 360}, ControlStyle::Title);

    Control& metals =
        addListField(kEntryColumn, "Combo2", "Label2", "Sac malzemesi", 420, kEntryColumn.fieldWidth, kDefaultMetal);
    // The strength field is disabled, so the user cannot type it; it changes only through the
    // metal list's pick handler registered below.
    Control& strength = addField(kEntryColumn, "Text11", "Label3", "Çekme mukavemeti [kg/mm^2]", 840, "37");
    strength.enabled = false;
    onPick(metals, [this, &metals, &strength] { metalPicked(*this, metals, strength); });
    // Shown only: no handler writes or reads it.
    addField(kEntryColumn, "Text12", "Label4", "0,2% Akma Gerilmesi [kg/mm^2]", 1260).enabled = false;
    addField(kEntryColumn, "Text2", "Label5", "Plaka girişkalınlığı h0 [mm]", 1740);
    addField(kEntryColumn, "Text3", "Label6", "Plaka çıkış kalınlığı h1 [mm]", 2160);
    addField(kEntryColumn, "Text1", "Label7", "Sac eni  w [mm]", 2640);
    addField(kEntryColumn, "Text4", "Label8", "Çıkış çekme hızı v [m/s]", 3120);
    addField(kEntryColumn, "Text10", "Label9", "Merdane çapları D [mm]", 3600);
    // Ratio 1 and safety factor 1,2 are starting texts that calculateClick reads through
    // readDriveFactors, together with the efficiency.
    addField(kEntryColumn, "Text6", "Label10", "Redüktör ile merdane arası tahvil oranı", 4080, "1");
    addField(kEntryColumn, "Text8", "Label11", "Emniyet katsayısı", 4560, "1,2");

    addPictureBox("Picture1", {4080, 420, 5175, 2715});
    addField(kEfficiencyColumn, "Text9", "Label12", "Toplam verim", 3300, "0,9");
    addField(kPowerColumn, "Text5", "Label13", "Gerekli güç [kW]", 5085, "", ControlStyle::Result);
    addField(kSpeedColumn, "Text7", "Label14", "Gerekli hız [d/d]", 5085, "", ControlStyle::Result);

    addCommandButtons(kCommands, [this] { calculateClick(); });
}

void SheetRollingForm::load() {
    // App::load calls this once, right after construction, so the list is filled before any pick
    // can reach metalPicked.
    fillList(control("Combo2"), metalStrengths());
    // The stand's illustration belongs to the form; without its file the box
    // stays empty.
    control("Picture1").picture = app().picturePath("hadde.jpg");
}

void SheetRollingForm::calculateClick() {
    // The metal's strength is read first; a refusal here stops before any other field is checked.
    const auto strength = readMetalStrength(*this, control("Combo2"), control("Text11"));
    if (!strength) return;
    // Each rule gives, in order, the not-numeric message, the refusal test and the range message.
    auto read = [this](const char* name, NumberFieldRule rule) { return ReadNumberField(*this, control(name), rule); };
    const auto h0 = read("Text2", {"Malzeme kalınlığı sayısal bir değer olmalı !", notPositive,
                                   "Sac kalınlığı pozitif bir değer olmalı !"});
    if (!h0) return;
    // The h1 test captures h0 by value and refuses h1 at or below zero, or at or above h0. For
    // example, h0 = 2 refuses 2 and accepts 1,5. This keeps h0 / h1 above 1, so the strain and the
    // contact length's root argument in computeSheetRolling stay positive.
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
    // Ratio, safety factor and efficiency are read together from Text6, Text8 and Text9 and come
    // back as one value with three members.
    const auto drive = readDriveFactors(*this, control("Text6"), control("Text8"), control("Text9"));
    if (!drive) return;

    // The braced values follow SheetRollingInput's field order; swapping two would silently mix up
    // inputs.
    const SheetRollingResult r = computeSheetRolling(
        {*strength, *h0, *h1, *width, *speed, *roll, drive->ratio, drive->safetyFactor, drive->efficiency});
    // Only absurd entries overflow (a roll diameter of 10^9 mm on a 0,01 mm
    // pass, ...): a power or speed that is no number is refused as the roll
    // diameter.
    if (!resultsFiniteOrRefuse(*this, {r.shownPower, r.shownSpeed}, control("Text10"),
                               "Merdane çapı pozitif bir sayı olmalı !")) {
        return;
    }
    // Only the rounded values are written; the unrounded power and speed in r are not shown here.
    control("Text5").text = formatResult(r.shownPower);
    control("Text7").text = formatResult(r.shownSpeed);
}

}  // namespace zedezuva
