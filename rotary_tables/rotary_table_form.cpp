/*
 * Builds the turntable form, switches its fields on and off to match the picked table kind and
 * load position, and runs the calculation on "Hesapla". kindPicked and positionPicked only change
 * which fields take input. calculateClick checks the lists and then reads the numeric fields one
 * by one, returning at the first refusal. The checked values fill a RotaryTableInput for
 * computeRotaryTable; power and required speed go to Text5 and Text7, and the unrounded power,
 * inertia, table speed and efficiency go to runMotorRow with kMotorRow.
 */
#include "rotary_tables/rotary_table_form.h"

#include <string>
#include <string_view>

#include "rotary_tables/rotary_table_calc.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/motor_choice.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

// What a table kind shows when it is picked.
struct KindPicture {
    // Decides, through onThrustBearing and sideDriven, which fields the form asks for.
    TableKind kind;
    // File name handed to app().picturePath when the kind is picked; load shows "tabla.jpg" until
    // then.
    const char* picture;
};

// In list order.
constexpr ListItem<KindPicture> kKinds[] = {
    {"Eksenel yataklı-Merkezden tahrik", {TableKind::ThrustCentre, "tabla1.jpg"}},
    {"Eksenel yataklı-Yandan tahrik (1)", {TableKind::ThrustSide1, "tabla4.jpg"}},
    {"Eksenel yataklı-Yandan tahrik (2)", {TableKind::ThrustSide2, "tabla6.jpg"}},
    {"Teker destekli-Merkez tahrik", {TableKind::WheelCentre, "tabla2.jpg"}},
    {"Teker destekli-Teker tahrikli", {TableKind::WheelDriven, "tabla3.jpg"}},
    {"Teker destekli-Yandan tahrikli (1)", {TableKind::WheelSide1, "tabla5.jpg"}},
    {"Teker destekli-Yandan tahrikli (2)", {TableKind::WheelSide2, "tabla7.jpg"}},
};

// Wheel and track material with the rolling lever f [mm].
constexpr ListItem<double> kMaterials[] = {
    {"Çelik üzerine çelik", 0.5},
    {"Çelik üzerine plastik", 2},
    {"Çelik üzerine lastik", 7},
};
// Bearing kind with the friction coefficient μ.
constexpr ListItem<double> kBearings[] = {
    {"Bilyalı / Masuralı", 0.005},
    {"Kayar yataklı", 0.1},
};
// Load position with the load factor k_L; the first is the centre.
constexpr ListItem<double> kPositions[] = {
    {"Merkezde", 0.5},
    {"Merkez dışında", 1},
};

// One motor row description used by load, the "otomatik" box and calculateClick, so all three work
// on the same controls.
constexpr MotorRow kMotorRow{};

// The kind list stands alone above the picture, its label a little lower.
constexpr FieldColumn kKindRow{3195, 2640, 5895, 3240, 330, -30};
// Left column: a label and its field on one row; long labels wrap.
constexpr FieldColumn kLeft{120, 3015, 3195, 1215, 330, 45, 420};
constexpr FieldColumn kLeftResults{120, 3015, 3195, 1215};
// Right column, under the picture: a label centred on its field's row, tall
// enough for two lines where a long label wraps. The lists stand a little
// left of the fields, the table's mass a little right of the others.
constexpr FieldColumn kRight{4500, 1875, 6435, 1035, 330, 45, 420};
constexpr FieldColumn kRightFields{4500, 1875, 6465, 855, 330, 45, 420};
constexpr FieldColumn kTableMassRow{4500, 1875, 6480, 855, 330, 45, 420};
constexpr FieldColumn kRightResults{4500, 1875, 6435, 1035};
// The start-up time asked for; its two lines start where the design puts
// the label.
constexpr FieldColumn kStartTime{7380, 2010, 9450, 600, 330, -45, 420};
constexpr CommandColumn kCommands{9300, 855, 855, {675, 1770, 2880}};

}  // namespace

