/*
 * Drives the liquid mixer form through calculate() and checks the texts it writes, the warnings it
 * raises and what it leaves untouched. Each test fills entries through MixerFixture, clicks, then
 * reads messages() and the result fields. Refusals are tested in the order the form reads its
 * fields, and each case also breaks a later field so that only the first refusal can be reported.
 * The own-value geometry makes the Reynolds number equal the density, so an Np band edge becomes a
 * plain density value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mixer_fixture.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::MixerFixture;
using testing::Texts;

// The warning for a Reynolds number outside the impeller's band, or for a power that cannot be
// computed. OutOfRangeWritesNothing and BandEdgesThroughTheForm expect it as the only message.
const std::string kOutOfRange = "Uyarı: Girilen değerler hesaplama aralığının dışındadır. Hesaplama yapılamıyor !";

// Default water with Da 500, Dt 1500 and N 100, plus the fixture's i 1, s 1,2 and η 0,9. The five
// results are power, output speed, blade height, baffle width and viscosity.
TEST_F(MixerFixture, WorkedExampleWithWater) {
    fill("500", "1500", "100");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (std::vector<std::string>{"0,5787", "100", "62", "125", "1"}));

    // The output speed is N · i to one place; a propeller's pitch is 2 · Da.
    type("Text6", "2,55");
    // Index 3 is the 2xÇap pitch propeller. Text10 becomes the pitch, 2 · 500 = 1000, and the
    // baffle width goes from 125 to 150. The speed becomes 100 · 2,55 = 255.
    chooseImpeller(3);
    calculate();
    EXPECT_EQ(text("Text7"), "255");
    EXPECT_EQ(text("Text10"), "1000");
    EXPECT_EQ(text("Text12"), "150");
    type("Text6", "0,33");
    type("Text9", "99,99");
    // 32,9967 rounded to one place is 33,0, and the expected text is 33, so a trailing zero after
    // the comma is dropped.
    calculate();
    EXPECT_EQ(text("Text7"), "33");  // 99,99 · 0,33 = 32,9967
}

TEST_F(MixerFixture, PulpsTakeTheirApparentViscosityFromTheSpeed) {
    struct Case {
        const char* pulp;
        const char* viscosity;
        const char* power;
    };
    // Every pulp is run at N 60. The viscosity in Text3 is not the temperature table's value but
    // one that depends on the speed. The output speed stays 60 because i is 1.
    const Case cases[] = {
        {"%4 Kağıtlı Su", "7225,57", "0,175"},  {"%14 Kağıtlı Su", "33,46", "0,175"},
        {"%25 Kağıtlı Su", "204,11", "0,1667"}, {"Muz püresi", "1774,79", "0,0936"},
        {"Elma Püresi", "213,44", "0,1146"},    {"Bal", "5610", "0,2"},
        {"%30 yağlı krema", "14", "0,2"},       {"Domates püresi", "83,43", "0,175"},
    };
    for (const Case& k : cases) {
        chooseLiquid(k.pulp);
        fill("500", "1500", "60");
        calculate();
        EXPECT_EQ(messages(), Messages{}) << k.pulp;
        EXPECT_EQ(text("Text3"), k.viscosity) << k.pulp;
        EXPECT_EQ(text("Text5"), k.power) << k.pulp;
        EXPECT_EQ(text("Text7"), "60") << k.pulp;
    }
}

// With the own-value geometry, Re equals the density, so each density sits on a band edge. Np is
// power · 1000 / density. For example, 0,04 at density 2 gives Np 20, while 9 at 3000 and 15 at
// 5000 both give Np 3 for impeller 0.
TEST_F(MixerFixture, BandEdgesThroughTheForm) {
    struct Case {
        int impeller;
        const char* density;  // equals the Reynolds number
        const char* power;    // density · Np / 1000, or empty for the out-of-range warning
    };
    // Density 1,99, just below 2, is refused for impeller 0. Impeller 4 at 3,99 gives 0,0519,
    // which is about Np 13.
    const Case cases[] = {
        {0, "2", "0,04"}, {0, "1,99", ""},     {0, "3000", "9"},  {0, "5000", "15"},
        {1, "2", "0,06"}, {1, "3000", "13,5"}, {1, "5000", "25"}, {4, "3,99", "0,0519"},
    };
    for (const Case& k : cases) {
        ownValuesWithReynoldsEqualToDensity(k.density);
        chooseImpeller(k.impeller);
        // Text5 is seeded with a marker so a refused case can show that the power field was
        // neither cleared nor rewritten.
        form().control("Text5").text = "before";
        calculate();
        // An empty expected power marks the cases that must be refused as out of range.
        if (*k.power) {
            EXPECT_EQ(messages(), Messages{}) << k.density;
            EXPECT_EQ(text("Text5"), k.power) << k.impeller << " " << k.density;
        } else {
            EXPECT_EQ(messages(), Messages{kOutOfRange}) << k.density;
            EXPECT_EQ(text("Text5"), "before");
        }
    }
}

// The first run with honey fills all five results, and the two refused runs below must leave them
// exactly as they were.
TEST_F(MixerFixture, OutOfRangeWritesNothing) {
    chooseLiquid("Bal");
    fill("500", "1500", "100");
    calculate();
    const auto before = results();
    // Honey shows 5610 at N 100 and also at N 60 in the pulp test, so its value does not change
    // between these two speeds.
    ASSERT_EQ(before[4], "5610");
    // Honey: Re = 1,43.
    fill("100", "200", "30");
    calculate();
    EXPECT_EQ(messages(), Messages{kOutOfRange});
    EXPECT_EQ(results(), before);
    // Entries so large that the power cannot be represented never show "Inf".
    fill("1e100", "1e101", "100");
    calculate();
    EXPECT_EQ(messages(), Messages{kOutOfRange});
    EXPECT_EQ(results(), before);
}

// Cream and tomato purée set the temperature text to 3 and 32. Neither is among the list items 1,
// 15, 24, 35, 45, 60 and 90, yet no refusal is raised, unlike a typed 20 in the next test.
TEST_F(MixerFixture, TemperaturesWrittenByTwoLiquidsAreAccepted) {
    for (const char* liquid : {"%30 yağlı krema", "Domates püresi"}) {
        chooseLiquid(liquid);
        fill("500", "1500", "60");
        calculate();
        EXPECT_EQ(messages(), Messages{}) << liquid;
        EXPECT_NE(text("Text5"), "") << liquid;
    }
}

// The lists are read first, but the temperature between the diameters and
// the speed. A list text that names no item is refused with the focus left
// where it was; the liquid and the impeller lists show their default again.
TEST_F(MixerFixture, EachListTextThatNamesNoItemIsRefusedInReadOrder) {
    struct Case {
        const char* list;
        const char* text;
        const char* message;
        const char* after;  // the list's text after the refusal
    };
    // "su" and the trailing space are both refused, so the match is exact and case-sensitive.
    // After a refusal, the liquid and impeller lists go back to Su and 6 Kanat, but the
    // temperature keeps the typed 20.
    const Case cases[] = {
        {"Combo2", "su", "Karıştırılacak malzeme geçerli bir seçim değil !", "Su"},
        {"Combo2", "Kendi değerim ", "Karıştırılacak malzeme geçerli bir seçim değil !", "Su"},
        {"Combo1", "6 kanat", "Kanat tipi geçerli bir seçim değil !", "6 Kanat"},
        {"Combo3", "20", "karıştırma sıcaklığı geçerli bir seçim değil !", "20"},
    };
    // A clean first run fixes the results that the refusals must not touch. With density 1000, Re
    // is 1000, and power 2,5 with impeller 0 means Np 2,5.
    ownValuesWithReynoldsEqualToDensity("1000");
    calculate();
    const Texts before = texts({"Text5", "Text7", "Text10", "Text12"});
    ASSERT_EQ(before[0], "2,5");
    for (const Case& k : cases) {
        // A later field is wrong too: only the first refusal is reported.
        if (std::string(k.list) == "Combo3") {
            // The temperature list is open to typing for Newtonian liquids only.
            chooseLiquid("Su");
            // Water keeps the temperature list enabled. The speed "x" is the later error because
            // the temperature is read before the speed.
            fill("1000", "2000", "60");
            type("Text9", "x");
        } else {
            // Both lists are read before every entry, so a density of "x" is a later error for
            // either of them.
            ownValuesWithReynoldsEqualToDensity("1000");
            type("Text11", "x");
        }
        type(k.list, k.text);
        // messages() and takeFocusRequest are called and their results dropped, so the checks
        // after the click see only what that click produced.
        messages();
        p.app.takeFocusRequest();
        calculate();
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + k.message}) << k.list << " '" << k.text << "'";
        // An empty focus shows that the refusal moved the focus nowhere.
        EXPECT_EQ(p.focused(), "") << k.list;
        EXPECT_EQ(text(k.list), k.after) << k.list;
        EXPECT_EQ(texts({"Text5", "Text7", "Text10", "Text12"}), before) << k.list;
    }
}

TEST_F(MixerFixture, EachInputIsRefusedInReadOrder) {
    // The rows follow read order: Da, Dt, N, i, s, η, viscosity, then density. s = 3 is refused
    // while 1 and 2,99 pass in AcceptedLimits. η = 1 passes but 1,01 does not. Dt must be strictly
    // larger than Da 1000.
    const testing::Refusal refusals[] = {
        {"Text2", "", "Kanat çapı sayısal bir değer olmalı !"},
        {"Text2", "1.5", "Lütfen . yerine , kullanın."},
        {"Text2", "0", "Kanat çapı pozitif bir sayı olmalı !"},
        {"Text1", "x", "Kazan çapı sayısal bir değer olmalı !"},
        {"Text1", "1000", "Kazan çapı kanat çapından büyük olmalı!"},
        {"Text9", "", "Karıştırma devri sayısal bir değer olmalı !"},
        {"Text9", "0", "Karıştırma devri pozitif bir sayı olmalı!"},
        {"Text6", "i", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text6", "-1", "Tahvil oranı pozitif bir sayı olmalı !"},
        {"Text4", "", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text4", "0,99", "Emniyet katsayısı 1-3 aralığında olmalı"},
        {"Text4", "3", "Emniyet katsayısı 1-3 aralığında olmalı"},
        {"Text8", "", "Efficiency must be a numerical value !"},
        {"Text8", "0", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text8", "1,01", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text3", "", "Viskozite sayısal bir değer olmalı !"},
        {"Text3", "0,001", "Viskozite pozitif bir değer olmalı !"},
        {"Text11", "", "Yoğunluk sayısal bir değer olmalı!"},
        {"Text11", "0", "Yoğunluk pozitif bir değer olmalı!"},
    };
    // Every case starts again from the same own-value entries, so a text left by the previous case
    // cannot leak into the next one.
    auto fillExample = [this] { ownValuesWithReynoldsEqualToDensity("1000"); };
    // The density, read last, is wrong too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        if (std::string(r.field) != "Text11") type("Text11", "x");
    };
    fillExample();
    calculate();
    ASSERT_EQ(text("Text5"), "2,5");
    // The helper receives the four result fields, the button to click, and a check that the
    // refused text stays in its field as typed.
    expectRefusedInOrder(refusals, fillExample, breakLater, {"Text5", "Text7", "Text10", "Text12"}, "Command1",
                         [this](const testing::Refusal& r) { EXPECT_EQ(text(r.field), r.text) << "kept as typed"; });
}

TEST_F(MixerFixture, AcceptedLimits) {
    struct Case {
        const char* field;
        const char* text;
    };
    // Each value sits on the accepted side of a limit refused in the test above: s from 1 up to
    // below 3, η up to 1, and Dt just above Da 1000.
    const Case cases[] = {{"Text4", "1"}, {"Text4", "2,99"}, {"Text8", "1"}, {"Text1", "1000,01"}};
    for (const Case& k : cases) {
        fill("1000", "2000", "60");
        type(k.field, k.text);
        calculate();
        EXPECT_EQ(messages(), Messages{}) << k.field << " " << k.text;
    }
}

// Typing into a list runs none of its choice work. Text11 keeps benzene's 890, and the liquid
// list's index becomes -1.
TEST_F(MixerFixture, TypedListTextsRunNoChoiceAndAreRefusedClickByClick) {
    fill("500", "1500", "100");
    chooseLiquid("Benzen");
    type("Combo2", "xyz");
    type("Combo1", "6 kanat");
    type("Combo3", "20");
    EXPECT_EQ(text("Text11"), "890");
    EXPECT_EQ(c("Combo2").listIndex, -1);

    const char* expected[] = {"Karıştırılacak malzeme geçerli bir seçim değil !",
                              "Kanat tipi geçerli bir seçim değil !", "karıştırma sıcaklığı geçerli bir seçim değil !"};
    // Each click refuses only the first bad list in read order. It resets the liquid and impeller
    // lists but leaves the temperature at 20, so three clicks give three different messages and
    // never a power.
    for (const char* message : expected) {
        calculate();
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + message});
        EXPECT_EQ(text("Text5"), "");
    }
    EXPECT_EQ(text("Combo2"), "Su");
    EXPECT_EQ(c("Combo2").listIndex, 0);
    EXPECT_EQ(text("Combo1"), "6 Kanat");
    EXPECT_EQ(text("Combo3"), "20");
    // The reset ran no choice: the next click computes with benzene's values.
    type("Combo3", "24");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    // 0,65 is benzene's viscosity at 24 degrees, still in Text3 from the earlier pick.
    EXPECT_EQ(text("Text3"), "0,65");
    EXPECT_EQ(text("Text5"), "0,515");  // 0,5787 · 890 / 1000, Np 3 at Re = 570 513
}

TEST_F(MixerFixture, RefusedDisabledViscosityLeavesTheFocusAlone) {
    fill("500", "1500", "100");
    // Picking the 4% pulp empties and disables the viscosity. Typing Su afterwards runs no choice,
    // so the click reads an empty viscosity and refuses it.
    chooseLiquid("%4 Kağıtlı Su");
    type("Combo2", "Su");
    p.app.setFocus(form(), c("Text9"));
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Viskozite sayısal bir değer olmalı !"});
    // The focus placed on Text9 survives the refusal, while Text3 stays disabled and the power
    // stays empty.
    EXPECT_EQ(p.focused(), "Form5.Text9");
    EXPECT_FALSE(c("Text3").enabled);
    EXPECT_EQ(text("Text5"), "");
}

}  // namespace
}  // namespace zedezuva
