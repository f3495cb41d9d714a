#include "shell/catalogue_launcher.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "shell/dorpath_file.h"
#include "shell/process_starter.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;

// Remembers what it was asked to start and where the current folder was.
class RecordingStarter : public ProcessStarter {
public:
    std::error_code start(const fs::path& program, const fs::path& workingFolder) override {
        ++calls;
        this->program = program;
        this->workingFolder = workingFolder;
        currentFolderDuringStart = fs::current_path();
        if (throwOnStart) throw std::runtime_error("start interrupted");
        return {};
    }

    int calls = 0;
    bool throwOnStart = false;
    fs::path program, workingFolder, currentFolderDuringStart;
};

class CatalogueLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        originalFolder_ = fs::current_path();
        root_ = fs::canonical(fs::temp_directory_path()) /
                ("zedezuva-launch-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        working_ = root_ / "work";
        stored_ = root_ / "stored";
        default_ = root_ / "opt" / "DORVAK_Tovu";
        fs::create_directories(working_);
        fs::current_path(working_);  // as when a form captures its working folder
    }
    void TearDown() override {
        fs::current_path(originalFolder_);
        fs::remove_all(root_);
    }

    // A stand-in catalogue program: it appends its current folder and its
    // argument count to the record file.
    void installProgram(const fs::path& folder, const std::string& name = "Tovu.exe",
                        fs::perms mode = fs::perms(0755)) const {
        fs::create_directories(folder);
        std::ofstream(folder / name) << "#!/bin/sh\nprintf '%s|%s\\n' \"$(pwd -P)\" \"$#\" >> '" << record().string()
                                     << "'\n";
        fs::permissions(folder / name, mode);
    }

    void storePath(const std::string& line) const { std::ofstream(working_ / "dorpath.txt", std::ios::binary) << line; }

    fs::path record() const { return root_ / "record.txt"; }

    // The record once the started program has written it (a few seconds at most).
    std::string awaitRecord() const {
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(record());
            std::string text{std::istreambuf_iterator<char>(in), {}};
            if (!text.empty() && text.back() == '\n') return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

    static bool hasUnreapedChild() { return !(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD); }

    fs::path originalFolder_, root_;
    fs::path working_, stored_, default_;
};

