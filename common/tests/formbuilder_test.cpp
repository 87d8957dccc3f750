/*
 * Builds real widgets from constant rows of name, caption and place, and compares each widget with
 * its row. Places are given in twips and checked in pixels at 15 twips to a pixel. The label is
 * made before the box because the box is tied to it, and the drawing surface has a test of its own
 * for focus and size.
 */
#include "commandbutton.h"
#include "drawingsurface.h"
#include "formbuilder.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace {

// Rows whose twips are not whole pixels: every control is placed at the rounded pixels.
constexpr FormControl Caption{"Label2", "Введите y1 ", 240, 840, 1005, 405};
// Lands at pixel (88, 56) with a size of 89 by 25: 1320 / 15, 840 / 15, 1335 / 15 and 375 / 15.
constexpr FormControl Field{"y1", "20", 1320, 840, 1335, 375};
constexpr FormControl Option{"OptSin", "y=Sin(x)", 120, 840, 1095, 255};
constexpr FormControl Button{"График1", "нарисовать график №1", 120, 5760, 1215, 735};
constexpr FormControl Picture{"График", "", 3240, 240, 6000, 8000};

TEST(FormBuilder, EveryControlCarriesTheNameCaptionAndPlaceOfItsRow)
{
    QWidget form;
    QLabel *label = makeLabel(&form, Caption);
    // Passing the label links the two: the box takes its accessible name from the label's text,
    // and the label gets the box as its buddy.
    QLineEdit *box = makeBox(&form, Field, label);
    QRadioButton *option = makeOption(&form, Option);
    CommandButton *button = makeButton(&form, Button);
    const struct
    {
        QWidget *control;
        const FormControl &row;
        QString text;
        QString accessibleName;
    } cases[] = {
        {label, Caption, label->text(), QStringLiteral("Введите y1 ")},
        {box, Field, box->text(), QStringLiteral("Введите y1")},
        {option, Option, option->text(), QStringLiteral("y=Sin(x)")},
        {button, Button, button->text(), QStringLiteral("нарисовать график №1")},
    };
    for (const auto &c : cases) {
        // Names the row in a failure, since the checks below are the same for all four controls.
        SCOPED_TRACE(c.row.name);
        EXPECT_EQ(c.control->parent(), &form);
        EXPECT_EQ(c.control->objectName(), QString::fromUtf8(c.row.name));
        EXPECT_EQ(c.text, QString::fromUtf8(c.row.caption));
        EXPECT_EQ(c.control->accessibleName(), c.accessibleName);
        EXPECT_EQ(c.control->geometry(),
                  QRect(qRound(c.row.left / 15), qRound(c.row.top / 15), qRound(c.row.width / 15),
                        qRound(c.row.height / 15)));
    }
    EXPECT_EQ(label->buddy(), box);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// The programs differ in how a picture takes the focus: the builder does as it is told.
TEST(FormBuilder, SurfaceTakesTheFocusAsItsWindowSays)
{
    QWidget form;
    for (const Qt::FocusPolicy focus : {Qt::ClickFocus, Qt::StrongFocus}) {
        DrawingSurface *surface = makeSurface(&form, Picture, focus);
        EXPECT_EQ(surface->focusPolicy(), focus);
        EXPECT_EQ(surface->objectName(), QStringLiteral("График"));
        EXPECT_EQ(surface->accessibleName(), QStringLiteral("График"));
        // The height is rounded up here: 8000 / 15 is 533.33 and 534 is expected, where qRound, as
        // used for the other controls, would give 533. The remaining values divide evenly.
        EXPECT_EQ(surface->geometry(), QRect(216, 16, 400, 534));
    }
}

} // namespace
