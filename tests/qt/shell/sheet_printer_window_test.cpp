#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "shell/qt/sheet_printer.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

// The travel form's sheet, the largest of all: twenty inputs, fourteen
// results, advice and a dialog section.
CalculationSheet travelSheet(const std::string& picturePath) {
    CalculationSheet sheet;
    sheet.programName = "DORVAK ZEDEZUVA";
    sheet.programVersion = "1.8";
    sheet.caption = "DORVAK ZEDEZUVA - Yürütme Sistemleri";
    sheet.dateTime = "13.12.2026 09:30";
    sheet.fileName = "Öztürk Çelik İşleri - köprü arabası.zedezuva";
    sheet.picturePath = picturePath;
    sheet.inputs = {
        {"Tahrik şekli", "Halat ile çekme"},
        {"Donam sayısı", "Çift donam"},
        {"Halat tamburu çapı D[mm]", "400"},
        {"Teker çapı  d [mm]", "315"},
        {"Toplam ağırlık m [kg]", "12000"},
        {"Açı [derece]", "5"},
        {"İlerleme hızı v [m/s]", "0,5"},
        {"Tahrik sistemi ile tambur arasındaki tahvil oranı", "1"},
        {"Emniyet Katsayısı", "1,2"},
        {"Fren devresi", "Normal  devreli fren"},
        {"Ray-teker malzemesi", "Çelik - Sert Lastik"},
        {"Ray durumu", "Kirli"},
        {"Tekerlerin mil çapı [mm]", "105"},
        {"Tekerlerin mil çapı [mm] Tahmin Et", "evet"},
        {"Teker mili yataklaması", "Bilyalı / Masuralı"},
        {"Tahrik verimi", "0,9"},
        {"Tahrik verimi Tahmin Et", "evet"},
        {"Seç", "evet"},
        {"Toplam projeksiyon alanı [m^2]", "2,5"},
        {"Cw Toplam direnç katsayısı", "0,3"},
    };
    sheet.results = {
        {"Gerekli Güç [kW]", "7,36"},         {"Gerekli Devir [d/d]", "31"},
        {"Seçilen Güç [kW]", "7,5"},          {"Seçilen Motor devri [d/d]", "1500"},
        {"Seçilen Fren [Nm]", "100"},         {"Kalkış zamanı [s] Yukarı", "1,234"},
        {"Kalkış zamanı [s] Aşağı", "0,987"}, {"Frenleme zamanı [s] Yukarı", "0,456"},
        {"Frenleme zamanı [s] Aşağı", "---"}, {"Kalkış yolu [mm] Yukarı", "308,5"},
        {"Kalkış yolu [mm] Aşağı", "246,8"},  {"Frenleme yolu [mm] Yukarı", "114"},
        {"Frenleme yolu [mm] Aşağı", "---"},  {"Gerekli fren momenti [Nm]", "86,42"},
    };
    sheet.messages = {
        "Seçilen motor gücü yetersiz, bir büyük motor seçildi.",
        "Aşağı yönde frenleme yolu hesaplanamadı:\nfren momenti eğimdeki yükü tutmaya yetmiyor.",
    };
    sheet.dialogs = {{"Hava Direnci",
                      {{"Toplam projeksiyon alanı [m^2]", "2,5"}, {"Cw Toplam direnç katsayısı", "0,3"}},
                      {{"Hava direnci kuvveti [N]", "45,94"}}}};
    return sheet;
}

// Runs a poppler tool on a PDF and returns what it printed.
QString poppler(const QString& tool, QStringList arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& pdf) {
    return poppler("pdftotext", {"-layout", pdf, "-"});
}

// Whether one line of the text holds all the given parts: a row of a table
// and the row beside it come out on one line.
bool lineHolds(const QString& text, const QStringList& parts) {
    for (const QString& line : text.split('\n')) {
        if (std::all_of(parts.begin(), parts.end(), [&](const QString& part) { return line.contains(part); })) {
            return true;
        }
    }
    return false;
}

int imageCount(const QString& pdf) {
    // `pdfimages -list` prints two heading lines, then one line per image.
    return poppler("pdfimages", {"-list", pdf}).trimmed().split('\n').size() - 2;
}

}  // namespace

