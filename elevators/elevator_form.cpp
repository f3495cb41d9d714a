#include "elevators/elevator_form.h"

#include "elevators/elevator_calc.h"
#include "elevators/elevator_capacity_form.h"
#include "elevators/elevator_kinds.h"
#include "shell/result_guard.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

constexpr const char* kInfoTitle = "Bilgi";
constexpr const char* kWeightInfo =
    "Kepçe darasının ağırlığı dahil,\nmetre başına zincirin/zincirlerin veya kayışın ağırlığıdır.";
constexpr const char* kTakeUpInfo =
    "Zincir veya kayış başına düşen gergi kuvvetidir;\n"
    "Gerdirme makaraları, gericiler, gergi ağırlıkları, alt tambur ağırlığı\n"
    "ve diğer gergi cihazlarından kaynaklanan fakat kepçe, zincir dişli/kayış ağırlığı, yük ağırlığını içermeyen "
    "kuvvettir.";
constexpr const char* kStartPowerInfo =
    "Eğer yumşak kalkış uniteleri, hidro kaplin,yumuşak yol verme vb. \nkullanılıyorsa, bu gücegerek yoktur ";

constexpr const char* kWeightLabel = "Metre başına ağırlık [kg/m]";
constexpr const char* kTakeUpLabel = "Zincir/Kayış başına toplam gergi kuvveti[N]";
constexpr const char* kStartPowerLabel = "Gerekli Kalkış Gücü [kW]";

// Left column: label, field and up to two small square buttons on each row.
constexpr int kLabelLeft = 240;
constexpr int kLabelWidth = 3000;
constexpr int kFieldLeft = 3300;
constexpr int kFieldWidth = 1095;
constexpr int kListWidth = 2115;
constexpr int kRowHeight = 315;
constexpr int kSmallButton = 315;
constexpr int kFirstSmallLeft = 4440;
constexpr int kSecondSmallLeft = 4800;
// Right column, below the two pictures.
constexpr int kRightLabelLeft = 5550;
constexpr int kRightLabelWidth = 1950;
constexpr int kRightFieldLeft = 7560;
constexpr int kRightFieldWidth = 780;
constexpr int kButtonLeft = 8760;

constexpr int leftRow(int row) {
    return 660 + row * 450;
}
constexpr int rightRow(int row) {
    return 2790 + row * 450;
}

}  // namespace

