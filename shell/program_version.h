#pragma once

// The program's name and version, as its calculation files and sheets name
// them; the version is the project's, given by the build.

namespace zedezuva {

inline constexpr const char* kProgramName = "DORVAK ZEDEZUVA";
inline constexpr const char* kProgramVersion = ZEDEZUVA_VERSION;

}  // namespace zedezuva
