#include "shell/qt/sheet_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace zedezuva {

namespace {

// Headings of the sheet.
constexpr const char* kSheetTitle = "Hesap Föyü";
constexpr const char* kFileHeading = "Dosya";
constexpr const char* kDateHeading = "Tarih";
constexpr const char* kInputsHeading = "Girdiler";
constexpr const char* kResultsHeading = "Sonuçlar";
constexpr const char* kMessagesHeading = "Uyarılar ve öneriler";

// The page: A4 with margins wide enough for any printer and for filing.
constexpr double kMarginMm = 15;
// The picture's box on the page; the picture keeps its proportions inside.
constexpr double kPictureWidthMm = 120;
constexpr double kPictureHeightMm = 55;
// Sizes of type in pixels of the layout (12 px = 9 pt).
constexpr int kBodyPx = 12;
constexpr int kCaptionPx = 20;
constexpr int kSectionPx = 14;
// A sheet too long for the page at full size is drawn smaller, in steps of
// this factor, until it fits: all of it always stays on one page.
constexpr double kShrinkFactor = 0.97;

const QUrl kPictureUrl("zedezuva-sheet:picture");

const char* const kInk = "#1d2a38";
const char* const kAccent = "#24507a";
const char* const kStripe = "#eef3f8";

// A text of the form as HTML: markup characters escaped, line breaks kept.
QString text(const std::string& s) {
    return QString::fromStdString(s).toHtmlEscaped().replace('\n', "<br>");
}

// The sheet is laid out in pixels of 1/96 inch, whatever the device; sizes
// of type are given in pixels too, so that the layout never depends on the
// screen's resolution. The painter scales the layout to the device.
constexpr double kLayoutDpi = 96;

int px(double mm) {
    return std::max(1, static_cast<int>(mm * kLayoutDpi / 25.4 + 0.5));
}

// A two-column table, label | value, under a band with its heading. Result
// values are set in bold.
QString rowsTable(const char* heading, const std::vector<SheetRow>& rows, bool results) {
    if (rows.empty()) return {};
    // Inputs have the longer texts; results are short numbers.
    const int labelWidth = results ? 68 : 60;
    QString html = QString(
                       "<table width='100%' cellspacing='0' cellpadding='%1'>"
                       "<tr bgcolor='%2'><td colspan='2' class='band'>%3</td></tr>")
                       .arg(px(0.8))
                       .arg(kAccent)
                       .arg(heading);
    bool stripe = false;
    for (const SheetRow& row : rows) {
        const QString background = stripe ? QString(" bgcolor='%1'").arg(kStripe) : QString();
        html += QString("<tr%1><td width='%2%'>%3</td><td width='%4%'%5>%6</td></tr>")
                    .arg(background)
                    .arg(labelWidth)
                    .arg(text(row.label))
                    .arg(100 - labelWidth)
                    .arg(results ? " class='result'" : "", text(row.value));
        stripe = !stripe;
    }
    return html + "</table>";
}

// Inputs and results side by side, inputs on the left with more room for
// their longer labels and texts.
QString rowsBlock(const std::vector<SheetRow>& inputs, const std::vector<SheetRow>& results) {
    if (inputs.empty() && results.empty()) return {};
    return QString(
               "<table width='100%' cellspacing='0' cellpadding='0' style='margin-top: %1px;'><tr>"
               "<td width='55%' valign='top' style='padding-right: %2px;'>%3</td>"
               "<td width='45%' valign='top' style='padding-left: %2px;'>%4</td>"
               "</tr></table>")
        .arg(px(3))
        .arg(px(3))
        .arg(rowsTable(kInputsHeading, inputs, false), rowsTable(kResultsHeading, results, true));
}

// The picture scaled to fit its box, in proportion; none when there is no
// picture or it cannot be read.
QString pictureBlock(QTextDocument& document, const std::string& path) {
    if (path.empty()) return {};
    const QImage picture(QString::fromStdString(path));
    if (picture.isNull()) return {};
    const QSize box(px(kPictureWidthMm), px(kPictureHeightMm));
    const QSize shown = picture.size().scaled(box, Qt::KeepAspectRatio);
    document.addResource(QTextDocument::ImageResource, kPictureUrl, picture);
    return QString("<p align='center' style='margin-top: %4px;'><img src='%1' width='%2' height='%3'></p>")
        .arg(kPictureUrl.toString())
        .arg(shown.width())
        .arg(shown.height())
        .arg(px(3));
}

QString sectionHeading(const QString& heading) {
    return QString("<p class='section' style='margin-top: %1px;'>%2</p>").arg(px(5)).arg(heading);
}

QString sheetHtml(const CalculationSheet& sheet, QTextDocument& document) {
    const QString style = QString(
                              "body { color: %1; font-size: %2px; }"
                              "p { margin: 0; }"
                              ".program { color: %3; }"
                              ".title { color: %3; font-weight: bold; }"
                              ".caption { font-size: %4px; font-weight: bold; }"
                              ".meta-key { color: %3; font-weight: bold; }"
                              ".section { font-size: %5px; font-weight: bold; color: %3; }"
                              ".band { font-weight: bold; color: white; }"
                              "td { white-space: pre-wrap; }"
                              ".result { font-weight: bold; }"
                              ".message { white-space: pre-wrap; }")
                              .arg(kInk)
                              .arg(kBodyPx)
                              .arg(kAccent)
                              .arg(kCaptionPx)
                              .arg(kSectionPx);
    QString html = "<html><head><style>" + style + "</style></head><body>";

    // Header: the program and the kind of document, a rule, the caption and
    // what identifies this calculation.
    html += QString(
                "<table width='100%' cellspacing='0' cellpadding='0'><tr>"
                "<td class='program'>%1 %2</td><td align='right' class='title'>%3</td></tr></table><hr>")
                .arg(text(sheet.programName), text(sheet.programVersion), kSheetTitle);
    html += QString("<p class='caption' style='margin-top: %1px;'>%2</p>").arg(px(2.5)).arg(text(sheet.caption));
    QString meta;
    if (!sheet.fileName.empty()) {
        meta += QString("<span class='meta-key'>%1:</span> %2&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;")
                    .arg(kFileHeading, text(sheet.fileName));
    }
    meta += QString("<span class='meta-key'>%1:</span> %2").arg(kDateHeading, text(sheet.dateTime));
    html += QString("<p style='margin-top: %1px;'>%2</p>").arg(px(1)).arg(meta);

    html += pictureBlock(document, sheet.picturePath);
    html += rowsBlock(sheet.inputs, sheet.results);

    if (!sheet.messages.empty()) {
        html += sectionHeading(kMessagesHeading);
        html += "<ul style='-qt-list-indent: 1;'>";
        for (const std::string& message : sheet.messages) {
            html += QString("<li class='message' style='margin-top: %1px;'>%2</li>").arg(px(1)).arg(text(message));
        }
        html += "</ul>";
    }
    for (const SheetSection& section : sheet.dialogs) {
        html += sectionHeading(text(section.heading));
        html += rowsBlock(section.inputs, section.results);
    }
    return html + "</body></html>";
}

}  // namespace

