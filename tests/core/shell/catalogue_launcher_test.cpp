/*
 * Tests how launchCatalogue picks the catalogue program, either from the path stored in
 * dorpath.txt or from a default folder, starts it through a ProcessStarter and returns to the
 * working folder afterwards. It also tests what saveLocatorChoice writes and which errors
 * SystemProcessStarter reports. Each test gets a fresh root under the temporary folder, with the
 * current folder set to its work subfolder. RecordingStarter only records the request and runs
 * nothing. SystemProcessStarter really runs a small installed program that appends its current
 * folder and argument count to record.txt, which awaitRecord polls. TearDown restores the original
 * folder and removes the root, retrying while a started program may still hold its files.
 */
#include "shell/catalogue_launcher.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#endif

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
#include "shell/path_text.h"
#include "shell/process_starter.h"
#include "temp_folder.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;

// Remembers what it was asked to start and where the current folder was.
class RecordingStarter : public ProcessStarter {
public:
    // Records the request together with the current folder at the moment of the call. This lets
    // tests prove the launcher changed into the program's folder before starting it. With
    // throwOnStart set, it throws after recording, so a test can check that the folder is restored
    // even when the start throws. It returns an empty error code, which the tests expect to end as
    // LaunchOutcome::Started.
    std::error_code start(const fs::path& program, const fs::path& workingFolder) override {
        ++calls;
        this->program = program;
        this->workingFolder = workingFolder;
        currentFolderDuringStart = fs::current_path();
        if (throwOnStart) throw std::runtime_error("start interrupted");
        return {};
    }

    // Counts start requests: tests expect 1 when a program was found and 0 when the locator is
    // shown instead.
    int calls = 0;
    bool throwOnStart = false;
    fs::path program, workingFolder, currentFolderDuringStart;
};

// Selects whether installProgram writes a program the system will run or one it refuses to run.
enum class Kind { Runs, CannotRun };

