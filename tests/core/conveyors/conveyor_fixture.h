// The conveyor form opened from the menu, with its worked bulk example.
#pragma once

#include <utility>

#include "conveyors/conveyor_form.h"
#include "form_fixture.h"

namespace zedezuva::testing {

struct ConveyorFixture : FormFixture<ConveyorForm> {
    // The worked bulk example: 100 t/h at 1,5 m/s up 10° on a 50 m rubber
    // belt, "Temiz", "Bilyalı / Masuralı", which needs 10,119 kW at 71,62 rpm.
    void fillBulkExample() {
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", "10"},  {"Text4", "1,5"}, {"Text3", "100"}, {"Text11", "10"}, {"Text18", "108"}, {"Text17", "25"},
            {"Text12", "50"}, {"Text2", "400"}, {"Text6", "1"},   {"Text8", "1,2"}, {"Text9", "0,8"},
        };
        for (const auto& [field, value] : fields) type(field, value);
    }
};

}  // namespace zedezuva::testing
