// The rotary table form's worked example on top of the shared form fixture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "rotary_tables/rotary_table_form.h"

namespace zedezuva::testing {

struct TableFixture : FormFixture<RotaryTableForm> {
    void typeAll(const std::map<std::string, std::string>& texts) {
        for (const auto& [field, text] : texts) type(field, text);
    }
    std::vector<std::string> results() const { return texts({"Text5", "Text7", "Text13"}); }

    // The worked example: thrust bearing, centre drive, load at the centre.
    void fillExample() {
        typeAll({{"Text10", "1000"},
                 {"Text12", "500"},
                 {"Text2", "300"},
                 {"Text18", "5"},
                 {"Text6", "1"},
                 {"Text8", "1"},
                 {"Text1", "1000"},
                 {"Text11", "500"},
                 {"Text3", "1"},
                 {"Text19", "1"}});
    }
};

}  // namespace zedezuva::testing
