/*
 * Builds the liquid mixer form and turns its entries into the drive's power and speed through
 * computeMixer. Picking a liquid writes its density, viscosity and temperature and decides which
 * of these fields take input. Picking a temperature refills the viscosity from the table, and
 * picking an impeller type changes the w caption and the picture. calculateClick checks the two
 * lists, reads the numbers in a fixed order and stops at the first refusal, so earlier results
 * stay. The viscosity comes from the pulp's power law at the typed speed or from its field, and is
 * written back with the results.
 */
#include "mixers/mixer_form.h"

#include "mixers/mixer_calc.h"
#include "shell/app.h"
#include "shell/list_table.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

namespace {

// The entries on the left, the efficiency and the results on the right, each
// label as high as its field.
constexpr FieldColumn kEntryColumn{240, 3840, 4140, 1215, 315, 0, 315};
constexpr FieldColumn kResultColumn{6480, 1800, 8310, 750, 315, 0, 315};
// The density is labelled by its unit, right of the field.
constexpr FieldColumn kDensityColumn{5415, 900, 4140, 1215, 315, 0, 315};
constexpr int kListWidth = 2265;
constexpr CommandColumn kCommands{9135, 1095, 975, {225, 1260, 2295}};

// The top of a row of both columns.
constexpr int row(int index) {
    // Rows are 375 apart, starting at 720: row(0) = 720 and row(11) = 4845.
    return 720 + index * 375;
}

// The picture shown before an impeller type is chosen: a tank with its
// agitator.
constexpr const char* kDesignPicture = "karistirici.jpg";

constexpr const char* kBladeHeightCaption = "Kanat yüksekliği [mm]";
constexpr const char* kPitchCaption = "Hatve [mm]";

// Only the own-values liquid enables the density and viscosity fields, on yellow; for every other
// liquid they are disabled on the button colour.
void setOwnValueField(Control& field, bool ownValues) {
    field.enabled = ownValues;
    field.background = ownValues ? Background::Yellow : Background::ButtonFace;
}

}  // namespace

MixerForm::MixerForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Sıvı Karıştırıcılar", {0, 0, 10500, 6350}, {LocatorForm::kName}) {
    addLabel("Label1", "Sıvı Karıştırıcılar", {240, 120, 4500, 480}, ControlStyle::Title);

    // A remark right of an estimated result.
    auto approximation = [this](const char* name, int index) {
        // Placed at the density column's label position, on the row of the estimated field.
        addLabel(name, "(Yaklaşım)", {kDensityColumn.labelLeft, row(index), 1000, kEntryColumn.fieldHeight});
    };

    // The list starts on "Su", so the density, viscosity and temperature below start with water's
    // values.
    onPick(addListField(kEntryColumn, "Combo2", "Label2", "Karıştırılan sıvı", row(0), kListWidth, "Su"),
           [this] { liquidPicked(); });
    // Disabled from the start to match "Su"; setOwnValueField enables it only for own values.
    addField(kDensityColumn, "Text11", "Label3", "kg/m^3", row(1), "1000").setInputEnabled(false);
    onPick(addListField(kEntryColumn, "Combo1", "Label4", "Kanat tipi", row(2), kListWidth, "6 Kanat"),
           [this] { impellerPicked(); });
    addField(kEntryColumn, "Text2", "Label5", "Kanat çapı Da [mm]", row(3));
    addField(kEntryColumn, "Text1", "Label6", "Kazan çapı Dt [mm]", row(4));
    // The blade height and baffle width are results of the calculation, not entries.
    addField(kEntryColumn, "Text10", "Label7", "Kanat yüksekliği  w [mm]", row(5)).setInputEnabled(false);
    approximation("Label8", 5);
    addField(kEntryColumn, "Text12", "Label9", "Dalga kırıcı genişliği J [mm]", row(6)).setInputEnabled(false);
    approximation("Label10", 6);
    // Unlike the other lists, a picked temperature sets no font.
    addListField(kEntryColumn, "Combo3", "Label11", "Karıştırma sıcaklığı [Derece].", row(7), kEntryColumn.fieldWidth,
                 "24")
        .onClick = [this] { temperaturePicked(); };
    addField(kEntryColumn, "Text9", "Label12", "Karıştırma devri [rpm]", row(8), "30");
    // Filled by the liquid and temperature choices, and typed only for own values.
    addField(kEntryColumn, "Text3", "Label13", "Viskosite  kg/(m sn) 10^3", row(9), "1").setInputEnabled(false);
    addField(kEntryColumn, "Text4", "Label14", "Emniyet Katsayısı", row(10), "1,2");
    addField(kEntryColumn, "Text6", "Label15", "Tahrik sistemi ile karıştırıcı mili arası tahvil", row(11), "1");

    // The efficiency is an entry even though it stands in the result column.
    addField(kResultColumn, "Text8", "Label16", "Toplam verim", row(0), "0,9");
    addField(kResultColumn, "Text5", "Label17", "Gerekli Güç [kW]", row(1), "", ControlStyle::Result);
    addField(kResultColumn, "Text7", "Label18", "Gerekli Devir [d/d]", row(2), "", ControlStyle::Result);
    addPictureBox("Picture1", {kResultColumn.labelLeft, 1860, 2460, 2880});

    addLabel("Label19", "Buradaki hesapkar yanlızca tahmin amaçlı kullanılabilir !", {240, 5265, 8700, 255});
    addLabel("Label20",
             "Farklı kanat yüksekliği, kanat tipi, dalga kırıcı genişliği, karıştırma ısısı. vb. farklı sonuçlar "
             "çıkarır.",
             {240, 5535, 8700, 255});

    addCommandButtons(kCommands, [this] { calculateClick(); });
}

