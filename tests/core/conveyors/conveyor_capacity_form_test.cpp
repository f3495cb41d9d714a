/*
 * Drives the capacity dialog through the test program. The fixture types the angle and speed into
 * the conveyor form and opens the dialog with Command4, then chooses list items, types into fields
 * and clicks buttons. While the dialog is open the conveyor form is disabled. Command1 checks the
 * conveyor form's angle and speed and the dialog's own entries, then writes the rounded capacity
 * into Text5. Command2 copies Text5 into the conveyor form's Text3, Command3 hides the dialog but
 * keeps its state, and the close box discards it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "conveyor_fixture.h"
#include "conveyors/conveyor_capacity_form.h"

namespace zedezuva {
namespace {

using testing::ConveyorFixture;
using testing::CurrentFolder;
using testing::Messages;
using testing::Program;
using testing::TempFolder;
using testing::Texts;

struct ConveyorCapacityFixture : ConveyorFixture {
    // Types α and v into the conveyor form and opens the dialog.
    Form& openCapacity(const char* angle = "0", const char* speed = "1,5") {
        // The default speed "1,5" uses a comma, because entries with a point are refused.
        type("Text1", angle);
        type("Text4", speed);
        click("Command4");
        return *dialog<ConveyorCapacityForm>();
    }
    // Dereferences without a check, so it is called only once the dialog has been opened.
    Form& capacity() { return *dialog<ConveyorCapacityForm>(); }
    void chooseIn(const char* list, int index) { p.app.chooseItem(capacity(), list, index); }
    void typeIn(const char* field, const char* value) { p.app.typeText(capacity(), field, value); }
    void clickIn(const char* button) { p.app.click(capacity(), button); }
    // Text5 holds the capacity rounded to a whole number, and stays empty until a calculation
    // succeeds.
    std::string result() { return capacity().control("Text5").text; }
    // "Kuru kum" on three rollers, B = 800, l_M = 315, λ = 30, φ = 1.
    void setUpThreeRollers() {
        // Indexes 0, 2 and 2 pick "Kuru kum", three rollers and 800 mm. That width's usable width
        // b = 670 is the upper limit for Text2.
        chooseIn("Combo1", 0);
        chooseIn("Combo2", 2);
        chooseIn("Combo3", 2);
        typeIn("Text2", "315");
        typeIn("Text3", "30");
        typeIn("Text4", "1");
    }
};

TEST_F(ConveyorCapacityFixture, OpensOverTheDisabledConveyorFormWithItsDefaults) {
    Form& d = openCapacity();
    EXPECT_TRUE(d.visible());
    // The conveyor form stays disabled while the dialog is shown. Accepting, cancelling or the
    // close box enables it again.
    EXPECT_FALSE(form().enabled());
    EXPECT_EQ(d.caption(), "DORVAK ZEDEZUVA - Kapasite Hesabı");
    EXPECT_EQ(d.widthTwips(), 6900);
    EXPECT_EQ(d.heightTwips(), 4400);

    const Texts materials = {"Kuru kum",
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
    const Texts widths = {"500",  "650",  "800",  "1000", "1200", "1400", "1600",
                          "1800", "2000", "2200", "2400", "2600", "2800", "3000"};
    struct Field {
        const char* name;
        int left, top;
        const char* label;
        const char* text;
        Texts items;
    };
    const Field fields[] = {
        {"Combo1", 2040, 360, "Malzeme", "Kuru kum", materials},
        {"Combo2", 2040, 840, "Konveyör tipi", "Düz", {"Düz", "İki merdaneli", "Üç merdaneli"}},
        {"Combo3", 2040, 1320, "Kayış eni B [mm]", "500", widths},
        {"Text2", 2040, 1800, "Orta merdane eni [mm]", "", {}},
        {"Text3", 2040, 2280, "Merdane eğimi [derece]", "", {}},
        {"Text4", 2040, 2760, "Yük boşaltma verimi", "1", {}},
        {"Text5", 5160, 2745, "Kapasite [ton/saat]", "", {}},
    };
    for (const Field& f : fields) {
        const Control& c = d.control(f.name);
        EXPECT_EQ(c.rect.left, f.left) << f.name;
        EXPECT_EQ(c.rect.top, f.top) << f.name;
        EXPECT_EQ(d.control(c.buddy).caption, f.label) << f.name;
        EXPECT_EQ(c.text, f.text) << f.name;
        EXPECT_EQ(c.items, f.items) << f.name;
        // Lists start on their first item; text fields have no list index and report -1.
        EXPECT_EQ(c.listIndex, f.items.empty() ? -1 : 0) << f.name;
    }
    // Text2 and Text3 start disabled and grey because the default shape is flat.
    for (const char* name : {"Text2", "Text3"}) {
        EXPECT_FALSE(d.control(name).enabled) << name;
        EXPECT_EQ(d.control(name).background, Background::LightGrey) << name;
    }
    // Command6 proposes the middle roller length. It has no caption, so its accessible name
    // repeats the label of Text2.
    const Control& propose = d.control("Command6");
    EXPECT_FALSE(propose.enabled);
    EXPECT_EQ(propose.caption, "");
    EXPECT_EQ(propose.accessibleName, "Orta merdane eni [mm]");
    EXPECT_TRUE(d.control("Text5").locked);
    EXPECT_EQ(d.control("Text5").style, ControlStyle::Result);
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "Hesapla"}, {"Command2", "Kabul Et"}, {"Command3", "İptal"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(d.control(name).caption, caption);
}

TEST(CapacityPictures, ShapeChoiceShowsItsPictureFromTheWorkingFolder) {
    TempFolder work;
    TempFolder program;
    // kon3 and kon5 exist only in the working folder and kon4 only in the program folder, so each
    // picture path shows which folder it was found in.
    for (const char* name : {"kon3.jpg", "kon5.jpg"}) std::ofstream(work.path() / name) << "picture";
    std::ofstream(program.path() / "kon4.jpg") << "picture";
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& conveyor = p.open("Command1");
    p.app.typeText(conveyor, "Text1", "0");
    p.app.typeText(conveyor, "Text4", "1");
    p.app.click(conveyor, "Command4");
    Form& d = *p.app.find("Form15");
    const Control& picture = d.control("Picture1");
    // Shape 0, the flat default, shows kon5 as soon as the dialog opens.
    EXPECT_EQ(picture.picture, (work.path() / "kon5.jpg").string());
    TempFolder elsewhere;
    // The current folder is moved elsewhere before the choices. The pictures still resolve to the
    // working folder, and the final check finds the current folder back at the working folder.
    std::filesystem::current_path(elsewhere.path());
    const std::pair<int, std::string> cases[] = {
        {2, (work.path() / "kon3.jpg").string()},
        {1, (program.path() / "kon4.jpg").string()},
        {0, (work.path() / "kon5.jpg").string()},
    };
    for (const auto& [index, path] : cases) {
        p.app.chooseItem(d, "Combo2", index);
        EXPECT_EQ(picture.picture, path) << index;
        EXPECT_EQ(d.control("Combo2").fontName, "Türkçe");
    }
    EXPECT_EQ(std::filesystem::current_path(), work.path());
}

TEST_F(ConveyorCapacityFixture, ShapeChoiceEnablesTheRollerFields) {
    openCapacity();
    struct Case {
        int shape;
        bool middle, angle;
        Background middleBackground, angleBackground;
    };
    // Shape 2 comes first, so the final flat case starts from enabled fields. This exposes that
    // flat disables the angle field but leaves its background on Window.
    const Case cases[] = {
        {2, true, true, Background::Window, Background::Window},
        {1, false, true, Background::LightGrey, Background::Window},
        {2, true, true, Background::Window, Background::Window},
        // The flat belt disables the angle but leaves its background.
        {0, false, false, Background::LightGrey, Background::Window},
    };
    for (const Case& c : cases) {
        chooseIn("Combo2", c.shape);
        const Form& d = capacity();
        EXPECT_EQ(d.control("Text2").enabled, c.middle) << c.shape;
        EXPECT_EQ(d.control("Command6").enabled, c.middle) << c.shape;
        EXPECT_EQ(d.control("Text3").enabled, c.angle) << c.shape;
        EXPECT_EQ(d.control("Text2").background, c.middleBackground) << c.shape;
        EXPECT_EQ(d.control("Text3").background, c.angleBackground) << c.shape;
    }
}

TEST_F(ConveyorCapacityFixture, MiddleRollerProposalFollowsTheWidth) {
    openCapacity();
    chooseIn("Combo2", 2);
    // The proposal follows only the width: 500 gives 200, 800 gives 315, 1400 gives 530, 2200
    // gives 800 and 3000 gives 1100.
    const std::pair<int, const char*> cases[] = {{0, "200"}, {2, "315"}, {5, "530"}, {9, "800"}, {13, "1100"}};
    for (const auto& [index, proposal] : cases) {
        chooseIn("Combo3", index);
        clickIn("Command6");
        EXPECT_EQ(capacity().control("Text2").text, proposal) << index;
    }
    EXPECT_EQ(messages(), Messages{});
    // 1500 is typed but is not in the list. The proposal warns, puts the list back on 500 at index
    // 0, and leaves Text2 at the previous 1100.
    typeIn("Combo3", "1500");
    clickIn("Command6");
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir genişlik seçiniz!"});
    EXPECT_EQ(capacity().control("Combo3").text, "500");
    EXPECT_EQ(capacity().control("Combo3").listIndex, 0);
    EXPECT_EQ(capacity().control("Text2").text, "1100");
}

TEST_F(ConveyorCapacityFixture, WorkedCapacities) {
    struct Case {
        const char* what;
        const char* angle;
        int shape;
        const char* capacity;
    };
    // These are computeCapacity's results rounded to whole numbers, for example 789.896 → 790 and
    // 336.95 → 337.
    const Case cases[] = {
        {"three rollers, level", "0", 2, "790"},
        {"three rollers, 10°", "10", 2, "762"},
        {"three rollers at the material angle", "30", 2, "337"},
        {"flat, level", "0", 0, "525"},
        {"two rollers, level", "0", 1, "787"},
    };
    openCapacity();
    setUpThreeRollers();
    // Command3 hides the dialog but keeps its fields. So after a new angle is typed and the dialog
    // reopened, only the shape has to be chosen again.
    for (const Case& c : cases) {
        clickIn("Command3");
        type("Text1", c.angle);
        click("Command4");
        chooseIn("Combo2", c.shape);
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{}) << c.what;
        EXPECT_EQ(result(), c.capacity) << c.what;
        EXPECT_FALSE(form().enabled()) << c.what;
    }
    // The proposal for 1400 mm on "Çimento" at 5°, 2 m/s, λ = 20, φ = 0,8.
    clickIn("Command3");
    type("Text1", "5");
    type("Text4", "2");
    click("Command4");
    chooseIn("Combo1", 1);
    chooseIn("Combo2", 2);
    // Index 5 is 1400 mm, whose proposal is 530. With λ = 20 and φ = 0,8 that gives 2413.56, shown
    // as 2414.
    chooseIn("Combo3", 5);
    clickIn("Command6");
    typeIn("Text3", "20");
    typeIn("Text4", "0,8");
    clickIn("Command1");
    EXPECT_EQ(capacity().control("Text2").text, "530");
    EXPECT_EQ(result(), "2414");
}

TEST_F(ConveyorCapacityFixture, FlatBeltSteeperThanTheMaterialSlidesBack) {
    openCapacity();
    // 187 is the capacity for the dialog's defaults at 0° and 1,5 m/s.
    clickIn("Command1");
    ASSERT_EQ(result(), "187");
    clickIn("Command3");
    // 30° equals the material angle of "Kuru kum". At that angle a flat belt gives no capacity.
    type("Text1", "30");
    click("Command4");
    p.app.takeFocusRequest();
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{std::string(kApplicationTitle) +
                                   ": Konveyör eğim açısı çok yüksek. Malzeme geri kayıyor. Daha düşük eğim aöısı "
                                   "kullanın!"});
    // The refusal leaves the previous result in place, keeps the conveyor form disabled and asks
    // for no focus.
    EXPECT_EQ(result(), "187");
    EXPECT_EQ(p.focused(), "");
    EXPECT_FALSE(form().enabled());
}

TEST_F(ConveyorCapacityFixture, SpeedTooLargeForAFiniteCapacityIsRefused) {
    // A speed of 1e306 passes the input checks, but it is too large for a finite capacity, so the
    // dialog refuses it and writes nothing.
    openCapacity("0", "1e306");
    setUpThreeRollers();
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: Girilen değerlerle sonuç hesaplanamıyor, daha küçük değerler giriniz !"});
    EXPECT_EQ(result(), "");
    EXPECT_FALSE(form().enabled());
}

TEST_F(ConveyorCapacityFixture, ConveyorAngleAndSpeedAreReadWithTheConveyorFormEnabled) {
    struct Case {
        const char* angle;
        const char* speed;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"", "1", "Açı sayısal bir değer olmalı!", "Text1"},
        {"1.5", "1", "Lütfen . yerine , kullanın.", "Text1"},
        {"90", "1", "Açı 0-90 derece arasında olmalı !", "Text1"},
        {"-1", "1", "Açı 0-90 derece arasında olmalı !", "Text1"},
        {"0", "x", "Hız sayısal bir değer olmalı!", "Text4"},
        {"0", "1.5", "Lütfen . yerine , kullanın.", "Text4"},
        {"0", "-1", "Hız pozitif bir sayı olmalı!", "Text4"},
    };
    openCapacity();
    clickIn("Command1");
    ASSERT_EQ(result(), "187");
    for (const Case& c : cases) {
        // The user corrects the conveyor form's fields while it is enabled.
        p.app.setEnabled(form(), true);
        type("Text1", c.angle);
        type("Text4", c.speed);
        // The conveyor form must be enabled to accept typing. It is disabled again to match its
        // state while the dialog is open.
        p.app.setEnabled(form(), false);
        clickIn("Command1");
        // Each refusal enables the conveyor form and asks for focus on the offending field there
        // (Form3). The dialog stays visible and its last result stays at 187.
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.angle << " " << c.speed;
        EXPECT_EQ(p.focused(), std::string("Form3.") + c.focus);
        EXPECT_TRUE(form().enabled());
        EXPECT_TRUE(capacity().visible());
        EXPECT_EQ(result(), "187");
    }
    // A speed of 0 is accepted here and gives no capacity.
    type("Text1", "0");
    // A speed of 0 passes, unlike -1, and gives capacity 0, which matches the "no speed"
    // calculation.
    type("Text4", "0");
    p.app.setEnabled(form(), false);
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(result(), "0");
    EXPECT_FALSE(form().enabled());
}

TEST_F(ConveyorCapacityFixture, DialogEntriesAreRefusedInReadingOrder) {
    struct Case {
        const char* control;
        const char* text;
        const char* message;
        const char* reset;  // for the lists
    };
    // emptyFieldsAfter empties every field after the one under test. If a later field were checked
    // first, its empty-field message would appear instead of the expected one.
    const Case cases[] = {
        {"Combo1", "kuru kum", "Lütfen geçerli bir malzeme seçiniz!", "Kuru kum"},
        {"Combo2", "Üç Merdaneli", "Lütfen geçerli bir konveyör tipi seçiniz !", "Düz"},
        {"Combo3", "900", "Lütfen geçerli bir genişlik seçiniz!", "500"},
        {"Text2", "", "Merdane uzunluğu sayısal bir değer olmalı!", nullptr},
        {"Text2", "1.5", "Lütfen . yerine , kullanın.", nullptr},
        {"Text2", "-0,01", "Merdane boyu pozitif bir değer olmalı!", nullptr},
        {"Text2", "670,01", "Daha ufak bir w değeri seçiniz!", nullptr},
        {"Text3", "", "Merdane eğimi sayısal bir değer olmalı!", nullptr},
        {"Text3", "1.5", "Lütfen . yerine , kullanın.", nullptr},
        {"Text3", "85,01", "Merdane eğimi 0-85 aralığında olmalı!", nullptr},
        {"Text3", "-1", "Merdane eğimi 0-85 aralığında olmalı!", nullptr},
        {"Text4", "", "Yükleme verimi sayısal bir değer olmalı!", nullptr},
        {"Text4", "1.5", "Lütfen . yerine , kullanın.", nullptr},
        {"Text4", "0,49", "Yükleme verimi 0,5 ile 1 arasında olmalı!", nullptr},
        {"Text4", "1,01", "Yükleme verimi 0,5 ile 1 arasında olmalı!", nullptr},
    };
    const char* order[] = {"Text2", "Text3", "Text4"};
    openCapacity();
    for (const Case& c : cases) {
        setUpThreeRollers();
        clickIn("Command1");
        ASSERT_EQ(result(), "790");
        testing::emptyFieldsAfter(order, c.control, [this](const char* name) { typeIn(name, ""); });
        // For the three lists, Text4 is emptied as well.
        if (c.reset) typeIn("Text4", "");
        Control& entry = capacity().control(c.control);
        if (c.reset) {
            // setListText puts in text that matches no item. Case counts ("kuru kum", "Üç
            // Merdaneli"), and 900 is not a listed width.
            entry.setListText(c.text);
        } else {
            typeIn(c.control, c.text);
        }
        p.app.takeFocusRequest();
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + c.message}) << c.control << " " << c.text;
        EXPECT_EQ(result(), "790");
        EXPECT_FALSE(form().enabled());
        // A refused list goes back to its first item and asks for no focus. A refused text field
        // gets the focus inside the dialog (Form15).
        if (c.reset) {
            EXPECT_EQ(entry.text, c.reset);
            EXPECT_EQ(p.focused(), "");
        } else {
            EXPECT_EQ(p.focused(), std::string("Form15.") + c.control);
        }
    }
}

TEST_F(ConveyorCapacityFixture, BoundaryEntriesAreAccepted) {
    struct Case {
        const char* field;
        const char* value;
        const char* capacity;
    };
    // At their limits the roller fields reproduce the simpler shapes. l_M = 670 gives the flat
    // 525, l_M = 0 gives the two-roller 787 and λ = 0 gives the flat 525. φ = 0,5 gives half of
    // 789.9.
    const Case cases[] = {
        {"Text2", "670", "525"},  // l_M = b: the middle roller takes the whole width
        {"Text2", "0", "787"},    // no middle roller
        {"Text3", "85", "613"},  {"Text3", "0", "525"}, {"Text4", "0,5", "395"},  // half of 789,9
        {"Text4", "1", "790"},
    };
    openCapacity();
    for (const Case& c : cases) {
        setUpThreeRollers();
        typeIn(c.field, c.value);
        clickIn("Command1");
        EXPECT_EQ(messages(), Messages{}) << c.field << " " << c.value;
        EXPECT_EQ(result(), c.capacity) << c.field << " " << c.value;
    }
}

TEST_F(ConveyorCapacityFixture, ShapesWithoutRollersIgnoreTheRollerFields) {
    openCapacity();
    setUpThreeRollers();
    chooseIn("Combo2", 1);
    // Typing into a disabled field changes nothing, so the next line sets the text directly. That
    // shows the two-roller shape does not read Text2.
    p.app.typeText(capacity(), "Text2", "x");  // disabled: nothing typed
    capacity().control("Text2").text = "x";
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(result(), "787");
    chooseIn("Combo2", 0);
    // The flat shape ignores Text3 as well as Text2.
    capacity().control("Text3").text = "x";
    clickIn("Command1");
    EXPECT_EQ(result(), "525");
}

TEST_F(ConveyorCapacityFixture, TypedShapeLeavesADisabledFieldWhoseRefusalKeepsTheFocus) {
    openCapacity();
    // Typing the shape's text, instead of choosing it, leaves Text2 disabled. Text2 is still read
    // and refused as empty, and the refusal asks for no focus.
    typeIn("Combo2", "Üç merdaneli");
    ASSERT_FALSE(capacity().control("Text2").enabled);
    p.app.takeFocusRequest();
    clickIn("Command1");
    EXPECT_EQ(messages(), Messages{"Uyarı: Merdane uzunluğu sayısal bir değer olmalı!"});
    EXPECT_EQ(p.focused(), "");
    EXPECT_EQ(result(), "");
}

TEST_F(ConveyorCapacityFixture, AcceptCopiesTheResultAsItStands) {
    // Text3 on the conveyor form starts at 55, so the tests can see whether the dialog's result
    // replaced it.
    type("Text3", "55");
    openCapacity();
    clickIn("Command2");
    // Accepting before any calculation copies the empty result over 55.
    EXPECT_EQ(text("Text3"), "") << "nothing calculated yet";
    EXPECT_TRUE(form().enabled());
    EXPECT_FALSE(capacity().visible());

    click("Command4");
    clickIn("Command1");
    clickIn("Command2");
    // 187 is the capacity for the dialog's defaults.
    EXPECT_EQ(text("Text3"), "187");
    EXPECT_TRUE(form().enabled());
    EXPECT_FALSE(capacity().visible());
}

TEST_F(ConveyorCapacityFixture, CancelAndCloseBoxCopyNothingAndEnableTheConveyorForm) {
    type("Text3", "55");
    openCapacity();
    // The instance id shows that reopening after Command3 shows the same dialog, not a new one.
    const auto instance = capacity().instanceId();
    setUpThreeRollers();
    chooseIn("Combo1", 3);
    clickIn("Command1");
    const std::string kept = result();
    clickIn("Command3");
    EXPECT_EQ(text("Text3"), "55");
    EXPECT_TRUE(form().enabled());
    EXPECT_FALSE(capacity().visible());

    // Shown again with everything it held.
    click("Command4");
    EXPECT_EQ(capacity().instanceId(), instance);
    EXPECT_TRUE(capacity().visible());
    EXPECT_FALSE(form().enabled());
    EXPECT_EQ(capacity().control("Combo1").text, "Çakıl");
    EXPECT_EQ(capacity().control("Combo2").text, "Üç merdaneli");
    EXPECT_TRUE(capacity().control("Text2").enabled);
    EXPECT_EQ(capacity().control("Text2").text, "315");
    EXPECT_EQ(result(), kept);

    // The close box destroys the dialog. The next Command4 builds a new one with default entries
    // and no result.
    p.app.closeBox(capacity());
    EXPECT_FALSE(dialog<ConveyorCapacityForm>());
    EXPECT_TRUE(form().enabled());
    EXPECT_EQ(text("Text3"), "55");
    click("Command4");
    EXPECT_EQ(capacity().control("Combo1").text, "Kuru kum");
    EXPECT_EQ(result(), "");
}

}  // namespace
}  // namespace zedezuva
