#pragma once

// File paths as the UTF-8 texts the core works with, on every platform:
// on Windows a path is wide and its plain std::string may be in the ANSI
// code page, so texts and paths are converted through UTF-8 explicitly.

#include <filesystem>
#include <string>
#include <string_view>

namespace zedezuva {

// The path as UTF-8 text.
std::string pathText(const std::filesystem::path& path);

// The path that UTF-8 text names.
std::filesystem::path textPath(std::string_view text);

}  // namespace zedezuva
