/*
 * Builds the screw conveyor form and checks its entries before handing them to the screw
 * calculation. A preset size fixes D and S, and an option chooses whether speed or capacity is
 * given; the other of the two is filled with the result. Small picture buttons propose a pitch or
 * a loading, show advice, or open the speed selection form once the entries it needs are checked.
 * Every numeric entry goes through read, which can also clear D, S or L when their text is not a
 * number.
 */
#include "screw_conveyors/screw_conveyor_form.h"

#include <filesystem>
#include <tuple>

#include "screw_conveyors/screw_calc.h"
#include "screw_conveyors/screw_speed_selection_form.h"
#include "screw_conveyors/screw_tables.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/path_text.h"

namespace zedezuva {

namespace {

// The rows of the entry column, one below the other.
constexpr int rowTop(int row) {
    // For example the speed row, row 6, starts at 3120 and the capacity row, row 7, at 3510.
    return 780 + row * 390;
}

// Each label stands left of its field, centred on it; a long one wraps.
constexpr FieldColumn kEntryColumn{240, 3000, 3300, 1335, 315, 135, 600};
// The small picture buttons right of a field.
constexpr int kSmallWidth = 375;
constexpr int kFirstSmallLeft = 4695;
// Also the left edge of the diameter box and of both option buttons.
constexpr int kSecondSmallLeft = 5115;
constexpr FieldColumn kResultColumn{6000, 1665, 7725, 900, 315, 0, 315};
constexpr CommandColumn kCommands{8850, 1095, 975, {240, 1275, 2310}};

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
    // The error_code overload does not throw; a failed check counts as a missing file and falls
    // back to picturePath.
    std::error_code ec;
    const std::filesystem::path path = textPath(app.programFolder()) / fileName;
    return std::filesystem::is_regular_file(path, ec) ? pathText(path) : app.picturePath(fileName);
}

// Every enable or disable on this form passes Background::LightGrey along with it.
void enableInput(Control& c, bool enabled) {
    c.setInputEnabled(enabled, Background::LightGrey);
}

// 0 and 90 degrees both pass.
bool outsideRightAngle(double beta) {
    return beta < 0 || beta > 90;
}

constexpr const char* kDiameterNotNumericMessage = "D Çapı sayısal bir değer olmalı!";

// 80 mm itself passes; only values below it are refused.
bool belowSmallestDiameter(double diameter) {
    return diameter < 80;
}
constexpr const char* kSmallDiameterMessage = "D Çapı pozitif ve 80mm den büyük olmalı!";

}  // namespace

