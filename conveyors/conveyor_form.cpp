/*
 * Reads the conveyor form's load type, design and drive entries, builds a ConveyorInput, and shows
 * the required power and drum speed from computeConveyor. The load type list switches between the
 * capacity field with its dialog button and the piece mass and spacing fields. The design list
 * switches the belt mass and roller fields. calculateClick reads only the fields that the picked
 * load type and design use, and every other input stays at zero. The capacity button checks the
 * angle and speed, opens the capacity dialog and disables this form. With Check1 ticked, a
 * calculation hands its values to the start-up dialog.
 */
#include "conveyors/conveyor_form.h"

#include <optional>
#include <string>

#include "conveyors/conveyor_calc.h"
#include "conveyors/conveyor_capacity_form.h"
#include "conveyors/conveyor_startup_form.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "shell/result_guard.h"

namespace zedezuva {

namespace {

// Each load type is tied to its list text in kLoadTypes, and findItem needs that exact text.
enum class LoadType { Bulk, Pieces };
constexpr const char* kBulk = "Dökme yük";
constexpr const char* kPieces = "Parçalı yük";
constexpr ListItem<LoadType> kLoadTypes[] = {{kBulk, LoadType::Bulk}, {kPieces, LoadType::Pieces}};

// Shared by designClick and calculateClick, which both put back kRubberBeltDesign.
constexpr const char* kDesignMessage = "Lütfen geçerli bir konveyör tipi seçiniz !";
// The dot message of the belt, roller, length and capacity fields.
constexpr const char* kSpacedDotMessage = "Lütfen . yerine , kullanın  !";
// Below this required power the start-up time is worth checking.
constexpr double kSmallPowerKw = 0.18;

// Left column: each label centred on its field, a long one on two lines;
// the load type's label has one line.
constexpr FieldColumn kLeft{240, 2895, 3195, 675, 330, 75, 480};
// The first four values of kLeft, for the load type list, whose label stays on one line.
constexpr FieldColumn kLeftList{kLeft.labelLeft, kLeft.labelWidth, kLeft.fieldLeft, kLeft.fieldWidth};
// Right column, below the picture; the bearing list stands a little to the
// right of the other fields.
constexpr FieldColumn kRight{4020, 3330, 7410, 1335};
// Same as kRight except for the field's left edge.
constexpr FieldColumn kBearingRow{kRight.labelLeft, kRight.labelWidth, 7440, kRight.fieldWidth};
constexpr CommandColumn kCommands{9360, 1095, 975, {765, 1845, 2925}};

// Accepts 0 up to but not including 90. For example, 89,9 passes and 90 is refused.
bool angleRefused(double alpha) {
    return alpha < 0 || alpha >= 90;
}

// Used only by capacityClick. Its messages match those of calculateClick's angle rule.
const NumberFieldRule kCapacityAngleRule{"Açı sayısal bir değer olmalı  !", angleRefused,
                                         "Açı 0-90 derece arasında olmalı  !"};
// calculateClick's own speed rule adds a 3 that this rule leaves out.
const NumberFieldRule kCapacitySpeedRule{"Hız sayısal bir değer olmalı !", notPositive,
                                         "Hız pozitif bir değer olmalı !"};

}  // namespace

// Lays out and wires the controls; the lists stay empty until load fills them.
ConveyorForm::ConveyorForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Konveyörler", {0, 0, 10600, 7200},
                      {ConveyorCapacityForm::kName, ConveyorStartupForm::kName, LocatorForm::kName}) {
    addLabel("Label1", "Konveyörler", {300, 120, 2700, 400}, ControlStyle::Title);

    // Opens on bulk material, matching the fields that load disables.
    onPick(addListField(kLeftList, "Combo2", "Label2", "Yük tipi", 540, 1560, kBulk), [this] { loadTypeClick(); });
    addField(kLeft, "Text1", "Label3", "Eğim açısı [derece]", 1050);
    addField(kLeft, "Text4", "Label4", "Yük hızı v [m/s]", 1530);
    addField(kLeft, "Text3", "Label5", "Kapasite  [t/saat]", 2025);
    // Opens the capacity dialog, which hands its result back into Text3.
    Control& capacity = addButton("Command4", "", {3915, 2025, 375, 375});
    capacity.picture = app.picturePath("kon_kapasite.png");
    // A picture button, announced by the label of the field on its row.
    capacity.accessibleName = "Kapasite  [t/saat]";
    capacity.onClick = [this] { capacityClick(); };
    addField(kLeft, "Text11", "Label6", "Metre başına bant ağırlığı  [kg/m]", 2475);
    addField(kLeft, "Text18", "Label7", "Makaraların çapı [mm]", 3015);
    addField(kLeft, "Text17", "Label8", "Makaraların yataklama çapı [mm]", 3510);
    addField(kLeft, "Text12", "Label9", "Konveyör uzunluğu [m]", 3975);
    addField(kLeft, "Text2", "Label10", "Tahrik tamburu çapı  D [mm]", 4455);
    // The opening transmission is 1.
    addField(kLeft, "Text6", "Label11", "Tahrik sistemi ile tahrik tamburu arasındaki tahvil", 4950, "1");

    // Opens on the rubber belt, the only design for bulk material.
    onPick(addListField({4860, 1200, 6120, 4065}, "Combo4", "Label12", "Konveyör tipi", 90, 4065, kRubberBeltDesign),
           [this] { designClick(); });
    addPictureBox("Picture1", {4860, 540, 4095, 2280});
    addField(kRight, "Text13", "Label13", "Tek parça yükün ağırlığı  [kg]", 2925);
    addField(kRight, "Text14", "Label14", "Yükler arası minimum mesafe [m]", 3381);
    // The opening bearing has μ_b 0,005.
    addListField(kBearingRow, "Combo1", "Label15", "Destek makaraları yataklaması", 3825, 1900, "Bilyalı / Masuralı");
    // "Temiz" gives E = 1,2.
    addListField(kRight, "Combo3", "Label16", "Ortam durumu", 4230, kRight.fieldWidth, "Temiz");
    // Written with a comma. The value 1,2 lies inside the 1 to 3 range of the safety factor rule.
    addField(kRight, "Text8", "Label17", "Emniyet katsayısı", 4680, "1,2");
    addField(kRight, "Text9", "Label18", "Tahrik verimi", 5085, "0,8");

    // The result fields written by calculateClick.
    addField({1200, 2340, 3600, 900}, "Text5", "Label19", "Gerekli Güç [kW]", 5670, "", ControlStyle::Result);
    addField({1200, 2340, 3615, 900}, "Text7", "Label20", "Gerekli Devir [d/d]", 6075, "", ControlStyle::Result);
    // The box alone, its text on a label beside it.
    constexpr const char* kStartupQuestion = "Seçilen motor gücünü göre yaklaşık motor kalkış süresini hesapla";
    // When ticked, each calculation opens the start-up dialog with its values.
    Control& startup = addCheckBox("Check1", "", {4770, 5670, 255, 255});
    startup.accessibleName = kStartupQuestion;
    startup.buddy = "Label21";
    addLabel("Label21", kStartupQuestion, {5070, 5580, 5400, 480});
    // Start-up results; every calculation clears this field and Text16.
    addField({4560, 1560, 6165, 975}, "Text15", "Label22", "Kalkış zamanı [s]", 6075, "", ControlStyle::Result);
    addField({7185, 1560, 8775, 1095}, "Text16", "Label23", "Seçilen Güç [kW]", 6075, "", ControlStyle::Result);

    // The calculate button runs calculateClick.
    addCommandButtons(kCommands, [this] { calculateClick(); });
}

