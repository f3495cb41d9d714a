/*
 * Tests how the travel calculation chooses the drive: the automatic pick of motor, speed and brake
 * from the lists, the checks on an own choice, and the start-up and braking estimates that follow
 * from it. The form tests go through TravelFixture: they fill the fields, click Command1 and read
 * Text5, Combo6–Combo8, Check3 and the eight estimate boxes, and call reopen() between cases so
 * that each case starts from the design defaults. The last tests call selectTravelDrive directly
 * with inputs built by ropeTrolley, and automaticBrakeText for the brake alone. Check3 switches
 * between the automatic choice (ticked, lists greyed) and an own choice.
 */
#include "travel/travel_drive_selection_calc.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "travel_fixture.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::Texts;
using testing::TravelFixture;

// One "---" for each of the eight estimate boxes, the texts shown when no motor or brake could be
// chosen.
const Texts kNoEstimates(8, "---");

// The masses are picked so that the required power lands on or just past a list step: 0,25 kW
// still takes the 0,25 kW motor, 0,251 kW already takes the next item 0,37, 37 kW still fits the
// largest motor and 37,001 kW finds none.
TEST_F(TravelFixture, AutomaticMotorAndBrakeAtTheListBoundaries) {
    // The level wheel drive: the mass picks the required power.
    struct Case {
        const char* mass;
        const char* power;
        const char* motor;
        const char* brake;
        // Whether Check3 stays usable; in these cases it is false exactly when the brake shows
        // "---".
        bool checkEnabled;
        // In kEstimateBoxes order; on the level track the uphill and downhill figures of each pair
        // are equal.
        Texts estimates;
    };
    const Case cases[] = {
        {"3313",
         "0,25",
         "0,25",
         "4,5",
         true,
         {"18,988", "18,988", "3,685", "3,685", "9493,3", "9493,3", "1858,8", "1858,8"}},
        {"3326",
         "0,251",
         "0,37",
         "4,5",
         true,
         {"6,828", "6,828", "3,699", "3,699", "3413,6", "3413,6", "1865,5", "1865,5"}},
        // Brake torque asked for: 4,093 Nm, then 4,502 Nm.
        {"3978",
         "0,3",
         "0,37",
         "4,5",
         true,
         {"9,07", "9,07", "4,189", "4,189", "4534,6", "4534,6", "2109,9", "2109,9"}},
        {"4377",
         "0,33",
         "0,37",
         "8",
         true,
         {"10,708", "10,708", "2,96", "2,96", "5353,3", "5353,3", "1499,5", "1499,5"}},
        // 29,32 kW asks for 400,009 Nm: no brake is large enough.
        {"389944", "29,32", "30", "---", false, kNoEstimates},
        {"492088", "37", "37", "---", false, kNoEstimates},
        {"492101", "37,001", "---", "---", false, kNoEstimates},
    };
    for (const Case& c : cases) {
        fillLevelWheel(c.mass);
        calculate();
        EXPECT_EQ(messages(), Messages{}) << c.mass;
        EXPECT_EQ(text("Text5"), c.power) << c.mass;
        EXPECT_EQ(text("Combo6"), c.motor) << c.mass;
        // The speed list stays at 1400 rpm in every automatic case.
        EXPECT_EQ(text("Combo7"), "1400") << c.mass;
        EXPECT_EQ(text("Combo8"), c.brake) << c.mass;
        EXPECT_EQ(at("Check3").enabled, c.checkEnabled) << c.mass;
        // Check3 stays ticked even where it is disabled.
        EXPECT_TRUE(at("Check3").value);
        EXPECT_EQ(estimates(), c.estimates) << c.mass;
        // While the choice is automatic, all three lists are greyed.
        for (const char* box : {"Combo6", "Combo7", "Combo8"}) EXPECT_FALSE(at(box).enabled) << box;
        // Back to the design defaults, so that the next mass is not calculated on top of this
        // case's state.
        reopen();
    }
}

