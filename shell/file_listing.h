#pragma once

// What the locator dialog Form10 lists: drives, folders and program files.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zedezuva {

inline constexpr std::string_view kProgramFilePattern = "*.exe";

#ifdef _WIN32
// The drives that exist, as their top folders (C:\ for drive C), in letter order.
std::vector<std::filesystem::path> listDrives();
#else
// Linux has no drive letters: the "drives" are the mounted volumes of a
// mount table in /proc/mounts form, less those that hold no user files.
// "/" is always first, the others follow sorted and without repeats.
std::vector<std::filesystem::path> listDrives(const std::filesystem::path& mountTable = "/proc/mounts");
#endif

// The drive of `drives` that holds `folder`: the one that leads deepest
// into it, or the folder's own root when none does. Drive letters and
// folder names are compared without case on Windows.
std::filesystem::path driveOfFolder(const std::filesystem::path& folder,
                                    const std::vector<std::filesystem::path>& drives);

// The folder a drive of the drive list opens at: on Windows the drive's
// current folder (the process's current folder when it lies on that drive),
// elsewhere the drive itself.
std::filesystem::path driveFolder(const std::filesystem::path& drive);

// The names (UTF-8) of the subfolders of `folder`, hidden ones included,
// sorted by name. An unreadable folder gives an empty list.
std::vector<std::string> listSubfolders(const std::filesystem::path& folder);

// The names (UTF-8) of the files of `folder` that match `pattern`, sorted
// by name.
std::vector<std::string> listMatchingFiles(const std::filesystem::path& folder,
                                           std::string_view pattern = kProgramFilePattern);

// Wildcard match as the file lists do it: '*' any run of bytes, '?' one
// byte, ASCII letters compared without case.
bool matchesFilePattern(std::string_view name, std::string_view pattern);

// Only a file named exactly "Tovu.exe", letter case included, is accepted.
bool isCatalogueProgramName(std::string_view fileName);

}  // namespace zedezuva
