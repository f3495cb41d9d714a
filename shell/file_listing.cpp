/*
 * Builds the locator dialog's drive, folder and file lists from the file system. On Linux the
 * drives come from a mount table, with pseudo file systems skipped and octal escapes decoded; on
 * Windows they come from the logical drive bitmask. driveOfFolder matches a folder against that
 * drive list part by part and picks the drive that leads deepest into it. Folder and file names
 * come from one directory walk, filtered by a predicate and sorted with a case-folding name order.
 * The file filter uses the wildcard matcher at the end.
 */
#include "shell/file_listing.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "shell/catalogue_launcher.h"
#include "shell/path_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zedezuva {

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32

// File systems that hold no user files: kernel interfaces, memory-only
// mounts and read-only package images.
constexpr std::string_view kPseudoFileSystems[] = {
    "autofs",   "binfmt_misc", "bpf",         "cgroup",    "cgroup2",  "configfs", "debugfs", "devpts",  "devtmpfs",
    "efivarfs", "fusectl",     "fuse.portal", "hugetlbfs", "mqueue",   "nsfs",     "proc",    "pstore",  "ramfs",
    "rootfs",   "rpc_pipefs",  "securityfs",  "selinuxfs", "squashfs", "sysfs",    "tmpfs",   "tracefs",
};

// The match is exact and case-sensitive, so any type not written in the table counts as a file
// system that holds user files.
bool isPseudoFileSystem(std::string_view type) {
    return std::find(std::begin(kPseudoFileSystems), std::end(kPseudoFileSystems), type) !=
           std::end(kPseudoFileSystems);
}

// The mount table writes blanks, tabs, line feeds and backslashes of a mount
// point as three octal digits after a backslash.
std::string decodeMountPoint(std::string_view field) {
    std::string decoded;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](std::size_t at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        // An escape needs all three following bytes to be octal digits, so a lone backslash or
        // "\09" is copied through unchanged. For "\040" the digits 0, 4, 0 give 0*64 + 4*8 + 0 =
        // 32.
        const bool octal = field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3);
        if (octal) {
            decoded += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            // This skips the three digits, and the loop's own increment then passes the backslash.
            i += 3;
        } else {
            decoded += field[i];
        }
    }
    return decoded;
}

#endif

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Name order of the lists: ASCII letters compared without case, bytes
// breaking ties.
bool nameBefore(const std::string& a, const std::string& b) {
    const auto folded = [](char x, char y) {
        return static_cast<unsigned char>(asciiLower(x)) < static_cast<unsigned char>(asciiLower(y));
    };
    // When two names are equal under folding, both tests fail and the byte comparison decides. So
    // "Apple" sorts before "apple" ('A' is 65, 'a' is 97), and the order stays strict and total
    // for std::sort.
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
    return a < b;
}

template <typename Accept>
std::vector<std::string> listNames(const fs::path& folder, Accept accept) {
    std::vector<std::string> names;
    std::error_code error;
    // Any error from opening or advancing the iterator ends the walk quietly and keeps the names
    // gathered so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = pathText(entry->path().filename());
        if (accept(*entry, name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), nameBefore);
    return names;
}

// Two parts of a path name the same folder: on Windows letter case does not
// count.
bool samePart(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
    // TRUE asks for an ordinal comparison that ignores case, so "c:" and "C:" name the same part.
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
#else
    return a == b;
#endif
}

// The parts of a path that lead `drive` into `folder`, or none when the
// drive does not hold the folder.
std::size_t depthIn(const fs::path& folder, const fs::path& drive) {
    // Walks the drive's parts alongside the folder's. For folder "/mnt/data/x", drive "/mnt/data"
    // gives 3 ("/", "mnt", "data"), "/" gives 1, and "/mnt/dat" gives 0, because parts must match
    // whole.
    std::size_t depth = 0;
    auto at = folder.begin();
    for (const fs::path& part : drive) {
        if (part.empty()) continue;  // a trailing separator
        if (at == folder.end() || !samePart(part, *at)) return 0;
        ++at;
        ++depth;
    }
    return depth;
}

}  // namespace

