#pragma once

// dorpath.txt: the one persisted setting, the location of the catalogue
// program, kept in the working folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zedezuva {

inline constexpr std::string_view kDorpathFileName = "dorpath.txt";

// The first field of the file's first line: the text between the quotation
// marks, or for a line without an opening quotation mark the text up to the
// first comma or the end of the line. Leading blanks are skipped and the CR
// of a CR LF line end is dropped. Empty text gives no path.
std::optional<std::string> parseStoredProgramPath(std::string_view content);

// Reads <workingFolder>/dorpath.txt and gives the path as UTF-8 text.
// Missing, unreadable or empty: no path.
std::optional<std::string> readStoredProgramPath(const std::filesystem::path& workingFolder);

// Replaces <workingFolder>/dorpath.txt with one line: the quoted path and
// CR LF, encoded as the system's plain text files are: in the single-byte
// ANSI code page on Windows (so that the file of an existing installation
// reads back), in UTF-8 on Linux. A path that cannot be encoded so is
// refused. The file is written to a temporary file beside it, flushed to
// disk and renamed over dorpath.txt, so a crash leaves either the old or
// the new file, never a half-written one.
// Returns an empty error code on success; on failure nothing is changed.
[[nodiscard]] std::error_code writeStoredProgramPath(const std::filesystem::path& workingFolder,
                                                     const std::filesystem::path& programPath);

}  // namespace zedezuva
