/*
 * Tests the vertical elevator calculation form and its capacity dialog, driving them as a user
 * would through the fixture's typing, choosing and clicking helpers. The tests cover the layout
 * and tab order on opening, and which picture files are loaded from the working or program folder.
 * They also check the power, start power and speed results with the speed warning, and the order
 * in which bad entries are refused. The remaining tests cover the two estimate buttons, overflow
 * refusals, the catalogue locator and the information boxes. Each check reads control texts and
 * the recorded message boxes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "elevator_fixture.h"

namespace zedezuva {
namespace {

using testing::CurrentFolder;
using testing::ElevatorFixture;
using testing::Messages;
using testing::Program;
using testing::TempFolder;
using testing::Texts;

// The announced name of a control: its label's caption, its own name or its caption.
std::string announced(const Form& form, const Control& c) {
    // A label buddy wins over everything else; otherwise a non-empty accessible name wins over the
    // caption. This is how the caption-less small buttons below get spoken names, such as
    // "Kapasite [t/saat]" for the button next to the capacity field.
    if (!c.buddy.empty()) return form.control(c.buddy).caption;
    return c.accessibleName.empty() ? c.caption : c.accessibleName;
}

TEST_F(ElevatorFixture, OpensFromTheMenuWithItsDesignAndFocusInTheElevatorKind) {
    // Opening the form leaves it as the only loaded form, so the menu is not kept loaded
    // underneath.
    EXPECT_EQ(p.loaded(), Texts{"Form11"});
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(p.focused(), "Form11.Combo1");
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Dikey Elevatörler");
    // Sizes are in twips, the unit every rect in these tests uses.
    EXPECT_EQ(form().widthTwips(), 10185);
    EXPECT_EQ(form().heightTwips(), 5955);
    EXPECT_EQ(form().control("Label1").caption, "Dikey Elevatörler ( 50 - 90 derece arası için geçerlidir )");
    EXPECT_EQ(form().control("Combo1").items,
              (Texts{"Kayışlı Elevatör", "Tek Zincirli Elevatör", "Çift Zincirli Elevatör"}));
    EXPECT_EQ(form().control("Combo3").items, (Texts{"Derin Kepçe", "Sığ Kepçe", "V Kepçe"}));
    EXPECT_EQ(form().control("Label8").caption, "(Zincir/Kayış ve kepçe darası)");

    // Every control that takes the focus, in tab order, with its text and name.
    const std::tuple<const char*, const char*, const char*> expected[] = {
        {"Combo1", "Kayışlı Elevatör", "Elevatör Tipi"},
        {"Combo3", "Derin Kepçe", "Kepçe Tipi"},
        {"Text4", "", "Kaldırma Hızı v [m/s]"},
        {"Text3", "", "Kapasite [t/saat]"},
        {"Command4", "", "Kapasite [t/saat]"},
        {"Text1", "", "Elevatör Yüksekliği  [m]"},
        {"Text9", "", "Metre başına ağırlık [kg/m]"},
        {"Command6", "", "Metre başına ağırlık [kg/m]"},
        {"Command8", "", "Metre başına ağırlık [kg/m] Bilgi"},
        {"Text10", "", "Zincir/Kayış başına toplam gergi kuvveti[N]"},
        {"Command5", "", "Zincir/Kayış başına toplam gergi kuvveti[N]"},
        {"Command7", "", "Zincir/Kayış başına toplam gergi kuvveti[N] Bilgi"},
        {"Text2", "", "Tambur Çapı D [mm]"},
        {"Text6", "1", "Tambur ile tahrik sistemi arasındaki tahvil"},
        {"Text8", "1,2", "Emniyet Katsayısı"},
        {"Text12", "0,9", "Tahrik verimi"},
        {"Text5", "", "Gerekli Güç [kW]"},
        {"Text11", "", "Gerekli Kalkış Gücü [kW]"},
        {"Command9", "", "Gerekli Kalkış Gücü [kW] Bilgi"},
        {"Text7", "", "Gerekli Devir [d/d]"},
        {"Command1", "", "Hesapla"},
        {"Command2", "", "Seç"},
        {"Command3", "", "Ana Menü"},
    };
    // Labels, pictures and frames are filtered out, so the list holds only the controls that take
    // focus. The check relies on controls() yielding them in tab order.
    std::vector<std::string> order;
    for (const auto& c : form().controls()) {
        if (c->kind == ControlKind::TextBox || c->kind == ControlKind::ComboBox || c->kind == ControlKind::Button)
            order.push_back(c->name);
    }
    // ASSERT rather than EXPECT, so a length mismatch stops the test before `expected[i]` could be
    // indexed past its end.
    ASSERT_EQ(order.size(), std::size(expected));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& [name, text, label] = expected[i];
        EXPECT_EQ(order[i], name);
        const Control& c = form().control(name);
        EXPECT_EQ(c.text, text) << name;
        EXPECT_EQ(announced(form(), c), label) << name;
    }
    // The three result fields must be locked and styled as results, so the user reads them but
    // never types into them.
    for (const char* result : {"Text5", "Text11", "Text7"}) {
        EXPECT_TRUE(form().control(result).locked) << result;
        EXPECT_EQ(form().control(result).style, ControlStyle::Result) << result;
    }
    // The small buttons stand on their field's row, right of it; the large
    // ones at the right edge.
    const std::pair<const char*, const char*> beside[] = {{"Command4", "Text3"},    {"Command6", "Text9"},
                                                          {"Command8", "Command6"}, {"Command5", "Text10"},
                                                          {"Command7", "Command5"}, {"Command9", "Text11"}};
    for (const auto& [button, field] : beside) {
        const TwipsRect b = form().control(button).rect;
        const TwipsRect f = form().control(field).rect;
        EXPECT_EQ(b.top, f.top) << button;
        // "left > right edge - 1" means the button may touch the field but not overlap it. For
        // example, a field at left 100 with width 1000 allows a button starting at 1100.
        EXPECT_GT(b.left, f.left + f.width - 1) << button;
        EXPECT_EQ(form().control(button).caption, "") << button;
    }
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        const TwipsRect b = form().control(button).rect;
        EXPECT_GT(b.left, form().control("Text7").rect.left) << button;
        // The large buttons sit right of the last result field and keep a margin of at least 200
        // twips from the form's right edge.
        EXPECT_LE(b.left + b.width, form().widthTwips() - 200) << button;
    }
}

TEST(ElevatorPictures, KindChoicesLoadTheirPicturesFromTheWorkingFolder) {
    TempFolder work;
    TempFolder program;
    // The working folder lacks g3.jpg and the design pictures, while the program folder holds
    // g1.jpg and g3.jpg. The two folders therefore show which location wins when both have a file
    // and which is the fallback when one is missing.
    for (const char* name : {"g1.jpg", "g2.jpg", "g4.jpg", "g5.jpg", "g6.jpg"})
        std::ofstream(work.path() / name) << "picture";
    for (const char* name : {"elv_tasarim.jpg", "elv_kepce_tasarim.jpg", "g1.jpg", "g3.jpg"})
        std::ofstream(program.path() / name) << "picture";
    // Makes the working folder the current directory before the program starts, because the kind
    // pictures are looked up relative to it.
    CurrentFolder inWork(work.path());
    Program p(program.path().string());
    Form& form = p.open("Command10");
    const std::string designElevator = (program.path() / "elv_tasarim.jpg").string();
    const std::string designBucket = (program.path() / "elv_kepce_tasarim.jpg").string();
    // The design pictures come from the program folder given to the Program, not from the working
    // folder.
    EXPECT_EQ(form.control("Picture1").picture, designElevator);
    EXPECT_EQ(form.control("Picture2").picture, designBucket);

    const auto inWorkFolder = [&](const char* name) { return (work.path() / name).string(); };
    struct Case {
        const char* list;
        int index;
        const char* picture;
        std::string expected;
    };
    // The order matters: every choice differs from the one before, so each case really changes the
    // picture. Case 0 of Combo1 also shows that g1.jpg, present in both folders, is taken from the
    // working folder.
    const Case cases[] = {
        // g3.jpg is missing from the working folder: the copy beside the program is shown.
        {"Combo1", 2, "Picture1", (program.path() / "g3.jpg").string()},
        {"Combo1", 1, "Picture1", inWorkFolder("g2.jpg")},
        {"Combo1", 0, "Picture1", inWorkFolder("g1.jpg")},
        {"Combo3", 1, "Picture2", inWorkFolder("g4.jpg")},
        {"Combo3", 2, "Picture2", inWorkFolder("g5.jpg")},
        {"Combo3", 0, "Picture2", inWorkFolder("g6.jpg")},
    };
    for (const Case& c : cases) {
        p.app.chooseItem(form, c.list, c.index);
        EXPECT_EQ(form.control(c.picture).picture, c.expected) << c.list << c.index;
        // Each choice also sets the list's font, and the check runs after every pick.
        EXPECT_EQ(form.control(c.list).fontName, "Türkçe");
    }

    // A missing file leaves the picture as it was.
    std::filesystem::remove(work.path() / "g5.jpg");
    p.app.chooseItem(form, "Combo3", 2);
    EXPECT_EQ(form.control("Picture2").picture, inWorkFolder("g6.jpg"));
    // Typing an item's text and the resets of "Hesapla" change no picture.
    p.app.typeText(form, "Combo1", "Tek Zincirli Elevatör");
    // The lowercase text is no item, so "Hesapla" refuses it and resets Combo3 to its first item.
    // That single warning is the one box counted below, and the reset does not touch the picture
    // either.
    p.app.typeText(form, "Combo3", "v kepçe");
    p.app.click(form, "Command1");
    EXPECT_EQ(form.control("Combo3").text, "Derin Kepçe");
    EXPECT_EQ(form.control("Picture1").picture, inWorkFolder("g1.jpg"));
    EXPECT_EQ(form.control("Picture2").picture, inWorkFolder("g6.jpg"));
    EXPECT_EQ(p.box.shown.size(), 1u);
}

TEST(ElevatorPictures, ChoiceReturnsToTheWorkingFolderAndMissingDesignPicturesLeaveTheBoxEmpty) {
    TempFolder work;
    TempFolder elsewhere;
    std::ofstream(work.path() / "g2.jpg") << "picture";
    CurrentFolder inWork(work.path());
    // With no program folder given, the design pictures are not found, so the box stays empty
    // rather than failing to open.
    Program p;
    Form& form = p.open("Command10");
    EXPECT_EQ(form.control("Picture1").picture, "");
    // Moving the current directory away shows that a kind choice still looks in the folder that
    // was current when the form opened, and restores that folder as current.
    std::filesystem::current_path(elsewhere.path());
    p.app.chooseItem(form, "Combo1", 1);
    EXPECT_EQ(form.control("Picture1").picture, (work.path() / "g2.jpg").string());
    EXPECT_EQ(std::filesystem::current_path(), work.path());
}

// The belt kind (0) warns above 2,5 m/s and both chain kinds above 1,2 m/s; results are still
// filled in when the warning shows. The start power is 1,5 times the power rounded to two decimals
// (5,29 becomes 7,94 and 7,53 becomes 11,3). The speed in rpm is 60·v/(π·D) truncated:
// 60·1/(π·0,5) = 38,2 gives 38, and 60·2,999/(π·0,1) = 572,8 gives 572.
TEST_F(ElevatorFixture, CalculatesThePowersAndSpeedAndWarnsAboveTheKindsSpeed) {
    struct Case {
        int kind;
        const char* v;
        const char* d;
        Texts results;
        bool warns;
    };
    // Expected values computed separately; "Kuru kum", a = L = 0,25.
    const Case cases[] = {
        {0, "1", "500", {"5,29", "7,94", "38"}, false},
        {0, "2,5", "500", {"7,53", "11,3", "95"}, false},
        {0, "2,51", "500", {"7,55", "11,32", "95"}, true},
        {1, "1,2", "500", {"5,59", "8,38", "45"}, false},
        {1, "1,21", "500", {"5,71", "8,56", "46"}, true},
        {2, "1,2", "500", {"5,59", "8,38", "45"}, false},
        {2, "1,21", "500", {"5,71", "8,56", "46"}, true},
        // The speed is read with three decimals: 2,999 (2,99 would give 571).
        {0, "2,999", "100", {"8,45", "12,68", "572"}, true},
        {0, "2,9999", "100", {"8,45", "12,68", "572"}, true},
    };
    for (const Case& c : cases) {
        p.app.chooseItem(form(), "Combo1", c.kind);
        fill(c.v, "50", "20", "20", "2000", c.d);
        calculate();
        EXPECT_EQ(results(), c.results) << c.kind << " " << c.v;
        // The warning's title and its text both start with "Uyarı", so the recorded line repeats
        // it.
        const Messages warning{"Uyarı: Uyarı:Bu hız elevatör için çok yüksek"};
        EXPECT_EQ(messages(), c.warns ? warning : Messages{}) << c.kind << " " << c.v;
    }
    // The dialog's fields were read but the dialog stays hidden.
    EXPECT_FALSE(dialogShown());
    // The capacity field keeps the value typed into it; reading the dialog's fields for the
    // calculation does not show the dialog.
    EXPECT_EQ(text("Text3"), "50");
}

TEST_F(ElevatorFixture, EfficiencyOfOneIsAcceptedAndTheDialogsFieldsAreUsed) {
    fill();
    // An efficiency of exactly 1 is accepted, while 0 and 1,01 are refused below. The power drops
    // from 5,29 at 0,9 to 5,29·0,9 = 4,76, and the rpm stays 38.
    type("Text12", "1");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (Texts{"4,76", "7,14", "38"}));

    // Group 5 at 2 m/s (K = 400) with x = 0,122 (k = 0,26).
    typeInDialog("Combo1", "Demir cevheri");
    fill("2", "120", "30", "35", "3000", "400");
    type("Text6", "1,5");
    type("Text8", "1,3");
    type("Text12", "0,85");
    calculate();
    EXPECT_EQ(results(), (Texts{"27,05", "40,58", "143"}));
    EXPECT_EQ(messages(), Messages{});
}

// Cases are listed in the order a click reads the fields: first the form's nine fields, then the
// dialog's material, a and L. Each case breaks every later field, so a correct order shows only
// its own message.
TEST_F(ElevatorFixture, EachInputIsRefusedInReadOrderWithItsMessageAndFocus) {
    struct Case {
        const char* form;
        const char* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Form11", "Text4", "", "Hız sayısal bir değer olmalı!"},
        {"Form11", "Text4", "1.5", "Lütfen . yerine , kullanın."},
        {"Form11", "Text4", "0", "Hız pozitif bir değer olmalı!"},
        {"Form11", "Text3", "x", "Kapasite sayısal bir değer olmalı!"},
        {"Form11", "Text3", "-5", "Kapasite pozitif bir değer olmalı!"},
        {"Form11", "Text1", "", "Yükseklik sayısal bir değer olmalı!"},
        {"Form11", "Text1", "0", "Yükseklik pozitif bir değer olmalı!"},
        {"Form11", "Text9", "q", "Metre başına ağırlık sayısal bir değer olmalı!"},
        {"Form11", "Text9", "0", "Metre başına ağırlık pozitif bir değer olmalı!"},
        {"Form11", "Text10", "", "Toplam gergi kuvveti sayısal bir değer olmalı!"},
        {"Form11", "Text10", "0", "Toplam gergi kuvveti pozitif bir değer olmalı!"},
        {"Form11", "Text2", "", "Tambur çapı sayısal bir değer olmalı!"},
        {"Form11", "Text2", "0,001", "Tambur çapı pozitif bir değer olmalı!"},
        {"Form11", "Text6", "", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Form11", "Text6", "0", "Tahvil oranı pozitif bir değer olmalı !"},
        {"Form11", "Text8", "", "Emniyet katsayısı sayısal bir değer olmalı!"},
        {"Form11", "Text8", "0", "Emniyet katsayısı pozitif bir değer olmalı!"},
        {"Form11", "Text12", "", "Efficiency must be a numerical value !"},
        {"Form11", "Text12", "0", "Verim 1 den küçük pozitif bir sayı olmalı!"},
        {"Form11", "Text12", "1,01", "Verim 1 den küçük pozitif bir sayı olmalı!"},
        {"Form12", "Combo1", "Kum", "Lütfen geçerli bir malzeme seçiniz!"},
        {"Form12", "Text1", "a", "a Ölçüsü sayısal bir değer olmalı!"},
        {"Form12", "Text1", "0.25", "Lütfen . yerine , kullanın."},
        {"Form12", "Text1", "0", "a ölçüsü pozitif bir değer olmalı!"},
        {"Form12", "Text2", "", "L Uzunluğu sayısal bir değer olmalı!"},
        {"Form12", "Text2", "0.3", "Lütfen . yerine , kullanın."},
        {"Form12", "Text2", "0", "L Uzunluğu pozitif bir değer olmalı!"},
    };
    fill();
    calculate();
    // Baseline results that every refused click must leave untouched.
    ASSERT_EQ(results(), (Texts{"5,29", "7,94", "38"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        fill();
        type("Text6", "1");
        type("Text8", "1,2");
        type("Text12", "0,9");
        typeInDialog("Combo1", "Kuru kum");
        typeInDialog("Text1", "0,25");
        typeInDialog("Text2", "0,25");
        // The later fields are broken too: only the first refusal is reported.
        breakLaterFields(cases, c);
        // The dialog is hidden before each click, so dialogShown() tells whether the refusal
        // itself brought it up.
        p.app.hide(capacityDialog());
        p.app.typeText(*p.app.find(c.form), c.field, c.text);
        calculate();
        EXPECT_EQ(messages(), (Messages{std::string("Uyarı: ") + c.message}));
        EXPECT_EQ(p.focused(), std::string(c.form) + "." + c.field);
        // A refusal in a dialog field shows the dialog with the focus in that field, but the form
        // stays enabled. This differs from the capacity button, which disables the form.
        EXPECT_EQ(dialogShown(), std::string(c.form) == "Form12");
        EXPECT_TRUE(form().enabled());
        EXPECT_EQ(results(), (Texts{"5,29", "7,94", "38"}));
    }
    // "0,3" is read as 0,3 (x = 0,203: k = 0,4 as with 0,25).
    typeInDialog("Text2", "0,3");
    calculate();
    EXPECT_EQ(messages(), Messages{});
}

TEST_F(ElevatorFixture, ListTextsThatAreNoItemAreRefusedAndReset) {
    struct Case {
        const char* list;
        const char* typed;
        const char* message;
        const char* reset;
    };
    const Case cases[] = {
        {"Combo1", "kayışlı elevatör", "Please select a valid elevator type", "Kayışlı Elevatör"},
        {"Combo1", "", "Please select a valid elevator type", "Kayışlı Elevatör"},
        {"Combo3", "Derin", "Lütfen geçerli bir kepçe tipi seçiniz !", "Derin Kepçe"},
    };
    fill();
    for (const Case& c : cases) {
        // Picking the last kind first means a reset to index 0 is visible as a change.
        p.app.chooseItem(form(), "Combo1", 2);
        // Clears any pending focus request, so the check after the click proves that a list
        // refusal requests no focus.
        p.app.takeFocusRequest();
        type(c.list, c.typed);
        // Refused before any number: the empty speed is not reported.
        type("Text4", "");
        calculate();
        EXPECT_EQ(messages(), (Messages{std::string("Uyarı: ") + c.message})) << c.typed;
        EXPECT_EQ(text(c.list), c.reset);
        EXPECT_EQ(form().control(c.list).listIndex, 0);
        EXPECT_FALSE(p.app.focusRequest().has_value());
        // No calculation has succeeded in this test, so the results stay blank after each refusal.
        EXPECT_EQ(results(), (Texts{"", "", ""}));
    }
}

TEST_F(ElevatorFixture, UnknownMaterialShowsTheDialogWithItsDefaultAndFocus) {
    fill();
    // "Kum" is no material item, so the refusal resets the dialog's list to "Kuru kum". The second
    // click then succeeds with that default and gives the baseline results.
    typeInDialog("Combo1", "Kum");
    calculate();
    EXPECT_EQ(messages(), (Messages{"Uyarı: Lütfen geçerli bir malzeme seçiniz!"}));
    EXPECT_EQ(capacityDialog().control("Combo1").text, "Kuru kum");
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(form().enabled());
    EXPECT_EQ(p.focused(), "Form12.Combo1");
    EXPECT_EQ(results(), (Texts{"", "", ""}));
    calculate();
    EXPECT_EQ(results(), (Texts{"5,29", "7,94", "38"}));
}

// The capacity button checks only the speed, with messages of its own. The speed is taken to two
// decimals, so "0,004" counts as 0 and "0,01" is the smallest accepted value. On success the
// dialog opens and the form is disabled until the dialog is closed.
TEST_F(ElevatorFixture, CapacityButtonChecksTheSpeedThenOpensTheDialogOverTheDisabledForm) {
    const std::pair<const char*, const char*> refusals[] = {
        {"", "Sayısal bir hız değeri girilmelidir"}, {"abc", "Sayısal bir hız değeri girilmelidir"},
        {"1.2", "Lütfen . yerine , kullanın."},      {"0", "Hız pozitif bir değer olmalı!"},
        {"0,004", "Hız pozitif bir değer olmalı!"},  // two decimals: 0
    };
    for (const auto& [speed, message] : refusals) {
        type("Text4", speed);
        click("Command4");
        EXPECT_EQ(messages(), (Messages{std::string("Uyarı: ") + message})) << speed;
        EXPECT_EQ(p.focused(), "Form11.Text4");
        EXPECT_FALSE(dialogShown());
        EXPECT_TRUE(form().enabled());
    }
    type("Text4", "0,01");
    click("Command4");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(form().enabled());
}

// The estimate depends on kind, bucket and capacity; for example, belt with deep bucket gives 16
// at 10 t/h, 17 at 60 t/h and 18 at 89 t/h.
TEST_F(ElevatorFixture, WeightPerMetreEstimate) {
    struct Case {
        int elevator;
        int bucket;
        const char* q;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "60", "17"}, {0, 0, "10", "16"}, {2, 2, "100", "44"}, {0, 1, "31", "16"},
        {0, 0, "89", "18"}, {1, 0, "60", "19"}, {1, 2, "60", "29"},  {0, 2, "1", "22"},
    };
    fill("", "", "", "", "", "");
    for (const Case& c : cases) {
        p.app.chooseItem(form(), "Combo1", c.elevator);
        p.app.chooseItem(form(), "Combo3", c.bucket);
        type("Text3", c.q);
        click("Command6");
        EXPECT_EQ(text("Text9"), c.expected) << c.elevator << c.bucket << " " << c.q;
    }
    // A typed kind that is no item gives the least estimate.
    type("Combo1", "Kayışlı");
    type("Text3", "100");
    click("Command6");
    EXPECT_EQ(text("Text9"), "15");
    EXPECT_EQ(text("Combo1"), "Kayışlı");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text10"), "");
    EXPECT_EQ(results(), (Texts{"", "", ""}));

    const std::pair<const char*, const char*> refusals[] = {
        {"", "Kapasite sayısal bir değer olmalı!"},
        {"1.5", "Lütfen . yerine , kullanın."},
        {"0", "Kapasite pozitif bir değer olmalı!"},
    };
    // Each refusal focuses the capacity field and keeps the last estimate of 15.
    for (const auto& [q, message] : refusals) {
        type("Text3", q);
        click("Command6");
        EXPECT_EQ(messages(), (Messages{std::string("Uyarı: ") + message}));
        EXPECT_EQ(p.focused(), "Form11.Text3");
        EXPECT_EQ(text("Text9"), "15");
    }
}

// Here the speed is read with two decimals, while the power calculation reads three. For example,
// 1 m/s at 50 t/h gives 300.
TEST_F(ElevatorFixture, TakeUpForceEstimate) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "50", "300"},
        {"2,5", "500", "933"},
        {"2,999", "500", "1327"},  // the speed is read with two decimals: 2,99 (2,999 would give 1333)
    };
    for (const auto& [v, q, expected] : cases) {
        type("Text4", v);
        type("Text3", q);
        click("Command5");
        EXPECT_EQ(messages(), Messages{});
        EXPECT_EQ(text("Text10"), expected) << v;
    }
    EXPECT_EQ(text("Text9"), "");
    EXPECT_FALSE(dialogShown());
}

// This button reads in a different order from "Hesapla": speed, then the dialog's material, a and
// L, and the capacity last. Its a-field messages also differ in wording. The material match is
// case-sensitive, since "Kuru Kum" is refused.
TEST_F(ElevatorFixture, TakeUpForceEstimateRefusesInReadOrder) {
    struct Case {
        const char* form;
        const char* field;
        const char* text;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"Form11", "Text4", "", "Hız sayısal bir değer olmalı!", "Form11.Text4"},
        {"Form11", "Text4", "0,009", "Hız pozitif bir değer olmalı!", "Form11.Text4"},
        {"Form12", "Combo1", "Kuru Kum", "Lütfen geçerli bir malzeme seçiniz!", "Form12.Combo1"},
        {"Form12", "Text1", "", "a Uzunluğu sayısal bir değer olmalı!", "Form12.Text1"},
        {"Form12", "Text1", "1.0", "Lütfen . yerine , kullanın.", "Form12.Text1"},
        {"Form12", "Text1", "0", "a Uzunluğu pozitif bir değer olmalı!", "Form12.Text1"},
        {"Form12", "Text2", "L", "L Uzunluğu sayısal bir değer olmalı!", "Form12.Text2"},
        {"Form12", "Text2", "0.3", "Lütfen . yerine , kullanın.", "Form12.Text2"},
        {"Form12", "Text2", "-1", "L Uzunluğu pozitif bir değer olmalı!", "Form12.Text2"},
        {"Form11", "Text3", "", "Kapasite sayısal bir değer olmalı!", "Form11.Text3"},
        {"Form11", "Text3", "0", "Kapasite pozitif bir değer olmalı!", "Form11.Text3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        type("Text4", "1");
        type("Text3", "50");
        typeInDialog("Combo1", "Kuru kum");
        typeInDialog("Text1", "0,25");
        typeInDialog("Text2", "0,25");
        // The later fields are broken too: only the first refusal is reported.
        breakLaterFields(cases, c);
        p.app.hide(capacityDialog());
        // A known take-up force is typed so the test can see that every refusal leaves it
        // unchanged.
        type("Text10", "7");
        p.app.typeText(*p.app.find(c.form), c.field, c.text);
        click("Command5");
        EXPECT_EQ(messages(), (Messages{std::string("Uyarı: ") + c.message}));
        EXPECT_EQ(p.focused(), c.focus);
        EXPECT_EQ(dialogShown(), std::string(c.form) == "Form12");
        EXPECT_TRUE(form().enabled());
        EXPECT_EQ(text("Text10"), "7");
    }
    EXPECT_EQ(capacityDialog().control("Combo1").text, "Kuru kum");
}

// The setup fills all six watched fields through successful clicks, so an overflow refusal can be
// checked to leave each of them untouched. The dialog's Command3 closes it and enables the form
// again.
TEST_F(ElevatorFixture, ResultsThatWouldOverflowAreRefusedWithoutChangingAnyField) {
    fill();
    calculate();
    type("Text4", "1");
    type("Text3", "50");
    click("Command5");
    typeInDialog("Text5", "5");
    clickInDialog("Command2");
    clickInDialog("Command3");  // enables the form again
    ASSERT_EQ(messages(), Messages{});
    const Texts before{text("Text5"),
                       text("Text11"),
                       text("Text7"),
                       text("Text10"),
                       capacityDialog().control("Text3").text,
                       capacityDialog().control("Text6").text};
    ASSERT_EQ(before, (Texts{"5,29", "7,94", "38", "300", "3270", "50"}));

    struct Case {
        const char* form;
        const char* field;
        const char* text;
        const char* button;
    };
    const Case cases[] = {
        {"Form11", "Text3", "1e306", "Command1"},   // the lifting term overflows
        {"Form11", "Text2", "1e-306", "Command1"},  // so does the drum speed
        {"Form11", "Text3", "1e306", "Command5"},   // and the take-up force
        {"Form12", "Text5", "1e306", "Command2"},   // and the bucket volume
    };
    for (const Case& c : cases) {
        // Refills the form with accepted values before putting a single extreme value in, so that
        // value alone is what overflows.
        fill("1", "50", "20", "20", "300");
        p.app.typeText(*p.app.find(c.form), c.field, c.text);
        // Command2 belongs to the dialog, so that click goes to the dialog while the others go to
        // the form.
        p.app.click(std::string(c.button) == "Command2" ? static_cast<Form&>(capacityDialog()) : form(), c.button);
        // Closes the dialog after each case, since the bucket-volume case leaves it open and the
        // next case needs the form enabled.
        clickInDialog("Command3");
        // A too-small drum diameter overflows like a huge capacity, because the rpm divides by D:
        // 1e-306 mm pushes 60·v/(π·D) past the double range.
        EXPECT_EQ(messages(), (Messages{"Uyarı: Girilen değerler hesap için çok büyük!"})) << c.field;
        EXPECT_EQ((Texts{text("Text5"), text("Text11"), text("Text7"), text("Text10"),
                         capacityDialog().control("Text3").text, capacityDialog().control("Text6").text}),
                  before)
            << c.field;
    }
}

TEST(ElevatorCatalogue, SelectShowsTheLocatorWhenNoCatalogueIsFound) {
    TempFolder work;
    CurrentFolder inWork(work.path());
    Program p;
    // Points the catalogue lookup at a folder that does not exist, so "Seç" must fall back to the
    // locator form.
    p.app.setCatalogueFolder(work.path() / "missing");
    Form& form = p.open("Command10");
    p.app.click(form, "Command2");
    // The locator is loaded beside the elevator form, and the elevator form stays enabled.
    EXPECT_EQ(p.loaded(), (Texts{"Form11", "Form10"}));
    EXPECT_TRUE(p.app.find("Form10")->visible());
    EXPECT_TRUE(form.enabled());
    p.app.click(form, "Command3");
    // "Ana Menü" unloads both forms and leaves only the menu loaded.
    EXPECT_EQ(p.loaded(), Texts{"Form2"});
}

TEST_F(ElevatorFixture, InformationButtons) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Command8", "Bilgi",
         "Kepçe darasının ağırlığı dahil,\nmetre başına zincirin/zincirlerin veya kayışın ağırlığıdır."},
        {"Command7", "Bilgi",
         "Zincir veya kayış başına düşen gergi kuvvetidir;\nGerdirme makaraları, gericiler, gergi ağırlıkları, alt "
         "tambur ağırlığı\nve diğer gergi cihazlarından kaynaklanan fakat kepçe, zincir dişli/kayış ağırlığı, yük "
         "ağırlığını içermeyen kuvvettir."},
        {"Command9", "Uyarı",
         "Eğer yumşak kalkış uniteleri, hidro kaplin,yumuşak yol verme vb. \nkullanılıyorsa, bu gücegerek yoktur "},
    };
    // Two buttons show their text under the title "Bilgi", while the start-power button uses
    // "Uyarı". None of them loads another form.
    for (const auto& [button, title, message] : cases) {
        click(button);
        EXPECT_EQ(messages(), (Messages{std::string(title) + ": " + message})) << button;
    }
    EXPECT_EQ(p.loaded(), Texts{"Form11"});
}

}  // namespace
}  // namespace zedezuva
