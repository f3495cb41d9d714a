#include "shell/locator_form.h"

#include <span>

#include "shell/app.h"
#include "shell/catalogue_launcher.h"
#include "shell/file_listing.h"
#include "shell/list_table.h"
#include "shell/path_text.h"

namespace zedezuva {

namespace fs = std::filesystem;

namespace {

// The first entry of the folder list is the open folder itself, the second
// leads up to its parent (except at the top of a drive), then come its
// subfolders.
constexpr const char* kParentEntry = "..";

}  // namespace

LocatorForm::LocatorForm(App& app) : Form(app, kName, "Tovu.exe bulunamadı", {0, 0, 5250, 4425}, FormRole::Locator) {
    setSizeIsInner();
    addLabel("Label1", "DORVAK Tovu  programı bulunamadı.", {360, 240, 4695, 255});
    addLabel("Label2", "Lütfen Tovu.exe dosyasının yerini gösteriniz.", {360, 600, 4695, 255});
    addList("Dir1", ControlKind::FolderList, {240, 1080, 2655, 2490}, "Klasör").onDoubleClick = [this] {
        folderDoubleClick();
    };
    addList("File1", ControlKind::FileList, {3000, 1080, 1935, 2610}, "Dosya (*.exe)").onClick = [this] {
        fileClick();
    };
    addList("Drive1", ControlKind::DriveList, {240, 3840, 2655, 330}, "Sürücü").onChange = [this] { driveChange(); };
}

void LocatorForm::load() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    uygpath_ = pathText(current);
    Control& drives = control("Drive1");
    const std::vector<fs::path> mounted = listDrives();
    for (const fs::path& d : mounted) drives.items.push_back(pathText(d));
    const std::span<const std::string> entries(drives.items);
    if (const std::string* drive = findItem(entries, pathText(driveOfFolder(current, mounted)))) {
        drives.listIndex = static_cast<int>(drive - entries.data());
    }
    showFolder(current);
}

void LocatorForm::closeBox() {
    // Browsing moved the current folder along; the forms load their pictures
    // from the working folder, so go back there.
    std::error_code ec;
    fs::current_path(textPath(uygpath_), ec);
    app().unload(*this);
}

void LocatorForm::driveChange() {
    const Control& drives = control("Drive1");
    if (drives.listIndex < 0) return;
    showFolder(driveFolder(textPath(drives.items[static_cast<std::size_t>(drives.listIndex)])));
}

void LocatorForm::folderDoubleClick() {
    const Control& folders = control("Dir1");
    if (folders.listIndex <= 0) return;
    const std::string& entry = folders.items[static_cast<std::size_t>(folders.listIndex)];
    showFolder(entry == kParentEntry ? folder_.parent_path() : folder_ / textPath(entry));
}

void LocatorForm::showFolder(const fs::path& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) return;  // a folder that cannot be opened leaves the lists as they are
    folder_ = folder;
    Control& folders = control("Dir1");
    folders.items = {pathText(folder_)};
    if (folder_ != folder_.root_path()) folders.items.emplace_back(kParentEntry);
    for (const std::string& sub : listSubfolders(folder_)) folders.items.push_back(sub);
    folders.listIndex = 0;
    Control& files = control("File1");
    files.items = listMatchingFiles(folder_);
    files.listIndex = -1;
}

void LocatorForm::fileClick() {
    const Control& files = control("File1");
    if (files.listIndex < 0) return;
    const std::string& name = files.items[static_cast<std::size_t>(files.listIndex)];
    switch (saveLocatorChoice(textPath(uygpath_), folder_, name)) {
        case LocatorChoice::Ignored: return;
        case LocatorChoice::Saved:
            app().message(std::string(kRestartMessage), kApplicationTitle);
            app().unloadAll();
            return;
        case LocatorChoice::SaveFailed:
            // The choice could not be stored: say so and let the user try again.
            app().message("dorpath.txt dosyası yazılamadı: " + pathText(textPath(uygpath_) / "dorpath.txt"),
                          kWarningTitle);
            return;
    }
}

}  // namespace zedezuva
