#include "shell/qt/widget_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace zedezuva {

namespace {

// The smallest size a caption is drawn at to fit its button.
constexpr double kSmallestCaptionPointSize = 6.5;

// The room a text box keeps between its frame and its text on each side,
// and beside its text for the cursor.
constexpr int kLineEditTextMargin = 2;
constexpr int kLineEditCursorRoom = 2;

// The width a button needs to show its caption whole: a push button its
// text and frame, an option or check box its indicator and text.
int captionWidth(const QAbstractButton* button) {
    if (qobject_cast<const QPushButton*>(button)) return button->fontMetrics().horizontalAdvance(button->text()) + 4;
    return button->sizeHint().width();
}

// Puts the whole text of `edit` into the tooltip of `box` when it is wider
// than `width` less the text box's margins, and takes the tooltip away when
// it is not.
void tipWholeText(QWidget* box, const QLineEdit* edit, int width) {
    const QMargins margins = edit->textMargins();
    const int room = width - 2 * kLineEditTextMargin - margins.left() - margins.right() - kLineEditCursorRoom;
    const QString tip = edit->fontMetrics().horizontalAdvance(edit->text()) > room ? edit->text() : QString();
    if (box->toolTip() != tip) box->setToolTip(tip);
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

QColor resultTextColour() {
    return QColor(0x99, 0x00, 0x00);
}

QColor textColour(ControlStyle style) {
    return style == ControlStyle::Result ? resultTextColour() : QApplication::palette().color(QPalette::Text);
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

void showBeginning(QLineEdit* edit) {
    edit->setCursorPosition(0);
}

void tipWholeText(QLineEdit* edit) {
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    tipWholeText(edit, edit, edit->width() - 2 * frame);
}

void tipWholeText(QComboBox* box) {
    // The edit part's place in its list, which it takes only when the list
    // is first shown.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    if (const QLineEdit* edit = box->lineEdit()) tipWholeText(box, edit, field.width());
}

}  // namespace zedezuva