void MixerForm::load() {
    // The lists keep their design texts; the entries they name are selected.
    fillList(control("Combo3"), mixingTemperatures());
    fillList(control("Combo2"), liquids());
    fillList(control("Combo1"), impellerTypes());
    // Shown until an impeller type is picked.
    control("Picture1").picture = app().picturePath(kDesignPicture);
}

void MixerForm::impellerPicked() {
    const ImpellerType* type = findItem(impellerTypes(), control("Combo1").text);
    // A propeller captions w as its pitch; any other type, or an unknown text, gets the blade
    // height caption.
    control("Label7").caption = type && type->propeller ? kPitchCaption : kBladeHeightCaption;
    if (type) {
        // A missing picture file leaves the picture as it was.
        const std::string picture = app().picturePath(type->picture);
        if (!picture.empty()) control("Picture1").picture = picture;
    }
}

void MixerForm::liquidPicked() {
    const Liquid* liquid = findItem(liquids(), control("Combo2").text);
    // An unknown text leaves every field as it was.
    if (!liquid) return;
    control("Text11").text = liquid->density;
    // Empty for a pulp, whose viscosity is computed from the speed at calculation time.
    control("Text3").text = liquid->viscosity;
    Control& temperature = control("Combo3");
    temperature.setListText(liquid->temperature);
    // Only a Newtonian liquid leaves the temperature open to choice. The others keep the
    // temperature they wrote, e.g. "3" for the cream.
    temperature.setInputEnabled(liquid->kind == LiquidKind::Newtonian);
    const bool ownValues = liquid->kind == LiquidKind::OwnValues;
    setOwnValueField(control("Text11"), ownValues);
    setOwnValueField(control("Text3"), ownValues);
}

void MixerForm::temperaturePicked() {
    const std::string& liquid = control("Combo2").text;
    Control& viscosity = control("Text3");
    // tableViscosity gives 0 outside the table, and a pulp's field is cleared again below because
    // its viscosity depends on the speed.
    viscosity.text = formatResult(tableViscosity(liquid, control("Combo3").text), 3);
    const Liquid* l = findItem(liquids(), liquid);
    if (l && l->kind == LiquidKind::Pulp) viscosity.text.clear();
}

