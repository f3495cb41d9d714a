#include "shell/dorpath_file.h"

#include <fstream>

#include "shell/atomic_file.h"

namespace zedezuva {

namespace fs = std::filesystem;

std::optional<std::string> parseStoredProgramPath(std::string_view content) {
    std::string_view line = content.substr(0, content.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    line.remove_prefix(start);

    std::string_view field;
    if (line.front() == '"') {
        line.remove_prefix(1);
        field = line.substr(0, line.find('"'));
    } else {
        field = line.substr(0, line.find(','));
    }
    if (field.empty()) return std::nullopt;
    return std::string(field);
}

std::optional<std::string> readStoredProgramPath(const fs::path& workingFolder) {
    std::ifstream in(workingFolder / kDorpathFileName, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    return parseStoredProgramPath(line);
}

std::error_code writeStoredProgramPath(const fs::path& workingFolder, const fs::path& programPath) {
    const std::string text = programPath.string();
    // The line has no escapes: a quotation mark or a line break in the path
    // could not be read back, so such a path is refused.
    if (text.empty() || text.find_first_of("\"\r\n") != std::string::npos)
        return std::make_error_code(std::errc::invalid_argument);
    return replaceFileContents(workingFolder / kDorpathFileName, "\"" + text + "\"\r\n");
}

}  // namespace zedezuva
