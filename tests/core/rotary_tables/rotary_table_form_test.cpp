#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "rotary_tables/rotary_table_form.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::Program;
using testing::TempFolder;
using Shown = testing::RecordingMessageBox::Shown;

const std::vector<std::string> kKinds{
    "Eksenel yataklı-Merkezden tahrik",   "Eksenel yataklı-Yandan tahrik (1)", "Eksenel yataklı-Yandan tahrik (2)",
    "Teker destekli-Merkez tahrik",       "Teker destekli-Teker tahrikli",     "Teker destekli-Yandan tahrikli (1)",
    "Teker destekli-Yandan tahrikli (2)",
};

struct TableFixture : ::testing::Test {
    TableFixture() : form(dynamic_cast<RotaryTableForm&>(p.open("Command9"))) {}

    void type(const char* field, const std::string& text) { p.app.typeText(form, field, text); }
    void typeAll(const std::map<std::string, std::string>& texts) {
        for (const auto& [field, text] : texts) type(field.c_str(), text);
    }
    void choose(const char* list, int index) { p.app.chooseItem(form, list, index); }
    void calculate() { p.app.click(form, "Command1"); }
    std::string text(const char* field) const { return form.control(field).text; }
    std::vector<std::string> results() const { return {text("Text5"), text("Text7"), text("Text13")}; }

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

    Program p;
    RotaryTableForm& form;
};

TEST_F(TableFixture, OpensWithItsDesignDefaults) {
    EXPECT_EQ(form.caption(), "DORVAK ZEDEZUVA - Döner Tablalar");
    EXPECT_EQ(form.widthTwips(), 10400);
    EXPECT_EQ(form.heightTwips(), 8070);
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form18"});
    EXPECT_EQ(form.control("Label1").caption, "Döner Tablalar");
    EXPECT_EQ(form.control(form.control("Combo2").buddy).caption, "Destek tekeri-ray malzemesi ");
    EXPECT_EQ(form.control(form.control("Text1").buddy).caption, "Yükün ağırlığı  m [kg]");

    EXPECT_EQ(form.control("Combo1").items, kKinds);
    EXPECT_EQ(form.control("Combo1").listIndex, 0);
    EXPECT_EQ(form.control("Combo2").items,
              (std::vector<std::string>{"Çelik üzerine çelik", "Çelik üzerine plastik", "Çelik üzerine lastik"}));
    EXPECT_EQ(form.control("Combo3").items, (std::vector<std::string>{"Bilyalı / Masuralı", "Kayar yataklı"}));
    EXPECT_EQ(form.control("Combo4").items, (std::vector<std::string>{"Merkezde", "Merkez dışında"}));
    EXPECT_EQ(form.control("Combo6").items.size(), 18u);
    EXPECT_EQ(form.control("Combo6").items.back(), "37");
    EXPECT_EQ(form.control("Combo7").items, (std::vector<std::string>{"900", "1400", "2800"}));

    const std::map<std::string, std::string> texts{
        {"Combo1", "Eksenel yataklı-Merkezden tahrik"},
        {"Combo2", "Çelik üzerine çelik"},
        {"Combo3", "Bilyalı / Masuralı"},
        {"Combo4", "Merkezde"},
        {"Combo6", "---"},
        {"Combo7", "1400"},
        {"Text6", "1"},
        {"Text8", "1,2"},
        {"Text19", "1"},
        {"Text3", "0,90"},
        {"Text10", ""},
    };
    for (const auto& [name, value] : texts) EXPECT_EQ(text(name.c_str()), value) << name;
    EXPECT_EQ(form.control("Combo6").listIndex, -1) << "\"---\" is no list item";

    const std::map<std::string, bool> enabled{
        {"Combo2", false}, {"Text12", true},  {"Text9", false},  {"Text2", true},
        {"Text4", false},  {"Text14", false}, {"Text15", false}, {"Text16", false},
        {"Text17", false}, {"Combo6", false}, {"Combo7", false}, {"Check3", true},
    };
    for (const auto& [name, on] : enabled) {
        EXPECT_EQ(form.control(name).enabled, on) << name;
        if (name != "Check3") {
            EXPECT_EQ(form.control(name).background, on ? Background::Window : Background::ButtonFace) << name;
        }
    }
    EXPECT_TRUE(form.control("Check3").value);
    for (const char* result : {"Text5", "Text7", "Text13"}) {
        EXPECT_TRUE(form.control(result).locked) << result;
        EXPECT_EQ(form.control(result).style, ControlStyle::Result) << result;
        EXPECT_EQ(form.control(result).background, Background::Grey) << result;
    }
    EXPECT_EQ(form.control("Picture1").accessibleName, "Döner Tablalar");
    EXPECT_FALSE(form.uygpath().empty());
}