void MixerForm::calculateClick() {
    Control& liquidBox = control("Combo2");
    const Liquid* liquid = findItem(liquids(), liquidBox.text);
    // The checks run in this order: liquid, impeller type, Da, Dt, temperature, speed, ratio,
    // safety, efficiency, viscosity and density.
    if (!liquid) {
        refuseListText(*this, liquidBox, "Karıştırılacak malzeme geçerli bir seçim değil !", "Su");
        return;
    }
    Control& impellerBox = control("Combo1");
    const ImpellerType* impeller = findItem(impellerTypes(), impellerBox.text);
    if (!impeller) {
        refuseListText(*this, impellerBox, "Kanat tipi geçerli bir seçim değil !", "6 Kanat");
        return;
    }
    auto read = [this](const char* name, NumberFieldRule rule) { return ReadNumberField(*this, control(name), rule); };
    const auto da =
        read("Text2", {"Kanat çapı sayısal bir değer olmalı !", notPositive, "Kanat çapı pozitif bir sayı olmalı !"});
    if (!da) return;
    // Dt must exceed Da: with Da = 300, Dt = 300 is refused and 301 is accepted.
    const auto dt = read("Text1", {"Kazan çapı sayısal bir değer olmalı !", [&](double v) { return v <= *da; },
                                   "Kazan çapı kanat çapından büyük olmalı!"});
    if (!dt) return;
    Control& temperature = control("Combo3");
    if (!isAcceptedTemperature(temperature.text)) {
        // The list keeps the refused text.
        refuseListText(*this, temperature, "karıştırma sıcaklığı geçerli bir seçim değil !", temperature.text);
        return;
    }
    const auto speed = read("Text9", {"Karıştırma devri sayısal bir değer olmalı !", notPositive,
                                      "Karıştırma devri pozitif bir sayı olmalı!"});
    if (!speed) return;
    const auto ratio = read(
        "Text6", {"Tahvil oranı sayısal bir değer olmalı !", notPositive, "Tahvil oranı pozitif bir sayı olmalı !"});
    if (!ratio) return;
    const auto safety =
        read("Text4", {"Emniyet katsayısı sayısal bir değer olmalı !", [](double s) { return s < 1 || s >= 3; },
                       "Emniyet katsayısı 1-3 aralığında olmalı"});
    if (!safety) return;
    const auto efficiency = read("Text8", {"Efficiency must be a numerical value !", notAnEfficiency,
                                           "Verim 1'den küçük pozitif bir sayı olmalı!"});
    if (!efficiency) return;
    double viscosity = 0;
    if (liquid->kind == LiquidKind::Pulp) {
        // No field is read for a pulp; %14 Kağıtlı Su at 30 rpm, for example, gives about 52,5
        // mPa·s.
        viscosity = pulpViscosity(*liquid, *speed);
    } else {
        // A disabled viscosity field cannot take the focus: its refusal
        // leaves the focus where it was.
        const auto typed = read(
            "Text3", {"Viskozite sayısal bir değer olmalı !", notPositive, "Viskozite pozitif bir değer olmalı !"});
        if (!typed) return;
        viscosity = *typed;
    }
    const auto density =
        read("Text11", {"Yoğunluk sayısal bir değer olmalı!", notPositive, "Yoğunluk pozitif bir değer olmalı!"});
    if (!density) return;

    const auto r =
        computeMixer({impeller->impeller, *da, *dt, *speed, *ratio, *safety, *efficiency, viscosity, *density});
    // Nothing comes back when Re falls below 2 or a result overflows, and the fields keep their
    // earlier results.
    if (!r) {
        app().message("Girilen değerler hesaplama aralığının dışındadır. Hesaplama yapılamıyor !");
        return;
    }
    control("Text5").text = formatResult(r->power, 4);
    control("Text7").text = formatResult(r->outputSpeed, 1);
    control("Text10").text = formatResult(r->bladeHeight, 0);
    control("Text12").text = formatResult(r->baffleWidth, 0);
    // The viscosity actually used is written back, so a pulp's field shows its apparent viscosity
    // at the typed speed.
    control("Text3").text = formatResult(viscosity, 2);
}

}  // namespace zedezuva
