#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "program_fixture.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;
using testing::Program;
using Results = std::vector<std::string>;

// A metal-forming form, its reference entries and what they give with the
// strengths 43 ("Bronz") and 45 (an own value).
struct MetalForm {
    const char* menuButton;
    const char* name;
    std::map<std::string, std::string> reference;
    Results withBronze;
    Results withOwnValue;
};

void PrintTo(const MetalForm& f, std::ostream* os) {
    *os << f.name;
}

const MetalForm kForms[] = {
    {"Command6",
     "Form7",
     {{"Text2", "2"}, {"Text3", "1,6"}, {"Text4", "10"}, {"Text1", "6"}, {"Text10", "500"}},
     {"25", "4,47", "382"},
     {"27", "4,67", "382"}},
    {"Command7",
     "Form8",
     {{"Text2", "2"}, {"Text3", "1,5"}, {"Text1", "1000"}, {"Text4", "1"}, {"Text10", "300"}},
     {"", "210,03", "63,7"},
     {"", "219,8", "63,7"}},
};

struct MetalListTest : ::testing::TestWithParam<MetalForm> {
    MetalListTest() : form(p.open(GetParam().menuButton)) {
        for (const auto& [field, text] : GetParam().reference) p.app.typeText(form, field, text);
    }
    void choose(int index) { p.app.chooseItem(form, "Combo2", index); }
    void calculate() { p.app.click(form, "Command1"); }
    const Control& strength() const { return form.control("Text11"); }
    const Control& list() const { return form.control("Combo2"); }
    Results results() const {
        return {form.control("Text12").text, form.control("Text5").text, form.control("Text7").text};
    }

    Program p;
    Form& form;
};

TEST_P(MetalListTest, EachMetalPickedWritesItsStrengthAndLocksTheField) {
    const std::pair<const char*, const char*> metals[] = {
        {"Çelik St37", "37"},    {"Çelik St42", "42"},           {"Çelik St50", "50"},
        {"Çelik St60", "60"},    {"Çelik St70", "70"},           {"Paslanmaz Çelik", "60"},
        {"Bakır", "23"},         {"Soğuk Çekilmiş Bakır", "37"}, {"Bronz", "43"},
        {"Fosfor Bronzu", "60"}, {"Aluminyum Bronzu", "92"},
    };
    std::vector<std::string> items;
    for (const auto& [metal, value] : metals) items.emplace_back(metal);
    items.emplace_back("Kendi değerim");
    ASSERT_EQ(list().items, items);
    for (int i = 0; i < 11; ++i) {
        choose(11);
        choose(i);
        EXPECT_EQ(list().text, metals[i].first);
        EXPECT_EQ(strength().text, metals[i].second) << metals[i].first;
        EXPECT_FALSE(strength().enabled) << metals[i].first;
        EXPECT_EQ(list().fontName, "Türkçe");
    }
}

TEST_P(MetalListTest, OwnValueKeepsTheStrengthMakesItEditableAndFocusesIt) {
    choose(8);  // "Bronz"
    choose(11);
    EXPECT_EQ(strength().text, "43");
    EXPECT_TRUE(strength().enabled);
    EXPECT_EQ(p.focused(), std::string(GetParam().name) + ".Text11");
    p.app.typeText(form, "Text11", "45");
    calculate();
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(results(), GetParam().withOwnValue);
    // A refused list text leaves the own value and its field as they are.
    p.app.typeText(form, "Combo2", "Kendi");
    calculate();
    EXPECT_EQ(p.box.shown.size(), 1u);
    EXPECT_EQ(list().text, "Çelik St37");
    EXPECT_EQ(strength().text, "45");
    EXPECT_TRUE(strength().enabled);
    choose(6);  // "Bakır"
    EXPECT_EQ(strength().text, "23");
    EXPECT_FALSE(strength().enabled);
}

