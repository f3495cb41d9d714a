/*
 * Runs one set of typed tests on both WireDrawingForm and SheetRollingForm. MetalListTest fills
 * each form's reference entries in its constructor, so only the metal list Combo2 and the strength
 * field Text11 vary between cases. The cases cover several rules: picking a metal writes and locks
 * its strength, and the own value "Kendi değerim" unlocks and focuses the field. Typed list texts
 * never write a strength, and wrong ones are reset to the first metal when Calculate is pressed.
 * Leaving through the main menu makes the next visit start fresh, and "Seç" uses the folder
 * captured at load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sheet_rolling/sheet_rolling_form.h"
#include "shell/metal_form_fixture.h"
#include "wire_drawing/wire_drawing_form.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using testing::Messages;
using testing::Texts;

// A metal-forming form's reference entries and what they give with the
// strengths 43 ("Bronz") and 45 (an own value): flow stress, power, speed.
struct MetalReference {
    // These are typed in the map's key order, not the listed order: "Text1", "Text10", "Text2",
    // "Text3", "Text4".
    Fields entries;
    // Each is compared with results(), that is Text12, Text5 and Text7; the sheet rolling form
    // expects an empty Text12.
    Texts withBronze;
    Texts withOwnValue;
};

// Only declared, so instantiating it with a form that has no specialization below fails at link
// time.
template <class F>
MetalReference metalReference();

template <>
MetalReference metalReference<WireDrawingForm>() {
    return {{{"Text2", "2"}, {"Text3", "1,6"}, {"Text4", "10"}, {"Text1", "6"}, {"Text10", "500"}},
            {"25", "4,47", "382"},
            {"27", "4,67", "382"}};
}

template <>
MetalReference metalReference<SheetRollingForm>() {
    return {{{"Text2", "2"}, {"Text3", "1,5"}, {"Text1", "1000"}, {"Text4", "1"}, {"Text10", "300"}},
            {"", "210,03", "63,7"},
            {"", "219,8", "63,7"}};
}

template <class F>
struct MetalListTest : testing::MetalFormFixture<F> {
    // Filling here gives every test valid entries before its first step.
    MetalListTest() { this->fill(metalReference<F>().entries); }

    // Index 11 is "Kendi değerim", the entry after the eleven metals.
    void choose(int index) { testing::MetalFormFixture<F>::choose("Combo2", index); }
    const Control& strength() const { return this->at("Text11"); }
    const Control& list() const { return this->at("Combo2"); }
    Texts results() const { return this->texts({"Text12", "Text5", "Text7"}); }
    // This matches the "Form.Field" shape that focused() returns.
    std::string field(const char* name) const { return std::string(F::kName) + "." + name; }
};

using MetalForms = ::testing::Types<WireDrawingForm, SheetRollingForm>;

TYPED_TEST_SUITE(MetalListTest, MetalForms);

TYPED_TEST(MetalListTest, EachMetalPickedWritesItsStrengthAndLocksTheField) {
    const std::pair<const char*, const char*> metals[] = {
        {"Çelik St37", "37"},    {"Çelik St42", "42"},           {"Çelik St50", "50"},
        {"Çelik St60", "60"},    {"Çelik St70", "70"},           {"Paslanmaz Çelik", "60"},
        {"Bakır", "23"},         {"Soğuk Çekilmiş Bakır", "37"}, {"Bronz", "43"},
        {"Fosfor Bronzu", "60"}, {"Aluminyum Bronzu", "92"},
    };
    std::vector<std::string> items;
    for (const auto& [metal, value] : metals) items.emplace_back(metal);
    items.emplace_back("Kendi değerim");
    ASSERT_EQ(this->list().items, items);
    // Choosing the own value first unlocks the field, so each pick is seen locking it again,
    // including index 0, which is already the default.
    for (int i = 0; i < 11; ++i) {
        this->choose(11);
        this->choose(i);
        EXPECT_EQ(this->list().text, metals[i].first);
        EXPECT_EQ(this->strength().text, metals[i].second) << metals[i].first;
        EXPECT_FALSE(this->strength().enabled) << metals[i].first;
        EXPECT_EQ(this->list().fontName, "Türkçe");
    }
}

TYPED_TEST(MetalListTest, OwnValueKeepsTheStrengthMakesItEditableAndFocusesIt) {
    const MetalReference reference = metalReference<TypeParam>();
    // Bronze then own value shows that switching to the own value keeps the previous strength of
    // 43.
    this->choose(8);  // "Bronz"
    this->choose(11);
    EXPECT_EQ(this->strength().text, "43");
    EXPECT_TRUE(this->strength().enabled);
    EXPECT_EQ(this->p.focused(), this->field("Text11"));
    this->type("Text11", "45");
    this->calculate();
    EXPECT_EQ(this->messages(), Messages{});
    EXPECT_EQ(this->results(), reference.withOwnValue);
    // A refused list text leaves the own value and its field as they are.
    this->type("Combo2", "Kendi");
    this->calculate();
    EXPECT_EQ(this->messages().size(), 1u);
    EXPECT_EQ(this->list().text, "Çelik St37");
    EXPECT_EQ(this->strength().text, "45");
    EXPECT_TRUE(this->strength().enabled);
    this->choose(6);  // "Bakır"
    EXPECT_EQ(this->strength().text, "23");
    EXPECT_FALSE(this->strength().enabled);
}

TYPED_TEST(MetalListTest, TypedTextsAreNeverAClickAndWrongOnesAreResetAtCalculation) {
    const MetalReference reference = metalReference<TypeParam>();
    this->choose(8);  // "Bronz"
    // A typed item name is accepted but writes no strength.
    this->type("Combo2", "Fosfor Bronzu");
    EXPECT_EQ(this->strength().text, "43");
    this->calculate();
    ASSERT_EQ(this->messages(), Messages{});
    ASSERT_EQ(this->results(), reference.withBronze);

    // The focus stands in another field, where a refusal put it.
    this->type("Text2", "");
    this->calculate();
    this->type("Text2", "2");
    ASSERT_EQ(this->p.focused(), this->field("Text2"));
    // A case change, a trailing space and an unlisted name are all refused, so the match is exact.
    for (const char* typed : {"fosfor bronzu", "Bronz ", "Demir"}) {
        this->type("Combo2", typed);
        EXPECT_EQ(this->strength().text, "43") << typed;
        this->messages();
        this->calculate();
        EXPECT_EQ(this->messages(), Messages{"Uyarı: Malzeme seçimi geçerli değil !"}) << typed;
        EXPECT_EQ(this->list().text, "Çelik St37") << typed;
        EXPECT_EQ(this->list().listIndex, 0) << typed;
        EXPECT_EQ(this->strength().text, "43") << "the reset writes no strength";
        EXPECT_FALSE(this->strength().enabled) << typed;
        EXPECT_EQ(this->p.focused(), this->field("Text2")) << "the focus does not move";
        // The next click passes the list and uses the strength still shown.
        this->calculate();
        EXPECT_EQ(this->messages(), Messages{}) << typed;
        EXPECT_EQ(this->results(), reference.withBronze) << typed;
    }
}

TYPED_TEST(MetalListTest, MainMenuReturnsAndTheNextVisitStartsFresh) {
    this->choose(8);
    this->calculate();
    ASSERT_EQ(this->results(), metalReference<TypeParam>().withBronze);
    this->click("Command3");
    EXPECT_EQ(this->p.loaded(), std::vector<std::string>{"Form2"});
    // The template keyword is required because p depends on the fixture's type parameter.
    Form& again = this->p.template open<TypeParam>();
    EXPECT_EQ(again.control("Combo2").text, "Çelik St37");
    EXPECT_EQ(again.control("Text11").text, "37");
    EXPECT_FALSE(again.control("Text11").enabled);
    EXPECT_EQ(again.control("Text5").text, "");
    EXPECT_EQ(again.control("Text7").text, "");
    this->p.app.closeBox(again);
    EXPECT_FALSE(this->p.app.running());
}

// "Seç" starts the catalogue program from the working folder captured when
// the form was loaded, even after the current folder has moved.
TYPED_TEST(MetalListTest, SelectUsesTheWorkingFolderCapturedAtLoad) {
    // The layout is a work folder holding dorpath.txt, whose quoted path with CRLF names
    // Tovu/Tovu.exe, and the catalogue folder is set to a folder that is never created.
    testing::TempFolder root;
    const fs::path work = root.path() / "work";
    const fs::path folder = root.path() / "Tovu";
    fs::create_directories(work);
    fs::create_directories(folder);
    std::ofstream(folder / "Tovu.exe") << "catalogue\n";
    std::ofstream(work / "dorpath.txt", std::ios::binary) << '"' << (folder / "Tovu.exe").string() << "\"\r\n";
    testing::CurrentFolder inWork(work);
    // A program of its own, whose form is loaded in the working folder.
    testing::Program program;
    program.app.setCatalogueFolder(root.path() / "nowhere");
    Form& form = program.open<TypeParam>();
    // The current folder moves to root after the load, so a lookup made at click time would miss
    // work/dorpath.txt; the expected start shows the form used the folder it captured at load.
    fs::current_path(root.path());
    program.app.click(form, "Command2");
    // Exactly one start is expected, with the program's own folder as working folder, no message
    // box and no Form10 loaded.
    ASSERT_EQ(program.starter.started.size(), 1u);
    EXPECT_EQ(program.starter.started[0].program, folder / "Tovu.exe");
    EXPECT_EQ(program.starter.started[0].workingFolder, folder);
    EXPECT_TRUE(program.box.shown.empty());
    EXPECT_EQ(program.app.find("Form10"), nullptr);
}

}  // namespace
}  // namespace zedezuva
