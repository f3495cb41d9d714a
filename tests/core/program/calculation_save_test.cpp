/*
 * Checks how `saveCalculation` writes and refuses files, and how names and times for them are
 * formed. SaveFixture opens the hoist form, types its worked example and calculates it, so every
 * test saves a form that has results. A successful save must replace any old file completely,
 * leave no other file in the folder and make the form remember the path. Every failure returns the
 * text `"<path>" kaydedilemedi: <reason>.`, leaves the folder and old file untouched, and shows no
 * box itself. Two tests cover the proposed file name and the local-time stamp with its offset.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>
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

// `p` is declared before `hoist`, so the Program exists when the initializer binds `hoist` to a
// form inside it; reordering the members would bind into an unbuilt object.
struct SaveFixture : ::testing::Test {
    SaveFixture() : hoist(testing::openByName(p, "Form1")) {
        for (auto [f, t] : {std::pair{"Text1", "1000"}, {"Text2", "300"}, {"Text4", "0,5"}}) User{p, hoist}.type(f, t);
        p.app.click(hoist, "Command1");
    }
    // Builds the exact message a failed save must return, with the path quoted and a full stop
    // after the reason.
    std::string failure(const fs::path& path, const std::string& reason) const {
        return "\"" + pathText(path) + "\" kaydedilemedi: " + reason + ".";
    }

    TempFolder folder;
    Program p;
    CalculationForm& hoist;
};

TEST_F(SaveFixture, ASavedFileReplacesTheOldOneWholeAndLeavesNothingElse) {
    const fs::path path = folder.path() / textPath("vinç.zedezuva");
    testing::writeBytes(path, "an older calculation");
    ASSERT_EQ(saveCalculation(hoist, path), std::nullopt);
    const std::string written = testing::readBytes(path);
    // 10 is the length of `"saved": "`, so `at` points at the first character of the stored time.
    const auto at = written.find("\"saved\": \"") + 10;
    // Rebuilding the text with that same time must give the whole file, so no byte of "an older
    // calculation" survives.
    EXPECT_EQ(written, calculationFileText(hoist, written.substr(at, written.find('"', at) - at)));
    // Only the target remains: no temporary or backup file is left beside it.
    EXPECT_EQ(testing::filesIn(folder.path()), std::vector<std::string>{"vinç.zedezuva"});
    EXPECT_EQ(hoist.calculationFile(), pathText(path));
}

// Failures that hold for every user, root included: nothing is written, no
// temporary file is left, and the form remembers no file.
TEST_F(SaveFixture, ASaveThatCannotBeWrittenNamesTheFileAndTheReasonAndChangesNothing) {
    struct Case {
        const char* name;
        fs::path path;
        const char* reason;
    };
    // A folder that takes the target's own name, and below a plain file that cannot act as a
    // folder.
    fs::create_directory(folder.path() / textPath("kayıt.zedezuva"));
    testing::writeBytes(folder.path() / textPath("dosya"), "a file, not a folder");
    const Case cases[] = {
        {"a folder of that name", folder.path() / textPath("kayıt.zedezuva"), "Bu adda bir klasör var"},
        {"a missing folder", folder.path() / textPath("yok") / textPath("vinç.zedezuva"), "Klasör bulunamadı"},
        {"a file on the way", folder.path() / textPath("dosya") / textPath("vinç.zedezuva"), "Yoldaki bir ad klasör değil"},
    };
    const std::vector<std::string> before = testing::filesIn(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(saveCalculation(hoist, c.path), failure(c.path, c.reason));
        // Each failure must leave the folder's listing, the blocking folder and the blocking file
        // exactly as they were.
        EXPECT_EQ(testing::filesIn(folder.path()), before);
        EXPECT_TRUE(fs::is_empty(folder.path() / textPath("kayıt.zedezuva")));
        EXPECT_EQ(testing::readBytes(folder.path() / textPath("dosya")), "a file, not a folder");
        EXPECT_TRUE(hoist.calculationFile().empty());
    }
    // Failures are only returned as text; showing them is left to the caller.
    EXPECT_TRUE(p.box.shown.empty()) << "the caller shows the message";
}

#ifndef _WIN32
// POSIX only: Windows has no file size limit (setrlimit).
// The disk fills up halfway through the new file (a file size limit holds
// for root too): the old file keeps every byte.
TEST_F(SaveFixture, AWriteThatFailsHalfwayKeepsTheOldFileByteForByte) {
    const fs::path path = folder.path() / textPath("vinç.zedezuva");
    ASSERT_EQ(saveCalculation(hoist, path), std::nullopt);
    const std::string old = testing::readBytes(path);
    User{p, hoist}.type("Text1", "2000");
    p.app.click(hoist, "Command1");

    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // A 100-byte soft limit is well below the size of the saved JSON. The hard limit is kept so
    // the old limit can be set back afterwards.
    const rlimit small{100, limit.rlim_max};
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = saveCalculation(hoist, path);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, failure(path, "Dosya boyutu sınırı aşıldı"));
    // The half-written new file must not have touched the old file's bytes, nor stayed behind.
    EXPECT_EQ(testing::readBytes(path), old);
    EXPECT_EQ(testing::filesIn(folder.path()), std::vector<std::string>{"vinç.zedezuva"});
}
#endif

#ifndef _WIN32
// POSIX only: Windows has no read-only folders by permission bits.
TEST_F(SaveFixture, AReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the other failures cover root";
    const fs::path path = folder.path() / textPath("vinç.zedezuva");
    ASSERT_EQ(saveCalculation(hoist, path), std::nullopt);
    const std::string old = testing::readBytes(path);
    User{p, hoist}.type("Text1", "2000");
    // Read and execute stay, so the old file can still be read but nothing can be created in the
    // folder.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto error = saveCalculation(hoist, path);
    // Write permission is restored before the checks, so the temporary folder can still be removed
    // if one fails.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(error, failure(path, "Bu klasöre yazma izni yok"));
    EXPECT_EQ(testing::readBytes(path), old);
    EXPECT_EQ(testing::filesIn(folder.path()), std::vector<std::string>{"vinç.zedezuva"});
}
#endif

TEST_F(SaveFixture, TheProposedNameComesFromTheCaptionUntilTheCalculationHasAFile) {
    // Before any save, the name is the caption without its "DORVAK ZEDEZUVA - " part, placed in
    // `uygpath()` with the requested extension.
    EXPECT_EQ(proposedFileName(hoist, ".zedezuva"), textPath(hoist.uygpath()) / textPath("Kaldırma Sistemleri.zedezuva"));
    EXPECT_EQ(proposedFileName(hoist, ".pdf"), textPath(hoist.uygpath()) / textPath("Kaldırma Sistemleri.pdf"));
    ASSERT_EQ(saveCalculation(hoist, folder.path() / textPath("vinç 3 t.zedezuva")), std::nullopt);
    // After a save, both extensions follow the saved file's folder and stem: "vinç 3 t.zedezuva"
    // proposes "vinç 3 t.pdf".
    EXPECT_EQ(proposedFileName(hoist, ".zedezuva"), folder.path() / textPath("vinç 3 t.zedezuva"));
    EXPECT_EQ(proposedFileName(hoist, ".pdf"), folder.path() / textPath("vinç 3 t.pdf"));
}

TEST(CalculationFileTime, TheSavedTimeIsLocalTimeWithItsOffset) {
    testing::ScopedTimeZone zone("UTC0");
    // POSIX TZ offsets are west-positive, so "XST-5:30" is UTC+05:30. The one instant, 08:30 in
    // UTC, prints as 14:00+05:30 and as 05:30-03:00.
    for (auto [tz, text] : {std::pair{"UTC0", "2026-12-13T08:30:00+00:00"},
                            {"XST-5:30", "2026-12-13T14:00:00+05:30"},
                            {"YST3", "2026-12-13T05:30:00-03:00"}}) {
        zone.set(tz);
        EXPECT_EQ(isoLocalTime(1797150600), text) << tz;
    }
}

}  // namespace
}  // namespace zedezuva
