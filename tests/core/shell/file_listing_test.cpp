/*
 * Tests the helpers behind the locator's lists: matchesFilePattern and isCatalogueProgramName, the
 * sorted listings of program files and subfolders, and, per platform, listDrives, driveFolder and
 * driveOfFolder. The fixture creates files in a TempFolder. On Windows, drives are letters checked
 * against the real machine. On POSIX, they are mount points read from a mounts file the test
 * writes.
 */
#include "shell/file_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "shell/path_text.h"
#include "temp_folder.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;

class FileListingTest : public ::testing::Test {
protected:
    // Binary mode writes the content bytes, such as the newlines of a mounts table, unchanged.
    void putFile(const fs::path& relative, const std::string& content = "") const {
        std::ofstream(folder_ / relative, std::ios::binary) << content;
    }

    testing::TempFolder temp_;
    fs::path folder_ = temp_.path();
};

// The match ignores letter case on both sides. '*' matches any run of characters, including none,
// and '?' exactly one. The whole name must be used up, so x.exe.txt does not match *.exe, and an
// empty pattern does not match x.
TEST(FilePattern, MatchesLikeTheFileList) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"Tovu.exe", "*.exe", true},
        {"a.EXE", "*.exe", true},
        {"TOVU.EXE", "*.exe", true},
        {".exe", "*.exe", true},
        {"a.b.exe", "*.exe", true},
        {"x.exe.txt", "*.exe", false},
        {"exe", "*.exe", false},
        {"a.ex", "*.exe", false},
        {"a.exe", "*.EXE", true},
        {"a.exe", "?.exe", true},
        {"ab.exe", "?.exe", false},
        {"abcbd", "a*bd", true},
        {"abcbe", "a*bd", false},
        {"", "*", true},
        {"x", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// Unlike the pattern match, the program name is compared exactly: letter case, blanks and length
// all count.
TEST(CatalogueProgramName, OnlyTheExactNameIsAccepted) {
    EXPECT_TRUE(isCatalogueProgramName("Tovu.exe"));
    for (const char* other : {"tovu.exe", "TOVU.EXE", "Tovu.EXE", "Tovu.exe ", " Tovu.exe", "Tovu.ex", "Tovu"})
        EXPECT_FALSE(isCatalogueProgramName(other)) << other;
}

// Only files matching *.exe are listed; folder.exe is a folder and is left out. The sort ignores
// letter case, so A.EXE comes before b.exe although 'b' sorts after 'T' in plain byte order.
TEST_F(FileListingTest, ListsProgramFilesSortedByName) {
    for (const char* name : {"b.exe", "A.EXE", "Tovu.exe", "x.exe.txt", "readme"}) putFile(name);
    fs::create_directory(folder_ / "folder.exe");
#ifdef _WIN32
    // Names that differ only in letter case are one file on Windows.
    EXPECT_EQ(listMatchingFiles(folder_), (std::vector<std::string>{"A.EXE", "b.exe", "Tovu.exe"}));
#else
    putFile("tovu.exe");
    EXPECT_EQ(listMatchingFiles(folder_), (std::vector<std::string>{"A.EXE", "b.exe", "Tovu.exe", "tovu.exe"}));
#endif
}

// Hidden folders are listed and files are not. The sort again ignores letter case.
TEST_F(FileListingTest, ListsSubfoldersSortedByName) {
    for (const char* name : {"gamma", "Alpha", ".hidden", "beta", "Program Dosyaları"})
        fs::create_directory(folder_ / textPath(name));
    putFile("a file");
#ifdef _WIN32
    // A link to a folder needs rights on Windows that a test does not have
    // (and Wine does not make them).
    EXPECT_EQ(listSubfolders(folder_),
              (std::vector<std::string>{".hidden", "Alpha", "beta", "gamma", "Program Dosyaları"}));
#else
    // A link to a folder is listed by its own name, like a folder.
    fs::create_directory_symlink(folder_ / "gamma", folder_ / "delta");
    EXPECT_EQ(listSubfolders(folder_),
              (std::vector<std::string>{".hidden", "Alpha", "beta", "delta", "gamma", "Program Dosyaları"}));
#endif
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(listSubfolders(folder_ / "missing").empty());
}

#ifdef _WIN32

TEST(DriveList, ListsTheDrivesThatExist) {
    // The list must not be empty, must be sorted, and must hold only entries of the form letter,
    // colon, backslash. Every letter that opens as a folder must appear in it.
    const std::vector<fs::path> drives = listDrives();
    std::vector<std::string> texts;
    for (const fs::path& d : drives) texts.push_back(pathText(d));
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    for (const std::string& text : texts) {
        ASSERT_EQ(text.size(), 3u) << text;
        EXPECT_TRUE(text[0] >= 'A' && text[0] <= 'Z' && text[1] == ':' && text[2] == '\\') << text;
    }
    // Every drive that can be opened is listed, among them the drives of the
    // current and the temporary folder.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string drive = std::string(1, letter) + ":\\";
        std::error_code error;
        if (fs::is_directory(drive, error)) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), drive), texts.end()) << drive;
        }
    }
    // The drive of the current and of the temporary folder must be their own roots.
    EXPECT_EQ(driveOfFolder(fs::current_path(), drives), fs::current_path().root_path());
    EXPECT_EQ(driveOfFolder(fs::temp_directory_path(), drives), fs::temp_directory_path().root_path());
}

