#include "dialogs.h"

#include "beforewaiting.h"
#include "scopedreplacement.h"

#include <QtGlobal>

namespace {

QString &storedProgramTitle()
{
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

QString DialogProvider::saveFileName(const SaveFileQuestion &)
{
    return QString();
}

QString askSaveFileName(const SaveFileQuestion &question)
{
    beforeWaiting();
    return provider().saveFileName(question);
}
