/*
 * Tests the hoist form through a form fixture that types into boxes, chooses list items and
 * calculates. The tests check the opening defaults, worked values for each reeving, rounding of
 * the drum speed and of a tiny power, the order and wording of refusals, the efficiency bounds,
 * and refusal of a typed reeving. They also check that a new calculation empties the motor and
 * brake copied from the brake dialog. Two standalone tests check where the reeving picture is
 * looked up: first the working folder, then the program folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "form_fixture.h"
#include "hoisting/hoist_brake_selection_form.h"
#include "hoisting/hoist_form.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::Program;
using testing::TempFolder;

struct HoistFixture : testing::FormFixture<HoistForm> {
    // The default arguments equal the form's opening values, so fill(m, d, v) leaves ratio, k and
    // η as the form shows them.
    void fill(const char* m, const char* d, const char* v, const char* i = "1", const char* k = "1,2",
              const char* eta = "0,8") {
        type("Text1", m);
        type("Text2", d);
        type("Text4", v);
        type("Text6", i);
        type("Text8", k);
        type("Text10", eta);
    }
    void chooseReeving(int index) { choose("Combo1", index); }
};

TEST_F(HoistFixture, OpensWithItsDefaults) {
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Kaldırma Sistemleri");
    const Control& reeving = form().control("Combo1");
    EXPECT_EQ(reeving.text, "Tek Donam");
    EXPECT_EQ(reeving.items, (std::vector<std::string>{"Tek Donam", "Çift Donam", "Dört Donam"}));
    EXPECT_EQ(text("Text6"), "1");
    EXPECT_EQ(text("Text8"), "1,2");
    EXPECT_EQ(text("Text10"), "0,8");
    EXPECT_FALSE(form().control("Command4").enabled);
    // Text11 holds the load term X, which the form keeps hidden.
    EXPECT_FALSE(form().control("Text11").visible);
    for (const char* result : {"Text5", "Text7", "Text14", "Text13"}) {
        EXPECT_TRUE(form().control(result).locked) << result;
        EXPECT_EQ(form().control(result).style, ControlStyle::Result) << result;
    }
    EXPECT_FALSE(form().uygpath().empty());
    EXPECT_EQ(form().uygdrive(), form().uygpath().substr(0, 2));
}

TEST_F(HoistFixture, WorkedExamplesForEachReeving) {
    struct Case {
        int reeving;
        const char* v;
        const char* power;
        const char* speed;
        const char* loadTerm;
    };
    // Only the reeving changes between the first three cases. The drum speed roughly doubles each
    // step (31, 63, 127), while power and load term stay the same.
    const Case cases[] = {
        {0, "0,5", "7,36", "31", "22800"},
        {1, "0,5", "7,36", "63", "22800"},
        {2, "0,5", "7,36", "127", "22800"},
        // Three decimals are used on the lifting speed; a fourth is cut off.
        {0, "0,125", "1,84", "7", "1425"},
        {0, "0,1259", "1,84", "7", "1425"},
    };
    for (const Case& c : cases) {
        chooseReeving(c.reeving);
        fill("1000", "300", c.v);
        calculate();
        EXPECT_TRUE(p.box.shown.empty()) << c.v;
        EXPECT_EQ(text("Text5"), c.power) << c.reeving << " " << c.v;
        EXPECT_EQ(text("Text7"), c.speed) << c.reeving << " " << c.v;
        EXPECT_EQ(text("Text11"), c.loadTerm) << c.reeving << " " << c.v;
        // Swapping the character at index 1 for a point works only for a power with a one-digit
        // integer part, as 7,36 and 1,84 are. requiredPower equals the two-decimal value shown in
        // Text5.
        EXPECT_DOUBLE_EQ(form().requiredPower(), std::stod(std::string(c.power).replace(1, 1, ".")));
        EXPECT_TRUE(form().control("Command4").enabled);
    }
}

TEST_F(HoistFixture, HundredthIsAddedBeforeTheSpeedIsCut) {
    // n = 60000 · v / 3,1416 / D with D chosen so that n is just below 100.
    fill("1000", "190,98", "1", "1", "1", "1");
    calculate();
    EXPECT_EQ(text("Text7"), "100");
}

// 0,01 kg at 0,001 m/s gives a power that prints as "0", and Command4 stays disabled.
TEST_F(HoistFixture, PowerThatRoundsToZeroLeavesBrakeSelectionDisabled) {
    fill("0,01", "1", "0,001", "1", "1", "1");
    calculate();
    EXPECT_EQ(text("Text5"), "0");
    EXPECT_FALSE(form().control("Command4").enabled);
}

TEST_F(HoistFixture, EachFieldIsRefusedInOrderWithItsMessageAndFocus) {
    const testing::Refusal refusals[] = {
        {"Text1", "", "Toplam ağırlık sayısal bir değer olmalı!"},
        {"Text1", "1.5", "Lütfen . yerine , kullanın."},
        {"Text1", "0", "Toplam ağırlık pozitif bir sayı olmalı!"},
        {"Text2", "abc", "Tambur çapı sayısal bir değer olmalı!"},
        {"Text2", "-3", "Tambur çapı pozitif bir değer olmalı!"},
        {"Text4", "x", "Hız sayısal bir değer olmalı!"},
        {"Text4", "0,0001", "Hız pozitif bir değer olmalı!"},
        {"Text6", "", "Tahvil oranı sayısal bir değer olmalı!"},
        {"Text6", "0", "Tahvil oranı pozitif bir sayı olmalı!"},
        {"Text8", "k", "Emniyet katsayısı sayısal bir değer olmalı!"},
        {"Text8", "0", "Emniyet katsayısı pozitif bir değer olmalı!"},
        {"Text10", "", "Efficiency must be a numerical value !"},
        {"Text10", "1.0", "Lütfen . yerine , kullanın."},
        {"Text10", "0", "Toplam verim pozitif ve 1'den küçük bir değer olmalı!"},
        {"Text10", "1,01", "Toplam verim pozitif ve 1'den küçük bir değer olmalı!"},
    };
    // Refills valid values before each refusal, so only the field under test is broken.
    auto fillExample = [this] { fill("1000", "300", "0,5"); };
    // A later field is broken too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        // "2" is an efficiency above 1, so a broken field reached earlier must be the one
        // reported. When Text10 itself is under test, it is left alone.
        if (std::string(r.field) != "Text10") type("Text10", "2");
    };
    fillExample();
    calculate();
    ASSERT_EQ(texts({"Text5", "Text7"}), (testing::Texts{"7,36", "31"}));
    expectRefusedInOrder(refusals, fillExample, breakLater, {"Text5", "Text7"});
}

TEST_F(HoistFixture, EfficiencyOfExactlyOneIsAccepted) {
    fill("1000", "300", "0,5", "1", "1,2", "1");
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    // Compared with η = 0,8, the power falls from 7,36 to 7,36 · 0,8 = 5,888, shown as 5,89.
    EXPECT_EQ(text("Text5"), "5,89");
}

TEST_F(HoistFixture, TypedReevingThatIsNoItemIsRefusedAndReset) {
    fill("1000", "300", "0,5");
    // A case mismatch is enough to be refused: the box must hold an exact item.
    type("Combo1", "tek donam");
    calculate();
    ASSERT_EQ(p.box.shown.size(), 1u);
    EXPECT_EQ(p.box.shown[0],
              (testing::RecordingMessageBox::Shown{"Lütfen geçerli bir donam sayısı seçiniz.", "Uyarı"}));
    EXPECT_EQ(text("Combo1"), "Tek Donam");
    EXPECT_EQ(text("Text5"), "");
    // Either no focus is requested at all, or it goes to the reeving box.
    EXPECT_FALSE(p.app.focusRequest().has_value() && p.focused() != "Form1.Combo1");
}

// Mended fault: a motor and brake chosen for an earlier calculation stayed
// beside a new required power, ready to be copied as if they belonged to it.
TEST_F(HoistFixture, ANewCalculationEmptiesTheChosenMotorAndBrakeARefusedOneKeepsThem) {
    fill("1000", "300", "0,5");
    calculate();
    click("Command4");
    auto* brakes = dialog<HoistBrakeSelectionForm>();
    ASSERT_NE(brakes, nullptr);
    // Accepting the proposed 7,5 kW and 150 Nm copies them into Text14 and Text13.
    p.app.click(*brakes, "Command2");  // "Kabul Et"
    const testing::Texts chosen = texts({"Text14", "Text13"});
    ASSERT_EQ(chosen, (testing::Texts{"7,5", "150"}));

    type("Text1", "x");
    calculate();
    EXPECT_EQ(messages(), testing::Messages{"Uyarı: Toplam ağırlık sayısal bir değer olmalı!"});
    EXPECT_EQ(texts({"Text14", "Text13"}), chosen) << "a refused calculation leaves them";

    type("Text1", "10000");
    calculate();
    // 10000 kg gives a different required power, 73,57 kW, so the copied motor and brake are
    // emptied.
    EXPECT_EQ(text("Text5"), "73,57");
    EXPECT_EQ(texts({"Text14", "Text13"}), (testing::Texts{"", ""}));
}

TEST(HoistReeving, ChoiceSetsPictureFromTheWorkingFolderAndEfficiencyDefault) {
    TempFolder work;
    TempFolder program;
    // The double-reeving picture exists only in the working folder and the quadruple one only in
    // the program folder. The single one exists in neither.
    std::ofstream(work.path() / "kalcift.jpg") << "picture";
    std::ofstream(program.path() / "kaldort.jpg") << "picture";
    CurrentFolder inWork(work.path());
    // The program is given its own folder, which is where the reeving picture is looked for after
    // the working folder.
    Program p(program.path().string());
    Form& form = p.open("Command2");

    struct Case {
        int index;
        std::string picture;
        const char* efficiency;
    };
    const Case cases[] = {
        {1, (work.path() / "kalcift.jpg").string(), "0,9"},
        {2, (program.path() / "kaldort.jpg").string(), "0,8"},
        {0, "", "0,95"},  // missing everywhere: the box stays empty
    };
    for (const Case& c : cases) {
        // Resets the efficiency first, so the default set by the choice (0,95, 0,9 or 0,8) is what
        // appears.
        p.app.typeText(form, "Text10", "0,5");
        p.app.chooseItem(form, "Combo1", c.index);
        EXPECT_EQ(form.control("Picture1").picture, c.picture) << c.index;
        EXPECT_EQ(form.control("Text10").text, c.efficiency) << c.index;
        EXPECT_EQ(form.control("Combo1").fontName, "Türkçe");
    }
}

TEST(HoistReeving, ChoiceReturnsToTheWorkingFolderFirst) {
    TempFolder work;
    TempFolder elsewhere;
    std::ofstream(work.path() / "kaldtek.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p;
    Form& form = p.open("Command2");
    // Moves away from the working folder. The choice must change the current folder back to it
    // before looking for the picture.
    std::filesystem::current_path(elsewhere.path());
    p.app.chooseItem(form, "Combo1", 0);
    EXPECT_EQ(form.control("Picture1").picture, (work.path() / "kaldtek.jpg").string());
    EXPECT_EQ(std::filesystem::current_path(), work.path());
}

}  // namespace
}  // namespace zedezuva
