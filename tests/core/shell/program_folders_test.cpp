#include "shell/program_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/path_text.h"
#include "temp_folder.h"

namespace zedezuva {
namespace {

namespace fs = std::filesystem;

TEST(PictureFolder, InstalledProgramUsesItsDataFolderElseTheFolderBesideIt) {
    testing::TempFolder root;
    const fs::path bin = root.path() / "usr" / "bin";
    fs::create_directories(bin);
    // Run from a build folder: no data folder, pictures beside the program.
    EXPECT_EQ(pictureFolder(bin.string(), "../share/zedezuva"), bin.string());
    EXPECT_EQ(pictureFolder(bin.string(), ""), bin.string());

    const fs::path data = root.path() / "usr" / "share" / "zedezuva";
    fs::create_directories(data);
    EXPECT_EQ(pictureFolder(bin.string(), "../share/zedezuva"), data.string());
}

// Folder names are UTF-8 texts on every platform (on Windows the program's
// pictures lie beside the .exe, wherever the user unpacked it).
TEST(PictureFolder, FolderWithTurkishLetters) {
    testing::TempFolder root;
    const fs::path unpacked = root.path() / textPath("Programlar ğüşıöçİ") / "zedezuva";
    fs::create_directories(unpacked);
    EXPECT_EQ(pictureFolder(pathText(unpacked), ""), pathText(unpacked));
    EXPECT_EQ(pictureFolder(pathText(unpacked), "../share/zedezuva"), pathText(unpacked));
    fs::create_directories(unpacked / "share" / "zedezuva");
    EXPECT_EQ(pictureFolder(pathText(unpacked), "share/zedezuva"),
              pathText((unpacked / "share" / "zedezuva").lexically_normal()));
}

}  // namespace
}  // namespace zedezuva