RotaryTableForm::RotaryTableForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Döner Tablalar", {0, 0, 10400, 8070}, {LocatorForm::kName}) {
    addLabel("Label1", "Döner Tablalar", {405, 135, 2700, 480}, ControlStyle::Title);
    // The list starts on the first kind, a centre-driven table on a thrust bearing, so the
    // starting enabled flags below are set by hand for that kind.
    onPick(addListField(kKindRow, "Combo1", "Label2", "Döner Tabla türünüzü seçiniz", 270, 3240,
                        std::string(kKinds[0].text)),
           [this] { kindPicked(); });

    // `active` gives each field its starting state for the first kind and the centre position: d2
    // on and d3 off, d4 on, d5 and r6 off, and d7 to d9 off until a wheel-supported kind is
    // picked.
    auto left = [this](const char* name, const char* label, const char* caption, int top, const char* text,
                       bool active) { addField(kLeft, name, label, caption, top, text).setInputEnabled(active); };
    left("Text10", "Label3", "Tabla çapı d1 [mm]", 675, "", true);
    left("Text12", "Label4", "Merkezi yük en büyük çap d2 [mm]", 1080, "", true);
    left("Text9", "Label5", "Yan yük en büyük çap d3 [mm]", 1485, "", false);
    left("Text2", "Label6", "Eksenel rulman çapı d4 [mm]", 1890, "", true);
    left("Text4", "Label7", "Tahrik tekeri/dişlisi çapı d5 [mm]", 2340, "", false);
    left("Text14", "Label8", "Tahrik tekeri/dişlisi yarıçapı r6 [mm]", 2745, "", false);
    left("Text15", "Label9", "Destek tekeri çapı d7 [mm]", 3150, "", false);
    left("Text16", "Label10", "Destek tekeri yatak çapı d8 [mm]", 3555, "", false);
    left("Text17", "Label11", "Destek tekeri çapsal pozisyonu d9 [mm]", 3960, "", false);
    left("Text18", "Label12", "Tabla devri [rpm]", 4365, "", true);
    // The defaults "1" and "1,2", with a decimal comma, already pass the checks in calculateClick;
    // the safety factor's accepted range is 1 to 3.
    left("Text6", "Label13", "Tahrik sistemi ile, tabla tahrik şaftı arası tahvil", 4770, "1", true);
    left("Text8", "Label14", "Emniyet katsayısı", 5220, "1,2", true);

    // Disabled because the first kind runs on a thrust bearing, which reads no rolling lever.
    addListField(kRight, "Combo2", "Label15", "Destek tekeri-ray malzemesi ", 3285, 2655,
                 std::string(kMaterials[0].text))
        .setInputEnabled(false);
    addListField(kRight, "Combo3", "Label16", "Yataklama Cinsi", 3690, 2655, std::string(kBearings[0].text));
    onPick(addListField(kRight, "Combo4", "Label17", "Yükün yeri", 4059, 2655, std::string(kPositions[0].text)),
           [this] { positionPicked(); });
    addField(kRightFields, "Text1", "Label18", "Yükün ağırlığı  m [kg]", 4446);
    // The default of 1 s lies inside the accepted range above 0 up to 5 s.
    addField(kStartTime, "Text19", "Label19", "İstenen kalkış zamanı [s]", 4455, "1");
    addField(kTableMassRow, "Text11", "Label20", "Tabla ağırlığı [kg]", 4818);
    addField(kRightFields, "Text3", "Label21", "Tahrik verimi", 5190, "0,90");

    // Results and the motor row.
    auto result = [this](const FieldColumn& column, const char* name, const char* label, const char* caption, int top) {
        addField(column, name, label, caption, top, "", ControlStyle::Result).background = Background::Grey;
    };
    result(kLeftResults, "Text5", "Label22", "Gerekli güç [kW]", 6030);
    result(kLeftResults, "Text7", "Label23", "Gerekli devir [d/d]", 6480);
    // Both motor lists start disabled, the power list on kNoEntryText and the speed list on
    // kAutomaticMotorSpeedText.
    addListField(kRight, "Combo6", "Label24", "Seçilen güç [kW]", 6030, 1035, std::string(kNoEntryText))
        .setInputEnabled(false);
    // The box starts checked; each click hands the form and kMotorRow to
    // syncMotorListsWithAutomatic.
    addCheckBox("Check3", "otomatik", {7560, 6030, 1335, 330}, true).onClick = [this] {
        syncMotorListsWithAutomatic(*this, kMotorRow);
    };
    addListField(kRight, "Combo7", "Label25", "Seçilen motor devri [d/d]", 6435, 1035,
                 std::string(kAutomaticMotorSpeedText))
        .setInputEnabled(false);
    result(kRightResults, "Text13", "Label26", "Kalkış zamanı [s]", 6885);

    addPictureBox("Picture1", {4500, 765, 3855, 2370});
    addCommandButtons(kCommands, [this] { calculateClick(); });
}

