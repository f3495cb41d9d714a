#pragma once

// Where the program finds its own copies of its pictures.

#include <string>
#include <string_view>

namespace zedezuva {

// The folder that holds the program's own copies of its pictures. A program
// installed under a prefix keeps them in the data folder reached from its
// executable's folder by `relativeDataFolder` ("../share/zedezuva"); a program
// run from its build folder, or unpacked from its Windows ZIP, keeps them
// beside the executable. Folders are UTF-8 texts.
std::string pictureFolder(const std::string& executableFolder, std::string_view relativeDataFolder);

}  // namespace zedezuva
