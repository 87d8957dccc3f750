#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The Russian reason for a failed file operation, from the text Qt gives for it (which names
// the common system errors in English when no translation has them).
QString fileErrorReason(const QString &qtErrorText);

// Writes the file whole or not at all: an existing file is replaced only once the new contents
// are complete, and a failure leaves nothing behind. A failure is reported in a message box that
// names the file and the reason; the result says whether the file was written.
bool writeWholeFile(const QString &path, const QByteArray &contents);

struct SaveRequest
{
    QString title;        // of the save dialog
    QString proposedName; // file name proposed in the remembered folder
    QString filter;       // e.g. "Рисунки PNG (*.png)"
    QString defaultSuffix;
};

// The folder the next save dialog opens in: the folder of the last save (remembered between runs
// and shared by both programs), else the documents folder, else the home folder.
QString saveFolder();

// Makes the folder of a file just saved the one that the next save dialog opens in.
void rememberSaveFolder(const QString &savedPath);

// Asks where to save, proposing the name in saveFolder(), then writes what `contents` makes, whole
// or not at all. Nothing is written when the dialog is cancelled. `contents` is called after the
// dialog and before the file is touched, so an error it raises leaves no file. The result says
// whether a file was written.
bool saveThroughDialog(const SaveRequest &request, const std::function<QByteArray()> &contents);
