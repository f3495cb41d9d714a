/*
 * Chooses the motor of a form's motor row and estimates its start-up time. decideMotor is pure: it
 * works on texts and the required power only. runMotorChoice applies its decision to the form
 * through messages, list texts and focus. runMotorRow then reads the lists back through
 * chosenMotor and writes the start-up time. The two remaining functions keep the lists filled and
 * enabled to match the automatic check box.
 */
#include "shell/motor_choice.h"

#include <cmath>

#include "shell/app.h"
#include "shell/form.h"
#include "shell/list_table.h"
#include "shell/number_text.h"
#include "shell/read_number_field.h"

namespace zedezuva {

// The decision starts from the current texts, so each branch below changes only the text it must.
MotorDecision decideMotor(bool automatic, std::string_view powerText, std::string_view speedText, double requiredKw) {
    MotorDecision d{std::string(powerText), std::string(speedText)};
    // Written so that a NaN also counts as beyond the list.
    if (!(requiredKw <= kLargestMotorKw)) {
        d.powerText = kNoEntryText;
        d.speedText = kNoEntryText;
        return d;
    }
    // Computed before the branch because the own-choice path also uses it to replace a power that
    // is too small.
    const std::string automaticPower(automaticMotorPowerText(requiredKw));
    if (automatic) {
        d.speedText = kAutomaticMotorSpeedText;
        d.powerText = automaticPower;
        return d;
    }
    // Power is checked before speed, so when both texts are invalid only the power list is
    // refused.
    const auto ownPower = motorPowerKw(powerText);
    if (!ownPower) {
        d.refusal = MotorListRefusal::Power;
        d.powerText = kDefaultMotorPowerText;
        return d;
    }
    if (!motorSpeedRpm(speedText)) {
        d.refusal = MotorListRefusal::Speed;
        d.speedText = kDefaultMotorSpeedText;
        return d;
    }
    // Example: own "1,1" with P = 1.3 sets tooSmall and shows "1,5"; the own speed text stays.
    if (*ownPower < requiredKw) {
        d.tooSmall = true;
        d.powerText = automaticPower;
    }
    return d;
}

std::optional<ChosenMotor> chosenMotor(std::string_view powerText, std::string_view speedText) {
    const auto power = motorPowerKw(powerText);
    const auto speed = motorSpeedRpm(speedText);
    if (!power || !speed) return std::nullopt;
    // motorData cannot be empty here: both values come from list lookups, and every listed pair
    // has a table entry.
    return ChosenMotor{*power, *speed, *motorData(*speed, *power)};
}

// Example: 4 kW at 1400 rpm (a 2.0, J_m 0.0081), load J 0.5 at 140 rpm, η 1, P 2: J_r = 0.005, M_L
// ≈ 13.64, M_A ≈ 54.57, t ≈ 0.0131 · 1400 / 9.55 / 40.93 ≈ 0.047 s.
double startUpTime(const ChosenMotor& motor, const StartUpLoad& load) {
    const double nm = motor.speedRpm;
    const double ratio = load.speedRpm / nm;
    const double Jr = load.inertia * (ratio * ratio);
    const double ML = load.requiredKw / nm * 9550;
    const double MA = motor.powerKw / nm * 9550 * motor.data.startTorqueRatio;
    return (motor.data.rotorInertia + Jr / load.efficiency) * nm / 9.55 / (MA - ML);
}

std::string startUpTimeText(const std::optional<ChosenMotor>& motor, const StartUpLoad& load) {
    if (!motor) return std::string(kNoEntryText);
    const double t = roundHalfEven(startUpTime(*motor, load), 3);
    if (!std::isfinite(t) || t < 0) return std::string(kNoEntryText);
    return formatNumber(t);
}

// The message comes first, then both lists get the decision's texts, so a refused list shows its
// default. The focus moves last.
bool runMotorChoice(Form& form, const MotorRow& row, double requiredKw, const std::string& tooSmallTitle) {
    Control& power = form.control(row.powerList);
    Control& speed = form.control(row.speedList);
    const MotorDecision d = decideMotor(form.control(row.automatic).value, power.text, speed.text, requiredKw);
    Control* refused = nullptr;
    switch (d.refusal) {
        case MotorListRefusal::Power:
            refused = &power;
            refuseListText(form, power, kMotorPowerRefusal, d.powerText);
            break;
        case MotorListRefusal::Speed:
            refused = &speed;
            refuseListText(form, speed, kMotorSpeedRefusal, d.speedText);
            break;
        case MotorListRefusal::None:
            if (d.tooSmall) form.app().message(kMotorTooSmallWarning, tooSmallTitle);
            break;
    }
    power.setListText(d.powerText);
    speed.setListText(d.speedText);
    if (refused) form.app().setFocus(form, *refused);
    return refused == nullptr;
}

void runMotorRow(Form& form, const MotorRow& row, const StartUpLoad& load, const std::string& tooSmallTitle) {
    // On a refusal the start-up time text is left as it was; otherwise the motor is read back from
    // the list texts just written.
    if (!runMotorChoice(form, row, load.requiredKw, tooSmallTitle)) return;
    const auto motor = chosenMotor(form.control(row.powerList).text, form.control(row.speedList).text);
    form.control(row.startUpTime).text = startUpTimeText(motor, load);
}

// Ticked means automatic, so both lists are input-disabled; their texts stay.
void syncMotorListsWithAutomatic(Form& form, const MotorRow& row) {
    const bool own = !form.control(row.automatic).value;
    for (std::string_view name : {row.powerList, row.speedList}) {
        form.control(name).setInputEnabled(own);
    }
}

void fillMotorLists(Form& form, const MotorRow& row) {
    fillList(form.control(row.powerList), motorPowerTexts());
    fillList(form.control(row.speedList), motorSpeedTexts());
}

}  // namespace zedezuva