// The lists are filled from the same tables that findItem searches in the handlers, so a picked
// text matches an item; a typed text that matches none is refused in calculateClick.
void RotaryTableForm::load() {
    fillList(control("Combo1"), kKinds);
    fillList(control("Combo2"), kMaterials);
    fillList(control("Combo3"), kBearings);
    fillList(control("Combo4"), kPositions);
    fillMotorLists(*this, kMotorRow);
    control("Picture1").picture = app().picturePath("tabla.jpg");
}

// A text that names no kind changes nothing. For example "Teker destekli-Yandan tahrikli (1)"
// gives thrust false and side true, so the material list, d5, r6 and d7 to d9 turn on and d4 turns
// off. d2 and d3 are left to positionPicked.
void RotaryTableForm::kindPicked() {
    returnToWorkingFolder();
    if (const auto* item = findItem(kKinds, control("Combo1").text)) {
        const TableKind kind = item->value.kind;
        control("Picture1").picture = app().picturePath(item->value.picture);
        const bool thrust = onThrustBearing(kind);
        const bool side = sideDriven(kind);
        control("Combo2").setInputEnabled(!thrust);
        control("Text2").setInputEnabled(thrust);
        control("Text4").setInputEnabled(side);
        control("Text14").setInputEnabled(side);
        for (const char* name : {"Text15", "Text16", "Text17"}) control(name).setInputEnabled(!thrust);
    }
}

// The centre is recognised by address as the first entry of kPositions, so that entry must stay
// first. At the centre only d2 is entered, elsewhere only d3.
void RotaryTableForm::positionPicked() {
    if (const auto* position = findItem(kPositions, control("Combo4").text)) {
        const bool atCentre = position == &kPositions[0];
        control("Text12").setInputEnabled(atCentre);
        control("Text9").setInputEnabled(!atCentre);
    }
}

