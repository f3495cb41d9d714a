/*
 * Tests the mixer calculations. One test checks the power-number bands of each impeller at and
 * just below every band edge, and another the pulp viscosity at two speeds. The rest run
 * computeMixer through a worked example, the suggested blade height and baffle width of each
 * impeller, and the inputs for which no result is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mixers/mixer_calc.h"
#include "shell/list_table.h"

namespace zedezuva {
namespace {

struct Column {
    Impeller impeller;
    // Bands are listed in ascending order of their lower edge; each band runs up to the next edge.
    std::vector<std::pair<double, double>> bands;  // lower edge, power number
};

TEST(MixerPowerNumber, EveryBandIsClosedBelowAndOpenAbove) {
    const Column columns[] = {
        {Impeller::SixBlade,
         {{2, 20},
          {3, 15},
          {4, 10},
          {5, 8},
          {8, 6},
          {10, 5},
          {20, 4},
          {40, 3.5},
          {60, 3},
          {80, 2.8},
          {100, 2.3},
          {600, 2.5},
          {2000, 3},
          {4000, 3}}},
        {Impeller::SixBladeDisc,
         {{2, 30},
          {3, 27},
          {4, 18},
          {5, 15},
          {8, 10},
          {10, 8},
          {20, 5},
          {40, 4},
          {60, 3.8},
          {80, 3.7},
          {100, 3.7},
          {600, 4},
          {2000, 4.5},
          {4000, 5}}},
        {Impeller::SixBladePitched,
         {{2, 20},
          {3, 15},
          {4, 10},
          {5, 8},
          {8, 7},
          {10, 6},
          {20, 4},
          {40, 3.5},
          {60, 2.5},
          {80, 2},
          {150, 1.8},
          {300, 1.5},
          {600, 1.3},
          {1000, 1.3},
          {4000, 1.1}}},
        {Impeller::PropellerDoublePitch,
         {{2, 20},
          {3, 15},
          {4, 10},
          {5, 8},
          {8, 5.8},
          {10, 5},
          {20, 3},
          {40, 2},
          {60, 1.8},
          {80, 1.5},
          {150, 1.2},
          {300, 1.1},
          {600, 1.1},
          {1000, 1},
          {4000, 0.9}}},
        {Impeller::PropellerEqualPitch,
         {{2, 18},
          {3, 13},
          {4, 9},
          {5, 7},
          {8, 4.5},
          {10, 4},
          {20, 2},
          {40, 1.5},
          {60, 1.1},
          {80, 1},
          {150, 0.8},
          {300, 0.6},
          {600, 0.6},
          {1000, 0.5},
          {4000, 0.4}}},
    };
    for (const Column& c : columns) {
        const int column = static_cast<int>(c.impeller);
        // Just below the first edge of 2 there is no power number. Above the last edge, even at
        // 1e300, the last band's value holds.
        EXPECT_EQ(powerNumber(c.impeller, std::nextafter(2.0, 0.0)), std::nullopt) << column;
        EXPECT_EQ(powerNumber(c.impeller, 1e300), c.bands.back().second) << column;
        for (std::size_t i = 0; i < c.bands.size(); ++i) {
            const auto [edge, np] = c.bands[i];
            EXPECT_EQ(powerNumber(c.impeller, edge), np) << column << " at " << edge;
            if (i > 0) {
                // std::nextafter toward zero gives the largest double below the edge, which must
                // still fall in the previous band.
                EXPECT_EQ(powerNumber(c.impeller, std::nextafter(edge, 0.0)), c.bands[i - 1].second)
                    << column << " below " << edge;
            }
        }
    }
}

TEST(MixerPulpViscosity, PowerLawAtTheShearRateOfTheSpeed) {
    struct Case {
        const char* pulp;
        double at100;  // mPa·s at 100 rpm
        double at7;    // mPa·s at 7 rpm
    };
    const Case cases[] = {
        {"%4 Kağıtlı Su", 5815.492009800803, 18006.10574698026},
        {"%14 Kağıtlı Su", 24.004363335122203, 135.19992967585168},
        {"%25 Kağıtlı Su", 134.6052287665843, 1175.7284515650904},
        {"Muz püresi", 1345.5632925946518, 5686.708844288014},
        {"Elma Püresi", 178.0407007657847, 457.62473540705815},
        {"Bal", 5610, 5610},
        {"%30 yağlı krema", 14, 14},
        {"Domates püresi", 67.66683674671233, 201.31942364240308},
    };
    for (const Case& c : cases) {
        const Liquid* pulp = findItem(liquids(), c.pulp);
        ASSERT_TRUE(pulp) << c.pulp;
        EXPECT_EQ(pulp->kind, LiquidKind::Pulp);
        // The tolerance is relative, 1e-13 of the expected value.
        EXPECT_NEAR(pulpViscosity(*pulp, 100), c.at100, c.at100 * 1e-13) << c.pulp;
        EXPECT_NEAR(pulpViscosity(*pulp, 7), c.at7, c.at7 * 1e-13) << c.pulp;
    }
}

TEST(MixerComputation, WorkedExampleAndItsIntermediateValues) {
    // Re = (0,5² · 100/60) · 1000/1 · 1000 = 416666,67, which falls in the SixBlade band from
    // 4000, so Np is 3.
    const auto r = computeMixer({Impeller::SixBlade, 500, 1500, 100, 1, 1.2, 0.9, 1, 1000});
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->reynolds, 416666.6666666667, 1e-6);
    EXPECT_EQ(r->powerNumber, 3);
    // Np · ρ · (n/60)³ · Da⁵ = 3 · 1000 · 4,63 · 0,03125 = 434,03 W. Multiplied by 1,2 and divided
    // by 0,9, this gives 0,5787 kW.
    EXPECT_NEAR(r->power, 0.5787037037037037, 1e-15);
    // 62,5 and 125 are the second field divided by 8 and the third divided by 12, matching the
    // SixBlade sizes of 50 and 100 in the next test.
    EXPECT_EQ(r->bladeHeight, 62.5);
    EXPECT_EQ(r->baffleWidth, 125);
    EXPECT_EQ(r->outputSpeed, 100);
}

TEST(MixerComputation, SuggestedSizesOfEachImpeller) {
    struct Case {
        Impeller impeller;
        double w;
        double j;
    };
    const Case cases[] = {
        {Impeller::SixBlade, 50, 100},
        {Impeller::SixBladeDisc, 80, 100},
        {Impeller::SixBladePitched, 50, 100},
        {Impeller::PropellerDoublePitch, 800, 120},
        {Impeller::PropellerEqualPitch, 400, 120},
    };
    for (const Case& c : cases) {
        // The same inputs for every impeller, so only the suggested sizes change. With 400 and
        // 1200, for example, PropellerDoublePitch gives 800 and 120.
        const auto r = computeMixer({c.impeller, 400, 1200, 100, 1, 1, 1, 1, 1000});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->bladeHeight, c.w) << static_cast<int>(c.impeller);
        EXPECT_EQ(r->baffleWidth, c.j) << static_cast<int>(c.impeller);
    }
}

TEST(MixerComputation, NoResultBelowTheTablesOrBeyondWhatCanBeRepresented) {
    // Re = ((0,1² · 30 / 60) · 1600 / 5610) · 1000 = 1,43 for honey.
    EXPECT_FALSE(computeMixer({Impeller::SixBlade, 100, 200, 30, 1, 1.2, 0.9, 5610, 1600}));
    // Da⁵ in m⁵ overflows.
    EXPECT_FALSE(computeMixer({Impeller::SixBlade, 1e100, 1e101, 30, 1, 1.2, 0.9, 1, 1000}));
    // A speed this large overflows the power and the output speed.
    EXPECT_FALSE(computeMixer({Impeller::SixBlade, 100, 200, 1e200, 1e200, 1.2, 0.9, 1, 1000}));
}

}  // namespace
}  // namespace zedezuva