TEST_F(CatalogueLauncherTest, ChoosesWhereTheProgramIsFound) {
    enum class Where { Stored, Default, Nowhere };
    struct Case {
        const char* what;
        std::optional<std::string> dorpathLine;  // "@" stands for the stored folder
        const char* storedName;                  // program file in the stored folder, "" for none
        const char* defaultName;                 // program file in the default folder, "" for none
        Where expected;
    };
    const Case cases[] = {
        {"stored location first", "\"@/Tovu.exe\"\r\n", "Tovu.exe", "Tovu.exe", Where::Stored},
        {"unquoted line up to the comma", "@/Tovu.exe,x\r\n", "Tovu.exe", "", Where::Stored},
        {"stored location without it", "\"@/Tovu.exe\"\r\n", "", "Tovu.exe", Where::Default},
        {"stored path names another file", "\"@/Other.exe\"\r\n", "Other.exe", "Tovu.exe", Where::Default},
        {"no dorpath.txt", std::nullopt, "Tovu.exe", "Tovu.exe", Where::Default},
        {"empty dorpath.txt", "", "Tovu.exe", "Tovu.exe", Where::Default},
        {"stored text too short", "\"Tovu.exe\"\r\n", "", "Tovu.exe", Where::Default},
        {"stored text shorter than 9", "\"/Tovu.ex\"\r\n", "", "Tovu.exe", Where::Default},
        {"capitals in the folder", "\"@/TOVU.EXE\"\r\n", "TOVU.EXE", "", Where::Nowhere},
        {"capitals in the path only", "\"@/TOVU.EXE\"\r\n", "Tovu.exe", "", Where::Nowhere},
        {"small letters in the default folder", std::nullopt, "", "tovu.exe", Where::Nowhere},
        {"neither holds it", "\"@/Tovu.exe\"\r\n", "", "", Where::Nowhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(stored_);
        fs::remove_all(default_);
        fs::remove(working_ / "dorpath.txt");
        fs::create_directories(stored_);
        fs::create_directories(default_);
        if (*c.storedName) installProgram(stored_, c.storedName);
        if (*c.defaultName) installProgram(default_, c.defaultName);
        if (c.dorpathLine) {
            std::string line = *c.dorpathLine;
            if (const auto at = line.find('@'); at != std::string::npos) line.replace(at, 1, stored_.string());
            storePath(line);
        }

        RecordingStarter starter;
        const LaunchResult result = launchCatalogue(working_, starter, default_);

        EXPECT_EQ(fs::current_path(), working_);
        if (c.expected == Where::Nowhere) {
            EXPECT_EQ(result.outcome, LaunchOutcome::ShowLocator);
            EXPECT_EQ(starter.calls, 0);
            continue;
        }
        const fs::path folder = c.expected == Where::Stored ? stored_ : default_;
        EXPECT_EQ(result.outcome, LaunchOutcome::Started);
        EXPECT_EQ(result.program, folder / "Tovu.exe");
        EXPECT_EQ(starter.calls, 1);
        EXPECT_EQ(starter.program, folder / "Tovu.exe");
        EXPECT_EQ(starter.workingFolder, folder);
        EXPECT_EQ(starter.currentFolderDuringStart, folder);
    }
}

TEST_F(CatalogueLauncherTest, ReturnsToTheWorkingFolderWhenTheStartThrows) {
    installProgram(default_);
    fs::current_path(root_);  // the current folder may have wandered, e.g. in the locator
    RecordingStarter starter;
    starter.throwOnStart = true;
    EXPECT_THROW(launchCatalogue(working_, starter, default_), std::runtime_error);
    EXPECT_EQ(fs::current_path(), working_);
}

TEST_F(CatalogueLauncherTest, LocatorChoiceIsFoundByTheNextLaunch) {
    const fs::path folder = root_ / "Program Dosyaları" / "DORVAK Tövü ş";
    installProgram(folder);

    EXPECT_EQ(saveLocatorChoice(working_, folder, "tovu.exe"), LocatorChoice::Ignored);
    EXPECT_EQ(saveLocatorChoice(working_, folder, "Other.exe"), LocatorChoice::Ignored);
    EXPECT_FALSE(fs::exists(working_ / "dorpath.txt"));
    ASSERT_EQ(saveLocatorChoice(working_, folder, "Tovu.exe"), LocatorChoice::Saved);
    EXPECT_EQ(readStoredProgramPath(working_), (folder / "Tovu.exe").string());

    SystemProcessStarter starter;
    const LaunchResult result = launchCatalogue(working_, starter, root_ / "no default");
    ASSERT_EQ(result.outcome, LaunchOutcome::Started) << result.reason;
    EXPECT_EQ(awaitRecord(), folder.string() + "|0\n");  // ran in its own folder, without arguments
    EXPECT_EQ(fs::current_path(), working_);
    EXPECT_FALSE(hasUnreapedChild());
}

TEST_F(CatalogueLauncherTest, LocatorChoiceThatCannotBeSavedIsReported) {
    fs::create_directories(working_ / "dorpath.txt" / "in the way");
    EXPECT_EQ(saveLocatorChoice(working_, stored_, "Tovu.exe"), LocatorChoice::SaveFailed);
}

TEST_F(CatalogueLauncherTest, ProgramThatCannotRunGivesStartFailed) {
    installProgram(default_, "Tovu.exe", fs::perms(0644));
    SystemProcessStarter starter;
    const LaunchResult result = launchCatalogue(working_, starter, default_);
    EXPECT_EQ(result.outcome, LaunchOutcome::StartFailed);
    EXPECT_EQ(result.program, default_ / "Tovu.exe");
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(startFailedMessage(result), "Tovu.exe başlatılamadı: " + (default_ / "Tovu.exe").string());
    EXPECT_EQ(fs::current_path(), working_);
    EXPECT_FALSE(hasUnreapedChild());
}

TEST_F(CatalogueLauncherTest, SystemStarterRunsThePathWithoutAShell) {
    const fs::path folder = root_ / "a b; touch injected \"q\" 'r' $(touch injected2)";
    installProgram(folder);
    SystemProcessStarter starter;
    ASSERT_FALSE(starter.start(folder / "Tovu.exe", folder));
    EXPECT_EQ(awaitRecord(), folder.string() + "|0\n");
    for (const fs::path& place : {folder, working_})
        EXPECT_FALSE(fs::exists(place / "injected") || fs::exists(place / "injected2"));
    EXPECT_FALSE(hasUnreapedChild());
}

TEST_F(CatalogueLauncherTest, SystemStarterReportsWhyItFailed) {
    installProgram(stored_);
    SystemProcessStarter starter;
    EXPECT_EQ(starter.start(stored_ / "Tovu.exe", root_ / "missing"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(starter.start(stored_ / "Missing.exe", stored_), std::errc::no_such_file_or_directory);
    fs::permissions(stored_ / "Tovu.exe", fs::perms(0644));
    EXPECT_EQ(starter.start(stored_ / "Tovu.exe", stored_), std::errc::permission_denied);
    EXPECT_FALSE(hasUnreapedChild());
}

}  // namespace
}  // namespace zedezuva
