#pragma once

// Starting another program as a separate process that runs on its own, and
// the reason given to the user when it cannot be started.

#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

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
// A Windows program (a file that starts with the "MZ" header, or one named
// "*.exe" that is neither an ELF program nor a script) is run as
// `wine <program>` by the `wine` found on the PATH. On Windows the program
// gets a normal window.
class SystemProcessStarter final : public ProcessStarter {
public:
    [[nodiscard]] std::error_code start(const std::filesystem::path& program,
                                        const std::filesystem::path& workingFolder) override;
};

// Failures of a start that the operating system does not name itself.
enum class StartError {
    WineMissing = 1,  // a Windows program on a system without Wine
};
const std::error_category& startErrorCategory();
inline std::error_code make_error_code(StartError error) {
    return {static_cast<int>(error), startErrorCategory()};
}

// The reason for a failed start as the user reads it (UTF-8): the system's
// own text for its error codes.
std::string startFailureReason(const std::error_code& error);

}  // namespace zedezuva

template <>
struct std::is_error_code_enum<zedezuva::StartError> : std::true_type {};
