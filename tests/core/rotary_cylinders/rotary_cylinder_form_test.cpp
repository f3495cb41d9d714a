/*
 * Checks the rotary cylinder form through CylinderFixture: its design state on opening, worked
 * examples over drive location, bearing, fill, surface state and material, accepted range ends,
 * overflowing results and the automatic motor choice at the edge of the list. Further cases cover
 * the own-motor path opened by unticking Check3, the fields greyed or enabled by list picks, the
 * pictures read from the working and program folders, and leaving through the main-menu button and
 * the close box. Numbers are typed and read with a decimal comma.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "rotary_cylinder_fixture.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::CylinderFixture;
using testing::Messages;
using testing::Program;
using testing::TempFolder;
using Texts = std::map<std::string, std::string>;

// A fresh fixture has only Form6 loaded, with the focus requested in Combo1. Each field's label is
// reached through its buddy control.
TEST_F(CylinderFixture, OpensWithItsDesignDefaultsAndFocusInTheDriveList) {
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Döner Silindirler");
    EXPECT_EQ(form().widthTwips(), 10185);
    EXPECT_EQ(form().heightTwips(), 7140);
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form6"});
    EXPECT_EQ(p.focused(), "Form6.Combo1");
    EXPECT_EQ(at("Label1").caption, "Döner Silindirler");

    const Texts labels{
        {"Text12", "Destek açısı  [derece]"}, {"Text2", "Silindir çapı  D [mm]"},
        {"Text1", "Yük ağırlığı  m [kg]"},    {"Text6", "Tahrik sistemi ile tahrik yeri arasındaki tahvil oranı"},
        {"Combo6", "Seçilen Güç [kW]"},       {"Text13", "Kalkış zamanı [s]"}};
    for (const auto& [field, label] : labels) EXPECT_EQ(at(at(field).buddy).caption, label);

    const Texts texts{{"Combo1", "Destek Tekeri"},
                      {"Combo3", "Bilyalı / Masuralı"},
                      {"Combo4", "Çelik-Çelik"},
                      {"Combo5", "İdeal"},
                      {"Combo2", "2/8 dolu,ince cidarlı"},
                      {"Text6", "1"},
                      {"Text8", "1,2"},
                      {"Text3", "0,90"},
                      {"Combo6", "---"},
                      {"Combo7", "1400"},
                      {"Text10", ""}};
    // Text10 starts empty, so the wheel diameter has no default and must be typed before any
    // calculation.
    for (const auto& [field, value] : texts) EXPECT_EQ(text(field), value) << field;

    EXPECT_EQ(at("Combo1").items, (std::vector<std::string>{"Silindir Merkezi", "Destek Tekeri"}));
    EXPECT_EQ(at("Combo4").items, (std::vector<std::string>{"Çelik-Çelik", "Lastik-Çelik", "Plastik-Çelik"}));
    EXPECT_EQ(at("Combo5").items,
              (std::vector<std::string>{"İdeal", "Pürüzsüz ve düzgün", "Kumlu", "Deformasyonlu ve kumlu"}));
    EXPECT_EQ(at("Combo2").items.size(), 8u);
    EXPECT_EQ(at("Combo2").items.back(), "Dolu Silindir");
    EXPECT_EQ(at("Combo6").items.size(), 18u);
    EXPECT_EQ(at("Combo7").items, (std::vector<std::string>{"900", "1400", "2800"}));

    for (const char* name : {"Text10", "Text12", "Combo4", "Combo5", "Text1"}) {
        EXPECT_TRUE(at(name).enabled) << name;
    }
    // The motor lists are greyed while Check3 is ticked for automatic choice.
    for (const char* name : {"Combo6", "Combo7"}) {
        EXPECT_FALSE(at(name).enabled) << name;
        EXPECT_EQ(at(name).background, Background::ButtonFace) << name;
    }
    EXPECT_TRUE(at("Check3").value);
    EXPECT_EQ(at("Check3").caption, "Otomatik");
    for (const char* result : {"Text5", "Text7", "Text13"}) {
        EXPECT_TRUE(at(result).locked) << result;
        EXPECT_EQ(at(result).style, ControlStyle::Result) << result;
    }
    EXPECT_EQ(at("Picture1").accessibleName, "Döner Silindirler");
    EXPECT_FALSE(form().uygpath().empty());
}

// Each case refills the wheel example, picks its three lists and then overrides some fields. The
// first case is the unchanged example, where the 16,023 kW requirement is met by the 18,5 kW motor
// at 1400.
TEST_F(CylinderFixture, WorkedExamples) {
    struct Case {
        const char* drive;
        const char* bearing;
        const char* fill;
        Texts texts;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Destek Tekeri",
         "Bilyalı / Masuralı",
         "2/8 dolu,ince cidarlı",
         {},
         {"16,023", "33,33", "18,5", "1400", "0,189"}},
        {"Silindir Merkezi",
         "Kayar yataklı",
         "4/8 dolu,ince cidarlı",
         {{"Text9", "200"},
          {"Text2", "1500"},
          {"Text4", "10"},
          {"Text6", "2"},
          {"Text8", "1,5"},
          {"Text1", "2000"},
          {"Text11", "1000"},
          {"Text3", "0,85"}},
         {"8,859", "20", "11", "1400", "0,15"}},
        // Only the bearing moment counts for a solid drum.
        {"Silindir Merkezi",
         "Bilyalı / Masuralı",
         "Dolu Silindir",
         {{"Text9", "150"}, {"Text2", "1000"}, {"Text4", "20"}, {"Text11", "2000"}},
         {"0,021", "20", "0,18", "1400", "3,803"}},
    };
    for (const Case& c : cases) {
        fillWheelExample();
        pick("Combo1", c.drive);
        pick("Combo3", c.bearing);
        pick("Combo2", c.fill);
        typeAll(c.texts);
        calculate();
        // ASSERT ends the test on the first refused case, because a refusal leaves the earlier
        // results in place.
        ASSERT_EQ(messages(), Messages{}) << c.fill;
        EXPECT_EQ(results(), c.expected) << c.fill;
    }
}

// No refill is needed here: every case types all ten fields of the wheel example, while Combo1
// keeps its default Destek Tekeri.
TEST_F(CylinderFixture, SurfaceStateAndMaterialOfTheSupportWheel) {
    struct Case {
        const char* surface;
        const char* material;
        const char* bearing;
        const char* fill;
        Texts texts;
        std::vector<std::string> expected;
    };
    // The last two cases differ only in surface state. İdeal drops the required power from 5,014
    // to 3,102 and the chosen motor from 5,5 to 4 kW, while the speed stays 98,38.
    const Case cases[] = {
        {"Kumlu",
         "Lastik-Çelik",
         "Kayar yataklı",
         "6/8 dolu,ince cidarlı",
         {{"Text10", "400"},
          {"Text12", "90"},
          {"Text9", "120"},
          {"Text2", "1800"},
          {"Text4", "4"},
          {"Text6", "3"},
          {"Text8", "2"},
          {"Text1", "1200"},
          {"Text11", "800"},
          {"Text3", "0,8"}},
         {"5,77", "54", "7,5", "1400", "0,062"}},
        {"Deformasyonlu ve kumlu",
         "Plastik-Çelik",
         "Bilyalı / Masuralı",
         "1/8 dolu,ince cidarlı",
         {{"Text10", "101,65"},
          {"Text12", "30"},
          {"Text9", "100"},
          {"Text2", "1000"},
          {"Text4", "10"},
          {"Text6", "1"},
          {"Text8", "1"},
          {"Text1", "1000"},
          {"Text11", "500"},
          {"Text3", "1"}},
         {"5,014", "98,38", "5,5", "1400", "0,109"}},
        // Ideal surfaces have no lever, with no rounding residue under the root.
        {"İdeal",
         "Plastik-Çelik",
         "Bilyalı / Masuralı",
         "1/8 dolu,ince cidarlı",
         {{"Text10", "101,65"},
          {"Text12", "30"},
          {"Text9", "100"},
          {"Text2", "1000"},
          {"Text4", "10"},
          {"Text6", "1"},
          {"Text8", "1"},
          {"Text1", "1000"},
          {"Text11", "500"},
          {"Text3", "1"}},
         {"3,102", "98,38", "4", "1400", "0,106"}},
    };
    for (const Case& c : cases) {
        pick("Combo5", c.surface);
        pick("Combo4", c.material);
        pick("Combo3", c.bearing);
        pick("Combo2", c.fill);
        typeAll(c.texts);
        calculate();
        ASSERT_EQ(messages(), Messages{}) << c.surface;
        EXPECT_EQ(results(), c.expected) << c.surface;
    }
}

TEST_F(CylinderFixture, RangeEndsThatPass) {
    // SF 1, α 0, m 0, Gc 0, η 1: nothing to move, the smallest motor.
    fillWheelExample();
    typeAll({{"Text8", "1"}, {"Text12", "0"}, {"Text1", "0"}, {"Text11", "0"}, {"Text3", "1"}});
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "33,33", "0,18", "1400", "0,012"}));
    // Support angle 90 is the top of its accepted range, since 90,01 is refused. It raises the
    // example's power from 16,023 to 16,094.
    fillWheelExample();
    type("Text12", "90");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text5"), "16,094");
}

// With centre drive and a speed of 0,001, the speed passes the positive check, and both the
// required power and the required speed come out as 0.
TEST_F(CylinderFixture, SpeedTextPassesOnItsWholeValueAndIsReadByTheSplit) {
    pick("Combo1", "Silindir Merkezi");
    typeAll({{"Text9", "150"}, {"Text2", "1000"}, {"Text4", "0,001"}, {"Text1", "100"}, {"Text11", "2000"}});
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "0", "0,18", "1400", "0,012"}));
}

// The wheel fields are typed before the centre-drive pick greys them. Their non-numbers raise no
// warning, and the list texts stay as typed instead of being reset the way refused lists are.
TEST_F(CylinderFixture, CentreDriveIgnoresTheWheelFields) {
    typeAll({{"Text10", "x"}, {"Text12", "y"}, {"Combo4", "z"}, {"Combo5", "w"}});
    pick("Combo1", "Silindir Merkezi");
    typeAll({{"Text9", "150"}, {"Text2", "1000"}, {"Text4", "20"}, {"Text11", "2000"}});
    pick("Combo2", "Dolu Silindir");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text5"), "0,021");
    EXPECT_EQ(text("Combo4"), "z");
    EXPECT_EQ(text("Combo5"), "w");
}

TEST_F(CylinderFixture, SurfaceStateListFollowsTheDriveLocationOnHesapla) {
    // A typed drive location is no pick: only "Hesapla" sets the state list.
    type("Combo1", "Silindir Merkezi");
    EXPECT_TRUE(at("Combo5").enabled);
    typeAll({{"Text9", "150"}, {"Text2", "1000"}, {"Text4", "20"}, {"Text1", "0"}, {"Text11", "2000"}});
    calculate();
    EXPECT_EQ(messages(), Messages{});
    // Combo5 is greyed only after calculate, while Text10 keeps its enabled state.
    EXPECT_FALSE(at("Combo5").enabled);
    EXPECT_EQ(at("Combo5").background, Background::ButtonFace);
    EXPECT_TRUE(at("Text10").enabled) << "the other wheel fields wait for a pick";
}

// Required power shows 37 in every case, yet the choice follows the unrounded P. Just below 37 the
// 37 kW motor is chosen; just above it, both choices and the start-up time show dashes. The third
// case repeats the first and brings the choice back after the dashes.
TEST_F(CylinderFixture, AutomaticChoiceFollowsTheUnroundedPower) {
    // Centre drive, m 0: P = 1,2 · n · (d2 · 0,005 · 9,81 · Gc / 2000) / 9550 / 0,9.
    pick("Combo1", "Silindir Merkezi");
    struct Case {
        const char* gc;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"10805,81", {"37", "1000", "37", "1400", "1270,931"}},  // P = 36,999999
        {"10805,82", {"37", "1000", "---", "---", "---"}},       // P = 37,000033
        {"10805,81", {"37", "1000", "37", "1400", "1270,931"}},
    };
    for (const Case& c : cases) {
        // Text1 0 leaves only the drum weight Gc from Text11, so the case's Gc alone moves P
        // across 37.
        typeAll({{"Text9", "1000"}, {"Text2", "1000"}, {"Text4", "1000"}, {"Text1", "0"}, {"Text11", c.gc}});
        calculate();
        EXPECT_EQ(messages(), Messages{});
        EXPECT_EQ(results(), c.expected) << c.gc;
    }
}

// Unticking Check3 makes the choice the user's, yet abc in Combo6 raises no warning, because the
// required power lies beyond the list and the choices show dashes.
TEST_F(CylinderFixture, OwnChoiceAboveTheLargestMotorIsNotChecked) {
    click("Check3");
    type("Combo6", "abc");
    pick("Combo1", "Silindir Merkezi");
    typeAll({{"Text9", "1000"}, {"Text2", "1000"}, {"Text4", "1000"}, {"Text1", "0"}, {"Text11", "10805,82"}});
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"37", "1000", "---", "---", "---"}));
}

TEST_F(CylinderFixture, ResultsBeyondAnyNumberShowDashes) {
    // A drum so large that its inertia overflows while its power stays small.
    pick("Combo1", "Silindir Merkezi");
    // A diameter of 1 followed by 160 zeros overflows only the start-up time. The power rounds to
    // 0, and the smallest motor is still chosen.
    typeAll({{"Text9", "1"}, {"Text2", "1" + std::string(160, '0')}, {"Text4", "1"}, {"Text1", "0"}, {"Text11", "1"}});
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "1", "0,18", "1400", "---"}));
    // A bearing diameter and drum weight of 10^300 overflow the required power as well, so every
    // result except the speed of 1 shows dashes.
    typeAll({{"Text9", "1" + std::string(300, '0')}, {"Text11", "1" + std::string(300, '0')}});
    calculate();
    EXPECT_EQ(results(), (std::vector<std::string>{"---", "1", "---", "---", "---"}));
}

// Unticking Check3 enables Combo6 with a window background. Its text --- is no power, so the
// calculation shows power and speed and then refuses: it puts 0,18 back, focuses Combo6 and leaves
// the start-up time empty.
TEST_F(CylinderFixture, OwnMotorChoice) {
    click("Check3");
    EXPECT_TRUE(at("Combo6").enabled);
    EXPECT_EQ(at("Combo6").background, Background::Window);
    fillWheelExample();
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen 0,18-90 kW arasında geçerli bir motor  gücü seçiniz!"});
    EXPECT_EQ(text("Combo6"), "0,18");
    EXPECT_EQ(p.focused(), "Form6.Combo6");
    EXPECT_EQ(results(), (std::vector<std::string>{"16,023", "33,33", "0,18", "1400", ""}));

    // 3000 is not among the Combo7 items 900, 1400 and 2800, so it is refused and reset to 1400
    // even though 22 kW is enough.
    type("Combo6", "22");
    type("Combo7", "3000");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir motor devri seçiniz!"});
    EXPECT_EQ(text("Combo7"), "1400");
    EXPECT_EQ(p.focused(), "Form6.Combo7");
    EXPECT_EQ(text("Text13"), "");
}

TEST_F(CylinderFixture, OwnMotorBelowTheRequirementWarnsUnderTheApplicationTitle) {
    // P = 5,014 with "4" at "900": 5,5 kW at 900 rpm instead.
    pick("Combo5", "Deformasyonlu ve kumlu");
    pick("Combo4", "Plastik-Çelik");
    pick("Combo2", "1/8 dolu,ince cidarlı");
    typeAll({{"Text10", "101,65"},
             {"Text12", "30"},
             {"Text9", "100"},
             {"Text2", "1000"},
             {"Text4", "10"},
             {"Text8", "1"},
             {"Text1", "1000"},
             {"Text11", "500"},
             {"Text3", "1"}});
    click("Check3");
    pick("Combo6", "4");
    pick("Combo7", "900");
    calculate();
    // The warning comes under the application title instead of Uyarı. The 4 kW choice is replaced
    // by 5,5 while 900 rpm is kept, which gives a start-up time of 0,114 instead of 0,109 at 1400.
    EXPECT_EQ(messages(), Messages{"ZEDEZUVA: Lütfen gerekenden daha büyük bir motor gücü seçiniz!"});
    EXPECT_EQ(results(), (std::vector<std::string>{"5,014", "98,38", "5,5", "900", "0,114"}));
}

// Picking centre drive greys the four wheel fields, and picking Destek Tekeri enables them again.
// Picking the solid drum empties and greys the load weight Text1, and a thin-walled fill enables
// it again.
TEST_F(CylinderFixture, DriveAndFillPicksSwitchTheirFields) {
    pick("Combo1", "Silindir Merkezi");
    for (const char* name : {"Text10", "Text12", "Combo4", "Combo5"}) {
        EXPECT_FALSE(at(name).enabled) << name;
        EXPECT_EQ(at(name).background, Background::ButtonFace) << name;
    }
    EXPECT_EQ(at("Combo1").fontName, "Türkçe");
    pick("Combo1", "Destek Tekeri");
    for (const char* name : {"Text10", "Text12", "Combo4", "Combo5"}) {
        EXPECT_TRUE(at(name).enabled) << name;
        EXPECT_EQ(at(name).background, Background::Window) << name;
    }

    type("Text1", "500");
    pick("Combo2", "Dolu Silindir");
    EXPECT_EQ(text("Text1"), "");
    EXPECT_FALSE(at("Text1").enabled);
    EXPECT_EQ(at("Text1").background, Background::ButtonFace);
    EXPECT_EQ(at("Combo2").fontName, "Türkçe");
    pick("Combo2", "7/8 dolu,ince cidarlı");
    EXPECT_TRUE(at("Text1").enabled);
    EXPECT_EQ(at("Text1").background, Background::Window);
}

TEST(RotaryCylinderPictures, OverviewAtLoadThenTheDriveLocationsPicture) {
    TempFolder work;
    TempFolder program;
    std::ofstream(work.path() / "tambur1.jpg") << "picture";
    std::ofstream(program.path() / "tambur2.jpg") << "picture";
    std::ofstream(program.path() / "tambur.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& form = p.open<RotaryCylinderForm>();
    EXPECT_EQ(form.control("Picture1").picture, (program.path() / "tambur.jpg").string());
    p.app.chooseItem(form, "Combo1", 0);
    EXPECT_EQ(form.control("Picture1").picture, (work.path() / "tambur1.jpg").string());
    p.app.chooseItem(form, "Combo1", 1);
    EXPECT_EQ(form.control("Picture1").picture, (program.path() / "tambur2.jpg").string());
}

// Command3 unloads the form and leaves only Form2. Reopening through Command5 shows empty results
// and an empty wheel diameter, so nothing of the earlier visit carries over, and the close box
// stops the app.
TEST_F(CylinderFixture, MainMenuStartsTheNextVisitFreshAndTheCloseBoxEnds) {
    fillWheelExample();
    calculate();
    click("Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    Form& again = p.open("Command5");
    EXPECT_EQ(again.control("Text5").text, "");
    EXPECT_EQ(again.control("Text10").text, "");
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

}  // namespace
}  // namespace zedezuva