class CatalogueLauncherTest : public ::testing::Test {
protected:
    // The root name joins the process id and a random number, so parallel test processes and
    // repeated runs never share a folder. canonical resolves links in the temporary folder path,
    // so the paths compared with current_path and with the recorded pwd -P spell the folder the
    // same way.
    void SetUp() override {
        originalFolder_ = fs::current_path();
        root_ = fs::canonical(fs::temp_directory_path()) / ("zedezuva-launch-" + std::to_string(testing::processId()) +
                                                            "-" + std::to_string(std::random_device{}()));
        working_ = root_ / "work";
        stored_ = root_ / "stored";
        default_ = root_ / "opt" / "DORVAK_Tovu";
        fs::create_directories(working_);
        fs::current_path(working_);  // as when a form captures its working folder
#ifdef _WIN32
        // Passes the record file's path to started programs through the environment, which they
        // inherit; TearDown clears it again.
        SetEnvironmentVariableW(L"ZEDEZUVA_STAND_IN_RECORD", record().c_str());
#endif
    }
    void TearDown() override {
        fs::current_path(originalFolder_);
#ifdef _WIN32
        SetEnvironmentVariableW(L"ZEDEZUVA_STAND_IN_RECORD", nullptr);
#endif
        // A started program may still be ending and, on Windows, hold its file.
        std::error_code error;
        // Retries remove_all up to 100 times, 50 ms apart, which is about five seconds. The comma
        // expression first runs the removal and then tests the error code it set, so the loop
        // stops as soon as one removal succeeds.
        for (int i = 0; i < 100 && (fs::remove_all(root_, error), error); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(error) << error.message();
    }

    // A stand-in catalogue program: it appends its current folder and its
    // argument count (and on Windows the window state it was asked to show)
    // to the record file. One that cannot run is, on POSIX, a script without
    // execute permission and, on Windows, a file that is no program.
    void installProgram(const fs::path& folder, const std::string& name = "Tovu.exe", Kind kind = Kind::Runs) const {
        fs::create_directories(folder);
#ifdef _WIN32
        if (kind == Kind::Runs)
            fs::copy_file(standInProgram(), folder / name, fs::copy_options::overwrite_existing);
        else
            std::ofstream(folder / name) << "no program\n";
#else
        // On POSIX the program is a shell script that appends pwd -P and $# to record.txt. With
        // mode 0755 it can be executed. With 0644 the exec fails with permission_denied, which the
        // failure tests expect.
        std::ofstream(folder / name) << "#!/bin/sh\nprintf '%s|%s\\n' \"$(pwd -P)\" \"$#\" >> '" << record().string()
                                     << "'\n";
        fs::permissions(folder / name, kind == Kind::Runs ? fs::perms(0755) : fs::perms(0644));
#endif
    }

    // What the stand-in records when started in `folder` with no arguments
    // (and on Windows with a normal window).
    static std::string startedIn(const fs::path& folder) {
#ifdef _WIN32
        // The Windows program also records the window state it was asked to show, so a normal
        // start ends in SW_SHOWNORMAL. The fields are joined by '|' and the line ends in a
        // newline, which awaitRecord waits for.
        return pathText(folder) + "|0|" + std::to_string(SW_SHOWNORMAL) + "\n";
#else
        return pathText(folder) + "|0\n";
#endif
    }

#ifdef _WIN32
    // GetModuleFileNameW with a null module gives the path of this test executable; the returned
    // length trims the buffer before the program file is looked up in the same folder.
    static fs::path standInProgram() {
        wchar_t self[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
        return fs::path(std::wstring(self, length)).parent_path() / ZEDEZUVA_STAND_IN;
    }
#endif

    // Writing in binary mode keeps a "\r\n" in the line exactly as given on every platform, as a
    // file written by the real program would have it.
    void storePath(const std::string& line) const {
        std::ofstream(working_ / "dorpath.txt", std::ios::binary) << line;
    }

    fs::path record() const {
        return root_ / "record.txt";
    }

    // The record once the started program has written it (a few seconds at most).
    std::string awaitRecord() const {
        // Polls 1000 times, 10 ms apart. It returns only text that ends in a newline, so a line
        // the program is still writing is never taken. An empty string means no complete record
        // appeared.
        for (int i = 0; i < 1000; ++i) {
            std::ifstream in(record(), std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), {}};
            if (!text.empty() && text.back() == '\n') return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

    // No started program stays behind as a child of ours. (Windows keeps
    // no zombie processes: there is nothing to reap.)
    static void expectNoChildLeft() {
#ifndef _WIN32
        // waitpid(-1, …, WNOHANG) fails with ECHILD only when this process has no child at all,
        // running or ended but unreaped. So this passes only if every started program was reaped,
        // or was never our child.
        EXPECT_TRUE(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
#endif
    }

    fs::path originalFolder_, root_;
    fs::path working_, stored_, default_;
};

// Table-driven: each case rebuilds both folders and dorpath.txt, launches with RecordingStarter
// and checks which folder's Tovu.exe was started. The stored path wins only when it names exactly
// Tovu.exe and that file exists; otherwise the default folder is tried. A wrong letter case in the
// stored path or in the default file name finds nothing, even when the file system itself ignores
// case.
TEST_F(CatalogueLauncherTest, ChoosesWhereTheProgramIsFound) {
    enum class Where { Stored, Default, Nowhere };
    struct Case {
        const char* what;
        std::optional<std::string> dorpathLine;  // "@" stands for the stored folder, "/" for the separator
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
            for (char& ch : line) {
                // Replaces the placeholder separators before '@' is substituted, so separators
                // inside the real stored folder path are left untouched.
                if (ch == '/') ch = kStoredPathSeparator;
            }
            // Only the first '@' is replaced, with the stored folder in the same text form that
            // dorpath.txt holds.
            if (const auto at = line.find('@'); at != std::string::npos) line.replace(at, 1, pathText(stored_));
            storePath(line);
        }

        RecordingStarter starter;
        // Passing the default folder explicitly keeps the test away from the machine's real
        // default location.
        const LaunchResult result = launchCatalogue(working_, starter, default_);

        // The current folder must be back at working_ in every case, including the ones that show
        // the locator.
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
        // The starter must be called with the current folder already changed to the program's own
        // folder.
        EXPECT_EQ(starter.currentFolderDuringStart, folder);
    }
}

TEST_F(CatalogueLauncherTest, ReturnsToTheWorkingFolderWhenTheStartThrows) {
    installProgram(default_);
    // Moving away first shows the launcher returns to the working folder it was given, not to
    // whatever folder was current on entry.
    fs::current_path(root_);  // the current folder may have wandered, e.g. in the locator
    RecordingStarter starter;
    starter.throwOnStart = true;
    EXPECT_THROW(launchCatalogue(working_, starter, default_), std::runtime_error);
    EXPECT_EQ(fs::current_path(), working_);
}

// The locator path end to end: saveLocatorChoice writes dorpath.txt only for the exact name
// Tovu.exe. The next launch, whose default folder does not exist, must then find and really run
// the program through the stored path. The folder names carry blanks and non-ASCII letters, built
// with textPath, to check they survive the write and the read.
TEST_F(CatalogueLauncherTest, LocatorChoiceIsFoundByTheNextLaunch) {
    const fs::path folder = root_ / textPath("Program Dosyaları") / textPath("DORVAK Tövü ğüşıöçİ");
    installProgram(folder);

    // Names that differ in letter case, or are another file, are ignored and leave dorpath.txt
    // uncreated.
    EXPECT_EQ(saveLocatorChoice(working_, folder, "tovu.exe"), LocatorChoice::Ignored);
    EXPECT_EQ(saveLocatorChoice(working_, folder, "Other.exe"), LocatorChoice::Ignored);
    EXPECT_FALSE(fs::exists(working_ / "dorpath.txt"));
    ASSERT_EQ(saveLocatorChoice(working_, folder, "Tovu.exe"), LocatorChoice::Saved);
    EXPECT_EQ(readStoredProgramPath(working_), pathText(folder / "Tovu.exe"));

    SystemProcessStarter starter;
    const LaunchResult result = launchCatalogue(working_, starter, root_ / "no default");
    ASSERT_EQ(result.outcome, LaunchOutcome::Started) << result.reason;
    // The record line proves the program ran with its own folder as current folder and received no
    // arguments.
    EXPECT_EQ(awaitRecord(), startedIn(folder));  // ran in its own folder, without arguments
    EXPECT_EQ(fs::current_path(), working_);
    expectNoChildLeft();
}

TEST_F(CatalogueLauncherTest, LocatorChoiceThatCannotBeSavedIsReported) {
    // A folder named dorpath.txt, with something inside it, cannot be replaced by a file, so the
    // save must report SaveFailed.
    fs::create_directories(working_ / "dorpath.txt" / "in the way");
    EXPECT_EQ(saveLocatorChoice(working_, stored_, "Tovu.exe"), LocatorChoice::SaveFailed);
}

// The program is found, so the launch reaches the system, which refuses to run it. The reason must
// be the text of that platform's system error. The message is built from the program name, its
// full path, a newline and that reason.
TEST_F(CatalogueLauncherTest, ProgramThatCannotRunGivesStartFailedWithTheSystemsReason) {
    installProgram(default_, "Tovu.exe", Kind::CannotRun);
    SystemProcessStarter starter;
    const LaunchResult result = launchCatalogue(working_, starter, default_);
    EXPECT_EQ(result.outcome, LaunchOutcome::StartFailed);
    EXPECT_EQ(result.program, default_ / "Tovu.exe");
#ifdef _WIN32
    const std::error_code cannotRun(ERROR_BAD_EXE_FORMAT, std::system_category());
#else
    const std::error_code cannotRun = std::make_error_code(std::errc::permission_denied);
#endif
    EXPECT_EQ(result.reason, startFailureReason(cannotRun));
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(startFailedMessage(result),
              "Tovu.exe başlatılamadı: " + pathText(default_ / "Tovu.exe") + "\n" + result.reason);
    EXPECT_EQ(fs::current_path(), working_);
    expectNoChildLeft();
}

// The folder name holds blanks, quotes, separators and substitutions that a shell or command line
// would act on. If the path went through a shell, the touch commands would create files named
// injected in the program's folder or the working folder. Their absence shows the path reached the
// system as one piece.
TEST_F(CatalogueLauncherTest, SystemStarterRunsThePathWithoutAShell) {
#ifdef _WIN32
    // Blanks, Turkish letters and what a command line would take apart.
    const fs::path folder = root_ / textPath("a b; & %PATH% ^ 'r' (ğüşıöçİ)");
#else
    const fs::path folder = root_ / "a b; touch injected \"q\" 'r' $(touch injected2)";
#endif
    installProgram(folder);
    SystemProcessStarter starter;
    ASSERT_FALSE(starter.start(folder / "Tovu.exe", folder));
    EXPECT_EQ(awaitRecord(), startedIn(folder));
    for (const fs::path& place : {folder, working_})
        EXPECT_FALSE(fs::exists(place / "injected") || fs::exists(place / "injected2"));
    expectNoChildLeft();
}

// Each case pairs a start request with the error the starter must return: a missing working
// folder, a missing program, and a program that cannot run. On POSIX the first two give the same
// error, so the failing program's path is printed to tell the cases apart.
TEST_F(CatalogueLauncherTest, SystemStarterReportsWhyItFailed) {
    installProgram(stored_);
    installProgram(default_, "Tovu.exe", Kind::CannotRun);
    struct Case {
        fs::path program, folder;
        std::error_code expected;
    };
#ifdef _WIN32
    // Wraps a Windows error number in the system category, the form in which the starter reports
    // Windows errors.
    const auto windows = [](DWORD code) { return std::error_code(static_cast<int>(code), std::system_category()); };
    const Case cases[] = {
        {stored_ / "Tovu.exe", root_ / "missing", windows(ERROR_DIRECTORY)},
        {stored_ / "Missing.exe", stored_, windows(ERROR_FILE_NOT_FOUND)},
        {default_ / "Tovu.exe", default_, windows(ERROR_BAD_EXE_FORMAT)},
    };
#else
    const Case cases[] = {
        {stored_ / "Tovu.exe", root_ / "missing", std::make_error_code(std::errc::no_such_file_or_directory)},
        {stored_ / "Missing.exe", stored_, std::make_error_code(std::errc::no_such_file_or_directory)},
        {default_ / "Tovu.exe", default_, std::make_error_code(std::errc::permission_denied)},
    };
#endif
    SystemProcessStarter starter;
    for (const Case& c : cases) EXPECT_EQ(starter.start(c.program, c.folder), c.expected) << pathText(c.program);
    expectNoChildLeft();
}

#ifdef _WIN32

// Makes a folder of drive C for one test, unless this machine does not let
// it be made; removes what it made.
class FolderOnDriveC {
public:
    // Walks up from the folder to its highest ancestor that does not exist yet, so the destructor
    // removes only what this object made. madeFrom_ stays empty when the folder existed already or
    // could not be made; then nothing is removed. usable_ only says whether the folder is there
    // now.
    explicit FolderOnDriveC(const fs::path& folder) : folder_(folder) {
        std::error_code error;
        fs::path top = folder;
        while (top.has_relative_path() && !fs::exists(top.parent_path(), error)) top = top.parent_path();
        if (!fs::exists(folder, error) && fs::create_directories(folder, error)) madeFrom_ = top;
        usable_ = fs::is_directory(folder, error);
    }
    ~FolderOnDriveC() {
        std::error_code error;
        if (!madeFrom_.empty()) fs::remove_all(madeFrom_, error);
    }
    bool usable() const { return usable_; }

private:
    fs::path folder_, madeFrom_;
    bool usable_ = false;
};

TEST_F(CatalogueLauncherTest, DefaultFolderIsOnDriveC) {
    const fs::path folder = kDefaultCatalogueFolder;
    EXPECT_EQ(pathText(folder), "c:\\programme\\DORVAK_Tovu");
    const FolderOnDriveC made(folder);
    if (!made.usable()) GTEST_SKIP() << "c:\\programme\\DORVAK_Tovu cannot be made on this machine";
    const bool present = fs::exists(folder / "Tovu.exe");
    if (!present) installProgram(folder);

    RecordingStarter starter;
    const LaunchResult result = launchCatalogue(working_, starter);
    EXPECT_EQ(result.outcome, LaunchOutcome::Started);
    EXPECT_EQ(pathText(starter.program), "c:\\programme\\DORVAK_Tovu\\Tovu.exe");
    EXPECT_EQ(pathText(starter.workingFolder), "c:\\programme\\DORVAK_Tovu");
    EXPECT_TRUE(fs::equivalent(starter.currentFolderDuringStart, folder));
    EXPECT_EQ(fs::current_path(), working_);
    if (!present) fs::remove(folder / "Tovu.exe");
}

// A stored path directly in a drive's top folder must give the drive root, C:\, as the working
// folder. The copied program is removed right after the launch, before any check runs.
TEST_F(CatalogueLauncherTest, StoredProgramInTheTopFolderOfADrive) {
    const fs::path top = fs::path(L"C:\\");
    if (fs::exists(top / "Tovu.exe")) GTEST_SKIP() << "C:\\Tovu.exe is there already";
    std::error_code error;
    fs::copy_file(standInProgram(), top / "Tovu.exe", error);
    if (error) GTEST_SKIP() << "C:\\Tovu.exe cannot be made on this machine";
    storePath("\"C:\\Tovu.exe\"\r\n");

    RecordingStarter starter;
    const LaunchResult result = launchCatalogue(working_, starter, default_);
    fs::remove(top / "Tovu.exe", error);
    EXPECT_EQ(result.outcome, LaunchOutcome::Started);
    EXPECT_EQ(pathText(starter.workingFolder), "C:\\");
}

#else

// Sets PATH for one test and puts the old one back.
class PathSetting {
public:
    // old_ stays empty when PATH was unset, so the destructor can tell an unset PATH, which it
    // unsets again, from an empty one, which it restores.
    explicit PathSetting(const std::string& path) {
        if (const char* old = std::getenv("PATH")) old_ = old;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathSetting() {
        if (old_)
            ::setenv("PATH", old_->c_str(), 1);
        else
            ::unsetenv("PATH");
    }
    // Copying is forbidden so that only one object puts the old PATH back.
    PathSetting(const PathSetting&) = delete;
    PathSetting& operator=(const PathSetting&) = delete;

private:
    std::optional<std::string> old_;
};

// On Linux a Windows catalogue program runs through Wine.
TEST_F(CatalogueLauncherTest, WindowsProgramStartsThroughWine) {
    // The fake wine records its folder, its argument count and its first argument.
    const fs::path tools = root_ / "tools";
    // The tools folder is put before the inherited PATH, so this wine is found ahead of any
    // installed one.
    fs::create_directories(tools);
    const std::string recordLine = "printf '%s|%s|%s\\n' \"$(pwd -P)\" \"$#\" \"$1\" >> '" + record().string() + "'\n";
    std::ofstream(tools / "wine") << "#!/bin/sh\n" << recordLine;
    fs::permissions(tools / "wine", fs::perms(0755));
    const PathSetting path(tools.string() + ":" + std::getenv("PATH"));

    struct Case {
        const char* what;
        const char* name;
        std::string content;
        bool throughWine;
    };
    // A file goes through wine when its name ends in .exe in any letter case or when it begins
    // with the header bytes. A file named .exe that begins with #! runs directly instead.
    const Case cases[] = {
        {"Windows program", "Tovu.exe", std::string("MZ\x90\0\3\0", 6), true},
        {"named .EXE, without the header", "KATALOG.EXE", "catalogue data", true},
        {"the header, without the name", "katalog", std::string("MZ\x90\0\3\0", 6), true},
        {"a script named .exe", "Tovu.exe", "#!/bin/sh\n" + recordLine, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = root_ / "Windows programları ğüşıöçİ" / c.name;
        fs::create_directories(folder);
        std::ofstream(folder / c.name, std::ios::binary) << c.content;
        fs::permissions(folder / c.name, fs::perms(0755));
        fs::remove(record());

        SystemProcessStarter starter;
        ASSERT_FALSE(starter.start(folder / c.name, folder));
        // Through wine, the record shows one argument, the program's full path, with the program's
        // folder as current folder. Run directly, the script records zero arguments and an empty
        // first argument.
        EXPECT_EQ(awaitRecord(), c.throughWine ? folder.string() + "|1|" + (folder / c.name).string() + "\n"
                                               : folder.string() + "|0|\n");
    }
    expectNoChildLeft();
}

// PATH holds only a wine without execute permission and a folder named wine, so the starter finds
// no usable wine and returns StartError::WineMissing. launchCatalogue turns this into StartFailed,
// and the message gives the program and the Wine notice as the reason.
TEST_F(CatalogueLauncherTest, WindowsProgramWithoutWineSaysWineIsNeeded) {
    fs::create_directories(default_);
    std::ofstream(default_ / "Tovu.exe", std::ios::binary) << std::string("MZ\x90\0\3\0", 6);
    // Neither a file without execute permission nor a folder counts as wine.
    const fs::path notRunnable = root_ / "bin1", folderNamedWine = root_ / "bin2";
    fs::create_directories(notRunnable);
    std::ofstream(notRunnable / "wine") << "#!/bin/sh\n";
    fs::permissions(notRunnable / "wine", fs::perms(0644));
    fs::create_directories(folderNamedWine / "wine");
    const PathSetting path(notRunnable.string() + ":" + folderNamedWine.string());

    SystemProcessStarter starter;
    EXPECT_EQ(starter.start(default_ / "Tovu.exe", default_), StartError::WineMissing);
    const LaunchResult result = launchCatalogue(working_, starter, default_);
    EXPECT_EQ(result.outcome, LaunchOutcome::StartFailed);
    EXPECT_EQ(startFailedMessage(result), "Tovu.exe başlatılamadı: " + (default_ / "Tovu.exe").string() +
                                              "\nBu Windows programını başlatmak için Wine gerekiyor.");
    EXPECT_EQ(fs::current_path(), working_);
    expectNoChildLeft();
}

#endif

}  // namespace
}  // namespace zedezuva
