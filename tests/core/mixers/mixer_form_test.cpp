#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "mixers/mixer_form.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::Messages;
using testing::Program;
using testing::TempFolder;
using testing::Texts;

const Texts kLiquidItems{
    "Su",         "Asetik Asit", "Aseton",        "Amonyak",         "Benzen",         "Kloroform",
    "Oktan",      "Sodyum",      "Sülfirik Asit", "%4 Kağıtlı Su",   "%14 Kağıtlı Su", "%25 Kağıtlı Su",
    "Muz püresi", "Elma Püresi", "Bal",           "%30 yağlı krema", "Domates püresi", "Kendi değerim"};

int liquidIndex(const std::string& liquid) {
    return static_cast<int>(std::find(kLiquidItems.begin(), kLiquidItems.end(), liquid) - kLiquidItems.begin());
}

struct MixerFixture : testing::FormFixture<MixerForm> {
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
    Texts results() const { return texts({"Text5", "Text7", "Text10", "Text12", "Text3"}); }
};

const std::string kOutOfRange = "Uyarı: Girilen değerler hesaplama aralığının dışındadır. Hesaplama yapılamıyor !";

TEST_F(MixerFixture, OpensWithTheDesignTextsAndTheFocusInTheLiquidList) {
    EXPECT_EQ(form().name(), "Form5");
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Sıvı Karıştırıcılar");
    EXPECT_EQ(form().widthTwips(), 10500);
    EXPECT_EQ(form().heightTwips(), 6350);
    EXPECT_EQ(p.focused(), "Form5.Combo2");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form5"});

    EXPECT_EQ(c("Combo2").items, kLiquidItems);
    EXPECT_EQ(c("Combo1").items, (std::vector<std::string>{"6 Kanat", "6 Kanat diskli", "6 Kanat 45 der. açılı",
                                                           "2xÇap adımlı pervane", "Adımı çapına eşit pervane"}));
    EXPECT_EQ(c("Combo3").items, (std::vector<std::string>{"1", "15", "24", "35", "45", "60", "90"}));

    struct Field {
        const char* name;
        const char* text;
        const char* label;
        bool enabled;
    };
    const Field fields[] = {
        {"Combo2", "Su", "Karıştırılan sıvı", true},
        {"Text11", "1000", "kg/m^3", false},
        {"Combo1", "6 Kanat", "Kanat tipi", true},
        {"Text2", "", "Kanat çapı Da [mm]", true},
        {"Text1", "", "Kazan çapı Dt [mm]", true},
        {"Text10", "", "Kanat yüksekliği  w [mm]", false},
        {"Text12", "", "Dalga kırıcı genişliği J [mm]", false},
        {"Combo3", "24", "Karıştırma sıcaklığı [Derece].", true},
        {"Text9", "30", "Karıştırma devri [rpm]", true},
        {"Text3", "1", "Viskosite  kg/(m sn) 10^3", false},
        {"Text4", "1,2", "Emniyet Katsayısı", true},
        {"Text6", "1", "Tahrik sistemi ile karıştırıcı mili arası tahvil", true},
        {"Text8", "0,9", "Toplam verim", true},
        {"Text5", "", "Gerekli Güç [kW]", true},
        {"Text7", "", "Gerekli Devir [d/d]", true},
    };
    std::vector<std::string> inOrder;
    for (const auto& control : form().controls()) {
        if (control->kind == ControlKind::TextBox || control->kind == ControlKind::ComboBox)
            inOrder.push_back(control->name);
    }
    std::vector<std::string> expectedOrder;
    for (const Field& f : fields) {
        expectedOrder.push_back(f.name);
        const Control& field = c(f.name);
        EXPECT_EQ(field.text, f.text) << f.name;
        EXPECT_EQ(c(field.buddy.c_str()).caption, f.label) << f.name;
        EXPECT_EQ(field.enabled, f.enabled) << f.name;
        if (field.kind == ControlKind::TextBox && !field.locked) {
            EXPECT_EQ(field.background, f.enabled ? Background::Window : Background::ButtonFace) << f.name;
        }
    }
    EXPECT_EQ(inOrder, expectedOrder) << "tab order follows the columns";
    EXPECT_EQ(c("Combo2").listIndex, 0);
    for (const char* result : {"Text5", "Text7"}) {
        EXPECT_TRUE(c(result).locked) << result;
        EXPECT_EQ(c(result).style, ControlStyle::Result) << result;
    }

    std::vector<std::string> captions;
    for (const auto& control : form().controls()) {
        if (control->kind == ControlKind::Label) captions.push_back(control->caption);
    }
    for (const char* caption : {"Sıvı Karıştırıcılar", "Buradaki hesapkar yanlızca tahmin amaçlı kullanılabilir !",
                                "Farklı kanat yüksekliği, kanat tipi, dalga kırıcı genişliği, karıştırma ısısı. vb. "
                                "farklı sonuçlar çıkarır."}) {
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
    }
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "(Yaklaşım)"), 2);
    EXPECT_EQ(c("Command1").caption, "Hesapla");
    EXPECT_EQ(c("Command2").caption, "Seç");
    EXPECT_EQ(c("Command3").caption, "Ana Menü");
    EXPECT_FALSE(form().uygpath().empty());
    EXPECT_EQ(form().uygdrive(), form().uygpath().substr(0, 2));
}

