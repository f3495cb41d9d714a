// The locator (Form10): the window in which the user points at the
// catalogue program when "Seç" finds it nowhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/form.h"

namespace zedezuva {

// "Tovu.exe bulunamadı": lets the user point at the catalogue program when
// neither dorpath.txt nor the default folder leads to it. Its choice is
// stored in dorpath.txt of the working folder and the program ends.
class LocatorForm : public Form {
public:
    static constexpr std::string_view kName = "Form10";

    explicit LocatorForm(App& app);

    void load() override;
    void closeBox() override;

    const std::filesystem::path& folder() const { return folder_; }
    const std::string& uygpath() const { return uygpath_; }

private:
    void driveChange();
    void folderDoubleClick();
    void fileClick();
    void showFolder(const std::filesystem::path& folder);

    std::string uygpath_;
    std::filesystem::path folder_;
};

}  // namespace zedezuva
