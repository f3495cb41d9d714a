#include "shell/program_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace zedezuva
