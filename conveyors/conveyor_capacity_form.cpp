/*
 * Checks the capacity dialog's entries, builds a CapacityInput from them and shows the result of
 * computeCapacity in Text5. The conveyor angle and speed come from the calling form's Text1 and
 * Text4. The material and belt width come from this dialog's lists. Picking a trough shape in
 * Combo2 decides which of the middle roller length, its proposal button and the roller angle take
 * input. calculateClick reads only the fields that the picked shape uses, so the others stay at
 * zero in the input. load stores the current folder in uygpath_, and shapeClick returns to that
 * folder before it sets a picture.
 */
#include "conveyors/conveyor_capacity_form.h"

#include <filesystem>

#include "conveyors/capacity_calc.h"
#include "conveyors/conveyor_form.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/number_text.h"
#include "shell/path_text.h"
#include "shell/read_number_field.h"
#include "shell/result_guard.h"

namespace zedezuva {

namespace {

// Shared by the proposal button and the calculation, which both refuse an unlisted belt width and
// put back "500".
constexpr const char* kWidthMessage = "Lütfen geçerli bir genişlik seçiniz!";
// Must match the flat entry of troughShapes exactly, since findItem looks items up by their exact
// text; it is both the opening pick and the text put back after a refusal.
constexpr const char* kFlat = "Düz";

// The lists have labels of one line; a long field label wraps onto two lines
// centred on its field.
constexpr FieldColumn kLists{120, 1860, 2040, 1155};
constexpr FieldColumn kFields{120, 1860, 2040, 1155, 330, 60, 450};
// Shared top edge of the three command buttons.
constexpr int kButtonTop = 3330;

}  // namespace

ConveyorCapacityForm::ConveyorCapacityForm(App& app)
    : DialogForm(app, kName, "DORVAK ZEDEZUVA - Kapasite Hesabı", {0, 0, 6900, 4400}, ConveyorForm::kName) {
    // The opening texts must match list entries exactly; "Kuru kum" is the first material and
    // "500" the first belt width.
    addListField(kLists, "Combo1", "Label1", "Malzeme", 360, 1695, "Kuru kum");
    // Picking a shape runs shapeClick, which switches the roller fields on or off.
    onPick(addListField(kLists, "Combo2", "Label2", "Konveyör tipi", 840, 1695, kFlat), [this] { shapeClick(); });
    addListField(kLists, "Combo3", "Label3", "Kayış eni B [mm]", 1320, 1215, "500");
    addField(kFields, "Text2", "Label4", "Orta merdane eni [mm]", 1800);
    // Copies the proposed middle roller length for the chosen belt width into Text2.
    Control& propose = addButton("Command6", "", {3240, 1800, 375, 375});
    propose.picture = app.picturePath("kon_merdane.png");
    // A picture button, announced by the label of the field on its row.
    propose.accessibleName = "Orta merdane eni [mm]";
    propose.onClick = [this] { proposeMiddleRollerClick(); };
    addField(kFields, "Text3", "Label5", "Merdane eğimi [derece]", 2280);
    // The opening "1" lies inside the 0,5 to 1 range that calculateClick accepts.
    addField(kFields, "Text4", "Label6", "Yük boşaltma verimi", 2760, "1");

    // Shows the picture of the picked trough shape.
    addPictureBox("Picture1", {3960, 360, 2505, 1470});
    // The result's label stands a little below its field.
    addField({3450, 1650, 5160, 1215, 330, -15}, "Text5", "Label7", "Kapasite [ton/saat]", 2745, "",
             ControlStyle::Result)
        .background = Background::Neutral;

    addButton("Command1", "Hesapla", {1215, kButtonTop, 1215, 375}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Kabul Et", {2610, kButtonTop, 1215, 375}).onClick = [this] { acceptClick(); };
    // Cancel hands nothing back.
    addButton("Command3", "İptal", {4200, kButtonTop, 1215, 375}).onClick = [this] { hideAndEnableCaller(); };
}

// The lists are filled here, not in the constructor. If current_path fails, the error_code
// overload returns an empty path, so uygpath_ is stored empty.
void ConveyorCapacityForm::load() {
    std::error_code ec;
    uygpath_ = pathText(std::filesystem::current_path(ec));
    fillList(control("Combo1"), conveyorMaterials());
    fillList(control("Combo2"), troughShapes());
    fillList(control("Combo3"), beltWidths());
    // The dialog opens for the flat belt: no middle roller, no roller angle.
    setInput("Text2", false);
    setInput("Text3", false);
    // Only the three-roller trough has a middle roller to propose.
    control("Command6").enabled = false;
    // kon5.jpg is the flat shape's picture in the shape table.
    control("Picture1").picture = app().picturePath("kon5.jpg");
}

// Enabled inputs have the window background, disabled ones the light grey of
// an inactive border.
void ConveyorCapacityForm::setInput(const char* name, bool enabled) {
    control(name).setInputEnabled(enabled, Background::LightGrey);
}

// Runs when a shape is picked from its list.
void ConveyorCapacityForm::shapeClick() {
    std::error_code ec;
    // Errors are caught in ec and ignored, so a failed change leaves the current folder as it was.
    std::filesystem::current_path(textPath(uygpath_), ec);
    // A typed text that is not in the list finds nothing, and the fields and picture stay as they
    // were.
    if (const TroughShapeEntry* shape = findItem(troughShapes(), control("Combo2").text)) {
        control("Picture1").picture = app().picturePath(shape->picture);
        switch (shape->shape) {
            case TroughShape::Flat:
                setInput("Text2", false);
                // The roller angle field keeps its background.
                control("Text3").enabled = false;
                control("Command6").enabled = false;
                break;
            // Two rollers form a trough without a middle roller, so computeCapacity gets l_M = 0
            // and only the angle.
            case TroughShape::TwoRollers:
                setInput("Text2", false);
                control("Command6").enabled = false;
                setInput("Text3", true);
                break;
            case TroughShape::ThreeRollers:
                setInput("Text2", true);
                setInput("Text3", true);
                control("Command6").enabled = true;
                break;
        }
    }
}

// Takes the proposal from the belt width table. For example, width 800 puts 315 into Text2.
void ConveyorCapacityForm::proposeMiddleRollerClick() {
    Control& widthBox = control("Combo3");
    if (const BeltWidth* width = findItem(beltWidths(), widthBox.text)) {
        control("Text2").text = formatNumber(width->middleRollerLength);
        return;
    }
    refuseListText(*this, widthBox, kWidthMessage, "500");
}

bool ConveyorCapacityForm::readConveyorAngleAndSpeed(double& angle, double& speed) {
    App& a = app();
    // With no loaded caller, the calculation stops without a message.
    Form* conveyor = a.find(caller());
    if (!conveyor) return false;
    a.setEnabled(*conveyor, true);
    const auto alpha = ReadNumberField(*conveyor, conveyor->control("Text1"),
                                       {"Açı sayısal bir değer olmalı!", [](double v) { return v < 0 || v >= 90; },
                                        "Açı 0-90 derece arasında olmalı !"});
    if (!alpha) return false;
    // A speed of 0 is accepted here.
    const auto v = ReadNumberField(
        *conveyor, conveyor->control("Text4"),
        {"Hız sayısal bir değer olmalı!", [](double x) { return x < 0; }, "Hız pozitif bir sayı olmalı!"});
    if (!v) return false;
    // The form is disabled again only after both values pass. After a refusal it stays enabled, so
    // the user can correct it there.
    a.setEnabled(*conveyor, false);
    angle = *alpha;
    speed = *v;
    return true;
}

void ConveyorCapacityForm::calculateClick() {
    CapacityInput in{};
    // The conveyor form's values come first, so their refusals come before any of this dialog's
    // own.
    if (!readConveyorAngleAndSpeed(in.conveyorAngle, in.speed)) return;

    Control& materialBox = control("Combo1");
    const ConveyorMaterial* material = findItem(conveyorMaterials(), materialBox.text);
    if (!material) {
        refuseListText(*this, materialBox, "Lütfen geçerli bir malzeme seçiniz!", "Kuru kum");
        return;
    }
    Control& shapeBox = control("Combo2");
    const TroughShapeEntry* shape = findItem(troughShapes(), shapeBox.text);
    if (!shape) {
        refuseListText(*this, shapeBox, "Lütfen geçerli bir konveyör tipi seçiniz !", kFlat);
        return;
    }
    Control& widthBox = control("Combo3");
    const BeltWidth* width = findItem(beltWidths(), widthBox.text);
    if (!width) {
        refuseListText(*this, widthBox, kWidthMessage, "500");
        return;
    }
    // For example, B = 1000 gives 0,9·1000 − 50 = 850, and B = 2000 gives 2000 − 250 = 1750.
    in.usableWidth = usableWidth(width->width);
    const double b = in.usableWidth;
    // The middle roller length is read only for three rollers. Other shapes keep l_M at 0.
    if (shape->shape == TroughShape::ThreeRollers) {
        const auto lM = ReadNumberField(*this, control("Text2"),
                                        {"Merdane uzunluğu sayısal bir değer olmalı!", [](double v) { return v < 0; },
                                         "Merdane boyu pozitif bir değer olmalı!"});
        if (!lM) return;
        // A middle roller equal to b is accepted; then b − l_M is 0 and the trough area is 0.
        if (*lM > b) {
            refuseField(*this, control("Text2"), "Daha ufak bir w değeri seçiniz!");
            return;
        }
        in.middleRollerLength = *lM;
    }
    // Two and three rollers read λ, which may be from 0 to 85. A flat belt keeps λ at 0.
    if (shape->shape != TroughShape::Flat) {
        const auto lambda =
            ReadNumberField(*this, control("Text3"),
                            {"Merdane eğimi sayısal bir değer olmalı!", [](double v) { return v < 0 || v > 85; },
                             "Merdane eğimi 0-85 aralığında olmalı!"});
        if (!lambda) return;
        in.rollerAngle = *lambda;
    }
    const auto phi =
        ReadNumberField(*this, control("Text4"),
                        {"Yükleme verimi sayısal bir değer olmalı!", [](double v) { return v < 0.5 || v > 1; },
                         "Yükleme verimi 0,5 ile 1 arasında olmalı!"});
    if (!phi) return;
    in.loadingEfficiency = *phi;
    // The material's angle and weight come from its list entry, not from a field.
    in.materialAngle = material->angle;
    in.specificWeight = material->specificWeight;

    // No result means the incline is steeper than the material angle on a belt without a trough.
    const auto result = computeCapacity(in);
    if (!result) {
        app().message("Konveyör eğim açısı çok yüksek. Malzeme geri kayıyor. Daha düşük eğim aöısı kullanın!",
                      kApplicationTitle);
        return;
    }
    if (!allResultsFinite(*this, {result->capacity}, kUncomputableMessage)) return;
    // Text5 changes only here, so a refused or uncomputable calculation leaves the previous result
    // in place.
    control("Text5").text = formatResult(result->capacity, 0);
}

// Hands the text of Text5 back as Text3, the conveyor form's capacity field.
void ConveyorCapacityForm::acceptClick() {
    // Copied as it stands, also when nothing was calculated yet.
    handBack({{"Text3", control("Text5").text}});
}

}  // namespace zedezuva
