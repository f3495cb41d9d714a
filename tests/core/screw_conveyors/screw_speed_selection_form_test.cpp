/*
 * Tests the dialog that Command4 on the screw conveyor form opens to pick a speed. It covers the
 * dialog's design, the checks that must pass before it opens, the whole-number speed it writes
 * into Text4 for each option, and how it is hidden, unloaded and reopened. The fixture finds the
 * dialog through the program's loaded forms, so a null pointer means it is not loaded. select
 * opens the dialog, picks an option, presses Command1 and reads Text4. Some tests write control
 * text directly, since that reaches the checks Command1 repeats while the form is disabled.
 */
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "screw_conveyors/screw_conveyor_form.h"
#include "screw_conveyors/screw_speed_selection_form.h"

namespace zedezuva {
namespace {

using testing::Messages;
using Names = std::vector<std::string>;

// Works on the screw conveyor form itself; the tests compare speedDialog with nullptr to tell
// whether the dialog was ever loaded or has been unloaded.
struct SpeedSelection : testing::FormFixture<ScrewConveyorForm> {
    ScrewSpeedSelectionForm* speedDialog() const { return dialog<ScrewSpeedSelectionForm>(); }
    bool open() {
        click("Command4");
        // Checks that the dialog is visible as well as loaded, because Command1 and Command2 leave
        // it loaded but hidden; the short-circuit keeps a null pointer from being dereferenced.
        return speedDialog() && speedDialog()->visible();
    }
    // Dereferences the dialog without a check, so it is only meant to be called once open has
    // succeeded.
    void clickDialog(const char* control) { p.app.click(*speedDialog(), control); }
    // Opens the dialog, picks an option and accepts it.
    std::string select(const char* option) {
        // An EXPECT rather than an ASSERT, because googletest's ASSERT macros can only be used in
        // functions that return void.
        EXPECT_TRUE(open());
        clickDialog(option);
        clickDialog("Command1");
        // Text4 is where the accepted dialog writes the chosen speed.
        return text("Text4");
    }
};

TEST_F(SpeedSelection, OpensOverTheDisabledForm) {
    ASSERT_TRUE(open());
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(speedDialog()->caption(), "Devir seçimi");
    EXPECT_EQ(speedDialog()->widthTwips(), 3500);
    EXPECT_EQ(speedDialog()->heightTwips(), 2400);
    EXPECT_EQ(speedDialog()->role(), FormRole::Dialog);
    EXPECT_FALSE(form().enabled());
    const std::pair<const char*, const char*> options[] = {
        {"Option1", "Maximum devir"}, {"Option2", "Ortalama devir"}, {"Option3", "Minimum Devir"}};
    for (const auto& [name, caption] : options) {
        EXPECT_EQ(speedDialog()->control(name).caption, caption);
        // Only Option1 is set, so a freshly loaded dialog starts on the maximum speed.
        EXPECT_EQ(speedDialog()->control(name).value, std::string(name) == "Option1");
    }
    EXPECT_EQ(speedDialog()->control("Command1").caption, "Seç");
    EXPECT_EQ(speedDialog()->control("Command2").caption, "İptal");
}

// Every case breaks one field while Text2 also holds a refused angle, so the single message shows
// which check runs first and that checking stops at the first refusal.
TEST_F(SpeedSelection, OpeningChecksInOrder) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        const char* focus;
        const char* textAfter;
    };
    const Case cases[] = {
        {"Combo1", "kuru kum", "Lütfen geçerli bir malzeme seçiniz!", "", "Kuru kum"},
        {"Combo3", "160", "Lütfen geçerli bir helezon çapı seçiniz!", "", "160, DIN 15262"},
        {"Text10", "D", "D Çapı sayısal bir değer olmalı!", "Form13.Text10", ""},
        {"Text10", "1.60", "Lütfen . yerine , kullanın.", "Form13.Text10", "1.60"},
        {"Text10", "79,99", "D Çapı pozitif ve 80mm den büyük olmalı!", "Form13.Text10", "79,99"},
        {"Text2", "", "Eğim açısı sayısal bir sayı olmalı!", "Form13.Text2", ""},
        {"Text2", "90,01", "Eğim açısı 0-90 derece arasında olmalı!", "Form13.Text2", "90,01"},
    };
    for (const Case& c : cases) {
        choose("Combo3", 9);
        type("Text10", "160");
        // 91 lies outside the 0-90 range that the Text2 message names, so it would be refused if
        // its check were reached.
        type("Text2", "91");  // a later refusal that must not be reached
        // For cases on Text2, the typed value itself replaces the 91, and that case's own refusal
        // is the one expected.
        if (std::string(c.field) != "Text2") type("Text2", "0");
        type(c.field, c.typed);
        if (std::string(c.field) != "Text2") type("Text2", "91");
        // Clears any earlier focus request, so the focus checked below comes only from this
        // refusal; the combo refusals expect an empty focus, meaning they request none.
        p.app.takeFocusRequest();
        EXPECT_FALSE(open()) << c.field << " " << c.typed;
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message});
        EXPECT_EQ(p.focused(), c.focus) << c.field << " " << c.typed;
        // The combo cases show a list item's text rather than what was typed, a non-numeric D is
        // cleared, and the other refused entries stay as typed.
        EXPECT_EQ(text(c.field), c.textAfter);
        EXPECT_TRUE(form().enabled());
        // A refused opening loads no dialog at all, not just a hidden one.
        EXPECT_EQ(speedDialog(), nullptr);
    }
}

