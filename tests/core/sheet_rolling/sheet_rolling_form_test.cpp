/*
 * Drives the cold sheet rolling form through the metal form fixture, covering its design, the
 * results of accepted entries, each refusal, overflowing entries, and the order in which fields
 * are read when all are wrong. Each case refills the reference entries and then overlays its
 * changes. Power and speed are read from Text5 and Text7.
 */
#include <gtest/gtest.h>

#include "sheet_rolling/sheet_rolling_form.h"
#include "shell/metal_form_fixture.h"

namespace zedezuva {
namespace {

using testing::Fields;
using testing::Texts;

// Thin strip under large rolls: σ 37, h0 2, h1 1,5, w 1000, v 1, D 300.
const Fields kReference{{"Text2", "2"},    {"Text3", "1,5"}, {"Text1", "1000"}, {"Text4", "1"},
                        {"Text10", "300"}, {"Text6", "1"},   {"Text8", "1,2"},  {"Text9", "0,9"}};
// These are the calc test's first case as the form shows them, with decimal commas, 180,72 and
// 63,7.
const Texts kReferenceResults{"180,72", "63,7"};

struct SheetRollingFixture : testing::MetalFormFixture<SheetRollingForm> {
    Texts results() const { return texts({"Text5", "Text7"}); }
};

TEST_F(SheetRollingFixture, OpensWithItsDesign) {
    EXPECT_EQ(form().name(), "Form8");
    EXPECT_EQ(form().caption(), "DORVAK ZADEDEDE - Soğuk Sac Haddeleme");
    EXPECT_EQ(form().widthTwips(), 10605);
    EXPECT_EQ(form().heightTwips(), 6200);
    EXPECT_EQ(form().control("Label1").caption, "Soğuk Sac Haddeleme");
    // The material list takes the focus when the form opens.
    EXPECT_EQ(p.focused(), "Form8.Combo2");
    const std::pair<const char*, const char*> labels[] = {
        {"Combo2", "Sac malzemesi"},
        {"Text11", "Çekme mukavemeti [kg/mm^2]"},
        {"Text12", "0,2% Akma Gerilmesi [kg/mm^2]"},
        {"Text2", "Plaka girişkalınlığı h0 [mm]"},
        {"Text3", "Plaka çıkış kalınlığı h1 [mm]"},
        {"Text1", "Sac eni  w [mm]"},
        {"Text4", "Çıkış çekme hızı v [m/s]"},
        {"Text10", "Merdane çapları D [mm]"},
        {"Text6", "Redüktör ile merdane arası tahvil oranı"},
        {"Text8", "Emniyet katsayısı"},
        {"Text9", "Toplam verim"},
        {"Text5", "Gerekli güç [kW]"},
        {"Text7", "Gerekli hız [d/d]"},
    };
    for (const auto& [field, label] : labels)
        EXPECT_EQ(form().control(form().control(field).buddy).caption, label) << field;
    expectSharedDesignState();
}

TEST_F(SheetRollingFixture, AcceptedEntriesGiveTheirResults) {
    struct Case {
        Fields changed;  // over the reference entries
        Texts results;
    };
    // Power follows Text8 and inversely Text9, for example 180,72 · 0,5 / 1,2 = 75,30, shown as
    // 75,3, and 180,72 · 0,9 / 1 = 162,65. The transmission ratio in Text6 multiplies only the
    // speed, so 63,66 · 2 gives 127,3.
    const Case cases[] = {
        {{}, kReferenceResults},
        // Thick plate: the linear shape factor.
        {{{"Text2", "10"}, {"Text3", "9,5"}, {"Text1", "500"}, {"Text4", "0,5"}, {"Text10", "200"}}, {"24,45", "47,7"}},
        // Mean thickness equal to the contact length: the linear branch, Qp = 1.
        {{{"Text2", "2"}, {"Text3", "1"}, {"Text1", "100"}, {"Text4", "1"}, {"Text10", "4,5"}}, {"38,35", "4244,1"}},
        // Two decimals on the speed too: the third is cut off.
        {{{"Text4", "1,009"}}, kReferenceResults},
        {{{"Text8", "0,5"}}, {"75,3", "63,7"}},
        {{{"Text8", "5"}}, {"753,01", "63,7"}},
        {{{"Text9", "1"}}, {"162,65", "63,7"}},
        {{{"Text6", "2"}}, {"180,72", "127,3"}},
    };
    for (const Case& c : cases) {
        fill(kReference);
        fill(c.changed);
        calculate();
        EXPECT_EQ(messages(), testing::Messages{}) << ::testing::PrintToString(c.changed);
        EXPECT_EQ(results(), c.results) << ::testing::PrintToString(c.changed);
        // Text12 is an input that no calculation fills in.
        EXPECT_EQ(text("Text12"), "") << "never written";
    }
}

TEST_F(SheetRollingFixture, EachRefusalWarnsFocusesItsFieldAndKeepsTheResults) {
    // Text3 is refused when it is equal to or thicker than h0 (2), not just when it is zero. A
    // speed of 0,009 is refused as not positive because only two decimals are read. Text9 must lie
    // in (0, 1], and 1 is accepted above.
    const testing::Refusal refusals[] = {
        {"Text11", "", "Çekme mukavemeti sayısal bir değer olmalı !"},
        {"Text11", "-5", "Çekme mukavemeti pozitif bir değer olmalı !"},
        {"Text2", "h", "Malzeme kalınlığı sayısal bir değer olmalı !"},
        {"Text2", "2.5", "Lütfen . yerine , kullanın."},
        {"Text2", "0", "Sac kalınlığı pozitif bir değer olmalı !"},
        {"Text3", "", "Malzeme kalınlığı sayısal bir değer olmalı !"},
        {"Text3", "0", "Sac çıkış kalınlığı,giriş kalınlığımdan ince ve pozitif olmalı !"},
        {"Text3", "2", "Sac çıkış kalınlığı,giriş kalınlığımdan ince ve pozitif olmalı !"},
        {"Text3", "2,01", "Sac çıkış kalınlığı,giriş kalınlığımdan ince ve pozitif olmalı !"},
        {"Text1", "geniş", "Sac kalınlığı sayısal bir değer olmalı !"},
        {"Text1", "0", "Sac eni pozitif bir sayı olmalı !"},
        {"Text4", "", "Çekme hızı sayısal bir sayı olmalı !"},
        {"Text4", "0,009", "Çekme hızı pozitif bir sayı olmalı !"},
        {"Text10", "x", "Merdane çapı sayısal bir sayı olmalı !"},
        {"Text10", "0", "Merdane çapı pozitif bir sayı olmalı !"},
        {"Text6", "", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text6", "0", "Tahvil oranı pozitif bir sayı olmalı !"},
        {"Text8", "", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text8", "-1,2", "Emniyet katsayısı pozitif bir değer olmalı !"},
        {"Text9", "%90", "Efficiency must be a numerical value !"},
        {"Text9", "0.9", "Lütfen . yerine , kullanın."},
        {"Text9", "0", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text9", "1,01", "Verim 1'den küçük pozitif bir sayı olmalı!"},
    };
    // The strength in Text11 is typed as well because Combo2 item 11 makes it an entry.
    auto fillReference = [this] {
        fill(kReference);
        type("Text11", "37");
    };
    // The efficiency, read last, is broken too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        // 2 is outside the efficiency range, so every other case also carries a refusal in the
        // last field read.
        if (std::string(r.field) != "Text9") type("Text9", "2");
    };
    choose("Combo2", 11);  // "Kendi değerim": the strength becomes editable
    fillReference();
    calculate();
    // This baseline gives the results that every refusal must leave in place.
    ASSERT_EQ(results(), kReferenceResults);
    expectRefusedInOrder(refusals, fillReference, breakLater, {"Text5", "Text7"});
}

// Overflowing entries never show "Inf" or "NaN": a power or speed that is no
// number is refused as the roll diameter.
TEST_F(SheetRollingFixture, OverflowingResultsAreRefusedAsTheRollDiameter) {
    const Fields cases[] = {
        // 2,7183^x overflows.
        {{"Text2", "0,02"}, {"Text3", "0,01"}, {"Text10", "1000000000"}},
        // So does a speed beyond every double.
        {{"Text4", "1e307"}},
    };
    // Calculates once with the reference entries so the refused cases can show that the earlier
    // results remain.
    fill(kReference);
    calculate();
    ASSERT_EQ(results(), kReferenceResults);
    for (const Fields& changed : cases) {
        fill(kReference);
        fill(changed);
        // Called only for its effect on the message list, so the check below sees this
        // calculation's message alone.
        messages();
        calculate();
        const std::string what = ::testing::PrintToString(changed);
        // The overflow in the second case comes from the speed, yet it is still reported under the
        // roll diameter and focuses Text10.
        EXPECT_EQ(messages(), testing::Messages{"Uyarı: Merdane çapı pozitif bir sayı olmalı !"}) << what;
        EXPECT_EQ(p.focused(), "Form8.Text10") << what;
        EXPECT_EQ(results(), kReferenceResults) << what;
    }
}

TEST_F(SheetRollingFixture, EveryFieldWrongAtOnceIsReportedOneFieldPerClickInReadOrder) {
    // Lists the fields in the order the calculation reads them, each with a value and the message
    // it gives when wrong; Combo2 has no value.
    const testing::WrongField order[] = {
        {"Combo2", nullptr, "Malzeme seçimi geçerli değil !"},
        {"Text11", "37", "Çekme mukavemeti sayısal bir değer olmalı !"},
        {"Text2", "2", "Malzeme kalınlığı sayısal bir değer olmalı !"},
        {"Text3", "1,5", "Malzeme kalınlığı sayısal bir değer olmalı !"},
        {"Text1", "1000", "Sac kalınlığı sayısal bir değer olmalı !"},
        {"Text4", "1", "Çekme hızı sayısal bir sayı olmalı !"},
        {"Text10", "300", "Merdane çapı sayısal bir sayı olmalı !"},
        {"Text6", "1", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text8", "1,2", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text9", "0,9", "Efficiency must be a numerical value !"},
    };
    expectEveryFieldReportedInReadOrder(order, {"Text5", "Text7"}, kReferenceResults);
}

}  // namespace
}  // namespace zedezuva
