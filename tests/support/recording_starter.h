#pragma once

// A stand-in for the operating system's process start: it records what the
// program asked to start instead of starting it.

#include <filesystem>
#include <system_error>
#include <vector>

#include "shell/process_starter.h"

namespace zedezuva::testing {

class RecordingStarter : public ProcessStarter {
public:
    struct Started {
        std::filesystem::path program;
        std::filesystem::path workingFolder;
        std::filesystem::path currentFolder;  // the current folder while starting
        bool operator==(const Started&) const = default;
    };

    std::error_code start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) override {
        std::error_code ec;
        started.push_back({program, workingFolder, std::filesystem::current_path(ec)});
        return failure;
    }

    std::vector<Started> started;
    // The reason every start fails with; none by default.
    std::error_code failure;
};

}  // namespace zedezuva::testing
