#include "application.h"

#include "dialogs.h"
#include "qtdialogs.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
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

void setUpApplication(QApplication &app, const QString &title)
{
    auto *translator = new QTranslator(&app);
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), translations))
        QCoreApplication::installTranslator(translator);

    QFont::insertSubstitutions(sansSerifFamily(),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        serifFamily(), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("PanRoman"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("DejaVu Serif")});

    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QFont font(sansSerifFamily());
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    setProgramTitle(title);
    setStandardDialogProvider(&qtDialogs());
}
