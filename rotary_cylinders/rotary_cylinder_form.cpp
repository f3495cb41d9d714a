#include "rotary_cylinders/rotary_cylinder_form.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "rotary_cylinders/rotary_cylinder_calc.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/motor_choice.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

constexpr const char* kCentreDrive = "Silindir Merkezi";
constexpr const char* kWheelDrive = "Destek Tekeri";
constexpr const char* kSolidDrum = "Dolu Silindir";

struct ListValue {
    const char* text;
    double value;
};

// Bearing type with the friction coefficient μ.
constexpr std::array<ListValue, 2> kBearings{{{"Bilyalı / Masuralı", 0.005}, {"Kayar yataklı", 0.1}}};
// Wheel and drum materials with the rolling lever f [mm].
constexpr std::array<ListValue, 3> kMaterials{{{"Çelik-Çelik", 0.5}, {"Lastik-Çelik", 7}, {"Plastik-Çelik", 2}}};
// State of the wheel and drum surfaces with its value s.
constexpr std::array<ListValue, 4> kSurfaces{
    {{"İdeal", 0}, {"Pürüzsüz ve düzgün", 0.5}, {"Kumlu", 1}, {"Deformasyonlu ve kumlu", 2}}};

struct Fill {
    const char* text;
    double loadTorqueFactor;   // k1
    double loadInertiaFactor;  // k2
};
constexpr std::array<Fill, 8> kFills{{
    {"1/8 dolu,ince cidarlı", 5.25, 0.755},
    {"2/8 dolu,ince cidarlı", 4.5, 0.67},
    {"3/8 dolu,ince cidarlı", 3.75, 0.585},
    {"4/8 dolu,ince cidarlı", 3, 0.5},
    {"5/8 dolu,ince cidarlı", 2.2, 0.475},
    {"6/8 dolu,ince cidarlı", 1.6, 0.45},
    {"7/8 dolu,ince cidarlı", 1, 0.425},
    {kSolidDrum, 0, 0},
}};

template <class Entry, std::size_t N>
const Entry* find(const std::array<Entry, N>& list, const std::string& text) {
    for (const Entry& entry : list) {
        if (text == entry.text) return &entry;
    }
    return nullptr;
}

constexpr MotorRow kMotorRow{};
// The controls that only the support-wheel drive uses.
constexpr std::array<const char*, 4> kWheelControls{"Text10", "Text12", "Combo4", "Combo5"};

constexpr int kRowTop = 720;
constexpr int kRowStep = 420;
constexpr int kRowHeight = 330;
constexpr int kLeftLabel = 240;
constexpr int kLeftField = 2700;
constexpr int kRightLabel = 4860;
constexpr int kRightField = 6600;
// The motor row below the line has longer labels.
constexpr int kMotorField = 7080;
constexpr int kLabelHeight = 405;
constexpr int kTextWidth = 1215;
constexpr int kComboWidth = 1935;
constexpr int kRightComboWidth = 2175;
constexpr int kResultTop = 5160;

int rowTop(int row) {
    return kRowTop + row * kRowStep;
}

}  // namespace