// Text4 is the speed the dialog writes, so an empty entry there does not stop the dialog from
// opening.
TEST_F(SpeedSelection, AnEmptySpeedFieldIsNotRead) {
    type("Text4", "");
    EXPECT_TRUE(open());
    EXPECT_EQ(messages(), Messages{});
}

// Each case gives the material index, diameter and angle, followed by the speeds the maximum,
// average and minimum options must write.
TEST_F(SpeedSelection, WritesTheChosenSpeedRoundedToAWholeNumber) {
    struct Case {
        int material;
        const char* diameter;
        const char* beta;
        const char* maximum;
        const char* average;
        const char* minimum;
    };
    const Case cases[] = {
        {0, "160", "0", "100", "65", "24"},    {0, "160", "30", "160", "103", "39"},
        {11, "160", "0", "150", "90", "24"},   {0, "550", "90", "70", "50", "25"},
        {0, "160", "7,5", "115", "75", "28"},  {11, "124,99", "0", "150", "90", "24"},
        {11, "125", "45", "290", "175", "47"},
    };
    // Under this Combo3 item Text10 takes a typed diameter and can take the focus, which the
    // refusal tests below also depend on.
    choose("Combo3", 9);
    // For material 0 at 160 mm the speeds are 100/65/24 at ß 0 and 160/103/39 at ß 30. For
    // material 11, 124,99 mm gives the same 150/90/24 as 160 mm.
    for (const Case& c : cases) {
        choose("Combo1", c.material);
        type("Text10", c.diameter);
        type("Text2", c.beta);
        // Each select reopens the hidden dialog, so all three options are read one after another
        // on the same entries.
        EXPECT_EQ(select("Option1"), c.maximum) << c.diameter << " " << c.beta;
        EXPECT_EQ(select("Option2"), c.average) << c.diameter << " " << c.beta;
        EXPECT_EQ(select("Option3"), c.minimum) << c.diameter << " " << c.beta;
        EXPECT_EQ(messages(), Messages{});
        EXPECT_TRUE(form().enabled());
        // Command1 hides the dialog but leaves it loaded, so speedDialog is not null here.
        EXPECT_FALSE(speedDialog()->visible());
    }
}

// 45 / 90 is exactly 0,5: the maximum speeds of the 400 mm size at ß 1 and 3
// are the ties 65,5 and 66,5, both written as the even 66. At ß 1 that is
// above the limit, and the calculation then advises a lower speed.
TEST_F(SpeedSelection, MaximumSpeedTiesGoToEvenAndMayExceedTheLimit) {
    // Per the comment above, item 4 is the 400 mm size. Text1 is the length field that the fixture
    // example sets to 10.
    choose("Combo3", 4);
    type("Text1", "10");
    const std::pair<const char*, Messages> cases[] = {
        {"1", {"Uyarı: Daha düşük helezon devri önerilir !"}},
        {"3", {}},
    };
    for (const auto& [beta, warnings] : cases) {
        type("Text2", beta);
        EXPECT_EQ(select("Option1"), "66") << beta;
        // Text7 holds the required speed; at both angles it shows the written 66, so only the
        // warning tells ß 1 from ß 3.
        calculate();
        EXPECT_EQ(messages(), warnings) << beta;
        EXPECT_EQ(text("Text7"), "66") << beta;
    }
}

