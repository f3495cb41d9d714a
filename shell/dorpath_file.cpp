#include "shell/dorpath_file.h"

#include <fstream>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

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
