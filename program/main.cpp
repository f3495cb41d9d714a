#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QIcon>

#include <filesystem>
#include <iostream>

#include "program/all_forms.h"
#include "program/batch_run.h"
#include "shell/app.h"
#include "shell/calculation_file.h"
#include "shell/process_starter.h"
#include "shell/program_folders.h"
#include "shell/qt/qt_message_box.h"
#include "shell/qt/qt_path.h"
#include "shell/qt/sheet_printer.h"
#include "shell/qt/window_host.h"

namespace {

// The exit code of a command line that names no run, and of a sheet that
// cannot be written.
constexpr int kBadCommandLine = 2;
constexpr int kSheetNotWritten = 3;

// Standard error of a run without a window carries only what the run has to
// say: Qt's notes about the environment stay out of it.
void keepQtNotesOut(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

int usageError(const QString& message) {
    std::cerr << message.toStdString() << "\n";
    return kBadCommandLine;
}

// `--calculate FILE` and `--sheet FILE [-o OUT.pdf]`.
int runWithoutWindow(const std::string& pictures, const QString& file, bool sheet, const QString& output) {
    zedezuva::BatchRun run(pictures);
    const zedezuva::BatchOutcome outcome = run.calculate(zedezuva::toPath(file));
    std::cerr << run.errors();
    if (outcome != zedezuva::BatchOutcome::Calculated) return static_cast<int>(outcome);
    if (!sheet) {
        std::cout << run.output();
        return 0;
    }
    const QString pdf =
        output.isEmpty() ? zedezuva::toQString(zedezuva::toPath(file).replace_extension(".pdf")) : output;
    if (zedezuva::renderSheetToPdf(run.sheet(), pdf)) return 0;
    std::cerr << "\"" << pdf.toStdString() << "\" yazılamadı.\n";
    return kSheetNotWritten;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("zedezuva"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEDEZUVA_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "DORVAK ZEDEZUVA: makinelerin tahrik gücü hesabı.\n"
        "Dosya verilmezse ana menü açılır; bir hesap dosyası (.zedezuva) verilirse o hesap açılır.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption calculate(
        "calculate", "Pencere açmadan DOSYA'yı hesaplar ve hesap dosyasını sonuçlarıyla standart çıktıya yazar.");
    const QCommandLineOption sheet("sheet", "Pencere açmadan DOSYA'yı hesaplar ve hesap föyünü PDF olarak yazar.");
    const QCommandLineOption output(
        {"o", "output"}, "--sheet ile föyün yazılacağı PDF dosyası (verilmezse DOSYA'nın adı, .pdf ile).", "OUT.pdf");
    parser.addOptions({calculate, sheet, output});
    parser.addPositionalArgument("DOSYA", "Açılacak hesap dosyası (.zedezuva).", "[DOSYA]");
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const bool parsed = parser.parse(arguments);

    // Everything but the windows themselves runs without a display: Qt's
    // offscreen platform is chosen before Qt starts.
    const bool batch = parser.isSet(calculate) || parser.isSet(sheet);
    const bool helpOnly = parser.isSet(help) || parser.isSet("help-all");
    if (!parsed || batch || helpOnly || parser.isSet(version)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepQtNotesOut);
    }
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("zedezuva"));
    if (!parsed) return usageError(parser.errorText());
    if (helpOnly) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return usageError("Yalnız bir hesap dosyası verilebilir.");
    if (parser.isSet(calculate) && parser.isSet(sheet))
        return usageError("--calculate ile --sheet birlikte verilemez.");
    if (parser.isSet(output) && !parser.isSet(sheet)) return usageError("-o yalnız --sheet ile verilebilir.");
    if (batch && files.isEmpty()) return usageError("Hesaplanacak hesap dosyası verilmedi.");

    // The program's own pictures: in its data folder when installed, beside
    // the executable when run from the build folder.
    const std::string pictures =
        zedezuva::pictureFolder(QCoreApplication::applicationDirPath().toStdString(), ZEDEZUVA_DATA_FROM_BIN);
    if (batch) return runWithoutWindow(pictures, files.front(), parser.isSet(sheet), parser.value(output));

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
    // A file given opens as Ctrl+O opens it; a bad one is told over the menu.
    if (!files.isEmpty()) {
        const std::filesystem::path file = zedezuva::toPath(files.front());
        host.deliver([&app, &file] {
            const zedezuva::OpenedCalculation opened = zedezuva::openCalculation(app, file);
            if (!opened.form) app.message(opened.error, zedezuva::kApplicationTitle);
        });
    }
    return application.exec();
}
