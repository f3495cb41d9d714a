#include "shell/catalogue_launcher.h"

#include <optional>
#include <utility>

#include "shell/dorpath_file.h"
#include "shell/file_listing.h"
#include "shell/path_text.h"

namespace zedezuva {

namespace fs = std::filesystem;

namespace {

// Returns to the working folder when the launch ends, however it ends.
class WorkingFolderReturn {
public:
    explicit WorkingFolderReturn(fs::path folder) : folder_(std::move(folder)) {}
    ~WorkingFolderReturn() {
        std::error_code ignored;
        fs::current_path(folder_, ignored);
    }
    WorkingFolderReturn(const WorkingFolderReturn&) = delete;
    WorkingFolderReturn& operator=(const WorkingFolderReturn&) = delete;

private:
    fs::path folder_;
};

// The folder of a stored program path: the path less its last 9 characters,
// which must be the separator and "Tovu.exe". A relative path is taken from
// the working folder. A program in the top folder of a drive ("c:\Tovu.exe")
// lies in that drive's root, not in the drive's current folder ("c:").
std::optional<fs::path> storedProgramFolder(const fs::path& workingFolder, const std::string& stored) {
    const std::size_t tailLength = kCatalogueProgramName.size() + 1;
    if (stored.size() < tailLength) return std::nullopt;
    const std::string_view tail = std::string_view(stored).substr(stored.size() - tailLength);
    if (tail.front() != kStoredPathSeparator || tail.substr(1) != kCatalogueProgramName) return std::nullopt;
    std::string folder = stored.substr(0, stored.size() - tailLength);
    const bool driveOnly = folder.size() == 2 && folder.back() == ':' && kStoredPathSeparator == '\\';
    if (folder.empty() || driveOnly) folder += kStoredPathSeparator;  // the program lies in the root folder
    return workingFolder / textPath(folder);
}

// Asks the folder's listing for a file named exactly "Tovu.exe"; on a file
// system that ignores letter case, "TOVU.EXE" is listed as such and refused.
bool listsCatalogueProgram(const fs::path& folder) {
    const fs::path name(kCatalogueProgramName);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename() == name) {
            std::error_code typeError;
            return entry->is_regular_file(typeError);
        }
    }
    return false;
}

LaunchResult startIn(const fs::path& folder, ProcessStarter& starter) {
    const fs::path program = folder / kCatalogueProgramName;
    std::error_code error;
    fs::current_path(folder, error);
    if (!error) error = starter.start(program, folder);
    if (error) return {LaunchOutcome::StartFailed, program, startFailureReason(error)};
    return {LaunchOutcome::Started, program, {}};
}

}  // namespace

std::string startFailedMessage(const LaunchResult& result) {
    std::string message = "Tovu.exe başlatılamadı: " + pathText(result.program);
    if (!result.reason.empty()) message += "\n" + result.reason;
    return message;
}

LaunchResult launchCatalogue(const fs::path& workingFolder, ProcessStarter& starter, const fs::path& defaultFolder) {
    const WorkingFolderReturn returnAfterwards(workingFolder);

    // A missing, empty or unreadable dorpath.txt, or one too short to hold
    // the program name, counts as a location without the program.
    if (const auto stored = readStoredProgramPath(workingFolder)) {
        if (const auto folder = storedProgramFolder(workingFolder, *stored); folder && listsCatalogueProgram(*folder))
            return startIn(*folder, starter);
    }
    if (listsCatalogueProgram(defaultFolder)) return startIn(defaultFolder, starter);
    return {LaunchOutcome::ShowLocator, {}, {}};
}

LocatorChoice saveLocatorChoice(const fs::path& workingFolder, const fs::path& folder, std::string_view fileName) {
    if (!isCatalogueProgramName(fileName)) return LocatorChoice::Ignored;
    if (writeStoredProgramPath(workingFolder, (folder / textPath(fileName)).make_preferred()))
        return LocatorChoice::SaveFailed;
    return LocatorChoice::Saved;
}

}  // namespace zedezuva
