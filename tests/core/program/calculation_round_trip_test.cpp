/*
 * Checks that a calculation saved to a file and opened in a fresh Program brings back the same
 * form, the same inputs and the same results. Each Example names a form, replays the user's
 * actions on it, and lists some results and the advice boxes its calculation must give. The main
 * test calculates in one Program, records inputs and results, saves, and then opens the file in a
 * second Program. It checks that the inputs match, the results start blank, and no box appears,
 * and that clicking "Command1" reproduces the results and advice. Two further tests pin the exact
 * file text for the hoist form and the saving and hidden restoring of the capacity dialog that the
 * elevator form reads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calculation_test_support.h"
#include "shell/calculation_file.h"

namespace zedezuva {
namespace {

using testing::Program;
using testing::TempFolder;
using testing::User;
using Texts = std::map<std::string, std::string>;

// Every input of a form as the file holds it: texts, and "1"/"0" for the
// options and check boxes.
Texts inputsOf(const Form& form) {
    Texts texts;
    for (const auto& c : form.controls()) {
        if (!c->isInput()) continue;
        // Option buttons and check boxes are compared by their value, not their caption text, so a
        // restored choice must come back as the same "1" or "0".
        const bool choice = c->kind == ControlKind::OptionButton || c->kind == ControlKind::CheckBox;
        texts[c->name] = choice ? (c->value ? "1" : "0") : c->text;
    }
    return texts;
}

// Only result-styled text boxes are collected, keyed by control name, so two maps compare equal
// regardless of the order the form lists its controls.
Texts resultsOf(const Form& form) {
    Texts texts;
    for (const auto& c : form.controls()) {
        if (c->kind == ControlKind::TextBox && c->style == ControlStyle::Result) texts[c->name] = c->text;
    }
    return texts;
}

// One worked example per form; `results` is a subset checked after the first calculation, while
// the full result map is compared after the round trip.
struct Example {
    const char* form;
    std::function<void(const User&)> fill;
    Texts results;  // some results the example gives
    // The message-box texts the restored form's calculation must show, in order; left empty, the
    // calculation must show none.
    std::vector<std::string> advice = {};
};

// The worked example of every calculation form, filled as the user fills it:
// lists picked, options and check boxes clicked where the example needs it.
const Example kExamples[] = {
    // Picking "Çift Donam" writes its efficiency 0,9; the 0,8 typed after it
    // must be what the file brings back.
    {"Form1",
     [](const User& u) {
         u.choose("Combo1", 1);
         for (auto [f, t] : {std::pair{"Text1", "1000"}, {"Text2", "300"}, {"Text4", "0,5"}, {"Text10", "0,8"}})
             u.type(f, t);
     },
     {{"Text5", "7,36"}, {"Text7", "63"}}},
    {"Form3",
     [](const User& u) {
         for (auto [f, t] : {std::pair{"Text1", "10"},
                             {"Text4", "1,5"},
                             {"Text3", "100"},
                             {"Text11", "10"},
                             {"Text18", "108"},
                             {"Text17", "25"},
                             {"Text12", "50"},
                             {"Text2", "400"}})
             u.type(f, t);
     },
     {{"Text5", "10,119"}, {"Text7", "71,62"}}},
    {"Form4",
     [](const User& u) {
         for (auto [f, t] :
              {std::pair{"Text2", "300"}, {"Text9", "200"}, {"Text1", "5000"}, {"Text3", "5"}, {"Text4", "0,5"}})
             u.type(f, t);
         u.click("Option1");
     },
     {{"Text5", "3,297"}, {"Text7", "31"}}},
    {"Form5",
     [](const User& u) {
         for (auto [f, t] : {std::pair{"Text2", "500"}, {"Text1", "1500"}, {"Text9", "100"}}) u.type(f, t);
     },
     {{"Text5", "0,5787"}, {"Text7", "100"}}},
    {"Form11",
     [](const User& u) {
         for (auto [f, t] : {std::pair{"Text4", "1"},
                             {"Text3", "50"},
                             {"Text1", "20"},
                             {"Text9", "20"},
                             {"Text10", "2000"},
                             {"Text2", "500"}})
             u.type(f, t);
     },
     {{"Text5", "5,29"}, {"Text11", "7,94"}, {"Text7", "38"}}},
    {"Form6",
     [](const User& u) {
         for (auto [f, t] : {std::pair{"Text10", "300"},
                             {"Text12", "60"},
                             {"Text9", "100"},
                             {"Text2", "2000"},
                             {"Text4", "5"},
                             {"Text1", "5000"},
                             {"Text11", "3000"},
                             {"Text3", "0,9"}})
             u.type(f, t);
     },
     {{"Text5", "16,023"}, {"Text7", "33,33"}, {"Text13", "0,189"}}},
    // "Kendi değerim" makes the strength a field of the user's own.
    {"Form7",
     [](const User& u) {
         u.choose("Combo2", 11);
         for (auto [f, t] : {std::pair{"Text11", "37"},
                             {"Text2", "2"},
                             {"Text3", "1,6"},
                             {"Text4", "10"},
                             {"Text1", "6"},
                             {"Text10", "500"}})
             u.type(f, t);
     },
     {{"Text5", "3,84"}, {"Text7", "382"}}},
    {"Form8",
     [](const User& u) {
         for (auto [f, t] :
              {std::pair{"Text2", "2"}, {"Text3", "1,5"}, {"Text1", "1000"}, {"Text4", "1"}, {"Text10", "300"}})
             u.type(f, t);
     },
     {{"Text5", "180,72"}, {"Text7", "63,7"}}},
    // The capacity given: the speed is computed, and warned about.
    {"Form13",
     [](const User& u) {
         u.type("Text1", "10");
         u.type("Text4", "100");
         // Option1 is clicked between the two typed values, in the order the user follows, and
         // this input is what triggers the advice listed below.
         u.click("Option1");
         u.type("Text3", "7,4");
         u.type("Text6", "2");
     },
     {{"Text5", "1,055"}, {"Text7", "201"}},
     {"Daha düşük helezon devri önerilir !"}},
    {"Form18",
     [](const User& u) {
         for (auto [f, t] : {std::pair{"Text10", "1000"},
                             {"Text12", "500"},
                             {"Text2", "300"},
                             {"Text18", "5"},
                             {"Text8", "1"},
                             {"Text1", "1000"},
                             {"Text11", "500"},
                             {"Text3", "1"}})
             u.type(f, t);
     },
     {{"Text5", "0,031"}, {"Text7", "5"}, {"Text13", "0,096"}}},
};

TEST(CalculationRoundTrip, EveryFormsWorkedExampleComesBackAndGivesTheSameResults) {
    TempFolder folder;
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.form);
        // The file name comes from the form name, so every example writes its own file in the one
        // shared folder.
        const auto file = folder.path() / textPath(std::string(example.form) + ".zedezuva");

        Program first;
        CalculationForm& filled = testing::openByName(first, example.form);
        example.fill(User{first, filled});
        first.app.click(filled, "Command1");
        // Boxes from the first calculation are dropped so they cannot be mistaken for the second
        // Program's boxes.
        first.box.shown.clear();
        // Inputs and results are captured after calculating and before saving, so they are exactly
        // what the file must carry.
        const Texts inputs = inputsOf(filled);
        const Texts results = resultsOf(filled);
        // `at` throws if the field is not a result text box, which fails the test instead of
        // comparing against an empty string.
        for (const auto& [field, text] : example.results) EXPECT_EQ(results.at(field), text) << field;
        // `std::nullopt` means the save succeeded; otherwise the returned text is the error
        // message.
        ASSERT_EQ(saveCalculation(filled, file), std::nullopt);
        EXPECT_EQ(filled.calculationFile(), pathText(file));

        // A separate Program, so nothing reaches the reopened form except through the file.
        Program second;
        const OpenedCalculation opened = openCalculation(second.app, file);
        ASSERT_NE(opened.form, nullptr) << opened.error;
        // Opening must load the same set of forms as the first Program had: the form itself and
        // any dialog its calculation reads.
        EXPECT_EQ(second.loaded(), first.loaded()) << "the form, and the dialog its calculation reads";
        EXPECT_TRUE(opened.form->visible());
        EXPECT_EQ(inputsOf(*opened.form), inputs) << "every input shows what was saved";
        // Results come back blank: opening does not rerun the calculation, so they only reappear
        // after "Command1" below.
        for (const auto& [field, text] : resultsOf(*opened.form)) EXPECT_EQ(text, "") << field;
        EXPECT_TRUE(second.box.shown.empty()) << "restoring shows no message box";
        EXPECT_EQ(opened.form->calculationFile(), pathText(file));

        // Recalculating from the restored inputs alone must give the results captured before
        // saving.
        second.app.click(*opened.form, "Command1");
        EXPECT_EQ(resultsOf(*opened.form), results);
        std::vector<std::string> shown;
        for (const auto& box : second.box.shown) shown.push_back(box.text);
        EXPECT_EQ(shown, example.advice);
        // The advice must be both shown as boxes and kept by the app as the form's calculation
        // messages.
        EXPECT_EQ(second.app.calculationMessages(*opened.form), example.advice);
    }
}

// The hoist's worked example as the file holds it, key by key.
TEST(CalculationRoundTrip, TheFileHoldsFormInputsAndResultsByControlName) {
    Program p;
    CalculationForm& hoist = testing::openByName(p, "Form1");
    const User u{p, hoist};
    // Only three fields are typed; the file still carries every input, with the form's defaults
    // such as Combo1 "Tek Donam" and Text10 "0,8".
    for (auto [f, t] : {std::pair{"Text1", "1000"}, {"Text2", "300"}, {"Text4", "0,5"}}) u.type(f, t);
    u.click("Command1");
    // The saved time is passed in so the text is fixed. With "Tek Donam" Text7 is 31, while the
    // Form1 example with the second Combo1 item gives 63 for the same Text5 of 7,36. The keys are
    // not sorted: Text14 comes before Text13.
    EXPECT_EQ(calculationFileText(hoist, "2026-12-13T09:30:00+01:00"),
              R"({
  "format": "zedezuva-calculation",
  "formatVersion": 1,
  "programVersion": "1.8",
  "form": "Form1",
  "caption": "DORVAK ZEDEZUVA - Kaldırma Sistemleri",
  "saved": "2026-12-13T09:30:00+01:00",
  "inputs": {
    "Combo1": "Tek Donam",
    "Text1": "1000",
    "Text2": "300",
    "Text4": "0,5",
    "Text6": "1",
    "Text8": "1,2",
    "Text10": "0,8",
    "Text11": "22800"
  },
  "results": {
    "Text5": "7,36",
    "Text7": "31",
    "Text14": "",
    "Text13": ""
  }
}
)");
}

// The elevator form's "Hesapla" reads material, a and L from its capacity
// dialog: the file keeps the dialog's inputs and opening puts them back into
// the dialog, loaded but not shown.
TEST(CalculationRoundTrip, TheCapacityDialogThatTheElevatorReadsIsKeptAndRestoredHidden) {
    TempFolder folder;
    const auto file = folder.path() / textPath("elevator.zedezuva");
    Program first;
    CalculationForm& elevator = testing::openByName(first, "Form11");
    // Index 4 is the Form11 example; reordering kExamples changes which form this test fills.
    kExamples[4].fill(User{first, elevator});
    first.app.click(elevator, "Command1");
    // The result with the capacity dialog at its defaults, before the dialog is ever opened.
    const std::string withDefaults = elevator.control("Text5").text;

    // "Command4" loads and shows the capacity dialog Form12.
    first.app.click(elevator, "Command4");
    Form& dialog = *first.app.find("Form12");
    const User inDialog{first, dialog};
    inDialog.choose("Combo1", 3);
    inDialog.type("Text1", "0,4");
    inDialog.click("Option1");
    inDialog.type("Text3", "1500");
    inDialog.click("Command3");  // "İptal": hidden, keeps its texts
    // Recalculating reads the hidden dialog's new texts.
    first.app.click(elevator, "Command1");
    const std::string withDialog = elevator.control("Text5").text;
    // Guards the test's meaning: if the dialog did not change the result, restoring it could go
    // wrong unnoticed.
    ASSERT_NE(withDialog, withDefaults);
    const Texts dialogInputs = inputsOf(dialog);
    ASSERT_EQ(saveCalculation(elevator, file), std::nullopt);
    // The raw file must hold a "dialogs" object with a "Form12" entry whose inputs begin with
    // Combo1, at this exact indentation.
    EXPECT_NE(testing::readBytes(file).find("\"dialogs\": {\n    \"Form12\": {\n      \"Combo1\": \""),
              std::string::npos);

    Program second;
    const OpenedCalculation opened = openCalculation(second.app, file);
    ASSERT_NE(opened.form, nullptr) << opened.error;
    // Opening the elevator's file must also have loaded the dialog in the second Program.
    const Form* restored = second.app.find("Form12");
    ASSERT_NE(restored, nullptr);
    EXPECT_FALSE(restored->visible());
    // The dialog is restored hidden, and the elevator form stays enabled rather than blocked
    // behind it.
    EXPECT_TRUE(opened.form->enabled());
    EXPECT_EQ(inputsOf(*restored), dialogInputs);
    // Restoring Option1 as "1" also reapplies its effect, so the volume box it governs is enabled
    // again.
    EXPECT_TRUE(restored->control("Text3").enabled) << "the volume option was clicked";
    second.app.click(*opened.form, "Command1");
    // The restored dialog's texts feed the calculation exactly as before saving.
    EXPECT_EQ(opened.form->control("Text5").text, withDialog);
}

}  // namespace
}  // namespace zedezuva
