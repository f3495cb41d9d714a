#include "rotary_tables/rotary_table_form.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "rotary_tables/rotary_table_calc.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/motor_choice.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

struct KindEntry {
    const char* text;
    TableKind kind;
    const char* picture;
};

// In list order.
constexpr std::array<KindEntry, 7> kKinds{{
    {"Eksenel yataklı-Merkezden tahrik", TableKind::ThrustCentre, "tabla1.jpg"},
    {"Eksenel yataklı-Yandan tahrik (1)", TableKind::ThrustSide1, "tabla4.jpg"},
    {"Eksenel yataklı-Yandan tahrik (2)", TableKind::ThrustSide2, "tabla6.jpg"},
    {"Teker destekli-Merkez tahrik", TableKind::WheelCentre, "tabla2.jpg"},
    {"Teker destekli-Teker tahrikli", TableKind::WheelDriven, "tabla3.jpg"},
    {"Teker destekli-Yandan tahrikli (1)", TableKind::WheelSide1, "tabla5.jpg"},
    {"Teker destekli-Yandan tahrikli (2)", TableKind::WheelSide2, "tabla7.jpg"},
}};

struct ListValue {
    const char* text;
    double value;
};

// Wheel and track material with the rolling lever f [mm].
constexpr std::array<ListValue, 3> kMaterials{{
    {"Çelik üzerine çelik", 0.5},
    {"Çelik üzerine plastik", 2},
    {"Çelik üzerine lastik", 7},
}};
// Bearing kind with the friction coefficient μ.
constexpr std::array<ListValue, 2> kBearings{{
    {"Bilyalı / Masuralı", 0.005},
    {"Kayar yataklı", 0.1},
}};
// Load position with the load factor k_L.
constexpr const char* kAtCentre = "Merkezde";
constexpr std::array<ListValue, 2> kPositions{{
    {kAtCentre, 0.5},
    {"Merkez dışında", 1},
}};

template <std::size_t N>
const ListValue* findValue(const std::array<ListValue, N>& list, const std::string& text) {
    for (const ListValue& entry : list) {
        if (text == entry.text) return &entry;
    }
    return nullptr;
}

const KindEntry* findKind(const std::string& text) {
    for (const KindEntry& entry : kKinds) {
        if (text == entry.text) return &entry;
    }
    return nullptr;
}

constexpr MotorRow kMotorRow{};

constexpr int kLeftLabel = 120;
constexpr int kLeftLabelWidth = 3015;
constexpr int kLeftField = 3195;
constexpr int kLeftFieldWidth = 1215;
constexpr int kRightLabel = 4500;
constexpr int kRightLabelWidth = 1875;
constexpr int kFieldHeight = 330;

}  // namespace