// An overflowing intermediate result shows "---" rather than a number, and everything that depends
// on it shows "---" as well.
TEST_F(TravelFixture, ResultsBeyondTheNumberRangeShowNoValue) {
    struct Case {
        const char* field;
        const char* text;
        const char* power;
        const char* speed;
    };
    // 1E308 kg overflows the weight; 1E305 m/s overflows the speed.
    for (const Case& c : {Case{"Text1", "1E308", "---", "31"}, Case{"Text4", "1E305", "---", "---"}}) {
        fillRope();
        type(c.field, c.text);
        calculate();
        EXPECT_EQ(messages(), Messages{}) << c.text;
        EXPECT_EQ(text("Text5"), c.power) << c.text;
        EXPECT_EQ(text("Text7"), c.speed) << c.text;
        EXPECT_EQ(text("Combo6"), "---");
        EXPECT_EQ(text("Combo8"), "---");
        // With no motor or brake chosen, the switch cannot be used and no estimate is shown.
        EXPECT_FALSE(at("Check3").enabled);
        EXPECT_EQ(estimates(), kNoEstimates);
        reopen();
    }
}

// automaticBrakeText takes the required power in kW and returns the list text of the brake that
// covers it, or "---" once even the 400 Nm brake is too small.
TEST(TravelBrakeChoice, LargestBrakeUpToFourHundredNm) {
    EXPECT_EQ(automaticBrakeText(0.3), "4,5");
    EXPECT_EQ(automaticBrakeText(0.33), "8");
    // 399,996 Nm still fits under 400 Nm, while 29,32 kW needs 400,009 Nm and so gets no brake.
    EXPECT_EQ(automaticBrakeText(29.319), "400");  // 399,996 Nm
    EXPECT_EQ(automaticBrakeText(29.32), "---");
    // A zero requirement gives the first list item.
    EXPECT_EQ(automaticBrakeText(0), "4,5");
}

// Unticking Check3 hands the three lists to the user and ticking it greys them again.
TEST_F(TravelFixture, SelectionSwitch) {
    fillRope();
    calculate();
    ASSERT_TRUE(at("Check3").enabled);
    click("Check3");
    for (const char* box : {"Combo6", "Combo7", "Combo8"}) EXPECT_TRUE(at(box).enabled) << box;
    click("Check3");
    for (const char* box : {"Combo6", "Combo7", "Combo8"}) EXPECT_FALSE(at(box).enabled) << box;

    // A "---" leaves the system choosing until a later calculation gives list values.
    type("Text1", "1000000");
    // 1000000 kg needs more than the lists offer, so the switch is disabled.
    calculate();
    EXPECT_FALSE(at("Check3").enabled);
    // A click on the disabled switch leaves it ticked.
    click("Check3");
    EXPECT_TRUE(at("Check3").value);
    type("Text1", "5000");
    calculate();
    EXPECT_TRUE(at("Check3").enabled);
    // The switch comes back as soon as the automatic choice finds list values again, and the
    // estimates are those of the plain rope trolley.
    EXPECT_EQ(estimates(), testing::kRopeEstimates);
}

// The three own texts are checked in list order: "0.18" uses a dot, 1500 is not a speed item and
// 45 is not a brake item. Each case leaves the lists before it valid, so that it reaches the list
// it tests.
TEST_F(TravelFixture, ManualChoiceThatIsNoListItemIsRefusedAndPutBack) {
    struct Case {
        const char* power;
        const char* speed;
        const char* brake;
        const char* box;
        const char* message;
        const char* putBack;
    };
    const Case cases[] = {
        {"0.18", "1500", "45", "Combo6",
         "Uyarı: Lütfen 0,18-37 kW arasında geçerli bir motor  gücü seçiniz!. 37kW dan büyük değerler için kalkış "
         "zamanı hesaplanamıyor.",
         "0,18"},
        {"4", "1500", "45", "Combo7", "Uyarı: Lütfen geçerli bir motor devri seçiniz!", "1400"},
        {"4", "1400", "45", "Combo8", "Uyarı: Lütfen 4,5-400 Nm  aralığında geçeli bir fren momenti seçiniz!", "4,5"},
    };
    fillRope();
    calculate();
    for (const Case& c : cases) {
        // The mass then changes to 6000 kg, so that new travel results can be told apart from the
        // old estimates.
        manual(c.power, c.speed, c.brake);
        type("Text1", "6000");
        calculate();
        EXPECT_EQ(messages(), Messages{c.message}) << c.box;
        // The refused text is put back to a list default: 0,18 for the power, 1400 for the speed,
        // 4,5 for the brake.
        EXPECT_EQ(text(c.box), c.putBack);
        // The focus moves to the refused list.
        EXPECT_EQ(p.focused(), std::string("Form4.") + c.box);
        // The app also records the refusal, and that record names the refused list.
        const auto noted = p.app.takeRefusal();
        ASSERT_TRUE(noted) << c.box;
        EXPECT_EQ(noted->control, c.box);
        // The travel results are new, the estimates are the old ones.
        EXPECT_EQ(text("Text5"), "3,956");
        EXPECT_EQ(estimates(), testing::kRopeEstimates);
        // The mass goes back to 5000 kg before the next case.
        type("Text1", "5000");
    }
}

