#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "program/all_forms.h"
#include "recording_starter.h"
#include "shell/app.h"
#include "shell/qt/form_window.h"
#include "shell/qt/window_host.h"

namespace zedezuva::testing {

// Stands in for the real message box: records each box instead of showing
// it, so that no test ever waits on a modal window. A box that a test did
// not announce with expect() is an error.
class ExpectedMessageBox : public MessageBox {
public:
    void show(const std::string& text, const std::string& title) override { shown.push_back(title + ": " + text); }
    // The boxes shown so far, as "title: text"; a test takes what it expects.
    std::vector<std::string> take() { return std::exchange(shown, {}); }
    std::vector<std::string> shown;
};

// Boxes that no test took; the test program fails when there are any.
int& unexpectedMessageBoxes();

// Replaces the text of a field by typing, as the user does.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The whole program with real windows, started at the main menu.
class Windows {
public:
    Windows() : app(box, starter, QCoreApplication::applicationDirPath().toStdString()), host(app) {
        registerAllForms(app);
        QObject::connect(&host, &WindowHost::programEnded, [this] { ended = true; });
        host.deliver([this] { app.start(); });
    }

    ~Windows() {
        for (const auto& message : box.shown) {
            qCritical("unexpected message box: %s", message.c_str());
            ++unexpectedMessageBoxes();
        }
    }

    FormWindow* window(const char* form) const { return host.window(form); }

    template <class W>
    W* widget(const char* form, const char* control) const {
        FormWindow* w = window(form);
        return w ? qobject_cast<W*>(w->widgetFor(control)) : nullptr;
    }

    // Clicks a button, option or check box with the mouse.
    void click(const char* form, const char* control) const {
        QTest::mouseClick(widget<QAbstractButton>(form, control), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Clicks a check box or option on its caption, where the button reacts.
    void clickCaption(const char* form, const char* control) const {
        QWidget* box = widget<QWidget>(form, control);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // Opens a calculation form with its menu button.
    void open(const char* menuButton) const { click("Form2", menuButton); }
    // Replaces a field's text by typing.
    void type(const char* form, const char* field, const QString& text) const {
        typeInto(widget<QLineEdit>(form, field), text);
    }
    // Types into the edit part of a list.
    void typeIntoList(const char* form, const char* list, const QString& text) const {
        auto* box = widget<QComboBox>(form, list);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
    }
    // Picks an item from a list, as the mouse does in its open popup.
    void pick(const char* form, const char* list, int index) const {
        auto* box = widget<QComboBox>(form, list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // What assistive technology sees of a control.
    QAccessibleInterface* accessible(const char* form, const char* control) const {
        return QAccessible::queryAccessibleInterface(window(form)->widgetFor(control));
    }
    // Replaces a field's text the way dictation tools do, through its editable text.
    void dictate(const char* form, const char* field, const QString& text) const {
        QAccessibleInterface* edit = accessible(form, field);
        edit->editableTextInterface()->replaceText(0, edit->textInterface()->characterCount(), text);
    }
    // Presses a button through assistive technology.
    void press(const char* form, const char* button) const {
        QSignalSpy clicked(widget<QAbstractButton>(form, button), &QAbstractButton::clicked);
        accessible(form, button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(clicked.count(), 1);
    }

    ExpectedMessageBox box;
    RecordingStarter starter;
    App app;
    WindowHost host;
    bool ended = false;
};

}  // namespace zedezuva::testing