TEST_F(SpeedSelection, HiddenItKeepsItsOptionUntilTheMenu) {
    select("Option3");
    ASSERT_TRUE(open());
    EXPECT_TRUE(speedDialog()->control("Option3").value);
    EXPECT_FALSE(speedDialog()->control("Option1").value);
    // Command2 cancels. The dialog is hidden and the form is enabled again, and Text4 keeps the 24
    // written by the earlier minimum pick.
    clickDialog("Command2");
    EXPECT_FALSE(speedDialog()->visible());
    EXPECT_TRUE(form().enabled());
    EXPECT_EQ(text("Text4"), "24");

    // Command3 returns to the main menu and leaves only Form2 loaded, so the hidden dialog is
    // unloaded along with the form.
    click("Command3");
    EXPECT_EQ(p.loaded(), Names{"Form2"});
    Form& again = p.open<ScrewConveyorForm>();
    p.app.click(again, "Command4");
    // The dialog is looked up by name because it belongs to the newly opened form; a fresh load
    // starts on Option1 again.
    EXPECT_TRUE(p.app.find("Form14")->control("Option1").value);
}

TEST_F(SpeedSelection, CloseBoxUnloadsAndEnables) {
    ASSERT_TRUE(open());
    clickDialog("Option2");
    // Unlike Command2, the close box unloads the dialog, so the Option2 click is lost and the next
    // opening starts on Option1 again.
    p.app.closeBox(*speedDialog());
    EXPECT_EQ(speedDialog(), nullptr);
    EXPECT_TRUE(form().enabled());
    ASSERT_TRUE(open());
    EXPECT_TRUE(speedDialog()->control("Option1").value);
}

TEST_F(SpeedSelection, CloseBoxOfTheFormEndsTheProgramAfterACancelledDialog) {
    ASSERT_TRUE(open());
    clickDialog("Command2");
    // The dialog is still loaded but hidden after Command2, and closing the main form still ends
    // the program.
    p.app.closeBox(form());
    EXPECT_FALSE(p.app.running());
}

// The form is disabled while the dialog is open, so these refusals need a
// field changed behind the user's back.
TEST_F(SpeedSelection, SelectChecksDiameterAndInclinationAgain) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        const char* textAfter;
    };
    const Case cases[] = {
        {"Text10", "", "D Çapı sayısal bir değer olmalı!", ""},
        {"Text10", "abc", "D Çapı sayısal bir değer olmalı!", ""},
        {"Text10", "8.0", "Lütfen . yerine , kullanın.", "8.0"},
        {"Text10", "0", "D Çapı pozitif bir değer olmalı!", "0"},
        {"Text2", "x", "Eğim açısı sayısal bir sayı olmalı!", "x"},
        {"Text2", "-1", "Eğim açısı 0-90 derece arasında olmalı!", "-1"},
    };
    choose("Combo3", 9);
    for (const Case& c : cases) {
        type("Text10", "160");
        type("Text4", "77");
        // Opening needs valid entries at that moment. The fields are then changed through
        // control().text, which gets past the disabled form.
        ASSERT_TRUE(open());
        // Resets Text2 so that only the case's field is wrong; for Text2 cases the next line
        // overwrites it.
        form().control("Text2").text = "0";
        form().control(c.field).text = c.typed;
        clickDialog("Command1");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.field << " " << c.typed;
        EXPECT_EQ(p.focused(), std::string("Form13.") + c.field);
        EXPECT_EQ(text(c.field), c.textAfter);
        // Text4 keeps the 77 typed before opening, because a refused Command1 writes no speed.
        EXPECT_EQ(text("Text4"), "77");
        EXPECT_TRUE(form().enabled());
        EXPECT_FALSE(speedDialog()->visible());
        // Restores a valid angle so the next case's open passes; Text10 is typed again at the top
        // of the loop.
        form().control("Text2").text = "0";
    }

    // A diameter locked by a standard size cannot take the focus.
    choose("Combo3", 0);
    ASSERT_TRUE(open());
    // Clears any pending focus request, so the empty focus below shows that this refusal asked for
    // none.
    p.app.takeFocusRequest();
    form().control("Text10").text = "0";
    clickDialog("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: D Çapı pozitif bir değer olmalı!"});
    EXPECT_EQ(p.focused(), "");
}

TEST_F(SpeedSelection, SelectTakesADiameterBelowTheSmallestBand) {
    ASSERT_TRUE(open());
    // Opening refuses 80 mm and below, but Command1 only requires D to be positive, so 50 mm is
    // accepted and gives 105.
    form().control("Text10").text = "50";
    clickDialog("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text4"), "105");
}

}  // namespace
}  // namespace zedezuva
