/*
 * A dialog that computes one bucket's load and the elevator capacity. Its inputs are a material
 * from the list, the bucket spacing a, the length L, either the bucket weight or the volume as the
 * option buttons choose, and a fill ratio. Calculate also reads the speed field of the elevator
 * form that opened the dialog. It fills the field that was not typed and the capacity field, and
 * Accept hands that capacity's text back into the elevator form's Text3. The elevator form can
 * also call readForCaller to take the material, a and L from here, and the dialog is shown
 * whenever one of them is refused.
 */
#include "elevators/elevator_capacity_form.h"

#include <string>

#include "elevators/elevator_form.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "shell/result_guard.h"

namespace zedezuva {

namespace {

// This is the list's starting text, and it is also given to refuseListText when a typed material
// matches no list entry.
constexpr const char* kDefaultMaterial = "Kuru kum";

// Labels of one line, as high as their fields.
constexpr FieldColumn kFields{120, 1500, 1680, 1095, 315, 0, 315};
constexpr int kOptionLeft = 2835;
constexpr int kButtonTop = 3255;

// Rows start at 180 and are 405 apart, so row 3, the load weight, sits at 180 + 3 × 405 = 1395.
constexpr int rowTop(int row) {
    return 180 + row * 405;
}

}  // namespace

ElevatorCapacityForm::ElevatorCapacityForm(App& app)
    : DialogForm(app, kName, "DORVAK ZEDEZUVA - Kapasite hesabı", {0, 0, 6800, 4300}, ElevatorForm::kName) {
    addListField(kFields, "Combo1", "Label1", "Malzeme", rowTop(0), 2535, kDefaultMaterial);
    addField(kFields, "Text1", "Label2", "a [m]", rowTop(1), "0,25");
    addField(kFields, "Text2", "Label3", "L [m]", rowTop(2), "0,25");
    addField(kFields, "Text5", "Label4", "Yük ağırlığı [kg]", rowTop(3));
    // The option buttons carry no caption: each is announced by the field it enables.
    addOptionButton("Option2", "", {kOptionLeft, rowTop(3), 255, kFields.fieldHeight}, 1, true).accessibleName =
        "Yük ağırlığı [kg]";
    addField(kFields, "Text3", "Label5", "Hacim V [cm^3]", rowTop(4));
    addOptionButton("Option1", "", {kOptionLeft, rowTop(4), 255, kFields.fieldHeight}, 1, false).accessibleName =
        "Hacim V [cm^3]";
    addField(kFields, "Text4", "Label6", "Doluluk oranı", rowTop(5), "0,7");
    // The button is 345 high against the field's 315, so starting 15 higher centres it on the fill
    // ratio field.
    Control& propose = addButton("Command1", "", {kOptionLeft, rowTop(5) - 15, 345, 345});
    propose.accessibleName = "Doluluk oranı";
    propose.picture = app.picturePath("elv_oneri.png");
    propose.onClick = [this] { proposeFillRatio(); };
    addField(kFields, "Text6", "Label7", "Kapasite [t/saat]", rowTop(6), "", ControlStyle::Result);

    addPictureBox("Picture1", {3480, rowTop(1), 3060, 2415}).picture = app.picturePath("elv_kepce_olcu.jpg");

    addButton("Command2", "Hesapla", {780, kButtonTop, 1215, 375}).onClick = [this] { calculateClick(); };
    addButton("Command4", "Kabul Et", {2670, kButtonTop, 1215, 375}).onClick = [this] { acceptClick(); };
    addButton("Command3", "İptal", {4560, kButtonTop, 1215, 375}).onClick = [this] { hideAndEnableCaller(); };

    // Each option button switches which of the weight and volume fields takes input.
    control("Option1").onClick = [this] { weightMode(false); };
    control("Option2").onClick = [this] { weightMode(true); };
}

// Every load refills the material list, empties the weight and returns to weight mode. The
// spacing, length, volume, fill ratio and capacity keep their text.
void ElevatorCapacityForm::load() {
    fillList(control("Combo1"), elevatorMaterials());
    control("Text5").text.clear();
    weightMode(true);
}

// The weight is typed in weight mode and the volume in volume mode; the other
// field shows the result and is greyed.
void ElevatorCapacityForm::weightMode(bool on) {
    // The disabled field gets the light grey background.
    control("Text5").setInputEnabled(on, Background::LightGrey);
    control("Text3").setInputEnabled(!on, Background::LightGrey);
}

void ElevatorCapacityForm::proposeFillRatio() {
    Control& materials = control("Combo1");
    materials.fontName = "Batı";
    const ElevatorMaterial* material = findItem(elevatorMaterials(), materials.text);
    // A material with no proposed ratio, or text that matches no material, leaves the fill ratio
    // as it is.
    if (material && material->proposedFillRatio) control("Text4").text = material->proposedFillRatio;
    materials.fontName = "Türkçe";
}

const ElevatorMaterial* ElevatorCapacityForm::readMaterial() {
    Control& materials = control("Combo1");
    const ElevatorMaterial* material = findItem(elevatorMaterials(), materials.text);
    if (!material) refuseListText(*this, materials, "Lütfen geçerli bir malzeme seçiniz!", kDefaultMaterial);
    return material;
}

// The elevator form may call this while the dialog is hidden, so each refusal shows the dialog.
// After a material refusal the focus is also set on the list.
std::optional<BucketFields> ElevatorCapacityForm::readForCaller(const BucketFieldMessages& messages) {
    App& a = app();
    const ElevatorMaterial* material = readMaterial();
    if (!material) {
        a.show(*this);
        a.setFocus(*this, control("Combo1"));
        return std::nullopt;
    }
    const auto spacing = ReadNumberField(*this, control("Text1"),
                                         {messages.spacingNotNumeric, notPositive, messages.spacingNotPositive});
    if (!spacing) {
        a.show(*this);
        return std::nullopt;
    }
    const auto length =
        ReadNumberField(*this, control("Text2"), {messages.lengthNotNumeric, notPositive, messages.lengthNotPositive});
    if (!length) {
        a.show(*this);
        return std::nullopt;
    }
    return BucketFields{material, *spacing, *length};
}

void ElevatorCapacityForm::calculateClick() {
    App& a = app();
    Form* elevator = a.find(caller());
    // The dialog lives only while the elevator form is loaded.
    if (!elevator) return;
    // The speed is the elevator form's own field: while it is read that form
    // is enabled, so that a refusal can put the focus there.
    a.setEnabled(*elevator, true);
    const auto speed = ReadNumberField(*elevator, elevator->control("Text4"),
                                       {"Hız sayısal bir değer olmalı!", notPositive, "Hız pozitif bir değer olmalı!"});
    // A refused speed returns at once and leaves the elevator form enabled.
    if (!speed) return;
    // The elevator form is disabled again so that only this dialog takes input.
    a.setEnabled(*elevator, false);

    const ElevatorMaterial* material = readMaterial();
    if (!material) return;
    auto read = [this](const char* name, const char* notNumeric, const char* notPositiveMessage) {
        return ReadNumberField(*this, control(name), {notNumeric, notPositive, notPositiveMessage});
    };
    const auto spacing = read("Text1", "a Uzunluğu sayısal bir değer olmalı!", "a Uzunluğu pozitif bir değer olmalı!");
    if (!spacing) return;
    if (!read("Text2", "L Uzunluğu sayısal bir değer olmalı!", "L Uzunluğu pozitif  bir değer olmalı!")) return;
    // Option1 is the volume button, so a set value means the volume is typed.
    const bool volumeMode = control("Option1").value;
    const auto load = volumeMode
                          ? read("Text3", "Hacim sayısal bir değer olmalı!", "Hacim pozitif bir değer olmalı!")
                          : read("Text5", "Ağırlık sayısal bir değer olmalı!", "Ağırlık pozitif bir değer olmalı!");
    if (!load) return;
    // The fill ratio has no upper limit.
    const auto fillRatio =
        read("Text4", "Doluluk oranı sayısal bir değer olmalı!", "Doluluk oranı pozitif bir değer olmalı!");
    if (!fillRatio) return;

    // For example, 10 kg of dry sand (γ = 15) gives 10 / (15000 / 9,81) × 10⁶ ≈ 6540 cm³. With
    // fill 0,7, v = 1 m/s and a = 0,25 m the capacity is 10 × 0,7 × 1 / 0,25 × 3,6 = 100,8 t/h.
    const double weight = volumeMode ? bucketWeight(*load, material->unitWeight) : *load;
    const double volume = volumeMode ? *load : bucketVolume(*load, material->unitWeight);
    const double capacity = bucketCapacity(weight, *fillRatio, *speed, *spacing);
    // No field is written unless all three results are finite.
    if (!allResultsFinite(*this, {weight, volume, capacity})) return;
    // The typed load stays as typed; the other one shows the result.
    if (volumeMode) {
        control("Text5").text = formatResult(weight, 2);
    } else {
        control("Text3").text = formatResult(volume, 2);
    }
    // The capacity is shown with no decimal places.
    control("Text6").text = formatResult(capacity, 0);
}

void ElevatorCapacityForm::acceptClick() {
    // Accept reads and computes nothing. It hands back the capacity field's text as it stands,
    // which is the last calculated capacity, or empty before any calculation.
    handBack({{"Text3", control("Text6").text}});
}

}  // namespace zedezuva
