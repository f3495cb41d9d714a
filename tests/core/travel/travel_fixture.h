#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "program_fixture.h"
#include "shell/form.h"

namespace zedezuva::testing {

using Shown = RecordingMessageBox::Shown;
using Texts = std::vector<std::string>;

// The estimate boxes in the order: start-up time up, down, braking time up,
// down, start-up distance up, down, braking distance up, down.
inline const char* const kEstimateBoxes[] = {"Text12", "Text15", "Text16", "Text17",
                                             "Text18", "Text14", "Text20", "Text19"};

// The travel form opened from the menu. Expected figures in the tests were
// computed separately from the formulas.
struct TravelFixture : ::testing::Test {
    TravelFixture() : current(&p.open("Command3")) {}

    Form& form() const { return *current; }
    // "Ana Menü" and back: a travel form with its design defaults.
    void reopen() {
        click("Command3");
        current = &p.open("Command3");
    }

    void type(const char* field, const std::string& text) { p.app.typeText(form(), field, text); }
    void choose(const char* list, int index) { p.app.chooseItem(form(), list, index); }
    void click(const char* control) { p.app.click(form(), control); }
    void calculate() { click("Command1"); }
    std::string text(const char* control) const { return form().control(control).text; }
    const Control& at(const char* control) const { return form().control(control); }
    std::vector<Shown> messages() { return std::exchange(p.box.shown, {}); }
    Texts estimates() const {
        Texts texts;
        for (const char* box : kEstimateBoxes) texts.push_back(text(box));
        return texts;
    }

    // A 5000 kg trolley pulled up a 5° slope at 0,5 m/s by a single rope on a
    // 300 mm drum, 200 mm wheels (axle estimated 67 mm), steel on steel,
    // ideal rail, ball bearings, η = 0,90, s = 1,2, air 2,5 m² and Cw 0,3:
    // 3,297 kW at 31 rpm, downhill -2,519 kW.
    void fillRope() {
        for (auto [field, value] : {std::pair{"Text2", "300"},
                                    {"Text9", "200"},
                                    {"Text1", "5000"},
                                    {"Text3", "5"},
                                    {"Text4", "0,5"},
                                    {"Text6", "1"},
                                    {"Text8", "1,2"}}) {
            type(field, value);
        }
    }
    // A wheel-driven machine on a level track at 1 m/s: wheel 1000 mm, axle
    // 333 mm, steel on steel, η = 1, s = 1: the power grows with the mass
    // alone, so the mass picks the required power.
    void fillLevelWheel(const std::string& mass) {
        choose("Combo1", 1);
        for (auto [field, value] :
             {std::pair{"Text9", "1000"}, {"Text3", "0"}, {"Text4", "1"}, {"Text6", "1"}, {"Text8", "1"}}) {
            type(field, value);
        }
        type("Text1", mass);
        click("Check2");
        type("Text13", "1");
    }
    void manual(const char* power, const char* speed, const char* brake) {
        if (at("Check3").value) click("Check3");
        type("Combo6", power);
        type("Combo7", speed);
        type("Combo8", brake);
    }

    Program p;
    Form* current;
};

// The rope trolley's results with the automatic "4" kW motor and "60" Nm brake.
inline const Texts kRopeEstimates = {"0,366", "0,193", "0,255", "0,327", "85,2", "46,1", "85,8", "133,2"};

}  // namespace zedezuva::testing
