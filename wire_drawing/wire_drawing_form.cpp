#include "wire_drawing/wire_drawing_form.h"

#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/metal_strength_list.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "wire_drawing/wire_drawing_calc.h"

namespace zedezuva {

namespace {

// Each label stands left of its field, centred on it; a long one wraps.
constexpr FieldColumn kEntryColumn{180, 1980, 2220, 1575, 330, 60, 450};
// The material's strengths stand further right, under the list's end.
constexpr FieldColumn kStrengthColumn{180, 2520, 2760, 1035, 330, 60, 450};
constexpr int kMetalListWidth = 1755;
// These labels have places of their own, a little below the top of their
// fields, where their single line of text sits beside the field.
constexpr FieldColumn kEfficiencyColumn{4080, 1800, 5940, 1035, 330, -60, 270};
constexpr FieldColumn kPowerColumn{480, 2340, 2880, 1335, 330, -15, 270};
constexpr FieldColumn kSpeedColumn{5400, 2145, 7605, 1335, 330, -15, 270};
constexpr CommandColumn kCommands{9480, 855, 855, {420, 1680, 2790}};

}  // namespace

WireDrawingForm::WireDrawingForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZADEDEDE - Soğuk Tel Çekme", {0, 0, 10605, 6200}, {LocatorForm::kName}) {
    addLabel("Label1", "Soğuk Tek Çekme", {180, 45, 3800, 360}, ControlStyle::Title);

    Control& metals = addListField(kEntryColumn, "Combo2", "Label2", "Malzeme", 420, kMetalListWidth, kDefaultMetal);
    Control& strength = addField(kStrengthColumn, "Text11", "Label3", "Çekme mukavemeti kg/mm^2", 840, "37");
    strength.enabled = false;
    onPick(metals, [this, &metals, &strength] { metalPicked(*this, metals, strength); });
    Control& flowStress = addField(kStrengthColumn, "Text12", "Label4", "0,2% Akma mukavemeti kg/mm^2", 1260);
    flowStress.enabled = false;
    flowStress.background = Background::Menu;
    addField(kEntryColumn, "Text2", "Label5", "Giriş tel çapı d [mm]", 1740);
    addField(kEntryColumn, "Text3", "Label6", "Çıkış tel çapı [mm]", 2160);
    addField(kEntryColumn, "Text4", "Label7", "Tel çıkış hızı v [m/s]", 2640);
    addField(kEntryColumn, "Text1", "Label8", "Matris açısı  [derece]", 3120);
    addField(kEntryColumn, "Text10", "Label9", "Sarım tambur çapı [mm]", 3600);
    addField(kEntryColumn, "Text6", "Label10", "Tambur ile redüktör arası tahvil", 4080, "1");
    addField(kEntryColumn, "Text8", "Label11", "Emniyet katsayısı", 4560, "1,2");

    addPictureBox("Picture1", {4080, 420, 5175, 2715});
    addField(kEfficiencyColumn, "Text9", "Label12", "Toplam verim", 3300, "0,9");
    addField(kPowerColumn, "Text5", "Label13", "Gerekli güç [kW]", 5085, "", ControlStyle::Result).background =
        Background::Grey;
    addField(kSpeedColumn, "Text7", "Label14", "Gerekli devir [d/d]", 5085, "", ControlStyle::Result).background =
        Background::Grey;

    addCommandButtons(kCommands, [this] { calculateClick(); });
}

void WireDrawingForm::load() {
    fillList(control("Combo2"), metalStrengths());
    // The station's illustration belongs to the form; without its file the
    // box stays empty.
    control("Picture1").picture = app().picturePath("telcekme.jpg");
}

void WireDrawingForm::calculateClick() {
    const auto strength = readMetalStrength(*this, control("Combo2"), control("Text11"));
    if (!strength) return;
    auto read = [this](const char* name, NumberFieldRule rule) { return ReadNumberField(*this, control(name), rule); };
    const auto d0 =
        read("Text2", {"Tel çapı sayısal bir değer olmalı !", notPositive, "Tel çapı pozitif bir değer olmalı !"});
    if (!d0) return;
    const auto d1 =
        read("Text3", {"Tel çapı sayısal bir değer olmalı !", [inlet = *d0](double d) { return d <= 0 || d >= inlet; },
                       "Tel çıkış çapı, girişten ufak olmalı !"});
    if (!d1) return;
    const auto speed = read(
        "Text4", {"Tel çıkış hızı sayısal bir değer olmalı !", notPositive, "Tel hızı pozitif bir değer olmalı !"});
    if (!speed) return;
    // The angle is the half angle of the conical die: from 90 degrees on the
    // formulas give negative or unbounded powers, so it is refused there.
    const auto angle =
        read("Text1", {"Matris açısı sayısal bir değer olmalı !", [](double a) { return a <= 0 || a >= 90; },
                       "Matris açısı pozitif bir değer olmalı !"});
    if (!angle) return;
    const auto drum = read(
        "Text10", {"Tambur çapı sayısal bir değer olmalı !", notPositive, "Tambur çapı pozitif bir değer olmalı !"});
    if (!drum) return;
    const auto drive = readDriveFactors(*this, control("Text6"), control("Text8"), control("Text9"));
    if (!drive) return;

    const WireDrawingResult r = computeWireDrawing(
        {*strength, *d0, *d1, *speed, *angle, *drum, drive->ratio, drive->safetyFactor, drive->efficiency});
    // Only absurd entries (diameters beyond 10^150, drums thinner than 10^-300
    // mm, ...) overflow. A flow stress or power that is no number is refused
    // as the inlet diameter, a speed that is no number as the drum diameter.
    if (!resultsFiniteOrRefuse(*this, {r.shownFlowStress, r.shownPower}, control("Text2"),
                               "Tel çapı pozitif bir değer olmalı !") ||
        !resultsFiniteOrRefuse(*this, {r.shownSpeed}, control("Text10"), "Tambur çapı pozitif bir değer olmalı !")) {
        return;
    }
    control("Text12").text = formatResult(r.shownFlowStress);
    control("Text5").text = formatResult(r.shownPower);
    control("Text7").text = formatResult(r.shownSpeed);
}

}  // namespace zedezuva
