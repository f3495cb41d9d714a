#include "shell/qt/widget_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace zedezuva {

namespace {

// The smallest size a caption is drawn at to fit its button.
constexpr double kSmallestCaptionPointSize = 6.5;

// The width a button needs to show its caption whole: a push button its
// text and frame, an option or check box its indicator and text.
int captionWidth(const QAbstractButton* button) {
    if (qobject_cast<const QPushButton*>(button)) return button->fontMetrics().horizontalAdvance(button->text()) + 4;
    return button->sizeHint().width();
}

}  // namespace

QColor backgroundColour(Background background) {
    const QPalette palette = QApplication::palette();
    switch (background) {
        case Background::ButtonFace: return palette.color(QPalette::Button);
        case Background::Grey: return QColor(0xC0, 0xC0, 0xC0);
        case Background::LightGrey: return QColor(0xE0, 0xE0, 0xE0);
        case Background::Yellow: return QColor(0xFF, 0xFF, 0xC0);
        case Background::Menu: return palette.color(QPalette::Window);
        case Background::Neutral: return QColor(0xF4, 0xF4, 0xF4);
        case Background::Window: break;
    }
    return palette.color(QPalette::Base);
}

void setBackground(QWidget* widget, QPalette::ColorRole role, Background background) {
    if (role == QPalette::Button && background == Background::Window) background = Background::ButtonFace;
    const QColor colour = backgroundColour(background);
    QPalette palette = widget->palette();
    if (palette.color(role) == colour) return;
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void fitCaption(QAbstractButton* button) {
    button->setFont(QFont());
    if (button->text().isEmpty()) return;
    QFont font = button->font();
    for (double size = font.pointSizeF(); captionWidth(button) > button->width() && size > kSmallestCaptionPointSize;) {
        size -= 0.5;
        font.setPointSizeF(size);
        button->setFont(font);
    }
}

}  // namespace zedezuva
