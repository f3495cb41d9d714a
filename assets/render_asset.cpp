// render_asset: draws one SVG illustration into a raster picture at build time.
//
//   render_asset input.svg output.(jpg|png) width height
//
// The picture is filled white first, so JPEG output has no transparent
// areas and PNG output looks the same on any button face.

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

bool parseSize(const char* text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > 8192) {
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_asset input.svg output.(jpg|png) width height\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    if (!parseSize(argv[3], width) || !parseSize(argv[4], height)) {
        std::fprintf(stderr, "render_asset: bad size %s x %s\n", argv[3], argv[4]);
        return 2;
    }

    // Text inside the drawings needs the font database, which needs a
    // QGuiApplication; the offscreen platform works without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_asset: cannot read %s\n", argv[1]);
        return 1;
    }

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(Qt::white));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }

    const bool jpeg = output.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
                      output.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
    const int quality = jpeg ? 92 : -1;
    if (!image.save(output, jpeg ? "JPG" : "PNG", quality)) {
        std::fprintf(stderr, "render_asset: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
