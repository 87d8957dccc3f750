/*
 * Routes each dialog request to whichever provider is in force, after putting pending drawing on
 * the screen. A replacement is looked up anew at each request and goes before the standard
 * provider, which must be set before the first dialog unless a replacement is installed. The
 * suffix helpers then work out the file format from the answer.
 */
#include "dialogs.h"

#include "beforewaiting.h"
#include "scopedreplacement.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace {

QString &storedProgramTitle()
{
    // Built on first use, so it is ready even if called during static initialisation.
    static QString title;
    return title;
}

DialogProvider *&standardProvider()
{
    static DialogProvider *provider = nullptr;
    return provider;
}

DialogProvider &provider()
{
    if (DialogProvider *installed = Replaceable<DialogProvider>::replacement())
        return *installed;
    if (!standardProvider())
        qFatal("A dialog was asked for before the program's dialogs were set up");
    return *standardProvider();
}

QString titleOrProgramTitle(const QString &title)
{
    // Resolved here, before the provider is called, so providers receive the program's title in
    // place of an empty one.
    return title.isEmpty() ? programTitle() : title;
}

} // namespace

void setProgramTitle(const QString &title)
{
    storedProgramTitle() = title;
}

QString programTitle()
{
    return storedProgramTitle();
}

void setStandardDialogProvider(DialogProvider *standard)
{
    standardProvider() = standard;
}

int MsgBox(const QString &text, int style, const QString &title)
{
    beforeWaiting();
    return provider().messageBox(text, style, titleOrProgramTitle(title));
}

QString InputBox(const QString &prompt, const QString &title)
{
    beforeWaiting();
    return provider().inputBox(prompt, titleOrProgramTitle(title));
}

SaveFileAnswer DialogProvider::saveFile(const SaveFileQuestion &)
{
    return {};
}

QString askSaveFileName(const SaveFileQuestion &question)
{
    return askSaveFile(question).path;
}

SaveFileAnswer askSaveFile(const SaveFileQuestion &question)
{
    beforeWaiting();
    return provider().saveFile(question);
}

QStringList saveFilters(const SaveFileQuestion &question)
{
    return question.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

QString filterSuffix(const QString &filter)
{
    // Takes the first pattern only: "Images (*.png *.jpg)" gives "png", and "All (*)" gives an
    // empty text.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^ ;)]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString chosenSuffix(const SaveFileQuestion &question, const SaveFileAnswer &answer)
{
    for (const QString &filter : saveFilters(question)) {
        const QString suffix = filterSuffix(filter);
        // The dot is part of the comparison: "a.XLSX" matches "xlsx" but "axlsx" doesn't. An empty
        // suffix is skipped, as it would match a name that merely ends in a dot.
        if (!suffix.isEmpty() &&
            answer.path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
            return suffix;
    }
    return filterSuffix(answer.filter);
}
