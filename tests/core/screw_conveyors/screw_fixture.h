// The screw conveyor form's test fixture: the form opened from its menu,
// with its worked example ("Kuru kum", 160 mm, L 10 m, ß 0, φ 25, n 100,
// i 1, SF 1,2, η 0,9) and its results.
#pragma once

#include <string>

#include "form_fixture.h"
#include "screw_conveyors/screw_conveyor_form.h"

namespace zedezuva::testing {

struct ScrewForm : FormFixture<ScrewConveyorForm> {
    void fillExample() {
        type("Text1", "10");
        type("Text4", "100");
    }
    void giveCapacity(const std::string& q) {
        click("Option1");
        type("Text3", q);
    }
    // Capacity, speed, power and required speed.
    Texts results() const { return texts({"Text3", "Text4", "Text5", "Text7"}); }
};

}  // namespace zedezuva::testing
