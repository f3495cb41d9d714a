#include "hoisting/brake_selection_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace zedezuva {
namespace {

// A hoist of 1350 kg lifted at 0,5 m/s (X = 91,2 · 1350 · 0,5² = 30780),
// needing 7,36 kW at η = 0,9, with the "7,5" motor at 1400 rpm and the "150"
// brake.
HoistBrakeSelectionInput workedHoist() {
    return {7.36, 0.5, 30780.0, 0.9, 7.5, 1400.0, *motorData("1400", "7,5"), *brakeData("150"), false};
}

// 2000 kg at 0,25 m/s (X = 11400), 2,9 kW at η = 0,85, "3" motor at 900 rpm,
// "35" brake.
HoistBrakeSelectionInput slowHoist() {
    return {2.9, 0.25, 11400.0, 0.85, 3.0, 900.0, *motorData("900", "3"), *brakeData("35"), false};
}

// A made-up drive whose speed makes the load torque M_L equal P exactly
// (P · 9550 / 9550), so that the checks can be met at their exact bounds.
HoistBrakeSelectionInput exactTorqueHoist(double requiredKw, double brakeNm) {
    BrakeData brake{"x", brakeNm, 0.001, 0.1, 0.05, 0.01};
    return {requiredKw, 0.5, 5000.0, 1.0, requiredKw, 9550.0, MotorData{2.0, 0.01}, brake, false};
}

void expectMotion(const HoistBrakeSelection& result, const HoistMotion& want) {
    ASSERT_EQ(result.outcome, HoistBrakeOutcome::Ok);
    ASSERT_TRUE(result.motion.has_value());
    const HoistMotion& got = *result.motion;
    auto near = [](double actual, double expected) { EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12); };
    near(got.startTimeUp, want.startTimeUp);
    near(got.startDistanceUp, want.startDistanceUp);
    near(got.startTimeDown, want.startTimeDown);
    near(got.startDistanceDown, want.startDistanceDown);
    near(got.brakingTimeUp, want.brakingTimeUp);
    near(got.brakingDistanceUp, want.brakingDistanceUp);
    near(got.brakingTimeDown, want.brakingTimeDown);
    near(got.brakingDistanceDown, want.brakingDistanceDown);
}

void expectRefused(const HoistBrakeSelection& result, HoistBrakeOutcome outcome) {
    EXPECT_EQ(result.outcome, outcome);
    EXPECT_FALSE(result.motion.has_value());
    EXPECT_FALSE(result.higherBrakeAdvised);
    EXPECT_FALSE(result.smallerBrakeAdvised);
}

TEST(HoistBrakeProposal, WorkedExampleProposesSevenAndAHalfAndOneFifty) {
    EXPECT_DOUBLE_EQ(hoistBrakeProposalTorque(7.36), 100.41142857142859);
    const HoistBrakeProposal proposal = proposeHoistMotorAndBrake(7.36);
    EXPECT_EQ(proposal.motorPowerText, "7,5");
    EXPECT_EQ(proposal.brakeText, "150");

    EXPECT_EQ(proposeHoistMotorAndBrake(7.5).motorPowerText, "7,5");
    EXPECT_EQ(proposeHoistMotorAndBrake(0.18).motorPowerText, "0,18");
    EXPECT_EQ(proposeHoistMotorAndBrake(0.18).brakeText, "4,5");
    // 37 kW asks for 504,6 Nm: more than any brake, so the largest one.
    EXPECT_EQ(proposeHoistMotorAndBrake(37).motorPowerText, "37");
    EXPECT_EQ(proposeHoistMotorAndBrake(37).brakeText, "400");
    // 22 kW asks for 300,14 Nm, just over the "300" brake; 21,98 kW for 299,87.
    EXPECT_EQ(proposeHoistMotorAndBrake(22).brakeText, "400");
    EXPECT_EQ(proposeHoistMotorAndBrake(21.98).brakeText, "300");
}

