// The rotary table form's refusals: each check in reading order, with its
// warning, its focus and the default a refused list text is put back to.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rotary_table_fixture.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::TableFixture;

// Each refusal runs alone over a refilled example, with the next refusal's text and a bad start-up
// time as later failures. Afterwards, a refused list must read its default from resets.
TEST_F(TableFixture, EachCheckRefusesInOrderWithItsMessageFocusAndReset) {
    // Entries follow the form's check order for the default kind: thrust bearing, centre drive and
    // the load at the centre.
    const testing::Refusal refusals[] = {
        {"Combo1", "Eksenel", "Lütfen geçerli bir tabla türü seçiniz!"},
        {"Combo3", "bilyalı / masuralı", "Lütfen geçerli bir yataklama türü seçiniz!"},
        {"Combo4", "merkezde", "Lütfen geçerli bir yük pozisyonu seçiniz!"},
        {"Text10", "", "Tabla çapı sayısal bir değer olmalı!"},
        {"Text10", "1.000", "Lütfen . yerine , kullanın."},
        {"Text10", "0", "Tabla çapı pozitif bir değer olmalı!"},
        {"Text12", "a", "Merkez yükü en büyük çapı sayısal bir değer olmalı!"},
        {"Text12", "-1", "Merkez yükü en büyük çapı pozitif bir değer olmalı!"},
        {"Text2", "", "Eksenel yatak çapı sayısal bir değer olmalı!"},
        {"Text2", "0", "Eksenel yatak çapı pozitif bir değer olmalı!"},
        {"Text18", "", "Tabla devri sayısal bir değer olmalı!"},
        {"Text18", "0", "Tabla devri pozitif bir sayı olmalı!"},
        {"Text6", "", "Tahvil sayısal bir değer olmalı!"},
        {"Text6", "0", "Tahvil pozitif bir değer olmalı!"},
        {"Text8", "", "Emniyet katsayısı sayısal bir değer olmalı!"},
        {"Text8", "0,99", "Emniyet katsayısı sayısal 1-3 aralığında olmalı!"},
        {"Text8", "3,01", "Emniyet katsayısı sayısal 1-3 aralığında olmalı!"},
        {"Text1", "", "Ağırlık sayısal bir değer olmalı!"},
        {"Text1", "0", "Ağırlık pozitif bir değer olmalı!"},
        {"Text11", "", "Tabla ağırlık sayısal bir değer olmalı!"},
        {"Text11", "0", "Tabla ağırlık pozitif bir değer olmalı!"},
        {"Text3", "", "Tahrik verimi sayısal bir değer olmalı!"},
        {"Text3", "0", "Tahrik verimi 1'den küçük pozitif bir değer olmalı!"},
        {"Text3", "1,01", "Tahrik verimi 1'den küçük pozitif bir değer olmalı!"},
        {"Text19", "", "Kalkış zamanı sayısal bir değer olmalı!"},
        {"Text19", "0", "Kalkış zamanı 0-5 sn aralığında olmalı"},
        {"Text19", "5,01", "Kalkış zamanı 0-5 sn aralığında olmalı"},
    };
    // List refusals put the list's default back.
    const std::map<std::string, std::string> resets{
        {"Combo1", "Eksenel yataklı-Merkezden tahrik"}, {"Combo3", "Bilyalı / Masuralı"}, {"Combo4", "Merkezde"}};
    // The next check and the last field fail too: only the first refusal is
    // reported, which also holds the checks in their order.
    auto breakLater = [&](const testing::Refusal& r) {
        // The pointer difference gives r's index. This holds because r is always an element of
        // refusals, passed in as a span of one.
        const std::size_t next = static_cast<std::size_t>(&r - refusals) + 1;
        if (next < std::size(refusals)) type(refusals[next].field, refusals[next].text);
        // Text19 9 lies above its 0-5 range, which is the last check, so it fails after every
        // earlier field; a refusal on Text19 itself gets no such text.
        if (std::string(r.field) != "Text19") type("Text19", "9");
    };
    fillExample();
    calculate();
    // 0,031 confirms that the example passes before any field is broken.
    ASSERT_EQ(text("Text5"), "0,031");
    for (const testing::Refusal& r : refusals) {
        expectRefusedInOrder({&r, 1}, [this] { fillExample(); }, breakLater, {"Text5", "Text7", "Text13"});
        // Text refusals have no entry in resets and are not checked for a reset here.
        if (resets.count(r.field)) {
            EXPECT_EQ(text(r.field), resets.at(r.field));
        }
    }
}