// The own motor is checked against the required power and the own brake against the required
// torque; a part that is too small is replaced by the automatic pick with a warning, while the own
// speed is kept.
TEST_F(TravelFixture, ManualChoiceIsCheckedAndReplacedWhenTooSmall) {
    struct Case {
        const char* name;
        const char* power;
        const char* speed;
        const char* brake;
        Messages messages;
        const char* motor;
        const char* chosenBrake;
        Texts estimates;
    };
    // A warning text, followed by the text for a brake that is too weak and the advice to take a
    // larger brake.
    const std::string motorTooSmall = "Uyarı: Lütfen gerekli motor gücünden daha büyük bir motor gücü seçiniz !";
    const std::string brakeTooSmall = "Uyarı: Frenleme momenti yetersiz!";
    const std::string largerBrake = "Uyarı: Daha yüksek fren momenti önerilir !";
    const Case cases[] = {
        {"accepted as chosen", "4", "1400", "60", {}, "4", "60", testing::kRopeEstimates},
        {"motor replaced, 900 rpm kept: the brake check and advice use 900",
         "0,18",
         "900",
         "60",
         {motorTooSmall, largerBrake},
         "4",
         "60",
         {"0,458", "0,238", "0,293", "0,398", "108,4", "58,6", "98,4", "159,7"}},
        {"brake replaced", "4", "1400", "4,5", {brakeTooSmall}, "4", "60", testing::kRopeEstimates},
        // At 2800 rpm the 12 Nm brake passes, but downhill it cannot hold
        // the load (M_b + η² · M_Ld < 0): no braking time or distance there.
        {"no downhill braking",
         "4",
         "2800",
         "12",
         {largerBrake},
         "4",
         "12",
         {"0,329", "0,169", "0,295", "---", "78,4", "42,4", "78,6", "---"}},
    };
    for (const Case& c : cases) {
        fillRope();
        calculate();
        manual(c.power, c.speed, c.brake);
        calculate();
        // The warnings come in this order: motor first, then the brake check or the advice.
        EXPECT_EQ(messages(), c.messages) << c.name;
        EXPECT_EQ(text("Combo6"), c.motor) << c.name;
        // The speed text stays as typed in every case, including the one where the motor is
        // replaced.
        EXPECT_EQ(text("Combo7"), c.speed) << c.name;
        EXPECT_EQ(text("Combo8"), c.chosenBrake) << c.name;
        // After the replacement the choice is still the user's own: Check3 stays unticked and the
        // lists stay enabled.
        EXPECT_FALSE(at("Check3").value) << c.name;
        EXPECT_TRUE(at("Combo6").enabled) << c.name;
        EXPECT_EQ(estimates(), c.estimates) << c.name;
        reopen();
    }
}

// A 0,37 kW motor at 900 rpm is accepted for the 0,3 kW level machine and draws the advice to take
// a larger brake. Per the test name, the estimates use the chosen motor's data but run at 1400
// rpm.
TEST_F(TravelFixture, ManualSlowMotorUsesItsDataButTheEstimatesRunAt1400) {
    fillLevelWheel("3978");  // 0,3 kW
    calculate();
    manual("0,37", "900", "4,5");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Daha yüksek fren momenti önerilir !"});
    EXPECT_EQ(estimates(), (Texts{"9,968", "9,968", "4,216", "4,216", "4983,6", "4983,6", "2123,6", "2123,6"}));
}

