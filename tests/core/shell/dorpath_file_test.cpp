#include "shell/dorpath_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "shell/path_text.h"
#include "temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zedezuva {
namespace {

namespace fs = std::filesystem;

class DorpathFileTest : public ::testing::Test {
protected:
    fs::path file() const { return folder_ / "dorpath.txt"; }

    std::string fileBytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void putFile(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }

    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(pathText(entry.path().filename()));
        return names;
    }

    testing::TempFolder temp_;
    fs::path folder_ = temp_.path();
};

struct ParseCase {
    const char* content;
    std::optional<std::string> expected;
};

TEST(DorpathParse, TakesTheFirstFieldOfTheFirstLine) {
    const ParseCase cases[] = {
        {"\"/opt/a b/Tovu.exe\"\r\n", "/opt/a b/Tovu.exe"},
        {"\"/opt/a,b/Tovu.exe\"\r\n", "/opt/a,b/Tovu.exe"},  // a comma inside the quotes is kept
        {"\"/opt/x/Tovu.exe\",\"other\"\r\n", "/opt/x/Tovu.exe"},
        {"/opt/x/Tovu.exe,second field\r\n", "/opt/x/Tovu.exe"},  // no quotes: up to the comma
        {"/opt/x/Tovu.exe\r\n", "/opt/x/Tovu.exe"},               // no quotes: the CR is not part of it
        {"/opt/x/Tovu.exe", "/opt/x/Tovu.exe"},
        {"  \"/opt/x/Tovu.exe\"\r\n", "/opt/x/Tovu.exe"},
        {"\"/opt/open/Tovu.exe", "/opt/open/Tovu.exe"},  // closing quotation mark missing
        {"\"/first/Tovu.exe\"\r\n\"/second/Tovu.exe\"\r\n", "/first/Tovu.exe"},
        {"", std::nullopt},
        {"\r\n\"/second/Tovu.exe\"\r\n", std::nullopt},  // further lines are never read
        {"\"\"\r\n", std::nullopt},
        {",/opt/x/Tovu.exe\r\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseStoredProgramPath(c.content), c.expected) << c.content;
}

TEST_F(DorpathFileTest, WritesOneQuotedLineAndReadsItBack) {
#ifdef _WIN32
    // A drive letter and backslashes; the Turkish letters in code page 1254.
    const std::string program = "C:\\Kullanıcılar\\ayşe\\DORVAK Tövü ğüşıöçİ\\Tovu.exe";
    const std::string bytes =
        "C:\\Kullan\xFD"
        "c\xFDlar\\ay\xFE"
        "e\\DORVAK T\xF6v\xFC \xF0\xFC\xFE\xFD\xF6\xE7\xDD\\Tovu.exe";
#else
    const std::string program = "/home/ayşe/Program Dosyaları/DORVAK Tövü ğüşıöçİ/Tovu.exe";
    const std::string bytes = program;  // UTF-8, as the system's text files
#endif
    ASSERT_FALSE(writeStoredProgramPath(folder_, textPath(program)));
    EXPECT_EQ(fileBytes(), "\"" + bytes + "\"\r\n");
    EXPECT_EQ(readStoredProgramPath(folder_), program);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"dorpath.txt"});  // no temporary file remains
}

#ifdef _WIN32
// The Windows tests run with the Turkish regional settings of the users'
// machines, whose plain text files are in code page 1254.
TEST(WindowsCodePage, IsTheTurkishOne) {
    EXPECT_EQ(GetACP(), 1254u);
}

// A dorpath.txt written on a user's machine by an earlier version.
TEST_F(DorpathFileTest, ReadsTheFileOfAnExistingInstallation) {
    putFile(
        "\"D:\\Program Dosyalar\xFD\\DORVAK \xDE"
        "ube \xF0\\Tovu.exe\"\r\n");
    EXPECT_EQ(readStoredProgramPath(folder_), "D:\\Program Dosyaları\\DORVAK Şube ğ\\Tovu.exe");
}
#endif

TEST_F(DorpathFileTest, ReplacesTheWholeFile) {
    putFile("\"/a/much/longer/previous/location/Tovu.exe\"\r\nsecond line\r\n");
    ASSERT_FALSE(writeStoredProgramPath(folder_, "/b/Tovu.exe"));
    EXPECT_EQ(fileBytes(), "\"/b/Tovu.exe\"\r\n");
    EXPECT_EQ(folderNames(), std::vector<std::string>{"dorpath.txt"});
}

TEST_F(DorpathFileTest, RefusesPathsThatCannotBeReadBack) {
    putFile("\"/old/Tovu.exe\"\r\n");
    std::vector<std::string> programs{"/a\"b/Tovu.exe", "/a\nb/Tovu.exe", "/a\rb/Tovu.exe", ""};
#ifdef _WIN32
    programs.push_back("C:\\Ωμέγα\\Tovu.exe");  // letters that code page 1254 lacks
#endif
    for (const std::string& program : programs) {
        EXPECT_EQ(writeStoredProgramPath(folder_, textPath(program)), std::errc::invalid_argument) << program;
        EXPECT_EQ(fileBytes(), "\"/old/Tovu.exe\"\r\n");
    }
}

TEST_F(DorpathFileTest, FailedWriteLeavesNothingBehind) {
    EXPECT_TRUE(writeStoredProgramPath(folder_ / "missing", "/p/Tovu.exe"));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));

    // A folder in the place of dorpath.txt cannot be replaced by a file.
    fs::create_directories(file() / "content");
    EXPECT_TRUE(writeStoredProgramPath(folder_, "/p/Tovu.exe"));
    EXPECT_TRUE(fs::is_directory(file() / "content"));
    EXPECT_EQ(folderNames(), std::vector<std::string>{"dorpath.txt"});
}

TEST_F(DorpathFileTest, MissingEmptyOrUnreadableFileGivesNoPath) {
    EXPECT_EQ(readStoredProgramPath(folder_), std::nullopt);
    putFile("");
    EXPECT_EQ(readStoredProgramPath(folder_), std::nullopt);
    fs::remove(file());
    fs::create_directory(file());  // cannot be read as a file, even by root
    EXPECT_EQ(readStoredProgramPath(folder_), std::nullopt);
}

}  // namespace
}  // namespace zedezuva