void printSheet(const CalculationSheet& sheet, QPagedPaintDevice& device) {
    QTextDocument document;
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    QFont font("DejaVu Sans");
    font.setPixelSize(kBodyPx);
    document.setDefaultFont(font);
    document.setHtml(sheetHtml(sheet, document));

    // The printable area of the page in layout pixels. A sheet too long for
    // it is drawn smaller, laid out on a proportionally wider area so that
    // it still spans the page's width.
    const double toDevice = device.logicalDpiX() / kLayoutDpi;
    const QSizeF page(device.width() / toDevice, device.height() / toDevice);
    double scale = 1;
    for (;;) {
        document.setTextWidth(page.width() / scale);
        if (document.size().height() * scale <= page.height()) break;
        scale *= kShrinkFactor;
    }

    QPainter painter;
    if (!painter.begin(&device)) return;
    painter.scale(toDevice * scale, toDevice * scale);
    document.drawContents(&painter, QRectF(QPointF(0, 0), page / scale));
}

bool renderSheetToPdf(const CalculationSheet& sheet, const QString& pdfPath) {
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromStdString(sheet.caption));
        writer.setCreator(QString::fromStdString(sheet.programName + " " + sheet.programVersion));
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        printSheet(sheet, writer);
    }
    return file.error() == QFileDevice::NoError && file.commit();
}

void previewSheet(const CalculationSheet& sheet, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(sheet.caption));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString("%1 - %2").arg(kSheetTitle, QString::fromStdString(sheet.caption)));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&sheet](QPrinter* target) { printSheet(sheet, *target); });
    dialog.exec();
}

}  // namespace zedezuva