TEST_F(FileListingTest, ListsWorkWithDriveLetters) {
    fs::create_directory(folder_ / textPath("Kataloğ Dizini"));
    putFile("Tovu.exe");
    // absolute plus make_preferred gives a path with a drive letter and backslashes, which the
    // next check confirms by the two characters after the letter.
    const fs::path lettered = fs::absolute(folder_).make_preferred();
    ASSERT_EQ(pathText(lettered).substr(1, 2), ":\\");
    EXPECT_EQ(listSubfolders(lettered), std::vector<std::string>{"Kataloğ Dizini"});
    EXPECT_EQ(listMatchingFiles(lettered), std::vector<std::string>{"Tovu.exe"});

    // A drive opens at its current folder: the current folder when it lies on that drive.
    const testing::CurrentFolder inFolder(lettered / textPath("Kataloğ Dizini"));
    const fs::path drive = lettered.root_path();
    EXPECT_EQ(driveFolder(drive), lettered / textPath("Kataloğ Dizini"));
}

#else

// The mount table is Linux's; Windows has drive letters instead.
TEST_F(FileListingTest, DrivesAreTheMountedVolumes) {
    // Pseudo file systems such as proc, sysfs, tmpfs and cgroup2 are dropped. The escape \040 in a
    // mount point becomes a blank, and a mount listed twice appears once. In each case the list
    // starts with /, even when the table has no line for it.
    putFile("mounts",
            "proc /proc proc rw,nosuid 0 0\n"
            "sysfs /sys sysfs rw 0 0\n"
            "tmpfs /run tmpfs rw 0 0\n"
            "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
            "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
            "/dev/sda2 /home ext4 rw 0 0\n"
            "/dev/sda2 /home ext4 rw 0 0\n"
            "server:/share /mnt/share nfs4 rw 0 0\n");
    EXPECT_EQ(listDrives(folder_ / "mounts"), (std::vector<fs::path>{"/", "/home", "/media/usb stick", "/mnt/share"}));

    putFile("mounts", "overlay / overlay rw 0 0\n/dev/sda1 /boot ext4 rw 0 0\n");
    EXPECT_EQ(listDrives(folder_ / "mounts"), (std::vector<fs::path>{"/", "/boot"}));

    EXPECT_EQ(listDrives(folder_ / "missing"), std::vector<fs::path>{"/"});
    EXPECT_EQ(listDrives().front(), fs::path("/"));
    EXPECT_EQ(driveFolder("/media/usb stick"), fs::path("/media/usb stick"));  // the drive's own top folder
}

#endif

// The chosen drive is the listed path that leads deepest into the folder, matched by whole folder
// names, so /homework does not belong to /home. On Windows letter case does not count, and a
// folder on an unlisted drive gets its own root.
TEST(DriveOfFolder, IsTheDriveThatLeadsDeepestIntoIt) {
    struct Case {
        const char* folder;
        const char* drive;
    };
#ifdef _WIN32
    const std::vector<fs::path> drives{"C:\\", "D:\\", "Z:\\"};
    const Case cases[] = {
        {"C:\\Program Files\\DORVAK", "C:\\"},
        {"z:\\home\\ayşe", "Z:\\"},  // letter case does not count
        {"D:\\", "D:\\"},
        {"E:\\elsewhere", "E:\\"},  // a drive not listed: its own root
    };
#else
    const std::vector<fs::path> drives{"/", "/home", "/media/usb stick"};
    const Case cases[] = {
        {"/home/ayşe/Tovu", "/home"},
        {"/homework/Tovu", "/"},
        {"/media/usb stick/DORVAK", "/media/usb stick"},
        {"/media/usb", "/"},
        {"/", "/"},
    };
#endif
    for (const Case& c : cases) EXPECT_EQ(pathText(driveOfFolder(textPath(c.folder), drives)), c.drive) << c.folder;
}

}  // namespace
}  // namespace zedezuva