RotaryCylinderForm::RotaryCylinderForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Döner Silindirler", {0, 0, 10185, 7140}, {LocatorForm::kName}) {
    addLabel("Label1", "Döner Silindirler", {kLeftLabel, 120, 4000, 480}, ControlStyle::Title);

    // A label and its field on one row; long labels wrap.
    auto row = [this](int labelLeft, int fieldLeft, int top, const char* label, const char* caption) {
        addLabel(label, caption, {labelLeft, top - 30, fieldLeft - labelLeft - 60, kLabelHeight});
        return TwipsRect{fieldLeft, top, 0, kRowHeight};
    };
    auto combo = [&](int left, int field, int r, const char* name, const char* label, const char* caption,
                     const char* text) -> Control& {
        TwipsRect rect = row(left, field, rowTop(r), label, caption);
        rect.width = field == kLeftField ? kComboWidth : kRightComboWidth;
        return addComboBox(name, rect, label, text);
    };
    auto text = [&](int left, int field, int r, const char* name, const char* label, const char* caption,
                    const char* initial = "") -> Control& {
        TwipsRect rect = row(left, field, rowTop(r), label, caption);
        rect.width = kTextWidth;
        return addTextBox(name, rect, label, initial);
    };

    combo(kLeftLabel, kLeftField, 0, "Combo1", "Label2", "Tahrik yeri", kWheelDrive).onClick = [this] { driveClick(); };
    combo(kLeftLabel, kLeftField, 1, "Combo3", "Label3", "Yataklama Tipi", kBearings[0].text);
    combo(kLeftLabel, kLeftField, 2, "Combo4", "Label4", "Teker-silindir malzemesi", kMaterials[0].text);
    text(kLeftLabel, kLeftField, 3, "Text10", "Label5", "Teker çapı d1 [mm]");
    text(kLeftLabel, kLeftField, 4, "Text12", "Label6", "Destek açısı  [derece]");
    text(kLeftLabel, kLeftField, 5, "Text9", "Label7", "Yatak çapı d2 [mm]");
    text(kLeftLabel, kLeftField, 6, "Text2", "Label8", "Silindir çapı  D [mm]");
    text(kLeftLabel, kLeftField, 7, "Text4", "Label9", "Silindir devri [d/d]");
    text(kLeftLabel, kLeftField, 8, "Text6", "Label10", "Tahrik sistemi ile tahrik yeri arasındaki tahvil oranı", "1");
    text(kLeftLabel, kLeftField, 9, "Text8", "Label11", "Emniyet katsayısı", "1,2");

    combo(kRightLabel, kRightField, 0, "Combo5", "Label12", "Teker-silindir durumu", kSurfaces[0].text);
    combo(kRightLabel, kRightField, 1, "Combo2", "Label13", "Doluluk oranı", kFills[1].text).onClick = [this] {
        fillClick();
    };
    text(kRightLabel, kRightField, 2, "Text1", "Label14", "Yük ağırlığı  m [kg]");
    text(kRightLabel, kRightField, 3, "Text11", "Label15", "Silindir boş ağırlığı [kg]");
    text(kRightLabel, kRightField, 4, "Text3", "Label16", "Tahrik verimi", "0,90");

    addPictureBox("Picture1", {kRightLabel, rowTop(5), kRightField + kRightComboWidth - kRightLabel, 2190});

    addLine("Line1", {kLeftLabel, kResultTop - 150, 9600, 15});
    // Results stand on the inactive-caption-text colour, a light grey.
    auto result = [&](int left, int field, int r, const char* name, const char* label, const char* caption) {
        TwipsRect rect = row(left, field, kResultTop + r * kRowStep, label, caption);
        rect.width = kTextWidth;
        addTextBox(name, rect, label, "", ControlStyle::Result).background = Background::LightGrey;
    };
    result(kLeftLabel, kLeftField, 0, "Text5", "Label17", "Gerekli Güç [kW]");
    result(kLeftLabel, kLeftField, 1, "Text7", "Label18", "Gerekli Devir [d/d]");
    TwipsRect powerRect = row(kRightLabel, kMotorField, kResultTop, "Label19", "Seçilen Güç [kW]");
    powerRect.width = kTextWidth;
    addComboBox("Combo6", powerRect, "Label19", std::string(kNoEntryText)).setInputEnabled(false);
    addCheckBox("Check3", "Otomatik", {kMotorField + kTextWidth + 120, kResultTop, 1200, kRowHeight}, true).onClick =
        [this] { syncMotorListsWithAutomatic(*this, kMotorRow); };
    TwipsRect speedRect = row(kRightLabel, kMotorField, kResultTop + kRowStep, "Label20", "Seçilen motor devri [d/d]");
    speedRect.width = kTextWidth;
    addComboBox("Combo7", speedRect, "Label20", std::string(kAutomaticMotorSpeedText)).setInputEnabled(false);
    result(kRightLabel, kMotorField, 2, "Text13", "Label21", "Kalkış zamanı [s]");

    addButton("Command1", "Hesapla", {8910, 720, 960, 855}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {8910, 1680, 960, 855}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {8910, 2640, 960, 855}).onClick = [this] { returnToMenu(); };
}

void RotaryCylinderForm::load() {
    auto fill = [this](const char* name, const auto& texts) {
        Control& box = control(name);
        for (const auto& entry : texts) box.items.emplace_back(entry.text);
        box.setListText(box.text);
    };
    fill("Combo1", std::array<ListValue, 2>{{{kCentreDrive, 0}, {kWheelDrive, 1}}});
    fill("Combo2", kFills);
    fill("Combo3", kBearings);
    fill("Combo4", kMaterials);
    fill("Combo5", kSurfaces);
    fillMotorLists(*this, kMotorRow);
    // The design's own drum overview, until a drive location is picked.
    control("Picture1").picture = app().picturePath("tambur.jpg");
}

void RotaryCylinderForm::driveClick() {
    Control& drive = control("Combo1");
    drive.fontName = "Batı";
    const bool centre = drive.text == kCentreDrive;
    if (centre || drive.text == kWheelDrive) {
        returnToWorkingFolder();
        control("Picture1").picture = app().picturePath(centre ? "tambur1.jpg" : "tambur2.jpg");
        for (const char* name : kWheelControls) control(name).setInputEnabled(!centre);
    }
    drive.fontName = "Türkçe";
}

void RotaryCylinderForm::fillClick() {
    Control& fill = control("Combo2");
    fill.fontName = "Batı";
    Control& mass = control("Text1");
    const bool solid = fill.text == kSolidDrum;
    if (solid) mass.text.clear();
    mass.setInputEnabled(!solid);
    fill.fontName = "Türkçe";
}

