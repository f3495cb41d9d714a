// The rotary cylinder form's worked example on top of the shared form fixture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "rotary_cylinders/rotary_cylinder_form.h"

namespace zedezuva::testing {

struct CylinderFixture : FormFixture<RotaryCylinderForm> {
    void typeAll(const std::map<std::string, std::string>& texts) {
        for (const auto& [field, text] : texts) type(field, text);
    }
    // Picks a list's item by its text.
    void pick(const char* list, const std::string& item) {
        const auto& items = at(list).items;
        const auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end()) << item;
        choose(list, static_cast<int>(found - items.begin()));
    }
    // Required power, required speed, chosen power, chosen speed, start-up time.
    std::vector<std::string> results() const { return texts({"Text5", "Text7", "Combo6", "Combo7", "Text13"}); }

    // The support-wheel example: ideal surfaces, ball bearings, steel on steel.
    void fillWheelExample() {
        typeAll({{"Text10", "300"},
                 {"Text12", "60"},
                 {"Text9", "100"},
                 {"Text2", "2000"},
                 {"Text4", "5"},
                 {"Text6", "1"},
                 {"Text8", "1,2"},
                 {"Text1", "5000"},
                 {"Text11", "3000"},
                 {"Text3", "0,9"}});
    }
};

}  // namespace zedezuva::testing
