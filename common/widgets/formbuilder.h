#pragma once

#include "formcontrol.h"

#include <QString>
#include <Qt>

class CommandButton;
class DrawingSurface;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The one way both programs build the controls of a form from the rows of its table. Every
// control is named after its row, the name that the handlers, the accessibility tools and the
// tests know it by, and placed at the row's position and size in twips, rounded to logical
// pixels.

// Names the control after the row and places it there.
void placeAsDesigned(QWidget *control, const FormControl &row);
template<typename Control> Control *placed(Control *control, const FormControl &row)
{
    placeAsDesigned(control, row);
    return control;
}

// A caption, wrapped at word boundaries and set at the top left, that the accessibility tools
// read by its text.
QLabel *makeLabel(QWidget *parent, const FormControl &row);

// A text box holding the row's initial text, reached through its label's mnemonic and read by
// the label's text.
QLineEdit *makeBox(QWidget *parent, const FormControl &row, QLabel *label);

// An option button read by its caption.
QRadioButton *makeOption(QWidget *parent, const FormControl &row);

// A command button, its caption wrapped to the button's width.
CommandButton *makeButton(QWidget *parent, const FormControl &row);

// A drawing surface of the row's size, read by its name. How it takes the focus differs between
// the programs, so each says it.
DrawingSurface *makeSurface(QWidget *parent, const FormControl &row, Qt::FocusPolicy focus);