ScrewConveyorForm::ScrewConveyorForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Helezon Götürücüler", {0, 0, 10185, 5955},
                      {ScrewSpeedSelectionForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Helezon Götürücüler", {kEntryColumn.labelLeft, 120, 5500, 480}, ControlStyle::Title);

    // A small picture button is announced by the label of its row.
    auto smallButton = [this](const char* name, int left, int row, const char* icon,
                              std::string announced) -> Control& {
        // Returned so the caller can attach its onClick.
        Control& b = addButton(name, "", {left, rowTop(row), kSmallWidth, kEntryColumn.fieldHeight});
        b.picture = designPicture(this->app(), icon);
        b.accessibleName = std::move(announced);
        return b;
    };
    // An option that tells which of its row's speed and capacity is given.
    auto givenOption = [this](const char* name, int row, bool speedGiven, const char* announced) {
        // Option2, on the speed row, is created with true and Option1 with false; calculateClick
        // reads Option2's value to decide which quantity is given.
        Control& option =
            addOptionButton(name, "", {kSecondSmallLeft, rowTop(row), 300, kEntryColumn.fieldHeight}, 1, speedGiven);
        option.accessibleName = announced;
        option.onClick = [this, speedGiven] { givenQuantityClick(speedGiven); };
    };

    addListField(kEntryColumn, "Combo1", "Label2", "Malzeme", rowTop(0), 2400, std::string(kDefaultMaterialText));
    onPick(addListField(kEntryColumn, "Combo3", "Label3", "Helezon çapı D[mm]", rowTop(1), 1755,
                        std::string(kDefaultSizeText)),
           [this] { screwSizePicked(); });
    // Shares row 1 with the size list and holds the D that calculateClick reads; the pitch field's
    // default is the same 160.
    Control& diameter = addTextBox("Text10", {kSecondSmallLeft, rowTop(1), 780, kEntryColumn.fieldHeight}, "", "160");
    diameter.accessibleName = "Helezon çapı D[mm]";

    addField(kEntryColumn, "Text9", "Label4", "Helezon adımı S [mm]", rowTop(2), "160");
    smallButton("Command6", kFirstSmallLeft, 2, "helezon_adim.png", "Helezon adımı S [mm]").onClick = [this] {
        pitchProposalClick();
    };
    smallButton("Command8", kSecondSmallLeft, 2, "helezon_bilgi.png", "Helezon adımı S [mm] Bilgi").onClick = [this] {
        this->app().message(kPitchInfo);
    };

    addField(kEntryColumn, "Text1", "Label5", "Helezon uzunluğu L [m]", rowTop(3));
    addField(kEntryColumn, "Text2", "Label6", "Götürücünün  eğim açısı ß [degree]", rowTop(4), "0");

    // The default of 25 lies inside the accepted range above 0 up to 100.
    addField(kEntryColumn, "Text11", "Label7", "Yükleme verimi %", rowTop(5), "25");
    smallButton("Command5", kFirstSmallLeft, 5, "helezon_verim.png", "Yükleme verimi %").onClick = [this] {
        loadingProposalClick();
    };
    smallButton("Command7", kSecondSmallLeft, 5, "helezon_bilgi.png", "Yükleme verimi % Bilgi").onClick = [this] {
        this->app().message(kLoadingInfo);
    };

    addField(kEntryColumn, "Text4", "Label8", "Helezon devri n [d/d]", rowTop(6));
    // The speed selection button is announced by the dialog it opens.
    smallButton("Command4", kFirstSmallLeft, 6, "helezon_devir.png", "Devir seçimi").onClick = [this] {
        speedSelectionClick();
    };
    givenOption("Option2", 6, true, "Helezon devri n [d/d]");
    addField(kEntryColumn, "Text3", "Label9", "Kapasite [ton/saat]", rowTop(7));
    givenOption("Option1", 7, false, "Kapasite [ton/saat]");

    addField(kEntryColumn, "Text6", "Label10", "Tahrik sistemi ile helezon mili arasındaki tahvil", rowTop(8), "1");
    addField(kEntryColumn, "Text8", "Label11", "Emniyet katsayısı", rowTop(9), "1,2");

    addPictureBox("Picture1", {kResultColumn.labelLeft, 240, 2700, 2100}).picture =
        designPicture(this->app(), "helezon.jpg");

    addField(kResultColumn, "Text12", "Label12", "Tahrik verimi", 2640, "0,9");
    // The two results are red but, unlike other forms' results, editable.
    for (auto [name, label, caption, top] : {std::tuple{"Text5", "Label13", "Gerekli güç [kW]", 3030},
                                             std::tuple{"Text7", "Label14", "Gerekli devir [d/d]", 3420}}) {
        // locked is cleared so the result can be edited, and its background is set to Neutral.
        Control& result = addField(kResultColumn, name, label, caption, top, "", ControlStyle::Result);
        result.locked = false;
        result.background = Background::Neutral;
    }

    addLabel("Label15",
             "Not: Tane büyüklüğü, helezon kanadı ile dış cidar arasında sıkışmayacak kadar küçük kabul ediliyor. "
             "Sıkışmalar yok kabul ediliyor.",
             {kEntryColumn.labelLeft, 4740, 9600, 480});

    addCommandButtons(
        kCommands, [this] { calculateClick(); }, "Ana menü");
}

// D, S and the pitch proposal button start disabled until a size is picked, and the capacity
// starts disabled because Option2 begins as the given quantity.
void ScrewConveyorForm::load() {
    fillList(control("Combo1"), screwMaterials());
    fillList(control("Combo3"), screwSizes());
    for (const char* name : {"Text10", "Text9", "Command6", "Text3"}) enableInput(control(name), false);
}

