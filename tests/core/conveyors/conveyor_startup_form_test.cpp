/*
 * Tests the start-up dialog (Form16) that a calculation opens when Check1 is ticked. Kabul reads
 * the roller, drum and motor entries together with the hidden values handed over by the conveyor
 * form, then writes the start-up time and the chosen power into the conveyor form's Text15 and
 * Text16. The tests cover the dialog's layout, the order in which its entries are refused,
 * rounding of counts and powers, and how İptal, the close box and later calculations treat its
 * entries. StartupFixture opens the dialog through the worked bulk example or the worked drag
 * chain, and sends typing and clicks to the dialog instead of the conveyor form.
 */
#include <gtest/gtest.h>

#include "conveyor_fixture.h"
#include "conveyors/conveyor_startup_form.h"

namespace zedezuva {
namespace {

using testing::ConveyorFixture;
using testing::Messages;
using testing::Texts;

// The hidden boxes that the conveyor form fills before showing the dialog.
const char* const kHandOverBoxes[] = {"Text1", "Text6", "Text7", "Text10", "Text8"};

struct StartupFixture : ConveyorFixture {
    // Ticks the start-up box and calculates the worked bulk example (10,119 kW).
    Form& openStartup() {
        // Check1 toggles on each click, so it is clicked only while unticked; clicking it again on
        // a later opening would untick it and no dialog would open.
        if (!form().control("Check1").value) click("Check1");
        fillBulkExample();
        click("Command1");
        return startup();
    }
    // The worked drag chain: 200 kg moving, 1,05 kW required.
    Form& openStartupOnAChain() {
        if (!form().control("Check1").value) click("Check1");
        choose("Combo2", 1);
        choose("Combo4", 2);
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", "20"},  {"Text4", "0,4"}, {"Text12", "12"},  {"Text2", "200"},  {"Text6", "1"},
            {"Text8", "2,5"}, {"Text13", "40"}, {"Text14", "2,5"}, {"Text9", "0,85"},
        };
        for (const auto& [field, value] : fields) type(field, value);
        choose("Combo1", 0);
        click("Command1");
        return startup();
    }
    // Dereferences without a check, so it is only used after a calculation has opened the dialog
    // or a test has asserted that it is loaded.
    Form& startup() { return *dialog<ConveyorStartupForm>(); }
    void typeIn(const char* field, const char* value) { p.app.typeText(startup(), field, value); }
    void clickIn(const char* button) { p.app.click(startup(), button); }
    std::string textIn(const char* field) { return startup().control(field).text; }
    // 5 kg per roller, 100 rollers, 200 kg per drum, 2 drums and an 11 kW motor. With the bulk
    // example this gives 0,861 s.
    void fillExample() {
        typeIn("Text2", "5");
        typeIn("Text4", "100");
        typeIn("Text3", "200");
        typeIn("Text5", "2");
        typeIn("Text9", "11");
    }
};

TEST_F(StartupFixture, OpensOverTheDisabledConveyorFormWithItsFields) {
    Form& d = openStartup();
    EXPECT_TRUE(d.visible());
    EXPECT_FALSE(form().enabled());
    EXPECT_EQ(d.caption(), "İlave bilgi");
    EXPECT_EQ(d.widthTwips(), 3900);
    EXPECT_EQ(d.heightTwips(), 3980);
    struct Field {
        const char* name;
        int top;
        const char* label;
        const char* text;
    };
    const Field fields[] = {
        {"Text2", 495, "Tek merdane ağırlığı [kg]", ""},    {"Text4", 900, "Merdane adedi", ""},
        {"Text3", 1326, "Tek tambur ağırlığı [kg]", ""},    {"Text5", 1764, "Tambur adedi", "2"},
        {"Text9", 2205, "Bir motor gücü giriniz [kW]", ""},
    };
    for (const Field& f : fields) {
        const Control& c = d.control(f.name);
        EXPECT_EQ(c.rect.left, 2340) << f.name;
        EXPECT_EQ(c.rect.top, f.top) << f.name;
        EXPECT_EQ(d.control(c.buddy).caption, f.label) << f.name;
        EXPECT_EQ(c.text, f.text) << f.name;
        EXPECT_TRUE(c.enabled) << f.name;
        EXPECT_EQ(c.background, Background::Window) << f.name;
    }
    // The handed-over boxes are hidden and have no label or accessible name.
    for (const char* box : kHandOverBoxes) {
        EXPECT_FALSE(d.control(box).visible) << box;
        EXPECT_EQ(d.control(box).buddy, "") << box;
        EXPECT_EQ(d.control(box).accessibleName, "") << box;
    }
    EXPECT_EQ(d.control("Command1").caption, "Kabul");
    EXPECT_EQ(d.control("Command2").caption, "İptal");
}

// Kabul writes the time and chosen power, hides the dialog and re-enables the conveyor form.
TEST_F(StartupFixture, WorkedExampleIsWrittenIntoTheConveyorForm) {
    openStartup();
    fillExample();
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text15"), "0,861");
    EXPECT_EQ(text("Text16"), "11");
    EXPECT_TRUE(form().enabled());
    EXPECT_FALSE(startup().visible());
}

TEST_F(StartupFixture, MotorPowerAndCountsAtTheirBoundaries) {
    struct Case {
        const char* field;
        const char* value;
        const char* shown;  // the field after "Kabul"
        const char* time;
        const char* power;
    };
    const Case cases[] = {
        {"Text9", "10,12", "10,12", "1,029", "10,12"},  // a thousandth above P
        // Three decimals used, 11,125 shown with two: a tie that goes to the even 2.
        {"Text9", "11,1256", "11,1256", "0,841", "11,12"},
        {"Text4", "0,995", "1", "0,706", "11"},
        {"Text4", "2,7", "2", "0,706", "11"},
        {"Text5", "1,99", "2", "0,861", "11"},
    };
    for (const Case& c : cases) {
        openStartup();
        fillExample();
        // For the count cases, the drum count is set to 1 first, so the time reflects only the
        // count under test.
        if (std::string(c.field) != "Text9") typeIn("Text5", "1");
        typeIn(c.field, c.value);
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{}) << c.field << " " << c.value;
        // Counts are written back as the whole numbers listed. The motor power keeps the typed
        // text, and only Text16 shows it rounded.
        EXPECT_EQ(textIn(c.field), c.shown) << c.field << " " << c.value;
        EXPECT_EQ(text("Text15"), c.time) << c.field << " " << c.value;
        EXPECT_EQ(text("Text16"), c.power) << c.field << " " << c.value;
    }
}