// The order is kind, material (wheel kinds only), bearing, position, then the numeric fields. Each
// refusal returns before any result is written, so the previous results stay on the form.
void RotaryTableForm::calculateClick() {
    // A list text that names no item: the warning, the list's default back,
    // the focus in the list.
    auto refuse = [this](const char* name, const char* message, std::string_view defaultText) {
        Control& list = control(name);
        refuseListText(*this, list, message, std::string(defaultText));
        app().setFocus(*this, list);
    };

    const auto* kind = findItem(kKinds, control("Combo1").text);
    if (!kind) return refuse("Combo1", "Lütfen geçerli bir tabla türü seçiniz!", kKinds[0].text);
    const bool thrust = onThrustBearing(kind->value.kind);
    const bool side = sideDriven(kind->value.kind);
    // Stays null for thrust-bearing kinds, whose material list is neither enabled nor checked. The
    // rolling lever is then 0, which computeRotaryTable does not read for those kinds.
    const ListItem<double>* material = nullptr;
    if (!thrust) {
        material = findItem(kMaterials, control("Combo2").text);
        if (!material) return refuse("Combo2", "Lütfen geçeli bir malzeme kombinasyonu seçiniz", kMaterials[0].text);
    }
    const auto* bearing = findItem(kBearings, control("Combo3").text);
    if (!bearing) return refuse("Combo3", "Lütfen geçerli bir yataklama türü seçiniz!", kBearings[0].text);
    const auto* position = findItem(kPositions, control("Combo4").text);
    if (!position) return refuse("Combo4", "Lütfen geçerli bir yük pozisyonu seçiniz!", kPositions[0].text);
    const bool atCentre = position == &kPositions[0];

    // Value-initialised, so every field the kind does not read, such as d5 and r6 for
    // centre-driven kinds, holds 0 rather than an indeterminate value.
    RotaryTableInput in{};
    in.kind = kind->value.kind;
    in.loadFactor = position->value;
    in.bearingFriction = bearing->value;
    in.rollingLever = material ? material->value : 0;

    // Each step reads one field into `target`; false ends the click.
    auto read = [this](double& target, const char* name, NumberFieldRule rule) {
        const auto value = ReadNumberField(*this, control(name), rule);
        if (value) target = *value;
        return value.has_value();
    };
    // Builds a rule that refuses any value for which notPositive holds, with the two given
    // messages.
    auto positive = [](const char* notNumeric, const char* range) {
        return NumberFieldRule{notNumeric, notPositive, range};
    };
    if (!read(in.tableDiameter, "Text10",
              positive("Tabla çapı sayısal bir değer olmalı!", "Tabla çapı pozitif bir değer olmalı!")))
        return;
    // d2 and d3 both fill loadDiameter. The position decides which field is read, the same one
    // positionPicked leaves enabled.
    if (atCentre && !read(in.loadDiameter, "Text12",
                          positive("Merkez yükü en büyük çapı sayısal bir değer olmalı!",
                                   "Merkez yükü en büyük çapı pozitif bir değer olmalı!")))
        return;
    if (!atCentre &&
        !read(in.loadDiameter, "Text9",
              positive("Yan yük çapı sayısal bir değer olmalı!", "Yan yük çapı pozitif bir değer olmalı!")))
        return;
    if (thrust &&
        !read(in.bearingDiameter, "Text2",
              positive("Eksenel yatak çapı sayısal bir değer olmalı!", "Eksenel yatak çapı pozitif bir değer olmalı!")))
        return;
    if (side && !read(in.driveDiameter, "Text4",
                      positive("Tahrik tekeri/dişlisi çapı sayısal bir değer olmalı!",
                               "Tahrik tekeri/dişlisi çapı pozitif bir değer olmalı!")))
        return;
    if (side && !read(in.driveRadius, "Text14",
                      positive("Tahrik tekeri/dişlisi çapsal pozisyonu sayısal bir değer olmalı!",
                               "Tahrik tekeri/dişlisi çapsal pozisyonu pozitif bir değer olmalı!")))
        return;
    // The three support-wheel fields are read only for wheel-supported kinds, under the same
    // condition that makes the material list required.
    if (!thrust) {
        if (!read(in.wheelDiameter, "Text15",
                  positive("Teker çapı sayısal bir değer olmalı!", "Destek teker çapı pozitif bir değer olmalı!")))
            return;
        if (!read(in.wheelBearing, "Text16",
                  positive("Destek tekeri yataklama çapı sayısal bir değer olmalı!",
                           "Destek tekeri yataklama çapı pozitif bir değer olmalı!")))
            return;
        if (!read(in.wheelCircle, "Text17",
                  positive("Destek tekerleri çapsal pozisyonu sayısal bir değer olmalı!",
                           "Destek tekerleri çapsal pozisyonu pozitif bir değer olmalı!")))
            return;
    }
    if (!read(in.tableSpeed, "Text18",
              positive("Tabla devri sayısal bir değer olmalı!", "Tabla devri pozitif bir sayı olmalı!")))
        return;
    if (!read(in.ratio, "Text6", positive("Tahvil sayısal bir değer olmalı!", "Tahvil pozitif bir değer olmalı!")))
        return;
    // The bounds are inclusive: 1 and 3 pass, while 0,99 and 3,01 are refused.
    if (!read(in.safetyFactor, "Text8",
              {"Emniyet katsayısı sayısal bir değer olmalı!", [](double s) { return s < 1 || s > 3; },
               "Emniyet katsayısı sayısal 1-3 aralığında olmalı!"}))
        return;
    if (!read(in.loadMass, "Text1", positive("Ağırlık sayısal bir değer olmalı!", "Ağırlık pozitif bir değer olmalı!")))
        return;
    if (!read(in.tableMass, "Text11",
              positive("Tabla ağırlık sayısal bir değer olmalı!", "Tabla ağırlık pozitif bir değer olmalı!")))
        return;
    // An efficiency of exactly 1 passes, whatever the message says.
    if (!read(in.efficiency, "Text3",
              {"Tahrik verimi sayısal bir değer olmalı!", notAnEfficiency,
               "Tahrik verimi 1'den küçük pozitif bir değer olmalı!"}))
        return;
    // Refusing 0 keeps the start time, a divisor in computeRotaryTable, above zero; 5 itself
    // passes.
    if (!read(in.startTime, "Text19",
              {"Kalkış zamanı sayısal bir değer olmalı!", [](double t) { return t <= 0 || t > 5; },
               "Kalkış zamanı 0-5 sn aralığında olmalı"}))
        return;

    const RotaryTableResult r = computeRotaryTable(in);
    // Power is shown with three decimals and the required speed with two; computeRotaryTable
    // returns both unrounded.
    control("Text5").text = formatResult(r.power, 3);
    control("Text7").text = formatResult(r.requiredSpeed, 2);

    // The motor choice gets the unrounded power, not the text shown in Text5.
    runMotorRow(*this, kMotorRow, {r.inertia, in.tableSpeed, in.efficiency, r.power}, kWarningTitle);
}

}  // namespace zedezuva
