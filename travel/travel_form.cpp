#include "travel/travel_form.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/motor_brake_data.h"
#include "shell/number_text.h"
#include "travel/air_resistance_form.h"
#include "travel/travel_calc.h"
#include "travel/travel_motion_calc.h"

namespace zedezuva {

namespace {

// One drive kind and what choosing it changes on the form.
struct DriveKind {
    const char* text;
    TravelDrive drive;
    const char* picture;
    bool usesReeving;  // Combo2 enabled
    bool usesDrum;     // Text2 enabled
    const char* drumLabel;
    const char* ratioLabel;
};

constexpr std::array<DriveKind, 3> kDriveKinds{{
    {"Halat ile çekme", TravelDrive::Rope, "araba.jpg", true, true, "Tambur Çapı D[mm]",
     "Tahrik sistemi ile tambur arası tahvil oranı"},
    {"Tekerden Tahrik", TravelDrive::Wheel, "araba.jpg", false, false, "Tambur Çapı D[mm]",
     "Tahrik sistemi ile tekerlek arası tahvil oranı"},
    {"Kramiyer ile tahrik", TravelDrive::Rack, "araba1.jpg", false, true, "Dişli bölüm dairesi çapı D[mm]",
     "Tahrik sistemi ile pinyon arası tahvil oranı"},
}};

// A list item and the number it stands for.
struct ListValue {
    const char* text;
    double value;
};

constexpr std::array<ListValue, 3> kReevings{{{"Tek donam", 1}, {"Çift donam", 2}, {"Dört donam", 4}}};

// Rolling-resistance lever arm f in cm of each rail and wheel material pair.
constexpr std::array<ListValue, 9> kMaterials{{
    {"Çelik - Çelik", 0.05},
    {"Demir - Demir", 0.051},
    {"Çelik - Tahta", 0.12},
    {"Tahta - Tahta", 6},
    {"Granit - Demir", 8.5},
    {"Tahta - Demir", 22},
    {"Çelik - Sert Lastik", 0.77},
    {"Beton - Sert Lastik", 1.5},
    {"Beton - Lastik", 2.5},
}};

// Factor on f for the rail condition.
constexpr std::array<ListValue, 4> kRailConditions{
    {{"İdeal", 1}, {"Kirli", 1.15}, {"Deforme", 1.3}, {"Çok Kötü", 1.5}}};

// Friction coefficient μ of the wheel axle bearings.
constexpr std::array<ListValue, 2> kBearings{{{"Bilyalı / Masuralı", 0.005}, {"Kaymalı Yataklı", 0.1}}};

template <class T, std::size_t N>
const T* findItem(const std::array<T, N>& list, const std::string& text) {
    for (const T& item : list) {
        if (text == item.text) return &item;
    }
    return nullptr;
}

template <class T, std::size_t N>
void fillList(Control& box, const std::array<T, N>& list) {
    for (const T& item : list) box.items.emplace_back(item.text);
    box.setListText(box.text);
}

void fillList(Control& box, std::span<const std::string_view> texts) {
    for (std::string_view text : texts) box.items.emplace_back(text);
}

constexpr const char* kMessageTitle = "Message";
constexpr const char* kNoEntry = "---";

constexpr const char* kRailConditionHelp =
    "İdeal : Yuvarlanma direnci temiz ray ve teker durumuna göre\n"
    "Kirli : %15 ideal durumdan arttırılmış yuvarlanma direnci\n"
    "Deforme : %30 ideal durumdan arttırılmış yuvarlanma direnci\n"
    "En Kötü: %50 ideal durumdan arttırılmış yuvarlanma direnci";

// One row of the start-up and braking grid: its label and the boxes of the
// uphill ("Yukarı") and downhill ("Aşağı") columns with what each shows.
struct GridRow {
    const char* label;
    const char* caption;
    int top;
    const char* upBox;
    std::optional<double> TravelMotion::*up;
    const char* downBox;
    std::optional<double> TravelMotion::*down;
    int places;
};

constexpr GridRow kGrid[] = {
    {"Label24", "Kalkış zamanı [s]", 5535, "Text12", &TravelMotion::startTimeUp, "Text15", &TravelMotion::startTimeDown,
     3},
    {"Label25", "Frenleme zamanı [s]", 5940, "Text16", &TravelMotion::brakingTimeUp, "Text17",
     &TravelMotion::brakingTimeDown, 3},
    {"Label26", "Kalkış yolu [mm]", 6345, "Text18", &TravelMotion::startDistanceUp, "Text14",
     &TravelMotion::startDistanceDown, 1},
    {"Label27", "Frenleme yolu [mm]", 6750, "Text20", &TravelMotion::brakingDistanceUp, "Text19",
     &TravelMotion::brakingDistanceDown, 1},
};
constexpr const char* kUpWord = "Yukarı";
constexpr const char* kDownWord = "Aşağı";

// Inputs near the limits of the number range (typed in exponent form) can
// make the power or the speed overflow; such a result is shown as "---" and
// the selection that follows finds no motor or brake for it.
std::string resultText(double value) {
    return std::isfinite(value) ? formatNumber(value) : kNoEntry;
}

std::string estimateText(const std::optional<double>& value, int places) {
    return value ? formatNumber(roundHalfEven(*value, places)) : kNoEntry;
}

constexpr int kLabelLeft = 240;
constexpr int kFieldLeft = 2340;
constexpr int kFieldWidth = 1815;
constexpr int kRowHeight = 330;
constexpr int kRightLabelLeft = 4335;
constexpr int kRightFieldLeft = 6195;
constexpr int kGridUpLeft = 7020;
constexpr int kGridDownLeft = 8865;
constexpr int kGridWidth = 975;
constexpr int kWordWidth = 735;

}  // namespace

TravelForm::TravelForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Yürütme Sistemleri", {0, 0, 10185, 8310},
                      {AirResistanceForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Yürütme Sistemleri", {kLabelLeft, 90, 3900, 360}, ControlStyle::Title);
    addLeftColumn();
    addRightColumn();
    addButton("Command1", "Hesapla", {9090, 450, 855, 855}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {9090, 1545, 855, 855}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {9090, 2610, 855, 855}).onClick = [this] { returnToMenu(); };
}

Control& TravelForm::addResult(const std::string& name, TwipsRect rect, const std::string& label) {
    // Every result of the form: locked, red text on grey.
    Control& result = addTextBox(name, rect, label, "", ControlStyle::Result);
    result.background = Background::Grey;
    return result;
}

void TravelForm::addLeftColumn() {
    // Labels stand left of their field; a long one wraps onto two lines.
    auto input = [this](const char* name, const char* label, const char* caption, int top, const char* text) {
        addLabel(label, caption, {kLabelLeft, top - 90, kFieldLeft - kLabelLeft - 60, 510});
        addTextBox(name, {kFieldLeft, top, kFieldWidth, kRowHeight}, label, text);
    };
    addLabel("Label2", "Tahrik şekli", {kLabelLeft, 465, 2040, kRowHeight});
    addComboBox("Combo1", {kFieldLeft, 465, 1935, kRowHeight}, "Label2", "Halat ile çekme").onClick = [this] {
        driveKindClick();
    };
    addLabel("Label4", "Donam sayısı", {kLabelLeft, 945, 2040, kRowHeight});
    addComboBox("Combo2", {kFieldLeft, 945, 1935, kRowHeight}, "Label4", "Tek donam");
    input("Text2", "Label3", "Halat tamburu çapı D[mm]", 1425, "");
    input("Text9", "Label5", "Teker çapı  d [mm]", 1845, "");
    input("Text1", "Label6", "Toplam ağırlık m [kg]", 2325, "");
    input("Text3", "Label7", "Açı [derece]", 2805, "");
    input("Text4", "Label9", "İlerleme hızı v [m/s]", 3285, "");
    input("Text6", "Label8", "Tahrik sistemi ile tambur arasındaki tahvil oranı", 3780, "1");
    input("Text8", "Label10", "Emniyet Katsayısı", 4305, "1,2");
    addOptionButton("Option2", "Normal  devreli fren", {360, 4860, 1935, 255}, 1, true);
    addOptionButton("Option1", "Ani devreli fren", {2340, 4860, 1935, 255}, 1, false);
    addLabel("Label11", "Gerekli Güç [kW]", {kLabelLeft, 5490, 1995, kRowHeight});
    addResult("Text5", {2295, 5490, 1335, kRowHeight}, "Label11");
    addLabel("Label12", "Gerekli Devir [d/d]", {kLabelLeft, 5895, 1995, kRowHeight});
    addResult("Text7", {2295, 5895, 1335, kRowHeight}, "Label12");

    // A selection label wraps onto two lines when long, centred on its list.
    auto selection = [this](const char* name, const char* label, const char* caption, int top) {
        addLabel(label, caption, {kLabelLeft, top - 90, 1995, 510});
        addComboBox(name, {2295, top, 1215, kRowHeight}, label).enabled = false;
    };
    selection("Combo6", "Label21", "Seçilen Güç [kW]", 6345);
    Control& choose = addCheckBox("Check3", "Seç", {3555, 6345, 735, kRowHeight}, true);
    choose.enabled = false;
    choose.onClick = [this] { selectionSwitchClick(); };
    selection("Combo7", "Label22", "Seçilen Motor devri [d/d]", 6795);
    selection("Combo8", "Label23", "Seçilen Fren [Nm]", 7245);
}

void TravelForm::addRightColumn() {
    // The picture, the track and the axle, then the start-up and braking grid.
    addPictureBox("Picture1", {4335, 465, 4275, 2235});
    // Labels wrap onto two lines when long, centred on their field.
    auto list = [this](const char* name, const char* label, const char* caption, int labelLeft, int top, int width,
                       const char* text) {
        addLabel(label, caption, {labelLeft, top - 90, kRightFieldLeft - labelLeft - 60, 510});
        addComboBox(name, {kRightFieldLeft, top, width, kRowHeight}, label, text);
    };
    list("Combo3", "Label13", "Ray-teker malzemesi", kRightLabelLeft, 2925, 2415, "Çelik - Çelik");
    addButton("Command4", "?", {4515, 3345, 255, 285}).onClick = [this] { railConditionHelpClick(); };
    list("Combo4", "Label14", "Ray durumu", 4830, 3330, 2415, "İdeal");
    // The "?" beside the rail condition explains it: Tab reaches it after the list.
    tabAfter("Command4", "Combo4");

    // A "Tahmin Et" box is announced with the field it estimates.
    auto estimate = [this](const char* field, const char* fieldLabel, const char* caption, int top, const char* text,
                           const char* check, const char* checkLabel, int checkLeft, int checkTop) {
        addLabel(fieldLabel, caption, {kRightLabelLeft, top - 90, kRightFieldLeft - kRightLabelLeft - 60, 510});
        Control& box = addTextBox(field, {kRightFieldLeft, top, 735, kRowHeight}, fieldLabel, text);
        box.enabled = false;
        box.background = Background::Menu;
        Control& tick = addCheckBox(check, "", {checkLeft, checkTop, 255, 255}, true);
        tick.accessibleName = std::string(caption) + " Tahmin Et";
        addLabel(checkLabel, "Tahmin Et", {checkLeft + 285, checkTop, 1035, 255});
        return &tick;
    };
    estimate("Text10", "Label15", "Tekerlerin mil çapı [mm]", 3825, "", "Check1", "Label16", 6960, 3885)->onClick =
        [this] { axleEstimateClick(); };
    list("Combo5", "Label17", "Teker mili yataklaması", kRightLabelLeft, 4305, 2655, "Bilyalı / Masuralı");
    estimate("Text13", "Label18", "Tahrik verimi", 4755, "0,90", "Check2", "Label19", 7005, 4860)->onClick = [this] {
        efficiencyEstimateClick();
    };
    // The air-resistance values accepted in the dialog, as typed there.
    addTextBox("Text11", {kRightFieldLeft, 4755, 735, kRowHeight}, "", "2,5").visible = false;
    addTextBox("Text21", {kRightFieldLeft, 4755, 735, kRowHeight}, "", "0,3").visible = false;
    Control& air = addButton("Command6", "", {9045, 4320, 555, 495});
    air.accessibleName = "Hava Direnci";
    air.picture = app().picturePath("hava.png");
    air.onClick = [this] { airResistanceClick(); };
    addLabel("Label20", "Hava Direnci", {8820, 4860, 1095, 255});

    for (const GridRow& row : kGrid) {
        addLabel(row.label, row.caption, {kRightLabelLeft, row.top, 1920, kRowHeight});
        const std::pair<const char*, int> cells[] = {{row.upBox, kGridUpLeft}, {row.downBox, kGridDownLeft}};
        for (const auto& [box, left] : cells) {
            const char* word = left == kGridUpLeft ? kUpWord : kDownWord;
            addLabel(std::string(box) + "Word", word, {left - kWordWidth - 30, row.top, kWordWidth, kRowHeight});
            // A box of the grid is announced by its row and its column.
            addResult(box, {left, row.top, kGridWidth, kRowHeight}, "").accessibleName =
                std::string(row.caption) + " " + word;
        }
    }
}

void TravelForm::load() {
    fillList(control("Combo1"), kDriveKinds);
    fillList(control("Combo2"), kReevings);
    fillList(control("Combo3"), kMaterials);
    fillList(control("Combo4"), kRailConditions);
    fillList(control("Combo5"), kBearings);
    fillList(control("Combo6"), motorPowerTexts());
    fillList(control("Combo7"), motorSpeedTexts());
    fillList(control("Combo8"), brakeTexts());
    control("Text13").text = "0,90";
    control("Picture1").picture = app().picturePath("yurutme.jpg");
}

void TravelForm::driveKindClick() {
    Control& kindBox = control("Combo1");
    kindBox.fontName = "Batı";
    if (const DriveKind* kind = findItem(kDriveKinds, kindBox.text)) {
        returnToWorkingFolder();
        control("Picture1").picture = app().picturePath(kind->picture);
        for (auto [name, enabled] : {std::pair{"Combo2", kind->usesReeving}, std::pair{"Text2", kind->usesDrum}}) {
            control(name).setInputEnabled(enabled);
        }
        control("Label3").caption = kind->drumLabel;
        control("Label8").caption = kind->ratioLabel;
    }
    kindBox.fontName = "Batı";
}

void TravelForm::axleEstimateClick() {
    Control& axle = control("Text10");
    if (!control("Check1").value) {
        axle.enabled = true;
        axle.background = Background::Window;
        return;
    }
    Control& wheel = control("Text9");
    if (wheel.text.empty()) {
        app().message("Teker çapı girilmeden tahmin yapılamaz !", kApplicationTitle);
        app().setFocus(*this, wheel);
        return;
    }
    // A text that is no number has no estimate: the wheel diameter's own
    // warnings are shown instead and the box stays ticked.
    const NumberText parsed = parseNumberText(wheel.text, 2);
    if (parsed.error != NumberTextError::None) {
        app().message(parsed.error == NumberTextError::Dot ? kDotMessage : "Teker çapı sayısal bir değer olmalı!",
                      kWarningTitle);
        app().setFocus(*this, wheel);
        return;
    }
    // The estimate uses the diameter in full precision, not cut to two decimals.
    axle.text = formatNumber(roundHalfEven(*localeTextToDouble(wheel.text) / 3, 0));
    axle.enabled = false;
    axle.background = Background::Menu;
}

void TravelForm::efficiencyEstimateClick() {
    Control& efficiency = control("Text13");
    const bool estimated = control("Check2").value;
    if (estimated) efficiency.text = "0,9";
    efficiency.enabled = !estimated;
    efficiency.background = estimated ? Background::Menu : Background::Window;
}

void TravelForm::railConditionHelpClick() {
    app().message(kRailConditionHelp, kWarningTitle);
}

void TravelForm::airResistanceClick() {
    App& a = app();
    const bool fresh = a.find(AirResistanceForm::kName) == nullptr;
    auto& dialog = a.form<AirResistanceForm>(AirResistanceForm::kName);
    // A dialog loaded anew shows the values the calculation uses.
    if (fresh) dialog.takeOver(control("Text11").text, control("Text21").text);
    a.show(dialog);
    a.setEnabled(*this, false);
}

void TravelForm::selectionSwitchClick() {
    const bool manual =
        !control("Check3").value && control("Combo6").text != kNoEntry && control("Combo8").text != kNoEntry;
    for (const char* name : {"Combo6", "Combo7", "Combo8"}) control(name).enabled = manual;
}

std::optional<double> TravelForm::read(std::string_view name, const NumberFieldRule& rule) {
    return ReadNumberField(*this, control(name), rule);
}

void TravelForm::refuseListText(std::string_view list, const char* message, const char* title,
                                const char* defaultText) {
    app().message(message, title);
    control(list).setListText(defaultText);
}

void TravelForm::calculateClick() {
    const DriveKind* kind = findItem(kDriveKinds, control("Combo1").text);
    if (!kind) {
        refuseListText("Combo1", "Tahrik şekli doğru seçilmemiş", kWarningTitle, "Halat ile çekme");
        return;
    }
    // The reeving is checked whatever the drive, though only the rope uses it.
    const ListValue* reeving = findItem(kReevings, control("Combo2").text);
    if (!reeving) {
        refuseListText("Combo2", "Donam sayısı geçerli bir seçim değil !", kWarningTitle, "Tek donam");
        return;
    }
    TravelInput in{};
    in.drive = kind->drive;
    in.falls = static_cast<int>(reeving->value);
    if (kind->drive != TravelDrive::Wheel) {
        const auto drum = read(
            "Text2", {"Tambur çapı sayısal bir değer olmalı !", notPositive, "Tambur çapı pozitif bir değer olmalı !"});
        if (!drum) return;
        in.drumDiameter = *drum;
    }
    const auto wheel =
        read("Text9", {"Teker çapı sayısal bir değer olmalı!", notPositive, "Teker çapı pozitif bir değer olmalı !"});
    if (!wheel) return;
    const auto mass = read("Text1", {"Toplam ağırlık sayısal bir değer olmalı !", notPositive,
                                     "Toplam ağırlık pozitif bir değer olmalı !"});
    if (!mass) return;
    const auto angle = read("Text3", {"Açı sayısal bir değer olmalı !", [](double a) { return a < 0 || a >= 90; },
                                      "Açı 0-90 derece arasında olmalı !"});
    if (!angle) return;
    const auto speed =
        read("Text4", {"Hız sayısal bir değer olmalı!", notPositive, "Hız pozitif bir değer olmalı!", 3});
    if (!speed) return;
    const auto ratio = read(
        "Text6", {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir sayı olmalı !"});
    if (!ratio) return;
    const auto safety =
        read("Text8", {"Emniyet katsayısı sayısal bir değer olmalı !", [](double s) { return s < 1 || s >= 3; },
                       "Emniyet katsayısı pozitif bir değer olmalı !"});
    if (!safety) return;
    const ListValue* material = findItem(kMaterials, control("Combo3").text);
    if (!material) {
        refuseListText("Combo3", "Ray-Teker malzemesi geçerli bir seçim değil !", kMessageTitle, "Çelik - Çelik");
        return;
    }
    const ListValue* condition = findItem(kRailConditions, control("Combo4").text);
    if (!condition) {
        refuseListText("Combo4", "Ray durumu geçerli bir seçim değil", kMessageTitle, "İdeal");
        return;
    }
    double axle = roundHalfEven(*wheel / 3, 0);
    if (!control("Check1").value) {
        const double d = *wheel;
        const auto typed =
            read("Text10", {"Mil çapı sayısal bir değer olmalı !!", [d](double da) { return da < 0 || da > d; },
                            "Mil çapı teker çapından ufak olmalı !"});
        if (!typed) return;
        axle = *typed;
    }
    const ListValue* bearing = findItem(kBearings, control("Combo5").text);
    if (!bearing) {
        refuseListText("Combo5", "Yataklama geçerli bir seçim değil !", kWarningTitle, "Bilyalı / Masuralı");
        return;
    }
    // While the estimate is ticked the box holds the program's own "0,9".
    const auto efficiency = read("Text13", {"Efficiency must be a numerical value !", notAnEfficiency,
                                            "Verim 1'den küçük pozitif bir sayı olmalı!"});
    if (!efficiency) return;
    // The air-resistance texts were accepted by the dialog (or are the
    // defaults), so they always split.
    in.projectedArea = commaSplit(control("Text11").text, 2).value_or(0);
    in.dragCoefficient = commaSplit(control("Text21").text, 2).value_or(0);

    in.wheelDiameter = *wheel;
    in.mass = *mass;
    in.angleDegrees = *angle;
    in.speed = *speed;
    in.transmission = *ratio;
    in.safetyFactor = *safety;
    in.rollingLever = material->value * condition->value;
    in.axleDiameter = axle;
    in.bearingFriction = bearing->value;
    in.efficiency = *efficiency;
    const TravelResult travel = computeTravel(in);
    control("Text10").text = formatNumber(axle);
    control("Text5").text = resultText(travel.power);
    control("Text7").text = resultText(travel.shownSpeed);
    selectMotorAndBrake(travel, in.mass, in.speed, in.efficiency);
}

void TravelForm::chooseMotorAutomatically(double requiredKw) {
    Control& check = control("Check3");
    check.enabled = true;
    const std::string_view power = automaticMotorPowerText(requiredKw);
    control("Combo6").setListText(std::string(power));
    if (power == kNoEntry) check.enabled = false;
}

void TravelForm::chooseBrakeAutomatically(double requiredKw) {
    Control& check = control("Check3");
    check.enabled = true;
    const std::string_view brake = automaticBrakeText(requiredKw);
    control("Combo8").setListText(std::string(brake));
    if (brake == kNoEntry) check.enabled = false;
}

bool TravelForm::manualChoiceIsListed() {
    struct Check {
        const char* box;
        bool listed;
        const char* message;
        const char* defaultText;
    };
    const Check checks[] = {
        {"Combo6", motorPowerKw(control("Combo6").text).has_value(),
         "Lütfen 0,18-37 kW arasında geçerli bir motor  gücü seçiniz!. 37kW dan büyük değerler için kalkış zamanı "
         "hesaplanamıyor.",
         "0,18"},
        {"Combo7", motorSpeedRpm(control("Combo7").text).has_value(), "Lütfen geçerli bir motor devri seçiniz!",
         "1400"},
        {"Combo8", brakeData(control("Combo8").text).has_value(),
         "Lütfen 4,5-400 Nm  aralığında geçeli bir fren momenti seçiniz!", "4,5"},
    };
    for (const Check& c : checks) {
        if (c.listed) continue;
        refuseListText(c.box, c.message, kWarningTitle, c.defaultText);
        app().setFocus(*this, control(c.box));
        return false;
    }
    return true;
}

void TravelForm::selectMotorAndBrake(const TravelResult& travel, double mass, double speed, double efficiency) {
    const double required = travel.power;
    Control& check = control("Check3");
    Control& powerBox = control("Combo6");
    Control& speedBox = control("Combo7");
    Control& brakeBox = control("Combo8");
    check.enabled = true;
    if (!check.value) {
        for (Control* box : {&powerBox, &speedBox, &brakeBox}) box->enabled = true;
        if (!manualChoiceIsListed()) return;
    } else {
        speedBox.setListText(std::string(kAutomaticMotorSpeedText));
        chooseMotorAutomatically(required);
        chooseBrakeAutomatically(required);
    }

    // A motor or brake found too small is replaced by the automatic choice,
    // which always passes, so the checks run at most twice.
    double motorPower = 0;
    double motorSpeed = 0;
    MotorData motor{};
    BrakeData brake{};
    for (;;) {
        motorPower = motorPowerKw(powerBox.text).value_or(0);
        if (powerBox.text != kNoEntry && motorPower < required) {
            app().message("Lütfen gerekli motor gücünden daha büyük bir motor gücü seçiniz !", kWarningTitle);
            chooseMotorAutomatically(required);
            chooseBrakeAutomatically(required);
            continue;
        }
        // The speed box holds a listed speed here: checked, or set to 1400.
        motorSpeed = motorSpeedRpm(speedBox.text).value_or(1400);
        motor = motorData(motorSpeed, motorPower).value_or(MotorData{});
        brake = brakeData(brakeBox.text).value_or(BrakeData{});
        if (brakeBox.text != kNoEntry && brake.torque < 9550 * (required / motorSpeed)) {
            app().message("Frenleme momenti yetersiz!", kWarningTitle);
            chooseBrakeAutomatically(required);
            continue;
        }
        break;
    }
    if (brakeBox.text != kNoEntry && brake.torque < 2 * (9550 * required / motorSpeed)) {
        app().message("Daha yüksek fren momenti önerilir !", kWarningTitle);
    }

    const bool noEntry = powerBox.text == kNoEntry || brakeBox.text == kNoEntry;
    TravelMotion motion;
    if (!noEntry) {
        motion = estimateTravelMotion(
            {required, travel.powerDown, mass, speed, efficiency, motorPower, motor, brake, !control("Option2").value});
    }
    for (const GridRow& row : kGrid) {
        control(row.upBox).text = estimateText(motion.*row.up, row.places);
        control(row.downBox).text = estimateText(motion.*row.down, row.places);
    }
}

}  // namespace zedezuva
