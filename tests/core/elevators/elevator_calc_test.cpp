/*
 * Pins the elevator formulas with hand-computed values: the ratio factor bands, the group
 * coefficient table and its growth beyond the last speed band, full worked examples, speed limits
 * per kind, weight and take-up estimates, bucket arithmetic and the material list. Each table
 * drives one free function, so a failure names the input through the streamed value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "elevators/elevator_calc.h"
#include "shell/list_table.h"

namespace zedezuva {
namespace {

// Each band includes its upper bound and excludes its lower one: 0,25 still gives 0,4, while the
// next double above it already gives 0,45.
TEST(ElevatorRatioFactor, BandsAreClosedAboveAndOpenBelow) {
    const std::pair<double, double> cases[] = {
        {0.01, 0.05}, {0.05, 0.05}, {0.0976, 0.18}, {0.244, 0.4}, {0.25, 0.4}, {0.26, 0.45},
        {0.75, 0.68}, {1.0, 0.73},  {1.2, 0.77},    {1.5, 0.78},  {1.6, 0.8},  {40, 0.8},
    };
    for (const auto& [x, k] : cases) EXPECT_DOUBLE_EQ(ratioFactor(x), k) << x;
    // std::nextafter gives the smallest double above the bound, which proves the open lower edge
    // without picking an arbitrary epsilon.
    EXPECT_DOUBLE_EQ(ratioFactor(std::nextafter(0.25, 1.0)), 0.45);
    EXPECT_DOUBLE_EQ(ratioFactor(std::nextafter(1.5, 2.0)), 0.8);
}

// Group 3 shows the closed upper edge: 2,15 and 2,2 both give 195, while 2,25 moves on to 220.
TEST(ElevatorGroupCoefficient, TableBandsAndLinearGrowthBeyondThem) {
    struct Case {
        int group;
        double v;
        SpeedTableUse use;
        double k;
    };
    // Short aliases keep each table row on one line; P and T select which of the two speed tables
    // is used.
    constexpr auto P = SpeedTableUse::Power;
    constexpr auto T = SpeedTableUse::TakeUpForce;
    const Case cases[] = {
        {1, 0.1, P, 10},
        {4, 0.3, P, 20},
        {4, 0.31, P, 25},
        {5, 0.6, P, 60},
        {3, 1, P, 40},
        {2, 1.2, P, 25},
        {5, 1.9, P, 360},
        {3, 2.1, P, 175},
        {3, 2.15, P, 195},
        {3, 2.2, P, 195},
        {3, 2.25, P, 220},
        {4, 2.4, P, 340},
        {1, 2.4, T, 200},
        // Beyond the last band each group grows with its own slope.
        {5, 2, P, 400},
        {1, 2.5, P, 230},
        {2, 2.5, P, 245},
        {3, 2.5, P, 262.5},
        {4, 2.5, P, 365},
        {5, 2, T, 420},
        {1, 2.5, T, 250},
        {2, 2.5, T, 265},
        {3, 2.5, T, 280},
        {4, 2.5, T, 385},
        // The take-up slopes apply only beyond the last band.
        {3, 2.15, T, 195},
    };
    for (const Case& c : cases) {
        // A tolerance is used because the values beyond the bands come from arithmetic on the
        // speed, not from table entries.
        EXPECT_NEAR(groupCoefficient(c.group, c.v, c.use), c.k, 1e-9)
            << "group " << c.group << " v " << c.v << " use " << static_cast<int>(c.use);
    }
}

TEST(ElevatorCalculation, WorkedExamples) {
    struct Case {
        ElevatorInput in;
        double loading, loss, lifting, power, startPower, shownSpeed;
    };
    // Expected values computed separately from the formulas.
    const Case cases[] = {
        // belt, "Kuru kum" (group 3), a = L = 0,25: x = 0,244, k = 0,4, K = 40;
        // 1,5 × the rounded 5,29 gives 7,94, from the unrounded 5,2898 it would be 7,93
        {{1, 50, 20, 20, 2000, 500, 1, 1.2, 0.9, 3, 0.25, 0.25}, 222.2222222, 1020.11, 2725, 5.29, 7.94, 38},
        // group 5 at 2 m/s: x = 0,122, k = 0,26, K = 400
        {{2, 120, 30, 35, 3000, 400, 1.5, 1.3, 0.85, 5, 0.25, 0.25}, 3466.6666667, 4410.84, 9810, 27.05, 40.58, 143},
    };
    // The three force terms are compared with a tolerance, while power, start power and shown
    // speed must match their two-decimal or whole expected values exactly.
    for (const Case& c : cases) {
        const ElevatorResult r = computeElevator(c.in);
        EXPECT_NEAR(r.loadingTerm, c.loading, 1e-6);
        EXPECT_NEAR(r.lossTerm, c.loss, 1e-6);
        EXPECT_NEAR(r.liftingTerm, c.lifting, 1e-6);
        EXPECT_DOUBLE_EQ(r.power, c.power);
        EXPECT_DOUBLE_EQ(r.startPower, c.startPower);
        EXPECT_DOUBLE_EQ(r.shownSpeed, c.shownSpeed);
    }
}

TEST(ElevatorCalculation, SpeedLimitsOfTheKinds) {
    const std::tuple<ElevatorKind, double, bool> cases[] = {
        {ElevatorKind::Belt, 2.5, false},        {ElevatorKind::Belt, 2.51, true},
        {ElevatorKind::SingleChain, 1.2, false}, {ElevatorKind::SingleChain, 1.21, true},
        {ElevatorKind::DoubleChain, 1.2, false}, {ElevatorKind::DoubleChain, 1.21, true},
    };
    // Each limit is inclusive: 2,5 m/s for a belt and 1,2 m/s for either chain pass, and one
    // hundredth more warns.
    for (const auto& [kind, v, warns] : cases) EXPECT_EQ(speedTooHigh(kind, v), warns) << v;
}

TEST(ElevatorEstimates, WeightPerMetre) {
    struct Case {
        std::optional<ElevatorKind> elevator;
        std::optional<BucketKind> bucket;
        double q, expected;
    };
    const Case cases[] = {
        {ElevatorKind::Belt, BucketKind::Deep, 60, 17},
        {ElevatorKind::Belt, BucketKind::Deep, 10, 16},
        {ElevatorKind::DoubleChain, BucketKind::V, 100, 44},
        {ElevatorKind::Belt, BucketKind::Shallow, 31, 16},      // 16,5: the tie goes to the even 16
        {ElevatorKind::Belt, BucketKind::Deep, 89, 18},         // 17,5 goes to 18
        {ElevatorKind::SingleChain, BucketKind::Deep, 60, 19},  // 18,7
        {ElevatorKind::SingleChain, BucketKind::V, 60, 29},     // 28,9
        {ElevatorKind::DoubleChain, BucketKind::Shallow, 200, 33},
        {ElevatorKind::Belt, BucketKind::V, 1, 22},  // 22,38
        {ElevatorKind::Belt, BucketKind::Deep, 0.01, 16},
        {std::nullopt, BucketKind::Deep, 100, 15},  // an unknown kind gives the factor 0
        {ElevatorKind::Belt, std::nullopt, 100, 15},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(weightPerMetreEstimate(typeFactor(c.elevator, c.bucket), c.q), c.expected) << c.q;
    }
}

TEST(ElevatorEstimates, TakeUpForce) {
    struct Case {
        int group;
        double v, q, expected;
    };
    const Case cases[] = {
        {3, 1, 50, 300},       // 74,07 N is raised to 300
        {3, 2.5, 500, 933},    // K = 280, k = 0,18: 933,33 N
        {5, 2.99, 400, 2261},  // K = 1014, x = 0,0816, k = 0,18: 2260,87 N
    };
    // The two 0,25 arguments stay fixed, so only group, speed and q vary; the results are whole
    // newtons, 933,33 becoming 933 and 2260,87 becoming 2261.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(takeUpForceEstimate(c.group, 0.25, 0.25, c.v, c.q), c.expected);
}

TEST(ElevatorBucket, WeightVolumeAndCapacity) {
    // 5 kg at unit weight 15 gives 3270 cm^3, and 2000 cm^3 gives 3,0581 kg; both follow the same
    // 654 cm^3 per kg, so weight and volume convert back and forth.
    EXPECT_NEAR(bucketVolume(5, 15), 3270, 1e-9);
    EXPECT_NEAR(bucketWeight(2000, 15), 3.0581039755, 1e-9);
    // 5 · 0,7 · 1,2 / 0,25 · 3,6 = 60,48: weight, fill ratio and speed multiply, the 0,25 divides,
    // and 3,6 scales the result.
    EXPECT_NEAR(bucketCapacity(5, 0.7, 1.2, 0.25), 60.48, 1e-9);
    EXPECT_NEAR(bucketCapacity(bucketWeight(2000, 15), 0.7, 1.2, 0.25), 36.9908256881, 1e-9);
}

TEST(ElevatorMaterials, SixteenInListOrderWithTheirGroups) {
    const auto materials = elevatorMaterials();
    ASSERT_EQ(materials.size(), 16u);
    // The order matters to callers that show the list, so the first and last entries are checked
    // besides the count.
    EXPECT_EQ(materials.front().text, "Kuru kum");
    EXPECT_EQ(materials.back().text, "Kırma taş");
    const std::tuple<const char*, double, int> cases[] = {
        {"Kül,kuru", 5, 1},
        {"Kireçtaşı, küçük parçalı", 14, 1},
        {"Buğday unu", 5.5, 1},
        {"Tane Yulaf", 4.5, 2},
        {"Hızar talaşı", 2.5, 2},
        {"Buğday", 7.5, 2},
        {"Kuru kum", 15, 3},
        {"Döküm kumu,sallanmış", 13, 3},
        {"Kuru kil, küçük parçalı", 13, 4},
        {"Çimento", 12.5, 4},
        {"Kuru toprak", 12, 4},
        {"Çakıl", 17, 5},
        {"Kok", 4.5, 5},
        {"Demir cevheri", 23, 5},
        {"Kömür,tuvenan", 7, 5},
        {"Kırma taş", 18, 5},
    };
    for (const auto& [name, gamma, group] : cases) {
        const ElevatorMaterial* m = findItem(materials, name);
        ASSERT_TRUE(m) << name;
        EXPECT_DOUBLE_EQ(m->unitWeight, gamma) << name;
        EXPECT_EQ(m->group, group) << name;
    }
    // The lookup is case sensitive: lower-case "kuru kum" finds nothing.
    EXPECT_FALSE(findItem(materials, "kuru kum"));
}

}  // namespace
}  // namespace zedezuva
