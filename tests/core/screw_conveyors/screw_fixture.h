#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program_fixture.h"
#include "screw_conveyors/screw_conveyor_form.h"

namespace zedezuva::testing {

// The screw conveyor form opened from the menu, with helpers to act on it.
struct ScrewFixture : ::testing::Test {
    ScrewFixture() : form(dynamic_cast<ScrewConveyorForm&>(p.open("Command8"))) {}

    void type(const char* field, const std::string& text) { p.app.typeText(form, field, text); }
    void click(const char* control) { p.app.click(form, control); }
    void choose(const char* list, int index) { p.app.chooseItem(form, list, index); }
    void calculate() { click("Command1"); }
    std::string text(const char* field) const { return form.control(field).text; }
    // The boxes shown since the last call, as "title: text".
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& shown : std::exchange(p.box.shown, {})) texts.push_back(shown.title + ": " + shown.text);
        return texts;
    }

    Program p;
    ScrewConveyorForm& form;
};

using Messages = std::vector<std::string>;

}  // namespace zedezuva::testing
