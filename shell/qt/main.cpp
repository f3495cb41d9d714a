/*
 * Starts the program: one Qt application, the core App speaking through a real message box, every
 * form registered, and a host that keeps one window per loaded form.
 */
#include <QApplication>

#include "shell/all_forms.h"
#include "shell/app.h"
#include "shell/qt/qt_message_box.h"
#include "shell/qt/window_host.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Closing or hiding windows never quits; only the host's programEnded signal does.
    application.setQuitOnLastWindowClosed(false);

    zedezuva::QtMessageBox messageBox;
    zedezuva::App app(messageBox, QCoreApplication::applicationDirPath().toStdString());
    zedezuva::registerAllForms(app);
    zedezuva::WindowHost host(app);
    messageBox.setBeforeShow([&host] { host.sync(); });
    // Queued, so a program that ends already inside start still quits once exec runs the loop.
    QObject::connect(&host, &zedezuva::WindowHost::programEnded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // Starting through deliver gives the first forms their windows.
    host.deliver([&app] { app.start(); });
    return application.exec();
}