// All three are enabled first and disabled again unless the size is kOtherSizeText, so D is
// enabled when it receives focus. A preset size copies its D and S into the fields and leaves them
// disabled; a text that is no item leaves their text unchanged.
void ScrewConveyorForm::screwSizePicked() {
    const std::string& size = control("Combo3").text;
    Control& diameter = control("Text10");
    Control& pitch = control("Text9");
    for (Control* c : {&pitch, &diameter, &control("Command6")}) enableInput(*c, true);
    if (const ScrewSize* picked = findItem(screwSizes(), size)) {
        diameter.text = picked->diameter;
        pitch.text = picked->pitch;
        if (size == kOtherSizeText) app().setFocus(*this, diameter);
    }
    if (size != kOtherSizeText) {
        for (Control* c : {&pitch, &diameter, &control("Command6")}) enableInput(*c, false);
    }
}

// With the speed given, the speed and its selection button are on and the capacity is off; with
// the capacity given it is the reverse.
void ScrewConveyorForm::givenQuantityClick(bool speedGiven) {
    enableInput(control("Text3"), !speedGiven);
    enableInput(control("Text4"), speedGiven);
    enableInput(control("Command4"), speedGiven);
}

// The text is parsed before ReadNumberField runs, so a non-numeric entry can be told apart from
// one out of range. Only a non-numeric entry is cleared, and only when the caller asks.
std::optional<double> ScrewConveyorForm::read(const char* name, const NumberFieldRule& rule, bool emptyWhenNotNumeric) {
    Control& field = control(name);
    const bool notNumeric = parseNumberText(field.text, rule.decimals).error == NumberTextError::NotNumeric;
    const auto value = ReadNumberField(*this, field, rule);
    if (!value && emptyWhenNotNumeric && notNumeric) field.text.clear();
    return value;
}

// On refusal, refuseListText sets the list back to kDefaultMaterialText.
bool ScrewConveyorForm::acceptsMaterial() {
    Control& materials = control("Combo1");
    if (findItem(screwMaterials(), materials.text)) return true;
    refuseListText(*this, materials, "Lütfen geçerli bir malzeme seçiniz!", std::string(kDefaultMaterialText));
    return false;
}

bool ScrewConveyorForm::acceptsScrewSize() {
    Control& sizes = control("Combo3");
    if (findItem(screwSizes(), sizes.text)) return true;
    refuseListText(*this, sizes, "Lütfen geçerli bir helezon çapı seçiniz!", std::string(kDefaultSizeText));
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

// The lists are checked before the numbers, and the numbers are read in a fixed order; the first
// refusal returns before any result is written. D, S and L are cleared when not numeric, while the
// other fields keep their text.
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
    // Accepted above 0 up to 100; 100 itself passes.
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

    const ScrewData data{findItem(screwMaterials(), control("Combo1").text),
                         *diameter,
                         *pitch,
                         *length,
                         *beta,
                         *loading,
                         *ratio,
                         *safety,
                         *efficiency};
    // Only the quantity that was not given is written back: the capacity with one decimal, or the
    // speed as a whole number.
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

// Opens the speed selection only after the same material, size, D and ß checks that calculateClick
// makes, then disables this form. The short-circuit skips ß when D is refused.
void ScrewConveyorForm::speedSelectionClick() {
    if (!acceptsMaterial() || !acceptsScrewSize()) return;
    if (!readDiameter(belowSmallestDiameter, kSmallDiameterMessage) || !readInclination()) return;
    App& a = app();
    a.show(a.load(ScrewSpeedSelectionForm::kName));
    a.setEnabled(*this, false);
}

// Uses its own messages and does not clear D when it is refused; the 80 mm limit is the same as in
// calculateClick.
void ScrewConveyorForm::pitchProposalClick() {
    const auto diameter = read("Text10", {"Helezon çapı D, sayısal bir değer olmalı!", belowSmallestDiameter,
                                          "Helezon çapı D, pozitif bir değer olmalı!"});
    if (!diameter) return;
    // The material is not checked: a text that is no item counts as not abrasive.
    control("Text9").text = formatResult(proposedPitch(*diameter, control("Combo1").text));
}

// acceptsMaterial has just matched the text, so findItem returns an item here; its proposedLoading
// text is copied unchanged.
void ScrewConveyorForm::loadingProposalClick() {
    if (!acceptsMaterial()) return;
    control("Text11").text = findItem(screwMaterials(), control("Combo1").text)->proposedLoading;
}

}  // namespace zedezuva
