/*
 * Drives WireDrawingForm through the metal-form fixture: first its design (name, caption, size,
 * label links, control places), then calculations from a reference station read back from the
 * three result fields. Refusal tests break one field at a time, overflow a result, or break every
 * field at once, and expect one warning per click, focus on the field blamed and the last good
 * results still shown. Fields are addressed by control name; Text12, Text5 and Text7 hold the
 * shown flow stress, power and speed.
 */
#include <gtest/gtest.h>

#include "shell/metal_form_fixture.h"
#include "wire_drawing/wire_drawing_form.h"

namespace zedezuva {
namespace {

using testing::Fields;
using testing::Texts;

// The reference station: St37, d0 2, d1 1,6, v 10, α 6, D 500.
const Fields kReference{{"Text2", "2"},    {"Text3", "1,6"}, {"Text4", "10"},  {"Text1", "6"},
                        {"Text10", "500"}, {"Text6", "1"},   {"Text8", "1,2"}, {"Text9", "0,9"}};
// The shown results of that case: 22, 3,84 and 382.
const Texts kReferenceResults{"22", "3,84", "382"};

// Adds a reference fill and reads the results in the fixed order flow stress, power, speed.
struct WireDrawingFixture : testing::MetalFormFixture<WireDrawingForm> {
    void fillReference() { fill(kReference); }
    Texts results() const { return texts({"Text12", "Text5", "Text7"}); }
};

// Besides the design values, focus must start on the material list Combo2.
TEST_F(WireDrawingFixture, OpensWithItsDesign) {
    EXPECT_EQ(form().name(), "Form7");
    EXPECT_EQ(form().caption(), "DORVAK ZADEDEDE - Soğuk Tel Çekme");
    EXPECT_EQ(form().widthTwips(), 10605);
    EXPECT_EQ(form().heightTwips(), 6200);
    EXPECT_EQ(form().control("Label1").caption, "Soğuk Tek Çekme");
    EXPECT_EQ(p.focused(), "Form7.Combo2");
    const std::pair<const char*, const char*> labels[] = {
        {"Combo2", "Malzeme"},
        {"Text11", "Çekme mukavemeti kg/mm^2"},
        {"Text12", "0,2% Akma mukavemeti kg/mm^2"},
        {"Text2", "Giriş tel çapı d [mm]"},
        {"Text3", "Çıkış tel çapı [mm]"},
        {"Text4", "Tel çıkış hızı v [m/s]"},
        {"Text1", "Matris açısı  [derece]"},
        {"Text10", "Sarım tambur çapı [mm]"},
        {"Text6", "Tambur ile redüktör arası tahvil"},
        {"Text8", "Emniyet katsayısı"},
        {"Text9", "Toplam verim"},
        {"Text5", "Gerekli güç [kW]"},
        {"Text7", "Gerekli devir [d/d]"},
    };
    // Each label is found through its field's buddy name, so a label attached to the wrong field
    // fails here.
    for (const auto& [field, label] : labels)
        EXPECT_EQ(form().control(form().control(field).buddy).caption, label) << field;
    expectSharedDesignState();
}

TEST_F(WireDrawingFixture, ControlsStandAtTheirDesignedPlaces) {
    struct Place {
        const char* control;
        int left, top;
    };
    const Place places[] = {
        {"Label1", 180, 45},
        {"Combo2", 2220, 420},
        {"Text11", 2760, 840},
        {"Text12", 2760, 1260},
        {"Text2", 2220, 1740},
        {"Text3", 2220, 2160},
        {"Text4", 2220, 2640},
        {"Text1", 2220, 3120},
        {"Text10", 2220, 3600},
        {"Text6", 2220, 4080},
        {"Text8", 2220, 4560},
        {"Text9", 5940, 3300},
        {"Text5", 2880, 5085},
        {"Text7", 7605, 5085},
        {"Picture1", 4080, 420},
        {"Command1", 9480, 420},
        {"Command2", 9480, 1680},
        {"Command3", 9480, 2790},
        // The labels that have places of their own, unlike those centred on
        // their fields.
        {"Label12", 4080, 3360},
        {"Label13", 480, 5100},
        {"Label14", 5400, 5100},
    };
    // Only left and top are compared here; the sizes that matter are checked below.
    for (const Place& place : places) {
        const TwipsRect r = form().control(place.control).rect;
        EXPECT_EQ(r.left, place.left) << place.control;
        EXPECT_EQ(r.top, place.top) << place.control;
    }
    // Each placed label still ends before its field.
    EXPECT_LE(form().control("Label12").rect.left + form().control("Label12").rect.width, 5940);
    // Label13 at 480 must end by 2880, where Text5 begins, and Label14 at 5400 by 7605, where
    // Text7 begins.
    EXPECT_LE(form().control("Label13").rect.left + form().control("Label13").rect.width, 2880);
    EXPECT_LE(form().control("Label14").rect.left + form().control("Label14").rect.width, 7605);
    const TwipsRect picture = form().control("Picture1").rect;
    EXPECT_EQ(picture.width, 5175);
    EXPECT_EQ(picture.height, 2715);
    // The three buttons are squares of 855 twips.
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        EXPECT_EQ(form().control(button).rect.width, 855) << button;
        EXPECT_EQ(form().control(button).rect.height, 855) << button;
    }
}

// Each case starts from the reference and changes one field, so every result difference comes from
// that field alone.
TEST_F(WireDrawingFixture, AcceptedEntriesGiveTheirResults) {
    struct Case {
        const char* field;
        const char* text;
        Texts results;  // Text12, Text5, Text7
    };
    // Worked from the reference 3,84 kW: strength 45 gives 3,842 · 45 / 37 = 4,67; safety 5 gives
    // 3,842 / 1,2 · 5 = 16,01; efficiency 1 gives 3,842 · 0,9 = 3,46; ratio 2 doubles 381,97 to
    // 763,9. Only Text6 moves the speed.
    const Case cases[] = {
        {"Text2", "2", {"22", "3,84", "382"}},
        {"Text11", "45", {"27", "4,67", "382"}},
        // Two decimals on the speed too: the third is cut off.
        {"Text4", "10,009", {"22", "3,84", "382"}},
        // The die's half angle just below a flat die, and a very steep one.
        {"Text1", "89", {"22", "5,14", "382"}},
        {"Text1", "0,5", {"22", "15,7", "382"}},
        {"Text8", "0,5", {"22", "1,6", "382"}},
        {"Text8", "5", {"22", "16,01", "382"}},
        {"Text9", "1", {"22", "3,46", "382"}},
        {"Text6", "2", {"22", "3,84", "763,9"}},
    };
    choose("Combo2", 11);  // "Kendi değerim": the strength becomes editable
    for (const Case& c : cases) {
        // Refilled on every pass so the previous case's entry does not carry over.
        fillReference();
        type("Text11", "37");
        type(c.field, c.text);
        calculate();
        // An accepted entry must raise no warning at all.
        EXPECT_EQ(messages(), testing::Messages{}) << c.field << " " << c.text;
        EXPECT_EQ(results(), c.results) << c.field << " " << c.text;
    }
}

TEST_F(WireDrawingFixture, EachRefusalWarnsFocusesItsFieldAndKeepsTheResults) {
    // The outlet diameter must be below the inlet, so 0 gets the order message rather than the
    // positive one; a speed of 0,001 is refused as not positive because only two decimals are
    // kept.
    const testing::Refusal refusals[] = {
        {"Text11", "", "Çekme mukavemeti sayısal bir değer olmalı !"},
        {"Text11", "0", "Çekme mukavemeti pozitif bir değer olmalı !"},
        {"Text2", "d", "Tel çapı sayısal bir değer olmalı !"},
        {"Text2", "2.0", "Lütfen . yerine , kullanın."},
        {"Text2", "-2", "Tel çapı pozitif bir değer olmalı !"},
        {"Text3", "", "Tel çapı sayısal bir değer olmalı !"},
        {"Text3", "0", "Tel çıkış çapı, girişten ufak olmalı !"},
        {"Text3", "2", "Tel çıkış çapı, girişten ufak olmalı !"},
        {"Text3", "2,5", "Tel çıkış çapı, girişten ufak olmalı !"},
        {"Text4", "hızlı", "Tel çıkış hızı sayısal bir değer olmalı !"},
        {"Text4", "0,001", "Tel hızı pozitif bir değer olmalı !"},
        {"Text1", "", "Matris açısı sayısal bir değer olmalı !"},
        {"Text1", "0", "Matris açısı pozitif bir değer olmalı !"},
        // A die's half angle is below 90 degrees; beyond it the power turns
        // negative and near 180 it grows without bound.
        {"Text1", "90", "Matris açısı pozitif bir değer olmalı !"},
        {"Text1", "180", "Matris açısı pozitif bir değer olmalı !"},
        {"Text10", "x", "Tambur çapı sayısal bir değer olmalı !"},
        {"Text10", "0", "Tambur çapı pozitif bir değer olmalı !"},
        {"Text6", "", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text6", "-1", "Tahvil oranı pozitif bir sayı olmalı !"},
        {"Text8", "", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text8", "0", "Emniyet katsayısı pozitif bir değer olmalı !"},
        {"Text9", "", "Efficiency must be a numerical value !"},
        {"Text9", "0.9", "Lütfen . yerine , kullanın."},
        {"Text9", "0", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text9", "1,01", "Verim 1'den küçük pozitif bir sayı olmalı!"},
    };
    // Restores the reference entries and the strength of 37 before each refusal.
    auto fill = [this] {
        fillReference();
        type("Text11", "37");
    };
    // The efficiency, read last, is broken too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        // An efficiency of 2 is above 1 and so refused too; it is left out when Text9 is the case
        // itself, since typing it would overwrite the entry under test.
        if (std::string(r.field) != "Text9") type("Text9", "2");
    };
    choose("Combo2", 11);  // "Kendi değerim": the strength becomes editable
    fill();
    calculate();
    // Every refusal is checked against these results staying in place, so nothing more is
    // meaningful if the reference does not compute.
    ASSERT_EQ(results(), kReferenceResults);
    expectRefusedInOrder(refusals, fill, breakLater, {"Text12", "Text5", "Text7"});
}

// Overflowing entries never show "Inf" or "NaN": a flow stress or power that
// is no number is refused as the inlet diameter, a speed as the drum diameter.
TEST_F(WireDrawingFixture, OverflowingResultsAreRefusedAsTheDiameterBehindThem) {
    // Entries written over the reference, the field that must get focus, and the warning without
    // its prefix.
    struct Case {
        Fields changed;  // over the reference entries
        const char* focus;
        const char* message;
    };
    // An outlet of 1e199 keeps the inlet of 1e200 larger, so the entries pass and only the result
    // overflows; a drum of 1e-305 gives a speed of 10 · 60000 / (π · 1e-305) ≈ 1,9e310, beyond the
    // largest double.
    const Case cases[] = {
        {{{"Text3", "1e199"}, {"Text2", "1e200"}}, "Text2", "Tel çapı pozitif bir değer olmalı !"},
        {{{"Text10", "1e-305"}}, "Text10", "Tambur çapı pozitif bir değer olmalı !"},
    };
    // These results must still be shown after every refused case.
    fillReference();
    calculate();
    ASSERT_EQ(results(), kReferenceResults);
    for (const Case& c : cases) {
        fillReference();
        for (const auto& [field, text] : c.changed) type(field, text);
        // Read and dropped so the later comparison sees only this calculation's warning.
        messages();
        calculate();
        // The warning carries the "Uyarı: " prefix and focus is named with the form, Form7.
        EXPECT_EQ(messages(), testing::Messages{std::string("Uyarı: ") + c.message}) << c.focus;
        EXPECT_EQ(p.focused(), std::string("Form7.") + c.focus);
        EXPECT_EQ(results(), kReferenceResults) << c.focus;
    }
}

TEST_F(WireDrawingFixture, EveryFieldWrongAtOnceIsReportedOneFieldPerClickInReadOrder) {
    // Each entry names a field, the valid text that repairs it (none for the list) and the warning
    // expected while it is the first wrong field; Text2 and Text3 share a message, so only their
    // order tells their reports apart.
    const testing::WrongField order[] = {
        {"Combo2", nullptr, "Malzeme seçimi geçerli değil !"},
        {"Text11", "37", "Çekme mukavemeti sayısal bir değer olmalı !"},
        {"Text2", "2", "Tel çapı sayısal bir değer olmalı !"},
        {"Text3", "1,6", "Tel çapı sayısal bir değer olmalı !"},
        {"Text4", "10", "Tel çıkış hızı sayısal bir değer olmalı !"},
        {"Text1", "6", "Matris açısı sayısal bir değer olmalı !"},
        {"Text10", "500", "Tambur çapı sayısal bir değer olmalı !"},
        {"Text6", "1", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text8", "1,2", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text9", "0,9", "Efficiency must be a numerical value !"},
    };
    expectEveryFieldReportedInReadOrder(order, {"Text12", "Text5", "Text7"}, kReferenceResults);
}

}  // namespace
}  // namespace zedezuva
