#pragma once

// The keyboard of one form window: the Tab order, Enter and Escape, as the
// form declares them.

#include <QObject>

#include <functional>
#include <string>

namespace zedezuva {

class App;
class Form;
class FormWindow;

// Puts the window's controls in the form's Tab order and handles the keys
// that no control takes itself: Enter in a text field presses the form's
// default button, Enter on a button presses it, and Escape does what the
// close box does where the form says so. Every key reaches the form as the
// click it stands for, so a disabled form or button does nothing.
class FormKeyboard : public QObject {
    Q_OBJECT
public:
    // `run` hands one action to the form, as the window does for a click.
    FormKeyboard(FormWindow& window, App& app, const Form& form, std::function<void(std::function<void(Form&)>)> run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enter();
    void escape();

    FormWindow& window_;
    App& app_;
    std::function<void(std::function<void(Form&)>)> run_;
    std::string defaultButton_;
    bool closesOnEscape_;
};

}  // namespace zedezuva