TEST_F(TableFixture, WorkedExampleChoosesTheSmallestMotor) {
    fillExample();
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{"0,031", "5", "0,096"}));
    EXPECT_EQ(text("Combo6"), "0,18");
    EXPECT_EQ(form.control("Combo6").listIndex, 0);
    EXPECT_EQ(text("Combo7"), "1400");
}

TEST_F(TableFixture, EachKindReadsItsOwnFieldsAndUsesItsFormulas) {
    // d1 2000, d2 800, d4 400, d5 200, r6 900, d7 250, d8 60, d9 1600, n 3, i 2,
    // s 1,5, m 4000 + 3000, η 0,85, t 2, plain bearing, steel on plastic.
    struct Case {
        int kind;
        const char* power;
        const char* speed;
        const char* motor;
        const char* startUp;
    };
    const Case cases[] = {
        {0, "0,92", "6", "1,1", "0,194"},  {1, "0,92", "54", "1,1", "0,194"},    {2, "0,92", "54", "1,1", "0,194"},
        {3, "1,529", "6", "2,2", "0,099"}, {4, "1,529", "38,4", "2,2", "0,099"}, {5, "1,7", "54", "2,2", "0,105"},
        {6, "1,7", "54", "2,2", "0,105"},
    };
    const char* kindFields[] = {"Text2", "Text4", "Text14", "Text15", "Text16", "Text17"};
    for (const Case& c : cases) {
        const bool thrust = c.kind < 3;
        const bool side = c.kind == 1 || c.kind == 2 || c.kind >= 5;
        const std::map<std::string, bool> reads{{"Text2", thrust},   {"Text4", side},     {"Text14", side},
                                                {"Text15", !thrust}, {"Text16", !thrust}, {"Text17", !thrust}};
        choose("Combo1", c.kind);
        choose("Combo3", 1);
        if (!thrust) choose("Combo2", 1);
        typeAll({{"Text10", "2000"},
                 {"Text12", "800"},
                 {"Text2", "400"},
                 {"Text4", "200"},
                 {"Text14", "900"},
                 {"Text15", "250"},
                 {"Text16", "60"},
                 {"Text17", "1600"},
                 {"Text18", "3"},
                 {"Text6", "2"},
                 {"Text8", "1,5"},
                 {"Text1", "4000"},
                 {"Text11", "3000"},
                 {"Text3", "0,85"},
                 {"Text19", "2"}});
        // Fields of other kinds are not read, even when they hold no number;
        // those of this kind are.
        for (const char* field : kindFields) {
            if (reads.at(field)) continue;
            type(field, "x");
        }
        calculate();
        ASSERT_TRUE(p.box.shown.empty()) << c.kind << ": " << p.box.shown[0].text;
        EXPECT_EQ(results(), (std::vector<std::string>{c.power, c.speed, c.startUp})) << c.kind;
        EXPECT_EQ(text("Combo6"), c.motor) << c.kind;
        for (const char* field : kindFields) {
            if (!reads.at(field)) continue;
            type(field, "x");
            calculate();
            ASSERT_EQ(p.box.shown.size(), 1u) << c.kind << " " << field;
            EXPECT_EQ(p.focused(), std::string("Form18.") + field);
            p.box.shown.clear();
            type(field, "1");
        }
    }
}

