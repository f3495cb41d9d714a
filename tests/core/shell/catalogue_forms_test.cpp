/*
 * Tests the catalogue button on the form that main menu Command2 opens, working in real temporary
 * folders. The button starts the program stored in work/dorpath.txt, or the one in the default
 * catalogue folder, and reports a failed start in a box. When no program is found it opens the
 * Form10 locator, where choosing Tovu.exe writes dorpath.txt and ends the program. A recording
 * starter takes the place of starting processes. CurrentFolder sets the working folder, and each
 * test checks that the process returns to it. A last test checks how the calculation form keeps
 * the working folder as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "program_fixture.h"
#include "shell/calculation_form.h"
#include "shell/catalogue_launcher.h"
#include "shell/file_listing.h"
#include "shell/locator_form.h"
#include "shell/path_text.h"
#include "shell/process_starter.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zedezuva {
namespace {

namespace fs = std::filesystem;
using testing::CurrentFolder;
using testing::Program;
using testing::TempFolder;

// The bytes of a path in the system's plain text files: the ANSI code page
// on Windows, UTF-8 on Linux.
std::string plainTextBytes(const fs::path& path) {
#ifdef _WIN32
    // Converts the wide path to the ANSI code page with WideCharToMultiByte.
    const std::wstring text = path.wstring();
    const int length = static_cast<int>(text.size());
    // Allows two bytes per UTF-16 unit. The call returns the number of bytes it wrote, and the
    // string is cut to that, which is empty if the conversion fails.
    std::string bytes(static_cast<std::size_t>(length) * 2, '\0');
    bytes.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(),
                                                              static_cast<int>(bytes.size()), nullptr, nullptr)));
    return bytes;
#else
    // Off Windows the native path string is already UTF-8.
    return path.string();
#endif
}

std::string readAll(const fs::path& file) {
    // Read in binary so that the "\r\n" ending reaches the comparison unchanged.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "Seç" on the hoist form and the locator it falls back to, in real folders.
struct CatalogueFixture : ::testing::Test {
    // Members start in declaration order. root comes first, then work, which made creates, then
    // inWork, which makes work the current folder, so Program p starts inside it.
    CatalogueFixture() : inWork(root.path() / "work") {
        // Puts the default catalogue folder under root, so the fallback tests never touch a real
        // installation.
        p.app.setCatalogueFolder(root.path() / "opt" / "DORVAK_Tovu");
        // Command2 on the main menu opens the form whose own Command2 is the catalogue button.
        hoist = &p.open("Command2");
    }
    static fs::path made(const fs::path& folder) {
        fs::create_directories(folder);
        return folder;
    }
    // A catalogue program file; the recording starter stands in for starting it.
    static fs::path install(const fs::path& folder, const char* name = "Tovu.exe") {
        fs::create_directories(folder);
        const fs::path program = folder / name;
        // Only the file's existence matters; its content is never read.
        std::ofstream(program) << "catalogue\n";
        return program;
    }
    // The programs started so far, each as "program in folder".
    std::vector<std::string> started() const {
        std::vector<std::string> list;
        for (const auto& s : p.starter.started)
            list.push_back(pathText(s.program) + " in " + pathText(s.workingFolder));
        return list;
    }
    // Null when Form10 is not loaded or is not a LocatorForm.
    LocatorForm* locator() { return dynamic_cast<LocatorForm*>(p.app.find("Form10")); }
    void openFolder(LocatorForm& form, const std::string& name) {
        const auto& items = form.control("Dir1").items;
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        // Choosing an item only selects the folder; the double click then opens it, which also
        // changes the current folder.
        p.app.chooseItem(form, "Dir1", static_cast<int>(it - items.begin()));
        p.app.doubleClick(form, "Dir1");
    }

    TempFolder root;
    fs::path work = made(root.path() / "work");
    CurrentFolder inWork;
    Program p;
    Form* hoist = nullptr;
};

TEST_F(CatalogueFixture, StartsTheProgramStoredInDorpathAndStaysInTheWorkingFolder) {
    const fs::path folder = root.path() / textPath("Program Dosyaları") / textPath("DORVAK Tövü");
    install(folder);
    // Writes dorpath.txt the way the locator stores it: the quoted path in plain text bytes,
    // ending in "\r\n".
    std::ofstream(work / "dorpath.txt", std::ios::binary) << '"' << plainTextBytes(folder / "Tovu.exe") << "\"\r\n";
    p.app.click(*hoist, "Command2");
    EXPECT_EQ(started(), std::vector<std::string>{pathText(folder / "Tovu.exe") + " in " + pathText(folder)});
    // The program is started with its own folder as the current folder, while the line below shows
    // the test process still in work.
    EXPECT_EQ(p.starter.started.at(0).currentFolder, folder);
    EXPECT_TRUE(p.box.shown.empty());
    EXPECT_EQ(locator(), nullptr);
    EXPECT_EQ(fs::current_path(), work);
}

TEST_F(CatalogueFixture, FallsBackToTheDefaultFolder) {
    // The stored program does not exist, so the launcher goes on to the default folder.
    std::ofstream(work / "dorpath.txt", std::ios::binary) << "\"/nowhere/Tovu.exe\"\r\n";
    const fs::path program = install(p.app.catalogueFolder());
    p.app.click(*hoist, "Command2");
    EXPECT_EQ(started(), std::vector<std::string>{pathText(program) + " in " + pathText(p.app.catalogueFolder())});
    EXPECT_EQ(fs::current_path(), work);
}

TEST_F(CatalogueFixture, AProgramThatCannotStartIsReported) {
    const fs::path program = install(p.app.catalogueFolder());
    p.starter.failure = std::make_error_code(std::errc::permission_denied);
    p.app.click(*hoist, "Command2");
    ASSERT_EQ(p.box.shown.size(), 1u);
    EXPECT_EQ(p.box.shown[0].text,
              "Tovu.exe başlatılamadı: " + pathText(program) + "\n" + startFailureReason(p.starter.failure));
    EXPECT_EQ(p.box.shown[0].title, "Uyarı");
    EXPECT_EQ(fs::current_path(), work);
}

TEST_F(CatalogueFixture, LocatorOpensWithoutDisablingTheCallerAndOnlyOnce) {
    install(p.app.catalogueFolder(), "TOVU.EXE");
    p.app.click(*hoist, "Command2");
    LocatorForm* first = locator();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(hoist->enabled());
    EXPECT_EQ(first->caption(), "Tovu.exe bulunamadı");
    EXPECT_EQ(first->control("Label1").caption, "DORVAK Tovu  programı bulunamadı.");
    // The locator starts in the working folder.
    EXPECT_EQ(first->folder(), work);
    const std::uint64_t id = first->instanceId();
    p.app.click(*hoist, "Command2");
    // A second click keeps the same instance rather than loading a new locator.
    EXPECT_EQ(locator()->instanceId(), id);
    EXPECT_TRUE(p.starter.started.empty());
}

TEST_F(CatalogueFixture, ChoosingTovuExeStoresItAndEndsTheProgram) {
    const fs::path folder = install(root.path() / textPath("Kataloğ Dizini"), "Tovu.exe").parent_path();
#ifndef _WIN32
    install(folder, "TOVU.EXE");  // on Windows the same file as Tovu.exe
#endif
    install(folder, "other.exe");
    p.app.click(*hoist, "Command2");
    LocatorForm& form = *locator();
    // ".." from work leads to root, where "Kataloğ Dizini" lies.
    openFolder(form, "..");
    openFolder(form, "Kataloğ Dizini");
    EXPECT_EQ(fs::current_path(), folder);
    const auto& files = form.control("File1").items;
#ifdef _WIN32
    ASSERT_EQ(files, (std::vector<std::string>{"other.exe", "Tovu.exe"}));
    const std::vector<int> others{0};  // any other file does nothing
#else
    ASSERT_EQ(files, (std::vector<std::string>{"other.exe", "TOVU.EXE", "Tovu.exe"}));
    const std::vector<int> others{0, 1};  // any other file, or other letter case, does nothing
#endif

    for (int i : others) {
        p.app.chooseItem(form, "File1", i);
        EXPECT_TRUE(p.app.running());
        EXPECT_FALSE(fs::exists(work / "dorpath.txt"));
    }
    // The list is sorted so that Tovu.exe comes last on both systems.
    p.app.chooseItem(form, "File1", static_cast<int>(files.size()) - 1);
    // The bytes written are exactly the format the first test feeds to the launcher.
    EXPECT_EQ(readAll(work / "dorpath.txt"), "\"" + plainTextBytes(folder / "Tovu.exe") + "\"\r\n");
    ASSERT_EQ(p.box.shown.size(), 1u);
    EXPECT_EQ(p.box.shown[0].text, "Seçiminizin aktif hale gelebilmesi için programın yeniden açılması gerekiyor.");
    // Unlike the warning boxes, this one carries the application's title.
    EXPECT_EQ(p.box.shown[0].title, kApplicationTitle);
    EXPECT_FALSE(p.app.running());
}

TEST_F(CatalogueFixture, ClosingTheLocatorWritesNothingAndReturnsToTheWorkingFolder) {
    made(root.path() / "elsewhere");
    p.app.click(*hoist, "Command2");
    openFolder(*locator(), "..");
    // Opening ".." moved the process to root; closing the locator must bring it back.
    EXPECT_EQ(fs::current_path(), root.path());
    p.app.closeBox(*locator());
    EXPECT_EQ(locator(), nullptr);
    EXPECT_EQ(fs::current_path(), work);
    EXPECT_FALSE(fs::exists(work / "dorpath.txt"));
    EXPECT_TRUE(hoist->visible());
}

TEST_F(CatalogueFixture, MainMenuUnloadsAnOpenLocatorAndReturnsToTheWorkingFolder) {
    p.app.click(*hoist, "Command2");
    openFolder(*locator(), "..");
    p.app.click(*hoist, "Command3");
    // The main menu button unloads the locator along with the form, leaving Form2 alone.
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    EXPECT_EQ(fs::current_path(), work);
}

#ifdef _WIN32
// The locator on Windows lists the drives that exist by letter, with the
// working folder's drive chosen; another drive opens at its current folder.
TEST_F(CatalogueFixture, LocatorListsTheDrivesByLetter) {
    p.app.click(*hoist, "Command2");
    LocatorForm& form = *locator();
    const Control& drives = form.control("Drive1");
    std::vector<std::string> existing;
    for (const fs::path& d : listDrives()) existing.push_back(pathText(d));
    EXPECT_EQ(drives.items, existing);
    // listIndex marks the chosen drive, and −1 would mean none is chosen.
    ASSERT_GE(drives.listIndex, 0);
    const std::string workDrive = drives.items[static_cast<std::size_t>(drives.listIndex)];
    EXPECT_EQ(workDrive, pathText(work.root_path()));  // e.g. "C:\"
    EXPECT_EQ(form.control("Dir1").items.front(), pathText(work));

    const auto other = std::find_if(drives.items.begin(), drives.items.end(), [&](const std::string& d) {
        std::error_code error;
        // The error_code overload makes a drive that cannot be read return false instead of
        // throwing.
        return d != workDrive && fs::is_directory(textPath(d), error);
    });
    // Only runs when the machine has a second readable drive.
    if (other != drives.items.end()) {
        const std::string drive = *other;
        p.app.chooseItem(form, "Drive1", static_cast<int>(other - drives.items.begin()));
        EXPECT_EQ(pathText(form.folder().root_path()), drive);
        EXPECT_EQ(fs::current_path(), form.folder());
        EXPECT_EQ(form.control("Dir1").items.front(), pathText(form.folder()));
        EXPECT_EQ(form.control("File1").items, listMatchingFiles(form.folder()));
    }
    p.app.closeBox(form);
    EXPECT_EQ(fs::current_path(), work);
}
#endif

// The working folder is kept as UTF-8 text, Turkish letters and all; its
// first two characters are the drive (on Windows the drive letter and colon).
TEST(WorkingFolder, IsKeptAsTextWithItsDrive) {
    TempFolder root;
    const fs::path work = root.path() / textPath("Çalışma ğüşıöçİ");
    fs::create_directories(work);
    const CurrentFolder inWork(work);
    Program p;
    const auto& form = dynamic_cast<const CalculationForm&>(p.open("Command2"));
    // uygpath holds the current folder as UTF-8 text, kept as text rather than as a path.
    EXPECT_EQ(form.uygpath(), pathText(fs::current_path()));
    EXPECT_NE(form.uygpath().find("Çalışma ğüşıöçİ"), std::string::npos);
    // uygdrive is the first two characters of uygpath on every system, even where they are not a
    // drive.
    EXPECT_EQ(form.uygdrive(), form.uygpath().substr(0, 2));
#ifdef _WIN32
    EXPECT_EQ(form.uygdrive(), pathText(fs::current_path().root_name()));
    EXPECT_EQ(form.uygdrive().back(), ':');
#endif
}

}  // namespace
}  // namespace zedezuva
