/*
 * Checks the liquid mixer form's state without calculating. It covers the texts, labels and tab
 * order the form opens with, what each liquid, temperature and impeller choice writes, which
 * folders the pictures come from, and how the Seç and Ana Menü buttons move between forms. Most
 * tests use MixerFixture on a freshly opened form. The picture and catalogue tests build their own
 * Program so they can set the folders before the form opens.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "mixer_fixture.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::kLiquidItems;
using testing::liquidIndex;
using testing::Messages;
using testing::MixerFixture;
using testing::Program;
using testing::TempFolder;
using testing::Texts;

TEST_F(MixerFixture, OpensWithTheDesignTextsAndTheFocusInTheLiquidList) {
    EXPECT_EQ(form().name(), "Form5");
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Sıvı Karıştırıcılar");
    // The form's size is given in twips.
    EXPECT_EQ(form().widthTwips(), 10500);
    EXPECT_EQ(form().heightTwips(), 6350);
    EXPECT_EQ(p.focused(), "Form5.Combo2");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form5"});

    EXPECT_EQ(c("Combo2").items, kLiquidItems);
    EXPECT_EQ(c("Combo1").items, (std::vector<std::string>{"6 Kanat", "6 Kanat diskli", "6 Kanat 45 der. açılı",
                                                           "2xÇap adımlı pervane", "Adımı çapına eşit pervane"}));
    EXPECT_EQ(c("Combo3").items, (std::vector<std::string>{"1", "15", "24", "35", "45", "60", "90"}));

    struct Field {
        const char* name;
        const char* text;
        const char* label;
        bool enabled;
    };
    // Listed in tab order. Each row gives a field, its opening text, its buddy label's caption and
    // whether it starts enabled. The viscosity and density start disabled, as they do for every
    // liquid except Kendi değerim.
    const Field fields[] = {
        {"Combo2", "Su", "Karıştırılan sıvı", true},
        {"Text11", "1000", "kg/m^3", false},
        {"Combo1", "6 Kanat", "Kanat tipi", true},
        {"Text2", "", "Kanat çapı Da [mm]", true},
        {"Text1", "", "Kazan çapı Dt [mm]", true},
        {"Text10", "", "Kanat yüksekliği  w [mm]", false},
        {"Text12", "", "Dalga kırıcı genişliği J [mm]", false},
        {"Combo3", "24", "Karıştırma sıcaklığı [Derece].", true},
        {"Text9", "30", "Karıştırma devri [rpm]", true},
        {"Text3", "1", "Viskosite  kg/(m sn) 10^3", false},
        {"Text4", "1,2", "Emniyet Katsayısı", true},
        {"Text6", "1", "Tahrik sistemi ile karıştırıcı mili arası tahvil", true},
        {"Text8", "0,9", "Toplam verim", true},
        {"Text5", "", "Gerekli Güç [kW]", true},
        {"Text7", "", "Gerekli Devir [d/d]", true},
    };
    // Only text boxes and lists are collected, in the order controls() holds them, and that order
    // must equal the table's.
    std::vector<std::string> inOrder;
    for (const auto& control : form().controls()) {
        if (control->kind == ControlKind::TextBox || control->kind == ControlKind::ComboBox)
            inOrder.push_back(control->name);
    }
    std::vector<std::string> expectedOrder;
    for (const Field& f : fields) {
        expectedOrder.push_back(f.name);
        const Control& field = c(f.name);
        EXPECT_EQ(field.text, f.text) << f.name;
        // Each field names its label through buddy, so the label is looked up by that name.
        EXPECT_EQ(c(field.buddy.c_str()).caption, f.label) << f.name;
        EXPECT_EQ(field.enabled, f.enabled) << f.name;
        // Locked text boxes are left out of the colour check. Text5 and Text7 are locked and
        // styled as results rather than greyed.
        if (field.kind == ControlKind::TextBox && !field.locked) {
            EXPECT_EQ(field.background, f.enabled ? Background::Window : Background::ButtonFace) << f.name;
        }
    }
    EXPECT_EQ(inOrder, expectedOrder) << "tab order follows the columns";
    EXPECT_EQ(c("Combo2").listIndex, 0);
    for (const char* result : {"Text5", "Text7"}) {
        EXPECT_TRUE(c(result).locked) << result;
        EXPECT_EQ(c(result).style, ControlStyle::Result) << result;
    }

    std::vector<std::string> captions;
    for (const auto& control : form().controls()) {
        if (control->kind == ControlKind::Label) captions.push_back(control->caption);
    }
    for (const char* caption : {"Sıvı Karıştırıcılar", "Buradaki hesapkar yanlızca tahmin amaçlı kullanılabilir !",
                                "Farklı kanat yüksekliği, kanat tipi, dalga kırıcı genişliği, karıştırma ısısı. vb. "
                                "farklı sonuçlar çıkarır."}) {
        EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
    }
    // (Yaklaşım) appears on two labels, so it is counted rather than found.
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "(Yaklaşım)"), 2);
    EXPECT_EQ(c("Command1").caption, "Hesapla");
    EXPECT_EQ(c("Command2").caption, "Seç");
    EXPECT_EQ(c("Command3").caption, "Ana Menü");
    // uygpath must not be empty, and uygdrive must equal its first two characters.
    EXPECT_FALSE(form().uygpath().empty());
    EXPECT_EQ(form().uygdrive(), form().uygpath().substr(0, 2));
}

TEST_F(MixerFixture, EachLiquidChoiceSetsItsFields) {
    struct Case {
        const char* liquid;
        const char* density;
        const char* viscosity;
        const char* temperature;
    };
    // Combo3 is set to 60 before each pick, so the temperature each liquid writes back is visible.
    // Pulps leave the viscosity empty, cream sets the temperature to 3 and tomato to 32. Su comes
    // last to show that a pick after own values restores water's texts.
    const Case cases[] = {
        {"Asetik Asit", "1080", "1,15", "24"}, {"Aseton", "790", "0,31", "24"},
        {"Amonyak", "770", "0,1", "24"},       {"Benzen", "890", "0,65", "24"},
        {"Kloroform", "1530", "0,52", "24"},   {"Oktan", "1500", "0,52", "24"},
        {"Sodyum", "980", "1,3", "24"},        {"Sülfirik Asit", "1840", "40", "24"},
        {"%4 Kağıtlı Su", "1200", "", "24"},   {"%14 Kağıtlı Su", "1400", "", "24"},
        {"%25 Kağıtlı Su", "1600", "", "24"},  {"Muz püresi", "977", "", "24"},
        {"Elma Püresi", "1100", "", "24"},     {"Bal", "1600", "", "24"},
        {"%30 yağlı krema", "1600", "", "3"},  {"Domates püresi", "1400", "", "32"},
        {"Kendi değerim", "1000", "1", "24"},  {"Su", "1000", "1", "24"},
    };
    for (const Case& k : cases) {
        type("Combo3", "60");
        chooseLiquid(k.liquid);
        EXPECT_EQ(text("Text11"), k.density) << k.liquid;
        EXPECT_EQ(text("Text3"), k.viscosity) << k.liquid;
        EXPECT_EQ(text("Combo3"), k.temperature) << k.liquid;
        // The first nine items count as Newtonian, and only they enable the temperature list. Only
        // Kendi değerim enables the viscosity and density and gives them a yellow background.
        const bool newtonian = liquidIndex(k.liquid) < 9;
        const bool own = std::string(k.liquid) == "Kendi değerim";
        EXPECT_EQ(c("Combo3").enabled, newtonian) << k.liquid;
        EXPECT_EQ(c("Combo3").background, newtonian ? Background::Window : Background::ButtonFace) << k.liquid;
        for (const char* field : {"Text3", "Text11"}) {
            EXPECT_EQ(c(field).enabled, own) << k.liquid << " " << field;
            EXPECT_EQ(c(field).background, own ? Background::Yellow : Background::ButtonFace) << k.liquid;
        }
        EXPECT_EQ(c("Combo2").fontName, "Türkçe");
    }
}

TEST_F(MixerFixture, TemperatureChoiceWritesEveryCellOfTheViscosityTable) {
    // Each row holds seven viscosities, in the order of the temperature items from 1 to 90. The
    // 24-degree column matches the defaults EachLiquidChoice expects, such as 1,15 for acetic
    // acid.
    const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
        {"Su", {"1,6", "1,2", "1", "0,8", "0,65", "0,46", "0,26"}},
        {"Asetik Asit", {"1,7", "1,3", "1,15", "1", "0,88", "0,72", "0,5"}},
        {"Aseton", {"0,4", "0,35", "0,31", "0,28", "0,25", "0,22", "0,16"}},
        {"Amonyak", {"0,15", "0,12", "0,1", "0,09", "0,07", "0,05", "0,01"}},
        {"Benzen", {"0,92", "0,75", "0,65", "0,55", "0,5", "0,41", "0,3"}},
        {"Kloroform", {"0,7", "0,6", "0,52", "0,48", "0,44", "0,38", "0,29"}},
        {"Oktan", {"0,7", "0,6", "0,52", "0,48", "0,44", "0,38", "0,29"}},
        {"Sodyum", {"1,5", "1,4", "1,3", "1,2", "1,1", "1,05", "0,9"}},
        {"Sülfirik Asit", {"80", "65", "40", "28", "20", "15", "7"}},
    };
    for (const auto& [liquid, row] : table) {
        chooseLiquid(liquid);
        for (int t = 0; t < 7; ++t) {
            // chooseTemperature picks by index, so index t is the t-th temperature item and row[t]
            // its expected viscosity.
            chooseTemperature(t);
            EXPECT_EQ(text("Text3"), row[static_cast<std::size_t>(t)]) << liquid << " " << c("Combo3").text;
        }
    }
    EXPECT_EQ(c("Combo3").fontName, "") << "the temperature choice leaves its font alone";
}

TEST_F(MixerFixture, TemperatureChoiceForTypedLiquidTexts) {
    // The list is disabled for pulps and own values, so these arise only
    // from a text typed into the liquid list.
    const std::pair<const char*, const char*> cases[] = {{"Bal", ""}, {"xyz", "0"}, {"Kendi değerim", "0"}};
    for (const auto& [typed, viscosity] : cases) {
        chooseLiquid("Su");
        type("Combo2", typed);
        chooseTemperature(0);
        EXPECT_EQ(text("Text3"), viscosity) << typed;
        EXPECT_FALSE(c("Text3").enabled) << "typing runs no choice";
    }
}

TEST(MixerPictures, ImpellerChoiceSetsCaptionAndPicture) {
    // Picture files exist only in the current folder (work) and in the folder passed to Program,
    // so each expected path shows which folder a picture is taken from.
    TempFolder work;
    TempFolder program;
    for (const char* file : {"kar1.jpg", "kar2.jpg", "kar4.jpg"}) std::ofstream(work.path() / file) << "picture";
    std::ofstream(program.path() / "karistirici.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& form = p.open<MixerForm>();
    const Control& picture = form.control("Picture1");
    // On opening, the picture comes from the program folder.
    EXPECT_EQ(picture.picture, (program.path() / "karistirici.jpg").string());

    struct Case {
        int index;
        const char* caption;
        std::string picture;
    };
    // Both propellers, indexes 3 and 4, relabel Text10 as the pitch and share kar4.jpg. The bladed
    // impellers use the blade-height caption, with kar2.jpg for index 0 and kar1.jpg for indexes 1
    // and 2.
    const Case cases[] = {
        {3, "Hatve [mm]", (work.path() / "kar4.jpg").string()},
        {1, "Kanat yüksekliği [mm]", (work.path() / "kar1.jpg").string()},
        {2, "Kanat yüksekliği [mm]", (work.path() / "kar1.jpg").string()},  // kar3.jpg is missing
        {4, "Hatve [mm]", (work.path() / "kar4.jpg").string()},
        {0, "Kanat yüksekliği [mm]", (work.path() / "kar2.jpg").string()},
    };
    for (const Case& k : cases) {
        p.app.chooseItem(form, "Combo1", k.index);
        EXPECT_EQ(form.control("Label7").caption, k.caption) << k.index;
        // Whichever caption it shows, Text10's label stays Label7.
        EXPECT_EQ(form.control("Text10").buddy, "Label7");
        EXPECT_EQ(picture.picture, k.picture) << k.index;
        EXPECT_EQ(form.control("Combo1").fontName, "Türkçe");
    }
}

// The catalogue folder points to a folder that does not exist. Seç then loads Form10 next to the
// mixer form, which stays enabled, and Ana Menü leaves only Form2 loaded.
TEST(MixerCatalogue, SelectWithoutTheCatalogueShowsTheLocatorAndMainMenuUnloadsIt) {
    TempFolder root;
    CurrentFolder inWork(root.path());
    Program p;
    p.app.setCatalogueFolder(root.path() / "nowhere");
    Form& form = p.open<MixerForm>();
    p.app.click(form, "Command2");
    EXPECT_EQ(p.loaded(), (std::vector<std::string>{"Form5", "Form10"}));
    EXPECT_TRUE(form.enabled());
    p.app.click(form, "Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
}

TEST_F(MixerFixture, NextVisitStartsFromTheDesignTexts) {
    // The visit changes the liquid, impeller and results. After Ana Menü, a new open shows the
    // design texts again, so nothing carries over between visits.
    chooseLiquid("Kendi değerim");
    chooseImpeller(3);
    fill("500", "1500", "100");
    calculate();
    click("Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    Form& again = p.open<MixerForm>();
    EXPECT_EQ(again.control("Combo2").text, "Su");
    EXPECT_EQ(again.control("Combo1").text, "6 Kanat");
    EXPECT_EQ(again.control("Label7").caption, "Kanat yüksekliği  w [mm]");
    EXPECT_FALSE(again.control("Text3").enabled);
    EXPECT_EQ(again.control("Text5").text, "");
    // Closing the reopened form's box leaves the program no longer running.
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

}  // namespace
}  // namespace zedezuva
