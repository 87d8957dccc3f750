#include "dialogs.h"

#include "raster.h"

#include <QtGlobal>

namespace {

QString &storedProgramTitle()
{
    static QString title;
    return title;
}

DialogProvider *&currentProvider()
{
    static DialogProvider *provider = nullptr;
    return provider;
}

DialogProvider *&standardProvider()
{
    static DialogProvider *provider = nullptr;
    return provider;
}

DialogProvider &provider()
{
    DialogProvider *installed = currentProvider();
    if (!installed)
        installed = standardProvider();
    if (!installed)
        qFatal("A dialog was asked for before the program's dialogs were set up");
    return *installed;
}

QString titleOrProgramTitle(const QString &title)
{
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

DialogProvider *setDialogProvider(DialogProvider *replacement)
{
    DialogProvider *previous = currentProvider();
    currentProvider() = replacement;
    return previous;
}

int MsgBox(const QString &text, int style, const QString &title)
{
    Raster::flushAll();
    return provider().messageBox(text, style, titleOrProgramTitle(title));
}

QString InputBox(const QString &prompt, const QString &title)
{
    Raster::flushAll();
    return provider().inputBox(prompt, titleOrProgramTitle(title));
}

QString DialogProvider::saveFileName(const SaveFileQuestion &)
{
    return QString();
}

QString askSaveFileName(const SaveFileQuestion &question)
{
    Raster::flushAll();
    return provider().saveFileName(question);
}
