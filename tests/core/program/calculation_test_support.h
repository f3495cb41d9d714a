#pragma once

// Shared by the calculation file, sheet and batch tests: a calculation form
// opened by name and filled with the user's actions, and whole files read
// and written as bytes.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "program_fixture.h"
#include "shell/calculation_form.h"
#include "shell/path_text.h"

namespace zedezuva::testing {

// Opens the calculation form of that name with its menu button.
inline CalculationForm& openByName(Program& p, std::string_view name) {
    for (const MenuTarget& t : menuTargets()) {
        if (t.form == name) return dynamic_cast<CalculationForm&>(p.open(std::string(t.button).c_str()));
    }
    throw std::logic_error("no menu button opens " + std::string(name));
}

// The user's actions on one form of a program.
struct User {
    Program& p;
    Form& form;
    void type(std::string_view control, const std::string& text) const { p.app.typeText(form, control, text); }
    void choose(std::string_view list, int index) const { p.app.chooseItem(form, list, index); }
    void click(std::string_view control) const { p.app.click(form, control); }
};

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The files a folder holds, by name.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(pathText(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// Makes `zone` (a POSIX TZ text) the local time zone for the life of a test.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        set(zone);
    }
    ~ScopedTimeZone() { set(old_ ? old_->c_str() : nullptr); }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    void set(const char* zone) {
#ifdef _WIN32
        // An empty value removes the variable.
        ::_putenv_s("TZ", zone ? zone : "");
        ::_tzset();
#else
        if (zone) {
            ::setenv("TZ", zone, 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
#endif
    }

private:
    std::optional<std::string> old_;
};

}  // namespace zedezuva::testing