ElevatorForm::ElevatorForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Dikey Elevatörler", {0, 0, 10185, 5955},
                      {ElevatorCapacityForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Dikey Elevatörler ( 50 - 90 derece arası için geçerlidir )", {240, 120, 8300, 405},
             ControlStyle::Title);

    // A label of one or two lines, centred on its field.
    auto label = [this](const char* name, const char* caption, int top) {
        addLabel(name, caption, {kLabelLeft, top - 60, kLabelWidth, 435});
    };
    auto field = [&](const char* name, const char* labelName, const char* caption, int row, const char* text) {
        label(labelName, caption, leftRow(row));
        addTextBox(name, {kFieldLeft, leftRow(row), kFieldWidth, kRowHeight}, labelName, text);
    };
    // A picture button without caption, announced by `name`.
    auto small = [this](const char* button, int left, int row, const char* picture,
                        const std::string& name) -> Control& {
        Control& b = addButton(button, "", {left, leftRow(row), kSmallButton, kSmallButton});
        b.picture = this->app().picturePath(picture);
        b.accessibleName = name;
        return b;
    };
    auto info = [this](const char* title, const char* text) {
        return [this, title, text] { this->app().message(text, title); };
    };

    label("Label2", "Elevatör Tipi", leftRow(0));
    addComboBox("Combo1", {kFieldLeft, leftRow(0), kListWidth, kRowHeight}, "Label2", "Kayışlı Elevatör").onClick =
        [this] { elevatorKindClick(); };
    label("Label3", "Kepçe Tipi", leftRow(1));
    addComboBox("Combo3", {kFieldLeft, leftRow(1), kListWidth, kRowHeight}, "Label3", "Derin Kepçe").onClick = [this] {
        bucketKindClick();
    };
    field("Text4", "Label4", "Kaldırma Hızı v [m/s]", 2, "");
    field("Text3", "Label5", "Kapasite [t/saat]", 3, "");
    small("Command4", kFirstSmallLeft, 3, "elv_kapasite.png", "Kapasite [t/saat]").onClick = [this] {
        capacityClick();
    };
    field("Text1", "Label6", "Elevatör Yüksekliği  [m]", 4, "");
    // The weight's label has a second line of its own, so that the field is
    // announced by the first line alone.
    addLabel("Label7", kWeightLabel, {kLabelLeft, leftRow(5) - 120, kLabelWidth, 225});
    addLabel("Label8", "(Zincir/Kayış ve kepçe darası)", {kLabelLeft, leftRow(5) + 105, kLabelWidth, 225});
    addTextBox("Text9", {kFieldLeft, leftRow(5), kFieldWidth, kRowHeight}, "Label7");
    small("Command6", kFirstSmallLeft, 5, "elv_tahmin.png", kWeightLabel).onClick = [this] { weightEstimateClick(); };
    small("Command8", kSecondSmallLeft, 5, "elv_bilgi.png", std::string(kWeightLabel) + " Bilgi").onClick =
        info(kInfoTitle, kWeightInfo);
    field("Text10", "Label9", kTakeUpLabel, 6, "");
    small("Command5", kFirstSmallLeft, 6, "elv_tahmin.png", kTakeUpLabel).onClick = [this] { takeUpEstimateClick(); };
    small("Command7", kSecondSmallLeft, 6, "elv_bilgi.png", std::string(kTakeUpLabel) + " Bilgi").onClick =
        info(kInfoTitle, kTakeUpInfo);
    field("Text2", "Label10", "Tambur Çapı D [mm]", 7, "");
    field("Text6", "Label11", "Tambur ile tahrik sistemi arasındaki tahvil", 8, "1");
    field("Text8", "Label12", "Emniyet Katsayısı", 9, "1,2");

    addPictureBox("Picture1", {kRightLabelLeft, 660, 1500, 1950});
    addPictureBox("Picture2", {7140, 660, 1400, 1950});

    auto rightField = [this](const char* name, const char* labelName, const char* caption, int row, const char* text,
                             ControlStyle style) {
        addLabel(labelName, caption, {kRightLabelLeft, rightRow(row) - 60, kRightLabelWidth, 435});
        addTextBox(name, {kRightFieldLeft, rightRow(row), kRightFieldWidth, kRowHeight}, labelName, text, style);
    };
    rightField("Text12", "Label13", "Tahrik verimi", 0, "0,9", ControlStyle::Normal);
    rightField("Text5", "Label14", "Gerekli Güç [kW]", 1, "", ControlStyle::Result);
    rightField("Text11", "Label15", kStartPowerLabel, 2, "", ControlStyle::Result);
    Control& startInfo = addButton("Command9", "", {8385, rightRow(2), kSmallButton, kSmallButton});
    startInfo.picture = app.picturePath("elv_bilgi.png");
    startInfo.accessibleName = std::string(kStartPowerLabel) + " Bilgi";
    startInfo.onClick = info(kWarningTitle, kStartPowerInfo);
    rightField("Text7", "Label16", "Gerekli Devir [d/d]", 3, "", ControlStyle::Result);

    addButton("Command1", "Hesapla", {kButtonLeft, 660, 1095, 975}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {kButtonLeft, 1740, 1095, 975}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {kButtonLeft, 2820, 1095, 975}).onClick = [this] { returnToMenu(); };
}

void ElevatorForm::load() {
    Control& elevators = control("Combo1");
    for (const auto& item : kElevatorKinds) elevators.items.emplace_back(item.text);
    elevators.setListText(elevators.text);
    Control& buckets = control("Combo3");
    for (const auto& item : kBucketKinds) buckets.items.emplace_back(item.text);
    buckets.setListText(buckets.text);
    // The form's own illustrations until a kind is chosen.
    control("Picture1").picture = app().picturePath("elv_tasarim.jpg");
    control("Picture2").picture = app().picturePath("elv_kepce_tasarim.jpg");
}

namespace {

// A kind list's click: shows the chosen kind's picture from the working
// folder. A text that is no item, or a picture file that is missing, leaves
// the picture as it was.
template <class Kind, std::size_t N>
void showKindPicture(App& app, Control& list, Control& picture, const std::array<KindItem<Kind>, N>& items) {
    list.fontName = "Batı";
    if (const auto* item = findKind(items, list.text)) {
        std::string path = app.picturePath(item->picture);
        if (!path.empty()) picture.picture = std::move(path);
    }
    list.fontName = "Türkçe";
}

}  // namespace

void ElevatorForm::elevatorKindClick() {
    returnToWorkingFolder();
    showKindPicture(app(), control("Combo1"), control("Picture1"), kElevatorKinds);
}

