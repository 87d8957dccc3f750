/*
 * Gives an application its texts, fonts, style, title and dialogs in one call, and makes the
 * design's fonts. The family functions supply both the names fonts are made with and the keys of
 * the substitution table, so the two cannot drift apart.
 */
#include "application.h"

#include "dialogs.h"
#include "qtdialogs.h"
#include "qttranslation.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTranslator>

QString sansSerifFamily()
{
    return QStringLiteral("MS Sans Serif");
}

QString serifFamily()
{
    return QStringLiteral("MS Serif");
}

QString romanFamily()
{
    return QStringLiteral("PanRoman");
}

QFont designFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setUpApplication(QApplication &app, const QString &title)
{
    // The application is the translator's parent and deletes it, so nothing here keeps the
    // pointer.
    installRussianQtTexts(*new QTranslator(&app));

    QFont::insertSubstitutions(sansSerifFamily(),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        serifFamily(), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(
        romanFamily(), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});

    // An unknown style name gives null, and the style in use then stays.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QFont font(sansSerifFamily());
    // At 96 dpi this is 8.25 * 96 / 72 = 11 pixels.
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    setProgramTitle(title);
    setStandardDialogProvider(&qtDialogs());
}