// The typed motor power is built digit by digit, the handed-over power is
// converted whole; for these powers the two differ in the last binary digit.
TEST_F(StartupFixture, MotorPowerTypedAsTheRequiredPowerIsRefused) {
    struct Case {
        const char* required;
        const char* above;  // a thousandth above
        const char* shown;
    };
    const Case cases[] = {{"0,013", "0,014", "0,01"}, {"1,126", "1,127", "1,13"}, {"12,052", "12,053", "12,05"}};
    for (const Case& c : cases) {
        openStartup();
        fillExample();
        // The required power is set in the hidden box and typed as the motor power with the same
        // text. It must be refused, and a thousandth more must pass and show with two decimals.
        startup().control("Text8").text = c.required;
        typeIn("Text9", c.required);
        form().control("Text15").text = "old";
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{"Uyarı: Motor gücü gerekli güçten büyük olmalı!"}) << c.required;
        EXPECT_EQ(p.focused(), "Form16.Text9");
        EXPECT_EQ(text("Text15"), "old");
        typeIn("Text9", c.above);
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{}) << c.above;
        EXPECT_EQ(text("Text16"), c.shown);
    }
}

// Huge roller weight and count give no finite time. The refusal leaves Text15 as it was, the
// dialog open and the conveyor form disabled.
TEST_F(StartupFixture, EntriesTooLargeForAFiniteTimeAreRefused) {
    openStartup();
    fillExample();
    typeIn("Text2", "1e308");
    typeIn("Text4", "1e10");
    form().control("Text15").text = "old";
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: Girilen değerlerle sonuç hesaplanamıyor, daha küçük değerler giriniz !"});
    EXPECT_EQ(text("Text15"), "old");
    EXPECT_TRUE(startup().visible());
    EXPECT_FALSE(form().enabled());
}