// Reference values computed separately with the same formulas in Python.
TEST(HoistBrakeSelection, ComputesStartUpAndBrakingForLiftingAndLowering) {
    HoistBrakeSelectionInput input = workedHoist();
    HoistBrakeSelection result = calculateHoistBrakeSelection(input);
    expectMotion(result, {0.15897640804142849, 24.74410201035712, 0.10638906163653951, 12.756991950048366,
                          0.19768180799015153, 33.75243587034308, 0.3504003923482224, 332.67879598095584});
    // M_L = 50,21 Nm: 150 Nm lies between 2 · M_L and 4 · M_L.
    EXPECT_FALSE(result.higherBrakeAdvised);
    EXPECT_FALSE(result.smallerBrakeAdvised);

    input.instantBraking = true;
    expectMotion(calculateHoistBrakeSelection(input),
                 {0.15897640804142849, 24.74410201035712, 0.10638906163653951, 12.756991950048366, 0.11114332916128465,
                  34.5351940268201, 0.19948581078535882, 139.29010584238256});

    expectMotion(calculateHoistBrakeSelection(slowHoist()),
                 {0.14531480068247796, 15.664350085309746, 0.06951343268041849, 6.808096993557541, 0.1033535557007497,
                  15.746814202713992, 0.4890902795564406, 131.34061553800066});
}

TEST(HoistBrakeSelection, InstantBrakingStopsSoonerWithTheSameBrake) {
    // Holds while the motor speed is not used up during the normal reaction
    // time; with the worked hoist it is (Δn > n) and the lifting braking
    // distance grows slightly instead, as the reference values above show.
    for (const char* brakeText : {"35", "300"}) {
        HoistBrakeSelectionInput input = slowHoist();
        input.brake = *brakeData(brakeText);
        const HoistBrakeSelection normal = calculateHoistBrakeSelection(input);
        input.instantBraking = true;
        const HoistBrakeSelection instant = calculateHoistBrakeSelection(input);
        ASSERT_TRUE(normal.motion && instant.motion) << brakeText;
        const HoistMotion& n = *normal.motion;
        const HoistMotion& i = *instant.motion;
        EXPECT_LT(i.brakingTimeUp, n.brakingTimeUp) << brakeText;
        EXPECT_LT(i.brakingDistanceUp, n.brakingDistanceUp) << brakeText;
        EXPECT_LT(i.brakingTimeDown, n.brakingTimeDown) << brakeText;
        EXPECT_LT(i.brakingDistanceDown, n.brakingDistanceDown) << brakeText;
        EXPECT_EQ(i.startTimeUp, n.startTimeUp) << brakeText;
        EXPECT_EQ(i.startTimeDown, n.startTimeDown) << brakeText;
    }
}

TEST(HoistBrakeSelection, MotorBelowRequiredPowerIsTooWeak) {
    HoistBrakeSelectionInput input = workedHoist();
    input.motorPower = 5.5;
    input.motor = *motorData("1400", "5,5");
    expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::MotorTooWeak);

    // Equal power is enough.
    input = exactTorqueHoist(4.0, 12.0);
    EXPECT_EQ(calculateHoistBrakeSelection(input).outcome, HoistBrakeOutcome::Ok);
    input.motorPower = std::nextafter(4.0, 0.0);
    expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::MotorTooWeak);
}

TEST(HoistBrakeSelection, StartingTorqueNotAboveLoadTorqueIsTooWeak) {
    // With P_m = P the starting torque M_A = a · M_L.
    for (double ratio : {1.0, 0.8}) {
        HoistBrakeSelectionInput input = exactTorqueHoist(4.0, 12.0);
        input.motor.startTorqueRatio = ratio;
        expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::MotorTooWeak);
    }
    HoistBrakeSelectionInput input = exactTorqueHoist(4.0, 12.0);
    input.motor.startTorqueRatio = 1.001;
    const HoistBrakeSelection result = calculateHoistBrakeSelection(input);
    ASSERT_EQ(result.outcome, HoistBrakeOutcome::Ok);
    EXPECT_GT(result.motion->startTimeUp, 1.0);  // a long, but finite start
    EXPECT_TRUE(std::isfinite(result.motion->startTimeUp));
}

