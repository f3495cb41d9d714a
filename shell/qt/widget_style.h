#pragma once

// How the window layer draws the forms' controls: text and background
// colours, captions that fit their buttons, and texts longer than their box.

#include <QColor>
#include <QPalette>

#include "shell/control.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace zedezuva {

// The colour of a background, taken from the application's own palette so
// that a colour once set on a widget never becomes its new "window" colour.
QColor backgroundColour(Background background);

// The red of a result's text: dark enough to be read on every background
// (a contrast of at least 4,5 : 1 even on the grey of red, green and blue 192).
QColor resultTextColour();

// The colour of a text box's text: red for a result, the palette's text
// colour otherwise.
QColor textColour(ControlStyle style);

// Gives the widget's `role` the colour of `background`; a button keeps the
// style's own face unless the form asks for another colour.
void setBackground(QWidget* widget, QPalette::ColorRole role, Background background);

// A caption wider than its button is drawn a little smaller, never below
// 6,5 pt, so that the whole text stays readable in the designed size.
void fitCaption(QAbstractButton* button);

// Scrolls a text box back to the beginning of its text, which it shows
// rather than the end when the text is longer than the box.
void showBeginning(QLineEdit* edit);

// Puts the whole text of a text box, or of the edit part of a list, into its
// tooltip when the text does not fit in the box, and takes the tooltip away
// when it does.
void tipWholeText(QLineEdit* edit);
void tipWholeText(QComboBox* box);

}  // namespace zedezuva