void ConveyorForm::load() {
    fillList(control("Combo2"), kLoadTypes);
    fillList(control("Combo3"), environments());
    fillList(control("Combo1"), supportBearings());
    fillList(control("Combo4"), conveyorDesigns());
    // The form opens for bulk material, which always travels on the rubber belt.
    setInput("Combo4", false);
    setInput("Text13", false);
    setInput("Text14", false);
    // kon1.jpg is the bulk material picture.
    control("Picture1").picture = app().picturePath("kon1.jpg");
}

// With empty set, the text is also cleared, so a switched-off field shows no old value.
void ConveyorForm::setInput(const char* name, bool enabled, bool empty) {
    Control& c = control(name);
    c.setInputEnabled(enabled);
    if (empty) c.text.clear();
}

// Runs when a load type is picked from its list.
void ConveyorForm::loadTypeClick() {
    // Goes back to the working folder before a picture is set.
    returnToWorkingFolder();
    const ListItem<LoadType>* loadType = findItem(kLoadTypes, control("Combo2").text);
    // An unlisted text counts as not bulk.
    const bool bulk = loadType && loadType->value == LoadType::Bulk;
    // Only a listed type resets the design and re-enables the belt and roller fields. An unlisted
    // text skips this block, yet still clears and disables the capacity and enables the piece
    // fields.
    if (loadType) {
        control("Picture1").picture = app().picturePath(bulk ? "kon1.jpg" : "kon2.jpg");
        // Bulk keeps the rubber belt locked. For piece goods it is only the starting choice.
        control("Combo4").setListText(kRubberBeltDesign);
        setInput("Combo4", !bulk);
        for (const char* name : {"Text11", "Text17", "Text18"}) setInput(name, true);
    }
    // Only bulk material is given by its capacity; only piece goods by their pieces.
    setInput("Text3", bulk, !bulk);
    control("Command4").enabled = bulk;
    setInput("Text13", !bulk);
    setInput("Text14", !bulk);
}

