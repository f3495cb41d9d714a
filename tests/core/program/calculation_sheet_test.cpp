/*
 * Checks `buildCalculationSheet`, which turns a calculation form into a printable sheet. The sheet
 * holds the program name and version, the caption, a given date text and the saved file's name. It
 * lists inputs as label and value rows, results as shown, the last calculation's advice, and one
 * section per loaded dialog. The tests fill forms through User actions and compare rows with the
 * `==` and `PrintTo` defined here, which gtest uses to compare and print SheetRow values.
 * `sheetDateTime` formats the time in the local zone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "calculation_test_support.h"
#include "shell/calculation_file.h"
#include "shell/calculation_sheet.h"

namespace zedezuva {

// Defined in the `zedezuva` namespace so EXPECT_EQ and `std::find` find it by argument-dependent
// lookup; only label and value are compared.
bool operator==(const SheetRow& a, const SheetRow& b) {
    return a.label == b.label && a.value == b.value;
}
// gtest's printing hook, so a failed row comparison shows "label = value" rather than raw bytes.
void PrintTo(const SheetRow& row, std::ostream* out) {
    *out << row.label << " = " << row.value;
}

namespace {

using testing::Program;
using testing::TempFolder;
using testing::User;
using Rows = std::vector<SheetRow>;

bool has(const Rows& rows, const SheetRow& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The same hoist example as the file tests, so the sheet shows the same 7,36 and 31.
CalculationForm& hoistExample(Program& p) {
    CalculationForm& hoist = testing::openByName(p, "Form1");
    for (auto [f, t] : {std::pair{"Text1", "1000"}, {"Text2", "300"}, {"Text4", "0,5"}}) User{p, hoist}.type(f, t);
    p.app.click(hoist, "Command1");
    return hoist;
}

TEST(CalculationSheet, InputsUnderTheirLabelsThenEveryResultAsShown) {
    Program p;
    CalculationForm& hoist = hoistExample(p);
    const CalculationSheet sheet = buildCalculationSheet(hoist, "13.12.2026 09:30");
    EXPECT_EQ(sheet.programName, "DORVAK ZEDEZUVA");
    EXPECT_EQ(sheet.programVersion, "1.8");
    EXPECT_EQ(sheet.caption, "DORVAK ZEDEZUVA - Kaldırma Sistemleri");
    EXPECT_EQ(sheet.dateTime, "13.12.2026 09:30");
    // No file has been saved yet, so the sheet has no file name.
    EXPECT_EQ(sheet.fileName, "");
    // The hidden load term has no label: it is no row of the sheet.
    EXPECT_EQ(sheet.inputs, (Rows{{"Donam Sayısı", "Tek Donam"},
                                  {"Toplam Ağırlık m [kg]", "1000"},
                                  {"Tambur Çapı D [mm]", "300"},
                                  {"Kaldırma Hızı v [m/s]", "0,5"},
                                  {"Tahrik sistemi ile kasnak arasındaki tahvil oranı", "1"},
                                  {"Emniyet Katsayısı", "1,2"},
                                  {"Toplam Verim", "0,8"}}));
    // Results that the calculation left empty still get a row, with an empty value.
    EXPECT_EQ(sheet.results, (Rows{{"Gerekli Güç [kW]", "7,36"},
                                   {"Gerekli Devir [d/d]", "31"},
                                   {"Seçilen Motor Gücü [kW]", ""},
                                   {"Seçilen Fren [Nm]", ""}}));
    EXPECT_TRUE(sheet.messages.empty());
    EXPECT_TRUE(sheet.dialogs.empty());

    TempFolder folder;
    ASSERT_EQ(saveCalculation(hoist, folder.path() / textPath("vinç 3 t.zedezuva")), std::nullopt);
    // The sheet holds only the file's name, not its folder.
    EXPECT_EQ(buildCalculationSheet(hoist, "").fileName, "vinç 3 t.zedezuva");
}

TEST(CalculationSheet, OptionsAsTheChosenCaptionTickedBoxesAndTheAirResistanceValues) {
    Program p;
    CalculationForm& travel = testing::openByName(p, "Form4");
    const User u{p, travel};
    for (auto [f, t] :
         {std::pair{"Text2", "300"}, {"Text9", "200"}, {"Text1", "5000"}, {"Text3", "5"}, {"Text4", "0,5"}})
        u.type(f, t);
    u.click("Option1");
    u.click("Check2");
    u.click("Command1");
    const CalculationSheet sheet = buildCalculationSheet(travel, "");
    // An option group gives one row: its label and the chosen button's caption.
    EXPECT_EQ(sheet.inputs.front(), (SheetRow{"Tahrik şekli", "Halat ile çekme"}));
    EXPECT_TRUE(has(sheet.inputs, {"Seçim", "Ani devreli fren"}));
    // The unchosen option of the same group gives no row.
    EXPECT_FALSE(has(sheet.inputs, {"Seçim", "Normal  devreli fren"}));
    // A ticked check box gives a row whose value is "Evet".
    EXPECT_TRUE(has(sheet.inputs, {"Tekerlerin mil çapı [mm] Tahmin Et", "Evet"}));
    EXPECT_FALSE(has(sheet.inputs, {"Tahrik verimi Tahmin Et", "Evet"})) << "an unticked box is no row";
    // The values the air-resistance dialog hands over, under its labels,
    // though the dialog was never opened.
    EXPECT_EQ(std::vector(sheet.inputs.end() - 2, sheet.inputs.end()),
              (Rows{{"Toplam projeksiyon alanı [m^2]", "2,5"}, {"Cw Toplam direnç katsayısı", "0,3"}}));
    EXPECT_EQ(sheet.results.front(), (SheetRow{"Gerekli Güç [kW]", "3,297"}));
    EXPECT_TRUE(has(sheet.results, {"Kalkış zamanı [s] Yukarı", "0,366"}));
    EXPECT_TRUE(sheet.dialogs.empty());
}

TEST(CalculationSheet, GreyedEmptyInputsAreLeftOutGreyedValuesStay) {
    Program p;
    CalculationForm& wire = testing::openByName(p, "Form7");
    // The form is untouched; the sheet shows its defaults.
    const CalculationSheet sheet = buildCalculationSheet(wire, "");
    // A greyed field that holds a value still gets a row.
    EXPECT_TRUE(has(sheet.inputs, {"Çekme mukavemeti kg/mm^2", "37"}));
    // A greyed field left empty gives no row at all; this is checked by label, whatever the value.
    for (const SheetRow& row : sheet.inputs) EXPECT_NE(row.label, "0,2% Akma mukavemeti kg/mm^2");
}

TEST(CalculationSheet, EveryLoadedDialogOfTheFormIsASectionWithItsInputsAndResults) {
    Program p;
    CalculationForm& hoist = hoistExample(p);
    // "Command4" opens the brake dialog Form17. "Command1" then calculates it and "Command3"
    // closes it, leaving it loaded for the sheet.
    p.app.click(hoist, "Command4");
    Form& brake = *p.app.find("Form17");
    p.app.click(brake, "Command1");
    p.app.click(brake, "Command3");
    const CalculationSheet sheet = buildCalculationSheet(hoist, "");
    ASSERT_EQ(sheet.dialogs.size(), 1u);
    const SheetSection& section = sheet.dialogs[0];
    EXPECT_EQ(section.heading, "Fren seçimi");
    // The hidden texts the dialog keeps from the hoist form are no rows.
    EXPECT_EQ(section.inputs, (Rows{{"Motor gücünü seçiniz [kW]", "7,5"},
                                    {"Motor devrini seçiniz [d/d]", "1400"},
                                    {"Fren momentini seçiniz [Nm]", "150"},
                                    {"Seçim", "Normal Frenleme"}}));
    // All eight result boxes of the dialog are rows, empty or not.
    ASSERT_EQ(section.results.size(), 8u);
    EXPECT_EQ(section.results.front(), (SheetRow{"Kalkış zamanı [s] Yukarı", "0,153"}));
}

// The advice of the last "Hesapla" stands on the sheet; a refusal is no advice.
TEST(CalculationSheet, TheLastCalculationsAdviceWithoutRefusals) {
    Program p;
    CalculationForm& screw = testing::openByName(p, "Form13");
    const User u{p, screw};
    u.type("Text1", "10");
    u.click("Option1");
    u.type("Text3", "7,4");
    u.type("Text6", "2");
    u.click("Command1");
    EXPECT_EQ(buildCalculationSheet(screw, "").messages,
              std::vector<std::string>{"Daha düşük helezon devri önerilir !"});

    // A non-numeric Text1 makes the calculation refuse. Its box is the second one shown, after the
    // first run's advice.
    u.type("Text1", "on");
    u.click("Command1");
    ASSERT_EQ(p.box.shown.size(), 2u) << "the advice, then the refusal";
    // The refusal clears the earlier advice, both from the sheet and from the app's stored
    // messages.
    EXPECT_TRUE(buildCalculationSheet(screw, "").messages.empty());
    EXPECT_TRUE(p.app.calculationMessages(screw).empty());
}

TEST(CalculationSheet, TheTimeItWasMadeInLocalTime) {
    // "XST-1" is UTC+1, so the instant shown as 08:30 in UTC in the save test prints here as
    // 09:30, in day.month.year form.
    testing::ScopedTimeZone zone("XST-1");
    EXPECT_EQ(sheetDateTime(1797150600), "13.12.2026 09:30");
}

}  // namespace
}  // namespace zedezuva
