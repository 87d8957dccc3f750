#pragma once

#include <QString>

// Where the save dialog comes from. The programs use Qt's file dialog; tests install a provider
// that answers from a script and records what was asked.
class FileDialogProvider
{
public:
    virtual ~FileDialogProvider() = default;
    // The path chosen, or an empty text when the dialog was cancelled. The dialog opens at
    // proposedPath (a folder and a file name) and adds defaultSuffix to a name typed without one.
    virtual QString saveFileName(const QString &title, const QString &proposedPath,
                                 const QString &filter, const QString &defaultSuffix) = 0;
};

// Installs a provider (nullptr brings back Qt's dialog); returns the one it replaces.
FileDialogProvider *setFileDialogProvider(FileDialogProvider *provider);

// Asks where to save a file, proposing the name in the folder of the last save (remembered
// between runs). Returns the path chosen, or an empty text when the user cancelled.
QString askSaveFileName(const QString &title, const QString &proposedName, const QString &filter,
                        const QString &defaultSuffix);

// Makes the folder of a file just saved the one that the next save dialog opens in.
void rememberSaveFolder(const QString &savedPath);