TEST_F(TableFixture, LoadOffTheCentreReadsItsOwnDiameterWithFullFactor) {
    fillExample();
    choose("Combo4", 1);
    type("Text12", "x");
    type("Text9", "500");
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{"0,04", "5", "0,127"}));
}

TEST_F(TableFixture, EachCheckRefusesInOrderWithItsMessageFocusAndReset) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
        const char* resetTo;  // list refusals put the default back
    };
    const Case cases[] = {
        {"Combo1", "Eksenel", "Lütfen geçerli bir tabla türü seçiniz!", "Eksenel yataklı-Merkezden tahrik"},
        {"Combo3", "bilyalı / masuralı", "Lütfen geçerli bir yataklama türü seçiniz!", "Bilyalı / Masuralı"},
        {"Combo4", "merkezde", "Lütfen geçerli bir yük pozisyonu seçiniz!", "Merkezde"},
        {"Text10", "", "Tabla çapı sayısal bir değer olmalı!", nullptr},
        {"Text10", "1.000", "Lütfen . yerine , kullanın.", nullptr},
        {"Text10", "0", "Tabla çapı pozitif bir değer olmalı!", nullptr},
        {"Text12", "a", "Merkez yükü en büyük çapı sayısal bir değer olmalı!", nullptr},
        {"Text12", "-1", "Merkez yükü en büyük çapı pozitif bir değer olmalı!", nullptr},
        {"Text2", "", "Eksenel yatak çapı sayısal bir değer olmalı!", nullptr},
        {"Text2", "0", "Eksenel yatak çapı pozitif bir değer olmalı!", nullptr},
        {"Text18", "", "Tabla devri sayısal bir değer olmalı!", nullptr},
        {"Text18", "0", "Tabla devri pozitif bir sayı olmalı!", nullptr},
        {"Text6", "", "Tahvil sayısal bir değer olmalı!", nullptr},
        {"Text6", "0", "Tahvil pozitif bir değer olmalı!", nullptr},
        {"Text8", "", "Emniyet katsayısı sayısal bir değer olmalı!", nullptr},
        {"Text8", "0,99", "Emniyet katsayısı sayısal 1-3 aralığında olmalı!", nullptr},
        {"Text8", "3,01", "Emniyet katsayısı sayısal 1-3 aralığında olmalı!", nullptr},
        {"Text1", "", "Ağırlık sayısal bir değer olmalı!", nullptr},
        {"Text1", "0", "Ağırlık pozitif bir değer olmalı!", nullptr},
        {"Text11", "", "Tabla ağırlık sayısal bir değer olmalı!", nullptr},
        {"Text11", "0", "Tabla ağırlık pozitif bir değer olmalı!", nullptr},
        {"Text3", "", "Tahrik verimi sayısal bir değer olmalı!", nullptr},
        {"Text3", "0", "Tahrik verimi 1'den küçük pozitif bir değer olmalı!", nullptr},
        {"Text3", "1,01", "Tahrik verimi 1'den küçük pozitif bir değer olmalı!", nullptr},
        {"Text19", "", "Kalkış zamanı sayısal bir değer olmalı!", nullptr},
        {"Text19", "0", "Kalkış zamanı 0-5 sn aralığında olmalı", nullptr},
        {"Text19", "5,01", "Kalkış zamanı 0-5 sn aralığında olmalı", nullptr},
    };
    fillExample();
    calculate();
    const auto before = results();
    ASSERT_EQ(before[0], "0,031");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        fillExample();
        // The next check and the last field fail too: only the first refusal
        // is reported, which also holds the checks in their order.
        if (i + 1 < std::size(cases)) type(cases[i + 1].field, cases[i + 1].text);
        if (std::string(c.field) != "Text19") type("Text19", "9");
        type(c.field, c.text);
        p.box.shown.clear();
        calculate();
        ASSERT_EQ(p.box.shown.size(), 1u) << c.field << " " << c.text;
        EXPECT_EQ(p.box.shown[0], (Shown{c.message, "Uyarı"})) << c.field << " " << c.text;
        EXPECT_EQ(p.focused(), std::string("Form18.") + c.field);
        if (c.resetTo) {
            EXPECT_EQ(text(c.field), c.resetTo);
        }
        EXPECT_EQ(results(), before) << "results stay as they were";
    }
}

