/*
 * Builds the rotary cylinder form's layout, fills its lists on load, and enables or disables
 * controls as the drive location and the fill are picked. On "Hesapla" it reads and checks each
 * input in turn and stops at the first refusal. It then hands a RotaryCylinderInput to
 * computeRotaryCylinder, writes the power and speed, and passes the inertia, drum speed,
 * efficiency and power to the motor row. List texts are the keys: each list's text is matched
 * against its table with findItem.
 */
#include "rotary_cylinders/rotary_cylinder_form.h"

#include <iterator>
#include <string>
#include <string_view>

#include "rotary_cylinders/rotary_cylinder_calc.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/motor_choice.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

// Drive location: through a support wheel or not.
constexpr const char* kWheelDrive = "Destek Tekeri";
// The value is true only for the support-wheel drive; the form shows the text, and calculateClick
// reads the bool.
constexpr ListItem<bool> kDrives[] = {{"Silindir Merkezi", false}, {kWheelDrive, true}};
// Bearing type with the friction coefficient μ.
constexpr ListItem<double> kBearings[] = {{"Bilyalı / Masuralı", 0.005}, {"Kayar yataklı", 0.1}};
// Wheel and drum materials with the rolling lever f [mm].
constexpr ListItem<double> kMaterials[] = {{"Çelik-Çelik", 0.5}, {"Lastik-Çelik", 7}, {"Plastik-Çelik", 2}};
// State of the wheel and drum surfaces with its value s.
constexpr ListItem<double> kSurfaces[] = {
    {"İdeal", 0}, {"Pürüzsüz ve düzgün", 0.5}, {"Kumlu", 1}, {"Deformasyonlu ve kumlu", 2}};

struct FillFactors {
    double loadTorque;   // k1
    double loadInertia;  // k2
};
// The fill of the drum; the last one is the solid drum, which carries no load.
constexpr ListItem<FillFactors> kFills[] = {
    {"1/8 dolu,ince cidarlı", {5.25, 0.755}}, {"2/8 dolu,ince cidarlı", {4.5, 0.67}},
    {"3/8 dolu,ince cidarlı", {3.75, 0.585}}, {"4/8 dolu,ince cidarlı", {3, 0.5}},
    {"5/8 dolu,ince cidarlı", {2.2, 0.475}},  {"6/8 dolu,ince cidarlı", {1.6, 0.45}},
    {"7/8 dolu,ince cidarlı", {1, 0.425}},    {"Dolu Silindir", {0, 0}},
};
// Points at the last fill. calculateClick compares the found item's address with it, while
// fillPicked compares the list text with its text.
constexpr const ListItem<FillFactors>* kSolidDrum = &kFills[std::size(kFills) - 1];
// The fill the form opens with.
constexpr const ListItem<FillFactors>& kDefaultFill = kFills[1];

// A single default MotorRow is shared by load, Check3 and calculateClick, so all three address the
// same motor controls.
constexpr MotorRow kMotorRow{};
// The controls that only the support-wheel drive uses.
constexpr const char* kWheelControls[] = {"Text10", "Text12", "Combo4", "Combo5"};

// Rows of the two columns above the line, and of the results below it.
constexpr int kRowStep = 420;
constexpr int kResultTop = 5160;
// Row 3 stands at 720 + 3·420 = 1980. Result row 1 stands at 5160 + 420 = 5580.
int rowTop(int row) {
    return 720 + row * kRowStep;
}
int resultTop(int row) {
    return kResultTop + row * kRowStep;
}

// A label and its field on one row; long labels wrap. Lists are wider than
// text fields; the motor row below the line has longer labels.
constexpr FieldColumn kLeft{240, 2400, 2700, 1215, 330, 30, 405};
constexpr FieldColumn kRight{4860, 1680, 6600, 1215, 330, 30, 405};
constexpr FieldColumn kMotor{4860, 2160, 7080, 1215, 330, 30, 405};
constexpr int kLeftListWidth = 1935;
constexpr int kRightListWidth = 2175;
constexpr CommandColumn kCommands{8910, 960, 855, {720, 1680, 2640}};

}  // namespace

