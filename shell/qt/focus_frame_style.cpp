#include "shell/qt/focus_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace zedezuva {

namespace {

constexpr int kFocusFrameWidth = 2;

void drawFocusFrame(const QStyleOption* option, QPainter* painter, const QRect& rect) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    QPen pen(option->palette.color(QPalette::Highlight), kFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    // The pen is centred on the line: half of it inside each edge.
    const double inset = kFocusFrameWidth / 2.0;
    painter->drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

}  // namespace

void FocusFrameStyle::install() {
    if (qobject_cast<FocusFrameStyle*>(QApplication::style())) return;
    QApplication::setStyle(new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name())));
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    // Where the style marks the focus of an option, check box or list entry,
    // whether the focus came from the keyboard or the mouse; a push button's
    // frame goes round the whole button.
    if (element == PE_FrameFocusRect) {
        if (!qobject_cast<const QPushButton*>(widget)) drawFocusFrame(option, painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A framed text field; the edit part of a list is framed by its list.
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame && frame->lineWidth > 0) drawFocusFrame(option, painter, option->rect);
    }
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) drawFocusFrame(option, painter, option->rect);
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && (option->state & State_HasFocus)) drawFocusFrame(option, painter, option->rect);
}

}  // namespace zedezuva
