#pragma once

// The "Seç" launcher of the catalogue program Tovu.exe, and the saving of
// the choice made in the locator dialog Form10.

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/process_starter.h"

namespace zedezuva {

inline constexpr std::string_view kCatalogueProgramName = "Tovu.exe";

#ifdef _WIN32
inline constexpr char kStoredPathSeparator = '\\';
inline constexpr const char* kDefaultCatalogueFolder = "c:\\programme\\DORVAK_Tovu";
#else
inline constexpr char kStoredPathSeparator = '/';
// Linux has no c:\programme; the catalogue is installed like other add-on
// program packages under /opt.
inline constexpr const char* kDefaultCatalogueFolder = "/opt/DORVAK_Tovu";
#endif

enum class LaunchOutcome {
    Started,      // the catalogue program runs
    StartFailed,  // it was found but could not be started: show startFailedMessage()
    ShowLocator,  // found nowhere: show Form10, the calling form stays enabled
};

struct LaunchResult {
    LaunchOutcome outcome;
    std::filesystem::path program;  // started or tried; empty for ShowLocator
    std::string reason;             // the system's reason, for StartFailed (UTF-8)
};

// The warning box text after StartFailed: "Tovu.exe başlatılamadı: " and
// the program path, and on the next line the reason.
std::string startFailedMessage(const LaunchResult& result);

// "Seç" of every calculation form. Tries the path stored in dorpath.txt of
// the working folder, then the default folder. A program counts as found
// only when its folder lists a file named exactly "Tovu.exe" (letter case
// included). It is started with no arguments in its own folder, which is
// also made the current folder meanwhile. Whatever happens, even an
// exception, the current folder is the working folder afterwards.
LaunchResult launchCatalogue(const std::filesystem::path& workingFolder, ProcessStarter& starter,
                             const std::filesystem::path& defaultFolder = kDefaultCatalogueFolder);

enum class LocatorChoice {
    Ignored,     // not "Tovu.exe": nothing happens
    Saved,       // dorpath.txt rewritten: show kRestartMessage and end the program
    SaveFailed,  // dorpath.txt could not be written and is unchanged
};

inline constexpr std::string_view kRestartMessage =
    "Seçiminizin aktif hale gelebilmesi için programın yeniden açılması gerekiyor.";

// A file clicked in the locator's file list, shown from `folder`.
LocatorChoice saveLocatorChoice(const std::filesystem::path& workingFolder, const std::filesystem::path& folder,
                                std::string_view fileName);

}  // namespace zedezuva