// A calculation sheet drawn on one A4 page, as PDF and in the print preview.
class SheetPrinterWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString picture() const { return QFileInfo("yurutme.jpg").absoluteFilePath(); }
    QString pdfPath(const char* name) const { return folder_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY2(QFileInfo::exists(picture()), qPrintable(picture()));
    }

    void theLargestSheetFitsOneA4PageWithEveryPart() {
        const QString pdf = pdfPath("yürütme.pdf");
        QVERIFY(renderSheetToPdf(travelSheet(picture().toStdString()), pdf));

        const QString info = poppler("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains("(A4)"), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+DORVAK ZEDEZUVA - Yürütme Sistemleri\\n")),
                 qPrintable(info));

        const QString text = pdfText(pdf);
        for (const QStringList& line : QList<QStringList>{
                 {"DORVAK ZEDEZUVA 1.8", "Hesap Föyü"},
                 {"DORVAK ZEDEZUVA - Yürütme Sistemleri"},
                 {"Dosya:", "Öztürk Çelik İşleri - köprü arabası.zedezuva", "Tarih:", "13.12.2026 09:30"},
                 {"Girdiler", "Sonuçlar"},
                 {"Tahrik şekli", "Halat ile çekme", "Gerekli Güç [kW]", "7,36"},
                 {"Toplam ağırlık m [kg]", "12000"},
                 {"İlerleme hızı v [m/s]", "0,5"},
                 {"Frenleme zamanı [s] Aşağı", "---"},
                 {"Uyarılar ve öneriler"},
                 {"Seçilen motor gücü yetersiz, bir büyük motor seçildi."},
                 {"fren momenti eğimdeki yükü tutmaya yetmiyor."},
                 {"Hava Direnci"},
                 {"Toplam projeksiyon alanı [m^2]", "2,5", "Hava direnci kuvveti [N]", "45,94"},
             }) {
            QVERIFY2(lineHolds(text, line), qPrintable(line.join(" | ") + "\n---- in ----\n" + text));
        }
        QCOMPARE(imageCount(pdf), 1);

        // Every font is embedded with its letters' Unicode, so Turkish letters
        // print on any machine and can be searched and copied.
        const QStringList fonts = poppler("pdffonts", {pdf}).trimmed().split('\n').mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.contains(QRegularExpression("\\byes\\s+(yes|no)\\s+yes\\s+\\d+\\s+\\d+$")), qPrintable(font));
    }

    // A sheet far longer than any form's is drawn smaller and stays on one
    // page, its last row included; texts are shown as text, never as markup.
    void anOverlongSheetShrinksOntoOnePage() {
        CalculationSheet sheet = travelSheet("");
        sheet.inputs.push_back({"<b>Ağırlık & yük</b>", "<i>1,5</i>"});
        for (int i = 0; i < 3; ++i) sheet.dialogs.push_back(sheet.dialogs.front());
        for (int i = 0; i < 40; ++i) sheet.results.push_back({"Ek sonuç " + std::to_string(i), "1,25"});
        sheet.results.push_back({"Son satır", "99,99"});
        const QString pdf = pdfPath("uzun.pdf");
        QVERIFY(renderSheetToPdf(sheet, pdf));

        QVERIFY(poppler("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
        const QString text = pdfText(pdf);
        QVERIFY2(lineHolds(text, {"<b>Ağırlık & yük</b>", "<i>1,5</i>"}), qPrintable(text));
        QVERIFY2(lineHolds(text, {"Son satır", "99,99"}), qPrintable(text));
        QCOMPARE(text.count("Hava Direnci"), 4);
    }

    // No picture, or one that cannot be read, leaves no image and no frame;
    // a sheet without a file leaves out the file line.
    void aSheetWithoutPictureOrFileHasNeither_data() {
        QTest::addColumn<QString>("picturePath");
        QTest::newRow("no picture") << QString();
        QTest::newRow("missing picture") << folder_.filePath("yok.jpg");
    }
    void aSheetWithoutPictureOrFileHasNeither() {
        QFETCH(QString, picturePath);
        CalculationSheet sheet = travelSheet(picturePath.toStdString());
        sheet.fileName.clear();
        const QString pdf = pdfPath("resimsiz.pdf");
        QVERIFY(renderSheetToPdf(sheet, pdf));
        QCOMPARE(imageCount(pdf), 0);
        const QString text = pdfText(pdf);
        QVERIFY(!text.contains("Dosya"));
        QVERIFY(lineHolds(text, {"Tarih:", "13.12.2026 09:30"}));
    }

    // A PDF that cannot be written reports false and leaves nothing behind.
    void anUnwritablePathFailsWithoutLeftovers() {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QVERIFY(QDir(scratch.path()).mkdir("föy.pdf"));
        QVERIFY(!renderSheetToPdf(travelSheet(""), scratch.filePath("föy.pdf")));
        QVERIFY(!renderSheetToPdf(travelSheet(""), scratch.filePath("yok/föy.pdf")));
        QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"föy.pdf"});
        QVERIFY(QFileInfo(scratch.filePath("föy.pdf")).isDir());
    }

    // The print preview shows the sheet on one page.
    void thePreviewShowsOnePage() {
        int pages = -1;
        QString title;
        // The dialog is modal: a timer closes it as soon as it is shown.
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(window);
                if (!dialog || !dialog->isVisible()) continue;
                title = dialog->windowTitle();
                if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
                dialog->reject();
            }
        });
        previewSheet(travelSheet(picture().toStdString()), nullptr);
        QCOMPARE(pages, 1);
        QCOMPARE(title, QString("Hesap Föyü - DORVAK ZEDEZUVA - Yürütme Sistemleri"));
    }
};

static RegisterWindowTest<SheetPrinterWindowTest> registerSheetPrinterWindowTest;

}  // namespace zedezuva

#include "sheet_printer_window_test.moc"