void ElevatorForm::bucketKindClick() {
    returnToWorkingFolder();
    showKindPicture(app(), control("Combo3"), control("Picture2"), kBucketKinds);
}

ElevatorCapacityForm& ElevatorForm::capacityDialog() {
    return app().form<ElevatorCapacityForm>(ElevatorCapacityForm::kName);
}

void ElevatorForm::calculateClick() {
    App& a = app();
    Control& elevators = control("Combo1");
    const auto* elevator = findKind(kElevatorKinds, elevators.text);
    if (!elevator) {
        a.message("Please select a valid elevator type", kWarningTitle);
        elevators.setListText(std::string(kElevatorKinds[0].text));
        return;
    }
    Control& buckets = control("Combo3");
    if (!findKind(kBucketKinds, buckets.text)) {
        a.message("Lütfen geçerli bir kepçe tipi seçiniz !", kWarningTitle);
        buckets.setListText(std::string(kBucketKinds[0].text));
        return;
    }

    auto read = [this](const char* name, NumberFieldRule rule) { return ReadNumberField(*this, control(name), rule); };
    const auto speed =
        read("Text4", {"Hız sayısal bir değer olmalı!", notPositive, "Hız pozitif bir değer olmalı!", 3});
    if (!speed) return;
    const auto capacity = readCapacity();
    if (!capacity) return;
    const auto height =
        read("Text1", {"Yükseklik sayısal bir değer olmalı!", notPositive, "Yükseklik pozitif bir değer olmalı!"});
    if (!height) return;
    const auto weight = read("Text9", {"Metre başına ağırlık sayısal bir değer olmalı!", notPositive,
                                       "Metre başına ağırlık pozitif bir değer olmalı!"});
    if (!weight) return;
    const auto takeUp = read("Text10", {"Toplam gergi kuvveti sayısal bir değer olmalı!", notPositive,
                                        "Toplam gergi kuvveti pozitif bir değer olmalı!"});
    if (!takeUp) return;
    const auto diameter =
        read("Text2", {"Tambur çapı sayısal bir değer olmalı!", notPositive, "Tambur çapı pozitif bir değer olmalı!"});
    if (!diameter) return;
    const auto ratio = read(
        "Text6", {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir değer olmalı !"});
    if (!ratio) return;
    const auto safety = read("Text8", {"Emniyet katsayısı sayısal bir değer olmalı!", notPositive,
                                       "Emniyet katsayısı pozitif bir değer olmalı!"});
    if (!safety) return;
    // An efficiency of exactly 1 is accepted.
    const auto efficiency = read("Text12", {"Efficiency must be a numerical value !", notAnEfficiency,
                                            "Verim 1 den küçük pozitif bir sayı olmalı!"});
    if (!efficiency) return;
    const auto bucket = capacityDialog().readForCaller(
        {"a Ölçüsü sayısal bir değer olmalı!", "a ölçüsü pozitif bir değer olmalı!",
         "L Uzunluğu sayısal bir değer olmalı!", "L Uzunluğu pozitif bir değer olmalı!"});
    if (!bucket) return;

    const ElevatorResult r = computeElevator({*speed, *capacity, *height, *weight, *takeUp, *diameter, *ratio, *safety,
                                              *efficiency, bucket->material->group, bucket->spacing, bucket->length});
    if (!allResultsFinite(*this, {r.power, r.startPower, r.shownSpeed})) return;
    control("Text5").text = formatNumber(r.power);
    control("Text11").text = formatNumber(r.startPower);
    control("Text7").text = formatNumber(r.shownSpeed);
    // Advice only: the results stand.
    if (speedTooHigh(elevator->kind, *speed)) a.message("Uyarı:Bu hız elevatör için çok yüksek", kWarningTitle);
}

void ElevatorForm::capacityClick() {
    if (!readSpeed("Sayısal bir hız değeri girilmelidir")) return;
    App& a = app();
    a.show(capacityDialog());
    a.setEnabled(*this, false);
}

std::optional<double> ElevatorForm::readSpeed(const char* notNumericMessage) {
    return ReadNumberField(*this, control("Text4"), {notNumericMessage, notPositive, "Hız pozitif bir değer olmalı!"});
}

std::optional<double> ElevatorForm::readCapacity() {
    return ReadNumberField(*this, control("Text3"),
                           {"Kapasite sayısal bir değer olmalı!", notPositive, "Kapasite pozitif bir değer olmalı!"});
}

}  // namespace zedezuva
