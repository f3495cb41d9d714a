/*
 * Checks moving between the menu Form2 and the calculation forms. The program starts with the menu
 * alone, and each menu button opens one form with a set first focus. The main menu button returns,
 * and the form is rebuilt on the next visit. A close box ends the program, and clicks on a
 * disabled form do nothing. Each case builds its own Program, so no state carries between them.
 */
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

// Each menu button is named by the label beside it and opens its kind's form
// alone, shown, with the focus in the form's first field.
TEST(Navigation, EveryMenuButtonOpensItsFormWithTheFocusInItsFirstField) {
    struct Button {
        const char* name;
        const char* label;
        const char* target;
        const char* focus;  // empty: the form's first control in the tab order
    };
    const Button buttons[] = {
        {"Command1", "Konveyörler", "Form3", "Text1"},           {"Command2", "Kaldırma Sistemleri", "Form1", "Combo1"},
        {"Command3", "Yürütme Sistemleri", "Form4", "Combo1"},   {"Command4", "Sıvı Karıştırıcılar", "Form5", "Combo2"},
        {"Command10", "Dikey Elevatörler", "Form11", "Combo1"},  {"Command5", "Döner Silindirler", "Form6", "Combo1"},
        {"Command6", "Soğuk Tel Çekme", "Form7", "Combo2"},      {"Command7", "Soğuk Haddeleme", "Form8", "Combo2"},
        {"Command8", "Helezon Götürücüler", "Form13", "Combo1"}, {"Command9", "Döner Tablalar", "Form18", ""},
    };
    // A new Program each time means every button is pressed from a menu that is the only loaded
    // form.
    for (const Button& b : buttons) {
        Program p;
        const Control& button = p.app.find("Form2")->control(b.name);
        EXPECT_EQ(button.accessibleName, b.label) << b.name;
        EXPECT_TRUE(button.enabled) << b.name;
        Form& form = p.open(b.name);
        EXPECT_EQ(p.loaded(), Names{b.target}) << b.name;
        EXPECT_EQ(form.name(), b.target);
        EXPECT_TRUE(form.visible()) << b.name;
        // Where focus is empty, focused() itself must be the empty text.
        EXPECT_EQ(p.focused(), *b.focus ? std::string(b.target) + "." + b.focus : "") << b.name;
    }
}

TEST(Navigation, MainMenuButtonReturnsToTheMenuAndTheNextVisitStartsFresh) {
    Program p;
    Form& hoist = p.open("Command2");
    // A typed value is left behind, so that reopening shows Text1 empty again and Text10 back at
    // "0,8".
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
        // The close box of a calculation form ends the program instead of returning to the menu.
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
    // With the form disabled, the Command3 click is ignored and Form1 stays loaded alone.
    p.app.setEnabled(hoist, false);
    p.app.click(hoist, "Command3");
    EXPECT_EQ(p.loaded(), Names{"Form1"});
}

}  // namespace
}  // namespace zedezuva