TEST_P(MetalListTest, TypedTextsAreNeverAClickAndWrongOnesAreResetAtCalculation) {
    choose(8);  // "Bronz"
    // A typed item name is accepted but writes no strength.
    p.app.typeText(form, "Combo2", "Fosfor Bronzu");
    EXPECT_EQ(strength().text, "43");
    calculate();
    ASSERT_TRUE(p.box.shown.empty());
    ASSERT_EQ(results(), GetParam().withBronze);

    // The focus stands in another field, where a refusal put it.
    p.app.typeText(form, "Text2", "");
    calculate();
    p.app.typeText(form, "Text2", "2");
    const std::string focus = std::string(GetParam().name) + ".Text2";
    ASSERT_EQ(p.focused(), focus);
    for (const char* typed : {"fosfor bronzu", "Bronz ", "Demir"}) {
        p.app.typeText(form, "Combo2", typed);
        EXPECT_EQ(strength().text, "43") << typed;
        p.box.shown.clear();
        calculate();
        ASSERT_EQ(p.box.shown.size(), 1u) << typed;
        EXPECT_EQ(p.box.shown[0], (testing::RecordingMessageBox::Shown{"Malzeme seçimi geçerli değil !", "Uyarı"}));
        EXPECT_EQ(list().text, "Çelik St37") << typed;
        EXPECT_EQ(list().listIndex, 0) << typed;
        EXPECT_EQ(strength().text, "43") << "the reset writes no strength";
        EXPECT_FALSE(strength().enabled) << typed;
        EXPECT_EQ(p.focused(), focus) << "the focus does not move";
        // The next click passes the list and uses the strength still shown.
        p.box.shown.clear();
        calculate();
        EXPECT_TRUE(p.box.shown.empty()) << typed;
        EXPECT_EQ(results(), GetParam().withBronze) << typed;
    }
}

TEST_P(MetalListTest, MainMenuReturnsAndTheNextVisitStartsFresh) {
    choose(8);
    calculate();
    ASSERT_EQ(results(), GetParam().withBronze);
    p.app.click(form, "Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    Form& again = p.open(GetParam().menuButton);
    EXPECT_EQ(again.control("Combo2").text, "Çelik St37");
    EXPECT_EQ(again.control("Text11").text, "37");
    EXPECT_FALSE(again.control("Text11").enabled);
    EXPECT_EQ(again.control("Text5").text, "");
    EXPECT_EQ(again.control("Text7").text, "");
    p.app.closeBox(again);
    EXPECT_FALSE(p.app.running());
}

INSTANTIATE_TEST_SUITE_P(BothForms, MetalListTest, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// "Seç" starts the catalogue program from the working folder captured when
// the form was loaded, even after the current folder has moved.
TEST(MetalFormsCatalogue, SelectUsesTheWorkingFolderCapturedAtLoad) {
    for (const MetalForm& f : kForms) {
        testing::TempFolder root;
        const fs::path work = root.path() / "work";
        const fs::path folder = root.path() / "Tovu";
        fs::create_directories(work);
        fs::create_directories(folder);
        std::ofstream(folder / "Tovu.exe") << "catalogue\n";
        std::ofstream(work / "dorpath.txt", std::ios::binary) << '"' << (folder / "Tovu.exe").string() << "\"\r\n";
        testing::CurrentFolder inWork(work);
        Program p;
        p.app.setCatalogueFolder(root.path() / "nowhere");
        Form& form = p.open(f.menuButton);
        fs::current_path(root.path());
        p.app.click(form, "Command2");
        ASSERT_EQ(p.starter.started.size(), 1u) << f.name;
        EXPECT_EQ(p.starter.started[0].program, folder / "Tovu.exe") << f.name;
        EXPECT_EQ(p.starter.started[0].workingFolder, folder) << f.name;
        EXPECT_TRUE(p.box.shown.empty()) << f.name;
        EXPECT_EQ(p.app.find("Form10"), nullptr) << f.name;
    }
}

}  // namespace
}  // namespace zedezuva