TEST_F(TableFixture, FieldsOfTheWheelKindsAndOffCentreLoadAreRefusedInTurn) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Combo2", "çelik", "Lütfen geçeli bir malzeme kombinasyonu seçiniz"},
        {"Text9", "", "Yan yük çapı sayısal bir değer olmalı!"},
        {"Text9", "0", "Yan yük çapı pozitif bir değer olmalı!"},
        {"Text4", "", "Tahrik tekeri/dişlisi çapı sayısal bir değer olmalı!"},
        {"Text4", "0", "Tahrik tekeri/dişlisi çapı pozitif bir değer olmalı!"},
        {"Text14", "", "Tahrik tekeri/dişlisi çapsal pozisyonu sayısal bir değer olmalı!"},
        {"Text14", "0", "Tahrik tekeri/dişlisi çapsal pozisyonu pozitif bir değer olmalı!"},
        {"Text15", "", "Teker çapı sayısal bir değer olmalı!"},
        {"Text15", "0", "Destek teker çapı pozitif bir değer olmalı!"},
        {"Text16", "", "Destek tekeri yataklama çapı sayısal bir değer olmalı!"},
        {"Text16", "0", "Destek tekeri yataklama çapı pozitif bir değer olmalı!"},
        {"Text17", "", "Destek tekerleri çapsal pozisyonu sayısal bir değer olmalı!"},
        {"Text17", "0", "Destek tekerleri çapsal pozisyonu pozitif bir değer olmalı!"},
    };
    choose("Combo1", 5);
    choose("Combo4", 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        fillExample();
        typeAll({{"Combo2", "Çelik üzerine çelik"},
                 {"Text9", "500"},
                 {"Text4", "200"},
                 {"Text14", "900"},
                 {"Text15", "250"},
                 {"Text16", "60"},
                 {"Text17", "1600"},
                 {"Text10", "1000"}});
        if (i + 1 < std::size(cases)) type(cases[i + 1].field, cases[i + 1].text);
        type(c.field, c.text);
        type("Text18", "");
        p.box.shown.clear();
        calculate();
        ASSERT_EQ(p.box.shown.size(), 1u) << c.field;
        EXPECT_EQ(p.box.shown[0], (Shown{c.message, "Uyarı"}));
        EXPECT_EQ(p.focused(), std::string("Form18.") + c.field);
        EXPECT_EQ(text("Text5"), "");
    }
    EXPECT_EQ(text("Combo2"), "Çelik üzerine çelik");
}

TEST_F(TableFixture, RangeEndsThatPass) {
    fillExample();
    typeAll({{"Text19", "5"}, {"Text8", "3"}});
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{"0,033", "5", "0,096"}));  // 3 · (0,00578 + 0,0257 / 5)
}

TEST_F(TableFixture, AutomaticChoiceFollowsTheUnroundedPowerAtTheLargestMotor) {
    // n 60 and a heavy load put P within a hair of 37 kW.
    fillExample();
    type("Text18", "60");
    type("Text1", "26966,36");  // P = 36,99999
    calculate();
    EXPECT_EQ(results(), (std::vector<std::string>{"37", "60", "1,595"}));
    EXPECT_EQ(text("Combo6"), "37");
    EXPECT_EQ(text("Combo7"), "1400");

    type("Text1", "26966,37");  // P = 37,000003
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{"37", "60", "---"}));
    EXPECT_EQ(text("Combo6"), "---");
    EXPECT_EQ(text("Combo7"), "---");

    // The next calculation within the list brings "1400" back.
    fillExample();
    calculate();
    EXPECT_EQ(text("Combo7"), "1400");
}

