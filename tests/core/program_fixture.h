#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "shell/all_forms.h"
#include "shell/app.h"

namespace zedezuva::testing {

// Records every message box instead of showing it.
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        std::string text;
        std::string title;
        bool operator==(const Shown&) const = default;
    };
    void show(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }
    std::vector<Shown> shown;
};

// The whole program, started, without windows.
struct Program {
    explicit Program(std::string programFolder = {}) : app(box, std::move(programFolder)) {
        registerAllForms(app);
        app.start();
    }
    Form& open(const char* menuButton) {
        app.click(*app.find("Form2"), menuButton);
        return *app.loadedForms().front();
    }
    std::string focused() const {
        const auto& request = app.focusRequest();
        if (!request) return {};
        for (Form* f : app.loadedForms()) {
            if (f->instanceId() == request->formId) return f->name() + "." + request->control;
        }
        return {};
    }
    std::vector<std::string> loaded() const {
        std::vector<std::string> names;
        for (Form* f : app.loadedForms()) names.push_back(f->name());
        return names;
    }

    RecordingMessageBox box;
    App app;
};

// Makes a folder the current one for the life of a test and restores the old one.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

// A fresh, empty folder removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("zedezuva-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zedezuva::testing
