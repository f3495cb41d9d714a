/*
 * Tests the brake selection dialog (Form17) that the hoist form opens with Command4. The fixture
 * opens the hoist form from the menu, calculates a hoist and clicks Command4, then drives the
 * dialog's lists, options and buttons. The tests cover the values handed over into hidden boxes,
 * the proposals taken from the lists, the refusals, the eight results of Command1, and what
 * Command2, Command3 and the close box do. The checks rely on the dialog being kept loaded and
 * reused while hidden, until the hoist form goes back to the menu.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "hoisting/hoist_brake_selection_form.h"
#include "hoisting/hoist_form.h"
#include "program_fixture.h"
#include "shell/motor_brake_data.h"

namespace zedezuva {
namespace {

using testing::Program;
using Shown = testing::RecordingMessageBox::Shown;
using Texts = std::vector<std::string>;

// The result boxes in the order: start-up time up, down, start-up distance
// up, down, braking time up, down, braking distance up, down.
const char* const kResultBoxes[] = {"Text3", "Text4", "Text10", "Text9", "Text1", "Text2", "Text12", "Text11"};

// The hoist of 1000 kg on a 300 mm drum at 0,5 m/s, "Tek Donam", k = 1,2 and
// η = 0,8 needs P = 7,36 kW and has X = 91,2 · m · v² = 22800. Expected
// results were computed separately from the formulas.
const Texts kWorkedResults = {"0,153", "0,106", "23,164", "12,623", "0,203", "0,318", "40,798", "294,359"};

struct BrakeDialogFixture : ::testing::Test {
    // Command2 on the menu opens the hoist form. The reference cast throws std::bad_cast if
    // another form type comes back. This initializer uses p, which works only because p is
    // declared before hoist.
    BrakeDialogFixture() : hoist(dynamic_cast<HoistForm&>(p.open("Command2"))) {}

    // The defaults give the worked example of kWorkedResults: 1000 kg, a 300 mm drum and 0,5 m/s.
    // Ratio, k and η keep the hoist form's opening values.
    void calculateHoist(const char* mass = "1000", const char* speed = "0,5") {
        p.app.typeText(hoist, "Text1", mass);
        p.app.typeText(hoist, "Text2", "300");
        p.app.typeText(hoist, "Text4", speed);
        p.app.click(hoist, "Command1");
    }
    // "Fren Seçimi"; null when the dialog did not open.
    HoistBrakeSelectionForm* openDialog() {
        // A refused click leaves Form17 unloaded, so find gives null and this returns null.
        p.app.click(hoist, "Command4");
        return dynamic_cast<HoistBrakeSelectionForm*>(p.app.find("Form17"));
    }
    // Dereferences without a check, so it may only be called once the dialog is known to be
    // loaded.
    HoistBrakeSelectionForm& dialog() { return dynamic_cast<HoistBrakeSelectionForm&>(*p.app.find("Form17")); }
    void click(const char* control) { p.app.click(dialog(), control); }
    void choose(const char* list, int index) { p.app.chooseItem(dialog(), list, index); }
    Texts results() {
        Texts texts;
        // Reads the boxes in kResultBoxes order, so the vector can be compared directly with
        // kWorkedResults and the per-case expectations.
        for (const char* box : kResultBoxes) texts.push_back(dialog().control(box).text);
        return texts;
    }
    // std::exchange hands back everything recorded and empties the record. Each call therefore
    // sees only the messages shown since the previous call.
    std::vector<Shown> messages() { return std::exchange(p.box.shown, {}); }

    // Must stay declared before hoist: members are built in declaration order and hoist's
    // initializer calls p.open.
    Program p;
    HoistForm& hoist;
};

TEST_F(BrakeDialogFixture, OpensOverTheDisabledHoistFormWithHandOverAndProposals) {
    calculateHoist();
    HoistBrakeSelectionForm* opened = openDialog();
    ASSERT_TRUE(opened);
    const Form& d = *opened;
    EXPECT_EQ(messages(), std::vector<Shown>{});
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.caption(), "Fren seçimi");
    EXPECT_FALSE(hoist.enabled());

    // The four hidden boxes carry the hoist's required power, lifting speed, load term X and
    // efficiency into the dialog.
    const std::pair<const char*, const char*> handOver[] = {
        {"Text5", "7,36"}, {"Text6", "0,5"}, {"Text7", "22800"}, {"Text8", "0,8"}};
    for (const auto& [box, text] : handOver) {
        EXPECT_EQ(d.control(box).text, text) << box;
        EXPECT_FALSE(d.control(box).visible) << box;
    }

    struct List {
        const char* name;
        const char* label;
        std::span<const std::string_view> items;
        const char* text;
        int index;
    };
    // 7,5 at index 11 is the smallest motor power at or above the required 7,36 kW. The brake list
    // proposes 150 at index 7.
    const List lists[] = {
        {"Combo1", "Motor gücünü seçiniz [kW]", motorPowerTexts(), "7,5", 11},
        {"Combo3", "Motor devrini seçiniz [d/d]", motorSpeedTexts(), "1400", 1},
        {"Combo2", "Fren momentini seçiniz [Nm]", brakeTexts(), "150", 7},
    };
    for (const List& l : lists) {
        const Control& list = d.control(l.name);
        EXPECT_EQ(list.items, Texts(l.items.begin(), l.items.end())) << l.name;
        EXPECT_EQ(list.text, l.text) << l.name;
        EXPECT_EQ(list.listIndex, l.index) << l.name;
        // The label of each list is found through the list's buddy control.
        EXPECT_EQ(d.control(list.buddy).caption, l.label) << l.name;
    }
    EXPECT_TRUE(d.control("Option1").value);
    EXPECT_FALSE(d.control("Option2").value);
    for (const char* box : kResultBoxes) {
        EXPECT_EQ(d.control(box).text, "") << box;
        EXPECT_TRUE(d.control(box).locked) << box;
    }
}

TEST_F(BrakeDialogFixture, ProposalsFollowTheRequiredPowerOnEveryOpening) {
    struct Case {
        const char* mass;
        const char* power;  // the hoist's required power
        const char* motor;
        const char* brake;
    };
    const Case cases[] = {
        {"24", "0,18", "0,18", "4,5"}, {"1000", "7,36", "7,5", "150"},  // M' = 100,41 Nm
        {"1020", "7,5", "7,5", "150"},                                  // a power on a list value proposes that value
        {"1021", "7,51", "11", "150"}, {"5029", "37", "37", "400"},     // M' = 504,6 Nm: above every brake
    };
    // Each pass recalculates and then cancels with Command3. The next opening therefore reuses the
    // hidden dialog, and the proposals must be worked out again from the new power.
    for (const Case& c : cases) {
        calculateHoist(c.mass);
        ASSERT_EQ(hoist.control("Text5").text, c.power);
        ASSERT_TRUE(openDialog()) << c.power;
        EXPECT_EQ(dialog().control("Combo1").text, c.motor) << c.power;
        EXPECT_EQ(dialog().control("Combo2").text, c.brake) << c.power;
        click("Command3");
    }
    EXPECT_EQ(messages(), std::vector<Shown>{});
}

// 37,01 kW is just above the 37 kW limit. The dialog is never loaded, the warning carries the
// application title, and the hoist form stays usable.
TEST_F(BrakeDialogFixture, PowerAbove37KilowattsIsRefusedUnderTheApplicationTitle) {
    calculateHoist("5030");
    ASSERT_EQ(hoist.control("Text5").text, "37,01");
    EXPECT_FALSE(openDialog());
    EXPECT_EQ(messages(), (std::vector<Shown>{{"Fren seçimi 37kW'a kadar yapılabilmektedir.!", kApplicationTitle}}));
    EXPECT_TRUE(hoist.enabled());
}

TEST_F(BrakeDialogFixture, LiftingSpeedIsCheckedAgainWithTwoDecimals) {
    struct Case {
        const char* speed;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "Hız sayısal bir değer olmalı!"},
        {"0.5", "Lütfen . yerine , kullanın."},
        // The hoist form reads three decimals and accepts 0,001; here it is 0,00.
        {"0,001", "Hız pozitif bir değer olmalı!"},
    };
    for (const Case& c : cases) {
        // 0,001 passes the hoist form's three-decimal check and enables Command4. Only then is the
        // speed box retyped, without recalculating, so the dialog's own check is what refuses it.
        calculateHoist("1000", "0,001");
        ASSERT_TRUE(hoist.control("Command4").enabled);
        p.app.typeText(hoist, "Text4", c.speed);
        // Discards earlier messages so only the refusal caused by Command4 is compared.
        messages();
        EXPECT_FALSE(openDialog()) << c.speed;
        EXPECT_EQ(messages(), (std::vector<Shown>{{c.message, "Uyarı"}})) << c.speed;
        // After a refusal, focus goes back to the speed box on the hoist form.
        EXPECT_EQ(p.focused(), "Form1.Text4");
        EXPECT_TRUE(hoist.enabled());
    }
}

TEST_F(BrakeDialogFixture, CalculatesEightResultsForTheChosenSpeedAndSwitching) {
    struct Case {
        int speedIndex;
        const char* option;
        Texts results;
        std::vector<Shown> advice;
    };
    const Case cases[] = {
        {1, "Option1", kWorkedResults, {}},
        // Instant switching: shorter braking times and distances, same start-up.
        {1, "Option2", {"0,153", "0,106", "23,164", "12,623", "0,112", "0,178", "36,641", "124,278"}, {}},
        // At 900 rpm M_L = 78,1 Nm, at 2800 rpm 25,1 Nm: 150 Nm is below
        // twice the one and above four times the other.
        {0,
         "Option1",
         {"0,179", "0,116", "29,658", "15,464", "0,209", "0,428", "51,564", "344,31"},
         {{"Daha yüksek fren momenti seçmeniz önerilir!", "Fren seçimi"}}},
        {2,
         "Option2",
         {"0,301", "0,149", "60,255", "24,583", "0,118", "0,15", "44,405", "98,949"},
         {{"Daha ufak fren momenti seçmeniz önerilir!", "Fren seçimi"}}},
    };
    // One dialog serves all cases. Only the speed (index 0 is 900, 1 is 1400, 2 is 2800 rpm) and
    // the switching option change, while the proposed 7,5 kW and 150 Nm stay. Advice does not stop
    // the results from being filled.
    calculateHoist();
    ASSERT_TRUE(openDialog());
    for (const Case& c : cases) {
        choose("Combo3", c.speedIndex);
        click(c.option);
        click("Command1");
        EXPECT_EQ(messages(), c.advice) << c.speedIndex << c.option;
        EXPECT_EQ(results(), c.results) << c.speedIndex << c.option;
    }
}

TEST_F(BrakeDialogFixture, SpeedTypedWithThreeDecimalsIsUsedWithTwo) {
    calculateHoist("1000", "0,125");
    ASSERT_TRUE(openDialog());
    // The hand-over box keeps all three typed decimals; only the calculation drops to two.
    EXPECT_EQ(dialog().control("Text6").text, "0,125");
    click("Command1");
    // Distances for v = 0,12 (with 0,125 the start-up distance up would be 2,696).
    EXPECT_EQ(results(), (Texts{"0,063", "0,042", "2,588", "1,437", "0,077", "0,126", "5,177", "23,881"}));
}

TEST_F(BrakeDialogFixture, VerdictsOnMotorAndBrake) {
    struct Case {
        int motorIndex;
        int brakeIndex;
        std::vector<Shown> messages;
        Texts results;  // empty texts after a refusal
    };
    // Eight empty texts: a refusal blanks every result box rather than leaving the previous ones.
    const Texts empty(8, "");
    const Case cases[] = {
        {10, 7, {{"Lütfen gerekli olan motor gücünden daha büyük bir motor gücü seçiniz!", "Fren seçimi"}}, empty},
        // 16 Nm cannot hold M_L · η² = 32,1 Nm when lowering.
        {11, 3, {{"Frenleme momenti yetersiz!", "Fren seçimi"}}, empty},
        // M_L = 50,2 Nm: 80 Nm is below twice, 400 Nm above four times of it.
        {11,
         6,
         {{"Daha yüksek fren momenti seçmeniz önerilir!", "Fren seçimi"}},
         {"0,14", "0,095", "22,561", "12,294", "0,19", "0,457", "40,124", "385,246"}},
        {11,
         10,
         {{"Daha ufak fren momenti seçmeniz önerilir!", "Fren seçimi"}},
         {"0,211", "0,135", "37,723", "20,557", "0,309", "0,365", "73,003", "341,597"}},
    };
    calculateHoist();
    ASSERT_TRUE(openDialog());
    // Every case first restores 7,5 kW and 150 Nm and calculates. This makes the baseline results
    // visible, so it shows that a refusal replaces them.
    for (const Case& c : cases) {
        choose("Combo1", 11);
        choose("Combo2", 7);
        click("Command1");
        ASSERT_EQ(results(), kWorkedResults);
        // Motor index 10 lies below the required 7,36 kW, since index 11 is the proposed 7,5.
        choose("Combo1", c.motorIndex);
        choose("Combo2", c.brakeIndex);
        click("Command1");
        EXPECT_EQ(messages(), c.messages) << c.motorIndex << " " << c.brakeIndex;
        EXPECT_EQ(results(), c.results) << c.motorIndex << " " << c.brakeIndex;
    }
}

// Records what a result box held when each message box came up.
struct SnapshotMessageBox : MessageBox {
    void show(const std::string& text, const std::string&) override {
        const Form* dialog = app->find("Form17");
        // Text1 is the braking time up. When Form17 is not loaded, an empty text is recorded
        // instead.
        seen.push_back(text + " over " + (dialog ? dialog->control("Text1").text : ""));
    }
    // Has to be set before anything can show a message; the test sets it right after constructing
    // App.
    App* app = nullptr;
    std::vector<std::string> seen;
};

// Builds App by hand instead of using Program, so the snapshot box can be injected. Form2 is the
// menu, and its Command2 opens the hoist form (Form1).
TEST(BrakeDialogAdvice, IsShownOverTheNewResults) {
    SnapshotMessageBox box;
    testing::RecordingStarter starter;
    App app(box, starter, {});
    box.app = &app;
    registerAllForms(app);
    app.start();
    app.click(*app.find("Form2"), "Command2");
    Form& hoist = *app.find("Form1");
    app.typeText(hoist, "Text1", "1000");
    app.typeText(hoist, "Text2", "300");
    app.typeText(hoist, "Text4", "0,5");
    app.click(hoist, "Command1");
    app.click(hoist, "Command4");
    Form& dialog = *app.find("Form17");
    app.chooseItem(dialog, "Combo2", 6);  // "80"
    app.click(dialog, "Command1");
    // 0,19 is the braking time up for 80 Nm that VerdictsOnMotorAndBrake expects. The advice
    // therefore comes after the new results are written.
    EXPECT_EQ(box.seen, Texts{"Daha yüksek fren momenti seçmeniz önerilir! over 0,19"});
}

TEST_F(BrakeDialogFixture, ListTextsThatAreNoEntriesAreRefusedAndReset) {
    struct Case {
        const char* list;
        const char* typed;
        const char* message;
        const char* reset;
        int resetIndex;
    };
    // Each typed text differs from every entry, for example a point instead of a comma or a
    // trailing space. The list resets to its first entry, except the speed list, which returns to
    // 1400 at index 1.
    const Case cases[] = {
        {"Combo1", "7.5", "Lütfen 0,18-90 kW arasında geçerli bir motor  gücü seçiniz!", "0,18", 0},
        {"Combo1", "90", "Lütfen 0,18-90 kW arasında geçerli bir motor  gücü seçiniz!", "0,18", 0},
        {"Combo3", "1500", "Lütfen 900, 1400 veya 2800 d/d arasından geçerli bir motor devri seçiniz!", "1400", 1},
        {"Combo2", "150 ", "Lütfen 4,5-400 Nm  aralığında geçeli bir fren momenti seçiniz!", "4,5", 0},
    };
    calculateHoist();
    ASSERT_TRUE(openDialog());
    for (const Case& c : cases) {
        // Restores the proposed entries and calculates, so the results that must survive the
        // refusal are kWorkedResults.
        choose("Combo1", 11);
        choose("Combo3", 1);
        choose("Combo2", 7);
        click("Command1");
        p.app.typeText(dialog(), c.list, c.typed);
        // A later list is broken too: only the first refusal is reported.
        if (std::string(c.list) != "Combo2") p.app.typeText(dialog(), "Combo2", "x");
        click("Command1");
        EXPECT_EQ(messages(), (std::vector<Shown>{{c.message, "Uyarı"}})) << c.typed;
        EXPECT_EQ(dialog().control(c.list).text, c.reset) << c.typed;
        EXPECT_EQ(dialog().control(c.list).listIndex, c.resetIndex) << c.typed;
        EXPECT_EQ(results(), kWorkedResults) << "results stay as they were";
    }
}

TEST_F(BrakeDialogFixture, BrokenHandOverTextsAreReported) {
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    // The boxes are hidden, so the test writes them directly. Each box has its own numbered
    // message: 1 for power, 2 for speed, 3 for the load term.
    const Case cases[] = {
        {"Text5", "", "Yanlış parametre kullanıldı 1!"},
        // A text that begins with the comma cannot be split.
        {"Text6", ",5", "Yanlış parametre kullanıldı 2!"},
        {"Text7", "x", "Yanlış parametre kullanıldı 3!"},
    };
    calculateHoist();
    for (const Case& c : cases) {
        ASSERT_TRUE(openDialog());
        click("Command1");
        ASSERT_EQ(results(), kWorkedResults);
        dialog().control(c.box).text = c.text;
        click("Command1");
        EXPECT_EQ(messages(), (std::vector<Shown>{{c.message, "Uyarı"}})) << c.box;
        EXPECT_EQ(results(), kWorkedResults);
        // Unlike a refused efficiency, a broken hand-over keeps the dialog open and the hoist form
        // disabled. Command3 then closes it before the next case.
        EXPECT_TRUE(dialog().visible());
        EXPECT_FALSE(hoist.enabled());
        click("Command3");
    }
}

// The efficiency is read from the hoist form's Text10 only when Command1 is clicked. A refusal
// hides the dialog, re-enables the hoist form and focuses Text10.
TEST_F(BrakeDialogFixture, RefusedEfficiencySendsTheUserBackToTheHoistForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "Efficiency must be a numerical value !"},
        {"0.8", "Lütfen . yerine , kullanın."},
        {"0", "Efficiency must be a numerical value !"},
        {"1,01", "Efficiency must be a numerical value !"},
    };
    calculateHoist();
    for (const auto& [efficiency, message] : cases) {
        // Typed without recalculating, so Command4 stays enabled and the dialog still opens.
        p.app.typeText(hoist, "Text10", efficiency);
        ASSERT_TRUE(openDialog());
        click("Command1");
        EXPECT_EQ(messages(), (std::vector<Shown>{{message, "Uyarı"}})) << efficiency;
        EXPECT_TRUE(hoist.enabled());
        EXPECT_EQ(p.focused(), "Form1.Text10");
        EXPECT_FALSE(dialog().visible());
        // No case ever calculates, so the result boxes stay empty through every pass.
        EXPECT_EQ(results(), Texts(8, ""));
    }
    // An efficiency of exactly 1 is accepted.
    p.app.typeText(hoist, "Text10", "1");
    ASSERT_TRUE(openDialog());
    click("Command1");
    EXPECT_EQ(messages(), std::vector<Shown>{});
    EXPECT_NE(results(), Texts(8, ""));
}

// Command2 copies the chosen power into the hoist's Text14 and the brake into Text13 and hides the
// dialog. No calculation runs, so no verdict message appears.
TEST_F(BrakeDialogFixture, AcceptCopiesTheChosenPowerAndBrakeWithoutCalculating) {
    calculateHoist();
    ASSERT_TRUE(openDialog());
    choose("Combo1", 12);  // "11"
    choose("Combo2", 8);   // "200"
    click("Command2");
    EXPECT_EQ(hoist.control("Text14").text, "11");
    EXPECT_EQ(hoist.control("Text13").text, "200");
    EXPECT_TRUE(hoist.enabled());
    EXPECT_FALSE(dialog().visible());
    EXPECT_EQ(messages(), std::vector<Shown>{});
}

// Command3 only hides the dialog, while the close box unloads it. Both re-enable the hoist form,
// and neither copies a value into it.
TEST_F(BrakeDialogFixture, CancelHidesAndCloseBoxUnloadsBothEnablingTheHoistForm) {
    calculateHoist();
    ASSERT_TRUE(openDialog());
    click("Command3");
    EXPECT_TRUE(hoist.enabled());
    ASSERT_TRUE(p.app.find("Form17"));
    EXPECT_FALSE(dialog().visible());

    ASSERT_TRUE(openDialog());
    EXPECT_FALSE(hoist.enabled());
    p.app.closeBox(dialog());
    EXPECT_TRUE(hoist.enabled());
    EXPECT_FALSE(p.app.find("Form17"));
    EXPECT_EQ(hoist.control("Text14").text, "");
    EXPECT_EQ(hoist.control("Text13").text, "");
}

TEST_F(BrakeDialogFixture, HiddenDialogKeepsItsStateUntilTheHoistFormGoesBackToTheMenu) {
    calculateHoist();
    ASSERT_TRUE(openDialog());
    // The instance id shows whether a later opening reuses this dialog or builds a new one.
    const auto instance = dialog().instanceId();
    choose("Combo1", 12);
    choose("Combo3", 0);
    choose("Combo2", 8);
    click("Option2");
    click("Command1");
    const Texts kept = results();
    ASSERT_NE(kept, Texts(8, ""));
    click("Command3");

    ASSERT_TRUE(openDialog());
    EXPECT_EQ(dialog().instanceId(), instance);
    EXPECT_EQ(dialog().control("Combo3").text, "900");
    EXPECT_TRUE(dialog().control("Option2").value);
    EXPECT_EQ(results(), kept);
    // The power and brake are proposed anew.
    EXPECT_EQ(dialog().control("Combo1").text, "7,5");
    EXPECT_EQ(dialog().control("Combo2").text, "150");

    click("Command3");
    // The hoist form's Command3 goes back to the menu and unloads the hidden dialog along with it,
    // so only Form2 stays loaded.
    p.app.click(hoist, "Command3");
    EXPECT_FALSE(p.app.find("Form17"));
    EXPECT_EQ(p.loaded(), Texts{"Form2"});

    auto& again = dynamic_cast<HoistForm&>(p.open("Command2"));
    // A new hoist form starts with brake selection disabled until it calculates once.
    EXPECT_FALSE(again.control("Command4").enabled);
    p.app.typeText(again, "Text1", "1000");
    p.app.typeText(again, "Text2", "300");
    p.app.typeText(again, "Text4", "0,5");
    p.app.click(again, "Command1");
    p.app.click(again, "Command4");
    Form& fresh = *p.app.find("Form17");
    // The rebuilt dialog has a new id and its opening defaults: 1400 rpm, Option1 and empty
    // results.
    EXPECT_NE(fresh.instanceId(), instance);
    EXPECT_EQ(fresh.control("Combo3").text, "1400");
    EXPECT_TRUE(fresh.control("Option1").value);
    EXPECT_EQ(fresh.control("Text3").text, "");
}

}  // namespace
}  // namespace zedezuva
