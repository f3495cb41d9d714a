#include "shell/file_listing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;

class FileListingTest : public ::testing::Test {
protected:
    void putFile(const fs::path& relative, const std::string& content = "") const {
        std::ofstream(folder_ / relative, std::ios::binary) << content;
    }

    testing::TempFolder temp_;
    fs::path folder_ = temp_.path();
};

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

TEST(CatalogueProgramName, OnlyTheExactNameIsAccepted) {
    EXPECT_TRUE(isCatalogueProgramName("Tovu.exe"));
    for (const char* other : {"tovu.exe", "TOVU.EXE", "Tovu.EXE", "Tovu.exe ", " Tovu.exe", "Tovu.ex", "Tovu"})
        EXPECT_FALSE(isCatalogueProgramName(other)) << other;
}

TEST_F(FileListingTest, ListsProgramFilesSortedByName) {
    for (const char* name : {"b.exe", "A.EXE", "Tovu.exe", "x.exe.txt", "readme", "tovu.exe"}) putFile(name);
    fs::create_directory(folder_ / "folder.exe");
    EXPECT_EQ(listMatchingFiles(folder_), (std::vector<std::string>{"A.EXE", "b.exe", "Tovu.exe", "tovu.exe"}));
}

TEST_F(FileListingTest, ListsSubfoldersSortedByName) {
    for (const char* name : {"gamma", "Alpha", ".hidden", "beta", "Program Dosyaları"})
        fs::create_directory(folder_ / name);
    putFile("a file");
    fs::create_directory_symlink(folder_ / "gamma", folder_ / "delta");
    EXPECT_EQ(listSubfolders(folder_),
              (std::vector<std::string>{".hidden", "Alpha", "beta", "delta", "gamma", "Program Dosyaları"}));
    EXPECT_TRUE(listSubfolders(folder_ / "missing").empty());
}

TEST_F(FileListingTest, DrivesAreTheMountedVolumes) {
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
}

}  // namespace
}  // namespace zedezuva
