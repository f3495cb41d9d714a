/*
 * Builds the travel drive form and runs its calculation. The constructor adds the left column, the
 * right column and the command buttons, and load fills every list and resets efficiency and
 * picture. calculateClick takes readInput's checked TravelInput, empty after the first refused
 * entry, through computeTravel, writes power and speed, and passes input and result to
 * showDriveSelection, which runs selectTravelDrive and shows its refusals, warnings, lists and the
 * start-up and braking grid. The hidden Text11 and Text21 boxes carry the air-resistance values
 * between the dialog and readInput.
 */
#include "travel/travel_form.h"

#include <span>
#include <string>

#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/motion_grid.h"
#include "shell/motor_brake_data.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "travel/air_resistance_form.h"
#include "travel/travel_calc.h"
#include "travel/travel_drive_selection_calc.h"
#include "travel/travel_tables.h"

namespace zedezuva {

namespace {

// Title for the rail material and rail condition refusals; the other list refusals keep
// listedItem's default kWarningTitle.
constexpr const char* kMessageTitle = "Message";

// Shown by the "?" beside the rail condition list: how each condition raises the rolling
// resistance over the ideal case.
constexpr const char* kRailConditionHelp =
    "İdeal : Yuvarlanma direnci temiz ray ve teker durumuna göre\n"
    "Kirli : %15 ideal durumdan arttırılmış yuvarlanma direnci\n"
    "Deforme : %30 ideal durumdan arttırılmış yuvarlanma direnci\n"
    "En Kötü: %50 ideal durumdan arttırılmış yuvarlanma direnci";

// Left column: the drive's lists, then its fields, whose labels wrap onto
// two lines when long; the results; the motor and brake lists.
constexpr FieldColumn kLists{240, 2040, 2340, 1935};
constexpr FieldColumn kInputs{240, 2040, 2340, 1815, 330, 90, 510};
constexpr FieldColumn kResults{240, 1995, 2295, 1335};
constexpr FieldColumn kSelections{240, 1995, 2295, 1215, 330, 90, 510};
// Right column, under the picture; the rail condition's label leaves room
// for its help button.
constexpr FieldColumn kRight{4335, 1800, 6195, 735, 330, 90, 510};
constexpr FieldColumn kRailCondition{4830, 1305, 6195, 735, 330, 90, 510};
constexpr CommandColumn kCommands{9090, 855, 855, {450, 1545, 2610}};

// The start-up and braking estimates for travel up ("Yukarı") and down
// ("Aşağı") the slope.
constexpr MotionGridRow kGridRows[] = {
    {"Label24", "Kalkış zamanı [s]", 5535, "Text12", "Text15", 3},
    {"Label25", "Frenleme zamanı [s]", 5940, "Text16", "Text17", 3},
    {"Label26", "Kalkış yolu [mm]", 6345, "Text18", "Text14", 1},
    {"Label27", "Frenleme yolu [mm]", 6750, "Text20", "Text19", 1},
};
constexpr MotionGrid kGrid{{4335, 1920, 7020, 8865, 975, 330, Background::Grey, std::nullopt, 735}, kGridRows};

// The motor and brake lists, in the order an own choice is checked.
struct ChoiceList {
    const char* name;
    TravelDriveRefusal refusal;
    const char* message;
    // Member pointer to the matching text in TravelDriveSelection, so one loop can refuse, or set,
    // each of the three lists.
    std::string TravelDriveSelection::*text;
};
// Kept in TravelDriveRefusal's check order; showDriveSelection acts on the entry whose refusal
// matches, at most one since a selection carries a single refusal.
constexpr ChoiceList kChoiceLists[] = {
    {"Combo6", TravelDriveRefusal::MotorPower,
     "Lütfen 0,18-37 kW arasında geçerli bir motor  gücü seçiniz!. 37kW dan büyük değerler için kalkış zamanı "
     "hesaplanamıyor.",
     &TravelDriveSelection::powerText},
    {"Combo7", TravelDriveRefusal::MotorSpeed, "Lütfen geçerli bir motor devri seçiniz!",
     &TravelDriveSelection::speedText},
    {"Combo8", TravelDriveRefusal::Brake, "Lütfen 4,5-400 Nm  aralığında geçeli bir fren momenti seçiniz!",
     &TravelDriveSelection::brakeText},
};

// The item a list's text names; a text that names none is refused and the
// list's first item put back.
template <class Value>
const ListItem<Value>* listedItem(Form& form, std::string_view list, std::span<const ListItem<Value>> items,
                                  const char* message, const char* title = kWarningTitle) {
    Control& box = form.control(list);
    const ListItem<Value>* item = findItem(items, box.text);
    // items must not be empty: on a miss the box is refused with the message and reset to the
    // first item's text, and the null result makes readInput stop.
    if (!item) refuseListText(form, box, message, std::string(items.front().text), title);
    return item;
}

}  // namespace

TravelForm::TravelForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Yürütme Sistemleri", {0, 0, 10185, 8310},
                      {AirResistanceForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Yürütme Sistemleri", {240, 90, 3900, 360}, ControlStyle::Title);
    addLeftColumn();
    addRightColumn();
    addCommandButtons(kCommands, [this] { calculateClick(); });
}

void TravelForm::addLeftColumn() {
    // The drive kind's list sets its charset font to "Batı" before and after.
    addListField(kLists, "Combo1", "Label2", "Tahrik şekli", 465, 1935, std::string(travelDriveKinds().front().text))
        .onClick = [this] { driveKindClick(); };
    addListField(kLists, "Combo2", "Label4", "Donam sayısı", 945, 1935, std::string(travelReevings().front().text));
    // Label3 and Label8 are recaptioned by driveKindClick with the wording of the chosen drive
    // kind.
    addField(kInputs, "Text2", "Label3", "Halat tamburu çapı D[mm]", 1425);
    addField(kInputs, "Text9", "Label5", "Teker çapı  d [mm]", 1845);
    addField(kInputs, "Text1", "Label6", "Toplam ağırlık m [kg]", 2325);
    addField(kInputs, "Text3", "Label7", "Açı [derece]", 2805);
    addField(kInputs, "Text4", "Label9", "İlerleme hızı v [m/s]", 3285);
    addField(kInputs, "Text6", "Label8", "Tahrik sistemi ile tambur arasındaki tahvil oranı", 3780, "1");
    addField(kInputs, "Text8", "Label10", "Emniyet Katsayısı", 4305, "1,2");
    // The two options share group 1 with normal braking ticked; showDriveSelection passes the
    // negation of Option2 as instantBraking, which picks the brake's instant reaction time in the
    // estimates.
    addOptionButton("Option2", "Normal  devreli fren", {360, 4860, 1935, 255}, 1, true);
    addOptionButton("Option1", "Ani devreli fren", {2340, 4860, 1935, 255}, 1, false);
    // Every result of the form: locked, red text on grey.
    addField(kResults, "Text5", "Label11", "Gerekli Güç [kW]", 5490, "", ControlStyle::Result).background =
        Background::Grey;
    addField(kResults, "Text7", "Label12", "Gerekli Devir [d/d]", 5895, "", ControlStyle::Result).background =
        Background::Grey;

    // The motor and brake lists start locked; showDriveSelection or the "Seç" box unlocks them.
    addListField(kSelections, "Combo6", "Label21", "Seçilen Güç [kW]", 6345, 1215, "").enabled = false;
    // Check3 starts ticked, so the first calculation chooses automatically, and stays disabled
    // until a calculation has run.
    Control& choose = addCheckBox("Check3", "Seç", {3555, 6345, 735, 330}, true);
    choose.enabled = false;
    choose.onClick = [this] { selectionSwitchClick(); };
    addListField(kSelections, "Combo7", "Label22", "Seçilen Motor devri [d/d]", 6795, 1215, "").enabled = false;
    addListField(kSelections, "Combo8", "Label23", "Seçilen Fren [Nm]", 7245, 1215, "").enabled = false;
}

void TravelForm::addRightColumn() {
    // The picture, the track and the axle, then the start-up and braking grid.
    addPictureBox("Picture1", {4335, 465, 4275, 2235});
    addListField(kRight, "Combo3", "Label13", "Ray-teker malzemesi", 2925, 2415,
                 std::string(railWheelMaterials().front().text));
    addButton("Command4", "?", {4515, 3345, 255, 285}).onClick = [this] { railConditionHelpClick(); };
    addListField(kRailCondition, "Combo4", "Label14", "Ray durumu", 3330, 2415,
                 std::string(railConditions().front().text));
    // The "?" beside the rail condition explains it: Tab reaches it after the list.
    tabAfter("Command4", "Combo4");

    // A field the program can estimate, greyed while its "Tahmin Et" box is
    // ticked; the box is announced with the field it estimates.
    auto estimate = [this](const char* field, const char* fieldLabel, const char* caption, int top, const char* text,
                           const char* check, const char* checkLabel, int checkLeft, int checkTop) -> Control& {
        Control& box = addField(kRight, field, fieldLabel, caption, top, text);
        box.enabled = false;
        box.background = Background::Menu;
        // The field starts greyed and its box ticked, matching what the click handlers set for an
        // active estimate.
        Control& tick = addCheckBox(check, "", {checkLeft, checkTop, 255, 255}, true);
        tick.accessibleName = std::string(caption) + " Tahmin Et";
        addLabel(checkLabel, "Tahmin Et", {checkLeft + 285, checkTop, 1035, 255});
        return tick;
    };
    // Left empty: readInput uses a third of the wheel diameter while Check1 is ticked, and
    // calculateClick writes that value in.
    estimate("Text10", "Label15", "Tekerlerin mil çapı [mm]", 3825, "", "Check1", "Label16", 6960, 3885).onClick =
        [this] { axleEstimateClick(); };
    addListField(kRight, "Combo5", "Label17", "Teker mili yataklaması", 4305, 2655,
                 std::string(axleBearings().front().text));
    estimate("Text13", "Label18", "Tahrik verimi", 4755, "0,90", "Check2", "Label19", 7005, 4860).onClick = [this] {
        efficiencyEstimateClick();
    };
    // The air-resistance values accepted in the dialog, as typed there.
    addTextBox("Text11", {6195, 4755, 735, 330}, "", "2,5").visible = false;
    // Drag coefficient Cw, used the same way.
    addTextBox("Text21", {6195, 4755, 735, 330}, "", "0,3").visible = false;
    Control& air = addButton("Command6", "", {9045, 4320, 555, 495});
    air.accessibleName = "Hava Direnci";
    air.picture = app().picturePath("hava.png");
    air.onClick = [this] { airResistanceClick(); };
    addLabel("Label20", "Hava Direnci", {8820, 4860, 1095, 255});

    for (Control& c : kGrid.controls()) add(std::move(c));
}

void TravelForm::load() {
    fillList(control("Combo1"), travelDriveKinds());
    fillList(control("Combo2"), travelReevings());
    fillList(control("Combo3"), railWheelMaterials());
    fillList(control("Combo4"), railConditions());
    fillList(control("Combo5"), axleBearings());
    fillList(control("Combo6"), motorPowerTexts());
    fillList(control("Combo7"), motorSpeedTexts());
    fillList(control("Combo8"), brakeTexts());
    // Reset to the estimate value on each load.
    control("Text13").text = "0,90";
    control("Picture1").picture = app().picturePath("yurutme.jpg");
}

void TravelForm::driveKindClick() {
    // Unlike the other lists it leaves its font "Batı" after a pick.
    Control& kindBox = control("Combo1");
    kindBox.fontName = "Batı";
    // An unlisted text changes nothing but the font; readInput refuses it when calculating.
    if (const auto* item = findItem(travelDriveKinds(), kindBox.text)) {
        const TravelDriveKind& kind = item->value;
        returnToWorkingFolder();
        control("Picture1").picture = app().picturePath(kind.picture);
        // The reeving list and drum field are usable only for the kinds that use them; readInput
        // still checks the reeving for every kind.
        control("Combo2").setInputEnabled(kind.usesReeving);
        control("Text2").setInputEnabled(kind.usesDrum);
        control("Label3").caption = kind.drumLabel;
        control("Label8").caption = kind.ratioLabel;
    }
    kindBox.fontName = "Batı";
}

void TravelForm::axleEstimateClick() {
    Control& axle = control("Text10");
    // Unticking hands the field back to the user with a white background and keeps its text.
    if (!control("Check1").value) {
        axle.enabled = true;
        axle.background = Background::Window;
        return;
    }
    Control& wheel = control("Text9");
    // An empty wheel diameter gives a message and focus on that field; Check1 stays ticked and the
    // axle field unchanged.
    if (wheel.text.empty()) {
        app().message("Teker çapı girilmeden tahmin yapılamaz !", kApplicationTitle);
        app().setFocus(*this, wheel);
        return;
    }
    // A text that is no number has no estimate: the wheel diameter's own
    // warnings are shown instead and the box stays ticked.
    const NumberText parsed = parseNumberText(wheel.text, 2);
    if (parsed.error != NumberTextError::None) {
        refuseField(*this, wheel,
                    parsed.error == NumberTextError::Dot ? kDotMessage : "Teker çapı sayısal bir değer olmalı!");
        return;
    }
    // The estimate uses the diameter in full precision, not cut to two decimals.
    axle.text = formatNumber(roundHalfEven(*localeTextToDouble(wheel.text) / 3, 0));
    // Locked and greyed again, as while the estimate is active.
    axle.enabled = false;
    axle.background = Background::Menu;
}

void TravelForm::efficiencyEstimateClick() {
    Control& efficiency = control("Text13");
    const bool estimated = control("Check2").value;
    // Only ticking writes "0,9"; unticking keeps whatever the box holds and unlocks it.
    if (estimated) efficiency.text = "0,9";
    efficiency.enabled = !estimated;
    efficiency.background = estimated ? Background::Menu : Background::Window;
}

void TravelForm::railConditionHelpClick() {
    app().message(kRailConditionHelp, kWarningTitle);
}

void TravelForm::airResistanceClick() {
    App& a = app();
    // Checked before form<> so that a dialog already loaded keeps what was typed in it.
    const bool fresh = a.find(AirResistanceForm::kName) == nullptr;
    auto& dialog = a.form<AirResistanceForm>(AirResistanceForm::kName);
    // A dialog loaded anew shows the values the calculation uses.
    if (fresh) dialog.takeOver(control("Text11").text, control("Text21").text);
    a.show(dialog);
    a.setEnabled(*this, false);
}

void TravelForm::selectionSwitchClick() {
    // The lists unlock only when "Seç" is unticked and both power and brake lists hold an entry
    // rather than "---".
    const bool manual =
        !control("Check3").value && control("Combo6").text != kNoEntryText && control("Combo8").text != kNoEntryText;
    // Combo7, the speed list, follows the same rule though it has no "---" check of its own.
    for (const char* name : {"Combo6", "Combo7", "Combo8"}) control(name).enabled = manual;
}

void TravelForm::calculateClick() {
    const std::optional<TravelInput> in = readInput();
    // A refused entry leaves every result and list as it was.
    if (!in) return;
    const TravelResult travel = computeTravel(*in);
    // Writes back the axle diameter used, so an estimate becomes visible: wheel 450 shows 150.
    control("Text10").text = formatNumber(in->axleDiameter);
    // Inputs near the limits of the number range (typed in exponent form)
    // can make the power or the speed overflow: "---", and the selection
    // finds no motor or brake for it.
    control("Text5").text = formatResult(travel.power);
    control("Text7").text = formatResult(travel.shownSpeed);
    showDriveSelection(*in, travel);
}

std::optional<TravelInput> TravelForm::readInput() {
    auto read = [this](const char* name, NumberFieldRule rule) { return ReadNumberField(*this, control(name), rule); };
    const auto* kind = listedItem(*this, "Combo1", travelDriveKinds(), "Tahrik şekli doğru seçilmemiş");
    if (!kind) return std::nullopt;
    // The reeving is checked whatever the drive, though only the rope uses it.
    const auto* reeving = listedItem(*this, "Combo2", travelReevings(), "Donam sayısı geçerli bir seçim değil !");
    if (!reeving) return std::nullopt;
    TravelInput in{};
    in.drive = kind->value.drive;
    // falls is set even for rack and wheel drives, where computeTravel ignores it.
    in.falls = reeving->value;
    // The wheel drive has no drum, so its D stays 0 and is never used by computeTravel.
    if (in.drive != TravelDrive::Wheel) {
        const auto drum = read(
            "Text2", {"Tambur çapı sayısal bir değer olmalı !", notPositive, "Tambur çapı pozitif bir değer olmalı !"});
        if (!drum) return std::nullopt;
        in.drumDiameter = *drum;
    }
    const auto wheel =
        read("Text9", {"Teker çapı sayısal bir değer olmalı!", notPositive, "Teker çapı pozitif bir değer olmalı !"});
    if (!wheel) return std::nullopt;
    const auto mass = read("Text1", {"Toplam ağırlık sayısal bir değer olmalı !", notPositive,
                                     "Toplam ağırlık pozitif bir değer olmalı !"});
    if (!mass) return std::nullopt;
    // Accepted range is 0 ≤ α < 90 degrees; 90 itself is refused.
    const auto angle = read("Text3", {"Açı sayısal bir değer olmalı !", [](double a) { return a < 0 || a >= 90; },
                                      "Açı 0-90 derece arasında olmalı !"});
    if (!angle) return std::nullopt;
    const auto speed =
        read("Text4", {"Hız sayısal bir değer olmalı!", notPositive, "Hız pozitif bir değer olmalı!", 3});
    if (!speed) return std::nullopt;
    const auto ratio = read(
        "Text6", {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir sayı olmalı !"});
    if (!ratio) return std::nullopt;
    // Accepted range is 1 ≤ s < 3.
    const auto safety =
        read("Text8", {"Emniyet katsayısı sayısal bir değer olmalı !", [](double s) { return s < 1 || s >= 3; },
                       "Emniyet katsayısı pozitif bir değer olmalı !"});
    if (!safety) return std::nullopt;
    const auto* material = listedItem(*this, "Combo3", railWheelMaterials(),
                                      "Ray-Teker malzemesi geçerli bir seçim değil !", kMessageTitle);
    if (!material) return std::nullopt;
    const auto* condition =
        listedItem(*this, "Combo4", railConditions(), "Ray durumu geçerli bir seçim değil", kMessageTitle);
    if (!condition) return std::nullopt;
    // The estimate, half-even to a whole mm, stands unless Check1 is unticked; then the typed
    // value must lie from 0 to d inclusive.
    double axle = roundHalfEven(*wheel / 3, 0);
    if (!control("Check1").value) {
        const double d = *wheel;
        const auto typed =
            read("Text10", {"Mil çapı sayısal bir değer olmalı !!", [d](double da) { return da < 0 || da > d; },
                            "Mil çapı teker çapından ufak olmalı !"});
        if (!typed) return std::nullopt;
        axle = *typed;
    }
    const auto* bearing = listedItem(*this, "Combo5", axleBearings(), "Yataklama geçerli bir seçim değil !");
    if (!bearing) return std::nullopt;
    // While the estimate is ticked the box holds the program's own "0,9".
    const auto efficiency = read("Text13", {"Efficiency must be a numerical value !", notAnEfficiency,
                                            "Verim 1'den küçük pozitif bir sayı olmalı!"});
    if (!efficiency) return std::nullopt;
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
    return in;
}

void TravelForm::showDriveSelection(const TravelInput& in, const TravelResult& travel) {
    Control& check = control("Check3");
    // The lists' current texts go in as they stand; in automatic mode selectTravelDrive overwrites
    // them.
    const TravelDriveSelection s = selectTravelDrive({travel.power, check.value, control("Combo6").text,
                                                      control("Combo7").text, control("Combo8").text, travel.powerDown,
                                                      in.mass, in.speed, in.efficiency, !control("Option2").value});
    check.enabled = true;
    // With "Seç" unticked all three lists unlock before any refusal, so the refused list can take
    // focus.
    if (!check.value) {
        for (const ChoiceList& list : kChoiceLists) control(list.name).enabled = true;
    }
    // A refusal resets only that list's text, focuses it and stops: the other lists and the grid
    // keep what they showed.
    for (const ChoiceList& list : kChoiceLists) {
        if (s.refusal != list.refusal) continue;
        Control& box = control(list.name);
        refuseListText(*this, box, list.message, s.*list.text);
        app().setFocus(*this, box);
        return;
    }
    // A warning comes while the lists still show the user's own choice.
    if (s.motorTooSmall) app().message("Lütfen gerekli motor gücünden daha büyük bir motor gücü seçiniz !");
    if (s.brakeTooWeak) app().message("Frenleme momenti yetersiz!");
    // The lists take the selection's texts: in automatic mode or after a replacement, the chosen
    // entries.
    for (const ChoiceList& list : kChoiceLists) control(list.name).setListText(s.*list.text);
    // Disabled when the automatic choice found no motor or brake.
    check.enabled = s.switchEnabled;
    if (s.higherBrakeAdvised) app().message("Daha yüksek fren momenti önerilir !");

    const TravelMotion& m = s.motion;
    // Rows follow kGridRows: start time, braking time, start distance, braking distance, each up
    // then down.
    const MotionGridValues values[] = {
        {m.startTimeUp, m.startTimeDown},
        {m.brakingTimeUp, m.brakingTimeDown},
        {m.startDistanceUp, m.startDistanceDown},
        {m.brakingDistanceUp, m.brakingDistanceDown},
    };
    kGrid.show(*this, values);
}

}  // namespace zedezuva
