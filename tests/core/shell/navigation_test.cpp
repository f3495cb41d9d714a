#include <gtest/gtest.h>

#include "program_fixture.h"

namespace zedezuva {
namespace {

using testing::Program;
using Names = std::vector<std::string>;

TEST(Navigation, StartsWithTheMenuAlone) {
    Program p;
    EXPECT_EQ(p.loaded(), Names{"Form2"});
    Form& menu = *p.app.find("Form2");
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(menu.caption(), "DORVAK ZEDEZUVA Uygulama Programı v1.8");
    EXPECT_EQ(menu.control("Label1").caption, "DORVAK ZEDEZUVA - Uygulama Programı v1.8");
}

TEST(Navigation, MenuButtonsAreNamedByTheirLabelsAndOnlyBuiltKindsAreEnabled) {
    Program p;
    Form& menu = *p.app.find("Form2");
    struct Button {
        const char* name;
        const char* label;
        const char* target;
    };
    const Button buttons[] = {
        {"Command1", "Konveyörler", "Form3"},          {"Command2", "Kaldırma Sistemleri", "Form1"},
        {"Command3", "Yürütme Sistemleri", "Form4"},   {"Command4", "Sıvı Karıştırıcılar", "Form5"},
        {"Command10", "Dikey Elevatörler", "Form11"},  {"Command5", "Döner Silindirler", "Form6"},
        {"Command6", "Soğuk Tel Çekme", "Form7"},      {"Command7", "Soğuk Haddeleme", "Form8"},
        {"Command8", "Helezon Götürücüler", "Form13"}, {"Command9", "Döner Tablalar", "Form18"},
    };
    for (const Button& b : buttons) {
        const Control& c = menu.control(b.name);
        EXPECT_EQ(c.accessibleName, b.label) << b.name;
        EXPECT_EQ(c.enabled, p.app.isRegistered(b.target)) << b.name;
    }
    EXPECT_TRUE(menu.control("Command1").enabled);
    EXPECT_TRUE(menu.control("Command2").enabled);
    // A disabled button does nothing.
    for (const Button& b : buttons) {
        if (menu.control(b.name).enabled) continue;
        p.app.click(menu, b.name);
        EXPECT_EQ(p.loaded(), Names{"Form2"}) << b.name;
    }
}

TEST(Navigation, HoistOpensFromTheMenuWithFocusInTheReevingList) {
    Program p;
    Form& hoist = p.open("Command2");
    EXPECT_EQ(p.loaded(), Names{"Form1"});
    EXPECT_TRUE(hoist.visible());
    EXPECT_EQ(p.focused(), "Form1.Combo1");
}

TEST(Navigation, MainMenuButtonReturnsToTheMenuAndTheNextVisitStartsFresh) {
    Program p;
    Form& hoist = p.open("Command2");
    p.app.typeText(hoist, "Text1", "1000");
    p.app.click(hoist, "Command3");
    EXPECT_EQ(p.loaded(), Names{"Form2"});
    EXPECT_TRUE(p.app.find("Form2")->visible());

    Form& again = p.open("Command2");
    EXPECT_EQ(again.control("Text1").text, "");
    EXPECT_EQ(again.control("Text10").text, "0,8");
}

TEST(Navigation, CloseBoxOfACalculationFormOrOfTheMenuEndsTheProgram) {
    {
        Program p;
        p.app.closeBox(p.open("Command2"));
        EXPECT_FALSE(p.app.running());
    }
    {
        Program p;
        p.app.closeBox(*p.app.find("Form2"));
        EXPECT_FALSE(p.app.running());
    }
}

TEST(Navigation, ActionsOnADisabledFormAreIgnored) {
    Program p;
    Form& hoist = p.open("Command2");
    p.app.setEnabled(hoist, false);
    p.app.click(hoist, "Command3");
    EXPECT_EQ(p.loaded(), Names{"Form1"});
}

}  // namespace
}  // namespace zedezuva