TEST_F(MixerFixture, WorkedExampleWithWater) {
    fill("500", "1500", "100");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0,5787", "100", "62", "125", "1"}));

    // The output speed is N · i to one place; a propeller's pitch is 2 · Da.
    type("Text6", "2,55");
    chooseImpeller(3);
    calculate();
    EXPECT_EQ(text("Text7"), "255");
    EXPECT_EQ(text("Text10"), "1000");
    EXPECT_EQ(text("Text12"), "150");
    type("Text6", "0,33");
    type("Text9", "99,99");
    calculate();
    EXPECT_EQ(text("Text7"), "33");  // 99,99 · 0,33 = 32,9967
}

TEST_F(MixerFixture, PulpsTakeTheirApparentViscosityFromTheSpeed) {
    struct Case {
        const char* pulp;
        const char* viscosity;
        const char* power;
    };
    const Case cases[] = {
        {"%4 Kağıtlı Su", "7225,57", "0,175"},  {"%14 Kağıtlı Su", "33,46", "0,175"},
        {"%25 Kağıtlı Su", "204,11", "0,1667"}, {"Muz püresi", "1774,79", "0,0936"},
        {"Elma Püresi", "213,44", "0,1146"},    {"Bal", "5610", "0,2"},
        {"%30 yağlı krema", "14", "0,2"},       {"Domates püresi", "83,43", "0,175"},
    };
    for (const Case& k : cases) {
        chooseLiquid(k.pulp);
        fill("500", "1500", "60");
        calculate();
        EXPECT_EQ(messages(), Messages{}) << k.pulp;
        EXPECT_EQ(text("Text3"), k.viscosity) << k.pulp;
        EXPECT_EQ(text("Text5"), k.power) << k.pulp;
        EXPECT_EQ(text("Text7"), "60") << k.pulp;
    }
}

TEST_F(MixerFixture, BandEdgesThroughTheForm) {
    struct Case {
        int impeller;
        const char* density;  // equals the Reynolds number
        const char* power;    // density · Np / 1000, or empty for the out-of-range warning
    };
    const Case cases[] = {
        {0, "2", "0,04"}, {0, "1,99", ""},     {0, "3000", "9"},  {0, "5000", "15"},
        {1, "2", "0,06"}, {1, "3000", "13,5"}, {1, "5000", "25"}, {4, "3,99", "0,0519"},
    };
    for (const Case& k : cases) {
        ownValuesWithReynoldsEqualToDensity(k.density);
        chooseImpeller(k.impeller);
        form().control("Text5").text = "before";
        calculate();
        if (*k.power) {
            EXPECT_EQ(messages(), Messages{}) << k.density;
            EXPECT_EQ(text("Text5"), k.power) << k.impeller << " " << k.density;
        } else {
            EXPECT_EQ(messages(), Messages{kOutOfRange}) << k.density;
            EXPECT_EQ(text("Text5"), "before");
        }
    }
}

TEST_F(MixerFixture, OutOfRangeWritesNothing) {
    chooseLiquid("Bal");
    fill("500", "1500", "100");
    calculate();
    const auto before = results();
    ASSERT_EQ(before[4], "5610");
    // Honey: Re = 1,43.
    fill("100", "200", "30");
    calculate();
    EXPECT_EQ(messages(), Messages{kOutOfRange});
    EXPECT_EQ(results(), before);
    // Entries so large that the power cannot be represented never show "Inf".
    fill("1e100", "1e101", "100");
    calculate();
    EXPECT_EQ(messages(), Messages{kOutOfRange});
    EXPECT_EQ(results(), before);
}

TEST_F(MixerFixture, TemperaturesWrittenByTwoLiquidsAreAccepted) {
    for (const char* liquid : {"%30 yağlı krema", "Domates püresi"}) {
        chooseLiquid(liquid);
        fill("500", "1500", "60");
        calculate();
        EXPECT_EQ(messages(), Messages{}) << liquid;
        EXPECT_NE(text("Text5"), "") << liquid;
    }
}

