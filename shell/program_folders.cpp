/*
 * Picks the data folder reached from the executable's folder when that folder exists, otherwise
 * the executable's folder itself.
 */
#include "shell/program_folders.h"

#include <filesystem>
#include <system_error>

#include "shell/path_text.h"

namespace zedezuva {

namespace fs = std::filesystem;

std::string pictureFolder(const std::string& executableFolder, std::string_view relativeDataFolder) {
    if (!relativeDataFolder.empty()) {
        const fs::path installed = (textPath(executableFolder) / textPath(relativeDataFolder)).lexically_normal();
        std::error_code ec;
        // A failed check fills ec instead of throwing and counts as a missing folder.
        if (fs::is_directory(installed, ec)) return pathText(installed);
    }
    return executableFolder;
}

}  // namespace zedezuva
