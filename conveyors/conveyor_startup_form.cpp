#include "conveyors/conveyor_startup_form.h"

#include "conveyors/conveyor_form.h"
#include "conveyors/startup_calc.h"
#include "shell/app.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"
#include "shell/result_guard.h"

namespace zedezuva {

namespace {

constexpr const char* kBrokenHandOver = "Yanlış parametre kullanıldı!";
constexpr const char* kMassMessage = "Ağırlık sayısal bir değer olmalı!";

// A long label wraps onto two lines centred on its field.
constexpr FieldColumn kFields{120, 2160, 2340, 780, 330, 45, 420};

}  // namespace

ConveyorStartupForm::ConveyorStartupForm(App& app)
    : DialogForm(app, kName, "İlave bilgi", {0, 0, 3900, 3980}, ConveyorForm::kName) {
    addField(kFields, "Text2", "Label1", "Tek merdane ağırlığı [kg]", 495);
    addField(kFields, "Text4", "Label2", "Merdane adedi", 900);
    addField(kFields, "Text3", "Label3", "Tek tambur ağırlığı [kg]", 1326);
    addField(kFields, "Text5", "Label4", "Tambur adedi", 1764, "2");
    addField(kFields, "Text9", "Label5", "Bir motor gücü giriniz [kW]", 2205);
    // The conveyor's results handed over on opening; never shown.
    for (const char* name : {"Text1", "Text6", "Text7", "Text10", "Text8"}) {
        addTextBox(name, {kFields.labelLeft, 2600, 600, kFields.fieldHeight}, "").visible = false;
    }
    addButton("Command1", "Kabul", {900, 2925, 1215, 375}).onClick = [this] { acceptClick(); };
    addButton("Command2", "İptal", {2205, 2925, 1215, 375}).onClick = [this] { hideAndEnableCaller(); };
}

bool ConveyorStartupForm::rubberBelt() const {
    const Form* conveyor = app().find(caller());
    return conveyor && conveyor->control("Combo4").text == kRubberBeltDesign;
}

void ConveyorStartupForm::takeOver(const StartupHandOver& texts) {
    control("Text1").text = texts.rollerDiameter;
    control("Text6").text = texts.movingMass;
    control("Text7").text = texts.speedPerForce;
    control("Text10").text = texts.drumDiameter;
    control("Text8").text = texts.requiredPower;
    // Only the rubber belt runs on carrying rollers. The load type sets that
    // design without a design choice, so the rule is applied at every
    // opening, not only at load.
    const bool rollers = rubberBelt();
    for (const char* name : {"Text2", "Text4"}) {
        Control& c = control(name);
        c.setInputEnabled(rollers);
        if (!rollers) c.text.clear();
    }
}

std::optional<double> ConveyorStartupForm::readCount(const char* name, const char* notNumericMessage,
                                                     const char* tooFewMessage) {
    Control& field = control(name);
    // A count has no use for a dot: it is refused as not numeric.
    const auto number = field.text.find('.') == std::string::npos ? localeTextToDouble(field.text) : std::nullopt;
    if (!number) {
        refuseField(*this, field, notNumericMessage);
        return std::nullopt;
    }
    // Counts are held as whole-valued doubles: no count is too large.
    const double count = integerPart(*number + 0.01);
    field.text = formatNumber(count);
    if (count < 1) {
        refuseField(*this, field, tooFewMessage);
        return std::nullopt;
    }
    return count;
}

std::optional<double> ConveyorStartupForm::readHandOver(const char* name) {
    const auto value = localeTextToDouble(control(name).text);
    if (!value) app().message(kBrokenHandOver, kWarningTitle);
    return value;
}

void ConveyorStartupForm::acceptClick() {
    StartupInput in{};
    if (rubberBelt()) {
        RotatingParts parts{};
        const auto rollerMass = ReadNumberField(
            *this, control("Text2"), {kMassMessage, notPositive, "Merdane ağırlığı pozitif bir değer olmalı!"});
        if (!rollerMass) return;
        parts.rollerMass = *rollerMass;
        const auto rollerCount =
            readCount("Text4", "Merdane adedi sayısal bir değer olmalı!", "Merdane adedi en az 1 olmalı!");
        if (!rollerCount) return;
        parts.rollerCount = *rollerCount;
        in.rubberBelt = parts;
    }
    const auto drumMass = ReadNumberField(*this, control("Text3"),
                                          {kMassMessage, notPositive, "Tambur ağırlığı pozitif bir değer olmalı!"});
    if (!drumMass) return;
    const auto drumCount = readCount("Text5", "Tambur adedi sayısal bir değer olmalı!", "Tambur adedi en az 1 olmalı!");
    if (!drumCount) return;
    if (in.rubberBelt) {
        in.rubberBelt->drumMass = *drumMass;
        in.rubberBelt->drumCount = *drumCount;
    }

    const auto required = readHandOver("Text8");
    if (!required) return;
    // A required power that rounded to nothing leaves no ratio to start with.
    if (*required <= 0) {
        app().message(kBrokenHandOver, kWarningTitle);
        return;
    }
    in.requiredPower = *required;
    // Both powers stand for whole thousandths, but the typed one is built
    // digit by digit and the handed-over one converted whole: the same
    // written number can differ in its last binary digit. They are compared
    // as the thousandths they stand for, so a motor power typed as the
    // required power is refused.
    const double P = roundHalfEven(*required, 3);
    const auto motorPower =
        ReadNumberField(*this, control("Text9"),
                        {"Güç sayısal bir değer olmalı!", [P](double Pm) { return roundHalfEven(Pm, 3) <= P; },
                         "Motor gücü gerekli güçten büyük olmalı!", 3});
    if (!motorPower) return;
    in.motorPower = *motorPower;

    const auto rollerDiameter = readHandOver("Text1");
    if (!rollerDiameter) return;
    const auto movingMass = readHandOver("Text6");
    if (!movingMass) return;
    const auto speedPerForce = readHandOver("Text7");
    if (!speedPerForce) return;
    const auto drumDiameter = readHandOver("Text10");
    if (!drumDiameter) return;
    in.rollerDiameter = *rollerDiameter;
    in.movingMass = *movingMass;
    in.speedPerForce = *speedPerForce;
    in.drumDiameter = *drumDiameter;

    // Every entry has passed its checks, so a time without a finite,
    // non-negative value comes from entries too large to compute with.
    const auto time = computeStartupTime(in);
    if (!time) {
        app().message(kUncomputableMessage, kWarningTitle);
        return;
    }
    handBack({{"Text15", formatResult(*time, 3)}, {"Text16", formatResult(in.motorPower, 2)}});
}

}  // namespace zedezuva
