#pragma once

// The program's widget style: the platform's own, with a keyboard focus that
// is clearly visible on every control.

#include <QProxyStyle>

namespace zedezuva {

// Draws the keyboard focus of every control as a frame two pixels wide in the
// palette's highlight colour: around a push button, text field or list, and
// where the style marks the focus of an option, check box or list entry.
class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Makes this the application's style, on top of the style it has.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace zedezuva
