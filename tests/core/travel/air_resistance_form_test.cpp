/*
 * Tests the air resistance dialog (Form9), which the travel form opens with its button Command6.
 * While the dialog is open the travel form is disabled. The dialog's Text1 (area) and Text2 (drag
 * coefficient) start from the travel form's Text11 and Text21. Command2 accepts: it checks both
 * fields in order and hands the typed texts over; Command3 and the close box leave without handing
 * anything over. The handed-over values are seen through the power that a level-wheel calculation
 * at 12 m/s writes into Text5.
 */
#include <gtest/gtest.h>

#include "travel/air_resistance_form.h"
#include "travel_fixture.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::TravelFixture;

// Wraps the travel form fixture with helpers that act on the open dialog.
struct AirResistanceFixture : TravelFixture {
    // Opens the dialog; null when it did not open.
    AirResistanceForm* open() {
        click("Command6");
        return dialog<AirResistanceForm>();
    }
    // Dereferences without a check, so it may only be called after the dialog has opened.
    AirResistanceForm& air() { return *dialog<AirResistanceForm>(); }
    void typeIn(const char* field, const char* text) { p.app.typeText(air(), field, text); }
    void clickIn(const char* button) { p.app.click(air(), button); }
    std::string dialogText(const char* field) { return air().control(field).text; }
    // Air matters at 12 m/s: 1000 kg on 1000 mm wheels needs 1,696 kW with
    // 2,5 m² and Cw 0,3.
    std::string powerAt12MetresPerSecond() {
        fillLevelWheel("1000");
        type("Text4", "12");
        calculate();
        return text("Text5");
    }
};

TEST_F(AirResistanceFixture, OpensOverTheDisabledTravelFormWithItsValues) {
    const Form* opened = open();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->caption(), "Hava Direnci");
    EXPECT_EQ(opened->widthTwips(), 4320);
    EXPECT_EQ(opened->heightTwips(), 2460);
    EXPECT_EQ(opened->role(), FormRole::Dialog);
    EXPECT_TRUE(opened->visible());
    EXPECT_FALSE(form().enabled());
    // The dialog opens with the travel form's current values, here the defaults.
    EXPECT_EQ(dialogText("Text1"), "2,5");
    EXPECT_EQ(dialogText("Text2"), "0,3");
    EXPECT_EQ(opened->control("Command6").accessibleName, "Toplam projeksiyon alanı [m^2]");
    EXPECT_EQ(opened->control("Command1").accessibleName, "Cw Toplam direnç katsayısı");

    // The small buttons put the defaults back.
    typeIn("Text1", "7");
    typeIn("Text2", "0,5");
    clickIn("Command6");
    EXPECT_EQ(dialogText("Text1"), "2,5");
    EXPECT_EQ(dialogText("Text2"), "0,5");
    clickIn("Command1");
    EXPECT_EQ(dialogText("Text2"), "0,3");
}

// The area is checked before the drag, and focus goes to the first refused field. An area of 0 or
// 50,01 gets the same "sayısal" message as a non-numeric one, and a drag outside 0,25 to 0,9 gets
// the range message.
TEST_F(AirResistanceFixture, AcceptChecksBothFieldsInOrder) {
    struct Case {
        const char* area;
        const char* drag;
        const char* field;
        const char* message;
    };
    const char* area = "Toplam Projeksiyon alanı sayısal bir değer olmalı !";
    const char* dragRange = "Toplam direnç katsayısı 0,25 ile 0,9 arasında olmalı !";
    const Case cases[] = {
        {"", "x", "Text1", area},
        {"2.5", "x", "Text1", "Lütfen . yerine , kullanın"},
        {"0", "x", "Text1", area},
        {"50,01", "x", "Text1", area},
        {"2,5", "", "Text2", "Toplam direnç katsayısı sayısal bir değer olmalı!"},
        {"2,5", "0.3", "Text2", "Lütfen . yerine , kullanın"},
        {"2,5", "0,24", "Text2", dragRange},
        {"2,5", "0,91", "Text2", dragRange},
    };
    open();
    for (const Case& c : cases) {
        typeIn("Text1", c.area);
        typeIn("Text2", c.drag);
        clickIn("Command2");
        // Each refused accept shows exactly one message, keeps the dialog open and leaves the
        // travel form's values untouched.
        EXPECT_EQ(messages(), Messages{std::string("Message: ") + c.message}) << c.area << " " << c.drag;
        EXPECT_EQ(p.focused(), std::string("Form9.") + c.field);
        EXPECT_TRUE(air().visible());
        EXPECT_FALSE(form().enabled());
        EXPECT_EQ(text("Text11"), "2,5");
        EXPECT_EQ(text("Text21"), "0,3");
    }
}

