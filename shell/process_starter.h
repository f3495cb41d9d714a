#pragma once

// Starting another program as a separate process that runs on its own.

#include <filesystem>
#include <system_error>

namespace zedezuva {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Starts `program` with no arguments in `workingFolder` and does not wait
    // for it. Returns an empty error code once the program runs, otherwise
    // the reason it could not be started.
    [[nodiscard]] virtual std::error_code start(const std::filesystem::path& program,
                                                const std::filesystem::path& workingFolder) = 0;
};

// The operating system's own process start. On POSIX the program path is
// run directly (no shell: spaces, quotes or semicolons in it are part of
// the one path), it runs in its own session and is never a zombie of ours.
// On Windows it gets a normal window.
class SystemProcessStarter final : public ProcessStarter {
public:
    [[nodiscard]] std::error_code start(const std::filesystem::path& program,
                                        const std::filesystem::path& workingFolder) override;
};

}  // namespace zedezuva