// Each entry is refused in reading order; every later entry is broken too.
TEST_F(StartupFixture, EntriesAreRefusedInReadingOrder) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
        const char* rewritten;  // the count as written back, or null
    };
    const Case cases[] = {
        {"Text2", "", "Ağırlık sayısal bir değer olmalı!", nullptr},
        {"Text2", "1.5", "Lütfen . yerine , kullanın.", nullptr},
        {"Text2", "0", "Merdane ağırlığı pozitif bir değer olmalı!", nullptr},
        {"Text4", "x", "Merdane adedi sayısal bir değer olmalı!", nullptr},
        {"Text4", "1.000", "Merdane adedi sayısal bir değer olmalı!", nullptr},
        {"Text4", "0,98", "Merdane adedi en az 1 olmalı!", "0"},
        {"Text3", "", "Ağırlık sayısal bir değer olmalı!", nullptr},
        {"Text3", "1.5", "Lütfen . yerine , kullanın.", nullptr},
        {"Text3", "-2", "Tambur ağırlığı pozitif bir değer olmalı!", nullptr},
        {"Text5", "", "Tambur adedi sayısal bir değer olmalı!", nullptr},
        {"Text5", "-1", "Tambur adedi en az 1 olmalı!", "-1"},
        {"Text9", "", "Güç sayısal bir değer olmalı!", nullptr},
        {"Text9", "11.5", "Lütfen . yerine , kullanın.", nullptr},
        {"Text9", "10,119", "Motor gücü gerekli güçten büyük olmalı!", nullptr},
        {"Text9", "10,1189", "Motor gücü gerekli güçten büyük olmalı!", nullptr},
    };
    const char* order[] = {"Text2", "Text4", "Text3", "Text5", "Text9"};
    // Opened once; every case is refused, so the dialog stays open throughout.
    openStartup();
    for (const Case& c : cases) {
        fillExample();
        testing::emptyFieldsAfter(order, c.field, [this](const char* name) { typeIn(name, ""); });
        typeIn(c.field, c.text);
        form().control("Text15").text = "old";
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.field << " '" << c.text << "'";
        EXPECT_EQ(p.focused(), std::string("Form16.") + c.field);
        // Counts are written back before they are refused, so "0,98" reads "0" and "-1" stays.
        // Other fields keep the typed text. "1.000" is refused as not numeric, not with the dot
        // message.
        EXPECT_EQ(textIn(c.field), c.rewritten ? c.rewritten : c.text);
        EXPECT_EQ(text("Text15"), "old");
        EXPECT_TRUE(startup().visible());
        EXPECT_FALSE(form().enabled());
    }
}

// The handed-over values are read at full precision. A broken one is refused with a single general
// message, and no field takes the focus.
TEST_F(StartupFixture, HandOverIsReadAtFullPrecisionAndBrokenOnesAreRefused) {
    openStartup();
    // The exponent form is read back as well.
    startup().control("Text7").text = "3,33521689016903E-04";
    fillExample();
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text15"), "0,861");

    struct Case {
        const char* box;
        const char* text;
    };
    const Case cases[] = {{"Text8", ""}, {"Text8", "0"},     {"Text8", "-1"}, {"Text1", "x"},
                          {"Text6", ""}, {"Text7", "1,2,3"}, {"Text10", "a"}};
    for (const Case& c : cases) {
        // Recalculating refills every hidden box, so each case breaks only one of them.
        click("Command1");
        ASSERT_TRUE(startup().visible());
        fillExample();
        startup().control(c.box).text = c.text;
        p.app.takeFocusRequest();
        form().control("Text15").text = "old";
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{"Uyarı: Yanlış parametre kullanıldı!"}) << c.box << " " << c.text;
        EXPECT_EQ(p.focused(), "");
        EXPECT_EQ(text("Text15"), "old");
        EXPECT_TRUE(startup().visible());
        clickIn("Command2");
    }
}