TEST_F(TableFixture, OwnMotorChoice) {
    fillExample();
    p.app.click(form, "Check3");
    ASSERT_TRUE(form.control("Combo6").enabled);

    // "---" is no power: refused once the new power and speed are shown.
    calculate();
    EXPECT_EQ(p.box.shown,
              (std::vector<Shown>{{"Lütfen 0,18-90 kW arasında geçerli bir motor  gücü seçiniz!", "Uyarı"}}));
    EXPECT_EQ(text("Combo6"), "0,18");
    EXPECT_EQ(p.focused(), "Form18.Combo6");
    EXPECT_EQ(results(), (std::vector<std::string>{"0,031", "5", ""}));

    p.box.shown.clear();
    type("Combo6", "4");
    type("Combo7", "1400 ");
    type("Text18", "6");
    calculate();
    EXPECT_EQ(p.box.shown, (std::vector<Shown>{{"Lütfen geçerli bir motor devri seçiniz!", "Uyarı"}}));
    EXPECT_EQ(text("Combo7"), "1400");
    EXPECT_EQ(p.focused(), "Form18.Combo7");
    EXPECT_EQ(text("Text7"), "6");
    EXPECT_EQ(text("Text13"), "");

    // A power that suffices is kept with the speed chosen.
    p.box.shown.clear();
    type("Text18", "5");
    p.app.chooseItem(form, "Combo7", 0);
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(text("Combo6"), "4");
    EXPECT_EQ(results(), (std::vector<std::string>{"0,031", "5", "0,031"}));
}

TEST_F(TableFixture, OwnMotorBelowTheRequirementIsReplacedAfterAWarning) {
    choose("Combo3", 1);
    typeAll({{"Text10", "2000"},
             {"Text12", "800"},
             {"Text2", "400"},
             {"Text18", "3"},
             {"Text6", "2"},
             {"Text8", "1,5"},
             {"Text1", "4000"},
             {"Text11", "3000"},
             {"Text3", "0,85"},
             {"Text19", "2"}});
    p.app.click(form, "Check3");
    choose("Combo6", 4);  // "0,75" for 0,92 kW
    choose("Combo7", 2);
    calculate();
    EXPECT_EQ(p.box.shown, (std::vector<Shown>{{"Lütfen gerekenden daha büyük bir motor gücü seçiniz!", "Uyarı"}}));
    EXPECT_EQ(text("Combo6"), "1,1");
    EXPECT_EQ(text("Combo7"), "2800");
    EXPECT_EQ(results(), (std::vector<std::string>{"0,92", "6", "0,173"}));
}

TEST_F(TableFixture, OwnChoiceAboveTheLargestMotorIsNotChecked) {
    fillExample();
    typeAll({{"Text18", "60"}, {"Text1", "26966,37"}});
    p.app.click(form, "Check3");
    type("Combo6", "nonsense");
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(text("Combo6"), "---");
    EXPECT_EQ(text("Combo7"), "---");
    EXPECT_EQ(text("Text13"), "---");
}

TEST_F(TableFixture, PowerBeyondAnyNumberShowsDashesInsteadOfInfinity) {
    fillExample();
    type("Text10", "1" + std::string(300, '0'));
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{"---", "5", "---"}));
    EXPECT_EQ(text("Combo6"), "---");
    EXPECT_EQ(text("Combo7"), "---");
}

TEST_F(TableFixture, AutomaticBoxGreysTheMotorListsWithoutTouchingThem) {
    p.app.click(form, "Check3");
    EXPECT_FALSE(form.control("Check3").value);
    type("Combo6", "5,5");
    for (const char* list : {"Combo6", "Combo7"}) {
        EXPECT_TRUE(form.control(list).enabled);
        EXPECT_EQ(form.control(list).background, Background::Window);
    }
    p.app.click(form, "Check3");
    for (const char* list : {"Combo6", "Combo7"}) {
        EXPECT_FALSE(form.control(list).enabled);
        EXPECT_EQ(form.control(list).background, Background::ButtonFace);
    }
    EXPECT_EQ(text("Combo6"), "5,5");
    EXPECT_EQ(text("Combo7"), "1400");
}