RotaryCylinderForm::RotaryCylinderForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Döner Silindirler", {0, 0, 10185, 7140}, {LocatorForm::kName}) {
    addLabel("Label1", "Döner Silindirler", {240, 120, 4000, 480}, ControlStyle::Title);

    // Places a list in the left column at the given row with the left list width, and opens it
    // showing the given text.
    auto leftList = [this](int row, const char* name, const char* label, const char* caption,
                           std::string_view text) -> Control& {
        return addListField(kLeft, name, label, caption, rowTop(row), kLeftListWidth, std::string(text));
    };
    // The drive list opens on the support-wheel text, so the wheel-only controls start enabled.
    // Picking an item runs drivePicked.
    onPick(leftList(0, "Combo1", "Label2", "Tahrik yeri", kWheelDrive), [this] { drivePicked(); });
    leftList(1, "Combo3", "Label3", "Yataklama Tipi", kBearings[0].text);
    leftList(2, "Combo4", "Label4", "Teker-silindir malzemesi", kMaterials[0].text);
    addField(kLeft, "Text10", "Label5", "Teker çapı d1 [mm]", rowTop(3));
    addField(kLeft, "Text12", "Label6", "Destek açısı  [derece]", rowTop(4));
    addField(kLeft, "Text9", "Label7", "Yatak çapı d2 [mm]", rowTop(5));
    addField(kLeft, "Text2", "Label8", "Silindir çapı  D [mm]", rowTop(6));
    addField(kLeft, "Text4", "Label9", "Silindir devri [d/d]", rowTop(7));
    addField(kLeft, "Text6", "Label10", "Tahrik sistemi ile tahrik yeri arasındaki tahvil oranı", rowTop(8), "1");
    addField(kLeft, "Text8", "Label11", "Emniyet katsayısı", rowTop(9), "1,2");

    addListField(kRight, "Combo5", "Label12", "Teker-silindir durumu", rowTop(0), kRightListWidth,
                 std::string(kSurfaces[0].text));
    onPick(addListField(kRight, "Combo2", "Label13", "Doluluk oranı", rowTop(1), kRightListWidth,
                        std::string(kDefaultFill.text)),
           [this] { fillPicked(); });
    addField(kRight, "Text1", "Label14", "Yük ağırlığı  m [kg]", rowTop(2));
    addField(kRight, "Text11", "Label15", "Silindir boş ağırlığı [kg]", rowTop(3));
    addField(kRight, "Text3", "Label16", "Tahrik verimi", rowTop(4), "0,90");

    // The picture spans from the right column's label edge to the end of its lists: 6600 + 2175 −
    // 4860 = 3915 wide.
    addPictureBox("Picture1",
                  {kRight.labelLeft, rowTop(5), kRight.fieldLeft + kRightListWidth - kRight.labelLeft, 2190});

    // The dividing line sits 150 above the first result row, at 5010.
    addLine("Line1", {240, kResultTop - 150, 9600, 15});
    // Results stand on the inactive-caption-text colour, a light grey.
    auto result = [this](const FieldColumn& column, int row, const char* name, const char* label, const char* caption) {
        addField(column, name, label, caption, resultTop(row), "", ControlStyle::Result).background =
            Background::LightGrey;
    };
    result(kLeft, 0, "Text5", "Label17", "Gerekli Güç [kW]");
    result(kLeft, 1, "Text7", "Label18", "Gerekli Devir [d/d]");
    // Both motor lists start without input while Check3 starts checked. Clicking the box hands the
    // lists to syncMotorListsWithAutomatic.
    addListField(kMotor, "Combo6", "Label19", "Seçilen Güç [kW]", resultTop(0), kMotor.fieldWidth,
                 std::string(kNoEntryText))
        .setInputEnabled(false);
    addCheckBox("Check3", "Otomatik", {kMotor.fieldLeft + kMotor.fieldWidth + 120, kResultTop, 1200, 330}, true)
        .onClick = [this] { syncMotorListsWithAutomatic(*this, kMotorRow); };
    addListField(kMotor, "Combo7", "Label20", "Seçilen motor devri [d/d]", resultTop(1), kMotor.fieldWidth,
                 std::string(kAutomaticMotorSpeedText))
        .setInputEnabled(false);
    result(kMotor, 2, "Text13", "Label21", "Kalkış zamanı [s]");

    addCommandButtons(kCommands, [this] { calculateClick(); });
}

void RotaryCylinderForm::load() {
    // The lists are filled here, not in the constructor; each keeps the text it was created with.
    fillList(control("Combo1"), kDrives);
    fillList(control("Combo2"), kFills);
    fillList(control("Combo3"), kBearings);
    fillList(control("Combo4"), kMaterials);
    fillList(control("Combo5"), kSurfaces);
    fillMotorLists(*this, kMotorRow);
    // The design's own drum overview, until a drive location is picked.
    control("Picture1").picture = app().picturePath("tambur.jpg");
}

void RotaryCylinderForm::drivePicked() {
    // A text that names no drive changes neither the picture nor the controls.
    if (const auto* drive = findItem(kDrives, control("Combo1").text)) {
        const bool centre = !drive->value;
        returnToWorkingFolder();
        control("Picture1").picture = app().picturePath(centre ? "tambur1.jpg" : "tambur2.jpg");
        // The centre drive disables wheel diameter, support angle, material and surface state; the
        // support wheel enables them again.
        for (const char* name : kWheelControls) control(name).setInputEnabled(!centre);
    }
}

