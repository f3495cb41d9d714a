/*
 * Tests the travel form (Form4) opened from the menu. The tests cover its design defaults, a
 * worked example for each drive kind, the limits of the accepted inputs, the cut of the shown
 * speed, the axle and efficiency estimates behind Check1 and Check2, the rail help, and what the
 * drive kind choice does to the picture, the fields and the labels. Most tests use TravelFixture;
 * the last one builds its own Program over two temporary folders so that it can tell where each
 * picture is taken from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "travel_fixture.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::Messages;
using testing::Program;
using testing::TempFolder;
using testing::Texts;
using testing::TravelFixture;

TEST_F(TravelFixture, OpensWithItsDesignDefaults) {
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Yürütme Sistemleri");
    EXPECT_EQ(form().widthTwips(), 10185);
    EXPECT_EQ(form().heightTwips(), 8310);
    EXPECT_EQ(p.focused(), "Form4.Combo1");
    // Opening from the menu loads only this form.
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form4"});

    struct List {
        const char* name;
        const char* text;
        Texts items;
    };
    const List lists[] = {
        {"Combo1", "Halat ile çekme", {"Halat ile çekme", "Tekerden Tahrik", "Kramiyer ile tahrik"}},
        {"Combo2", "Tek donam", {"Tek donam", "Çift donam", "Dört donam"}},
        {"Combo3",
         "Çelik - Çelik",
         {"Çelik - Çelik", "Demir - Demir", "Çelik - Tahta", "Tahta - Tahta", "Granit - Demir", "Tahta - Demir",
          "Çelik - Sert Lastik", "Beton - Sert Lastik", "Beton - Lastik"}},
        {"Combo4", "İdeal", {"İdeal", "Kirli", "Deforme", "Çok Kötü"}},
        {"Combo5", "Bilyalı / Masuralı", {"Bilyalı / Masuralı", "Kaymalı Yataklı"}},
        {"Combo7", "", {"900", "1400", "2800"}},
    };
    for (const List& l : lists) {
        EXPECT_EQ(text(l.name), l.text) << l.name;
        EXPECT_EQ(at(l.name).items, l.items) << l.name;
    }
    // 18 motor powers ending at 37 kW and 11 brakes starting at 4,5 Nm.
    EXPECT_EQ(at("Combo6").items.size(), 18u);
    EXPECT_EQ(at("Combo6").items.back(), "37");
    EXPECT_EQ(at("Combo8").items.size(), 11u);
    EXPECT_EQ(at("Combo8").items.front(), "4,5");

    for (auto [field, value] : {std::pair{"Text6", "1"},
                                {"Text8", "1,2"},
                                {"Text13", "0,90"},
                                {"Text11", "2,5"},
                                {"Text21", "0,3"},
                                {"Text2", ""},
                                {"Text10", ""}}) {
        EXPECT_EQ(text(field), value) << field;
    }
    EXPECT_EQ(form().control("Label3").caption, "Halat tamburu çapı D[mm]");
    EXPECT_EQ(form().control("Label8").caption, "Tahrik sistemi ile tambur arasındaki tahvil oranı");
    EXPECT_EQ(form().control("Label5").caption, "Teker çapı  d [mm]");
    // The estimated axle and efficiency fields, the three drive lists and the switch all start
    // disabled.
    for (const char* disabled : {"Text10", "Text13", "Combo6", "Combo7", "Combo8", "Check3"}) {
        EXPECT_FALSE(at(disabled).enabled) << disabled;
    }
    EXPECT_EQ(at("Text10").background, Background::Menu);
    EXPECT_EQ(at("Text13").background, Background::Menu);
    // Check3 starts ticked although it is disabled.
    for (const char* ticked : {"Check1", "Check2", "Check3", "Option2"}) EXPECT_TRUE(at(ticked).value) << ticked;
    EXPECT_FALSE(at("Option1").value);
    EXPECT_EQ(at("Option1").optionGroup, at("Option2").optionGroup);
    EXPECT_FALSE(at("Text11").visible);
    EXPECT_FALSE(at("Text21").visible);
    // All ten result boxes are locked, read-only outputs.
    for (const char* result :
         {"Text5", "Text7", "Text12", "Text15", "Text16", "Text17", "Text18", "Text14", "Text20", "Text19"}) {
        EXPECT_TRUE(at(result).locked) << result;
        EXPECT_EQ(at(result).style, ControlStyle::Result) << result;
        EXPECT_EQ(at(result).background, Background::Grey) << result;
    }
    EXPECT_FALSE(form().uygpath().empty());
}

// Each case sets up one drive kind, calculates with the automatic choice and is then reopened. The
// axle comes from the estimate (200 / 3 gives 67, 400 / 3 gives 133) except in the rack case,
// which types its own.
TEST_F(TravelFixture, WorkedExamplesForEachDriveKind) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* axle;
        const char* power;
        const char* speed;
        const char* motor;
        const char* brake;
        Texts estimates;
    };
    const Case cases[] = {
        {"rope, one fall", [&] { fillRope(); }, "67", "3,297", "31", "4", "60", testing::kRopeEstimates},
        // Four falls: four times the speed, the power divided by 0,98⁴ instead of 0,98.
        {"rope, four falls",
         [&] {
             fillRope();
             // Index 2 of Combo2 is the four-fall reeving.
             choose("Combo2", 2);
         },
         "67",
         "3,503",
         "127",
         "4",
         "60",
         {"0,381", "0,19", "0,251", "0,325", "89,1", "45,4", "83,8", "130,6"}},
        // Level rack drive: both columns alike. The typed axle comes back as 40,5.
        {"rack",
         [&] {
             // Index 2 of Combo1 is the rack drive.
             choose("Combo1", 2);
             for (auto [field, value] : {std::pair{"Text2", "150"},
                                         {"Text9", "250"},
                                         {"Text1", "2000"},
                                         {"Text3", "0"},
                                         {"Text4", "1,2"},
                                         {"Text6", "2"},
                                         {"Text8", "1,5"}}) {
                 type(field, value);
             }
             // Concrete on rubber, dirty rail, an axle typed by hand, plain bearings and an own
             // efficiency of 0,85.
             choose("Combo3", 8);
             choose("Combo4", 1);
             click("Check1");
             type("Text10", "40,50");
             choose("Combo5", 1);
             click("Check2");
             type("Text13", "0,85");
         },
         "40,5",
         "10,651",
         "305",
         "11",
         "150",
         {"0,377", "0,377", "0,28", "0,28", "189,9", "189,9", "220,6", "220,6"}},
        // The wheel drive never reads the drum diameter.
        {"wheel",
         [&] {
             // Index 1 of Combo1 is the wheel drive; the drum field gets "abc" to show that this
             // drive never reads it.
             choose("Combo1", 1);
             type("Text2", "abc");
             for (auto [field, value] : {std::pair{"Text9", "400"},
                                         {"Text1", "10000"},
                                         {"Text3", "10"},
                                         {"Text4", "0,8"},
                                         {"Text6", "1"},
                                         {"Text8", "1"}}) {
                 type(field, value);
             }
             // Steel on hard rubber and the worst rail condition.
             choose("Combo3", 6);
             choose("Combo4", 3);
             click("Check2");
             type("Text13", "0,9");
         },
         "133",
         "20,681",
         "38",
         "22",
         "300",
         {"0,605", "0,291", "0,3", "0,385", "218", "101,5", "156,8", "243,7"}},
    };
    for (const Case& c : cases) {
        c.setUp();
        calculate();
        EXPECT_EQ(messages(), Messages{}) << c.name;
        EXPECT_EQ(text("Text10"), c.axle) << c.name;
        EXPECT_EQ(text("Text5"), c.power) << c.name;
        EXPECT_EQ(text("Text7"), c.speed) << c.name;
        EXPECT_EQ(text("Combo6"), c.motor) << c.name;
        // The automatic choice keeps 1400 rpm in every case.
        EXPECT_EQ(text("Combo7"), "1400") << c.name;
        EXPECT_EQ(text("Combo8"), c.brake) << c.name;
        EXPECT_EQ(estimates(), c.estimates) << c.name;
        EXPECT_TRUE(at("Check3").enabled) << c.name;
        reopen();
    }
}

// Each case changes one field of the rope trolley, typed with an axle of 67 and η 0,9. η = 1 gives
// 3,297 · 0,9 = 2,967 kW, s = 1 gives about 3,297 / 1,2 = 2,747 kW, and a quarter of the speed,
// 0,125 m/s, gives about a quarter of the power, 0,824 kW.
TEST_F(TravelFixture, LimitsOfTheInputsThatAreAccepted) {
    struct Case {
        const char* field;
        const char* text;
        const char* power;
    };
    const Case cases[] = {
        {"Text3", "0", "0,39"},        // level track
        {"Text8", "1", "2,747"},       // s = 1
        {"Text10", "200", "3,408"},    // axle as large as the wheel
        {"Text10", "0", "3,241"},      // no axle friction
        {"Text4", "0,125", "0,824"},   // three decimals on the speed
        {"Text4", "0,1259", "0,824"},  // a fourth is cut off
        {"Text13", "1", "2,967"},      // η = 1
    };
    for (const Case& c : cases) {
        click("Check1");
        click("Check2");
        fillRope();
        type("Text10", "67");
        type("Text13", "0,9");
        type(c.field, c.text);
        calculate();
        EXPECT_EQ(messages(), Messages{}) << c.field << " " << c.text;
        EXPECT_EQ(text("Text5"), c.power) << c.field << " " << c.text;
        reopen();
    }
}

// The speed is cut after adding 0,01 rpm. For 0,503 m/s on a 63,62 mm wheel, n is about 150,999,
// and adding 0,01 lifts it past 151. For 1 m/s on 126,49 mm, n is about 150,989, and adding 0,01
// still leaves it below 151, so it is cut to 150.
TEST_F(TravelFixture, ShownSpeedIsCutAfterAddingAHundredth) {
    // Wheel drive: n = v · 60000 / 3,1416 / d.
    struct Case {
        const char* speed;
        const char* wheel;
        const char* shown;
    };
    for (const Case& c : {Case{"0,503", "63,62", "151"}, Case{"1", "126,49", "150"}}) {
        fillLevelWheel("1000");
        type("Text4", c.speed);
        type("Text9", c.wheel);
        calculate();
        EXPECT_EQ(text("Text7"), c.shown) << c.speed;
        reopen();
    }
}

TEST_F(TravelFixture, AxleEstimate) {
    struct Case {
        const char* wheel;
        const char* axle;
    };
    // In full precision: 7,509 / 3 = 2,503 gives 3; 7,5 / 3 = 2,5 and 4,5 / 3 = 1,5 go to the even 2.
    for (const Case& c : {Case{"7,509", "3"}, Case{"7,5", "2"}, Case{"4,5", "2"}, Case{"200", "67"}}) {
        // Unticking enables the axle field; ticking it again overwrites the typed 9 with the
        // estimate and greys the field.
        click("Check1");
        EXPECT_TRUE(at("Text10").enabled);
        EXPECT_EQ(at("Text10").background, Background::Window);
        type("Text10", "9");
        type("Text9", c.wheel);
        click("Check1");
        EXPECT_EQ(text("Text10"), c.axle) << c.wheel;
        EXPECT_FALSE(at("Text10").enabled);
        EXPECT_EQ(at("Text10").background, Background::Menu);
    }
    // Unticking keeps the estimate in the box.
    click("Check1");
    EXPECT_EQ(text("Text10"), "67");

    struct Refusal {
        const char* wheel;
        std::string message;
    };
    // Estimating without a usable wheel diameter is refused, with its own text for an empty field.
    const Refusal refusals[] = {
        {"", std::string(kApplicationTitle) + ": Teker çapı girilmeden tahmin yapılamaz !"},
        {"abc", "Uyarı: Teker çapı sayısal bir değer olmalı!"},
        {"7.5", "Uyarı: Lütfen . yerine , kullanın."},
    };
    for (const Refusal& r : refusals) {
        type("Text9", r.wheel);
        p.app.takeFocusRequest();
        click("Check1");
        // A refused estimate moves the focus to the wheel field and leaves Check1 ticked, yet the
        // axle keeps 67 and its field stays enabled; the click below unticks Check1 again for the
        // next entry.
        EXPECT_EQ(messages(), Messages{r.message}) << r.wheel;
        EXPECT_EQ(p.focused(), "Form4.Text9");
        EXPECT_TRUE(at("Check1").value);
        EXPECT_EQ(text("Text10"), "67");
        EXPECT_TRUE(at("Text10").enabled) << "the field keeps its state";
        click("Check1");
    }
}

// Ticking Check2 replaces the typed 0,75 with the estimate, which shows as 0,9 where the default
// read 0,90; unticking keeps it.
TEST_F(TravelFixture, EfficiencyEstimate) {
    click("Check2");
    EXPECT_TRUE(at("Text13").enabled);
    EXPECT_EQ(at("Text13").background, Background::Window);
    EXPECT_EQ(text("Text13"), "0,90");
    type("Text13", "0,75");
    click("Check2");
    EXPECT_EQ(text("Text13"), "0,9");
    EXPECT_FALSE(at("Text13").enabled);
    EXPECT_EQ(at("Text13").background, Background::Menu);
    click("Check2");
    EXPECT_EQ(text("Text13"), "0,9");
}

TEST_F(TravelFixture, RailConditionHelp) {
    // Command4 shows the help for the four rail conditions as a single message.
    click("Command4");
    const Messages help{
        "Uyarı: İdeal : Yuvarlanma direnci temiz ray ve teker durumuna göre\n"
        "Kirli : %15 ideal durumdan arttırılmış yuvarlanma direnci\n"
        "Deforme : %30 ideal durumdan arttırılmış yuvarlanma direnci\n"
        "En Kötü: %50 ideal durumdan arttırılmış yuvarlanma direnci"};
    EXPECT_EQ(messages(), help);
}

// At opening the picture comes from the program folder. For the rack, araba1.jpg is taken from the
// current work folder; the wheel and rope drives take araba.jpg from the program folder. A field
// disabled by the drive kind gets the ButtonFace background.
TEST(TravelDriveKind, ChoiceSetsPictureFieldsAndLabels) {
    TempFolder work;
    TempFolder program;
    std::ofstream(work.path() / "araba1.jpg") << "picture";
    std::ofstream(program.path() / "araba.jpg") << "picture";
    std::ofstream(program.path() / "yurutme.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& form = p.open<TravelForm>();
    EXPECT_EQ(form.control("Picture1").picture, (program.path() / "yurutme.jpg").string());

    struct Case {
        int index;
        std::string picture;
        bool reeving;
        bool drum;
        const char* drumLabel;
        const char* ratioLabel;
    };
    const Case cases[] = {
        {2, (work.path() / "araba1.jpg").string(), false, true, "Dişli bölüm dairesi çapı D[mm]",
         "Tahrik sistemi ile pinyon arası tahvil oranı"},
        {1, (program.path() / "araba.jpg").string(), false, false, "Tambur Çapı D[mm]",
         "Tahrik sistemi ile tekerlek arası tahvil oranı"},
        {0, (program.path() / "araba.jpg").string(), true, true, "Tambur Çapı D[mm]",
         "Tahrik sistemi ile tambur arası tahvil oranı"},
    };
    auto colour = [](bool enabled) { return enabled ? Background::Window : Background::ButtonFace; };
    for (const Case& c : cases) {
        p.app.chooseItem(form, "Combo1", c.index);
        EXPECT_EQ(form.control("Picture1").picture, c.picture) << c.index;
        EXPECT_EQ(form.control("Combo2").enabled, c.reeving) << c.index;
        EXPECT_EQ(form.control("Combo2").background, colour(c.reeving)) << c.index;
        EXPECT_EQ(form.control("Text2").enabled, c.drum) << c.index;
        EXPECT_EQ(form.control("Text2").background, colour(c.drum)) << c.index;
        EXPECT_EQ(form.control("Label3").caption, c.drumLabel) << c.index;
        EXPECT_EQ(form.control("Label8").caption, c.ratioLabel) << c.index;
        EXPECT_EQ(form.control("Combo1").fontName, "Batı");
    }
    // Typing a drive kind changes nothing until "Hesapla" reads it.
    p.app.chooseItem(form, "Combo1", 1);
    p.app.typeText(form, "Combo1", "Halat ile çekme");
    EXPECT_FALSE(form.control("Text2").enabled);
    EXPECT_EQ(form.control("Label8").caption, "Tahrik sistemi ile tekerlek arası tahvil oranı");
    EXPECT_EQ(form.control("Combo1").items.size(), 3u);
}

}  // namespace
}  // namespace zedezuva
