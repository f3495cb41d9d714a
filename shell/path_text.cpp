/*
 * Converts between filesystem paths and std::string text by copying the bytes through
 * std::u8string both ways.
 */
#include "shell/path_text.h"

namespace zedezuva {

std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path textPath(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace zedezuva
