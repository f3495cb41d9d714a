#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/app.h"

namespace zedezuva {

// A picture that belongs to a form's design: it is always the copy beside the
// program, never a file of the same name in the working folder. Empty when
// the copy is missing, which leaves the box blank.
inline std::string designPicture(const App& app, std::string_view fileName) {
    if (app.programFolder().empty()) return {};
    const std::filesystem::path path = std::filesystem::path(app.programFolder()) / fileName;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path.string() : std::string();
}

}  // namespace zedezuva
