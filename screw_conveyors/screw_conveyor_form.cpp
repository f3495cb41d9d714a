#include "screw_conveyors/screw_conveyor_form.h"

#include <cmath>
#include <filesystem>

#include "screw_conveyors/screw_calc.h"
#include "screw_conveyors/screw_speed_selection_form.h"
#include "screw_conveyors/screw_tables.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/path_text.h"

namespace zedezuva {

namespace {

constexpr int kLabelLeft = 240;
constexpr int kLabelWidth = 3000;
constexpr int kFieldLeft = 3300;
constexpr int kFieldWidth = 1335;
constexpr int kRowHeight = 315;
constexpr int kFirstRow = 780;
constexpr int kRowStep = 390;
constexpr int kSmallWidth = 375;
constexpr int kFirstSmallLeft = 4695;
constexpr int kSecondSmallLeft = 5115;
constexpr int kRightLabelLeft = 6000;
constexpr int kRightFieldLeft = 7725;
constexpr int kRightFieldWidth = 900;
constexpr int kButtonLeft = 8850;

constexpr int rowTop(int row) {
    return kFirstRow + row * kRowStep;
}

constexpr const char* kPitchInfo =
    "Genel uygulamalarda S, D'ye eşit alınır,\n"
    "yavaş akışlı veya aşındırıcı malzemeler için 0,8 x D önerilir. \n"
    "Program 300mm'nin üzeri helezon çapları için S=0,8 x D kabul etmektedir.";
constexpr const char* kLoadingInfo =
    "Yavaş akışlı aşındırıcı malzemeler;0,125\n"
    "Yavaş aşışlı orta aşındırıcı malzemeler; 0,25\n"
    "Yüksek hızlı aşındırıcı malzemeler; 0,32 \n"
    "Yüksek hızlı aşındırıcı olmayan malzemeler; 0,40 ";

// The form's own illustration and button icons are part of its design: the
// copies beside the program come first, whatever the working folder holds;
// only when they are missing is the usual lookup tried.
std::string designPicture(const App& app, const char* fileName) {
    std::error_code ec;
    const std::filesystem::path path = textPath(app.programFolder()) / fileName;
    return std::filesystem::is_regular_file(path, ec) ? pathText(path) : app.picturePath(fileName);
}

void enableInput(Control& c, bool enabled) {
    c.setInputEnabled(enabled, Background::LightGrey);
}

bool outsideRightAngle(double beta) {
    return beta < 0 || beta > 90;
}

}  // namespace

ScrewConveyorForm::ScrewConveyorForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Helezon Götürücüler", {0, 0, 10185, 5955},
                      {ScrewSpeedSelectionForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Helezon Götürücüler", {kLabelLeft, 120, 5500, 480}, ControlStyle::Title);

    auto rowLabel = [this](const char* name, const char* caption, int row) {
        addLabel(name, caption, {kLabelLeft, rowTop(row) - 135, kLabelWidth, 600});
    };
    auto input = [this, &rowLabel](const char* name, const char* label, const char* caption, int row,
                                   const char* text) -> Control& {
        rowLabel(label, caption, row);
        return addTextBox(name, {kFieldLeft, rowTop(row), kFieldWidth, kRowHeight}, label, text);
    };
    // A small picture button is announced by the label of its row.
    auto smallButton = [this](const char* name, int left, int row, const char* icon,
                              std::string announced) -> Control& {
        Control& b = addButton(name, "", {left, rowTop(row), kSmallWidth, kRowHeight});
        b.picture = designPicture(this->app(), icon);
        b.accessibleName = std::move(announced);
        return b;
    };

    rowLabel("Label2", "Malzeme", 0);
    addComboBox("Combo1", {kFieldLeft, rowTop(0), 2400, kRowHeight}, "Label2", std::string(kDefaultMaterialText));

    rowLabel("Label3", "Helezon çapı D[mm]", 1);
    addComboBox("Combo3", {kFieldLeft, rowTop(1), 1755, kRowHeight}, "Label3", std::string(kDefaultSizeText)).onClick =
        [this] { screwSizeClick(); };
    Control& diameter = addTextBox("Text10", {5115, rowTop(1), 780, kRowHeight}, "", "160");
    diameter.accessibleName = "Helezon çapı D[mm]";

    input("Text9", "Label4", "Helezon adımı S [mm]", 2, "160");
    smallButton("Command6", kFirstSmallLeft, 2, "helezon_adim.png", "Helezon adımı S [mm]").onClick = [this] {
        pitchProposalClick();
    };
    smallButton("Command8", kSecondSmallLeft, 2, "helezon_bilgi.png", "Helezon adımı S [mm] Bilgi").onClick = [this] {
        this->app().message(kPitchInfo);
    };

    input("Text1", "Label5", "Helezon uzunluğu L [m]", 3, "");
    input("Text2", "Label6", "Götürücünün  eğim açısı ß [degree]", 4, "0");

    input("Text11", "Label7", "Yükleme verimi %", 5, "25");
    smallButton("Command5", kFirstSmallLeft, 5, "helezon_verim.png", "Yükleme verimi %").onClick = [this] {
        loadingProposalClick();
    };
    smallButton("Command7", kSecondSmallLeft, 5, "helezon_bilgi.png", "Yükleme verimi % Bilgi").onClick = [this] {
        this->app().message(kLoadingInfo);
    };

    input("Text4", "Label8", "Helezon devri n [d/d]", 6, "");
    // The speed selection button is announced by the dialog it opens.
    smallButton("Command4", kFirstSmallLeft, 6, "helezon_devir.png", "Devir seçimi").onClick = [this] {
        speedSelectionClick();
    };
    Control& speedGiven = addOptionButton("Option2", "", {kSecondSmallLeft, rowTop(6), 300, kRowHeight}, 1, true);
    speedGiven.accessibleName = "Helezon devri n [d/d]";
    speedGiven.onClick = [this] { givenQuantityClick(true); };

    input("Text3", "Label9", "Kapasite [ton/saat]", 7, "");
    Control& capacityGiven = addOptionButton("Option1", "", {kSecondSmallLeft, rowTop(7), 300, kRowHeight}, 1, false);
    capacityGiven.accessibleName = "Kapasite [ton/saat]";
    capacityGiven.onClick = [this] { givenQuantityClick(false); };

    input("Text6", "Label10", "Tahrik sistemi ile helezon mili arasındaki tahvil", 8, "1");
    input("Text8", "Label11", "Emniyet katsayısı", 9, "1,2");

    addPictureBox("Picture1", {kRightLabelLeft, 240, 2700, 2100}).picture = designPicture(this->app(), "helezon.jpg");

    auto rightRow = [this](const char* name, const char* label, const char* caption, int top, const char* text,
                           ControlStyle style) -> Control& {
        addLabel(label, caption, {kRightLabelLeft, top, kRightFieldLeft - kRightLabelLeft - 60, kRowHeight});
        return addTextBox(name, {kRightFieldLeft, top, kRightFieldWidth, kRowHeight}, label, text, style);
    };
    rightRow("Text12", "Label12", "Tahrik verimi", 2640, "0,9", ControlStyle::Normal);
    // The two results are red but, unlike other forms' results, editable.
    for (auto [name, label, caption, top] : {std::tuple{"Text5", "Label13", "Gerekli güç [kW]", 3030},
                                             std::tuple{"Text7", "Label14", "Gerekli devir [d/d]", 3420}}) {
        Control& result = rightRow(name, label, caption, top, "", ControlStyle::Result);
        result.locked = false;
        result.background = Background::Neutral;
    }

    addLabel("Label15",
             "Not: Tane büyüklüğü, helezon kanadı ile dış cidar arasında sıkışmayacak kadar küçük kabul ediliyor. "
             "Sıkışmalar yok kabul ediliyor.",
             {kLabelLeft, 4740, 9600, 480});

    addButton("Command1", "Hesapla", {kButtonLeft, 240, 1095, 975}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {kButtonLeft, 1275, 1095, 975}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana menü", {kButtonLeft, 2310, 1095, 975}).onClick = [this] { returnToMenu(); };
}

void ScrewConveyorForm::load() {
    Control& materials = control("Combo1");
    for (const ScrewMaterial& m : screwMaterials()) materials.items.emplace_back(m.text);
    materials.setListText(materials.text);
    Control& sizes = control("Combo3");
    for (const ScrewSize& s : screwSizes()) sizes.items.emplace_back(s.text);
    sizes.setListText(sizes.text);
    for (const char* name : {"Text10", "Text9", "Command6", "Text3"}) enableInput(control(name), false);
}

void ScrewConveyorForm::screwSizeClick() {
    Control& sizes = control("Combo3");
    sizes.fontName = "Batı";
    Control& diameter = control("Text10");
    Control& pitch = control("Text9");
    for (Control* c : {&pitch, &diameter, &control("Command6")}) enableInput(*c, true);
    if (const ScrewSize* size = findScrewSize(sizes.text)) {
        diameter.text = size->diameter;
        pitch.text = size->pitch;
        if (sizes.text == kOtherSizeText) app().setFocus(*this, diameter);
    }
    if (sizes.text != kOtherSizeText) {
        for (Control* c : {&pitch, &diameter, &control("Command6")}) enableInput(*c, false);
    }
    sizes.fontName = "Türkçe";
}

void ScrewConveyorForm::givenQuantityClick(bool speedGiven) {
    enableInput(control("Text3"), !speedGiven);
    enableInput(control("Text4"), speedGiven);
    enableInput(control("Command4"), speedGiven);
}

std::optional<double> ScrewConveyorForm::read(const char* name, const NumberFieldRule& rule, bool emptyWhenNotNumeric) {
    Control& field = control(name);
    const bool notNumeric = parseNumberText(field.text, rule.decimals).error == NumberTextError::NotNumeric;
    const auto value = ReadNumberField(*this, field, rule);
    if (!value && emptyWhenNotNumeric && notNumeric) field.text.clear();
    return value;
}

bool ScrewConveyorForm::acceptsMaterial() {
    Control& materials = control("Combo1");
    if (findScrewMaterial(materials.text)) return true;
    app().message("Lütfen geçerli bir malzeme seçiniz!");
    materials.setListText(std::string(kDefaultMaterialText));
    return false;
}

bool ScrewConveyorForm::acceptsScrewSize() {
    Control& sizes = control("Combo3");
    if (findScrewSize(sizes.text)) return true;
    app().message("Lütfen geçerli bir helezon çapı seçiniz!");
    sizes.setListText(std::string(kDefaultSizeText));
    return false;
}

std::optional<double> ScrewConveyorForm::readDiameter(const std::function<bool(double)>& refused,
                                                      const std::string& rangeMessage) {
    return read("Text10", {kDiameterNotNumericMessage, refused, rangeMessage}, true);
}

std::optional<double> ScrewConveyorForm::readInclination() {
    return read("Text2",
                {"Eğim açısı sayısal bir sayı olmalı!", outsideRightAngle, "Eğim açısı 0-90 derece arasında olmalı!"});
}

namespace {

bool belowSmallestDiameter(double diameter) {
    return diameter < 80;
}
constexpr const char* kSmallDiameterMessage = "D Çapı pozitif ve 80mm den büyük olmalı!";

}  // namespace

void ScrewConveyorForm::calculateClick() {
    if (!acceptsMaterial() || !acceptsScrewSize()) return;
    const auto diameter = readDiameter(belowSmallestDiameter, kSmallDiameterMessage);
    if (!diameter) return;
    const auto pitch =
        read("Text9", {"S Adımı sayısal bir değer olmalı!", notPositive, "S Adımı pozitif bir değer olmalı!"}, true);
    if (!pitch) return;
    const auto length = read(
        "Text1", {"L Uzunluğu sayısal bir değer olmalı!", notPositive, "L uzunluğu pozitif bir sayı olmalı!"}, true);
    if (!length) return;
    const auto beta = readInclination();
    if (!beta) return;
    const auto loading =
        read("Text11", {"Efficiency must be a numerical value !", [](double phi) { return phi <= 0 || phi > 100; },
                        "Verim 100 den küçük pozitif bir sayı olmalı!"});
    if (!loading) return;
    const bool speedGiven = control("Option2").value;
    const auto given =
        speedGiven
            ? read("Text4", {"Devir sayısal bir değer olmalı!", notPositive, "Hız pozitif bir değer olmalı!"})
            : read("Text3", {"Kapasite sayısal bir değer olmalı!", notPositive, "Kapasite pozitif bir değer olmalı!"});
    if (!given) return;
    const auto ratio = read(
        "Text6", {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir değer olmalı !"});
    if (!ratio) return;
    const auto safety = read("Text8", {"Emniyet katsayısı sayısal bir değer olmalı!", notPositive,
                                       "Emniyet katsayısı pozitif bir değer olmalı!"});
    if (!safety) return;
    const auto efficiency = read("Text12", {"Efficiency must be a numerical value !", notAnEfficiency,
                                            "Verim 1'den küçük pozitif bir sayı olmalı!"});
    if (!efficiency) return;

    const ScrewData data{findScrewMaterial(control("Combo1").text),
                         *diameter,
                         *pitch,
                         *length,
                         *beta,
                         *loading,
                         *ratio,
                         *safety,
                         *efficiency};
    const ScrewResult r = speedGiven ? computeScrewFromSpeed(data, *given) : computeScrewFromCapacity(data, *given);
    if (speedGiven) {
        control("Text3").text = formatResult(r.capacity, 1);
    } else {
        control("Text4").text = formatResult(r.speed, 0);
    }
    control("Text5").text = formatResult(r.power, 3);
    control("Text7").text = formatResult(r.requiredSpeed, 0);
    // Advice only: the results stand.
    if (r.loadingTooHigh) app().message("Yükleme verimi çok yüksek seçilmiş!");
    if (r.speedTooHigh) app().message("Daha düşük helezon devri önerilir !");
}

void ScrewConveyorForm::speedSelectionClick() {
    if (!acceptsMaterial() || !acceptsScrewSize()) return;
    if (!readDiameter(belowSmallestDiameter, kSmallDiameterMessage) || !readInclination()) return;
    App& a = app();
    a.show(a.load(ScrewSpeedSelectionForm::kName));
    a.setEnabled(*this, false);
}

void ScrewConveyorForm::pitchProposalClick() {
    const auto diameter = read("Text10", {"Helezon çapı D, sayısal bir değer olmalı!", belowSmallestDiameter,
                                          "Helezon çapı D, pozitif bir değer olmalı!"});
    if (!diameter) return;
    // The material is not checked: a text that is no item counts as not abrasive.
    control("Text9").text = formatNumber(proposedPitch(*diameter, control("Combo1").text));
}

void ScrewConveyorForm::loadingProposalClick() {
    if (!acceptsMaterial()) return;
    control("Text11").text = findScrewMaterial(control("Combo1").text)->proposedLoading;
}

}  // namespace zedezuva