void RotaryCylinderForm::fillPicked() {
    Control& mass = control("Text1");
    // A solid drum carries no load, so its mass is cleared and locked. calculateClick then never
    // reads Text1, and the load mass stays 0.
    const bool solid = control("Combo2").text == kSolidDrum->text;
    if (solid) mass.text.clear();
    mass.setInputEnabled(!solid);
}

void RotaryCylinderForm::calculateClick() {
    // A list text that names no item: the warning and the list's default
    // back, and (but for the surface state) the focus in the list.
    auto refuse = [this](const char* name, const char* message, std::string_view defaultText, bool focus = true) {
        Control& list = control(name);
        refuseListText(*this, list, message, std::string(defaultText));
        if (focus) app().setFocus(*this, list);
    };

    // Value-initialised, so with a centre drive the wheel diameter, support angle, rolling lever
    // and surface state stay 0, as computeRotaryCylinder expects.
    RotaryCylinderInput in{};
    const auto* drive = findItem(kDrives, control("Combo1").text);
    if (!drive) return refuse("Combo1", "Geçerli bir tahrik yeri seçiniz !", kWheelDrive);
    in.wheelDrive = drive->value;

    // The surface state list follows the drive location, whatever was done to it.
    control("Combo5").setInputEnabled(in.wheelDrive);
    if (in.wheelDrive) {
        const auto* surface = findItem(kSurfaces, control("Combo5").text);
        if (!surface) {
            // Unlike the other lists, a refused surface state leaves the focus where it is.
            return refuse("Combo5", "Teker-silindir durumu geçerli bir seçim değil !", kSurfaces[0].text, false);
        }
        in.surfaceState = surface->value;
    }
    const auto* bearing = findItem(kBearings, control("Combo3").text);
    if (!bearing) return refuse("Combo3", "Geçerli bir yataklama cinsi seçiniz !", kBearings[0].text);
    in.bearingFriction = bearing->value;

    // Returns false when ReadNumberField refuses, leaving the target untouched. Each caller
    // returns at the first false, so later fields go unchecked.
    auto read = [this](double& target, const char* name, NumberFieldRule rule) {
        const auto value = ReadNumberField(*this, control(name), rule);
        if (value) target = *value;
        return value.has_value();
    };
    if (in.wheelDrive) {
        const auto* material = findItem(kMaterials, control("Combo4").text);
        if (!material) return refuse("Combo4", "Select a valid material type!", kMaterials[0].text);
        in.rollingLever = material->value;
        // A wheel below a third of s has no rolling lever: refused like a wheel of no size.
        const double s = in.surfaceState;
        // Example: with s = 2, h = 1, and the check 3·r1 − 1 < 0 refuses any d1 below 2/3. So d1 =
        // 0.5 gives 0.75 − 1 < 0 and is refused.
        if (!read(in.wheelDiameter, "Text10",
                  {"Teker çapı sayısal bir değer olmalı !",
                   [s](double d1) { return d1 <= 0 || wheelTooSmallForSurface(d1, s); },
                   "Teker çapı pozitif bir değer olmalı!"}))
            return;
        // Accepts 0 through 90 inclusive, which keeps cos(α/2) at or above cos 45° for the normal
        // force.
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
    // The rule ignores the parsed number and tests the captured text instead; the capture is used
    // before read returns.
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
    // The safety factor must lie from 1 up to, but not including, 3: 2,99 passes and 3 is refused.
    if (!read(in.safetyFactor, "Text8",
              {"Emniyet katsayısı sayısal bir değer olmalı !", [](double sf) { return sf < 1 || sf >= 3; },
               "Emniyet katsayısı pozitif bir değer olmalı !"}))
        return;
    const auto* fill = findItem(kFills, control("Combo2").text);
    if (!fill) return refuse("Combo2", "Doluluk oranı geçerli bir seçim değil !", kDefaultFill.text);
    in.loadTorqueFactor = fill->value.loadTorque;
    in.loadInertiaFactor = fill->value.loadInertia;
    // The fill is compared by address with the solid-drum entry, not by text.
    in.solidDrum = fill == kSolidDrum;
    // Zero masses pass; only negative ones are refused.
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
    // Power is shown with three decimals and the required speed with two; the calculation itself
    // stays unrounded.
    control("Text5").text = formatResult(r.power, 3);
    control("Text7").text = formatResult(r.requiredSpeed, 2);

    // The drum speed goes to the motor row as entered, not the drive speed at the wheel.
    runMotorRow(*this, kMotorRow, {r.inertia, in.drumSpeed, in.efficiency, r.power}, kApplicationTitle);
}

}  // namespace zedezuva
