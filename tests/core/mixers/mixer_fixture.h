// The liquid mixer form's test fixture: the form opened from its menu, with
// its lists picked by item text and its entries filled.
#pragma once

#include <algorithm>
#include <string>

#include "form_fixture.h"
#include "mixers/mixer_form.h"

namespace zedezuva::testing {

inline const Texts kLiquidItems{
    "Su",         "Asetik Asit", "Aseton",        "Amonyak",         "Benzen",         "Kloroform",
    "Oktan",      "Sodyum",      "Sülfirik Asit", "%4 Kağıtlı Su",   "%14 Kağıtlı Su", "%25 Kağıtlı Su",
    "Muz püresi", "Elma Püresi", "Bal",           "%30 yağlı krema", "Domates püresi", "Kendi değerim"};

inline int liquidIndex(const std::string& liquid) {
    return static_cast<int>(std::find(kLiquidItems.begin(), kLiquidItems.end(), liquid) - kLiquidItems.begin());
}

struct MixerFixture : FormFixture<MixerForm> {
    void chooseLiquid(const std::string& liquid) { choose("Combo2", liquidIndex(liquid)); }
    void chooseImpeller(int index) { choose("Combo1", index); }
    void chooseTemperature(int index) { choose("Combo3", index); }
    void fill(const char* da, const char* dt, const char* n, const char* i = "1", const char* s = "1,2",
              const char* eta = "0,9") {
        type("Text2", da);
        type("Text1", dt);
        type("Text9", n);
        type("Text6", i);
        type("Text4", s);
        type("Text8", eta);
    }
    // "Kendi değerim" with a geometry where the Reynolds number equals the
    // density and the power is density · Np / 1000 kW.
    void ownValuesWithReynoldsEqualToDensity(const std::string& density) {
        chooseLiquid("Kendi değerim");
        fill("1000", "2000", "60", "1", "1", "1");
        type("Text3", "1000");
        type("Text11", density);
    }
    const Control& c(const char* name) const { return at(name); }
    // Power, output speed, blade height, baffle width and viscosity.
    Texts results() const { return texts({"Text5", "Text7", "Text10", "Text12", "Text3"}); }
};

}  // namespace zedezuva::testing
