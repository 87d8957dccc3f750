#pragma once

#include "dialogs.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

// The Russian reason for a failed file operation, from its error number (errno), the same in every
// locale. A rare error the program has no words for is named by its number and the system's text.
QString fileErrorReason(int error);

// Writes the file whole or not at all: an existing file is replaced only once the new contents
// are complete, and a failure leaves nothing behind. A failure is reported in a message box that
// names the file and the reason; the result says whether the file was written.
bool writeWholeFile(const QString &path, const QByteArray &contents);

// The folder the next save dialog opens in: the folder of the last save since the program
// started, else the documents folder, else the home folder. The programs keep nothing after they
// close, so every run starts afresh.
QString saveFolder();

// Makes the folder of a file just saved the one that the next save dialog opens in.
void rememberSaveFolder(const QString &savedPath);

// What the contents of a save throw when they cannot be made, e.g. for want of a temporary file:
// the save is reported as failed for the reason given, and nothing is written.
class SaveContentsFailure : public std::exception
{
public:
    explicit SaveContentsFailure(const QString &reason) : m_reason(reason) {}
    QString reason() const { return m_reason; }
    const char *what() const noexcept override { return "the contents of a save failed"; }

private:
    QString m_reason;
};

// The one save path of every export, whatever it writes: asks where to save, proposing
// question.proposedPath (a bare file name is proposed in saveFolder()), then writes what
// `contents` makes, whole or not at all. Nothing is written when the dialog is cancelled.
// `contents` is called after the dialog and before the file is touched, so an error it raises
// leaves no file (a SaveContentsFailure is reported as the save's failure). The result says whether
// a file was written.
bool saveThroughDialog(const SaveFileQuestion &question,
                       const std::function<QByteArray()> &contents);
// The same for a question of several formats: `contents` makes the bytes of the format chosen,
// given as the suffix of its filter (chosenSuffix).
bool saveThroughDialog(const SaveFileQuestion &question,
                       const std::function<QByteArray(const QString &suffix)> &contents);
