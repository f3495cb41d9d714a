#include <QApplication>
#include <QDir>
#include <QIcon>

#include "program/all_forms.h"
#include "shell/app.h"
#include "shell/process_starter.h"
#include "shell/program_folders.h"
#include "shell/qt/qt_message_box.h"
#include "shell/qt/window_host.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("zedezuva"));
    QApplication::setApplicationVersion(QStringLiteral(ZEDEZUVA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("zedezuva"));

    // The program's own pictures: in its data folder when installed, beside
    // the executable when run from the build folder.
    const std::string pictures =
        zedezuva::pictureFolder(QCoreApplication::applicationDirPath().toStdString(), ZEDEZUVA_DATA_FROM_BIN);
    QApplication::setWindowIcon(QIcon(QDir(QString::fromStdString(pictures)).filePath("zedezuva.png")));

    zedezuva::QtMessageBox messageBox;
    zedezuva::SystemProcessStarter starter;
    zedezuva::App app(messageBox, starter, pictures);
    zedezuva::registerAllForms(app);
    zedezuva::WindowHost host(app);
    messageBox.setBeforeShow([&host] { host.sync(); });
    QObject::connect(&host, &zedezuva::WindowHost::programEnded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    host.deliver([&app] { app.start(); });
    return application.exec();
}
