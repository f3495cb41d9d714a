#include "shell/motor_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zedezuva {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(MotorChoice, DecisionsOfTheAutomaticAndTheOwnChoice) {
    struct Case {
        bool automatic;
        const char* power;
        const char* speed;
        double required;
        const char* expectPower;
        const char* expectSpeed;
        MotorListRefusal refusal;
        bool tooSmall;
    };
    using R = MotorListRefusal;
    const Case cases[] = {
        // Automatic: first power not below P, speed always "1400".
        {true, "---", "900", 0, "0,18", "1400", R::None, false},
        {true, "---", "900", 0.18, "0,18", "1400", R::None, false},
        {true, "---", "900", 0.1801, "0,25", "1400", R::None, false},
        {true, "4", "2800", 30.0001, "37", "1400", R::None, false},
        {true, "4", "2800", 37, "37", "1400", R::None, false},
        {true, "4", "2800", 37.001, "---", "---", R::None, false},
        {true, "4", "2800", kNaN, "---", "---", R::None, false},
        {true, "4", "2800", kInf, "---", "---", R::None, false},
        // Own choice: beyond the list nothing is checked.
        {false, "abc", "x", 37.001, "---", "---", R::None, false},
        {false, "abc", "x", kNaN, "---", "---", R::None, false},
        // Own choice: the power text first, then the speed text.
        {false, "---", "x", 1, "0,18", "x", R::Power, false},
        {false, "4.0", "900", 1, "0,18", "900", R::Power, false},
        {false, "4", "---", 1, "4", "1400", R::Speed, false},
        {false, "4", "1400 ", 1, "4", "1400", R::Speed, false},
        // Own choice: kept when it suffices, replaced (speed kept) when not.
        {false, "4", "900", 4, "4", "900", R::None, false},
        {false, "4", "900", 5, "5,5", "900", R::None, true},
        {false, "0,18", "2800", 36.9, "37", "2800", R::None, true},
    };
    for (const Case& c : cases) {
        const MotorDecision d = decideMotor(c.automatic, c.power, c.speed, c.required);
        const std::string label = std::string(c.power) + "/" + c.speed + " at " + std::to_string(c.required);
        EXPECT_EQ(d.powerText, c.expectPower) << label;
        EXPECT_EQ(d.speedText, c.expectSpeed) << label;
        EXPECT_EQ(d.refusal, c.refusal) << label;
        EXPECT_EQ(d.tooSmall, c.tooSmall) << label;
    }
}

TEST(MotorChoice, ChosenMotorTakesItsDataFromTheTable) {
    const auto motor = chosenMotor("37", "2800");
    ASSERT_TRUE(motor.has_value());
    EXPECT_EQ(motor->powerKw, 37);
    EXPECT_EQ(motor->speedRpm, 2800);
    EXPECT_EQ(motor->data.startTorqueRatio, 1.8);
    EXPECT_EQ(motor->data.rotorInertia, 0.11);
    EXPECT_FALSE(chosenMotor("---", "1400").has_value());
    EXPECT_FALSE(chosenMotor("4", "---").has_value());
}

TEST(MotorChoice, StartUpTime) {
    // 0,18 kW at 1400 rpm starting 93,75 kg·m² at 5 rpm for P = 0,0315 kW.
    const auto small = *chosenMotor("0,18", "1400");
    const StartUpLoad table{93.75, 5, 1, 0.03147630918468341};
    EXPECT_NEAR(startUpTime(small, table), 0.0959074331, 1e-9);
    EXPECT_EQ(startUpTimeText(small, table), "0,096");
    // 4 kW at 900 rpm, 10 kg·m² at 30 rpm, η 0,8, P 3 kW.
    const auto four = *chosenMotor("4", "900");
    const StartUpLoad drum{10, 30, 0.8, 3};
    EXPECT_NEAR(startUpTime(four, drum), 0.0690770538, 1e-9);
    EXPECT_EQ(startUpTimeText(four, drum), "0,069");
    // No motor, or an inertia beyond any number: no time.
    EXPECT_EQ(startUpTimeText(std::nullopt, drum), "---");
    EXPECT_EQ(startUpTimeText(four, {kInf, 30, 0.8, 3}), "---");
}

}  // namespace
}  // namespace zedezuva
