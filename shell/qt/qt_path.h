#pragma once

// File paths between Qt's texts and the core's std::filesystem::path, through
// UTF-16 on every platform (wide paths on Windows, UTF-8 names elsewhere).

#include <QString>

#include <filesystem>

namespace zedezuva {

inline std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

inline QString toQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace zedezuva