// Runs when a design is picked from its list.
void ConveyorForm::designClick() {
    // Runs only when the design list is enabled, which happens for piece goods.
    Control& designBox = control("Combo4");
    const ConveyorDesignEntry* design = findItem(conveyorDesigns(), designBox.text);
    if (!design) {
        refuseListText(*this, designBox, kDesignMessage, kRubberBeltDesign);
        return;
    }
    // The picture comes from the current folder as it stands.
    const char* picture = design->design == ConveyorDesign::RubberBelt    ? "kon2.jpg"
                          : design->design == ConveyorDesign::PlasticBelt ? "kon7.jpg"
                                                                          : "kon6.jpg";
    control("Picture1").picture = app().picturePath(picture);
    // The start-up dialog opens anew, with roller fields that fit the design.
    app().unload(ConveyorStartupForm::kName);
    // For example, the plastic belt clears and disables both roller fields but keeps the belt
    // mass. The chain designs clear all three fields.
    const bool rollers = design->design == ConveyorDesign::RubberBelt;
    const bool belt = rollers || design->design == ConveyorDesign::PlasticBelt;
    setInput("Text17", rollers, !rollers);
    setInput("Text18", rollers, !rollers);
    setInput("Text11", belt, !belt);
}

// Only angle and speed are checked before the dialog opens, because it reads them from this form
// itself.
void ConveyorForm::capacityClick() {
    // Angle and speed are read with two decimals here.
    if (!ReadNumberField(*this, control("Text1"), kCapacityAngleRule)) return;
    if (!ReadNumberField(*this, control("Text4"), kCapacitySpeedRule)) return;
    App& a = app();
    // Loads the dialog if needed and shows it, then disables this form while it is open.
    a.show(a.load(ConveyorCapacityForm::kName));
    a.setEnabled(*this, false);
}

