#pragma once

// How the window layer draws the forms' controls: background colours and
// captions that fit their buttons.

#include <QColor>
#include <QPalette>

#include "shell/control.h"

class QAbstractButton;
class QWidget;

namespace zedezuva {

// The colour of a background, taken from the application's own palette so
// that a colour once set on a widget never becomes its new "window" colour.
QColor backgroundColour(Background background);

// Gives the widget's `role` the colour of `background`; a button keeps the
// style's own face unless the form asks for another colour.
void setBackground(QWidget* widget, QPalette::ColorRole role, Background background);

// A caption wider than its button is drawn a little smaller, never below
// 6,5 pt, so that the whole text stays readable in the designed size.
void fitCaption(QAbstractButton* button);

}  // namespace zedezuva
