/*
 * Checks the screw conveyor calculation and its lookup tables against fixed numbers: capacity and
 * power in both input modes, the loading and speed warning flags, the inclination factor bands,
 * recommended speeds, the abrasive group and the pitch proposal. The local helper builds a
 * ScrewData from a material looked up by name plus the geometric and drive inputs, so each case
 * lists only the values it varies. Tolerances are as tight as 1e-12, so a change to any formula,
 * constant or band edge shows up here.
 */
#include <gtest/gtest.h>

#include "screw_conveyors/screw_calc.h"
#include "screw_conveyors/screw_tables.h"
#include "shell/list_table.h"

namespace zedezuva {
namespace {

// The defaults for i, sf and eta are 1, 1.2 and 0.9, the same texts the form opens with, so cases
// that omit them match the form's starting state.
ScrewData data(const char* material, double d, double s, double l, double beta, double phi, double i = 1,
               double sf = 1.2, double eta = 0.9) {
    // Braced initialization fills ScrewData in its declared member order, so the parameter order
    // here must follow that declaration.
    return {findItem(screwMaterials(), material), d, s, l, beta, phi, i, sf, eta};
}

// Expected values were computed separately with python3 from the formulas.
TEST(ScrewCalc, SpeedGivenAtTheInclinationEdges) {
    struct Case {
        double beta;
        double capacity;
        double power;
    };
    // The capacities follow the inclination factor: 7.378413 × 0.9 = 6.640572 for 2.51 and 7.5, ×
    // 0.6 = 4.427048 for 30, and × 0.5 = 3.689207 for 90. Power differs inside one band (2.51 vs
    // 7.5), so it depends on beta by more than the factor.
    const Case cases[] = {
        {0, 7.378413211009173, 1.0518762376021795},    {2.5, 7.378413211009173, 1.063346777186661},
        {2.51, 6.640571889908257, 0.9570533670438257}, {7.5, 6.640571889908257, 0.9775805028935991},
        {30, 4.427047926605504, 0.7100163999491707},   {90, 3.6892066055045865, 0.6574226485012467},
    };
    for (const Case& c : cases) {
        const ScrewResult r = computeScrewFromSpeed(data("Kuru kum", 160, 160, 10, c.beta, 25), 100);
        EXPECT_NEAR(r.capacity, c.capacity, 1e-12) << c.beta;
        EXPECT_NEAR(r.power, c.power, 1e-12) << c.beta;
        // Required speed is the screw speed times the ratio i, here 100 × 1.
        EXPECT_EQ(r.requiredSpeed, 100);
    }
}

TEST(ScrewCalc, BothModesWithEveryInputAtWork) {
    const ScrewResult speed = computeScrewFromSpeed(data("Buğday", 400, 355, 20, 20, 40, 2.5, 1.5, 0.85), 80);
    EXPECT_NEAR(speed.capacity, 42.56422121100918, 1e-11);
    EXPECT_NEAR(speed.power, 11.41240231356223, 1e-11);
    // 80 × 2.5 = 200, exactly representable, hence the exact comparison.
    EXPECT_DOUBLE_EQ(speed.requiredSpeed, 200);

    // Capacity grows linearly with speed, so the capacity mode solves for it: 80 × 50 / 42.564 =
    // 93.976.
    const ScrewResult capacity = computeScrewFromCapacity(data("Buğday", 400, 355, 20, 20, 40, 2.5, 1.5, 0.85), 50);
    EXPECT_NEAR(capacity.speed, 93.97564165852528, 1e-11);
    EXPECT_NEAR(capacity.power, 13.406097878528113, 1e-11);
    // 93.97564 × 2.5 = 234.93910.
    EXPECT_NEAR(capacity.requiredSpeed, 234.93910414631318, 1e-11);

    const ScrewResult ore = computeScrewFromCapacity(data("Demir cevheri", 1000, 560, 15, 45, 13, 3, 1.3, 0.95), 200);
    EXPECT_NEAR(ore.speed, 45.21019011466039, 1e-11);
    EXPECT_NEAR(ore.power, 51.65328564301949, 1e-11);
    EXPECT_NEAR(ore.requiredSpeed, 135.63057034398116, 1e-11);
}

TEST(ScrewCalc, WarningsForLoadingAndSpeed) {
    struct Case {
        const char* material;
        double d;
        double beta;
        double phi;
        double n;
        bool loading;
        bool speed;
    };
    // The speed edges match the maxima in RecommendedSpeeds: 100 for Kuru kum at 160, 105 below
    // 125, 65 below 550, 50 from 550 at 0 degrees, 70 at 90 degrees, and 150 for Buğday. A speed
    // equal to the maximum raises no warning, one 0.01 above it does. The loading flag is off at
    // 49.99 and on at 50.
    const Case cases[] = {
        {"Kuru kum", 160, 0, 25, 100, false, false},
        {"Kuru kum", 160, 0, 50, 100.01, true, true},
        {"Kuru kum", 160, 0, 49.99, 100, false, false},
        // Diameter bands are closed below.
        {"Kuru kum", 80, 0, 25, 105, false, false},
        {"Kuru kum", 124.99, 0, 25, 105, false, false},
        {"Kuru kum", 125, 0, 25, 100.01, false, true},
        {"Kuru kum", 549.99, 0, 25, 65, false, false},
        {"Kuru kum", 550, 0, 25, 50.01, false, true},
        {"Kuru kum", 550, 90, 25, 70, false, false},
        {"Buğday", 160, 0, 25, 150, false, false},
        {"Buğday", 160, 0, 25, 150.01, false, true},
    };
    for (const Case& c : cases) {
        // Pitch is set equal to the diameter and the length to 10 for every case.
        const ScrewResult r = computeScrewFromSpeed(data(c.material, c.d, c.d, 10, c.beta, c.phi), c.n);
        EXPECT_EQ(r.loadingTooHigh, c.loading) << c.material << " " << c.d << " " << c.n;
        EXPECT_EQ(r.speedTooHigh, c.speed) << c.material << " " << c.d << " " << c.n;
    }
}

TEST(ScrewTables, InclinationFactorEdges) {
    // Each band owns its upper edge: 2.5 still gives 1 and 45 still gives 0.55, while the next
    // value above falls into the lower factor.
    const std::pair<double, double> cases[] = {
        {0, 1},       {2.5, 1},   {2.51, 0.9}, {7.5, 0.9}, {7.51, 0.8},  {12.5, 0.8}, {12.6, 0.7},  {17.5, 0.7},
        {17.6, 0.65}, {25, 0.65}, {25.1, 0.6}, {35, 0.6},  {35.1, 0.55}, {45, 0.55},  {45.01, 0.5}, {90, 0.5}};
    // The exact comparison requires the function to return the table constants unchanged, not a
    // computed value.
    for (const auto& [beta, k] : cases) EXPECT_EQ(inclinationFactor(beta), k) << beta;
}

TEST(ScrewTables, RecommendedSpeeds) {
    struct Case {
        const char* material;
        double d;
        double beta;
        double maximum;
        double average;
        double minimum;
    };
    // Between the edges average and minimum rise linearly with beta: at 30 degrees the average is
    // 65 + 30 × 115/90 ≈ 103.33 and the minimum 24 + 30 × 46/90 ≈ 39.33.
    const Case cases[] = {
        {"Kuru kum", 160, 0, 100, 65, 24},
        {"Kuru kum", 160, 30, 160, 65 + 30 * (115.0 / 90), 24 + 30 * (46.0 / 90)},
        {"Kuru kum", 160, 7.5, 115, 65 + 7.5 * (115.0 / 90), 24 + 7.5 * (46.0 / 90)},
        {"Buğday", 160, 0, 150, 90, 24},
        {"Kuru kum", 550, 90, 70, 50, 25},
        {"Buğday", 550, 90, 125, 75, 25},
        // A text that is no material counts as the other group.
        {"buğday", 80, 90, 720, 450, 120},
        {"Kuru kum", 124.99, 0, 105, 60, 24},
        {"Kuru kum", 175, 0, 100, 65, 24},
        {"Buğday", 225, 90, 380, 220, 75},
        {"Buğday", 275, 90, 340, 200, 50},
        {"Kuru kum", 350, 90, 110, 70, 35},
        {"Kuru kum", 450, 0, 65, 40, 20},
    };
    for (const Case& c : cases) {
        // The abrasive choice depends on the exact text, so case matters, as the lowercase
        // "buğday" row shows.
        const bool abrasive = isAbrasiveMaterialText(c.material);
        EXPECT_DOUBLE_EQ(recommendedScrewSpeed(ScrewSpeedKind::Maximum, c.d, abrasive, c.beta), c.maximum)
            << c.material << " " << c.d << " " << c.beta;
        EXPECT_DOUBLE_EQ(recommendedScrewSpeed(ScrewSpeedKind::Average, c.d, abrasive, c.beta), c.average)
            << c.material << " " << c.d << " " << c.beta;
        EXPECT_DOUBLE_EQ(recommendedScrewSpeed(ScrewSpeedKind::Minimum, c.d, abrasive, c.beta), c.minimum)
            << c.material << " " << c.d << " " << c.beta;
    }
}

TEST(ScrewTables, AbrasiveGroupIsTheNineNamedMaterials) {
    const char* const abrasive[] = {"Kuru kum",      "Çakıl",         "Kuru toprak", "Kül,kuru", "Kok",
                                    "Demir cevheri", "Kömür,tuvenan", "Kırma taş",   "Çimento"};
    int abrasiveCount = 0;
    // Adding the bool counts the materials flagged abrasive in the table itself, independently of
    // the name check below.
    for (const ScrewMaterial& m : screwMaterials()) abrasiveCount += m.abrasive;
    EXPECT_EQ(abrasiveCount, 9);
    for (const char* text : abrasive) EXPECT_TRUE(isAbrasiveMaterialText(text)) << text;
    // The name match is case-sensitive: the lowercase spelling is not abrasive.
    EXPECT_FALSE(isAbrasiveMaterialText("kuru kum"));
}

TEST(ScrewCalc, PitchProposal) {
    struct Case {
        double d;
        const char* material;
        double pitch;
    };
    // Abrasive materials get 0.8 × D (250 → 200, 80 → 64) and so do large non-abrasive ones (300 →
    // 240), while a non-abrasive 250.5 keeps its diameter unchanged. A text that is no exact
    // material name counts as non-abrasive.
    const Case cases[] = {
        {250, "Buğday", 250},
        {250, "Kuru kum", 200},
        {300, "Buğday", 240},
        {312.5, "Buğday", 250},
        {256.25, "Kuru kum", 205},
        {250.5, "Buğday", 250.5},
        {250, "kuru kum", 250},
        {80, "Kok", 64},
        // 0,8 · 303,125 = 242,5: the tie goes to the even 242.
        {303.125, "Buğday", 242},
    };
    // The scaled pitch is rounded to whole millimetres, whereas an unscaled diameter passes
    // through with its fraction, so exact equality holds for every case.
    for (const Case& c : cases) EXPECT_EQ(proposedPitch(c.d, c.material), c.pitch) << c.d << " " << c.material;
}

}  // namespace
}  // namespace zedezuva
