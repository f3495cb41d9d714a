#include "travel/travel_motion_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/motor_brake_data.h"
#include "travel_fixture.h"

namespace zedezuva {
namespace {

using testing::Texts;
using testing::TravelFixture;

TEST_F(TravelFixture, InstantBrakingChangesOnlyTheBraking) {
    fillLevelWheel("3978");
    click("Option1");
    calculate();
    EXPECT_FALSE(at("Option2").value);
    EXPECT_EQ(estimates(), (Texts{"9,07", "9,07", "4,172", "4,172", "4534,6", "4534,6", "2092,8", "2092,8"}));
}

// A 0,55 kW motor and "8" brake moving 3000 kg at 1 m/s.
TravelMotionInput smallDrive(double power, double powerDown, double efficiency) {
    return {power, powerDown, 3000, 1, efficiency, 0.55, *motorData("1400", "0,55"), *brakeData("8"), false};
}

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
    input.mass = 0;
    const TravelMotion m = estimateTravelMotion(input);
    EXPECT_FALSE(m.brakingTimeDown.has_value());
    EXPECT_FALSE(m.brakingDistanceDown.has_value());
    ASSERT_TRUE(m.brakingTimeUp.has_value());
    EXPECT_GT(*m.brakingTimeUp, 0);
}

}  // namespace
}  // namespace zedezuva
