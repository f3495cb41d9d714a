/*
 * Builds the bucket elevator form's controls and runs its buttons: two kind lists that swap their
 * pictures, number fields checked in a fixed order, and a calculation that reads the capacity
 * dialog last and writes three result boxes. The capacity dialog is reached only through
 * capacityDialog, so one dialog object keeps its texts between uses. capacityClick opens it once
 * the speed is readable. The calculation and the take-up estimate read material, a and L back from
 * it. readCapacity gives the capacity field one refusal wording for the calculation and both
 * estimates.
 */
#include "elevators/elevator_form.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "elevators/elevator_calc.h"
#include "elevators/elevator_capacity_form.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "shell/result_guard.h"

namespace zedezuva {

namespace {

// Title of the weight and take-up info messages; the start-power info button uses kWarningTitle
// instead.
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

// These labels are also the accessible names of their estimate buttons and, with " Bilgi"
// appended, of their info buttons, so changing a label renames those buttons too.
constexpr const char* kWeightLabel = "Metre başına ağırlık [kg/m]";
constexpr const char* kTakeUpLabel = "Zincir/Kayış başına toplam gergi kuvveti[N]";
constexpr const char* kStartPowerLabel = "Gerekli Kalkış Gücü [kW]";

// A kind of a kind list with the picture that shows it.
template <class Kind>
struct Pictured {
    Kind kind;
    const char* picture;
};

// The first item's text equals the literal default the constructor gives Combo1, and
// calculateClick resets a refused text to it, so reordering the items means changing that literal
// as well.
constexpr ListItem<Pictured<ElevatorKind>> kElevatorKinds[] = {
    {"Kayışlı Elevatör", {ElevatorKind::Belt, "g1.jpg"}},
    {"Tek Zincirli Elevatör", {ElevatorKind::SingleChain, "g2.jpg"}},
    {"Çift Zincirli Elevatör", {ElevatorKind::DoubleChain, "g3.jpg"}},
};

// As with the elevator kinds, the first item's text must stay equal to the constructor's default
// for Combo3, which calculateClick also restores after a refusal.
constexpr ListItem<Pictured<BucketKind>> kBucketKinds[] = {
    {"Derin Kepçe", {BucketKind::Deep, "g6.jpg"}},
    {"Sığ Kepçe", {BucketKind::Shallow, "g4.jpg"}},
    {"V Kepçe", {BucketKind::V, "g5.jpg"}},
};

// The kind that a list text names; none when it names no item.
template <class Kind, std::size_t N>
std::optional<Kind> kindOf(const ListItem<Pictured<Kind>> (&items)[N], std::string_view text) {
    // findItem compares the whole text, so a typed text that names no item gives no kind rather
    // than a nearby one.
    const auto* item = findItem(items, text);
    return item ? std::optional<Kind>(item->value.kind) : std::nullopt;
}

// A kind list's pick: shows the picked kind's picture from the working
// folder. A picture file that is missing leaves the picture as it was.
template <class Kind, std::size_t N>
void showKindPicture(App& app, const Control& list, Control& picture, const ListItem<Pictured<Kind>> (&items)[N]) {
    if (const auto* item = findItem(items, list.text)) {
        std::string path = app.picturePath(item->value.picture);
        if (!path.empty()) picture.picture = std::move(path);
    }
}

// Left column: each label of one or two lines centred on its field, and up to
// two small square buttons right of the field.
constexpr FieldColumn kLeft{240, 3000, 3300, 1095, 315, 60, 435};
// The two small buttons are 315 square at 4440 and 4800, so the first ends at 4755 and leaves a 45
// gap before the second.
constexpr int kListWidth = 2115;
constexpr int kSmallButton = 315;
constexpr int kFirstSmallLeft = 4440;
constexpr int kSecondSmallLeft = 4800;
// Right column, below the two pictures.
constexpr FieldColumn kRight{5550, 1950, 7560, 780, 315, 60, 435};
constexpr CommandColumn kCommands{8760, 1095, 975, {660, 1740, 2820}};

// Left rows are 450 apart from 660. Row 5 is at 2910, so the weight's two label lines start at
// 2790 and 3015, each 225 high, and the first ends exactly where the second begins.
constexpr int leftRow(int row) {
    return 660 + row * 450;
}
// Right rows start at 2790, which is 180 below the pictures' bottom edge at 660 + 1950 = 2610.
constexpr int rightRow(int row) {
    return 2790 + row * 450;
}

}  // namespace

ElevatorForm::ElevatorForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Dikey Elevatörler", {0, 0, 10185, 5955},
                      {ElevatorCapacityForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Dikey Elevatörler ( 50 - 90 derece arası için geçerlidir )", {240, 120, 8300, 405},
             ControlStyle::Title);

