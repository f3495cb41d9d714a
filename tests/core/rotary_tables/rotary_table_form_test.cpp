/*
 * Checks the rotary table form through TableFixture: its design defaults, the worked example, the
 * fields and formulas of each of the seven table kinds, off-centre load, accepted range ends, the
 * automatic motor choice at the largest motor, overflowing power and the own-motor path behind
 * Check3. Picks on Combo1 and Combo4 enable and grey fields and load pictures from the working
 * folder, while typed texts in those lists switch nothing. The main-menu button and the close box
 * end a visit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "rotary_table_fixture.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::Messages;
using testing::Program;
using testing::TableFixture;
using testing::TempFolder;

// The seven kinds in Combo1's list order. Indices 0 to 2 are thrust-bearing kinds and 3 to 6 are
// wheel-supported ones; choose() addresses them by index below.
const std::vector<std::string> kKinds{
    "Eksenel yataklı-Merkezden tahrik",   "Eksenel yataklı-Yandan tahrik (1)", "Eksenel yataklı-Yandan tahrik (2)",
    "Teker destekli-Merkez tahrik",       "Teker destekli-Teker tahrikli",     "Teker destekli-Yandan tahrikli (1)",
    "Teker destekli-Yandan tahrikli (2)",
};

TEST_F(TableFixture, OpensWithItsDesignDefaults) {
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Döner Tablalar");
    EXPECT_EQ(form().widthTwips(), 10400);
    EXPECT_EQ(form().heightTwips(), 8070);
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form18"});
    EXPECT_EQ(at("Label1").caption, "Döner Tablalar");
    EXPECT_EQ(at(at("Combo2").buddy).caption, "Destek tekeri-ray malzemesi ");
    EXPECT_EQ(at(at("Text1").buddy).caption, "Yükün ağırlığı  m [kg]");

    EXPECT_EQ(at("Combo1").items, kKinds);
    EXPECT_EQ(at("Combo1").listIndex, 0);
    EXPECT_EQ(at("Combo2").items,
              (std::vector<std::string>{"Çelik üzerine çelik", "Çelik üzerine plastik", "Çelik üzerine lastik"}));
    EXPECT_EQ(at("Combo3").items, (std::vector<std::string>{"Bilyalı / Masuralı", "Kayar yataklı"}));
    EXPECT_EQ(at("Combo4").items, (std::vector<std::string>{"Merkezde", "Merkez dışında"}));
    EXPECT_EQ(at("Combo6").items.size(), 18u);
    EXPECT_EQ(at("Combo6").items.back(), "37");
    EXPECT_EQ(at("Combo7").items, (std::vector<std::string>{"900", "1400", "2800"}));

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
    for (const auto& [name, value] : texts) EXPECT_EQ(text(name), value) << name;
    EXPECT_EQ(at("Combo6").listIndex, -1) << "\"---\" is no list item";

    // Only Text12, Text2 and Check3 start enabled for the default thrust, centre-drive,
    // centre-load kind. Every other control's background must match its enabled state.
    const std::map<std::string, bool> enabled{
        {"Combo2", false}, {"Text12", true},  {"Text9", false},  {"Text2", true},
        {"Text4", false},  {"Text14", false}, {"Text15", false}, {"Text16", false},
        {"Text17", false}, {"Combo6", false}, {"Combo7", false}, {"Check3", true},
    };
    for (const auto& [name, on] : enabled) {
        EXPECT_EQ(at(name).enabled, on) << name;
        if (name != "Check3") {
            EXPECT_EQ(at(name).background, on ? Background::Window : Background::ButtonFace) << name;
        }
    }
    EXPECT_TRUE(at("Check3").value);
    for (const char* result : {"Text5", "Text7", "Text13"}) {
        EXPECT_TRUE(at(result).locked) << result;
        EXPECT_EQ(at(result).style, ControlStyle::Result) << result;
        EXPECT_EQ(at(result).background, Background::Grey) << result;
    }
    EXPECT_EQ(at("Picture1").accessibleName, "Döner Tablalar");
    EXPECT_FALSE(form().uygpath().empty());
}

// The 0,031 kW requirement is met by the first list motor, 0,18 at 1400, so Combo6 gets list index
// 0 instead of the -1 it has for ---.
TEST_F(TableFixture, WorkedExampleChoosesTheSmallestMotor) {
    fillExample();
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0,031", "5", "0,096"}));
    EXPECT_EQ(text("Combo6"), "0,18");
    EXPECT_EQ(at("Combo6").listIndex, 0);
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
    // Kinds 0 to 2 share power 0,92 and start-up time 0,194, but kinds 1 and 2 report speed 54
    // instead of 6. Kinds 5 and 6 need more power than kinds 3 and 4.
    const Case cases[] = {
        {0, "0,92", "6", "1,1", "0,194"},  {1, "0,92", "54", "1,1", "0,194"},    {2, "0,92", "54", "1,1", "0,194"},
        {3, "1,529", "6", "2,2", "0,099"}, {4, "1,529", "38,4", "2,2", "0,099"}, {5, "1,7", "54", "2,2", "0,105"},
        {6, "1,7", "54", "2,2", "0,105"},
    };
    const char* kindFields[] = {"Text2", "Text4", "Text14", "Text15", "Text16", "Text17"};
    for (const Case& c : cases) {
        // Kinds 0-2 read the thrust-bearing diameter Text2; kinds 1, 2, 5 and 6 read the drive
        // fields Text4 and Text14; kinds 3-6 read the wheel fields Text15 to Text17.
        const bool thrust = c.kind < 3;
        const bool side = c.kind == 1 || c.kind == 2 || c.kind >= 5;
        const std::map<std::string, bool> reads{{"Text2", thrust},   {"Text4", side},     {"Text14", side},
                                                {"Text15", !thrust}, {"Text16", !thrust}, {"Text17", !thrust}};
        choose("Combo1", c.kind);
        choose("Combo3", 1);
        // Combo2 is enabled only for the wheel-supported kinds, so its second item is picked only
        // there.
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
        ASSERT_EQ(messages(), Messages{}) << c.kind;
        EXPECT_EQ(results(), (std::vector<std::string>{c.power, c.speed, c.startUp})) << c.kind;
        EXPECT_EQ(text("Combo6"), c.motor) << c.kind;
        // Each field the kind reads is set to x in turn and must give exactly one warning with the
        // focus on it. Typing 1 back then leaves the next field as the only broken one.
        for (const char* field : kindFields) {
            if (!reads.at(field)) continue;
            type(field, "x");
            calculate();
            ASSERT_EQ(messages().size(), 1u) << c.kind << " " << field;
            EXPECT_EQ(p.focused(), std::string("Form18.") + field);
            type(field, "1");
        }
    }
}

// The off-centre load ignores the non-numeric Text12 and uses Text9 500. This raises the power
// from 0,031 to 0,04 and the start-up time from 0,096 to 0,127.
TEST_F(TableFixture, LoadOffTheCentreReadsItsOwnDiameterWithFullFactor) {
    fillExample();
    choose("Combo4", 1);
    type("Text12", "x");
    type("Text9", "500");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0,04", "5", "0,127"}));
}

// Start-up time 5 and safety factor 3 are the accepted tops of their ranges, since 5,01 and 3,01
// are refused.
TEST_F(TableFixture, RangeEndsThatPass) {
    fillExample();
    typeAll({{"Text19", "5"}, {"Text8", "3"}});
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0,033", "5", "0,096"}));  // 3 · (0,00578 + 0,0257 / 5)
}

// Both Text1 values show 37 kW, but only the unrounded P below 37 gets a motor. Just over it,
// Combo6, Combo7 and the start-up time show dashes, with no warning.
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
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"37", "60", "---"}));
    EXPECT_EQ(text("Combo6"), "---");
    EXPECT_EQ(text("Combo7"), "---");

    // The next calculation within the list brings "1400" back.
    fillExample();
    calculate();
    EXPECT_EQ(text("Combo7"), "1400");
}

// With Check3 unticked, the --- left in Combo6 is refused after power and speed are shown: 0,18 is
// put back, Combo6 gets the focus and the refusal is noted for takeRefusal.
TEST_F(TableFixture, OwnMotorChoice) {
    fillExample();
    click("Check3");
    ASSERT_TRUE(at("Combo6").enabled);

    // "---" is no power: refused once the new power and speed are shown.
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen 0,18-90 kW arasında geçerli bir motor  gücü seçiniz!"});
    EXPECT_EQ(text("Combo6"), "0,18");
    EXPECT_EQ(p.focused(), "Form18.Combo6");
    const auto noted = p.app.takeRefusal();
    ASSERT_TRUE(noted);
    EXPECT_EQ(noted->form + "." + noted->control, "Form18.Combo6");
    EXPECT_EQ(results(), (std::vector<std::string>{"0,031", "5", ""}));

    type("Combo6", "4");
    // The trailing space makes 1400 no list item, so the speed is refused and reset, while the new
    // speed 6 is already shown in Text7.
    type("Combo7", "1400 ");
    type("Text18", "6");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir motor devri seçiniz!"});
    EXPECT_EQ(text("Combo7"), "1400");
    EXPECT_EQ(p.focused(), "Form18.Combo7");
    EXPECT_EQ(text("Text7"), "6");
    EXPECT_EQ(text("Text13"), "");

    // A power that suffices is kept with the speed chosen.
    type("Text18", "5");
    // Index 0 of Combo7 is 900, and at that speed the own 4 kW motor gives a start-up time of
    // 0,031.
    choose("Combo7", 0);
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Combo6"), "4");
    EXPECT_EQ(results(), (std::vector<std::string>{"0,031", "5", "0,031"}));
}

// These are the kind 0 inputs with a plain bearing, which need 0,92 kW. The own 0,75 is too small,
// so after the warning Combo6 becomes 1,1, the automatic choice for these inputs, while 2800 is
// kept.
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
    click("Check3");
    choose("Combo6", 4);  // "0,75" for 0,92 kW
    choose("Combo7", 2);
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen gerekenden daha büyük bir motor gücü seçiniz!"});
    EXPECT_EQ(text("Combo6"), "1,1");
    EXPECT_EQ(text("Combo7"), "2800");
    EXPECT_EQ(results(), (std::vector<std::string>{"0,92", "6", "0,173"}));
}

// Beyond the largest motor, the own text nonsense is not checked, and both lists and the start-up
// time show dashes.
TEST_F(TableFixture, OwnChoiceAboveTheLargestMotorIsNotChecked) {
    fillExample();
    typeAll({{"Text18", "60"}, {"Text1", "26966,37"}});
    click("Check3");
    type("Combo6", "nonsense");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Combo6"), "---");
    EXPECT_EQ(text("Combo7"), "---");
    EXPECT_EQ(text("Text13"), "---");
}

// A table diameter of 1 followed by 300 zeros overflows the power to dashes, while the speed of 5
// is still shown.
TEST_F(TableFixture, PowerBeyondAnyNumberShowsDashesInsteadOfInfinity) {
    fillExample();
    type("Text10", "1" + std::string(300, '0'));
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"---", "5", "---"}));
    EXPECT_EQ(text("Combo6"), "---");
    EXPECT_EQ(text("Combo7"), "---");
}

// Unticking Check3 enables both lists. Ticking it again greys them but keeps the typed 5,5 and the
// default 1400.
TEST_F(TableFixture, AutomaticBoxGreysTheMotorListsWithoutTouchingThem) {
    click("Check3");
    EXPECT_FALSE(at("Check3").value);
    type("Combo6", "5,5");
    for (const char* list : {"Combo6", "Combo7"}) {
        EXPECT_TRUE(at(list).enabled);
        EXPECT_EQ(at(list).background, Background::Window);
    }
    click("Check3");
    for (const char* list : {"Combo6", "Combo7"}) {
        EXPECT_FALSE(at(list).enabled);
        EXPECT_EQ(at(list).background, Background::ButtonFace);
    }
    EXPECT_EQ(text("Combo6"), "5,5");
    EXPECT_EQ(text("Combo7"), "1400");
}

// Picking Merkez dışında greys Text12 and enables Text9; picking Merkezde switches them back.
TEST_F(TableFixture, LoadPositionSwitchesItsDiameterField) {
    choose("Combo4", 1);
    EXPECT_FALSE(at("Text12").enabled);
    EXPECT_EQ(at("Text12").background, Background::ButtonFace);
    EXPECT_TRUE(at("Text9").enabled);
    EXPECT_EQ(at("Text9").background, Background::Window);
    EXPECT_EQ(at("Combo4").fontName, "Türkçe");
    // Typing a position is no pick: nothing switches.
    type("Combo4", "Merkezde");
    EXPECT_TRUE(at("Text9").enabled);
    choose("Combo4", 0);
    EXPECT_TRUE(at("Text12").enabled);
    EXPECT_FALSE(at("Text9").enabled);
}

// Each pick is made with another folder current, yet the picture comes from the work folder, and
// that folder is current again afterwards. Pictures do not follow the index order: for example,
// index 1 shows tabla4.jpg and index 3 shows tabla2.jpg.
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
    Form& form = p.open<RotaryTableForm>();
    EXPECT_EQ(form.control("Picture1").picture, (program.path() / "tabla.jpg").string());

    struct Case {
        int index;
        const char* picture;
        // Flags for Combo2, Text2, the drive fields Text4 and Text14, and the wheel fields Text15
        // to Text17.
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
    // With tabla2.jpg removed, index 3 empties the picture box but still enables its fields.
    p.app.chooseItem(form, "Combo1", 3);
    EXPECT_EQ(form.control("Picture1").picture, "");
    EXPECT_TRUE(form.control("Combo2").enabled);
}

// Command3 returns to Form2 alone. Reopening through Command9 starts with empty results and an
// empty table diameter, and the close box stops the app.
TEST_F(TableFixture, MainMenuAndCloseBox) {
    fillExample();
    calculate();
    click("Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    Form& again = p.open("Command9");
    EXPECT_EQ(again.control("Text5").text, "");
    EXPECT_EQ(again.control("Text10").text, "");
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

}  // namespace
}  // namespace zedezuva
