#include "shell/process_starter.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#endif

namespace zedezuva {

namespace fs = std::filesystem;

#ifdef _WIN32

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

#else

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void reportErrnoAndExit(int reportFd) {
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

// The grandchild becomes the program. Its report pipe closes on a
// successful exec (O_CLOEXEC); on failure it carries the errno.
[[noreturn]] void becomeProgram(char* program, const char* folder, int reportFd) {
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
    char* argv[] = {program, nullptr};
    ::execv(program, argv);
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
        if (grandchild == 0) becomeProgram(programText.data(), folderText.c_str(), report[1]);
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

#endif

}  // namespace zedezuva
