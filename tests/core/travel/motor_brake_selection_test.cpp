/*
 * Tests how the travel form picks its motor and brake. Combo6 holds the motor power, Combo7 the
 * speed and Combo8 the brake; Check3 switches between the system's choice and a manual one. The
 * automatic choice follows the required power and falls back to "---" beyond the lists. A manual
 * choice is refused when it is not a list item, and replaced when it is too small. Eight start and
 * braking estimates, read through estimates(), come from estimateTravelMotion, which leaves values
 * empty when they would have no meaning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/motor_brake_data.h"
#include "travel/travel_drive_selection_calc.h"
#include "travel/travel_motion_calc.h"
#include "travel_fixture.h"

namespace zedezuva {
namespace {

using testing::Shown;
using testing::Texts;
using testing::TravelFixture;

// The estimates text when no estimate can be given: all eight show dashes.
const Texts kNoEstimates(8, "---");

// The motor chosen is the first list power at or above the required power (0,251 kW gives 0,37),
// and the brake is the first one at or above the torque asked for (4,093 Nm gives 4,5, 4,502 Nm
// gives 8). Beyond either list the box shows "---", Check3 is disabled and no estimates are shown.
TEST_F(TravelFixture, AutomaticMotorAndBrakeAtTheListBoundaries) {
    // The level wheel drive: the mass picks the required power.
    struct Case {
        const char* mass;
        const char* power;
        const char* motor;
        const char* brake;
        bool checkEnabled;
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
        EXPECT_EQ(messages(), std::vector<Shown>{}) << c.mass;
        EXPECT_EQ(text("Text5"), c.power) << c.mass;
        EXPECT_EQ(text("Combo6"), c.motor) << c.mass;
        EXPECT_EQ(text("Combo7"), "1400") << c.mass;
        EXPECT_EQ(text("Combo8"), c.brake) << c.mass;
        // Check3 is disabled exactly when no brake could be chosen, yet its value stays on, so the
        // choice stays automatic.
        EXPECT_EQ(at("Check3").enabled, c.checkEnabled) << c.mass;
        EXPECT_TRUE(at("Check3").value);
        EXPECT_EQ(estimates(), c.estimates) << c.mass;
        // While the choice is automatic, the three boxes cannot be edited.
        for (const char* box : {"Combo6", "Combo7", "Combo8"}) EXPECT_FALSE(at(box).enabled) << box;
        reopen();
    }
}

// Overflowing results are written as "---" like any non-finite value; with 1E308 kg the speed 31
// is still finite and shown.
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
        EXPECT_EQ(messages(), std::vector<Shown>{}) << c.text;
        EXPECT_EQ(text("Text5"), c.power) << c.text;
        EXPECT_EQ(text("Text7"), c.speed) << c.text;
        EXPECT_EQ(text("Combo6"), "---");
        EXPECT_EQ(text("Combo8"), "---");
        EXPECT_FALSE(at("Check3").enabled);
        EXPECT_EQ(estimates(), kNoEstimates);
        reopen();
    }
}

// 29,319 kW asks for 399,996 Nm, which the 400 Nm brake still covers, while 29,32 kW asks for more
// than 400 Nm. A power of 0 gets the smallest brake.
TEST(TravelBrakeChoice, LargestBrakeUpToFourHundredNm) {
    EXPECT_EQ(automaticBrakeText(0.3), "4,5");
    EXPECT_EQ(automaticBrakeText(0.33), "8");
    EXPECT_EQ(automaticBrakeText(29.319), "400");  // 399,996 Nm
    EXPECT_EQ(automaticBrakeText(29.32), "---");
    EXPECT_EQ(automaticBrakeText(0), "4,5");
}

TEST_F(TravelFixture, SelectionSwitch) {
    fillRope();
    calculate();
    ASSERT_TRUE(at("Check3").enabled);
    click("Check3");
    // Switching Check3 off frees the boxes for a manual choice, and switching it on locks them
    // again.
    for (const char* box : {"Combo6", "Combo7", "Combo8"}) EXPECT_TRUE(at(box).enabled) << box;
    click("Check3");
    for (const char* box : {"Combo6", "Combo7", "Combo8"}) EXPECT_FALSE(at(box).enabled) << box;

    // A "---" leaves the system choosing until a later calculation gives list values.
    type("Text1", "1000000");
    calculate();
    EXPECT_FALSE(at("Check3").enabled);
    click("Check3");
    EXPECT_TRUE(at("Check3").value);
    type("Text1", "5000");
    calculate();
    EXPECT_TRUE(at("Check3").enabled);
    EXPECT_EQ(estimates(), testing::kRopeEstimates);
}

// A typed item missing from the list, including "0.18" written with a dot, brings up a warning.
// The box gets the list item shown back ("0,18", "1400", "4,5") and takes the focus. The travel
// results are still recalculated for 6000 kg, but the estimates keep their earlier values.
TEST_F(TravelFixture, ManualChoiceThatIsNoListItemIsRefusedAndPutBack) {
    struct Case {
        const char* power;
        const char* speed;
        const char* brake;
        const char* box;
        Shown message;
        const char* putBack;
    };
    const Case cases[] = {
        {"0.18",
         "1500",
         "45",
         "Combo6",
         {"Lütfen 0,18-37 kW arasında geçerli bir motor  gücü seçiniz!. 37kW dan büyük değerler için kalkış zamanı "
          "hesaplanamıyor.",
          "Uyarı"},
         "0,18"},
        {"4", "1500", "45", "Combo7", {"Lütfen geçerli bir motor devri seçiniz!", "Uyarı"}, "1400"},
        {"4",
         "1400",
         "45",
         "Combo8",
         {"Lütfen 4,5-400 Nm  aralığında geçeli bir fren momenti seçiniz!", "Uyarı"},
         "4,5"},
    };
    fillRope();
    calculate();
    for (const Case& c : cases) {
        manual(c.power, c.speed, c.brake);
        type("Text1", "6000");
        calculate();
        EXPECT_EQ(messages(), std::vector<Shown>{c.message}) << c.box;
        EXPECT_EQ(text(c.box), c.putBack);
        EXPECT_EQ(p.focused(), std::string("Form4.") + c.box);
        // The travel results are new, the estimates are the old ones.
        EXPECT_EQ(text("Text5"), "3,956");
        EXPECT_EQ(estimates(), testing::kRopeEstimates);
        // Back to 5000 kg, so the next case starts from the same load.
        type("Text1", "5000");
    }
}

// A motor smaller than required is replaced by the automatic one (4 kW) and a too weak brake by
// 60, each with its warning. A replaced motor keeps the chosen speed. After a manual choice Check3
// stays off.
TEST_F(TravelFixture, ManualChoiceIsCheckedAndReplacedWhenTooSmall) {
    struct Case {
        const char* name;
        const char* power;
        const char* speed;
        const char* brake;
        std::vector<Shown> messages;
        const char* motor;
        const char* chosenBrake;
        Texts estimates;
    };
    const Shown motorTooSmall{"Lütfen gerekli motor gücünden daha büyük bir motor gücü seçiniz !", "Uyarı"};
    const Shown brakeTooSmall{"Frenleme momenti yetersiz!", "Uyarı"};
    const Shown largerBrake{"Daha yüksek fren momenti önerilir !", "Uyarı"};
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
        EXPECT_EQ(messages(), c.messages) << c.name;
        EXPECT_EQ(text("Combo6"), c.motor) << c.name;
        EXPECT_EQ(text("Combo7"), c.speed) << c.name;
        EXPECT_EQ(text("Combo8"), c.chosenBrake) << c.name;
        EXPECT_FALSE(at("Check3").value) << c.name;
        EXPECT_TRUE(at("Combo6").enabled) << c.name;
        EXPECT_EQ(estimates(), c.estimates) << c.name;
        reopen();
    }
}

TEST_F(TravelFixture, ManualSlowMotorUsesItsDataButTheEstimatesRunAt1400) {
    fillLevelWheel("3978");  // 0,3 kW
    calculate();
    // A 900 rpm motor gives estimates that differ from the 1400 rpm automatic run with the same
    // mass, 9,968 instead of 9,07.
    manual("0,37", "900", "4,5");
    calculate();
    EXPECT_EQ(messages(), (std::vector<Shown>{{"Daha yüksek fren momenti önerilir !", "Uyarı"}}));
    EXPECT_EQ(estimates(), (Texts{"9,968", "9,968", "4,216", "4,216", "4983,6", "4983,6", "2123,6", "2123,6"}));
}

// Instant braking (Option1) clears Option2 and changes only the braking estimates (4,189 becomes
// 4,172, 2109,9 becomes 2092,8); the start estimates stay the same.
TEST_F(TravelFixture, InstantBrakingChangesOnlyTheBraking) {
    fillLevelWheel("3978");
    click("Option1");
    calculate();
    EXPECT_FALSE(at("Option2").value);
    EXPECT_EQ(estimates(), (Texts{"9,07", "9,07", "4,172", "4,172", "4534,6", "4534,6", "2092,8", "2092,8"}));
}

// A 0,55 kW motor and "8" brake moving 3000 kg at 1 m/s.
TravelMotionInput smallDrive(double power, double powerDown, double efficiency) {
    // The input's mass is 3000 kg and its speed 1 m/s. motorData and brakeData are dereferenced
    // without a check, so these list texts must exist.
    return {power, powerDown, 3000, 1, efficiency, 0.55, *motorData("1400", "0,55"), *brakeData("8"), false};
}

// Each time and its distance are present or absent together, and any present value is finite and
// not negative.
TEST(TravelMotionEstimate, EstimatesWithoutMeaningAreLeftEmpty) {
    struct Case {
        const char* name;
        TravelMotionInput input;
        bool startUp, startDown, brakingUp, brakingDown;
    };
    const Case cases[] = {
        {"all there", smallDrive(0.3, 0.2, 0.9), true, true, true, true},
        // M_A = 1,6 · 9550 · 0,55 / 1400 = 6,003 Nm against M_L = 6,139 Nm.
        {"starting torque below the load", smallDrive(0.9, 0.2, 0.9), false, true, true, true},
        // The "0,37" motor starts with twice its torque: exactly the load of 0,74 kW.
        {"starting torque equal to the load",
         {0.74, 0.74, 3000, 1, 0.9, 0.37, *motorData("1400", "0,37"), *brakeData("8"), false},
         false,
         false,
         true,
         true},
        // The slope pulls harder than the brake holds: 8 + 0,99² · M_Ld < 0.
        {"brake cannot hold downhill", smallDrive(0.3, -1.5, 0.99), true, true, true, false},
    };
    for (const Case& c : cases) {
        const TravelMotion m = estimateTravelMotion(c.input);
        EXPECT_EQ(m.startTimeUp.has_value(), c.startUp) << c.name;
        EXPECT_EQ(m.startDistanceUp.has_value(), c.startUp) << c.name;
        EXPECT_EQ(m.startTimeDown.has_value(), c.startDown) << c.name;
        EXPECT_EQ(m.startDistanceDown.has_value(), c.startDown) << c.name;
        EXPECT_EQ(m.brakingTimeUp.has_value(), c.brakingUp) << c.name;
        EXPECT_EQ(m.brakingDistanceUp.has_value(), c.brakingUp) << c.name;
        EXPECT_EQ(m.brakingTimeDown.has_value(), c.brakingDown) << c.name;
        EXPECT_EQ(m.brakingDistanceDown.has_value(), c.brakingDown) << c.name;
        for (const auto& value : {m.startTimeUp, m.startTimeDown, m.brakingTimeUp, m.brakingTimeDown, m.startDistanceUp,
                                  m.startDistanceDown, m.brakingDistanceUp, m.brakingDistanceDown}) {
            EXPECT_TRUE(!value || (std::isfinite(*value) && *value >= 0)) << c.name;
        }
    }
}

TEST(TravelMotionEstimate, SpeedDropBeyondTheMotorSpeedGivesNoDownhillBraking) {
    // A light machine whose motor loses more than 1400 rpm during the brake
    // reaction under the uphill load: downhill the braking time would come
    // out negative.
    TravelMotionInput input = smallDrive(3, -0.1, 1);
    // With no mass the brake reaction time lets the motor speed drop by more than 1400 rpm. The
    // downhill braking is left empty, while the uphill braking time stays positive.
    input.mass = 0;
    const TravelMotion m = estimateTravelMotion(input);
    EXPECT_FALSE(m.brakingTimeDown.has_value());
    EXPECT_FALSE(m.brakingDistanceDown.has_value());
    ASSERT_TRUE(m.brakingTimeUp.has_value());
    EXPECT_GT(*m.brakingTimeUp, 0);
}

}  // namespace
}  // namespace zedezuva
