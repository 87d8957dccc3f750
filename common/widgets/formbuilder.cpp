/*
 * Turns the rows of a form's table into widgets: each maker creates its control as a child of the
 * given parent, which then owns it, and most hand it to placed() for its name and geometry. The
 * surface maker does this itself, because its size belongs to the raster. A box needs its label
 * made first, since it takes its accessible name and its mnemonic from that label.
 */
#include "formbuilder.h"

#include "commandbutton.h"
#include "drawingsurface.h"
#include "twipsmapper.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void placeAsDesigned(QWidget *control, const FormControl &row)
{
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
}

QLabel *makeLabel(QWidget *parent, const FormControl &row)
{
    auto *label = placed(new QLabel(row.captionText(), parent), row);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName(label->text());
    return label;
}

QLineEdit *makeBox(QWidget *parent, const FormControl &row, QLabel *label)
{
    auto *box = placed(new QLineEdit(row.captionText(), parent), row);
    box->setAccessibleName(label->text().trimmed());
    label->setBuddy(box);
    return box;
}

QRadioButton *makeOption(QWidget *parent, const FormControl &row)
{
    auto *option = placed(new QRadioButton(row.captionText(), parent), row);
    option->setAccessibleName(option->text());
    return option;
}

CommandButton *makeButton(QWidget *parent, const FormControl &row)
{
    return placed(new CommandButton(row.captionText(), parent), row);
}

// A surface keeps the size its raster was made with; only its position comes from the row.
DrawingSurface *makeSurface(QWidget *parent, const FormControl &row, Qt::FocusPolicy focus)
{
    auto *surface = new DrawingSurface(row.width, row.height, parent);
    surface->setObjectName(QString::fromUtf8(row.name));
    surface->setAccessibleName(surface->objectName());
    // Only the corner is used, so the zero width and height do not matter; the position still goes
    // through the same conversion as that of other controls.
    surface->move(twipsRect(row.left, row.top, 0, 0).topLeft());
    surface->setFocusPolicy(focus);
    return surface;
}
