#include "wire_drawing/wire_drawing_form.h"

#include <cmath>

#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/metal_strength_list.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "wire_drawing/wire_drawing_calc.h"

namespace zedezuva {

namespace {

constexpr int kLabelLeft = 180;
constexpr int kFieldHeight = 330;
constexpr int kPlacedLabelHeight = 270;

}  // namespace

WireDrawingForm::WireDrawingForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZADEDEDE - Soğuk Tel Çekme", {0, 0, 10605, 6200}, {LocatorForm::kName}) {
    addLabel("Label1", "Soğuk Tek Çekme", {180, 45, 3800, 360}, ControlStyle::Title);

    // Each label stands left of its field, centred on it; a long one wraps.
    auto label = [this](const char* name, const char* caption, int left, int top, int right) {
        addLabel(name, caption, {left, top - 60, right - left - 60, 450});
    };
    auto input = [&](const char* name, const char* labelName, const char* caption, int left, int top,
                     const char* text) -> Control& {
        label(labelName, caption, kLabelLeft, top, left);
        return addTextBox(name, {left, top, left == 2220 ? 1575 : 1035, kFieldHeight}, labelName, text);
    };
    label("Label2", "Malzeme", kLabelLeft, 420, 2220);
    addComboBox("Combo2", {2220, 420, 1755, kFieldHeight}, "Label2", kDefaultMetal).onClick = [this] {
        metalClick(*this, control("Combo2"), control("Text11"));
    };
    input("Text11", "Label3", "Çekme mukavemeti kg/mm^2", 2760, 840, "37").enabled = false;
    Control& flowStress = input("Text12", "Label4", "0,2% Akma mukavemeti kg/mm^2", 2760, 1260, "");
    flowStress.enabled = false;
    flowStress.background = Background::Menu;
    input("Text2", "Label5", "Giriş tel çapı d [mm]", 2220, 1740, "");
    input("Text3", "Label6", "Çıkış tel çapı [mm]", 2220, 2160, "");
    input("Text4", "Label7", "Tel çıkış hızı v [m/s]", 2220, 2640, "");
    input("Text1", "Label8", "Matris açısı  [derece]", 2220, 3120, "");
    input("Text10", "Label9", "Sarım tambur çapı [mm]", 2220, 3600, "");
    input("Text6", "Label10", "Tambur ile redüktör arası tahvil", 2220, 4080, "1");
    input("Text8", "Label11", "Emniyet katsayısı", 2220, 4560, "1,2");

    addPictureBox("Picture1", {4080, 420, 5175, 2715});
    // These three labels have places of their own, a little below the top of
    // their fields, where their single line of text sits beside the field.
    auto placedLabel = [this](const char* name, const char* caption, int left, int top, int right) {
        addLabel(name, caption, {left, top, right - left - 60, kPlacedLabelHeight});
    };
    placedLabel("Label12", "Toplam verim", 4080, 3360, 5940);
    addTextBox("Text9", {5940, 3300, 1035, kFieldHeight}, "Label12", "0,9");

    placedLabel("Label13", "Gerekli güç [kW]", 480, 5100, 2880);
    addTextBox("Text5", {2880, 5085, 1335, kFieldHeight}, "Label13", "", ControlStyle::Result).background =
        Background::Grey;
    placedLabel("Label14", "Gerekli devir [d/d]", 5400, 5100, 7605);
    addTextBox("Text7", {7605, 5085, 1335, kFieldHeight}, "Label14", "", ControlStyle::Result).background =
        Background::Grey;

    addButton("Command1", "Hesapla", {9480, 420, 855, 855}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {9480, 1680, 855, 855}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {9480, 2790, 855, 855}).onClick = [this] { returnToMenu(); };
}

void WireDrawingForm::load() {
    loadMetalList(control("Combo2"), control("Text11"));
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

    const WireDrawingResult r =
        computeWireDrawing({*strength, *d0, *d1, *speed, *angle, *drum, *ratio, *safety, *efficiency});
    // Only absurd entries (diameters beyond 10^150, drums thinner than 10^-300
    // mm, ...) overflow. A flow stress or power that is no number is refused
    // as the inlet diameter, a speed that is no number as the drum diameter.
    if (!std::isfinite(r.shownFlowStress) || !std::isfinite(r.shownPower)) {
        app().message("Tel çapı pozitif bir değer olmalı !");
        app().setFocus(*this, control("Text2"));
        return;
    }
    if (!std::isfinite(r.shownSpeed)) {
        app().message("Tambur çapı pozitif bir değer olmalı !");
        app().setFocus(*this, control("Text10"));
        return;
    }
    control("Text12").text = formatNumber(r.shownFlowStress);
    control("Text5").text = formatNumber(r.shownPower);
    control("Text7").text = formatNumber(r.shownSpeed);
}

}  // namespace zedezuva
