#pragma once

// Replacing a file's contents so that a failure or a crash leaves either the
// old file or the new one, never a half-written file.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zedezuva {

// Writes `bytes` to a new temporary file beside `target` (so that the final
// rename stays on one file system and is atomic), flushes it to disk and
// renames it over `target`. On failure the temporary file is removed, the
// target is left as it was, and the system's error is returned.
[[nodiscard]] std::error_code replaceFileContents(const std::filesystem::path& target, std::string_view bytes);

}  // namespace zedezuva