// Kind 5 with the load off centre enables every field in the array, and each refusal must be
// reported before the empty table speed.
TEST_F(TableFixture, FieldsOfTheWheelKindsAndOffCentreLoadAreRefusedInTurn) {
    const testing::Refusal refusals[] = {
        {"Combo2", "çelik", "Lütfen geçeli bir malzeme kombinasyonu seçiniz"},
        {"Text9", "", "Yan yük çapı sayısal bir değer olmalı!"},
        {"Text9", "0", "Yan yük çapı pozitif bir değer olmalı!"},
        {"Text4", "", "Tahrik tekeri/dişlisi çapı sayısal bir değer olmalı!"},
        {"Text4", "0", "Tahrik tekeri/dişlisi çapı pozitif bir değer olmalı!"},
        {"Text14", "", "Tahrik tekeri/dişlisi çapsal pozisyonu sayısal bir değer olmalı!"},
        {"Text14", "0", "Tahrik tekeri/dişlisi çapsal pozisyonu pozitif bir değer olmalı!"},
        {"Text15", "", "Teker çapı sayısal bir değer olmalı!"},
        {"Text15", "0", "Destek teker çapı pozitif bir değer olmalı!"},
        {"Text16", "", "Destek tekeri yataklama çapı sayısal bir değer olmalı!"},
        {"Text16", "0", "Destek tekeri yataklama çapı pozitif bir değer olmalı!"},
        {"Text17", "", "Destek tekerleri çapsal pozisyonu sayısal bir değer olmalı!"},
        {"Text17", "0", "Destek tekerleri çapsal pozisyonu pozitif bir değer olmalı!"},
    };
    // Index 5 is Teker destekli-Yandan tahrikli (1), and index 1 of Combo4 is Merkez dışında.
    choose("Combo1", 5);
    choose("Combo4", 1);
    // The table speed is left empty, so that no click gets a result.
    auto fill = [this] {
        fillExample();
        typeAll({{"Combo2", "Çelik üzerine çelik"},
                 {"Text9", "500"},
                 {"Text4", "200"},
                 {"Text14", "900"},
                 {"Text15", "250"},
                 {"Text16", "60"},
                 {"Text17", "1600"},
                 {"Text10", "1000"},
                 {"Text18", ""}});
    };
    // No last-field break is needed here: the empty Text18 already fails after each of these
    // checks.
    auto breakNext = [&](const testing::Refusal& r) {
        const std::size_t next = static_cast<std::size_t>(&r - refusals) + 1;
        if (next < std::size(refusals)) type(refusals[next].field, refusals[next].text);
    };
    fill();
    calculate();
    // Proves that the fill alone is refused, so no refusal below can arrive together with a
    // result.
    ASSERT_EQ(text("Text5"), "");
    // The whole array is passed at once, unlike the one-by-one loop in the first test.
    expectRefusedInOrder(refusals, fill, breakNext, {"Text5"});
    // Combo2 holds the text typed by fill, not the refused çelik.
    EXPECT_EQ(text("Combo2"), "Çelik üzerine çelik");
}

TEST_F(TableFixture, TypedKindIsComputedWhileItsFieldsStayGreyed) {
    // The fields of the typed kind were never enabled: their refusal still
    // reports, and nothing fails.
    fillExample();
    // Typing the kind is no pick, so Text15 stays greyed, yet the calculation follows the typed
    // wheel kind and refuses Text15 with the same warning as an empty Text15.
    type("Combo1", "Teker destekli-Merkez tahrik");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Teker çapı sayısal bir değer olmalı!"});
    EXPECT_FALSE(at("Text15").enabled);
    // No result is written when the refusal comes from a greyed field.
    EXPECT_EQ(text("Text5"), "");
}

}  // namespace
}  // namespace zedezuva