void RotaryCylinderForm::calculateClick() {
    App& a = app();
    auto refuseList = [&](const char* name, const char* message, const char* defaultText, bool focus = true) {
        a.message(message, kWarningTitle);
        Control& box = control(name);
        box.setListText(defaultText);
        if (focus) a.setFocus(*this, box);
    };

    RotaryCylinderInput in{};
    const std::string& driveText = control("Combo1").text;
    if (driveText != kCentreDrive && driveText != kWheelDrive) {
        refuseList("Combo1", "Geçerli bir tahrik yeri seçiniz !", kWheelDrive);
        return;
    }
    in.wheelDrive = driveText == kWheelDrive;

    // The surface state list follows the drive location, whatever was done to it.
    control("Combo5").setInputEnabled(in.wheelDrive);
    if (in.wheelDrive) {
        const ListValue* surface = find(kSurfaces, control("Combo5").text);
        if (!surface) {
            refuseList("Combo5", "Teker-silindir durumu geçerli bir seçim değil !", kSurfaces[0].text, false);
            return;
        }
        in.surfaceState = surface->value;
    }
    const ListValue* bearing = find(kBearings, control("Combo3").text);
    if (!bearing) {
        refuseList("Combo3", "Geçerli bir yataklama cinsi seçiniz !", kBearings[0].text);
        return;
    }
    in.bearingFriction = bearing->value;

    auto read = [this](double& target, const char* name, NumberFieldRule rule) {
        const auto value = ReadNumberField(*this, control(name), rule);
        if (value) target = *value;
        return value.has_value();
    };
    if (in.wheelDrive) {
        const ListValue* material = find(kMaterials, control("Combo4").text);
        if (!material) {
            refuseList("Combo4", "Select a valid material type!", kMaterials[0].text);
            return;
        }
        in.rollingLever = material->value;
        // A wheel below a third of s has no rolling lever: refused like a wheel of no size.
        const double s = in.surfaceState;
        if (!read(in.wheelDiameter, "Text10",
                  {"Teker çapı sayısal bir değer olmalı !",
                   [s](double d1) { return d1 <= 0 || wheelTooSmallForSurface(d1, s); },
                   "Teker çapı pozitif bir değer olmalı!"}))
            return;
        if (!read(in.supportAngle, "Text12",
                  {"Destek açısı sayısal bir değer olmalı !", [](double alpha) { return alpha < 0 || alpha > 90; },
                   "Destek açısı pozitif bir değer olmalı !"}))
            return;
    }
    if (!read(in.bearingDiameter, "Text9",
              {"Yataklama çapı sayısal bir değer olmalı !", notPositive, "Yataklama çapı pozitif bir değer olmalı !"}))
        return;
    if (!read(in.drumDiameter, "Text2",
              {"Silindir çapı sayısal bir değer olmalı !", notPositive, "Silindir çapı pozitif bir değer olmalı !"}))
        return;
    // The speed's range is judged on the text converted as a whole, not on
    // the comma split: "0,001" passes and is then read as 0.
    const std::string& speedText = control("Text4").text;
    if (!read(in.drumSpeed, "Text4",
              {"Silindir devri sayısal bir değer olmalı !",
               [&speedText](double) {
                   const auto whole = localeTextToDouble(speedText);
                   return !(whole && *whole > 0);
               },
               "Silindir devri pozitif bir değer olmalı !"}))
        return;
    if (!read(in.ratio, "Text6",
              {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir sayı olmalı !"}))
        return;
    if (!read(in.safetyFactor, "Text8",
              {"Emniyet katsayısı sayısal bir değer olmalı !", [](double sf) { return sf < 1 || sf >= 3; },
               "Emniyet katsayısı pozitif bir değer olmalı !"}))
        return;
    const Fill* fill = find(kFills, control("Combo2").text);
    if (!fill) {
        refuseList("Combo2", "Doluluk oranı geçerli bir seçim değil !", kFills[1].text);
        return;
    }
    in.loadTorqueFactor = fill->loadTorqueFactor;
    in.loadInertiaFactor = fill->loadInertiaFactor;
    in.solidDrum = fill->text == std::string(kSolidDrum);
    auto notBelowZero = [](double value) { return value < 0; };
    if (!in.solidDrum &&
        !read(in.loadMass, "Text1",
              {"Yük ağırlığı sayısal bir değer olmalı !", notBelowZero, "Yük ağırlığı pozitif bir değer olmalı !"}))
        return;
    if (!read(in.drumMass, "Text11",
              {"Silindir ağırlığı sayısal bir değer olmalı !", notBelowZero,
               "Silindir ağırlığı pozitif bir değer olmalı !"}))
        return;
    if (!read(in.efficiency, "Text3",
              {"Efficiency must be a numerical value !", notAnEfficiency, "Verim 0-1 aralığında olmalı !"}))
        return;

    const RotaryCylinderResult r = computeRotaryCylinder(in);
    control("Text5").text = formatResult(r.power, 3);
    control("Text7").text = formatResult(r.requiredSpeed, 2);

    if (!runMotorChoice(*this, kMotorRow, r.power, kApplicationTitle)) return;
    const StartUpLoad startUpLoad{r.inertia, in.drumSpeed, in.efficiency, r.power};
    control("Text13").text = startUpTimeText(chosenMotor(control("Combo6").text, control("Combo7").text), startUpLoad);
}

}  // namespace zedezuva
