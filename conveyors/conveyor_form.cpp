#include "conveyors/conveyor_form.h"

#include <cmath>
#include <optional>
#include <string>

#include "conveyors/conveyor_calc.h"
#include "conveyors/conveyor_capacity_form.h"
#include "conveyors/conveyor_startup_form.h"
#include "shell/read_number_field.h"
#include "shell/result_guard.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"

namespace zedezuva {

namespace {

constexpr const char* kBulk = "Dökme yük";
constexpr const char* kPieces = "Parçalı yük";
constexpr const char* kDesignMessage = "Lütfen geçerli bir konveyör tipi seçiniz !";
// The dot message of the belt, roller, length and capacity fields.
constexpr const char* kSpacedDotMessage = "Lütfen . yerine , kullanın  !";
// Below this required power the start-up time is worth checking.
constexpr double kSmallPowerKw = 0.18;

constexpr int kLeftLabel = 240;
constexpr int kLeftLabelWidth = 2895;
constexpr int kLeftField = 3195;
constexpr int kLeftFieldWidth = 675;
constexpr int kRightLabel = 4020;
constexpr int kRightLabelWidth = 3330;
constexpr int kRightFieldWidth = 1335;
constexpr int kFieldHeight = 330;

bool angleRefused(double alpha) {
    return alpha < 0 || alpha >= 90;
}

const NumberFieldRule kCapacityAngleRule{"Açı sayısal bir değer olmalı  !", angleRefused,
                                         "Açı 0-90 derece arasında olmalı  !"};
const NumberFieldRule kCapacitySpeedRule{"Hız sayısal bir değer olmalı !", notPositive,
                                         "Hız pozitif bir değer olmalı !"};

}  // namespace

ConveyorForm::ConveyorForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Konveyörler", {0, 0, 10600, 7200},
                      {ConveyorCapacityForm::kName, ConveyorStartupForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Konveyörler", {300, 120, 2700, 400}, ControlStyle::Title);

    // Labels are centred on their field; a long one wraps onto two lines.
    auto left = [this](const char* name, const char* label, const char* caption, int top, const char* text = "") {
        addLabel(label, caption, {kLeftLabel, top - 75, kLeftLabelWidth, 480});
        return &addTextBox(name, {kLeftField, top, kLeftFieldWidth, kFieldHeight}, label, text);
    };
    auto right = [this](const char* name, const char* label, const char* caption, int left, int top,
                        const char* text = "") {
        addLabel(label, caption, {kRightLabel, top, kRightLabelWidth, kFieldHeight});
        return &addTextBox(name, {left, top, kRightFieldWidth, kFieldHeight}, label, text);
    };

    addLabel("Label2", "Yük tipi", {kLeftLabel, 540, kLeftLabelWidth, kFieldHeight});
    addComboBox("Combo2", {kLeftField, 540, 1560, kFieldHeight}, "Label2", kBulk).onClick = [this] { loadTypeClick(); };
    left("Text1", "Label3", "Eğim açısı [derece]", 1050);
    left("Text4", "Label4", "Yük hızı v [m/s]", 1530);
    left("Text3", "Label5", "Kapasite  [t/saat]", 2025);
    Control& capacity = addButton("Command4", "", {3915, 2025, 375, 375});
    capacity.picture = app.picturePath("kon_kapasite.png");
    // A picture button, announced by the label of the field on its row.
    capacity.accessibleName = "Kapasite  [t/saat]";
    capacity.onClick = [this] { capacityClick(); };
    left("Text11", "Label6", "Metre başına bant ağırlığı  [kg/m]", 2475);
    left("Text18", "Label7", "Makaraların çapı [mm]", 3015);
    left("Text17", "Label8", "Makaraların yataklama çapı [mm]", 3510);
    left("Text12", "Label9", "Konveyör uzunluğu [m]", 3975);
    left("Text2", "Label10", "Tahrik tamburu çapı  D [mm]", 4455);
    left("Text6", "Label11", "Tahrik sistemi ile tahrik tamburu arasındaki tahvil", 4950, "1");

    addLabel("Label12", "Konveyör tipi", {4860, 90, 1200, kFieldHeight});
    Control& design = addComboBox("Combo4", {6120, 90, 4065, kFieldHeight}, "Label12", kRubberBeltDesign);
    design.onClick = [this] { designClick(); };
    addPictureBox("Picture1", {4860, 540, 4095, 2280});
    right("Text13", "Label13", "Tek parça yükün ağırlığı  [kg]", 7410, 2925);
    right("Text14", "Label14", "Yükler arası minimum mesafe [m]", 7410, 3381);
    addLabel("Label15", "Destek makaraları yataklaması", {kRightLabel, 3825, kRightLabelWidth, kFieldHeight});
    addComboBox("Combo1", {7440, 3825, 1900, kFieldHeight}, "Label15", "Bilyalı / Masuralı");
    addLabel("Label16", "Ortam durumu", {kRightLabel, 4230, kRightLabelWidth, kFieldHeight});
    addComboBox("Combo3", {7410, 4230, 1335, kFieldHeight}, "Label16", "Temiz");
    right("Text8", "Label17", "Emniyet katsayısı", 7410, 4680, "1,2");
    right("Text9", "Label18", "Tahrik verimi", 7410, 5085, "0,8");

    addLabel("Label19", "Gerekli Güç [kW]", {1200, 5670, 2340, kFieldHeight});
    addTextBox("Text5", {3600, 5670, 900, kFieldHeight}, "Label19", "", ControlStyle::Result);
    addLabel("Label20", "Gerekli Devir [d/d]", {1200, 6075, 2340, kFieldHeight});
    addTextBox("Text7", {3615, 6075, 900, kFieldHeight}, "Label20", "", ControlStyle::Result);
    // The box alone, its text on a label beside it.
    constexpr const char* kStartupQuestion = "Seçilen motor gücünü göre yaklaşık motor kalkış süresini hesapla";
    Control& startup = addCheckBox("Check1", "", {4770, 5670, 255, 255});
    startup.accessibleName = kStartupQuestion;
    startup.buddy = "Label21";
    addLabel("Label21", kStartupQuestion, {5070, 5580, 5400, 480});
    addLabel("Label22", "Kalkış zamanı [s]", {4560, 6075, 1560, kFieldHeight});
    addTextBox("Text15", {6165, 6075, 975, kFieldHeight}, "Label22", "", ControlStyle::Result);
    addLabel("Label23", "Seçilen Güç [kW]", {7185, 6075, 1560, kFieldHeight});
    addTextBox("Text16", {8775, 6075, 1095, kFieldHeight}, "Label23", "", ControlStyle::Result);

    addButton("Command1", "Hesapla", {9360, 765, 1095, 975}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {9360, 1845, 1095, 975}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {9360, 2925, 1095, 975}).onClick = [this] { returnToMenu(); };
}

void ConveyorForm::load() {
    control("Combo2").items = {kBulk, kPieces};
    for (const CoefficientEntry& e : environments()) control("Combo3").items.emplace_back(e.text);
    for (const CoefficientEntry& e : supportBearings()) control("Combo1").items.emplace_back(e.text);
    for (const ConveyorDesignEntry& d : conveyorDesigns()) control("Combo4").items.emplace_back(d.text);
    for (const char* name : {"Combo2", "Combo3", "Combo1", "Combo4"}) {
        Control& list = control(name);
        list.setListText(list.text);
    }
    // The form opens for bulk material, which always travels on the rubber belt.
    setInput("Combo4", false);
    setInput("Text13", false);
    setInput("Text14", false);
    control("Picture1").picture = app().picturePath("kon1.jpg");
}

void ConveyorForm::setInput(const char* name, bool enabled, bool empty) {
    Control& c = control(name);
    c.setInputEnabled(enabled);
    if (empty) c.text.clear();
}

void ConveyorForm::loadTypeClick() {
    Control& loadType = control("Combo2");
    loadType.fontName = "Batı";
    returnToWorkingFolder();
    const bool bulk = loadType.text == kBulk;
    if (bulk || loadType.text == kPieces) {
        control("Picture1").picture = app().picturePath(bulk ? "kon1.jpg" : "kon2.jpg");
        control("Combo4").setListText(kRubberBeltDesign);
        setInput("Combo4", !bulk);
        for (const char* name : {"Text11", "Text17", "Text18"}) setInput(name, true);
    }
    // Only bulk material is given by its capacity; only piece goods by their pieces.
    setInput("Text3", bulk, !bulk);
    control("Command4").enabled = bulk;
    setInput("Text13", !bulk);
    setInput("Text14", !bulk);
    loadType.fontName = "Türkçe";
}

void ConveyorForm::designClick() {
    Control& designBox = control("Combo4");
    designBox.fontName = "Batı";
    const ConveyorDesignEntry* design = findConveyorDesign(designBox.text);
    if (!design) {
        app().message(kDesignMessage);
        designBox.setListText(kRubberBeltDesign);
        designBox.fontName = "Türkçe";
        return;
    }
    // The picture comes from the current folder as it stands.
    const char* picture = design->design == ConveyorDesign::RubberBelt    ? "kon2.jpg"
                          : design->design == ConveyorDesign::PlasticBelt ? "kon7.jpg"
                                                                          : "kon6.jpg";
    control("Picture1").picture = app().picturePath(picture);
    // The start-up dialog opens anew, with roller fields that fit the design.
    app().unload(ConveyorStartupForm::kName);
    const bool rollers = design->design == ConveyorDesign::RubberBelt;
    const bool belt = rollers || design->design == ConveyorDesign::PlasticBelt;
    setInput("Text17", rollers, !rollers);
    setInput("Text18", rollers, !rollers);
    setInput("Text11", belt, !belt);
    designBox.fontName = "Türkçe";
}

void ConveyorForm::capacityClick() {
    // Angle and speed are read with two decimals here.
    if (!ReadNumberField(*this, control("Text1"), kCapacityAngleRule)) return;
    if (!ReadNumberField(*this, control("Text4"), kCapacitySpeedRule)) return;
    App& a = app();
    a.show(a.load(ConveyorCapacityForm::kName));
    a.setEnabled(*this, false);
}

void ConveyorForm::calculateClick() {
    App& a = app();
    Control& designBox = control("Combo4");
    const ConveyorDesignEntry* design = findConveyorDesign(designBox.text);
    if (!design) {
        a.message(kDesignMessage);
        designBox.setListText(kRubberBeltDesign);
        return;
    }
    Control& loadTypeBox = control("Combo2");
    if (loadTypeBox.text != kBulk && loadTypeBox.text != kPieces) {
        a.message("Lütfen geçerli bir yük tipi seçiniz !");
        loadTypeBox.setListText(kBulk);
        return;
    }
    const bool bulk = loadTypeBox.text == kBulk;
    const bool rollers = design->design == ConveyorDesign::RubberBelt;
    const bool belt = rollers || design->design == ConveyorDesign::PlasticBelt;

    ConveyorInput in{};
    in.design = design->design;
    auto read = [this](const char* name, double& target, NumberFieldRule rule) {
        const auto value = ReadNumberField(*this, control(name), rule);
        if (value) target = *value;
        return value.has_value();
    };
    if (!read("Text1", in.angle,
              {"Açı sayısal bir değer olmalı  !", angleRefused, "Açı 0-90 derece arasında olmalı  !"}))
        return;
    if (!read("Text4", in.speed, {"Hız sayısal bir değer olmalı !", notPositive, "Hız pozitif bir değer olmalı !", 3}))
        return;
    if (bulk) {
        BulkLoad load{};
        if (!read("Text3", load.capacity,
                  {"Kapasite sayısal bir değer olmalı !", notPositive, "Kapasite pozitif bir değer olmalı !", 2,
                   kSpacedDotMessage}))
            return;
        in.bulk = load;
    }
    if (belt && !read("Text11", in.beltMass,
                      {"Metre başına bant ağırlığı sayısal bir değer olmalı !", notPositive,
                       "Metre başına bant ağırlığı pozitif bir değer olmalı !", 2, kSpacedDotMessage}))
        return;
    if (rollers) {
        if (!read("Text18", in.rollerDiameter,
                  {"Makara çapı sayısal bir değer olmalı !", notPositive, "Makara çapı pozitif bir değer olmalı !", 2,
                   kSpacedDotMessage}))
            return;
        if (!read("Text17", in.rollerBearingDiameter,
                  {"Makara yatak çapı sayısal bir değer olmalı !", notPositive,
                   "Makara yatak çapı pozitif bir değer olmalı !", 2, kSpacedDotMessage}))
            return;
    }
    if (!read("Text12", in.length,
              {"Uzunluk sayısal bir değer olmalı !", notPositive, "Uzunluk pozitif bir değer olmalı !", 2,
               kSpacedDotMessage}))
        return;
    if (!read("Text2", in.drumDiameter,
              {"Tahrik tamburu çapı sayısal bir değer olmalı !", notPositive,
               "Tahrik tamburu çapı pozitif bir değer olmalı !"}))
        return;
    if (!read("Text6", in.transmission,
              {"Tahvil oranı sayısal bir değer olmalı  !", notPositive, "Tahvil oranı pozitif bir sayı olmalı !"}))
        return;
    if (!read("Text8", in.safetyFactor,
              {"Emniyet katsayısı sayısal bir değer olmalı !", [](double k) { return k < 1 || k >= 3; },
               "Emniyet katsayısı 1 ile 3 arasında olmalı !"}))
        return;
    if (!bulk) {
        PieceLoad load{};
        if (!read("Text13", load.pieceMass,
                  {"Tek parça yük ağırlığı sayısal bir değer olmalı !", notPositive,
                   "Tek parça yük ağırlığı pozitif bir değer olmalı !"}))
            return;
        if (!read("Text14", load.spacing,
                  {"Parçalı yükler arası mesafe sayısal bir değer olmalı !", notPositive,
                   "Parçalı yükler arası mesafe pozitif bir değer olmalı !"}))
            return;
        in.piece = load;
    }
    Control& bearingBox = control("Combo1");
    const CoefficientEntry* bearing = findCoefficient(supportBearings(), bearingBox.text);
    if (!bearing) {
        a.message("Destek makarası yataklaması geçerli bir seçim değil !");
        bearingBox.setListText("Bilyalı / Masuralı");
        return;
    }
    in.bearingFriction = bearing->value;
    Control& environmentBox = control("Combo3");
    const CoefficientEntry* environment = findCoefficient(environments(), environmentBox.text);
    if (!environment) {
        a.message("Ortam durumu geçerli bir seçim değil !");
        environmentBox.setListText("Tozlu");
        return;
    }
    in.environment = environment->value;
    if (!read("Text9", in.efficiency,
              {"Verim sayısal bir değer olmalı !", notAnEfficiency,
               "Tahrik verimi 0-1 aralığında pozitif bir sayı olmalı !"}))
        return;

    const ConveyorResult r = computeConveyor(in);
    if (!std::isfinite(r.power) || !std::isfinite(r.drumSpeed) || !std::isfinite(r.movingMass) ||
        !std::isfinite(in.speed / r.force)) {
        a.message(kUncomputableMessage);
        return;
    }
    const double power = roundHalfEven(r.power, 3);
    control("Text5").text = formatNumber(power);
    control("Text7").text = formatNumber(roundHalfEven(r.drumSpeed, 2));
    // Start-up results belong to the calculation they were made for.
    control("Text15").text.clear();
    control("Text16").text.clear();

    if (control("Check1").value) {
        auto& dialog = a.form<ConveyorStartupForm>(ConveyorStartupForm::kName);
        a.show(dialog);
        a.setEnabled(*this, false);
        dialog.takeOver({formatNumber(in.rollerDiameter), formatNumber(r.movingMass), formatNumber(in.speed / r.force),
                         formatNumber(in.drumDiameter), formatNumber(power)});
    } else if (rollers && power < kSmallPowerKw) {
        a.message("Gerekli güç çok ufak, kalkış zamanının hesaplanması tavsiye edilir !");
    }
}

}  // namespace zedezuva
