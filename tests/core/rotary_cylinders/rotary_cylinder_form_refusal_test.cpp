// The rotary cylinder form's refusals: each check in reading order, with its
// warning, its focus (none for the surface state) and the default a refused
// list text is put back to.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rotary_cylinder_fixture.h"

namespace zedezuva {
namespace {

using testing::CylinderFixture;
using testing::Messages;
using Texts = std::map<std::string, std::string>;

// Each round rebuilds the passing example and types the next case's texts and an out-of-range
// efficiency as later failures, then this case's own texts. It expects one warning, the case's
// focus, its list reset and unchanged results.
TEST_F(CylinderFixture, ChecksRefuseInOrderWithMessageFocusAndReset) {
    struct Case {
        Texts texts;
        const char* message;
        const char* focus;  // null: the focus is not moved
        // When set, the typed text of this field must read resetTo after the refusal; every other
        // typed text must stay as typed.
        const char* field;  // a list put back to its default, or null
        const char* resetTo;
    };
    // Cases follow the form's check order, and each one's texts are also typed as the later
    // failure of the case before it.
    const Case cases[] = {
        {{{"Combo1", "destek tekeri"}}, "Geçerli bir tahrik yeri seçiniz !", "Combo1", "Combo1", "Destek Tekeri"},
        {{{"Combo5", "ideal"}, {"Combo4", "x"}},
         "Teker-silindir durumu geçerli bir seçim değil !",
         nullptr,
         "Combo5",
         "İdeal"},
        {{{"Combo3", "Kayar"}}, "Geçerli bir yataklama cinsi seçiniz !", "Combo3", "Combo3", "Bilyalı / Masuralı"},
        {{{"Combo4", "Çelik"}}, "Select a valid material type!", "Combo4", "Combo4", "Çelik-Çelik"},
        {{{"Text10", ""}}, "Teker çapı sayısal bir değer olmalı !", "Text10", nullptr, nullptr},
        {{{"Text10", "0"}}, "Teker çapı pozitif bir değer olmalı!", "Text10", nullptr, nullptr},
        {{{"Text10", "0,66"}, {"Combo5", "Deformasyonlu ve kumlu"}},
         "Teker çapı pozitif bir değer olmalı!",
         "Text10",
         nullptr,
         nullptr},
        {{{"Text12", "a"}}, "Destek açısı sayısal bir değer olmalı !", "Text12", nullptr, nullptr},
        {{{"Text12", "90,01"}}, "Destek açısı pozitif bir değer olmalı !", "Text12", nullptr, nullptr},
        {{{"Text12", "-1"}}, "Destek açısı pozitif bir değer olmalı !", "Text12", nullptr, nullptr},
        {{{"Text9", ""}}, "Yataklama çapı sayısal bir değer olmalı !", "Text9", nullptr, nullptr},
        {{{"Text9", "0"}}, "Yataklama çapı pozitif bir değer olmalı !", "Text9", nullptr, nullptr},
        {{{"Text2", "1.000"}}, "Lütfen . yerine , kullanın.", "Text2", nullptr, nullptr},
        {{{"Text2", "0"}}, "Silindir çapı pozitif bir değer olmalı !", "Text2", nullptr, nullptr},
        {{{"Text4", ""}}, "Silindir devri sayısal bir değer olmalı !", "Text4", nullptr, nullptr},
        {{{"Text4", "0"}}, "Silindir devri pozitif bir değer olmalı !", "Text4", nullptr, nullptr},
        {{{"Text6", ""}}, "Tahvil oranı sayısal bir değer olmalı !", "Text6", nullptr, nullptr},
        {{{"Text6", "0"}}, "Tahvil oranı pozitif bir sayı olmalı !", "Text6", nullptr, nullptr},
        {{{"Text8", ""}}, "Emniyet katsayısı sayısal bir değer olmalı !", "Text8", nullptr, nullptr},
        {{{"Text8", "3"}}, "Emniyet katsayısı pozitif bir değer olmalı !", "Text8", nullptr, nullptr},
        {{{"Text8", "0,99"}}, "Emniyet katsayısı pozitif bir değer olmalı !", "Text8", nullptr, nullptr},
        {{{"Combo2", "2/8"}}, "Doluluk oranı geçerli bir seçim değil !", "Combo2", "Combo2", "2/8 dolu,ince cidarlı"},
        {{{"Text1", ""}}, "Yük ağırlığı sayısal bir değer olmalı !", "Text1", nullptr, nullptr},
        {{{"Text1", "-1"}}, "Yük ağırlığı pozitif bir değer olmalı !", "Text1", nullptr, nullptr},
        {{{"Text11", ""}}, "Silindir ağırlığı sayısal bir değer olmalı !", "Text11", nullptr, nullptr},
        {{{"Text11", "-1"}}, "Silindir ağırlığı pozitif bir değer olmalı !", "Text11", nullptr, nullptr},
        {{{"Text3", ""}}, "Efficiency must be a numerical value !", "Text3", nullptr, nullptr},
        {{{"Text3", "0"}}, "Verim 0-1 aralığında olmalı !", "Text3", nullptr, nullptr},
        {{{"Text3", "1,01"}}, "Verim 0-1 aralığında olmalı !", "Text3", nullptr, nullptr},
    };
    fillWheelExample();
    // This baseline run fills the results that every refused calculation must leave in place;
    // 16,023 confirms that the example itself passes.
    calculate();
    const auto before = results();
    ASSERT_EQ(before[0], "16,023");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        fillWheelExample();
        // fillWheelExample types only text boxes, so the lists are typed back to their defaults
        // here, undoing texts such as Combo4 x left by an earlier case.
        typeAll({{"Combo1", "Destek Tekeri"},
                 {"Combo3", "Bilyalı / Masuralı"},
                 {"Combo4", "Çelik-Çelik"},
                 {"Combo5", "İdeal"},
                 {"Combo2", "2/8 dolu,ince cidarlı"}});
        // The next check and the last field fail too: only the first refusal
        // is reported, which also holds the checks in their order.
        if (i + 1 < std::size(cases)) typeAll(cases[i + 1].texts);
        // Efficiency 2 breaks the last check, so every earlier case also proves that the
        // calculation stops at its own refusal.
        if (c.texts.count("Text3") == 0) type("Text3", "2");
        // The case's own texts are typed last, so they win where the next case touches the same
        // field, e.g. Text10 empty over the next case's Text10 0.
        typeAll(c.texts);
        // Pending focus requests and earlier boxes are drained so that the checks below see only
        // this calculation.
        p.app.takeFocusRequest();
        messages();
        calculate();
        // Names the case by the first field in map order: {Combo5 ideal, Combo4 x} is labelled
        // Combo4 x.
        const std::string label = c.texts.begin()->first + " " + c.texts.begin()->second;
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << label;
        // A null focus expects the empty string, which focused() also returns when no new request
        // follows the cleared one.
        EXPECT_EQ(p.focused(), c.focus ? std::string("Form6.") + c.focus : "") << label;
        // Only the refused list is put back; nothing else is emptied or reset.
        for (const auto& [field, typed] : c.texts) {
            // In the surface-state case, Combo5 must read İdeal while Combo4 keeps x.
            EXPECT_EQ(text(field), c.field && field == c.field ? c.resetTo : typed) << label << " " << field;
        }
        EXPECT_EQ(results(), before) << label << ": results stay as they were";
    }
}

}  // namespace
}  // namespace zedezuva