// The lists are read first, but the temperature between the diameters and
// the speed. A list text that names no item is refused with the focus left
// where it was; the liquid and the impeller lists show their default again.
TEST_F(MixerFixture, EachListTextThatNamesNoItemIsRefusedInReadOrder) {
    struct Case {
        const char* list;
        const char* text;
        const char* message;
        const char* after;  // the list's text after the refusal
    };
    const Case cases[] = {
        {"Combo2", "su", "Karıştırılacak malzeme geçerli bir seçim değil !", "Su"},
        {"Combo2", "Kendi değerim ", "Karıştırılacak malzeme geçerli bir seçim değil !", "Su"},
        {"Combo1", "6 kanat", "Kanat tipi geçerli bir seçim değil !", "6 Kanat"},
        {"Combo3", "20", "karıştırma sıcaklığı geçerli bir seçim değil !", "20"},
    };
    ownValuesWithReynoldsEqualToDensity("1000");
    calculate();
    const Texts before = texts({"Text5", "Text7", "Text10", "Text12"});
    ASSERT_EQ(before[0], "2,5");
    for (const Case& k : cases) {
        // A later field is wrong too: only the first refusal is reported.
        if (std::string(k.list) == "Combo3") {
            // The temperature list is open to typing for Newtonian liquids only.
            chooseLiquid("Su");
            fill("1000", "2000", "60");
            type("Text9", "x");
        } else {
            ownValuesWithReynoldsEqualToDensity("1000");
            type("Text11", "x");
        }
        type(k.list, k.text);
        messages();
        p.app.takeFocusRequest();
        calculate();
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + k.message}) << k.list << " '" << k.text << "'";
        EXPECT_EQ(p.focused(), "") << k.list;
        EXPECT_EQ(text(k.list), k.after) << k.list;
        EXPECT_EQ(texts({"Text5", "Text7", "Text10", "Text12"}), before) << k.list;
    }
}

