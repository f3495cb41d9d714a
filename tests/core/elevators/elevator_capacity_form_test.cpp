/*
 * Drives the elevator form (Form11) and its capacity dialog (Form12) through the recorded program,
 * checking the dialog's design, which load field each mode enables, the fill ratio proposed per
 * material, capacity from weight or volume, and the order in which inputs are refused. It also
 * checks how accepting, cancelling, the close box and the main menu hide or unload the dialog and
 * re-enable the form. Every step goes through typing and clicking, and messages() both returns and
 * clears the recorded message boxes.
 */
#include <gtest/gtest.h>

#include "elevator_fixture.h"

namespace zedezuva {
namespace {

using testing::ElevatorFixture;
using testing::Messages;
using testing::Texts;

struct ElevatorCapacityFixture : ElevatorFixture {
    // Opens the dialog with the capacity button at the speed `v`.
    Form& open(const char* v = "1,2") {
        type("Text4", v);
        click("Command4");
        return capacityDialog();
    }
    std::string dialogText(const char* field) { return capacityDialog().control(field).text; }
    // Option1 selects volume mode; Option2, selected at first, is weight mode.
    void volumeMode() { clickInDialog("Option1"); }
};

TEST_F(ElevatorCapacityFixture, OpensWithItsDesign) {
    Form& d = open();
    EXPECT_EQ(d.caption(), "DORVAK ZEDEZUVA - Kapasite hesabı");
    EXPECT_EQ(d.widthTwips(), 6800);
    EXPECT_EQ(d.heightTwips(), 4300);
    const Texts materials{"Kuru kum",
                          "Çimento",
                          "Kuru kil, küçük parçalı",
                          "Çakıl",
                          "Kuru toprak",
                          "Döküm kumu,sallanmış",
                          "Kül,kuru",
                          "Kireçtaşı, küçük parçalı",
                          "Kok",
                          "Buğday unu",
                          "Tane Yulaf",
                          "Hızar talaşı",
                          "Buğday",
                          "Demir cevheri",
                          "Kömür,tuvenan",
                          "Kırma taş"};
    // The combo lists the materials in its own order, which differs from the calculation list, and
    // starts on the first entry.
    EXPECT_EQ(d.control("Combo1").items, materials);
    EXPECT_EQ(d.control("Combo1").listIndex, 0);
    const std::tuple<const char*, const char*, const char*> fields[] = {
        {"Combo1", "Kuru kum", "Malzeme"},  {"Text1", "0,25", "a [m]"},      {"Text2", "0,25", "L [m]"},
        {"Text5", "", "Yük ağırlığı [kg]"}, {"Text3", "", "Hacim V [cm^3]"}, {"Text4", "0,7", "Doluluk oranı"},
        {"Text6", "", "Kapasite [t/saat]"},
    };
    // Each field's label is found through its buddy control, so the check ties a text to the label
    // shown beside it.
    for (const auto& [name, text, label] : fields) {
        EXPECT_EQ(d.control(name).text, text) << name;
        EXPECT_EQ(d.control(d.control(name).buddy).caption, label) << name;
    }
    EXPECT_TRUE(d.control("Text6").locked);
    EXPECT_EQ(d.control("Text6").style, ControlStyle::Result);
    // The two options and Command1 have no caption; screen readers announce the label of the field
    // they belong to, and weight mode starts selected.
    const std::tuple<const char*, const char*, bool> unlabelled[] = {{"Option2", "Yük ağırlığı [kg]", true},
                                                                     {"Option1", "Hacim V [cm^3]", false},
                                                                     {"Command1", "Doluluk oranı", false}};
    for (const auto& [name, announced, value] : unlabelled) {
        EXPECT_EQ(d.control(name).caption, "") << name;
        EXPECT_EQ(d.control(name).accessibleName, announced) << name;
        EXPECT_EQ(d.control(name).value, value) << name;
    }
    // Sharing one option group makes the two modes exclusive, which the mode test relies on.
    EXPECT_EQ(d.control("Option1").optionGroup, d.control("Option2").optionGroup);
    const std::pair<const char*, const char*> buttons[] = {
        {"Command2", "Hesapla"}, {"Command4", "Kabul Et"}, {"Command3", "İptal"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(d.control(name).caption, caption);
}

TEST_F(ElevatorCapacityFixture, ModeOptionsEnableOneLoadFieldAndGreyTheOther) {
    Form& d = open();
    struct Case {
        const char* option;
        const char* enabled;
        const char* greyed;
    };
    // The first case clicks nothing and checks the opening state, which matches a click on
    // Option2.
    const Case cases[] = {{nullptr, "Text5", "Text3"}, {"Option1", "Text3", "Text5"}, {"Option2", "Text5", "Text3"}};
    for (const Case& c : cases) {
        if (c.option) clickInDialog(c.option);
        EXPECT_TRUE(d.control(c.enabled).enabled);
        EXPECT_EQ(d.control(c.enabled).background, Background::Window);
        EXPECT_FALSE(d.control(c.greyed).enabled);
        EXPECT_EQ(d.control(c.greyed).background, Background::LightGrey);
        // Whichever option was clicked, exactly one of the two is set.
        EXPECT_NE(d.control("Option1").value, d.control("Option2").value);
    }
}

TEST_F(ElevatorCapacityFixture, FillRatioProposalOfTheMaterial) {
    Form& d = open();
    const std::pair<const char*, const char*> cases[] = {
        {"Demir cevheri", "0,5"},
        {"Çimento", "9"},
        {"Kuru kil, küçük parçalı", "9"},
        {"Kireçtaşı, küçük parçalı", "9"},
        {"Kül,kuru", "0,8"},
        {"Çakıl", "0,6"},
        {"Kuru kum", "0,7"},
        {"demir cevheri", "9"},
        {"", "9"},
    };
    // Text4 is reset to 9 before each pick, so a kept 9 shows that the material has no proposal: a
    // listed material without one, a lower-case name or an empty text.
    for (const auto& [material, ratio] : cases) {
        typeInDialog("Text4", "9");
        typeInDialog("Combo1", material);
        clickInDialog("Command1");
        EXPECT_EQ(dialogText("Text4"), ratio) << material;
        // The combo's font is checked again after every pick and click.
        EXPECT_EQ(d.control("Combo1").fontName, "Türkçe");
    }
    EXPECT_EQ(messages(), Messages{});
}

TEST_F(ElevatorCapacityFixture, CapacityFromWeightOrVolume) {
    open();
    typeInDialog("Text5", "5");
    clickInDialog("Command2");
    EXPECT_EQ(messages(), Messages{});
    // In weight mode the calculation fills the volume (3270) and the capacity rounded to a whole
    // number (60,48 becomes 60).
    EXPECT_EQ(dialogText("Text3"), "3270");
    EXPECT_EQ(dialogText("Text6"), "60");  // 60,48

    volumeMode();
    typeInDialog("Text3", "2000");
    clickInDialog("Command2");
    // In volume mode the derived weight shows two decimals (3,0581 becomes 3,06) and the capacity
    // 36,99 becomes 37.
    EXPECT_EQ(dialogText("Text5"), "3,06");
    EXPECT_EQ(dialogText("Text6"), "37");  // 36,99

    // A fill ratio above 1 is accepted; v is read with two decimals.
    clickInDialog("Command3");
    // Reopening with 2,999 proves the dialog reads the speed from the form anew on each
    // calculation.
    type("Text4", "2,999");
    click("Command4");
    clickInDialog("Option2");
    typeInDialog("Text5", "5");
    typeInDialog("Text4", "1,5");
    clickInDialog("Command2");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(dialogText("Text6"), "323");  // 5 · 1,5 · 2,99 / 0,25 · 3,6 = 322,92 (2,999 would give 324)
    // A successful dialog calculation leaves the elevator form disabled until the dialog is
    // closed.
    EXPECT_FALSE(form().enabled());
}

TEST_F(ElevatorCapacityFixture, EachInputIsRefusedInReadOrder) {
    struct Case {
        const char* form;
        const char* field;
        const char* text;
        const char* message;
        const char* focus;  // empty when the focus is not moved
    };
    const Case cases[] = {
        {"Form11", "Text4", "", "Hız sayısal bir değer olmalı!", "Form11.Text4"},
        {"Form11", "Text4", "1.2", "Lütfen . yerine , kullanın.", "Form11.Text4"},
        {"Form11", "Text4", "0,004", "Hız pozitif bir değer olmalı!", "Form11.Text4"},
        {"Form12", "Combo1", "Kumlu", "Lütfen geçerli bir malzeme seçiniz!", ""},
        {"Form12", "Text1", "", "a Uzunluğu sayısal bir değer olmalı!", "Form12.Text1"},
        {"Form12", "Text1", "0", "a Uzunluğu pozitif bir değer olmalı!", "Form12.Text1"},
        {"Form12", "Text2", "L", "L Uzunluğu sayısal bir değer olmalı!", "Form12.Text2"},
        {"Form12", "Text2", "0.3", "Lütfen . yerine , kullanın.", "Form12.Text2"},
        {"Form12", "Text2", "0", "L Uzunluğu pozitif  bir değer olmalı!", "Form12.Text2"},
        {"Form12", "Text5", "", "Ağırlık sayısal bir değer olmalı!", "Form12.Text5"},
        {"Form12", "Text5", "0", "Ağırlık pozitif bir değer olmalı!", "Form12.Text5"},
        {"Form12", "Text4", "", "Doluluk oranı sayısal bir değer olmalı!", "Form12.Text4"},
        {"Form12", "Text4", "0", "Doluluk oranı pozitif bir değer olmalı!", "Form12.Text4"},
    };
    open();
    typeInDialog("Text5", "5");
    clickInDialog("Command2");
    ASSERT_EQ(dialogText("Text6"), "60");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        // Every case starts from an enabled form, since a speed refusal leaves it enabled and the
        // others leave it disabled.
        p.app.setEnabled(form(), true);
        type("Text4", "1,2");
        typeInDialog("Combo1", "Kuru kum");
        typeInDialog("Text1", "0,25");
        typeInDialog("Text2", "0,25");
        typeInDialog("Text5", "5");
        typeInDialog("Text4", "0,7");
        // The later fields are broken too: only the first refusal is reported.
        breakLaterFields(cases, c);
        // Only the field under test gets the bad text, after the later fields were spoiled, so the
        // reported refusal proves that the reading stops at the first bad field.
        p.app.typeText(*p.app.find(c.form), c.field, c.text);
        p.app.setEnabled(form(), false);
        // Any focus request left over from the setup typing is dropped, so p.focused() shows only
        // what this click asks for.
        p.app.takeFocusRequest();
        clickInDialog("Command2");
        // Exactly one message is expected, so a second refusal from a later field would fail the
        // case.
        EXPECT_EQ(messages(), (Messages{std::string("Uyarı: ") + c.message}));
        EXPECT_EQ(p.focused(), c.focus);
        // The speed's refusal leaves the elevator form enabled for its focus.
        EXPECT_EQ(form().enabled(), std::string(c.form) == "Form11");
        EXPECT_TRUE(dialogShown());
        // A refused calculation leaves the earlier results, 60 and 3270, in place.
        EXPECT_EQ(dialogText("Text6"), "60");
        EXPECT_EQ(dialogText("Text3"), "3270");
    }
    // The loop ends by restoring the valid material, so the combo is back on Kuru kum.
    EXPECT_EQ(dialogText("Combo1"), "Kuru kum");

    // In volume mode the volume is read instead of the weight.
    p.app.setEnabled(form(), false);
    volumeMode();
    // The weight field holds junk, but volume mode never reads it, so only the volume refusals
    // below appear.
    typeInDialog("Text5", "x");
    typeInDialog("Text3", "0");
    typeInDialog("Text4", "0,7");
    clickInDialog("Command2");
    EXPECT_EQ(messages(), (Messages{"Uyarı: Hacim pozitif bir değer olmalı!"}));
    EXPECT_EQ(p.focused(), "Form12.Text3");
    // An empty volume is refused as not a number, while 0 above was refused as not positive.
    typeInDialog("Text3", "");
    clickInDialog("Command2");
    EXPECT_EQ(messages(), (Messages{"Uyarı: Hacim sayısal bir değer olmalı!"}));
}

TEST_F(ElevatorCapacityFixture, AcceptCancelAndCloseBoxEnableTheFormAgain) {
    open();
    typeInDialog("Text5", "5");
    clickInDialog("Command2");
    clickInDialog("Command4");
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(form().enabled());
    // Accepting copies the dialog's capacity into the form's Text3 and re-enables the form.
    EXPECT_EQ(text("Text3"), "60");

    // Hidden, the dialog keeps its texts, mode and enabling.
    volumeMode();
    typeInDialog("Text1", "0,5");
    // The capacity button shows the kept dialog again and disables the form, without reloading the
    // design.
    click("Command4");
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(form().enabled());
    EXPECT_EQ(dialogText("Text6"), "60");
    EXPECT_EQ(dialogText("Text1"), "0,5");
    EXPECT_TRUE(capacityDialog().control("Option1").value);
    EXPECT_TRUE(capacityDialog().control("Text3").enabled);
    clickInDialog("Command3");
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(form().enabled());
    EXPECT_EQ(text("Text3"), "60");

    // The close box unloads it; the next use starts from the design.
    click("Command4");
    // After the close box only the elevator form remains loaded, so the next button press loads
    // the dialog fresh with its design texts, an empty capacity and weight mode.
    p.app.closeBox(capacityDialog());
    EXPECT_EQ(p.loaded(), Texts{"Form11"});
    EXPECT_TRUE(form().enabled());
    click("Command4");
    EXPECT_EQ(dialogText("Text1"), "0,25");
    EXPECT_EQ(dialogText("Text6"), "");
    EXPECT_TRUE(capacityDialog().control("Option2").value);

    // Accepting an empty capacity empties the form's capacity.
    clickInDialog("Command4");
    // With no calculation since reloading, the accepted capacity is empty and clears the form's
    // value without a message.
    EXPECT_EQ(text("Text3"), "");
    EXPECT_EQ(messages(), Messages{});
}

TEST_F(ElevatorCapacityFixture, DialogCalculationDisablesTheFormAlsoWhenARefusalShowedIt) {
    fill();
    // Typing into the dialog loads it hidden; the main calculation then reads this a, refuses 0
    // and shows the dialog while the form stays enabled.
    typeInDialog("Text1", "0");
    calculate();
    ASSERT_EQ(messages(), (Messages{"Uyarı: a ölçüsü pozitif bir değer olmalı!"}));
    ASSERT_TRUE(dialogShown());
    EXPECT_TRUE(form().enabled());
    typeInDialog("Text1", "0,25");
    typeInDialog("Text5", "5");
    clickInDialog("Command2");
    // With the filled speed 1: 5 · 0,7 · 1 / 0,25 · 3,6 = 50,4, shown as 50.
    EXPECT_EQ(dialogText("Text6"), "50");  // v = 1
    // The dialog's own calculation disables the form even though the refusal had left it enabled.
    EXPECT_FALSE(form().enabled());
    clickInDialog("Command4");
    EXPECT_TRUE(form().enabled());
    EXPECT_EQ(text("Text3"), "50");
}

TEST_F(ElevatorCapacityFixture, MainMenuUnloadsBothFormsAndTheCloseBoxEndsTheProgram) {
    fill();
    typeInDialog("Text1", "0");
    calculate();
    messages();
    ASSERT_TRUE(dialogShown());
    // The form's Command3 goes back to the main menu and unloads the shown dialog as well, leaving
    // only Form2.
    click("Command3");
    EXPECT_EQ(p.loaded(), Texts{"Form2"});

    Form& again = p.open("Command10");
    // The reopened form starts from its design, with an empty speed.
    EXPECT_EQ(again.control("Text4").text, "");
    p.app.typeText(again, "Text4", "1");
    p.app.click(again, "Command4");
    // The dialog, too, starts anew with its design texts.
    EXPECT_EQ(p.app.find("Form12")->control("Text1").text, "0,25");
    p.app.click(*p.app.find("Form12"), "Command3");
    // With the dialog cancelled, the form's close box ends the whole program instead of returning
    // to the menu.
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

}  // namespace
}  // namespace zedezuva
