#include "shell/atomic_file.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#include <cstdio>
#else
#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#endif

namespace zedezuva {

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

}  // namespace

std::error_code replaceFileContents(const fs::path& target, std::string_view bytes) {
    // Windows tells a folder in the target's place, or a file in its
    // folder's place, only as a denied access: told here as POSIX does.
    std::error_code ignored;
    if (fs::is_directory(target, ignored)) return std::make_error_code(std::errc::is_a_directory);
    const fs::file_status folder = fs::status(target.parent_path().empty() ? "." : target.parent_path(), ignored);
    if (!fs::exists(folder)) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (!fs::is_directory(folder)) return std::make_error_code(std::errc::not_a_directory);
    fs::path temp = target;
    temp += L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    FILE* file = _wfopen(temp.c_str(), L"wbx");
    if (file == nullptr) return {errno != 0 ? errno : EIO, std::generic_category()};
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = ok && std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    if (!ok)
        error = std::make_error_code(std::errc::io_error);
    else if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = lastError();
    if (error) DeleteFileW(temp.c_str());
    return error;
}

#else

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Opens a new, not yet existing file beside the target, so that the final
// rename stays on one file system and is atomic.
int createTemporaryBeside(const fs::path& target, fs::path& temp, std::error_code& error) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target;
        temp += "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            error = lastError();
            return -1;
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return -1;
}

// Makes the rename itself durable; a failure here leaves a complete file.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::error_code replaceFileContents(const fs::path& target, std::string_view bytes) {
    fs::path temp;
    std::error_code error;
    const int fd = createTemporaryBeside(target, temp, error);
    if (fd < 0) return error;

    error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0) error = lastError();
    // On Linux close() releases the descriptor even when it reports EINTR.
    if (::close(fd) != 0 && !error && errno != EINTR) error = lastError();
    if (!error) fs::rename(temp, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return error;
    }
    syncFolder(target.parent_path());
    return {};
}

#endif

}  // namespace zedezuva
