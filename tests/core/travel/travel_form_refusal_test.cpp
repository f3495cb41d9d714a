// The travel form's refusals: each entry in reading order, with its
// warning, its focus and the default a refused list text is put back to.

#include <gtest/gtest.h>

#include <string>

#include "travel_fixture.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::Texts;
using testing::TravelFixture;

// Each entry is checked on its own as a one-element span. fillValid restores a valid form before
// it, breakLater also breaks a later field, and the ten result boxes are passed along. "0,0009"
// m/s is refused as not positive because the speed keeps only three decimals and so becomes 0. A
// safety factor of 3 or 0,99 fails the range check with the "positive" text, an axle of 200,01
// exceeds the 200 mm wheel, and an efficiency of 1,01 is refused while 1 is accepted.
TEST_F(TravelFixture, EachFieldIsRefusedInOrderWithItsMessageAndFocus) {
    const testing::Refusal refusals[] = {
        {"Text2", "", "Tambur çapı sayısal bir değer olmalı !"},
        {"Text2", "1.5", "Lütfen . yerine , kullanın."},
        {"Text2", "0", "Tambur çapı pozitif bir değer olmalı !"},
        {"Text9", "x", "Teker çapı sayısal bir değer olmalı!"},
        {"Text9", "-200", "Teker çapı pozitif bir değer olmalı !"},
        {"Text1", "", "Toplam ağırlık sayısal bir değer olmalı !"},
        {"Text1", "0", "Toplam ağırlık pozitif bir değer olmalı !"},
        {"Text3", "a", "Açı sayısal bir değer olmalı !"},
        {"Text3", "90", "Açı 0-90 derece arasında olmalı !"},
        {"Text3", "-1", "Açı 0-90 derece arasında olmalı !"},
        {"Text4", "v", "Hız sayısal bir değer olmalı!"},
        {"Text4", "0,0009", "Hız pozitif bir değer olmalı!"},
        {"Text6", "", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text6", "0", "Tahvil oranı pozitif bir sayı olmalı !"},
        {"Text8", "s", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text8", "3", "Emniyet katsayısı pozitif bir değer olmalı !"},
        {"Text8", "0,99", "Emniyet katsayısı pozitif bir değer olmalı !"},
        {"Text10", "", "Mil çapı sayısal bir değer olmalı !!"},
        {"Text10", "200,01", "Mil çapı teker çapından ufak olmalı !"},
        {"Text10", "-1", "Mil çapı teker çapından ufak olmalı !"},
        {"Text13", "", "Efficiency must be a numerical value !"},
        {"Text13", "0.9", "Lütfen . yerine , kullanın."},
        {"Text13", "0", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text13", "1,01", "Verim 1'den küçük pozitif bir sayı olmalı!"},
    };
    // Unticking both estimates makes the axle and efficiency fields editable, so they can take the
    // wrong texts.
    click("Check1");
    click("Check2");
    auto fillValid = [this] {
        fillRope();
        type("Text10", "67");
        type("Text13", "0,90");
    };
    // A later field is broken too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        // An efficiency of 2 is refused as well; this is skipped when Text13 itself is the entry
        // under test, since it is the last field.
        if (std::string(r.field) != "Text13") type("Text13", "2");
    };
    fillValid();
    calculate();
    // The valid form must calculate first: 3,297 kW at 31 rpm.
    ASSERT_EQ(texts({"Text5", "Text7"}), (Texts{"3,297", "31"}));
    for (const testing::Refusal& r : refusals) {
        expectRefusedInOrder(
            {&r, 1}, fillValid, breakLater,
            {"Text5", "Text7", "Text12", "Text15", "Text16", "Text17", "Text18", "Text14", "Text20", "Text19"});
        // A refused click writes no axle back.
        EXPECT_EQ(text("Text10"), std::string(r.field) == "Text10" ? r.text : "67") << r.field << " " << r.text;
    }
}

// Every list and field holds "x" at once. Each click reports only the first wrong one in reading
// order and leaves Text5 empty; that control is then mended, so that the next click reaches the
// following one.
TEST_F(TravelFixture, WithEveryInputWrongTheRefusalsComeInReadingOrder) {
    // Lists and fields alike are broken at once; each click reports the first
    // one left, which is then mended.
    struct Step {
        const char* control;
        const char* good;
        const char* message;
    };
    const Step steps[] = {
        {"Combo1", "Halat ile çekme", "Uyarı: Tahrik şekli doğru seçilmemiş"},
        {"Combo2", "Tek donam", "Uyarı: Donam sayısı geçerli bir seçim değil !"},
        {"Text2", "300", "Uyarı: Tambur çapı sayısal bir değer olmalı !"},
        {"Text9", "200", "Uyarı: Teker çapı sayısal bir değer olmalı!"},
        {"Text1", "5000", "Uyarı: Toplam ağırlık sayısal bir değer olmalı !"},
        {"Text3", "5", "Uyarı: Açı sayısal bir değer olmalı !"},
        {"Text4", "0,5", "Uyarı: Hız sayısal bir değer olmalı!"},
        {"Text6", "1", "Uyarı: Tahvil oranı sayısal bir değer olmalı !"},
        {"Text8", "1,2", "Uyarı: Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Combo3", "Çelik - Çelik", "Message: Ray-Teker malzemesi geçerli bir seçim değil !"},
        {"Combo4", "İdeal", "Message: Ray durumu geçerli bir seçim değil"},
        {"Text10", "67", "Uyarı: Mil çapı sayısal bir değer olmalı !!"},
        {"Combo5", "Bilyalı / Masuralı", "Uyarı: Yataklama geçerli bir seçim değil !"},
        {"Text13", "0,9", "Uyarı: Efficiency must be a numerical value !"},
    };
    click("Check1");
    click("Check2");
    for (const Step& s : steps) type(s.control, "x");
    for (const Step& s : steps) {
        calculate();
        EXPECT_EQ(messages(), Messages{s.message}) << s.control;
        EXPECT_EQ(text("Text5"), "") << s.control;
        type(s.control, s.good);
    }
    // Once all fourteen controls are mended, the rope trolley calculates again.
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text5"), "3,297");
}

// A list text must match an item exactly: a different case, missing spaces, an unknown word and an
// empty text are all refused. The text goes back to the first item and index 0, no focus is
// requested, and Text5 keeps 3,297 although the mass changed to 6000 kg.
TEST_F(TravelFixture, ListTextsThatAreNoItemsAreRefusedAndPutBack) {
    struct Case {
        const char* list;
        const char* typed;
        const char* message;
        const char* putBack;
    };
    const Case cases[] = {
        {"Combo1", "halat ile çekme", "Uyarı: Tahrik şekli doğru seçilmemiş", "Halat ile çekme"},
        {"Combo2", "Tek Donam", "Uyarı: Donam sayısı geçerli bir seçim değil !", "Tek donam"},
        {"Combo3", "Çelik-Çelik", "Message: Ray-Teker malzemesi geçerli bir seçim değil !", "Çelik - Çelik"},
        {"Combo4", "Temiz", "Message: Ray durumu geçerli bir seçim değil", "İdeal"},
        {"Combo5", "", "Uyarı: Yataklama geçerli bir seçim değil !", "Bilyalı / Masuralı"},
    };
    fillRope();
    calculate();
    ASSERT_EQ(text("Text5"), "3,297");
    for (const Case& c : cases) {
        // A refusal in the first list wins over one in the later list.
        if (std::string(c.list) != "Combo5") type("Combo5", "x");
        type(c.list, c.typed);
        type("Text1", "6000");
        // Any earlier focus request is cleared, so the check below sees only this click's request.
        p.app.takeFocusRequest();
        calculate();
        EXPECT_EQ(messages(), Messages{c.message}) << c.list;
        const auto noted = p.app.takeRefusal();
        ASSERT_TRUE(noted) << c.list;
        EXPECT_EQ(noted->control, c.list);
        EXPECT_EQ(text(c.list), c.putBack);
        EXPECT_EQ(at(c.list).listIndex, 0);
        EXPECT_FALSE(p.app.focusRequest().has_value()) << c.list;
        EXPECT_EQ(text("Text5"), "3,297");
        type("Combo5", "Bilyalı / Masuralı");
        type("Text1", "5000");
    }
    // After the text was put back a second click passes.
    type("Combo4", "kirli");
    calculate();
    messages();
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text5"), "3,297");
}

// The wheel drive greys the reeving list but still validates its text: "Tek" is refused and put
// back to "Tek donam", and the second click gives 0,076 kW for 1000 kg.
TEST_F(TravelFixture, WheelDriveStillChecksTheGreyedReeving) {
    type("Combo2", "Tek");
    fillLevelWheel("1000");
    ASSERT_FALSE(at("Combo2").enabled);
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Donam sayısı geçerli bir seçim değil !"});
    EXPECT_EQ(text("Combo2"), "Tek donam");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text5"), "0,076");
}

TEST_F(TravelFixture, RefusedDisabledFieldLeavesTheFocusWhereItWas) {
    // The wheel drive greys the drum field; typing the rope drive back does
    // not enable it, yet the calculation then reads it.
    choose("Combo1", 1);
    type("Combo1", "Halat ile çekme");
    fillRope();
    p.app.takeFocusRequest();
    // The drum field is read and refused, but because it is disabled no focus is requested and no
    // result is written.
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Tambur çapı sayısal bir değer olmalı !"});
    EXPECT_FALSE(p.app.focusRequest().has_value());
    EXPECT_EQ(text("Text5"), "");
}

}  // namespace
}  // namespace zedezuva