RotaryTableForm::RotaryTableForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Döner Tablalar", {0, 0, 10400, 8070}, {LocatorForm::kName}) {
    addLabel("Label1", "Döner Tablalar", {405, 135, 2700, 480}, ControlStyle::Title);
    addLabel("Label2", "Döner Tabla türünüzü seçiniz", {kLeftField, 300, 2640, kFieldHeight});
    addComboBox("Combo1", {5895, 270, 3240, kFieldHeight}, "Label2", kKinds[0].text).onClick = [this] { kindClick(); };

    // Left column: a label and its field on one row; long labels wrap.
    auto left = [this](const char* name, const char* label, const char* caption, int top, const char* text,
                       bool active) -> Control& {
        addLabel(label, caption, {kLeftLabel, top - 45, kLeftLabelWidth, 420});
        Control& field = addTextBox(name, {kLeftField, top, kLeftFieldWidth, kFieldHeight}, label, text);
        field.setInputEnabled(active);
        return field;
    };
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
    left("Text6", "Label13", "Tahrik sistemi ile, tabla tahrik şaftı arası tahvil", 4770, "1", true);
    left("Text8", "Label14", "Emniyet katsayısı", 5220, "1,2", true);

    // Right column, under the picture: a label centred on its field's row,
    // tall enough for two lines where a long label wraps.
    auto rightLabel = [this](const char* label, const char* caption, int top) {
        addLabel(label, caption, {kRightLabel, top - 45, kRightLabelWidth, 420});
    };
    rightLabel("Label15", "Destek tekeri-ray malzemesi ", 3285);
    Control& material = addComboBox("Combo2", {6435, 3285, 2655, kFieldHeight}, "Label15", kMaterials[0].text);
    material.setInputEnabled(false);
    rightLabel("Label16", "Yataklama Cinsi", 3690);
    addComboBox("Combo3", {6435, 3690, 2655, kFieldHeight}, "Label16", kBearings[0].text);
    rightLabel("Label17", "Yükün yeri", 4059);
    addComboBox("Combo4", {6435, 4059, 2655, kFieldHeight}, "Label17", kAtCentre).onClick = [this] { positionClick(); };
    rightLabel("Label18", "Yükün ağırlığı  m [kg]", 4446);
    addTextBox("Text1", {6465, 4446, 855, kFieldHeight}, "Label18");
    // Its two lines start where the design puts the label.
    addLabel("Label19", "İstenen kalkış zamanı [s]", {7380, 4500, 2010, 420});
    addTextBox("Text19", {9450, 4455, 600, kFieldHeight}, "Label19", "1");
    rightLabel("Label20", "Tabla ağırlığı [kg]", 4818);
    addTextBox("Text11", {6480, 4818, 855, kFieldHeight}, "Label20");
    rightLabel("Label21", "Tahrik verimi", 5190);
    addTextBox("Text3", {6465, 5190, 855, kFieldHeight}, "Label21", "0,90");

    // Results and the motor row.
    auto result = [this](const char* name, const char* label, const char* caption, TwipsRect labelRect,
                         TwipsRect rect) {
        addLabel(label, caption, labelRect);
        addTextBox(name, rect, label, "", ControlStyle::Result).background = Background::Grey;
    };
    result("Text5", "Label22", "Gerekli güç [kW]", {kLeftLabel, 6030, kLeftLabelWidth, kFieldHeight},
           {kLeftField, 6030, kLeftFieldWidth, kFieldHeight});
    result("Text7", "Label23", "Gerekli devir [d/d]", {kLeftLabel, 6480, kLeftLabelWidth, kFieldHeight},
           {kLeftField, 6480, kLeftFieldWidth, kFieldHeight});
    rightLabel("Label24", "Seçilen güç [kW]", 6030);
    addComboBox("Combo6", {6435, 6030, 1035, kFieldHeight}, "Label24", std::string(kNoEntryText))
        .setInputEnabled(false);
    addCheckBox("Check3", "otomatik", {7560, 6030, 1335, kFieldHeight}, true).onClick = [this] {
        syncMotorListsWithAutomatic(*this, kMotorRow);
    };
    rightLabel("Label25", "Seçilen motor devri [d/d]", 6435);
    addComboBox("Combo7", {6435, 6435, 1035, kFieldHeight}, "Label25", std::string(kAutomaticMotorSpeedText))
        .setInputEnabled(false);
    result("Text13", "Label26", "Kalkış zamanı [s]", {kRightLabel, 6885, kRightLabelWidth, kFieldHeight},
           {6435, 6885, 1035, kFieldHeight});

    addPictureBox("Picture1", {4500, 765, 3855, 2370});

    addButton("Command1", "Hesapla", {9300, 675, 855, 855}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {9300, 1770, 855, 855}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {9300, 2880, 855, 855}).onClick = [this] { returnToMenu(); };
}

void RotaryTableForm::load() {
    auto fill = [this](const char* name, const auto& list) {
        Control& box = control(name);
        for (const auto& entry : list) box.items.emplace_back(entry.text);
        box.setListText(box.text);
    };
    fill("Combo1", kKinds);
    fill("Combo2", kMaterials);
    fill("Combo3", kBearings);
    fill("Combo4", kPositions);
    fillMotorLists(*this, kMotorRow);
    control("Picture1").picture = app().picturePath("tabla.jpg");
}

