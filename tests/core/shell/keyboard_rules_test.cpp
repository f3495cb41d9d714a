/*
 * Checks the keyboard rules of the forms. A locally declared probe form mixes every kind of
 * control and is registered as "Probe", so the Tab order built from its declaration can be
 * compared with a fixed list, with and without one control moved. The last two tests walk every
 * registered form. They check that Tab reaches each focusable control once, and that each form's
 * Enter button and Escape behaviour match a table. Because the table's size is checked, a newly
 * registered form must also get a row there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "program_fixture.h"

namespace zedezuva {
namespace {

using testing::Program;
using Names = std::vector<std::string>;

// A form whose declaration mixes every kind of control: fields with picture
// buttons beside them, a result with its information button, captioned
// buttons among the fields, and controls that take no focus.
class TabProbeForm : public Form {
public:
    // moveHelp only decides whether the final tabAfter call runs, so both Tab order tests share
    // one declaration order.
    explicit TabProbeForm(App& app, bool moveHelp)
        : Form(app, "Probe", "Program - Probe", {0, 0, 6000, 6000}, FormRole::Dialog) {
        // Reset has no caption and is declared first; the expected order keeps it first, ahead of
        // every field.
        addButton("Reset", "", {0, 0, 300, 300});
        addLabel("Label1", "Kütle", {0, 400, 1000, 300});
        addTextBox("Text1", {1000, 400, 1000, 300}, "Label1");
        addButton("Estimate", "", {2100, 400, 300, 300});
        addButton("Info", "", {2500, 400, 300, 300});
        // Help carries the caption "?", so the expected order puts it among the captioned buttons
        // after Dir1, although it is declared before Combo1.
        addButton("Help", "?", {0, 800, 300, 300});
        addComboBox("Combo1", {1000, 800, 1000, 300}, "");
        addOptionButton("Option1", "Bir", {0, 1200, 1000, 300}, 1, true);
        addOptionButton("Option2", "İki", {1000, 1200, 1000, 300}, 1, false);
        // Text2 has the Result style; it goes after Command2 in the expected order, together with
        // the uncaptioned ResultInfo declared after it.
        addTextBox("Text2", {1000, 1600, 1000, 300}, "", "", ControlStyle::Result);
        addButton("ResultInfo", "", {2100, 1600, 300, 300});
        // Line1, Picture1 and Label1 are kinds the focus test counts as non-focusable, and none of
        // them appears in the expected order.
        addLine("Line1", {0, 2000, 6000, 15});
        addPictureBox("Picture1", {3000, 0, 2000, 2000});
        addCheckBox("Check1", "Otomatik", {0, 2100, 1000, 300});
        addTextBox("Text3", {1000, 2500, 1000, 300}, "", "", ControlStyle::Result);
        addButton("Command1", "Hesapla", {0, 3000, 1000, 400});
        addList("Dir1", ControlKind::FolderList, {0, 3500, 2000, 1000}, "Klasör");
        addButton("Command2", "İptal", {1100, 3000, 1000, 400});
        // This runs after every control is added, so both names exist when the move is applied.
        if (moveHelp) tabAfter("Help", "Combo1");
    }
    void closeBox() override { app().unload(*this); }
};

// An empty default button name gives an empty caption without calling form.control, so a form with
// no default button is compared against "" in the table.
std::string captionOf(const Form& form, const std::string& button) {
    return button.empty() ? "" : form.control(button).caption;
}

TEST(TabOrder, InputsWithTheirPictureButtonsThenCaptionedButtonsThenResults) {
    Program p;
    p.app.registerForm("Probe", [](App& a) { return std::make_unique<TabProbeForm>(a, false); });
    EXPECT_EQ(p.app.load("Probe").tabOrder(),
              (Names{"Reset", "Text1", "Estimate", "Info", "Combo1", "Option1", "Option2", "Check1", "Dir1", "Help",
                     "Command1", "Command2", "Text2", "ResultInfo", "Text3"}));
}

// Besides Help sitting right after Combo1 and appearing once, the test checks that the first name
// starting with "Command" is still Command1, so the move leaves the other buttons' order alone.
TEST(TabOrder, AFormMovesAControlToRightAfterAnother) {
    Program p;
    p.app.registerForm("Probe", [](App& a) { return std::make_unique<TabProbeForm>(a, true); });
    const Names order = p.app.load("Probe").tabOrder();
    const auto combo = std::find(order.begin(), order.end(), "Combo1");
    ASSERT_NE(combo, order.end());
    EXPECT_EQ(*(combo + 1), "Help");
    EXPECT_EQ(std::count(order.begin(), order.end(), "Help"), 1);
    EXPECT_EQ(*std::find_if(order.begin(), order.end(), [](const std::string& n) { return n.starts_with("Command"); }),
              "Command1");
}

// Every control that takes the focus is reached by Tab exactly once, on
// every window of the program.
TEST(TabOrder, EveryFocusableControlOfEveryFormIsReachedOnce) {
    Program p;
    for (const std::string& name : p.app.registeredForms()) {
        const Form& form = p.app.load(name);
        const Names order = form.tabOrder();
        // Multisets are used so that a control reached twice makes the two sides differ; plain
        // sets would hide duplicates.
        std::multiset<std::string> reached(order.begin(), order.end());
        std::multiset<std::string> focusable;
        for (const auto& c : form.controls()) {
            // Only labels, picture boxes and lines are left out; every other kind, Result text
            // boxes included, must appear in tabOrder.
            switch (c->kind) {
                case ControlKind::Label:
                case ControlKind::PictureBox:
                case ControlKind::Line: break;
                default: focusable.insert(c->name);
            }
        }
        EXPECT_EQ(reached, focusable) << name;
    }
}

// Enter in a text field presses the window's "Hesapla", or on a dialog
// without one its accepting button; Escape closes the dialogs only.
TEST(KeyboardRules, DefaultButtonAndEscapeOfEveryForm) {
    struct Expected {
        const char* defaultCaption;
        bool closesOnEscape;
    };
    // An empty caption means either that the form has no default button or that its default button
    // has no caption.
    const std::map<std::string, Expected> forms = {
        {"Form1", {"Hesapla", false}},  {"Form2", {"", false}},         {"Form3", {"Hesapla", false}},
        {"Form4", {"Hesapla", false}},  {"Form5", {"Hesapla", false}},  {"Form6", {"Hesapla", false}},
        {"Form7", {"Hesapla", false}},  {"Form8", {"Hesapla", false}},  {"Form9", {"Kabul", true}},
        {"Form10", {"", true}},         {"Form11", {"Hesapla", false}}, {"Form12", {"Hesapla", true}},
        {"Form13", {"Hesapla", false}}, {"Form14", {"Seç", true}},      {"Form15", {"Hesapla", true}},
        {"Form16", {"Kabul", true}},    {"Form17", {"Hesapla", true}},  {"Form18", {"Hesapla", false}},
    };
    Program p;
    // The size check catches a registered form without a row, in addition to the per-name check in
    // the loop.
    EXPECT_EQ(p.app.registeredForms().size(), forms.size());
    for (const std::string& name : p.app.registeredForms()) {
        const Form& form = p.app.load(name);
        // ASSERT stops the test here, before forms.at would throw for an unlisted name.
        ASSERT_TRUE(forms.contains(name)) << name;
        const Expected& expected = forms.at(name);
        EXPECT_EQ(captionOf(form, form.defaultButton()), expected.defaultCaption) << name;
        EXPECT_EQ(form.closesOnEscape(), expected.closesOnEscape) << name;
    }
}

}  // namespace
}  // namespace zedezuva