// A power shown as "0" is handed over as "0". With Check1 ticked, no advice shows, and Kabul
// refuses the zero. Text15 stays empty because the calculation emptied it.
TEST_F(StartupFixture, PowerThatRoundedToNothingIsRefused) {
    click("Check1");
    const std::pair<const char*, const char*> fields[] = {
        {"Text1", "0"},   {"Text4", "0,1"}, {"Text3", "1"},   {"Text11", "0,1"}, {"Text18", "100"},
        {"Text17", "10"}, {"Text12", "1"},  {"Text2", "100"}, {"Text8", "1"},    {"Text9", "1"},
    };
    for (const auto& [field, value] : fields) type(field, value);
    click("Command1");
    ASSERT_EQ(startup().control("Text8").text, "0");
    EXPECT_EQ(messages(), Messages{}) << "no advice with the box ticked";
    fillExample();
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: Yanlış parametre kullanıldı!"});
    EXPECT_EQ(text("Text15"), "");
}

// On a chain, the roller weight and count are disabled and empty, but the drum weight is still
// required and is the first entry refused. With 200 kg of drum weight and 2 kW, the time is 0,099
// s.
TEST_F(StartupFixture, DragChainNeedsNoRollersAndTakesThePlainPowerRatio) {
    Form& d = openStartupOnAChain();
    for (const char* name : {"Text2", "Text4"}) {
        EXPECT_FALSE(d.control(name).enabled) << name;
        EXPECT_EQ(d.control(name).background, Background::ButtonFace) << name;
        EXPECT_EQ(d.control(name).text, "") << name;
    }
    typeIn("Text9", "2");
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: Ağırlık sayısal bir değer olmalı!"});
    EXPECT_EQ(p.focused(), "Form16.Text3");
    typeIn("Text3", "200");
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text15"), "0,099");
    EXPECT_EQ(text("Text16"), "2");
}

// İptal and the switch back to bulk keep the same dialog instance loaded. Its roller fields follow
// the current design again at the next opening.
TEST_F(StartupFixture, RollerFieldsFollowTheDesignAtEveryOpening) {
    openStartupOnAChain();
    const auto instance = startup().instanceId();
    clickIn("Command2");
    // Bulk sets the rubber belt without a design choice: the dialog stays loaded.
    choose("Combo2", 0);
    ASSERT_TRUE(dialog<ConveyorStartupForm>());
    Form& d = openStartup();
    EXPECT_EQ(d.instanceId(), instance);
    for (const char* name : {"Text2", "Text4"}) {
        EXPECT_TRUE(d.control(name).enabled) << name;
        EXPECT_EQ(d.control(name).background, Background::Window) << name;
    }
    fillExample();
    clickIn("Command1");
    EXPECT_EQ(text("Text15"), "0,861");
}

// İptal hides the dialog and keeps its entries; a later calculation still empties the results. The
// close box unloads the dialog, so the next opening starts with empty entries and the default drum
// count 2.
TEST_F(StartupFixture, CancelKeepsResultsAndEntriesCloseBoxUnloads) {
    openStartup();
    fillExample();
    clickIn("Command1");
    ASSERT_EQ(text("Text15"), "0,861");

    // A new calculation empties the start-up results; "İptal" writes nothing.
    click("Command1");
    EXPECT_EQ(text("Text15"), "");
    EXPECT_EQ(text("Text16"), "");
    EXPECT_EQ(textIn("Text2"), "5");
    typeIn("Text9", "12");
    clickIn("Command2");
    EXPECT_FALSE(startup().visible());
    EXPECT_TRUE(form().enabled());
    EXPECT_EQ(text("Text15"), "");

    click("Command1");
    EXPECT_EQ(textIn("Text9"), "12");
    p.app.closeBox(startup());
    EXPECT_FALSE(dialog<ConveyorStartupForm>());
    EXPECT_TRUE(form().enabled());
    click("Command1");
    EXPECT_EQ(textIn("Text9"), "");
    EXPECT_EQ(textIn("Text5"), "2");
}

}  // namespace
}  // namespace zedezuva