void RotaryTableForm::kindClick() {
    Control& kindBox = control("Combo1");
    kindBox.fontName = "Batı";
    returnToWorkingFolder();
    if (const KindEntry* entry = findKind(kindBox.text)) {
        control("Picture1").picture = app().picturePath(entry->picture);
        const bool thrust = onThrustBearing(entry->kind);
        const bool side = sideDriven(entry->kind);
        control("Combo2").setInputEnabled(!thrust);
        control("Text2").setInputEnabled(thrust);
        control("Text4").setInputEnabled(side);
        control("Text14").setInputEnabled(side);
        for (const char* name : {"Text15", "Text16", "Text17"}) control(name).setInputEnabled(!thrust);
    }
    kindBox.fontName = "Türkçe";
}

void RotaryTableForm::positionClick() {
    Control& positionBox = control("Combo4");
    positionBox.fontName = "Batı";
    if (const ListValue* position = findValue(kPositions, positionBox.text)) {
        const bool atCentre = position->text == kPositions[0].text;
        control("Text12").setInputEnabled(atCentre);
        control("Text9").setInputEnabled(!atCentre);
    }
    positionBox.fontName = "Türkçe";
}

void RotaryTableForm::calculateClick() {
    App& a = app();
    // A list text that names no item: the message, the list's default back, the focus in the list.
    auto refuseList = [&](const char* name, const char* message, const char* defaultText) {
        a.message(message, kWarningTitle);
        Control& box = control(name);
        box.setListText(defaultText);
        a.setFocus(*this, box);
    };

    const KindEntry* kind = findKind(control("Combo1").text);
    if (!kind) {
        refuseList("Combo1", "Lütfen geçerli bir tabla türü seçiniz!", kKinds[0].text);
        return;
    }
    const bool thrust = onThrustBearing(kind->kind);
    const bool side = sideDriven(kind->kind);
    const ListValue* material = nullptr;
    if (!thrust) {
        material = findValue(kMaterials, control("Combo2").text);
        if (!material) {
            refuseList("Combo2", "Lütfen geçeli bir malzeme kombinasyonu seçiniz", kMaterials[0].text);
            return;
        }
    }
    const ListValue* bearing = findValue(kBearings, control("Combo3").text);
    if (!bearing) {
        refuseList("Combo3", "Lütfen geçerli bir yataklama türü seçiniz!", kBearings[0].text);
        return;
    }
    const ListValue* position = findValue(kPositions, control("Combo4").text);
    if (!position) {
        refuseList("Combo4", "Lütfen geçerli bir yük pozisyonu seçiniz!", kAtCentre);
        return;
    }
    const bool atCentre = position->text == kPositions[0].text;

    RotaryTableInput in{};
    in.kind = kind->kind;
    in.loadFactor = position->value;
    in.bearingFriction = bearing->value;
    in.rollingLever = material ? material->value : 0;

    // Each step reads one field into `target`; false ends the click.
    auto read = [this](double& target, const char* name, NumberFieldRule rule) {
        const auto value = ReadNumberField(*this, control(name), rule);
        if (value) target = *value;
        return value.has_value();
    };
    auto positive = [](const char* notNumeric, const char* range) {
        return NumberFieldRule{notNumeric, notPositive, range};
    };
    if (!read(in.tableDiameter, "Text10",
              positive("Tabla çapı sayısal bir değer olmalı!", "Tabla çapı pozitif bir değer olmalı!")))
        return;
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
    if (!read(in.startTime, "Text19",
              {"Kalkış zamanı sayısal bir değer olmalı!", [](double t) { return t <= 0 || t > 5; },
               "Kalkış zamanı 0-5 sn aralığında olmalı"}))
        return;

    const RotaryTableResult r = computeRotaryTable(in);
    control("Text5").text = formatResult(r.power, 3);
    control("Text7").text = formatResult(r.requiredSpeed, 2);

    if (!runMotorChoice(*this, kMotorRow, r.power, kWarningTitle)) return;
    const StartUpLoad startUpLoad{r.inertia, in.tableSpeed, in.efficiency, r.power};
    control("Text13").text = startUpTimeText(chosenMotor(control("Combo6").text, control("Combo7").text), startUpLoad);
}

}  // namespace zedezuva
