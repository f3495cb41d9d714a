#include "shell/qt/form_keyboard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "shell/app.h"
#include "shell/form.h"
#include "shell/qt/form_window.h"

namespace zedezuva {

FormKeyboard::FormKeyboard(FormWindow& window, App& app, const Form& form,
                           std::function<void(std::function<void(Form&)>)> run)
    : QObject(&window),
      window_(window),
      app_(app),
      run_(std::move(run)),
      defaultButton_(form.defaultButton()),
      closesOnEscape_(form.closesOnEscape()) {
    QWidget* previous = nullptr;
    for (const std::string& name : form.tabOrder()) {
        QWidget* next = window.widgetFor(name);
        if (!next) continue;
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
    // The default button is drawn as such.
    if (auto* button = qobject_cast<QPushButton*>(window.widgetFor(defaultButton_))) button->setDefault(true);
    // A key that the focused control does not take comes up to its window.
    window.installEventFilter(this);
}

bool FormKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return enter();
        case Qt::Key_Escape:
            if (!closesOnEscape_) return false;
            escape();
            return true;
        default: return false;
    }
}

bool FormKeyboard::enter() {
    QWidget* focused = window_.focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focused)) {
        button->click();
        return true;
    }
    // A text field, a result field too; the edit part of a list keeps Enter
    // to itself (a list's choice is made only by picking from it).
    auto* edit = qobject_cast<QLineEdit*>(focused);
    if (!edit || qobject_cast<QComboBox*>(edit->parentWidget()) || defaultButton_.empty()) return false;
    run_([this, name = defaultButton_](Form& form) { app_.click(form, name); });
    return true;
}

void FormKeyboard::escape() {
    run_([this](Form& form) { app_.closeBox(form); });
}

}  // namespace zedezuva