    // A picture button without caption, announced by `name`.
    auto small = [this](const char* button, int left, int row, const char* picture,
                        const std::string& name) -> Control& {
        // The button is placed on a left row, so `small` only serves buttons beside left-column
        // fields; it returns the control so each call site attaches its own onClick.
        Control& b = addButton(button, "", {left, leftRow(row), kSmallButton, kSmallButton});
        b.picture = this->app().picturePath(picture);
        b.accessibleName = name;
        return b;
    };
    auto info = [this](const char* title, const char* text) {
        // The captured title and text point to the constant strings above, which live for the
        // whole program, so the handler can run at any later time.
        return [this, title, text] { this->app().message(text, title); };
    };

    onPick(addListField(kLeft, "Combo1", "Label2", "Elevatör Tipi", leftRow(0), kListWidth, "Kayışlı Elevatör"),
           [this] { elevatorKindClick(); });
    onPick(addListField(kLeft, "Combo3", "Label3", "Kepçe Tipi", leftRow(1), kListWidth, "Derin Kepçe"),
           [this] { bucketKindClick(); });
    addField(kLeft, "Text4", "Label4", "Kaldırma Hızı v [m/s]", leftRow(2));
    addField(kLeft, "Text3", "Label5", "Kapasite [t/saat]", leftRow(3));
    // The capacity button sits beside the capacity field on row 3 and goes through capacityClick,
    // which checks the speed first.
    small("Command4", kFirstSmallLeft, 3, "elv_kapasite.png", "Kapasite [t/saat]").onClick = [this] {
        capacityClick();
    };
    addField(kLeft, "Text1", "Label6", "Elevatör Yüksekliği  [m]", leftRow(4));
    // The weight's label has a second line of its own, so that the field is
    // announced by the first line alone.
    addLabel("Label7", kWeightLabel, {kLeft.labelLeft, leftRow(5) - 120, kLeft.labelWidth, 225});
    addLabel("Label8", "(Zincir/Kayış ve kepçe darası)", {kLeft.labelLeft, leftRow(5) + 105, kLeft.labelWidth, 225});
    // Label7 is passed as the box's label, so only the first line of the two-line caption
    // announces the field.
    addTextBox("Text9", {kLeft.fieldLeft, leftRow(5), kLeft.fieldWidth, kLeft.fieldHeight}, "Label7");
    small("Command6", kFirstSmallLeft, 5, "elv_tahmin.png", kWeightLabel).onClick = [this] { weightEstimateClick(); };
    small("Command8", kSecondSmallLeft, 5, "elv_bilgi.png", std::string(kWeightLabel) + " Bilgi").onClick =
        info(kInfoTitle, kWeightInfo);
    addField(kLeft, "Text10", "Label9", kTakeUpLabel, leftRow(6));
    small("Command5", kFirstSmallLeft, 6, "elv_tahmin.png", kTakeUpLabel).onClick = [this] { takeUpEstimateClick(); };
    small("Command7", kSecondSmallLeft, 6, "elv_bilgi.png", std::string(kTakeUpLabel) + " Bilgi").onClick =
        info(kInfoTitle, kTakeUpInfo);
    addField(kLeft, "Text2", "Label10", "Tambur Çapı D [mm]", leftRow(7));
    // Defaults are written with a decimal comma.
    addField(kLeft, "Text6", "Label11", "Tambur ile tahrik sistemi arasındaki tahvil", leftRow(8), "1");
    addField(kLeft, "Text8", "Label12", "Emniyet Katsayısı", leftRow(9), "1,2");

    addPictureBox("Picture1", {kRight.labelLeft, 660, 1500, 1950});
    addPictureBox("Picture2", {7140, 660, 1400, 1950});

    addField(kRight, "Text12", "Label13", "Tahrik verimi", rightRow(0), "0,9");
    addField(kRight, "Text5", "Label14", "Gerekli Güç [kW]", rightRow(1), "", ControlStyle::Result);
    addField(kRight, "Text11", "Label15", kStartPowerLabel, rightRow(2), "", ControlStyle::Result);
    // Placed by hand at 8385 rather than through `small`, because `small` only knows left rows;
    // its message also carries the warning title, unlike the two other info buttons.
    Control& startInfo = addButton("Command9", "", {8385, rightRow(2), kSmallButton, kSmallButton});
    startInfo.picture = app.picturePath("elv_bilgi.png");
    startInfo.accessibleName = std::string(kStartPowerLabel) + " Bilgi";
    startInfo.onClick = info(kWarningTitle, kStartPowerInfo);
    addField(kRight, "Text7", "Label16", "Gerekli Devir [d/d]", rightRow(3), "", ControlStyle::Result);

    addCommandButtons(kCommands, [this] { calculateClick(); });
}

void ElevatorForm::load() {
    // Both lists are filled from the same tables that findItem later searches, so every listed
    // entry passes the kind checks.
    fillList(control("Combo1"), kElevatorKinds);
    fillList(control("Combo3"), kBucketKinds);
    // The form's own illustrations until a kind is chosen.
    control("Picture1").picture = app().picturePath("elv_tasarim.jpg");
    control("Picture2").picture = app().picturePath("elv_kepce_tasarim.jpg");
}

void ElevatorForm::elevatorKindClick() {
    // Called before the lookup because showKindPicture resolves the picture file from the working
    // folder.
    returnToWorkingFolder();
    showKindPicture(app(), control("Combo1"), control("Picture1"), kElevatorKinds);
}

