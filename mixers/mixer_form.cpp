#include "mixers/mixer_form.h"

#include "mixers/mixer_calc.h"
#include "shell/app.h"
#include "shell/locator_form.h"
#include "shell/number_text.h"

namespace zedezuva {

namespace {

constexpr int kLabelLeft = 240;
constexpr int kLabelWidth = 3840;
constexpr int kFieldLeft = 4140;
constexpr int kFieldWidth = 1215;
constexpr int kListWidth = 2265;
constexpr int kRowHeight = 315;
constexpr int kFirstRow = 720;
constexpr int kRowStep = 375;
constexpr int kRightLabelLeft = 6480;
constexpr int kRightLabelWidth = 1800;
constexpr int kRightFieldLeft = 8310;
constexpr int kRightFieldWidth = 750;

constexpr int row(int index) {
    return kFirstRow + index * kRowStep;
}

// The picture shown before an impeller type is chosen: a tank with its
// agitator.
constexpr const char* kDesignPicture = "karistirici.jpg";

constexpr const char* kBladeHeightCaption = "Kanat yüksekliği [mm]";
constexpr const char* kPitchCaption = "Hatve [mm]";

void setOwnValueField(Control& field, bool ownValues) {
    field.enabled = ownValues;
    field.background = ownValues ? Background::Yellow : Background::ButtonFace;
}

}  // namespace

MixerForm::MixerForm(App& app)
    : CalculationForm(app, kName, "DORVAK ZEDEZUVA - Sıvı Karıştırıcılar", {0, 0, 10500, 6350}, {LocatorForm::kName}) {
    addLabel("Label1", "Sıvı Karıştırıcılar", {240, 120, 4500, 480}, ControlStyle::Title);

    auto label = [this](const char* name, const char* caption, int index) {
        addLabel(name, caption, {kLabelLeft, row(index), kLabelWidth, kRowHeight});
    };
    auto field = [this](const char* name, const char* buddy, int index, const char* text) -> Control& {
        return addTextBox(name, {kFieldLeft, row(index), kFieldWidth, kRowHeight}, buddy, text);
    };
    auto greyed = [](Control& c) -> Control& {
        c.enabled = false;
        c.background = Background::ButtonFace;
        return c;
    };

    label("Label2", "Karıştırılan sıvı", 0);
    addComboBox("Combo2", {kFieldLeft, row(0), kListWidth, kRowHeight}, "Label2", "Su").onClick = [this] {
        liquidClick();
    };
    addLabel("Label3", "kg/m^3", {kFieldLeft + kFieldWidth + 60, row(1), 900, kRowHeight});
    greyed(field("Text11", "Label3", 1, "1000"));
    label("Label4", "Kanat tipi", 2);
    addComboBox("Combo1", {kFieldLeft, row(2), kListWidth, kRowHeight}, "Label4", "6 Kanat").onClick = [this] {
        impellerClick();
    };
    label("Label5", "Kanat çapı Da [mm]", 3);
    field("Text2", "Label5", 3, "");
    label("Label6", "Kazan çapı Dt [mm]", 4);
    field("Text1", "Label6", 4, "");
    label("Label7", "Kanat yüksekliği  w [mm]", 5);
    greyed(field("Text10", "Label7", 5, ""));
    addLabel("Label8", "(Yaklaşım)", {kFieldLeft + kFieldWidth + 60, row(5), 1000, kRowHeight});
    label("Label9", "Dalga kırıcı genişliği J [mm]", 6);
    greyed(field("Text12", "Label9", 6, ""));
    addLabel("Label10", "(Yaklaşım)", {kFieldLeft + kFieldWidth + 60, row(6), 1000, kRowHeight});
    label("Label11", "Karıştırma sıcaklığı [Derece].", 7);
    addComboBox("Combo3", {kFieldLeft, row(7), kFieldWidth, kRowHeight}, "Label11", "24").onClick = [this] {
        temperatureClick();
    };
    label("Label12", "Karıştırma devri [rpm]", 8);
    field("Text9", "Label12", 8, "30");
    label("Label13", "Viskosite  kg/(m sn) 10^3", 9);
    greyed(field("Text3", "Label13", 9, "1"));
    label("Label14", "Emniyet Katsayısı", 10);
    field("Text4", "Label14", 10, "1,2");
    label("Label15", "Tahrik sistemi ile karıştırıcı mili arası tahvil", 11);
    field("Text6", "Label15", 11, "1");

    auto rightRow = [this](const char* name, const char* labelName, const char* caption, int index, const char* text,
                           ControlStyle style) {
        addLabel(labelName, caption, {kRightLabelLeft, row(index), kRightLabelWidth, kRowHeight});
        addTextBox(name, {kRightFieldLeft, row(index), kRightFieldWidth, kRowHeight}, labelName, text, style);
    };
    rightRow("Text8", "Label16", "Toplam verim", 0, "0,9", ControlStyle::Normal);
    rightRow("Text5", "Label17", "Gerekli Güç [kW]", 1, "", ControlStyle::Result);
    rightRow("Text7", "Label18", "Gerekli Devir [d/d]", 2, "", ControlStyle::Result);
    addPictureBox("Picture1", {kRightLabelLeft, 1860, 2460, 2880});

    addLabel("Label19", "Buradaki hesapkar yanlızca tahmin amaçlı kullanılabilir !", {240, 5265, 8700, 255});
    addLabel("Label20",
             "Farklı kanat yüksekliği, kanat tipi, dalga kırıcı genişliği, karıştırma ısısı. vb. farklı sonuçlar "
             "çıkarır.",
             {240, 5535, 8700, 255});

    addButton("Command1", "Hesapla", {9135, 225, 1095, 975}).onClick = [this] { calculateClick(); };
    addButton("Command2", "Seç", {9135, 1260, 1095, 975}).onClick = [this] { selectFromCatalogue(); };
    addButton("Command3", "Ana Menü", {9135, 2295, 1095, 975}).onClick = [this] { returnToMenu(); };
}

void MixerForm::load() {
    Control& temperature = control("Combo3");
    for (const char* t : kTemperatures) temperature.items.emplace_back(t);
    Control& liquid = control("Combo2");
    for (const Liquid& l : kLiquids) liquid.items.emplace_back(l.text);
    Control& impeller = control("Combo1");
    for (const ImpellerType& t : kImpellerTypes) impeller.items.emplace_back(t.text);
    // The lists keep their design texts; the entries they name are selected.
    for (Control* list : {&temperature, &liquid, &impeller}) list->setListText(list->text);
    control("Picture1").picture = app().picturePath(kDesignPicture);
}

void MixerForm::impellerClick() {
    Control& impeller = control("Combo1");
    impeller.fontName = "Batı";
    const ImpellerType* type = findImpeller(impeller.text);
    control("Label7").caption = type && type->propeller ? kPitchCaption : kBladeHeightCaption;
    if (type) {
        // A missing picture file leaves the picture as it was.
        const std::string picture = app().picturePath(type->picture);
        if (!picture.empty()) control("Picture1").picture = picture;
    }
    impeller.fontName = "Türkçe";
}

void MixerForm::liquidClick() {
    Control& liquidBox = control("Combo2");
    liquidBox.fontName = "Batı";
    if (const Liquid* liquid = findLiquid(liquidBox.text)) {
        control("Text11").text = liquid->density;
        control("Text3").text = liquid->viscosity;
        Control& temperature = control("Combo3");
        temperature.setListText(liquid->temperature);
        const bool newtonian = liquid->kind == LiquidKind::Newtonian;
        temperature.setInputEnabled(newtonian);
        const bool ownValues = liquid->kind == LiquidKind::OwnValues;
        setOwnValueField(control("Text11"), ownValues);
        setOwnValueField(control("Text3"), ownValues);
    }
    liquidBox.fontName = "Türkçe";
}

void MixerForm::temperatureClick() {
    const std::string& liquid = control("Combo2").text;
    Control& viscosity = control("Text3");
    viscosity.text = formatNumber(roundHalfEven(tableViscosity(liquid, control("Combo3").text), 3));
    const Liquid* l = findLiquid(liquid);
    if (l && l->kind == LiquidKind::Pulp) viscosity.text.clear();
}

std::optional<double> MixerForm::read(const char* name, const NumberFieldRule& rule) {
    return ReadNumberField(*this, control(name), rule);
}

void MixerForm::calculateClick() {
    App& a = app();
    Control& liquidBox = control("Combo2");
    const Liquid* liquid = findLiquid(liquidBox.text);
    if (!liquid) {
        a.message("Karıştırılacak malzeme geçerli bir seçim değil !");
        liquidBox.setListText("Su");
        return;
    }
    Control& impellerBox = control("Combo1");
    const ImpellerType* impeller = findImpeller(impellerBox.text);
    if (!impeller) {
        a.message("Kanat tipi geçerli bir seçim değil !");
        impellerBox.setListText("6 Kanat");
        return;
    }
    const auto da =
        read("Text2", {"Kanat çapı sayısal bir değer olmalı !", notPositive, "Kanat çapı pozitif bir sayı olmalı !"});
    if (!da) return;
    const auto dt = read("Text1", {"Kazan çapı sayısal bir değer olmalı !", [&](double v) { return v <= *da; },
                                   "Kazan çapı kanat çapından büyük olmalı!"});
    if (!dt) return;
    if (!isAcceptedTemperature(control("Combo3").text)) {
        a.message("karıştırma sıcaklığı geçerli bir seçim değil !");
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
        viscosity = pulpViscosity(*liquid, *speed);
    } else {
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
    if (!r) {
        a.message("Girilen değerler hesaplama aralığının dışındadır. Hesaplama yapılamıyor !");
        return;
    }
    control("Text5").text = formatNumber(roundHalfEven(r->power, 4));
    control("Text7").text = formatNumber(roundHalfEven(r->outputSpeed, 1));
    control("Text10").text = formatNumber(roundHalfEven(r->bladeHeight, 0));
    control("Text12").text = formatNumber(roundHalfEven(r->baffleWidth, 0));
    control("Text3").text = formatNumber(roundHalfEven(viscosity, 2));
}

}  // namespace zedezuva
