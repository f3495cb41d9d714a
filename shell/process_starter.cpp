#include "shell/process_starter.h"

#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#endif

namespace zedezuva {

namespace fs = std::filesystem;

namespace {

class StartErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "zedezuva.start"; }
    std::string message(int value) const override {
        switch (static_cast<StartError>(value)) {
            case StartError::WineMissing: return "Bu Windows programını başlatmak için Wine gerekiyor.";
        }
        return "Bilinmeyen hata";
    }
};

}  // namespace

const std::error_category& startErrorCategory() {
    static const StartErrorCategory category;
    return category;
}

#ifdef _WIN32

namespace {

std::string utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::error_code SystemProcessStarter::start(const fs::path& program, const fs::path& workingFolder) {
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, workingFolder.c_str(),
                        &startup, &process))
        return {static_cast<int>(GetLastError()), std::system_category()};
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

std::string startFailureReason(const std::error_code& error) {
    if (error.category() == std::system_category()) {
        wchar_t* text = nullptr;
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
            static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        if (length != 0) {
            std::wstring_view reason(text, length);
            while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
                reason.remove_suffix(1);
            std::string result = utf8(reason);
            LocalFree(text);
            if (!result.empty()) return result;
        }
    }
    return error.message();
}

#else

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool endsWithExe(const fs::path& program) {
    std::string extension = program.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == ".exe";
}

// A Windows program carries the "MZ" header. A file named *.exe is taken
// for one too, unless it is plainly a program of this system: an ELF file
// or a script. A file that cannot be read is left to the system to refuse.
bool isWindowsProgram(const fs::path& program) {
    std::ifstream in(program, std::ios::binary);
    if (!in) return false;
    std::array<char, 4> head{};
    in.read(head.data(), head.size());
    const std::string_view start(head.data(), static_cast<std::size_t>(in.gcount()));
    if (start.starts_with("MZ")) return true;
    if (start.starts_with("\x7f"
                          "ELF") ||
        start.starts_with("#!"))
        return false;
    return endsWithExe(program);
}

// The `wine` that a shell would run: the first executable file of that name
// in the folders of PATH.
std::optional<std::string> findWine() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string_view folder = folders.substr(0, end);
        folders.remove_prefix(std::min(end + 1, folders.size()));
        if (folder.empty()) continue;  // the current folder is never searched
        const std::string candidate = std::string(folder) + "/wine";
        std::error_code error;
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void reportErrnoAndExit(int reportFd) {
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

// The grandchild becomes the program. Its report pipe closes on a
// successful exec (O_CLOEXEC); on failure it carries the errno.
[[noreturn]] void becomeProgram(char* const argv[], const char* folder, int reportFd) {
    ::setsid();  // a Ctrl+C meant for us does not reach the catalogue
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &defaultAction, nullptr);
#ifdef CLOSE_RANGE_CLOEXEC
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);  // no descriptor of ours leaks into it
#endif
    if (::chdir(folder) != 0) reportErrnoAndExit(reportFd);
    ::execv(argv[0], argv);
    reportErrnoAndExit(reportFd);
}

}  // namespace

// Double fork: the child starts the grandchild and exits at once, and we
// reap the child here. The grandchild is then adopted by init, so it never
// stays a zombie of ours, and no global SIGCHLD setting is touched.
std::error_code SystemProcessStarter::start(const fs::path& program, const fs::path& workingFolder) {
    std::error_code error;
    std::string programText = fs::absolute(program, error).string();
    if (error) return error;
    const std::string folderText = workingFolder.string();

    // The command: the program itself, or Wine with the program as its one argument.
    std::string wine;
    if (isWindowsProgram(programText)) {
        const auto found = findWine();
        if (!found) return StartError::WineMissing;
        wine = *found;
    }
    char* const argvDirect[] = {programText.data(), nullptr};
    char* const argvWine[] = {wine.data(), programText.data(), nullptr};
    char* const* const argv = wine.empty() ? argvDirect : argvWine;

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return lastError();

    const pid_t child = ::fork();
    if (child < 0) {
        error = lastError();
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    if (child == 0) {
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild < 0) reportErrnoAndExit(report[1]);
        if (grandchild == 0) becomeProgram(argv, folderText.c_str(), report[1]);
        ::_exit(0);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int childErrno = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &childErrno, sizeof childErrno)) < 0 && errno == EINTR) {
    }
    if (got < 0) error = lastError();
    ::close(report[0]);
    if (error) return error;
    if (got == static_cast<ssize_t>(sizeof childErrno)) return {childErrno, std::generic_category()};
    if (got != 0) return std::make_error_code(std::errc::io_error);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::make_error_code(std::errc::no_child_process);
    return {};
}

std::string startFailureReason(const std::error_code& error) {
    return error.message();
}

#endif

}  // namespace zedezuva
