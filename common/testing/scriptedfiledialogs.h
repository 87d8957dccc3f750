#pragma once

#include "filedialogs.h"

#include <QString>

#include <deque>
#include <vector>

// A save dialog for tests: answers from a script (an empty answer is Cancel) and records what
// was asked.
class ScriptedFileDialogs final : public FileDialogProvider
{
public:
    struct Asked
    {
        QString title;
        QString proposedPath;
        QString filter;
        QString defaultSuffix;
    };

    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;

    void answer(const QString &path) { m_answers.push_back(path); }
    void cancel() { m_answers.push_back(QString()); }

    const std::vector<Asked> &asked() const { return m_asked; }
    // Dialogs that found no scripted answer (and were cancelled).
    int unanswered() const { return m_unanswered; }

    QString saveFileName(const QString &title, const QString &proposedPath, const QString &filter,
                         const QString &defaultSuffix) override;

private:
    FileDialogProvider *m_previous;
    std::deque<QString> m_answers;
    std::vector<Asked> m_asked;
    int m_unanswered = 0;
};
