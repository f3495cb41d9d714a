#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "conveyors/conveyor_form.h"
#include "program_fixture.h"

namespace zedezuva::testing {

// Message boxes shown, each as "title: text".
using Messages = std::vector<std::string>;

inline Messages takeMessages(RecordingMessageBox& box) {
    Messages texts;
    for (const auto& shown : box.shown) texts.push_back(shown.title + ": " + shown.text);
    box.shown.clear();
    return texts;
}

// The program with the conveyor form open.
struct ConveyorFixture : ::testing::Test {
    ConveyorFixture() : form(dynamic_cast<ConveyorForm&>(p.open("Command1"))) {}

    void type(const char* field, const char* text) { p.app.typeText(form, field, text); }
    void choose(const char* list, int index) { p.app.chooseItem(form, list, index); }
    void click(const char* control) { p.app.click(form, control); }
    std::string text(const char* field) const { return form.control(field).text; }
    Messages messages() { return takeMessages(p.box); }

    // The worked bulk example: 100 t/h at 1,5 m/s up 10° on a 50 m rubber
    // belt, "Temiz", "Bilyalı / Masuralı", which needs 10,119 kW at 71,62 rpm.
    void fillBulkExample() {
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", "10"},  {"Text4", "1,5"}, {"Text3", "100"}, {"Text11", "10"}, {"Text18", "108"}, {"Text17", "25"},
            {"Text12", "50"}, {"Text2", "400"}, {"Text6", "1"},   {"Text8", "1,2"}, {"Text9", "0,8"},
        };
        for (const auto& [field, value] : fields) type(field, value);
    }

    Form* dialog(const char* name) const { return p.app.find(name); }

    Program p;
    ConveyorForm& form;
};

}  // namespace zedezuva::testing
