/*
 * Drives the conveyor form (Form3) through the fixture and the test program, the way a user would:
 * typing into fields, picking list items and clicking buttons, then reading back texts, focus,
 * pictures and the messages shown. The tests cover the form's layout and defaults when it opens,
 * and how the load-type and design lists enable, grey and empty fields. They also cover the order
 * in which Hesapla (Command1) reads and refuses its entries, the worked power and speed results,
 * and how the capacity and start-up dialogs open, take values and unload. A refusal shows exactly
 * one message starting with "Uyarı: " and writes no new results.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "conveyor_fixture.h"
#include "conveyors/conveyor_capacity_form.h"
#include "conveyors/conveyor_startup_form.h"

namespace zedezuva {
namespace {

using testing::ConveyorFixture;
using testing::CurrentFolder;
using testing::Messages;
using testing::Program;
using testing::TempFolder;
using testing::Texts;

// Combo4's items in list order. Index 0 is the rubber belt on rollers, 1 the plastic belt on
// sheet, and 2 to 4 are drag chains; the tests pick designs by these indices.
const Texts kDesigns = {"Lastik bantlı merdaneli konveyör", "Saç levha üzerinde plastik bantlı konveyör",
                        "Çelik üzerinde çelik sürükleyen zincirli konveyör",
                        "Çelik üzerinde tahta sürükleyen zincirli konveyör",
                        "Çelik üzerinde plastik sürükleyen zincirli konveyör"};

// Right after opening, only Form3 is loaded and Text1 has focus. uygdrive must equal the first two
// characters of the non-empty uygpath.
TEST_F(ConveyorFixture, OpensWithItsLayoutDefaultsAndFocusInTheAngle) {
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Konveyörler");
    EXPECT_EQ(form().widthTwips(), 10600);
    EXPECT_EQ(form().heightTwips(), 7200);
    EXPECT_EQ(p.loaded(), Texts{"Form3"});
    EXPECT_EQ(p.focused(), "Form3.Text1");
    EXPECT_FALSE(form().uygpath().empty());
    EXPECT_EQ(form().uygdrive(), form().uygpath().substr(0, 2));
    EXPECT_EQ(form().control("Label1").caption, "Konveyörler");

    // One input's expected position in twips, the caption of its buddy label, and its text when
    // the form opens.
    struct Field {
        const char* name;
        int left, top;
        const char* label;
        const char* text;
    };
    const Field fields[] = {
        {"Combo2", 3195, 540, "Yük tipi", "Dökme yük"},
        {"Text1", 3195, 1050, "Eğim açısı [derece]", ""},
        {"Text4", 3195, 1530, "Yük hızı v [m/s]", ""},
        {"Text3", 3195, 2025, "Kapasite  [t/saat]", ""},
        {"Text11", 3195, 2475, "Metre başına bant ağırlığı  [kg/m]", ""},
        {"Text18", 3195, 3015, "Makaraların çapı [mm]", ""},
        {"Text17", 3195, 3510, "Makaraların yataklama çapı [mm]", ""},
        {"Text12", 3195, 3975, "Konveyör uzunluğu [m]", ""},
        {"Text2", 3195, 4455, "Tahrik tamburu çapı  D [mm]", ""},
        {"Text6", 3195, 4950, "Tahrik sistemi ile tahrik tamburu arasındaki tahvil", "1"},
        {"Combo4", 6120, 90, "Konveyör tipi", "Lastik bantlı merdaneli konveyör"},
        {"Text13", 7410, 2925, "Tek parça yükün ağırlığı  [kg]", ""},
        {"Text14", 7410, 3381, "Yükler arası minimum mesafe [m]", ""},
        {"Combo1", 7440, 3825, "Destek makaraları yataklaması", "Bilyalı / Masuralı"},
        {"Combo3", 7410, 4230, "Ortam durumu", "Temiz"},
        {"Text8", 7410, 4680, "Emniyet katsayısı", "1,2"},
        {"Text9", 7410, 5085, "Tahrik verimi", "0,8"},
        {"Text5", 3600, 5670, "Gerekli Güç [kW]", ""},
        {"Text7", 3615, 6075, "Gerekli Devir [d/d]", ""},
        {"Text15", 6165, 6075, "Kalkış zamanı [s]", ""},
        {"Text16", 8775, 6075, "Seçilen Güç [kW]", ""},
    };
    for (const Field& f : fields) {
        const Control& c = form().control(f.name);
        EXPECT_EQ(c.rect.left, f.left) << f.name;
        EXPECT_EQ(c.rect.top, f.top) << f.name;
        // Each control's buddy names the label beside it, so the label text is read through the
        // buddy rather than by a fixed name.
        EXPECT_EQ(form().control(c.buddy).caption, f.label) << f.name;
        EXPECT_EQ(c.text, f.text) << f.name;
    }
    EXPECT_EQ(form().control("Combo4").rect.width, 4065);

    const std::pair<const char*, Texts> lists[] = {
        {"Combo2", {"Dökme yük", "Parçalı yük"}},
        {"Combo3", {"Tozlu", "Temiz", "Çok Temiz"}},
        {"Combo1", {"Bilyalı / Masuralı", "Kayar yataklı", "Kuru sürtünme"}},
        {"Combo4", kDesigns},
    };
    // Items must match exactly and in order. The shown text must be the item at listIndex, so no
    // list opens with a text outside its items.
    for (const auto& [name, items] : lists) {
        const Control& list = form().control(name);
        EXPECT_EQ(list.items, items) << name;
        // A listIndex of -1 stops here, before the cast to size_t would turn it into an index far
        // out of range.
        ASSERT_GE(list.listIndex, 0) << name;
        EXPECT_EQ(list.items[static_cast<std::size_t>(list.listIndex)], list.text) << name;
    }

    // With bulk load, the design list and both piece fields open disabled and grey. The four
    // result fields are locked, so only the calculations can write them.
    for (const char* name : {"Combo4", "Text13", "Text14"}) {
        EXPECT_FALSE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::ButtonFace) << name;
    }
    for (const char* name : {"Text5", "Text7", "Text15", "Text16"}) {
        EXPECT_TRUE(form().control(name).locked) << name;
        EXPECT_EQ(form().control(name).style, ControlStyle::Result) << name;
    }
    EXPECT_FALSE(form().control("Check1").value);
    EXPECT_EQ(form().control("Check1").accessibleName,
              "Seçilen motor gücünü göre yaklaşık motor kalkış süresini hesapla");
    // Command4 has no caption and borrows the capacity label as its accessible name; clicking it
    // opens the capacity dialog.
    const Control& capacity = form().control("Command4");
    EXPECT_EQ(capacity.caption, "");
    EXPECT_EQ(capacity.accessibleName, "Kapasite  [t/saat]");
    EXPECT_TRUE(capacity.enabled);
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "Hesapla"}, {"Command2", "Seç"}, {"Command3", "Ana Menü"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(form().control(name).caption, caption);
}

// Runs without the fixture so that the working folder and the program folder can differ. kon1,
// kon2 and kon6 exist only in the working folder and kon7 only in the program folder, so each
// expected path shows which folder a choice reads from.
TEST(ConveyorPictures, LoadTypeAndDesignChoicesShowTheirPictures) {
    TempFolder work;
    TempFolder program;
    for (const char* name : {"kon1.jpg", "kon2.jpg", "kon6.jpg"}) std::ofstream(work.path() / name) << "picture";
    std::ofstream(program.path() / "kon7.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& form = p.open("Command1");
    const Control& picture = form.control("Picture1");
    // On opening, the bulk-load picture kon1 comes from the working folder.
    EXPECT_EQ(picture.picture, (work.path() / "kon1.jpg").string());

    struct Case {
        const char* list;
        int index;
        std::string picture;
    };
    // Picking piece goods shows kon2, and design 1 shows kon7 from the program folder. Chains 2
    // and 4 share kon6, and design 0 goes back to kon2, not kon1. Only choosing bulk again brings
    // back kon1.
    const Case cases[] = {
        {"Combo2", 1, (work.path() / "kon2.jpg").string()}, {"Combo4", 1, (program.path() / "kon7.jpg").string()},
        {"Combo4", 2, (work.path() / "kon6.jpg").string()}, {"Combo4", 4, (work.path() / "kon6.jpg").string()},
        {"Combo4", 0, (work.path() / "kon2.jpg").string()}, {"Combo2", 0, (work.path() / "kon1.jpg").string()},
    };
    for (const Case& c : cases) {
        p.app.chooseItem(form, c.list, c.index);
        EXPECT_EQ(picture.picture, c.picture) << c.list << " " << c.index;
        // Every choice made through chooseItem also sets the list's font to "Türkçe". Typed text
        // does not (see TypingListTextsRunsNoChoiceEffects).
        EXPECT_EQ(form.control(c.list).fontName, "Türkçe");
    }
    // The load-type choice returns to the working folder first.
    TempFolder elsewhere;
    // After the current directory moves elsewhere, choosing a load type still finds kon2 and
    // leaves current_path at the working folder, so that choice changes back to the working folder
    // before loading.
    std::filesystem::current_path(elsewhere.path());
    p.app.chooseItem(form, "Combo2", 1);
    EXPECT_EQ(picture.picture, (work.path() / "kon2.jpg").string());
    EXPECT_EQ(std::filesystem::current_path(), work.path());
    // A missing picture leaves the box empty and the choice still applies.
    std::filesystem::remove(work.path() / "kon6.jpg");
    // With kon6 gone, design 3 shows an empty picture, yet Text11 is still disabled, so the
    // design's field changes do not depend on the picture loading.
    p.app.chooseItem(form, "Combo4", 3);
    EXPECT_EQ(picture.picture, "");
    EXPECT_FALSE(form.control("Text11").enabled);
}

// Piece goods empty and grey the capacity field Text3 and disable Command4. They enable the design
// list, both piece fields and the belt and roller fields, and the design starts at the rubber
// belt.
TEST_F(ConveyorFixture, LoadTypeChoiceSwitchesBetweenCapacityAndPieces) {
    type("Text3", "100");
    choose("Combo2", 1);
    EXPECT_EQ(text("Text3"), "");
    EXPECT_FALSE(form().control("Text3").enabled);
    EXPECT_EQ(form().control("Text3").background, Background::ButtonFace);
    EXPECT_FALSE(form().control("Command4").enabled);
    for (const char* name : {"Combo4", "Text13", "Text14", "Text11", "Text17", "Text18"}) {
        EXPECT_TRUE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::Window) << name;
    }
    EXPECT_EQ(text("Combo4"), kDesigns[0]);

    // A drag chain, then back to bulk: the rubber belt again, its fields enabled.
    choose("Combo4", 2);
    ASSERT_FALSE(form().control("Text11").enabled);
    type("Text13", "20");
    // Going back to bulk resets both the design text and its listIndex to 0. Piece fields are
    // disabled but keep their text ("20" survives). The belt and roller fields that the chain
    // disabled come back enabled.
    choose("Combo2", 0);
    EXPECT_EQ(text("Combo4"), kDesigns[0]);
    EXPECT_EQ(form().control("Combo4").listIndex, 0);
    for (const char* name : {"Combo4", "Text13", "Text14"}) {
        EXPECT_FALSE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::ButtonFace) << name;
    }
    EXPECT_EQ(text("Text13"), "20");
    for (const char* name : {"Text3", "Text11", "Text17", "Text18"}) {
        EXPECT_TRUE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::Window) << name;
    }
    EXPECT_TRUE(form().control("Command4").enabled);
    EXPECT_EQ(form().control("Combo2").fontName, "Türkçe");
}

// For piece goods, each design decides whether belt weight (Text11) and the roller diameters
// (Text17, Text18) are used: the rubber belt uses all three, the plastic belt only Text11, and the
// chains none. Fields the design does not use are emptied and greyed.
TEST_F(ConveyorFixture, DesignChoiceFitsBeltAndRollerFieldsAndUnloadsTheStartupDialog) {
    choose("Combo2", 1);
    struct Case {
        int design;
        bool belt;
        bool rollers;
    };
    // Each row starts from the state the previous design left, covering every change from enabled
    // to disabled and back, including 0 after 4.
    const Case cases[] = {{2, false, false}, {0, true, true},   {1, true, false},
                          {3, false, false}, {4, false, false}, {0, true, true}};
    for (const Case& c : cases) {
        for (const char* name : {"Text11", "Text17", "Text18"}) {
            // Enabled fields get "5" first, so emptying a field when it becomes disabled is
            // visible.
            if (form().control(name).enabled) type(name, "5");
        }
        // A loaded start-up dialog goes with every design choice.
        p.app.load("Form16");
        choose("Combo4", c.design);
        EXPECT_FALSE(dialog<ConveyorStartupForm>()) << c.design;
        const std::pair<const char*, bool> fields[] = {
            {"Text11", c.belt}, {"Text17", c.rollers}, {"Text18", c.rollers}};
        for (const auto& [name, enabled] : fields) {
            const Control& f = form().control(name);
            EXPECT_EQ(f.enabled, enabled) << c.design << name;
            EXPECT_EQ(f.background, enabled ? Background::Window : Background::ButtonFace) << c.design << name;
            if (!enabled) {
                EXPECT_EQ(f.text, "") << c.design << name;
            }
        }
        EXPECT_EQ(form().control("Combo4").fontName, "Türkçe");
    }
    // What stays enabled keeps its text.
    type("Text11", "7");
    // Text11 stays enabled from the rubber belt to the plastic belt, so it keeps "7"; only fields
    // that become disabled are emptied.
    choose("Combo4", 1);
    EXPECT_EQ(text("Text11"), "7");
}

// Typing a list's text changes only that text. Text3 stays enabled, Text13 stays disabled, and
// Combo4's font stays empty, so no choice handler ran.
TEST_F(ConveyorFixture, TypingListTextsRunsNoChoiceEffects) {
    type("Combo2", "Parçalı yük");
    EXPECT_EQ(text("Combo2"), "Parçalı yük");
    EXPECT_TRUE(form().control("Text3").enabled);
    EXPECT_FALSE(form().control("Text13").enabled);
    choose("Combo2", 1);
    type("Combo4", kDesigns[2].c_str());
    EXPECT_TRUE(form().control("Text11").enabled);
    EXPECT_EQ(form().control("Combo4").fontName, "");
    EXPECT_EQ(messages(), Messages{});
}

// The fixture's bulk example needs no message. The form stays enabled because Check1 is unticked,
// so no start-up dialog opens.
TEST_F(ConveyorFixture, WorkedBulkExample) {
    fillBulkExample();
    click("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text5"), "10,119");
    EXPECT_EQ(text("Text7"), "71,62");
    EXPECT_TRUE(form().enabled());
}

// One piece-goods calculation on each of the first three designs. The design is chosen before
// typing, so that every field the case types is enabled.
TEST_F(ConveyorFixture, PieceGoodsOnEachKindOfDesign) {
    struct Case {
        int design;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* power;
        const char* speed;
    };
    const Case cases[] = {
        // 10 m with 3 m spacing carries 4 pieces.
        {0,
         {{"Text1", "5"},
          {"Text4", "0,8"},
          {"Text11", "8"},
          {"Text18", "89"},
          {"Text17", "20"},
          {"Text12", "10"},
          {"Text2", "300"},
          {"Text6", "2"},
          {"Text8", "1,5"},
          {"Text13", "20"},
          {"Text14", "3"},
          {"Text9", "0,9"}},
         "1,216",
         "101,86"},
        // 9 m with 3 m spacing carries 4 pieces too.
        {1,
         {{"Text1", "0"},
          {"Text4", "0,5"},
          {"Text11", "4"},
          {"Text12", "9"},
          {"Text2", "250"},
          {"Text6", "1"},
          {"Text8", "1"},
          {"Text13", "15"},
          {"Text14", "3"},
          {"Text9", "1"}},
         "0,162",
         "38,2"},
        {2,
         {{"Text1", "20"},
          {"Text4", "0,4"},
          {"Text12", "12"},
          {"Text2", "200"},
          {"Text6", "1"},
          {"Text8", "2,5"},
          {"Text13", "40"},
          {"Text14", "2,5"},
          {"Text9", "0,85"}},
         "1,05",
         "38,2"},
    };
    // lists[i] gives case i's bearing (Combo1) and environment (Combo3) indices, so each bearing
    // kind and each environment is used once across the three cases.
    const std::pair<const char*, int> lists[][2] = {
        {{"Combo1", 1}, {"Combo3", 0}}, {{"Combo1", 2}, {"Combo3", 2}}, {{"Combo1", 0}, {"Combo3", 1}}};
    choose("Combo2", 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        choose("Combo4", c.design);
        for (const auto& [list, index] : lists[i]) choose(list, index);
        for (const auto& [field, value] : c.fields) type(field, value);
        click("Command1");
        EXPECT_EQ(messages(), Messages{}) << c.design;
        EXPECT_EQ(text("Text5"), c.power) << c.design;
        EXPECT_EQ(text("Text7"), c.speed) << c.design;
    }
}

// Each range is checked on both sides: the angle is accepted from 0 to below 90, speed from 0,001,
// the safety factor from 1 to below 3, and efficiency above 0 up to 1.
TEST_F(ConveyorFixture, BoundariesOfAngleSpeedSafetyAndEfficiency) {
    struct Case {
        const char* field;
        const char* value;
        const char* message;  // empty when accepted
    };
    const Case cases[] = {
        {"Text1", "90", "Açı 0-90 derece arasında olmalı  !"},
        {"Text1", "89,99", ""},
        {"Text1", "0", ""},
        {"Text1", "-0,01", "Açı 0-90 derece arasında olmalı  !"},
        {"Text4", "0,0009", "Hız pozitif bir değer olmalı !"},
        {"Text4", "0,001", ""},
        {"Text8", "3", "Emniyet katsayısı 1 ile 3 arasında olmalı !"},
        {"Text8", "2,99", ""},
        {"Text8", "1", ""},
        {"Text8", "0,99", "Emniyet katsayısı 1 ile 3 arasında olmalı !"},
        {"Text9", "1", ""},
        {"Text9", "1,01", "Tahrik verimi 0-1 aralığında pozitif bir sayı olmalı !"},
        {"Text9", "0", "Tahrik verimi 0-1 aralığında pozitif bir sayı olmalı !"},
    };
    for (const Case& c : cases) {
        fillBulkExample();
        type(c.field, c.value);
        // Text5 is set to "old" first. An accepted value must replace it and a refused one must
        // leave it.
        form().control("Text5").text = "old";
        click("Command1");
        const std::string message = c.message;
        if (message.empty()) {
            EXPECT_NE(text("Text5"), "old") << c.field << " " << c.value;
            // The tiny speed leaves a tiny power: the advice is all that shows.
            for (const auto& shown : messages()) EXPECT_NE(shown.find("tavsiye"), std::string::npos) << shown;
        } else {
            // A refused value shows a single message, and no other check's message is added.
            EXPECT_EQ(messages(), Messages{"Uyarı: " + message}) << c.field << " " << c.value;
            EXPECT_EQ(text("Text5"), "old");
        }
    }
}

// Each field is refused in reading order; every later field is broken too,
// so only the first refusal may show.
TEST_F(ConveyorFixture, BulkFieldsAreRefusedInReadingOrder) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    // Fields differ in how the dot message ends, "  !" or "."; the cases pin which field uses
    // which.
    const char* spacedDot = "Lütfen . yerine , kullanın  !";
    const char* dot = "Lütfen . yerine , kullanın.";
    const Case cases[] = {
        {"Text1", "", "Açı sayısal bir değer olmalı  !"},
        {"Text1", "1.5", dot},
        {"Text4", "x", "Hız sayısal bir değer olmalı !"},
        {"Text4", "1.5", dot},
        {"Text4", "0", "Hız pozitif bir değer olmalı !"},
        {"Text3", "", "Kapasite sayısal bir değer olmalı !"},
        {"Text3", "1.5", spacedDot},
        {"Text3", "0", "Kapasite pozitif bir değer olmalı !"},
        {"Text11", "a", "Metre başına bant ağırlığı sayısal bir değer olmalı !"},
        {"Text11", "1.5", spacedDot},
        {"Text11", "-1", "Metre başına bant ağırlığı pozitif bir değer olmalı !"},
        {"Text18", "", "Makara çapı sayısal bir değer olmalı !"},
        {"Text18", "1.5", spacedDot},
        {"Text18", "0", "Makara çapı pozitif bir değer olmalı !"},
        {"Text17", "", "Makara yatak çapı sayısal bir değer olmalı !"},
        {"Text17", "1.5", spacedDot},
        {"Text17", "0", "Makara yatak çapı pozitif bir değer olmalı !"},
        {"Text12", "", "Uzunluk sayısal bir değer olmalı !"},
        {"Text12", "1.5", spacedDot},
        {"Text12", "0", "Uzunluk pozitif bir değer olmalı !"},
        {"Text2", "", "Tahrik tamburu çapı sayısal bir değer olmalı !"},
        {"Text2", "1.5", dot},
        {"Text2", "0", "Tahrik tamburu çapı pozitif bir değer olmalı !"},
        {"Text6", "", "Tahvil oranı sayısal bir değer olmalı  !"},
        {"Text6", "1.5", dot},
        {"Text6", "0", "Tahvil oranı pozitif bir sayı olmalı !"},
        {"Text8", "", "Emniyet katsayısı sayısal bir değer olmalı !"},
        {"Text8", "1.5", dot},
        {"Text9", "", "Verim sayısal bir değer olmalı !"},
        {"Text9", "0.8", dot},
    };
    // Reading order of the bulk fields, as used by emptyFieldsAfter. Each field after the one
    // under test is typed empty through the lambda, so if it were read first, its own message
    // would show instead.
    const char* order[] = {"Text1",  "Text4", "Text3", "Text11", "Text18", "Text17",
                           "Text12", "Text2", "Text6", "Text8",  "Text9"};
    // A first good run sets Text5 and Text7, so each refusal can be shown to leave them as they
    // were.
    fillBulkExample();
    click("Command1");
    ASSERT_EQ(text("Text5"), "10,119");
    for (const Case& c : cases) {
        fillBulkExample();
        testing::emptyFieldsAfter(order, c.field, [this](const char* name) { type(name, ""); });
        type(c.field, c.text);
        // Text15 is preset because a successful calculation empties it (see SmallPowerAdvice).
        // Keeping "0,5" shows the refusal came before any result was written.
        form().control("Text15").text = "0,5";
        click("Command1");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.field << " '" << c.text << "'";
        // The refused field takes the focus.
        EXPECT_EQ(p.focused(), std::string("Form3.") + c.field);
        EXPECT_EQ(text("Text5"), "10,119");
        EXPECT_EQ(text("Text7"), "71,62");
        EXPECT_EQ(text("Text15"), "0,5");
    }
}

// In piece goods, capacity is never read, and belt and roller fields are read only for designs
// that use them. The piece fields are read after the safety factor.
TEST_F(ConveyorFixture, PieceFieldsAreReadAfterTheSafetyFactorAndOnlyWhatTheDesignUses) {
    struct Case {
        int design;
        const char* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {2, "Text13", "", "Tek parça yük ağırlığı sayısal bir değer olmalı !"},
        {2, "Text13", "1.5", "Lütfen . yerine , kullanın."},
        {2, "Text13", "0", "Tek parça yük ağırlığı pozitif bir değer olmalı !"},
        {1, "Text14", "", "Parçalı yükler arası mesafe sayısal bir değer olmalı !"},
        {1, "Text14", "1.5", "Lütfen . yerine , kullanın."},
        {1, "Text14", "0", "Parçalı yükler arası mesafe pozitif bir değer olmalı !"},
        // The safety factor is read before the pieces.
        {0, "Text8", "5", "Emniyet katsayısı 1 ile 3 arasında olmalı !"},
    };
    choose("Combo2", 1);
    for (const Case& c : cases) {
        choose("Combo4", c.design);
        // Capacity is never read for pieces, belt data only where the design has it.
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", "0"}, {"Text4", "1"}, {"Text12", "10"}, {"Text2", "400"}, {"Text6", "1"},
            {"Text8", "1"}, {"Text9", "1"}, {"Text13", "20"}, {"Text14", "3"},
        };
        for (const auto& [field, value] : fields) type(field, value);
        // Designs 0 and 1 have a belt; only design 0 also has rollers.
        if (c.design <= 1) type("Text11", "5");
        if (c.design == 0) {
            type("Text18", "100");
            type("Text17", "20");
        }
        click("Command1");
        // This first click must pass, proving the field set is complete for the design before one
        // field is broken.
        ASSERT_EQ(messages(), Messages{}) << c.design;
        type(c.field, c.text);
        // Text14 is emptied in every case except its own. Seeing the Text13 or Text8 message
        // instead of Text14's shows that those fields are read before Text14.
        if (std::string(c.field) != "Text14") type("Text14", "");
        click("Command1");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.field << " " << c.text;
        EXPECT_EQ(p.focused(), std::string("Form3.") + c.field);
    }
}

// A list whose text is not one of its items is refused with its own message. Its text goes back to
// an item and its listIndex is valid again. Focus does not move, and no choice handler runs.
TEST_F(ConveyorFixture, ListTextsAreCheckedInOrderAndResetWithoutChoiceEffects) {
    struct Case {
        const char* list;
        const char* typed;
        const char* message;
        const char* reset;
    };
    const Case cases[] = {
        {"Combo4", "Lastik bantli merdaneli konveyör", "Lütfen geçerli bir konveyör tipi seçiniz !",
         kDesigns[0].c_str()},
        {"Combo2", "dökme yük", "Lütfen geçerli bir yük tipi seçiniz !", "Dökme yük"},
        {"Combo1", "Bilyalı", "Destek makarası yataklaması geçerli bir seçim değil !", "Bilyalı / Masuralı"},
        // The environment goes back to "Tozlu", not to its opening "Temiz".
        {"Combo3", "Çok temiz", "Ortam durumu geçerli bir seçim değil !", "Tozlu"},
    };
    choose("Combo2", 1);
    for (const Case& c : cases) {
        choose("Combo2", 0);
        fillBulkExample();
        click("Command1");
        ASSERT_EQ(text("Text5"), "10,119");
        // Combo4 takes typing only while enabled (piece goods).
        if (std::string(c.list) == "Combo4") {
            choose("Combo2", 1);
            type("Combo2", "Dökme yük");
            type("Text3", "100");
        }
        // setListText sets a text that is not among the items. The font is cleared so that a
        // choice handler running during the reset would show up as "Türkçe".
        form().control(c.list).setListText(c.typed);
        form().control(c.list).fontName.clear();
        type("Text9", "");  // broken too, but read after every list but one
        // Text9 is read before the environment list, so it is restored for Combo3 to let that
        // list's message show.
        if (std::string(c.list) == "Combo3") type("Text9", "0,8");
        const auto focusBefore = p.focused();
        click("Command1");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.list;
        EXPECT_EQ(text(c.list), c.reset) << c.list;
        EXPECT_GE(form().control(c.list).listIndex, 0) << c.list;
        EXPECT_EQ(p.focused(), focusBefore) << c.list;
        EXPECT_EQ(text("Text5"), "10,119");
        EXPECT_EQ(form().control(c.list).fontName, "") << "no choice effects ran";
    }
}

// Typing the bulk text leaves Text3 disabled and empty from piece goods. Its refusal keeps the
// focus on Text4 instead of moving it to the disabled Text3.
TEST_F(ConveyorFixture, TypedLoadTypeLeavesADisabledFieldWhoseRefusalKeepsTheFocus) {
    choose("Combo2", 1);
    type("Combo2", "Dökme yük");
    fillBulkExample();
    ASSERT_FALSE(form().control("Text3").enabled);
    ASSERT_EQ(text("Text3"), "");
    p.app.setFocus(form(), form().control("Text4"));
    click("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: Kapasite sayısal bir değer olmalı !"});
    EXPECT_EQ(p.focused(), "Form3.Text4");
    // Nothing was calculated before, so Text5 is still empty.
    EXPECT_EQ(text("Text5"), "");
}

TEST_F(ConveyorFixture, SmallPowerAdviceOnTheRubberBeltOnly) {
    // 1 t/h on 1 m at 0,1 m/s needs 0,0004 kW: shown as 0.
    const std::pair<const char*, const char*> fields[] = {
        {"Text1", "0"},   {"Text4", "0,1"}, {"Text3", "1"},   {"Text11", "0,1"}, {"Text18", "100"},
        {"Text17", "10"}, {"Text12", "1"},  {"Text2", "100"}, {"Text8", "1"},    {"Text9", "1"},
    };
    for (const auto& [field, value] : fields) type(field, value);
    // Index 2 is "Çok Temiz".
    choose("Combo3", 2);
    p.app.typeText(form(), "Text15", "x");  // locked: typing does nothing
    // Both start-up results are preset so that the calculation can be seen emptying them.
    form().control("Text15").text = "1";
    form().control("Text16").text = "2";
    click("Command1");
    // On the rubber belt, a power shown as "0" brings the advice to calculate the start-up time,
    // and the results are still written.
    EXPECT_EQ(messages(), Messages{"Uyarı: Gerekli güç çok ufak, kalkış zamanının hesaplanması tavsiye edilir !"});
    EXPECT_EQ(text("Text5"), "0");
    EXPECT_EQ(text("Text7"), "19,1");
    EXPECT_EQ(text("Text15"), "");
    EXPECT_EQ(text("Text16"), "");

    // The same power on the plastic belt draws no advice, and its start-up
    // results are emptied as well.
    choose("Combo2", 1);
    // Same power on the plastic belt. Piece goods need Text13 and Text14 instead of capacity.
    choose("Combo4", 1);
    type("Text11", "0,1");
    type("Text13", "1");
    type("Text14", "1");
    form().control("Text15").text = "1";
    click("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text15"), "");
}

// 1e300 t/h over 1e10 m is accepted field by field, but the calculation refuses it. The earlier
// results stay in place.
TEST_F(ConveyorFixture, EntriesTooLargeForAFiniteResultAreRefused) {
    fillBulkExample();
    click("Command1");
    ASSERT_EQ(text("Text5"), "10,119");
    type("Text3", "1e300");
    type("Text12", "1e10");
    click("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: Girilen değerlerle sonuç hesaplanamıyor, daha küçük değerler giriniz !"});
    EXPECT_EQ(text("Text5"), "10,119");
    EXPECT_EQ(text("Text7"), "71,62");
}

// Command4 reads only the angle and speed before opening the capacity dialog. Speed is judged at
// two decimals, so 0,009 counts as zero while 0,01 passes. Each refusal focuses its field, opens
// no dialog and keeps the form enabled.
TEST_F(ConveyorFixture, CapacityButtonChecksAngleAndSpeedWithTwoDecimals) {
    struct Case {
        const char* angle;
        const char* speed;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"", "1", "Açı sayısal bir değer olmalı  !", "Text1"},
        {"1.5", "1", "Lütfen . yerine , kullanın.", "Text1"},
        {"90", "1", "Açı 0-90 derece arasında olmalı  !", "Text1"},
        {"-1", "1", "Açı 0-90 derece arasında olmalı  !", "Text1"},
        {"10", "", "Hız sayısal bir değer olmalı !", "Text4"},
        {"10", "1.5", "Lütfen . yerine , kullanın.", "Text4"},
        // Two decimals here: 0,009 is 0,00.
        {"10", "0,009", "Hız pozitif bir değer olmalı !", "Text4"},
    };
    for (const Case& c : cases) {
        type("Text1", c.angle);
        type("Text4", c.speed);
        click("Command4");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.angle << " " << c.speed;
        EXPECT_EQ(p.focused(), std::string("Form3.") + c.focus);
        EXPECT_FALSE(dialog<ConveyorCapacityForm>());
        EXPECT_TRUE(form().enabled());
    }
    type("Text1", "0");
    type("Text4", "0,01");
    click("Command4");
    EXPECT_EQ(messages(), Messages{});
    // The dialog opens and disables the conveyor form until it is left.
    ASSERT_TRUE(dialog<ConveyorCapacityForm>());
    EXPECT_TRUE(dialog<ConveyorCapacityForm>()->visible());
    EXPECT_FALSE(form().enabled());
}

// With Check1 ticked, a successful calculation opens the start-up dialog (Form16) over a disabled
// conveyor form and fills its hidden boxes.
TEST_F(ConveyorFixture, TickedStartupOpensTheDialogWithTheHandOverOnAnyDesign) {
    click("Check1");
    fillBulkExample();
    click("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text5"), "10,119");
    Form* startup = dialog<ConveyorStartupForm>();
    ASSERT_TRUE(startup);
    EXPECT_TRUE(startup->visible());
    EXPECT_FALSE(form().enabled());
    // For the bulk example, Text1 gets the roller diameter 108, Text10 the drum diameter 400, and
    // Text8 the required power as shown. Text6 and Text7 are written at full precision, not
    // rounded like the results.
    const std::pair<const char*, const char*> handOver[] = {
        {"Text1", "108"},  {"Text6", "1925,92592592593"}, {"Text7", "0,000333521689016903"},
        {"Text10", "400"}, {"Text8", "10,119"},
    };
    for (const auto& [box, value] : handOver) {
        EXPECT_EQ(startup->control(box).text, value) << box;
        EXPECT_FALSE(startup->control(box).visible) << box;
    }
    // İptal (Command2) closes the dialog and re-enables the conveyor form.
    p.app.click(*startup, "Command2");
    ASSERT_TRUE(form().enabled());

    // A drag chain has no rollers and no belt: d_R is 0, m = q_L · L.
    choose("Combo2", 1);
    choose("Combo4", 2);
    const std::pair<const char*, const char*> fields[] = {
        {"Text1", "20"},  {"Text4", "0,4"}, {"Text12", "12"},  {"Text2", "200"},  {"Text6", "1"},
        {"Text8", "2,5"}, {"Text13", "40"}, {"Text14", "2,5"}, {"Text9", "0,85"},
    };
    for (const auto& [field, value] : fields) type(field, value);
    choose("Combo1", 0);
    click("Command1");
    EXPECT_EQ(messages(), Messages{});
    startup = dialog<ConveyorStartupForm>();
    ASSERT_TRUE(startup);
    EXPECT_TRUE(startup->visible());
    // The chain gets roller diameter 0 and drum diameter 200. The required power 1,05 matches the
    // piece-goods case for design 2.
    EXPECT_EQ(startup->control("Text1").text, "0");
    EXPECT_EQ(startup->control("Text6").text, "200");
    EXPECT_EQ(startup->control("Text10").text, "200");
    EXPECT_EQ(startup->control("Text8").text, "1,05");
}

// Ana Menü (Command3) unloads the conveyor form and both dialogs, even while hidden, leaving only
// Form2. Reopening gives a fresh form with empty fields.
TEST_F(ConveyorFixture, MainMenuUnloadsBothDialogsAndTheCloseBoxEndsTheProgram) {
    type("Text1", "10");
    type("Text4", "1");
    click("Command4");
    // Command3 of the capacity dialog leaves it loaded, as the assertion below requires.
    p.app.click(*dialog<ConveyorCapacityForm>(), "Command3");
    click("Check1");
    fillBulkExample();
    click("Command1");
    p.app.click(*dialog<ConveyorStartupForm>(), "Command2");
    ASSERT_TRUE(dialog<ConveyorCapacityForm>() && dialog<ConveyorStartupForm>());
    click("Command3");
    EXPECT_EQ(p.loaded(), Texts{"Form2"});

    Form& again = p.open("Command1");
    EXPECT_EQ(again.control("Text1").text, "");
    p.app.click(again, "Check1");
    p.app.typeText(again, "Text1", "1");
    p.app.typeText(again, "Text4", "1");
    p.app.click(again, "Command4");
    p.app.click(*p.app.find("Form15"), "Command3");
    ASSERT_TRUE(p.app.find("Form15"));
    // Closing the conveyor form's close box while the capacity dialog is still loaded ends the
    // program, not just the form.
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

// With no catalogue in the catalogue folder, Seç (Command2) opens the locator (Form10) and the
// conveyor form stays enabled. Ana Menü then unloads the locator along with the form.
TEST(ConveyorCatalogue, SelectFallsBackToTheLocatorWhichGoesWithTheForm) {
    TempFolder work;
    CurrentFolder inWork(work.path());
    Program p;
    p.app.setCatalogueFolder(work.path() / "no catalogue here");
    Form& form = p.open("Command1");
    p.app.click(form, "Command2");
    Form* locator = p.app.find("Form10");
    ASSERT_TRUE(locator);
    EXPECT_TRUE(locator->visible());
    EXPECT_TRUE(form.enabled());
    p.app.click(form, "Command3");
    EXPECT_EQ(p.loaded(), Texts{"Form2"});
}

}  // namespace
}  // namespace zedezuva