TEST_F(MixerFixture, EachInputIsRefusedInReadOrder) {
    const testing::Refusal refusals[] = {
        {"Text2", "", "Kanat çapı sayısal bir değer olmalı !"},
        {"Text2", "1.5", "Lütfen . yerine , kullanın."},
        {"Text2", "0", "Kanat çapı pozitif bir sayı olmalı !"},
        {"Text1", "x", "Kazan çapı sayısal bir değer olmalı !"},
        {"Text1", "1000", "Kazan çapı kanat çapından büyük olmalı!"},
        {"Text9", "", "Karıştırma devri sayısal bir değer olmalı !"},
        {"Text9", "0", "Karıştırma devri pozitif bir sayı olmalı!"},
        {"Text6", "i", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text6", "-1", "Tahvil oranı pozitif bir sayı olmalı !"},
        {"Text4", "", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text4", "0,99", "Emniyet katsayısı 1-3 aralığında olmalı"},
        {"Text4", "3", "Emniyet katsayısı 1-3 aralığında olmalı"},
        {"Text8", "", "Efficiency must be a numerical value !"},
        {"Text8", "0", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text8", "1,01", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text3", "", "Viskozite sayısal bir değer olmalı !"},
        {"Text3", "0,001", "Viskozite pozitif bir değer olmalı !"},
        {"Text11", "", "Yoğunluk sayısal bir değer olmalı!"},
        {"Text11", "0", "Yoğunluk pozitif bir değer olmalı!"},
    };
    auto fillExample = [this] { ownValuesWithReynoldsEqualToDensity("1000"); };
    // The density, read last, is wrong too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        if (std::string(r.field) != "Text11") type("Text11", "x");
    };
    fillExample();
    calculate();
    ASSERT_EQ(text("Text5"), "2,5");
    expectRefusedInOrder(refusals, fillExample, breakLater, {"Text5", "Text7", "Text10", "Text12"}, "Command1",
                         [this](const testing::Refusal& r) { EXPECT_EQ(text(r.field), r.text) << "kept as typed"; });
}

TEST_F(MixerFixture, AcceptedLimits) {
    struct Case {
        const char* field;
        const char* text;
    };
    const Case cases[] = {{"Text4", "1"}, {"Text4", "2,99"}, {"Text8", "1"}, {"Text1", "1000,01"}};
    for (const Case& k : cases) {
        fill("1000", "2000", "60");
        type(k.field, k.text);
        calculate();
        EXPECT_EQ(messages(), Messages{}) << k.field << " " << k.text;
    }
}

TEST_F(MixerFixture, EachLiquidChoiceSetsItsFields) {
    struct Case {
        const char* liquid;
        const char* density;
        const char* viscosity;
        const char* temperature;
    };
    const Case cases[] = {
        {"Asetik Asit", "1080", "1,15", "24"}, {"Aseton", "790", "0,31", "24"},
        {"Amonyak", "770", "0,1", "24"},       {"Benzen", "890", "0,65", "24"},
        {"Kloroform", "1530", "0,52", "24"},   {"Oktan", "1500", "0,52", "24"},
        {"Sodyum", "980", "1,3", "24"},        {"Sülfirik Asit", "1840", "40", "24"},
        {"%4 Kağıtlı Su", "1200", "", "24"},   {"%14 Kağıtlı Su", "1400", "", "24"},
        {"%25 Kağıtlı Su", "1600", "", "24"},  {"Muz püresi", "977", "", "24"},
        {"Elma Püresi", "1100", "", "24"},     {"Bal", "1600", "", "24"},
        {"%30 yağlı krema", "1600", "", "3"},  {"Domates püresi", "1400", "", "32"},
        {"Kendi değerim", "1000", "1", "24"},  {"Su", "1000", "1", "24"},
    };
    for (const Case& k : cases) {
        type("Combo3", "60");
        chooseLiquid(k.liquid);
        EXPECT_EQ(text("Text11"), k.density) << k.liquid;
        EXPECT_EQ(text("Text3"), k.viscosity) << k.liquid;
        EXPECT_EQ(text("Combo3"), k.temperature) << k.liquid;
        const bool newtonian = liquidIndex(k.liquid) < 9;
        const bool own = std::string(k.liquid) == "Kendi değerim";
        EXPECT_EQ(c("Combo3").enabled, newtonian) << k.liquid;
        EXPECT_EQ(c("Combo3").background, newtonian ? Background::Window : Background::ButtonFace) << k.liquid;
        for (const char* field : {"Text3", "Text11"}) {
            EXPECT_EQ(c(field).enabled, own) << k.liquid << " " << field;
            EXPECT_EQ(c(field).background, own ? Background::Yellow : Background::ButtonFace) << k.liquid;
        }
        EXPECT_EQ(c("Combo2").fontName, "Türkçe");
    }
}

TEST_F(MixerFixture, TemperatureChoiceWritesEveryCellOfTheViscosityTable) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
        {"Su", {"1,6", "1,2", "1", "0,8", "0,65", "0,46", "0,26"}},
        {"Asetik Asit", {"1,7", "1,3", "1,15", "1", "0,88", "0,72", "0,5"}},
        {"Aseton", {"0,4", "0,35", "0,31", "0,28", "0,25", "0,22", "0,16"}},
        {"Amonyak", {"0,15", "0,12", "0,1", "0,09", "0,07", "0,05", "0,01"}},
        {"Benzen", {"0,92", "0,75", "0,65", "0,55", "0,5", "0,41", "0,3"}},
        {"Kloroform", {"0,7", "0,6", "0,52", "0,48", "0,44", "0,38", "0,29"}},
        {"Oktan", {"0,7", "0,6", "0,52", "0,48", "0,44", "0,38", "0,29"}},
        {"Sodyum", {"1,5", "1,4", "1,3", "1,2", "1,1", "1,05", "0,9"}},
        {"Sülfirik Asit", {"80", "65", "40", "28", "20", "15", "7"}},
    };
    for (const auto& [liquid, row] : table) {
        chooseLiquid(liquid);
        for (int t = 0; t < 7; ++t) {
            chooseTemperature(t);
            EXPECT_EQ(text("Text3"), row[static_cast<std::size_t>(t)]) << liquid << " " << c("Combo3").text;
        }
    }
    EXPECT_EQ(c("Combo3").fontName, "") << "the temperature choice leaves its font alone";
}

TEST_F(MixerFixture, TemperatureChoiceForTypedLiquidTexts) {
    // The list is disabled for pulps and own values, so these arise only
    // from a text typed into the liquid list.
    const std::pair<const char*, const char*> cases[] = {{"Bal", ""}, {"xyz", "0"}, {"Kendi değerim", "0"}};
    for (const auto& [typed, viscosity] : cases) {
        chooseLiquid("Su");
        type("Combo2", typed);
        chooseTemperature(0);
        EXPECT_EQ(text("Text3"), viscosity) << typed;
        EXPECT_FALSE(c("Text3").enabled) << "typing runs no choice";
    }
}

