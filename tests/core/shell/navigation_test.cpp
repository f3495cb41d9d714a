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
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "Konveyörler"},         {"Command2", "Kaldırma Sistemleri"}, {"Command3", "Yürütme Sistemleri"},
        {"Command4", "Sıvı Karıştırıcılar"}, {"Command10", "Dikey Elevatörler"},  {"Command5", "Döner Silindirler"},
        {"Command6", "Soğuk Tel Çekme"},     {"Command7", "Soğuk Haddeleme"},     {"Command8", "Helezon Götürücüler"},
        {"Command9", "Döner Tablalar"},
    };
    for (const auto& [button, label] : buttons) {
        const Control& c = menu.control(button);
        EXPECT_EQ(c.accessibleName, label) << button;
        const std::string name = button;
        EXPECT_EQ(c.enabled, name == "Command2" || name == "Command10") << button;
    }
    // A disabled button does nothing.
    p.app.click(menu, "Command1");
    EXPECT_EQ(p.loaded(), Names{"Form2"});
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