TEST_F(TableFixture, LoadPositionSwitchesItsDiameterField) {
    choose("Combo4", 1);
    EXPECT_FALSE(form.control("Text12").enabled);
    EXPECT_EQ(form.control("Text12").background, Background::ButtonFace);
    EXPECT_TRUE(form.control("Text9").enabled);
    EXPECT_EQ(form.control("Text9").background, Background::Window);
    EXPECT_EQ(form.control("Combo4").fontName, "Türkçe");
    // Typing a position is no pick: nothing switches.
    type("Combo4", "Merkezde");
    EXPECT_TRUE(form.control("Text9").enabled);
    choose("Combo4", 0);
    EXPECT_TRUE(form.control("Text12").enabled);
    EXPECT_FALSE(form.control("Text9").enabled);
}

TEST(RotaryTableKind, PickSetsPictureAndFieldsFromTheWorkingFolder) {
    TempFolder work;
    TempFolder program;
    TempFolder elsewhere;
    for (int i = 1; i <= 7; ++i) {
        std::ofstream(work.path() / ("tabla" + std::to_string(i) + ".jpg")) << "picture";
    }
    std::ofstream(program.path() / "tabla.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& form = p.open("Command9");
    EXPECT_EQ(form.control("Picture1").picture, (program.path() / "tabla.jpg").string());

    struct Case {
        int index;
        const char* picture;
        bool material, bearing, drive, wheels;
    };
    const Case cases[] = {
        {1, "tabla4.jpg", false, true, true, false},  {3, "tabla2.jpg", true, false, false, true},
        {4, "tabla3.jpg", true, false, false, true},  {5, "tabla5.jpg", true, false, true, true},
        {6, "tabla7.jpg", true, false, true, true},   {2, "tabla6.jpg", false, true, true, false},
        {0, "tabla1.jpg", false, true, false, false},
    };
    auto check = [&form](const char* name, bool on) {
        EXPECT_EQ(form.control(name).enabled, on) << name;
        EXPECT_EQ(form.control(name).background, on ? Background::Window : Background::ButtonFace) << name;
    };
    for (const Case& c : cases) {
        std::filesystem::current_path(elsewhere.path());
        p.app.chooseItem(form, "Combo1", c.index);
        EXPECT_EQ(form.control("Picture1").picture, (work.path() / c.picture).string()) << c.index;
        EXPECT_EQ(std::filesystem::current_path(), work.path());
        check("Combo2", c.material);
        check("Text2", c.bearing);
        check("Text4", c.drive);
        check("Text14", c.drive);
        for (const char* name : {"Text15", "Text16", "Text17"}) check(name, c.wheels);
        EXPECT_EQ(form.control("Combo1").fontName, "Türkçe");
    }

    // A typed kind changes nothing; a missing picture leaves the box empty.
    p.app.typeText(form, "Combo1", "Teker destekli-Merkez tahrik");
    EXPECT_FALSE(form.control("Combo2").enabled);
    std::filesystem::remove(work.path() / "tabla2.jpg");
    p.app.chooseItem(form, "Combo1", 3);
    EXPECT_EQ(form.control("Picture1").picture, "");
    EXPECT_TRUE(form.control("Combo2").enabled);
}

TEST_F(TableFixture, TypedKindIsComputedWhileItsFieldsStayGreyed) {
    // The fields of the typed kind were never enabled: their refusal still
    // reports, and nothing fails.
    fillExample();
    type("Combo1", "Teker destekli-Merkez tahrik");
    calculate();
    ASSERT_EQ(p.box.shown.size(), 1u);
    EXPECT_EQ(p.box.shown[0].text, "Teker çapı sayısal bir değer olmalı!");
    EXPECT_FALSE(form.control("Text15").enabled);
    EXPECT_EQ(text("Text5"), "");
}

TEST_F(TableFixture, MainMenuAndCloseBox) {
    fillExample();
    calculate();
    p.app.click(form, "Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    Form& again = p.open("Command9");
    EXPECT_EQ(again.control("Text5").text, "");
    EXPECT_EQ(again.control("Text10").text, "");
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

}  // namespace
}  // namespace zedezuva
