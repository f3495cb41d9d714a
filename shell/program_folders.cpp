#include "shell/program_folders.h"

#include <filesystem>
#include <system_error>

namespace zedezuva {

namespace fs = std::filesystem;

std::string pictureFolder(const std::string& executableFolder, std::string_view relativeDataFolder) {
    if (!relativeDataFolder.empty()) {
        const fs::path installed = (fs::path(executableFolder) / fs::path(relativeDataFolder)).lexically_normal();
        std::error_code ec;
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    return executableFolder;
}

}  // namespace zedezuva
