/*
 * Checks openCalculation, which reads a saved calculation file and either opens its form filled
 * with the saved inputs or refuses the file with one message naming the path. OpenFixture keeps
 * the travel form open with a typed value, so each refusal can be shown to change nothing.
 * Accepted files are checked for how the opened form replaces the one on screen, how list texts
 * are picked or typed, and how a second pass writes every saved text over what the picks wrote.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calculation_test_support.h"
#include "shell/calculation_file.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;
using testing::Program;
using testing::TempFolder;
using testing::User;

// more goes before the inputs key, so it must end with a comma and a space. The form is always
// Form1.
std::string hoistFile(const std::string& inputs, const std::string& more = "") {
    return R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form1", )" + more + R"("inputs": )" +
           inputs + "}";
}

// A program with the travel form open and a value typed: a refused file
// leaves it exactly so.
struct OpenFixture : ::testing::Test {
    // travel is bound in the initializer list to a form opened in p, so p must be declared before
    // travel, as the member order below ensures.
    OpenFixture() : travel(testing::openByName(p, "Form4")) { User{p, travel}.type("Text1", "5000"); }

    OpenedCalculation open(const std::string& name, const std::string& bytes) {
        const fs::path path = folder.path() / name;
        testing::writeBytes(path, bytes);
        return openCalculation(p.app, path);
    }
    // The expected message is the path in quotes, the fixed phrase, the reason and a closing full
    // stop.
    std::string refusal(const std::string& name, const std::string& reason) const {
        return "\"" + pathText(folder.path() / textPath(name)) + "\" açılamadı: " + reason + ".";
    }
    // Checks that Form4 is still the only form loaded, as the same object, with 5000 kept,
    // visible, no file recorded and no message box shown.
    void expectNothingChanged() {
        EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form4"});
        EXPECT_EQ(p.app.find("Form4"), &travel);
        EXPECT_EQ(travel.control("Text1").text, "5000");
        EXPECT_TRUE(travel.visible());
        EXPECT_TRUE(travel.calculationFile().empty());
        EXPECT_TRUE(p.box.shown.empty());
    }

    TempFolder folder;
    Program p;
    CalculationForm& travel;
};

TEST_F(OpenFixture, BadFilesAreRefusedWholeWithOneMessageAndNothingChanges) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // Valid JSON padded with kCalculationFileSizeLimit spaces, so only its size can be the reason
    // for refusal.
    const std::string tooLarge = hoistFile(R"({"Text1": "1000"})") + std::string(kCalculationFileSizeLimit, ' ');
    const Case cases[] = {
        {"empty", "", "Dosya boş"},
        {"latin", hoistFile("{\"Text1\": \"1000 \xFD\"}"), "Dosya UTF-8 ile yazılmamış"},
        {"overlong", hoistFile("{\"Text1\": \"\xC0\xAF\"}"), "Dosya UTF-8 ile yazılmamış"},
        {"not json", "{\"format\": \"zedezuva-calculation\",\n\"formatVersion\": 1,,\n}",
         "Dosya geçerli bir JSON metni değil (satır 2)"},
        {"too large", tooLarge, "Dosya 1 MiB'tan büyük; bir hesap dosyası bu kadar büyük olamaz"},
        {"array", "[1, 2]", "Bu bir ZEDEZUVA hesap dosyası değil"},
        {"no format", R"({"formatVersion": 1, "form": "Form1", "inputs": {}})", "Bu bir ZEDEZUVA hesap dosyası değil"},
        {"other format", R"({"format": "zedezuva-sheet", "formatVersion": 1, "form": "Form1", "inputs": {}})",
         "Bu bir ZEDEZUVA hesap dosyası değil"},
        {"newer", R"({"format": "zedezuva-calculation", "formatVersion": 2, "form": "Form1", "inputs": {}})",
         "Dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim sürümü 2); bu sürüm en çok biçim sürümü 1'i "
         "açabilir"},
        {"text version", R"({"format": "zedezuva-calculation", "formatVersion": "1", "form": "Form1", "inputs": {}})",
         "Dosyanın biçim sürümü (\"formatVersion\") geçersiz"},
        {"no form", R"({"format": "zedezuva-calculation", "formatVersion": 1, "inputs": {}})",
         "Dosyada form adı (\"form\") yok"},
        {"menu", R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form2", "inputs": {}})",
         "\"Form2\" bir hesap formu değil"},
        {"dialog", R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form17", "inputs": {}})",
         "\"Form17\" bir hesap formu değil"},
        {"no inputs", R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form1"})",
         "Dosyada girdiler (\"inputs\") yok"},
        {"inputs list", hoistFile("[]"), "Girdiler (\"inputs\") bir nesne olmalı"},
        {"unknown input", hoistFile(R"({"Text1": "1000", "Text99": "1"})"),
         "Form1 formunda \"Text99\" adlı bir girdi yok"},
        {"result as input", hoistFile(R"({"Text5": "7,36"})"), "Form1 formunda \"Text5\" adlı bir girdi yok"},
        {"button as input", hoistFile(R"({"Command1": true})"), "Form1 formunda \"Command1\" adlı bir girdi yok"},
        {"number text", hoistFile(R"({"Text1": 1000})"), "\"Text1\" girdisinin değeri metin olmalı"},
        {"text option",
         R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form4", "inputs": {"Option1": "true"}})",
         "\"Option1\" girdisinin değeri true ya da false olmalı"},
        {"dialog not read", hoistFile("{}", R"("dialogs": {"Form17": {}}, )"),
         "\"Form17\", Form1 formunun hesabının okuduğu bir pencere değil"},
        {"dialog input",
         R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form11", "inputs": {},
             "dialogs": {"Form12": {"Option1": "evet"}}})",
         "\"Option1\" girdisinin değeri true ya da false olmalı"},
    };
    // Each refusal yields a null form and exactly the expected message, and leaves the travel form
    // as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedCalculation opened = open(c.name, c.bytes);
        EXPECT_EQ(opened.form, nullptr);
        EXPECT_EQ(opened.error, refusal(c.name, c.reason));
        expectNothingChanged();
    }

    // Files that cannot be read at all.
    EXPECT_EQ(openCalculation(p.app, folder.path() / textPath("missing")).error, refusal("missing", "Dosya bulunamadı"));
    fs::create_directory(folder.path() / textPath("folder.zedezuva"));
    EXPECT_EQ(openCalculation(p.app, folder.path() / textPath("folder.zedezuva")).error,
              refusal("folder.zedezuva", "Bu bir klasör, dosya değil"));
    expectNothingChanged();
}

#ifndef _WIN32
// POSIX only: Windows has no unreadable files by permission bits (std::filesystem only sets read-only).
TEST_F(OpenFixture, AFileWithoutReadPermissionIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permissions";
    const fs::path path = folder.path() / textPath("locked.zedezuva");
    testing::writeBytes(path, hoistFile("{}"));
    // Removing every permission bit makes the file unreadable for a user other than root.
    fs::permissions(path, fs::perms::none);
    EXPECT_EQ(openCalculation(p.app, path).error, refusal("locked.zedezuva", "Dosyayı okuma izni yok"));
    expectNothingChanged();
}
#endif

TEST_F(OpenFixture, TheFormOpensFromTheMenuInPlaceOfTheOneOnScreenAndUnknownKeysAreIgnored) {
    // The file carries unknown keys, programVersion, note and results, which opening ignores. The
    // travel form is replaced, leaving only Form1, focused the way its menu button would focus it.
    const OpenedCalculation opened =
        open("hoist.zedezuva", hoistFile(R"({"Text1": "1000", "Text4": "0,5"})",
                                         R"("programVersion": "9.9", "note": {"by": "someone"}, "results": 5, )"));
    ASSERT_NE(opened.form, nullptr) << opened.error;
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form1"}) << "the travel form went back to the menu, and the menu";
    EXPECT_EQ(opened.form->name(), "Form1");
    EXPECT_TRUE(opened.form->visible());
    EXPECT_EQ(p.focused(), "Form1.Combo1") << "the focus its menu button gives";
    EXPECT_EQ(opened.form->control("Text1").text, "1000");
    // Text2 keeps its empty default and Text6 its 1, because the file names neither.
    EXPECT_EQ(opened.form->control("Text2").text, "") << "inputs the file does not name keep their defaults";
    EXPECT_EQ(opened.form->control("Text6").text, "1");
    // calculationFile records the path the form was opened from.
    EXPECT_EQ(opened.form->calculationFile(), pathText(folder.path() / textPath("hoist.zedezuva")));
}

// First as the user fills the form: a list text that is an item is picked,
// with its effects; any other text is typed, without them. Then every saved
// text is written once more over what a pick wrote.
TEST_F(OpenFixture, ListsArePickedOrTypedAndTheSavedTextsHaveTheLastWord) {
    struct Case {
        const char* inputs;
        const char* reeving;
        int listIndex;
        const char* efficiency;
    };
    // Picking Çift Donam sets Text10 to 0,9, but a saved 0,85 wins, even when it comes before the
    // pick in the file. Beş Donam is not an item, so it is typed: the index is -1, no pick runs,
    // and Text10 shows 0,8.
    const Case cases[] = {
        {R"({"Combo1": "Çift Donam"})", "Çift Donam", 1, "0,9"},
        {R"({"Combo1": "Çift Donam", "Text10": "0,85"})", "Çift Donam", 1, "0,85"},
        {R"({"Text10": "0,85", "Combo1": "Dört Donam"})", "Dört Donam", 2, "0,85"},
        {R"({"Combo1": "Beş Donam"})", "Beş Donam", -1, "0,8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs);
        const OpenedCalculation opened = open("hoist.zedezuva", hoistFile(c.inputs));
        ASSERT_NE(opened.form, nullptr) << opened.error;
        const Control& reeving = opened.form->control("Combo1");
        EXPECT_EQ(reeving.text, c.reeving);
        EXPECT_EQ(reeving.listIndex, c.listIndex);
        EXPECT_EQ(opened.form->control("Text10").text, c.efficiency);
    }
}

// A field greyed until a later choice is written by the second pass, and a
// check box whose box a handler would refuse to change keeps the saved value.
TEST_F(OpenFixture, FieldsGreyedAtTheirTurnAndOptionsComeBackAsSaved) {
    // Check1 false enables Text10, and Check3 is greyed until a calculation; the second pass
    // writes both as saved. Option2 false comes before Option1 true, and in the end only Option1
    // is set.
    const OpenedCalculation opened =
        open("travel.zedezuva",
             R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form4", "inputs": {
              "Text9": "240", "Text10": "70", "Check1": false, "Text13": "0,85", "Check2": false,
              "Option2": false, "Option1": true, "Check3": false, "Combo6": "5,5", "Text11": "3", "Text21": "0,5"}})");
    ASSERT_NE(opened.form, nullptr) << opened.error;
    const Form& f = *opened.form;
    EXPECT_EQ(f.control("Text10").text, "70");
    EXPECT_TRUE(f.control("Text10").enabled) << "unticking the estimate enabled the axle field";
    EXPECT_EQ(f.control("Text13").text, "0,85");
    EXPECT_TRUE(f.control("Option1").value);
    EXPECT_FALSE(f.control("Option2").value);
    EXPECT_FALSE(f.control("Check3").value) << "greyed until a calculation, set by the second pass";
    EXPECT_EQ(f.control("Combo6").text, "5,5");
    EXPECT_EQ(f.control("Text11").text, "3") << "hidden fields are inputs too";
    EXPECT_EQ(f.control("Text21").text, "0,5");
    // No message box may appear while the saved values are applied.
    EXPECT_TRUE(p.box.shown.empty());
}

}  // namespace
}  // namespace zedezuva
