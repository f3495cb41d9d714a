/*
 * Drives the screw conveyor form through the ScrewForm fixture: fields are typed by control name,
 * list items chosen by index, Command1 or calculate() runs the computation, and the warnings and
 * comma-formatted result texts are read back. results() yields capacity, speed, power and required
 * speed in that order. The tests pin rounding and display of results, the order of warnings, field
 * validation order with its messages and which refused texts are cleared, the switch between given
 * speed and given capacity, and how list texts that match no item are reset. Several expected
 * values trace back to the same numbers as the calculation tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "screw_fixture.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::ScrewForm;
using testing::Texts;

TEST_F(ScrewForm, SpeedGivenAndCapacityGivenWorkedExamples) {
    // fillExample sets up the Kuru kum, 160 mm, 10 m, 0 degree, 25 % case at 100 rpm, whose
    // capacity 7.378 and power 1.0519 appear in the calculation tests.
    fillExample();
    calculate();
    EXPECT_EQ(messages(), Messages{});
    // Capacity is shown with one decimal, power with three and both speeds whole.
    EXPECT_EQ(results(), (Texts{"7,4", "100", "1,052", "100"}));

    // The computed speed 100,29 is shown whole but warned about, and the
    // required speed comes from the unrounded speed: 2 · 100,29 = 200,59.
    giveCapacity("7,4");
    // Text6 holds the ratio that turns the screw speed into the required speed.
    type("Text6", "2");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Daha düşük helezon devri önerilir !"});
    // Power reads 1,055 instead of 1,052 because it comes from the unrounded speed 100.29.
    EXPECT_EQ(results(), (Texts{"7,4", "100", "1,055", "201"}));
    // In capacity mode the speed becomes a result and its field is disabled.
    EXPECT_FALSE(form().control("Text4").enabled);
}

TEST_F(ScrewForm, WholeSpeedsRoundHalfToEven) {
    fillExample();
    // Halves go to the even whole number: 100,5 → 100 but 101,5 → 102.
    const std::pair<const char*, const char*> cases[] = {{"100,5", "100"}, {"101,5", "102"}, {"99,49", "99"}};
    for (const auto& [typed, shown] : cases) {
        type("Text4", typed);
        calculate();
        // The warnings are taken only so they do not linger; their content is not checked here.
        messages();
        EXPECT_EQ(text("Text7"), shown) << typed;
    }
}

TEST_F(ScrewForm, WarningsFollowTheResultsInOrder) {
    fillExample();
    // A loading of 50 % reaches the loading limit and 101 rpm exceeds the maximum of 100, so both
    // warnings appear.
    type("Text11", "50");
    type("Text4", "101");
    calculate();
    EXPECT_EQ(messages(),
              (Messages{"Uyarı: Yükleme verimi çok yüksek seçilmiş!", "Uyarı: Daha düşük helezon devri önerilir !"}));
    // 7.378 × 50/25 × 101/100 = 14.90, shown as 14,9.
    EXPECT_EQ(text("Text3"), "14,9");
    EXPECT_EQ(text("Text7"), "101");

    type("Text11", "49,99");
    type("Text4", "100");
    calculate();
    // At 49,99 % and 100 rpm neither limit is crossed; capacity 7.378 × 49.99/25 = 14.75 shows as
    // 14,8.
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text3"), "14,8");
}

TEST_F(ScrewForm, InclinationAndDiameterBandsReachTheResults) {
    struct Case {
        const char* beta;
        const char* diameter;
        const char* speed;
        Texts results;
        Messages warnings;
    };
    // 2,5 and 2,51 straddle an inclination band edge; 80 mm runs at 105 without warning, while 125
    // mm at 101 and 550 mm at 51 each exceed their band maximum.
    const Case cases[] = {
        {"2,5", "160", "100", {"7,4", "100", "1,063", "100"}, {}},
        {"2,51", "160", "100", {"6,6", "100", "0,957", "100"}, {}},
        {"90", "160", "100", {"3,7", "100", "0,657", "100"}, {}},
        {"0", "80", "105", {"1", "105", "0,138", "105"}, {}},
        {"0", "125", "101", {"3,6", "101", "0,507", "101"}, {"Uyarı: Daha düşük helezon devri önerilir !"}},
        {"0", "550", "51", {"152,8", "51", "21,79", "51"}, {"Uyarı: Daha düşük helezon devri önerilir !"}},
    };
    // Item 9 is "Other", which enables Text10 and Text9 so the diameter and pitch can be typed.
    choose("Combo3", 9);
    for (const Case& c : cases) {
        type("Text10", c.diameter);
        type("Text9", c.diameter);
        type("Text1", "10");
        type("Text2", c.beta);
        type("Text4", c.speed);
        calculate();
        EXPECT_EQ(messages(), c.warnings) << c.beta << " " << c.diameter;
        EXPECT_EQ(results(), c.results) << c.beta << " " << c.diameter;
    }
}

TEST_F(ScrewForm, EachFieldIsRefusedInOrderWithItsMessage) {
    // The list follows the field order in which calculation checks them; a decimal point gets its
    // own message, and a lone ",5" counts as no number.
    const testing::Refusal refusals[] = {
        {"Text10", "", "D Çapı sayısal bir değer olmalı!"},
        {"Text10", "abc", "D Çapı sayısal bir değer olmalı!"},
        {"Text10", ",5", "D Çapı sayısal bir değer olmalı!"},
        {"Text10", "1.60", "Lütfen . yerine , kullanın."},
        {"Text10", "79,99", "D Çapı pozitif ve 80mm den büyük olmalı!"},
        {"Text9", "x", "S Adımı sayısal bir değer olmalı!"},
        {"Text9", "0", "S Adımı pozitif bir değer olmalı!"},
        {"Text1", "", "L Uzunluğu sayısal bir değer olmalı!"},
        {"Text1", "1.5", "Lütfen . yerine , kullanın."},
        {"Text1", "0", "L uzunluğu pozitif bir sayı olmalı!"},
        {"Text2", "a", "Eğim açısı sayısal bir sayı olmalı!"},
        {"Text2", "-0,01", "Eğim açısı 0-90 derece arasında olmalı!"},
        {"Text2", "90,01", "Eğim açısı 0-90 derece arasında olmalı!"},
        {"Text11", "", "Efficiency must be a numerical value !"},
        {"Text11", "0", "Verim 100 den küçük pozitif bir sayı olmalı!"},
        {"Text11", "100,01", "Verim 100 den küçük pozitif bir sayı olmalı!"},
        {"Text4", "hızlı", "Devir sayısal bir değer olmalı!"},
        {"Text4", "0", "Hız pozitif bir değer olmalı!"},
        {"Text6", "", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text6", "-1", "Tahvil oranı pozitif bir değer olmalı !"},
        {"Text8", "?", "Emniyet katsayısı sayısal bir değer olmalı!"},
        {"Text8", "0", "Emniyet katsayısı pozitif bir değer olmalı!"},
        {"Text12", "", "Efficiency must be a numerical value !"},
        {"Text12", "0.9", "Lütfen . yerine , kullanın."},
        {"Text12", "1,01", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text12", "0", "Verim 1'den küçük pozitif bir sayı olmalı!"},
    };
    // A diameter, pitch or length that is no number is emptied; every other
    // refused text stays as typed.
    const std::set<std::string_view> emptying = {"D Çapı sayısal bir değer olmalı!",
                                                 "S Adımı sayısal bir değer olmalı!",
                                                 "L Uzunluğu sayısal bir değer olmalı!"};
    // Every field is reset to a valid value before each refusal, so only the field under test is
    // wrong.
    auto fillValid = [this] {
        const std::pair<const char*, const char*> valid[] = {
            {"Text10", "160"}, {"Text9", "160"}, {"Text1", "10"},  {"Text2", "0"},    {"Text11", "25"},
            {"Text4", "100"},  {"Text6", "1"},   {"Text8", "1,2"}, {"Text12", "0,9"},
        };
        for (const auto& [name, value] : valid) type(name, value);
    };
    // A later field is broken too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        // Text12 is checked last and has no later field; for every other field it is made invalid
        // with "2", so seeing only the earlier field's message proves checking stops at the first
        // refusal.
        if (std::string(r.field) != "Text12") type("Text12", "2");
    };
    choose("Combo3", 9);
    fillValid();
    calculate();
    // A valid baseline must compute before refusals mean anything, hence ASSERT rather than
    // EXPECT.
    ASSERT_EQ(texts({"Text3", "Text5", "Text7"}), (Texts{"7,4", "1,052", "100"}));
    // The final callback confirms what text the refused field holds afterwards: empty for a
    // diameter, pitch or length that is no number, the typed text otherwise.
    expectRefusedInOrder(refusals, fillValid, breakLater, {"Text3", "Text5", "Text7"}, "Command1",
                         [&](const testing::Refusal& r) {
                             EXPECT_EQ(text(r.field), emptying.contains(r.message) ? "" : r.text) << r.field;
                         });
}

TEST_F(ScrewForm, EdgeValuesAreAccepted) {
    choose("Combo3", 9);
    // Each edge value sits exactly on its allowed limit and must be accepted.
    const std::pair<const char*, const char*> edges[] = {
        {"Text10", "80"},
        {"Text2", "90"},
        {"Text11", "100"},
        {"Text12", "1"},
    };
    for (const auto& [field, value] : edges) {
        type("Text10", "160");
        type("Text9", "160");
        type("Text1", "10");
        type("Text2", "0");
        type("Text11", "25");
        // 1 rpm keeps the speed warning away, so the only warning left to expect is the loading
        // one caused by 100 %.
        type("Text4", "1");
        type("Text12", "0,9");
        type(field, value);
        calculate();
        // find returning 0 means every message starts with the loading warning text; any other
        // warning fails.
        for (const std::string& m : messages()) EXPECT_EQ(m.find("Uyarı: Yükleme"), 0u) << field << ": " << m;
        EXPECT_NE(text("Text5"), "") << field;
        // Emptying the power result lets the next edge prove it computed anew.
        type("Text5", "");
    }
}

TEST_F(ScrewForm, OnlyTheGivenOneOfSpeedAndCapacityIsRead) {
    fillExample();
    // In speed mode the capacity field is an output, so its unparsable text must not be refused.
    type("Text3", "not read");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    giveCapacity("");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Kapasite sayısal bir değer olmalı!"});
    // Focus is named as form name, a dot and the control name.
    EXPECT_EQ(p.focused(), "Form13.Text3");
    type("Text3", "0");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Kapasite pozitif bir değer olmalı!"});
}

TEST_F(ScrewForm, ListTextsThatAreNoItemsAreRefusedAndReset) {
    fillExample();
    calculate();
    // Clearing any pending focus request lets the later empty focus prove the refusals requested
    // none.
    p.app.takeFocusRequest();
    type("Combo1", "kuru kum");
    // Neither text is an item: case differs in one, and the other has a trailing space.
    type("Combo3", "Other ");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir malzeme seçiniz!"});
    // Only the first refusal shows per calculation: the material is reset to item 0 while the size
    // is left for the next run.
    EXPECT_EQ(text("Combo1"), "Kuru kum");
    EXPECT_EQ(form().control("Combo1").listIndex, 0);
    EXPECT_EQ(p.focused(), "");

    calculate();
    // The second run now passes the material and refuses the size, resetting it to the first item.
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir helezon çapı seçiniz!"});
    EXPECT_EQ(text("Combo3"), "160, DIN 15262");
    EXPECT_EQ(p.focused(), "");
    // The reset does not apply the font that choosing an item sets.
    EXPECT_EQ(form().control("Combo1").fontName, "");
}

TEST_F(ScrewForm, ResettingTheSizeLeavesDiameterAndPitchAlone) {
    choose("Combo3", 9);
    type("Text10", "250");
    type("Text9", "200");
    // "250" matches no item, whose texts carry a standard suffix.
    type("Combo3", "250");
    fillExample();
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir helezon çapı seçiniz!"});
    EXPECT_EQ(text("Combo3"), "160, DIN 15262");
    EXPECT_EQ(text("Text10"), "250");
    EXPECT_EQ(text("Text9"), "200");
    // Unlike choosing an item, the reset leaves the typed diameter and pitch and keeps Text10
    // enabled.
    EXPECT_TRUE(form().control("Text10").enabled);
}

TEST_F(ScrewForm, TypedSizeComputesWithTheDiameterShown) {
    fillExample();
    // A typed text equal to an item is accepted, but typing does not run the item's handler, so
    // the diameter stays 160 and the capacity stays 7,4.
    type("Combo3", "200, DIN 15262");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text10"), "160");
    EXPECT_EQ(text("Text3"), "7,4");
}

TEST_F(ScrewForm, TypedMaterialItemComputesWithThatMaterial) {
    fillExample();
    type("Combo1", "Buğday");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    // γ 7,5 instead of 15 halves the flow; λ 2,5 instead of 4.
    EXPECT_EQ(text("Text3"), "3,7");
    // 1.0519 × 7.5/15 × 2.5/4 = 0.329.
    EXPECT_EQ(text("Text5"), "0,329");
}

TEST_F(ScrewForm, AbsurdEntriesShowNoInfinity) {
    // Flow and length of about 10^300 each make a power beyond any double.
    fillExample();
    type("Text4", std::string(300, '9'));
    type("Text1", std::string(300, '9'));
    type("Text6", std::string(20, '9'));
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Daha düşük helezon devri önerilir !"});
    // Capacity is finite and shown in exponent form with a comma decimal; power and required speed
    // overflow and show ---.
    EXPECT_EQ(text("Text3"), "7,37841321100917E+298");
    EXPECT_EQ(text("Text5"), "---");
    EXPECT_EQ(text("Text7"), "---");

    // A capacity of about 10^308 leaves the computed speed and required speed shown as ---.
    giveCapacity(std::string(308, '9'));
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Daha düşük helezon devri önerilir !"});
    EXPECT_EQ(text("Text4"), "---");
    EXPECT_EQ(text("Text7"), "---");
}

TEST_F(ScrewForm, RefusedDisabledFieldLeavesTheFocusWhereItIs) {
    fillExample();
    p.app.takeFocusRequest();
    // Writing the text directly bypasses type(), so the disabled pitch field (a listed size is
    // chosen) can be emptied.
    form().control("Text9").text = "";
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: S Adımı sayısal bir değer olmalı!"});
    // A disabled field cannot take focus, so the refusal requests none.
    EXPECT_EQ(p.focused(), "");
}

}  // namespace
}  // namespace zedezuva