fs::path driveOfFolder(const fs::path& folder, const std::vector<fs::path>& drives) {
    fs::path best = folder.root_path();
    std::size_t bestDepth = 0;
    for (const fs::path& drive : drives) {
        const std::size_t depth = depthIn(folder, drive);
        // The test is strictly greater, so among drives of equal depth the first in the list wins,
        // and a depth of 0 never replaces the root fallback.
        if (depth > bestDepth) {
            best = drive;
            bestDepth = depth;
        }
    }
    return best;
}

#ifdef _WIN32

std::vector<fs::path> listDrives() {
    std::vector<fs::path> drives;
    const DWORD present = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        // Bit 0 of the mask stands for A, bit 1 for B and so on, which yields the letter order.
        if (present & (DWORD{1} << letter))
            drives.emplace_back(std::wstring{static_cast<wchar_t>(L'A' + letter), L':', L'\\'});
    }
    return drives;
}

fs::path driveFolder(const fs::path& drive) {
    // "C:" alone names the current folder of drive C.
    const std::wstring name = drive.root_name().wstring();
    std::wstring folder(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(name.c_str(), static_cast<DWORD>(folder.size()), folder.data(), nullptr);
    // When the buffer is too small, the call returns the size it needs, terminator included, and
    // the call is repeated once with that size.
    if (length >= folder.size()) {
        folder.resize(length);
        length = GetFullPathNameW(name.c_str(), static_cast<DWORD>(folder.size()), folder.data(), nullptr);
    }
    // An empty root name, a failed call or a second too-small result all fall back to the drive as
    // given.
    if (name.empty() || length == 0 || length >= folder.size()) return drive;
    folder.resize(length);
    // Without the separator at its end, as the other folders.
    const fs::path result(folder);
    // A result such as "C:\Work\" has a relative path but an empty filename, so its parent
    // "C:\Work" is taken. "C:\" alone has no relative path and is kept as it is.
    return result.has_relative_path() && !result.has_filename() ? result.parent_path() : result;
}

#else

fs::path driveFolder(const fs::path& drive) {
    return drive;
}

std::vector<fs::path> listDrives(const fs::path& mountTable) {
    std::vector<std::string> mountPoints;
    std::ifstream in(mountTable);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        // Lines with fewer than three whitespace-separated fields are skipped. A missing or
        // unreadable mount table gives no lines at all, so the list holds "/" alone.
        if (!(fields >> device >> mountPoint >> type) || isPseudoFileSystem(type)) continue;
        mountPoints.push_back(decodeMountPoint(mountPoint));
    }
    std::sort(mountPoints.begin(), mountPoints.end());
    // Sorting first lets unique drop every repeat, such as two mounts at one point.
    mountPoints.erase(std::unique(mountPoints.begin(), mountPoints.end()), mountPoints.end());
    std::erase(mountPoints, std::string("/"));

    // "/" was erased above and is put back in front, so it comes first exactly once whether or not
    // the table lists it.
    std::vector<fs::path> drives{fs::path("/")};
    drives.insert(drives.end(), mountPoints.begin(), mountPoints.end());
    return drives;
}

#endif

std::vector<std::string> listSubfolders(const fs::path& folder) {
    return listNames(folder, [](const fs::directory_entry& entry, const std::string&) {
        std::error_code error;
        // With the error overload, an entry whose type cannot be read is left out instead of
        // throwing.
        return entry.is_directory(error);
    });
}

std::vector<std::string> listMatchingFiles(const fs::path& folder, std::string_view pattern) {
    return listNames(folder, [pattern](const fs::directory_entry& entry, const std::string& name) {
        std::error_code error;
        // Only regular files pass, so a folder named "x.exe" never appears in the file list.
        return entry.is_regular_file(error) && matchesFilePattern(name, pattern);
    });
}

bool matchesFilePattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starAt = std::string_view::npos, resumeAt = 0;
    // Walks name and pattern together, remembering the last '*' and the name position where it
    // began. On a mismatch that star takes one more byte and matching resumes after it. For
    // "tovu.exe" against "*.exe", the star grows over "tovu" until the '.' lines up.
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;  // let the last '*' take one more character
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool isCatalogueProgramName(std::string_view fileName) {
    return fileName == kCatalogueProgramName;
}

}  // namespace zedezuva
