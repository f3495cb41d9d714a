#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zedezuva {

class App;
class FormWindow;

// Keeps one real window for every loaded form: creates the windows of newly
// loaded forms, closes those of unloaded ones, mirrors every form's state,
// moves the keyboard focus where a handler put it, and reports the end of
// the program when no form is loaded any more.
class WindowHost : public QObject {
    Q_OBJECT
public:
    // Gives the application the style that frames the keyboard focus.
    explicit WindowHost(App& app);
    ~WindowHost() override;

    // Runs one user action and brings the windows up to date.
    void deliver(const std::function<void()>& action);
    // Brings the windows up to date with the forms.
    void sync();

    FormWindow* window(const std::string& formName) const;

signals:
    void programEnded();

private:
    App& app_;
    std::vector<FormWindow*> windows_;
    bool ended_ = false;
};

}  // namespace zedezuva
