#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QButtonGroup;
class QComboBox;

namespace zedezuva {

class App;
class Form;
struct Control;

// The real window of one loaded form. It builds a widget for every control
// at its designed place, mirrors the form's state into the widgets and hands
// the user's actions to the form; it decides nothing itself.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    // `deliver` runs one user action on the program and brings every window
    // up to date afterwards.
    FormWindow(App& app, Form& form, std::function<void(std::function<void()>)> deliver, QWidget* transientParent);

    std::uint64_t instanceId() const { return instanceId_; }
    const std::string& formName() const { return formName_; }
    bool isDialog() const { return isDialog_; }
    QWidget* widgetFor(const std::string& controlName) const;

    // Copies the form's current state into the window and its widgets.
    void mirror();
    // The form has been unloaded: the window no longer touches it.
    void detach() { form_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keeps Enter in an editable list from picking an item.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* createWidget(const Control& control);
    void connectEvents(QWidget* widget, const Control& control);
    void connectComboBox(QComboBox* box, const std::string& name);
    // Hands one user action to the form, unless it is an echo of mirroring.
    void run(std::function<void(Form&)> action);
    void mirrorControl(QWidget* widget, const Control& control);

    App& app_;
    Form* form_;
    std::function<void(std::function<void()>)> deliver_;
    std::uint64_t instanceId_;
    std::string formName_;
    std::map<std::string, QWidget*> widgets_;
    // One exclusive group for each option group of the form.
    std::map<int, QButtonGroup*> optionGroups_;
    QWidget* background_ = nullptr;
    std::string backgroundPath_;
    bool mirroring_ = false;
    bool isDialog_ = false;
};

}  // namespace zedezuva
