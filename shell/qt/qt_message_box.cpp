/*
 * Shows a warning as a modal box over the active window, after the optional hook has brought every
 * window up to date.
 */
#include "shell/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace zedezuva {

void QtMessageBox::show(const std::string& text, const std::string& title) {
    if (beforeShow_) beforeShow_();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Application-modal, so no form takes input until OK is pressed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace zedezuva