TEST(HoistBrakeSelection, BrakeNotHoldingTheLoweringLoadIsTooWeak) {
    // η = 1: the brake must exceed M_L = P. Exactly M_L would divide by zero.
    for (double brakeNm : {8.0, 7.0, 0.0}) {
        expectRefused(calculateHoistBrakeSelection(exactTorqueHoist(8.0, brakeNm)), HoistBrakeOutcome::BrakeTooWeak);
    }
    // With η = 0,5 the lowering load at the brake is M_L · η² = 2.
    HoistBrakeSelectionInput input = exactTorqueHoist(8.0, 2.0);
    input.efficiency = 0.5;
    expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::BrakeTooWeak);
    input.brake.torque = 2.01;
    EXPECT_EQ(calculateHoistBrakeSelection(input).outcome, HoistBrakeOutcome::Ok);

    const HoistBrakeSelection barely = calculateHoistBrakeSelection(exactTorqueHoist(8.0, 8.001));
    ASSERT_EQ(barely.outcome, HoistBrakeOutcome::Ok);
    EXPECT_TRUE(std::isfinite(barely.motion->brakingTimeDown));
    EXPECT_GT(barely.motion->brakingTimeDown, 0.0);
    EXPECT_TRUE(barely.higherBrakeAdvised);
}

TEST(HoistBrakeSelection, MotorCheckComesBeforeBrakeCheck) {
    HoistBrakeSelectionInput input = exactTorqueHoist(8.0, 1.0);
    input.motorPower = 7.0;
    expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::MotorTooWeak);
}

TEST(HoistBrakeSelection, ResultsThatAreNoNumbersAreRefused) {
    // No inertia at all: the speed change during the brake reaction divides by
    // zero, so braking has no finite value.
    HoistBrakeSelectionInput input = exactTorqueHoist(4.0, 12.0);
    input.loadInertiaTerm = 0.0;
    input.motor.rotorInertia = 0.0;
    input.brake.inertia = 0.0;
    expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::BrakeTooWeak);

    // An efficiency of zero makes the load inertia at the motor infinite, and
    // so the start-up times.
    input = exactTorqueHoist(4.0, 12.0);
    input.efficiency = 0.0;
    expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::MotorTooWeak);

    // A speed of zero makes every torque infinite.
    input = exactTorqueHoist(4.0, 12.0);
    input.motorSpeed = 0.0;
    expectRefused(calculateHoistBrakeSelection(input), HoistBrakeOutcome::MotorTooWeak);
}

TEST(HoistBrakeSelection, AdviceAtTwiceAndFourTimesTheLoadTorque) {
    struct Case {
        double brakeNm;  // M_L = 4
        bool higher;
        bool smaller;
    };
    for (const Case& c : {Case{7.99, true, false}, Case{8.0, false, false}, Case{12.0, false, false},
                          Case{16.0, false, false}, Case{16.01, false, true}}) {
        const HoistBrakeSelection result = calculateHoistBrakeSelection(exactTorqueHoist(4.0, c.brakeNm));
        ASSERT_EQ(result.outcome, HoistBrakeOutcome::Ok) << c.brakeNm;
        EXPECT_EQ(result.higherBrakeAdvised, c.higher) << c.brakeNm;
        EXPECT_EQ(result.smallerBrakeAdvised, c.smaller) << c.brakeNm;
    }
    // 400 Nm is far above 4 · M_L = 123 Nm of the slow hoist.
    HoistBrakeSelectionInput input = slowHoist();
    input.brake = *brakeData("400");
    EXPECT_TRUE(calculateHoistBrakeSelection(input).smallerBrakeAdvised);
}

}  // namespace
}  // namespace zedezuva