TEST_F(AirResistanceFixture, AcceptHandsOverTheTypedTexts) {
    struct Case {
        const char* area;
        const char* drag;
        const char* power;
    };
    // 1,255 is checked and used as 1,25 but handed over as typed.
    for (const Case& c : {Case{"1,255", "0,3", "1,299"}, Case{"50", "0,9", "48,527"}, Case{"2,50", "0,25", "1,564"}}) {
        open();
        typeIn("Text1", c.area);
        typeIn("Text2", c.drag);
        clickIn("Command2");
        EXPECT_EQ(messages(), Messages{}) << c.area;
        EXPECT_FALSE(air().visible());
        EXPECT_TRUE(form().enabled());
        EXPECT_EQ(text("Text11"), c.area);
        EXPECT_EQ(text("Text21"), c.drag);
        EXPECT_EQ(powerAt12MetresPerSecond(), c.power) << c.area;
        // Per the main-menu test below, reopening unloads the dialog and puts Text11 back to 2,5,
        // so each case starts from the defaults.
        reopen();
    }
}

// Cancel only hides the dialog: opening it again still shows the typed "3", while the travel form
// keeps 2,5 and the default power of 1,696.
TEST_F(AirResistanceFixture, CancelKeepsTypedTextsButHandsNothingOver) {
    open();
    typeIn("Text1", "3");
    clickIn("Command3");
    EXPECT_FALSE(air().visible());
    EXPECT_TRUE(form().enabled());
    EXPECT_EQ(text("Text11"), "2,5");
    EXPECT_EQ(powerAt12MetresPerSecond(), "1,696");
    open();
    EXPECT_EQ(dialogText("Text1"), "3");
    EXPECT_FALSE(form().enabled());
}

// The close box unloads Form9, so a new dialog starts from the values in use (the accepted "3")
// rather than the typed "4".
TEST_F(AirResistanceFixture, CloseBoxUnloadsAndANewDialogShowsTheValuesInUse) {
    open();
    typeIn("Text1", "3");
    clickIn("Command2");
    open();
    typeIn("Text1", "4");
    p.app.closeBox(air());
    EXPECT_EQ(p.app.find("Form9"), nullptr);
    EXPECT_TRUE(form().enabled());
    open();
    EXPECT_EQ(dialogText("Text1"), "3");
    // Calculating while the dialog is open leaves Text5 empty.
    EXPECT_EQ(powerAt12MetresPerSecond(), "");  // the form is disabled while the dialog is open
    clickIn("Command3");
    // With the accepted area of 3 the power rises from 1,696 to 1,855.
    EXPECT_EQ(powerAt12MetresPerSecond(), "1,855");
}

// Reopening from the main menu unloads the dialog and puts the travel form back to its defaults.
TEST_F(AirResistanceFixture, MainMenuUnloadsTheDialog) {
    open();
    typeIn("Text1", "3");
    clickIn("Command2");
    open();
    typeIn("Text1", "4");
    clickIn("Command3");
    reopen();
    EXPECT_EQ(p.app.find("Form9"), nullptr);
    EXPECT_EQ(text("Text11"), "2,5");
    open();
    EXPECT_EQ(dialogText("Text1"), "2,5");
    EXPECT_EQ(dialogText("Text2"), "0,3");
}

}  // namespace
}  // namespace zedezuva