// The fields are read in a fixed order, and the first refusal stops the calculation with nothing
// shown.
void ConveyorForm::calculateClick() {
    App& a = app();
    Control& designBox = control("Combo4");
    const ConveyorDesignEntry* design = findItem(conveyorDesigns(), designBox.text);
    if (!design) {
        refuseListText(*this, designBox, kDesignMessage, kRubberBeltDesign);
        return;
    }
    Control& loadTypeBox = control("Combo2");
    const ListItem<LoadType>* loadType = findItem(kLoadTypes, loadTypeBox.text);
    if (!loadType) {
        refuseListText(*this, loadTypeBox, "Lütfen geçerli bir yük tipi seçiniz !", kBulk);
        return;
    }
    const bool bulk = loadType->value == LoadType::Bulk;
    const bool rollers = design->design == ConveyorDesign::RubberBelt;
    const bool belt = rollers || design->design == ConveyorDesign::PlasticBelt;

    ConveyorInput in{};
    in.design = design->design;
    // Writes the target only when the value passes, and returns whether it passed.
    auto read = [this](const char* name, double& target, NumberFieldRule rule) {
        const auto value = ReadNumberField(*this, control(name), rule);
        if (value) target = *value;
        return value.has_value();
    };
    if (!read("Text1", in.angle,
              {"Açı sayısal bir değer olmalı  !", angleRefused, "Açı 0-90 derece arasında olmalı  !"}))
        return;
    // A zero speed is refused here, though the capacity dialog accepts it.
    if (!read("Text4", in.speed, {"Hız sayısal bir değer olmalı !", notPositive, "Hız pozitif bir değer olmalı !", 3}))
        return;
    // Only bulk material is read by its capacity. For piece goods, in.bulk stays empty.
    if (bulk) {
        BulkLoad load{};
        if (!read("Text3", load.capacity,
                  {"Kapasite sayısal bir değer olmalı !", notPositive, "Kapasite pozitif bir değer olmalı !", 2,
                   kSpacedDotMessage}))
            return;
        in.bulk = load;
    }
    // Chain designs have no belt and keep q_B at 0, so their moving mass is q_L · L.
    if (belt && !read("Text11", in.beltMass,
                      {"Metre başına bant ağırlığı sayısal bir değer olmalı !", notPositive,
                       "Metre başına bant ağırlığı pozitif bir değer olmalı !", 2, kSpacedDotMessage}))
        return;
    // Only the rubber belt runs on rollers, and only its friction formula uses d_R and d_b.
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
    // Accepts 1 up to but not including 3. For example, 3 is refused.
    if (!read("Text8", in.safetyFactor,
              {"Emniyet katsayısı sayısal bir değer olmalı !", [](double k) { return k < 1 || k >= 3; },
               "Emniyet katsayısı 1 ile 3 arasında olmalı !"}))
        return;
    // Piece fields are read after the drive fields, so their refusals come later.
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
    // The bearing is read for every design, but only the rubber belt formula uses μ_b.
    Control& bearingBox = control("Combo1");
    const ListItem<double>* bearing = findItem(supportBearings(), bearingBox.text);
    if (!bearing) {
        refuseListText(*this, bearingBox, "Destek makarası yataklaması geçerli bir seçim değil !",
                       "Bilyalı / Masuralı");
        return;
    }
    in.bearingFriction = bearing->value;
    Control& environmentBox = control("Combo3");
    const ListItem<double>* environment = findItem(environments(), environmentBox.text);
    if (!environment) {
        // Put back to "Tozlu", not to the opening "Temiz".
        refuseListText(*this, environmentBox, "Ortam durumu geçerli bir seçim değil !", "Tozlu");
        return;
    }
    in.environment = environment->value;
    if (!read("Text9", in.efficiency,
              {"Verim sayısal bir değer olmalı !", notAnEfficiency,
               "Tahrik verimi 0-1 aralığında pozitif bir sayı olmalı !"}))
        return;

    const ConveyorResult r = computeConveyor(in);
    // v/F is checked because it goes to the start-up dialog and becomes infinite when the force is
    // 0.
    if (!allResultsFinite(*this, {r.power, r.drumSpeed, r.movingMass, in.speed / r.force}, kUncomputableMessage))
        return;
    // Rounded once, half to even, to three decimals. The same rounded value is shown, compared
    // with kSmallPowerKw and handed on.
    const double power = roundHalfEven(r.power, 3);
    control("Text5").text = formatResult(power);
    control("Text7").text = formatResult(r.drumSpeed, 2);
    // Start-up results belong to the calculation they were made for.
    control("Text15").text.clear();
    control("Text16").text.clear();

    if (control("Check1").value) {
        // Obtains the start-up dialog, which designClick may have unloaded after a design change.
        auto& dialog = a.form<ConveyorStartupForm>(ConveyorStartupForm::kName);
        a.show(dialog);
        a.setEnabled(*this, false);
        // Hands over d_R, the moving mass, v/F, D and the rounded power as number texts, after the
        // dialog is shown and this form disabled.
        dialog.takeOver({formatNumber(in.rollerDiameter), formatNumber(r.movingMass), formatNumber(in.speed / r.force),
                         formatNumber(in.drumDiameter), formatNumber(power)});
    } else if (rollers && power < kSmallPowerKw) {
        a.message("Gerekli güç çok ufak, kalkış zamanının hesaplanması tavsiye edilir !");
    }
}

}  // namespace zedezuva