TEST_F(MixerFixture, TypedListTextsRunNoChoiceAndAreRefusedClickByClick) {
    fill("500", "1500", "100");
    chooseLiquid("Benzen");
    type("Combo2", "xyz");
    type("Combo1", "6 kanat");
    type("Combo3", "20");
    EXPECT_EQ(text("Text11"), "890");
    EXPECT_EQ(c("Combo2").listIndex, -1);

    const char* expected[] = {"Karıştırılacak malzeme geçerli bir seçim değil !",
                              "Kanat tipi geçerli bir seçim değil !", "karıştırma sıcaklığı geçerli bir seçim değil !"};
    for (const char* message : expected) {
        calculate();
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + message});
        EXPECT_EQ(text("Text5"), "");
    }
    EXPECT_EQ(text("Combo2"), "Su");
    EXPECT_EQ(c("Combo2").listIndex, 0);
    EXPECT_EQ(text("Combo1"), "6 Kanat");
    EXPECT_EQ(text("Combo3"), "20");
    // The reset ran no choice: the next click computes with benzene's values.
    type("Combo3", "24");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text3"), "0,65");
    EXPECT_EQ(text("Text5"), "0,515");  // 0,5787 · 890 / 1000, Np 3 at Re = 570 513
}

TEST_F(MixerFixture, RefusedDisabledViscosityLeavesTheFocusAlone) {
    fill("500", "1500", "100");
    chooseLiquid("%4 Kağıtlı Su");
    type("Combo2", "Su");
    p.app.setFocus(form(), c("Text9"));
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Viskozite sayısal bir değer olmalı !"});
    EXPECT_EQ(p.focused(), "Form5.Text9");
    EXPECT_FALSE(c("Text3").enabled);
    EXPECT_EQ(text("Text5"), "");
}

TEST(MixerPictures, ImpellerChoiceSetsCaptionAndPicture) {
    TempFolder work;
    TempFolder program;
    for (const char* file : {"kar1.jpg", "kar2.jpg", "kar4.jpg"}) std::ofstream(work.path() / file) << "picture";
    std::ofstream(program.path() / "karistirici.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& form = p.open<MixerForm>();
    const Control& picture = form.control("Picture1");
    EXPECT_EQ(picture.picture, (program.path() / "karistirici.jpg").string());

    struct Case {
        int index;
        const char* caption;
        std::string picture;
    };
    const Case cases[] = {
        {3, "Hatve [mm]", (work.path() / "kar4.jpg").string()},
        {1, "Kanat yüksekliği [mm]", (work.path() / "kar1.jpg").string()},
        {2, "Kanat yüksekliği [mm]", (work.path() / "kar1.jpg").string()},  // kar3.jpg is missing
        {4, "Hatve [mm]", (work.path() / "kar4.jpg").string()},
        {0, "Kanat yüksekliği [mm]", (work.path() / "kar2.jpg").string()},
    };
    for (const Case& k : cases) {
        p.app.chooseItem(form, "Combo1", k.index);
        EXPECT_EQ(form.control("Label7").caption, k.caption) << k.index;
        EXPECT_EQ(form.control("Text10").buddy, "Label7");
        EXPECT_EQ(picture.picture, k.picture) << k.index;
        EXPECT_EQ(form.control("Combo1").fontName, "Türkçe");
    }
}

TEST(MixerCatalogue, SelectWithoutTheCatalogueShowsTheLocatorAndMainMenuUnloadsIt) {
    TempFolder root;
    CurrentFolder inWork(root.path());
    Program p;
    p.app.setCatalogueFolder(root.path() / "nowhere");
    Form& form = p.open<MixerForm>();
    p.app.click(form, "Command2");
    EXPECT_EQ(p.loaded(), (std::vector<std::string>{"Form5", "Form10"}));
    EXPECT_TRUE(form.enabled());
    p.app.click(form, "Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
}

TEST_F(MixerFixture, NextVisitStartsFromTheDesignTexts) {
    chooseLiquid("Kendi değerim");
    chooseImpeller(3);
    fill("500", "1500", "100");
    calculate();
    click("Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    Form& again = p.open<MixerForm>();
    EXPECT_EQ(again.control("Combo2").text, "Su");
    EXPECT_EQ(again.control("Combo1").text, "6 Kanat");
    EXPECT_EQ(again.control("Label7").caption, "Kanat yüksekliği  w [mm]");
    EXPECT_FALSE(again.control("Text3").enabled);
    EXPECT_EQ(again.control("Text5").text, "");
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

}  // namespace
}  // namespace zedezuva