void ElevatorForm::bucketKindClick() {
    returnToWorkingFolder();
    showKindPicture(app(), control("Combo3"), control("Picture2"), kBucketKinds);
}

ElevatorCapacityForm& ElevatorForm::capacityDialog() {
    // Every use goes through this call, so the calculation and both buttons share the one dialog
    // and its stored texts.
    return app().form<ElevatorCapacityForm>(ElevatorCapacityForm::kName);
}

// Each check returns at once on failure, so later fields are left unread. The dialog's bucket
// fields are read last, so the dialog only comes into play once every field of this form has
// passed.
void ElevatorForm::calculateClick() {
    Control& elevators = control("Combo1");
    // The elevator item is kept for the speed advice at the end. The bucket kind below is only
    // checked and does not enter computeElevator.
    const auto* elevator = findItem(kElevatorKinds, elevators.text);
    if (!elevator) {
        refuseListText(*this, elevators, "Please select a valid elevator type", std::string(kElevatorKinds[0].text));
        return;
    }
    Control& buckets = control("Combo3");
    if (!findItem(kBucketKinds, buckets.text)) {
        refuseListText(*this, buckets, "Lütfen geçerli bir kepçe tipi seçiniz !", std::string(kBucketKinds[0].text));
        return;
    }
    // Every field goes through ReadNumberField with its own pair of refusal texts.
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

    // The material enters only through its group, next to the dialog's a and L.
    const ElevatorResult r = computeElevator({*speed, *capacity, *height, *weight, *takeUp, *diameter, *ratio, *safety,
                                              *efficiency, bucket->material->group, bucket->spacing, bucket->length});
    // If any of the three results is not finite, the function returns before writing, so all three
    // boxes keep what an earlier run left in them.
    if (!allResultsFinite(*this, {r.power, r.startPower, r.shownSpeed})) return;
    control("Text5").text = formatResult(r.power);
    control("Text11").text = formatResult(r.startPower);
    control("Text7").text = formatResult(r.shownSpeed);
    // Advice only: the results stand.
    if (speedTooHigh(elevator->value.kind, *speed)) {
        app().message("Uyarı:Bu hız elevatör için çok yüksek", kWarningTitle);
    }
}

// The speed must read as a positive number before the dialog opens, because the dialog proposes
// its fill ratio at this form's speed. A refused speed leaves both forms as they were; otherwise
// the dialog is shown first and this form is disabled after it.
void ElevatorForm::capacityClick() {
    if (!readSpeed("Sayısal bir hız değeri girilmelidir")) return;
    App& a = app();
    a.show(capacityDialog());
    a.setEnabled(*this, false);
}

// Callers choose only the not-numeric wording, and capacityClick and takeUpEstimateClick word it
// differently. The not-positive wording is fixed. calculateClick reads the same field with its own
// rule instead.
std::optional<double> ElevatorForm::readSpeed(const char* notNumericMessage) {
    return ReadNumberField(*this, control("Text4"), {notNumericMessage, notPositive, "Hız pozitif bir değer olmalı!"});
}

// Shared by the calculation and both estimate buttons, so the capacity is refused in the same
// words everywhere.
std::optional<double> ElevatorForm::readCapacity() {
    return ReadNumberField(*this, control("Text3"),
                           {"Kapasite sayısal bir değer olmalı!", notPositive, "Kapasite pozitif bir değer olmalı!"});
}

// The estimate buttons fill the weight per metre and the take-up force for a
// user without data of his own.
void ElevatorForm::weightEstimateClick() {
    // Only the capacity is checked. The kind lists are not refused here, so the estimate still
    // runs when a kind is unknown.
    const auto capacity = readCapacity();
    if (!capacity) return;
    // A typed kind that is no item gives the factor 0, hence the least estimate.
    const double factor =
        typeFactor(kindOf(kElevatorKinds, control("Combo1").text), kindOf(kBucketKinds, control("Combo3").text));
    // Finite for every capacity a double can hold.
    control("Text9").text = formatResult(weightPerMetreEstimate(factor, *capacity));
}

// The speed is checked before the dialog and the capacity after it, so a refused a or L takes the
// user to the dialog before any capacity warning appears. The box is written only if the force is
// finite.
void ElevatorForm::takeUpEstimateClick() {
    const auto speed = readSpeed("Hız sayısal bir değer olmalı!");
    if (!speed) return;
    const auto bucket = capacityDialog().readForCaller(
        {"a Uzunluğu sayısal bir değer olmalı!", "a Uzunluğu pozitif bir değer olmalı!",
         "L Uzunluğu sayısal bir değer olmalı!", "L Uzunluğu pozitif bir değer olmalı!"});
    if (!bucket) return;
    const auto capacity = readCapacity();
    if (!capacity) return;
    const double force =
        takeUpForceEstimate(bucket->material->group, bucket->spacing, bucket->length, *speed, *capacity);
    if (!allResultsFinite(*this, {force})) return;
    control("Text10").text = formatResult(force);
}

}  // namespace zedezuva