// The rope trolley's figures (3,297 kW uphill) with lists as given.
TravelDriveSelectionInput ropeTrolley(bool automatic, const char* power, const char* speed, const char* brake,
                                      double requiredKw = 3.297) {
    // After the required power, the automatic flag and the three list texts come the rope
    // trolley's figures: -2,519 kW downhill, 5000 kg, 0,5 m/s and η 0,9.
    return {requiredKw, automatic, power, speed, brake, -2.519, 5000, 0.5, 0.9, false};
}

// The power, speed and brake texts in that order, compared as one value.
Texts listsOf(const TravelDriveSelection& s) {
    return {s.powerText, s.speedText, s.brakeText};
}

// Only the first refused list is reported and put back; the lists after it keep their texts as
// given. "1400 " with its trailing space is refused like any other non-item, and the refused brake
// "---" becomes 4,5.
TEST(TravelDriveSelection, OwnChoiceIsRefusedListByListDecidingNothingElse) {
    struct Case {
        const char* power;
        const char* speed;
        const char* brake;
        TravelDriveRefusal refusal;
        Texts lists;
    };
    const Case cases[] = {
        {"4.0", "x", "x", TravelDriveRefusal::MotorPower, {"0,18", "x", "x"}},
        {"4", "1400 ", "x", TravelDriveRefusal::MotorSpeed, {"4", "1400", "x"}},
        {"4", "900", "---", TravelDriveRefusal::Brake, {"4", "900", "4,5"}},
        {"4", "900", "60", TravelDriveRefusal::None, {"4", "900", "60"}},
    };
    for (const Case& c : cases) {
        const TravelDriveSelection s = selectTravelDrive(ropeTrolley(false, c.power, c.speed, c.brake));
        EXPECT_EQ(s.refusal, c.refusal) << c.power << "/" << c.speed << "/" << c.brake;
        EXPECT_EQ(listsOf(s), c.lists);
        // A refusal decides nothing about size: neither the motor nor the brake is marked too
        // small.
        EXPECT_FALSE(s.motorTooSmall || s.brakeTooWeak);
        EXPECT_TRUE(s.switchEnabled);
        // Motion figures are computed only when nothing is refused.
        EXPECT_EQ(s.motion.startTimeUp.has_value(), c.refusal == TravelDriveRefusal::None);
    }
}

// With the automatic choice, a missing brake or motor disables the switch. With an own choice, a
// motor replaced beyond the lists ("---") leaves nothing to estimate with, even for an infinite
// requirement.
TEST(TravelDriveSelection, SwitchStaysUsableOnlyWhileTheAutomaticChoiceFindsMotorAndBrake) {
    struct Case {
        bool automatic;
        double required;
        Texts lists;
        bool motorTooSmall;
        bool switchEnabled;
    };
    const Case cases[] = {
        {true, 29.319, {"30", "1400", "400"}, false, true},
        {true, 29.32, {"30", "1400", "---"}, false, false},
        {true, 37.001, {"---", "1400", "---"}, false, false},
        // An own motor replaced beyond the lists: nothing to estimate with.
        {false, 37.001, {"---", "900", "---"}, true, false},
        {false, std::numeric_limits<double>::infinity(), {"---", "900", "---"}, true, false},
    };
    for (const Case& c : cases) {
        const TravelDriveSelection s = selectTravelDrive(ropeTrolley(c.automatic, "4", "900", "60", c.required));
        EXPECT_EQ(listsOf(s), c.lists) << c.required;
        EXPECT_EQ(s.motorTooSmall, c.motorTooSmall) << c.required;
        EXPECT_FALSE(s.brakeTooWeak) << c.required;
        EXPECT_EQ(s.switchEnabled, c.switchEnabled) << c.required;
        // The start-up time is present exactly when the switch is enabled.
        EXPECT_EQ(s.motion.startTimeUp.has_value(), c.switchEnabled) << c.required;
    }
}

}  // namespace
}  // namespace zedezuva
