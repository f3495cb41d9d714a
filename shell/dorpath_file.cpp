#include "shell/dorpath_file.h"

#include <fstream>
#include <optional>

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

namespace {

#ifdef _WIN32

// The file holds the path in the ANSI code page, as the platform's programs
// write plain text; the core reads and writes UTF-8.
std::wstring wideText(std::string_view bytes, UINT codePage) {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, text.data(), size);
    return text;
}

// Empty when the text holds a character that the code page cannot carry.
std::optional<std::string> codePageText(std::wstring_view text, UINT codePage) {
    if (text.empty()) return std::string();
    const int length = static_cast<int>(text.size());
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lossy = FALSE;
    BOOL* const lossyReport = codePage == CP_UTF8 ? nullptr : &lossy;
    const int size = WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, nullptr, lossyReport);
    if (size <= 0 || lossy) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// The ANSI code page by its number: on a system set to UTF-8 it is CP_UTF8,
// which takes no best-fit flags.
std::string textFromFile(std::string_view bytes) {
    return codePageText(wideText(bytes, GetACP()), CP_UTF8).value_or(std::string());
}

std::optional<std::string> fileBytesOf(const fs::path& path) {
    return codePageText(path.wstring(), GetACP());
}

#else

std::string textFromFile(std::string_view bytes) {
    return std::string(bytes);
}

std::optional<std::string> fileBytesOf(const fs::path& path) {
    return path.string();
}

#endif

}  // namespace

std::optional<std::string> readStoredProgramPath(const fs::path& workingFolder) {
    std::ifstream in(workingFolder / kDorpathFileName, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    const auto field = parseStoredProgramPath(line);
    if (!field) return std::nullopt;
    return textFromFile(*field);
}

namespace {

#ifdef _WIN32

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

std::error_code replaceFileContents(const fs::path& target, std::string_view bytes) {
    fs::path temp = target;
    temp += L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    FILE* file = _wfopen(temp.c_str(), L"wbx");
    if (file == nullptr) return std::make_error_code(std::errc::io_error);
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

}  // namespace

std::error_code writeStoredProgramPath(const fs::path& workingFolder, const fs::path& programPath) {
    // The line has no escapes: a quotation mark or a line break in the path
    // could not be read back, nor a character the file's code page lacks, so
    // such a path is refused.
    const std::optional<std::string> text = fileBytesOf(programPath);
    if (!text || text->empty() || text->find_first_of("\"\r\n") != std::string::npos)
        return std::make_error_code(std::errc::invalid_argument);
    return replaceFileContents(workingFolder / kDorpathFileName, "\"" + *text + "\"\r\n");
}

}  // namespace zedezuva
