#pragma once

#include <QApplication>
#include <QLineEdit>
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

    ExpectedMessageBox box;
    RecordingStarter starter;
    App app;
    WindowHost host;
    bool ended = false;
};

}  // namespace zedezuva::testing
