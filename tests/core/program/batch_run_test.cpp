/*
 * Checks BatchRun, which calculates a saved calculation file without windows. It checks the
 * outcome, the errors text and the output text; for a calculated file the output must equal what
 * the windowed program saves after Hesapla. Each case writes its file into a temporary folder and
 * runs it with a fresh BatchRun.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculation_test_support.h"
#include "program/batch_run.h"
#include "shell/calculation_file.h"

namespace zedezuva {
namespace {

using testing::Program;
using testing::TempFolder;

// Builds a minimal file text. more is appended after the inputs object, before the closing brace,
// so it must start with a comma, as the dialog case shows.
std::string calculationOf(const char* form, const std::string& inputs, const std::string& more = "") {
    return R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": ")" + std::string(form) +
           R"(", "inputs": )" + inputs + more + "}";
}

// Form1 hoist entries whose calculation gives 7,36 in Text5.
const std::string kHoist = calculationOf("Form1", R"({"Text1": "1000", "Text2": "300", "Text4": "0,5"})");

// The "saved" time of a file's text, which the comparisons leave aside.
std::string savedOf(const std::string& text) {
    // 10 is the length of the saved key, its colon, the space and the opening quote. So at lands
    // on the time's first character, and the time runs to the next quotation mark.
    const auto at = text.find("\"saved\": \"") + 10;
    return text.substr(at, text.find('"', at) - at);
}

TEST(BatchRun, ACalculatedFileIsWhatSaveWritesAfterHesapla) {
    TempFolder folder;
    // The non-ASCII file name checks that the sheet keeps the name as written.
    const auto path = folder.path() / textPath("vinç.zedezuva");
    testing::writeBytes(path, kHoist);
    BatchRun run("");
    ASSERT_EQ(run.calculate(path), BatchOutcome::Calculated);
    EXPECT_EQ(run.errors(), "");
    EXPECT_NE(run.output().find("\"Text5\": \"7,36\""), std::string::npos);

    // The same file opened, computed and saved by the program with windows.
    Program p;
    const OpenedCalculation opened = openCalculation(p.app, path);
    ASSERT_NE(opened.form, nullptr);
    p.app.click(*opened.form, "Command1");
    // The windowed save is given the batch output's own saved time, so any difference can only
    // come from the calculated contents.
    EXPECT_EQ(run.output(), calculationFileText(*opened.form, savedOf(run.output())));

    const CalculationSheet sheet = run.sheet();
    EXPECT_EQ(sheet.caption, "DORVAK ZEDEZUVA - Kaldırma Sistemleri");
    EXPECT_EQ(sheet.fileName, "vinç.zedezuva");
    EXPECT_EQ(sheet.results.front().value, "7,36");
}

TEST(BatchRun, OutcomesOfRefusedAdvisedAndBadFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        BatchOutcome outcome;
        std::string errors;
        std::string inOutput;
    };
    TempFolder folder;
    // A refusal names Form.Field, or only the form when no field is at fault. It ends with a
    // newline and leaves the output empty. An advice message goes into the output's messages
    // array, and the outcome stays Calculated.
    const Case cases[] = {
        {"advice", calculationOf("Form13", R"({"Text1": "10", "Option1": true, "Text3": "7,4", "Text6": "2"})"),
         BatchOutcome::Calculated, "", "\"messages\": [\n    \"Daha düşük helezon devri önerilir !\"\n  ]\n}\n"},
        {"refused", calculationOf("Form1", R"({"Text1": "bin ton", "Text2": "300", "Text4": "0,5"})"),
         BatchOutcome::Refused, "Form1.Text1: Toplam ağırlık sayısal bir değer olmalı!\n", ""},
        // The elevator reads a and L from its capacity dialog.
        {"refused in the dialog",
         calculationOf(
             "Form11",
             R"({"Text4": "1", "Text3": "50", "Text1": "20", "Text9": "20", "Text10": "2000", "Text2": "500"})",
             R"(, "dialogs": {"Form12": {"Text1": "-1"}})"),
         BatchOutcome::Refused, "Form12.Text1: a ölçüsü pozitif bir değer olmalı!\n", ""},
        // Entries too large to compute with are refused as a whole, with no field.
        {"too large",
         calculationOf("Form3", R"({"Text1": "10", "Text4": "1,5", "Text3": "1E300", "Text11": "1E300", "Text18": "108",
                                   "Text17": "25", "Text12": "1E300", "Text2": "400"})"),
         BatchOutcome::Refused, "Form3: Girilen değerlerle sonuç hesaplanamıyor, daha küçük değerler giriniz !\n", ""},
        {"bad", "{\"format\": \"zedezuva-calculation\", \"formatVersion\": 1, \"form\": \"Form1\"}",
         BatchOutcome::BadFile,
         "\"" + pathText(folder.path() / textPath("bad")) + "\" açılamadı: Dosyada girdiler (\"inputs\") yok.\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Case names double as file names, so the bad case's path appears in its expected error.
        const auto path = folder.path() / c.name;
        testing::writeBytes(path, c.bytes);
        BatchRun run("");
        EXPECT_EQ(run.calculate(path), c.outcome);
        EXPECT_EQ(run.errors(), c.errors);
        if (c.inOutput.empty()) {
            EXPECT_EQ(run.output(), "");
        } else {
            EXPECT_NE(run.output().find(c.inOutput), std::string::npos) << run.output();
        }
    }
}

}  // namespace
}  // namespace zedezuva
