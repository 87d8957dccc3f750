/*
 * Takes the place of the file dialog provider while it lives; a question without an answer is
 * counted and cancelled, not failed.
 */
#include "scriptedfiledialogs.h"

ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(setFileDialogProvider(this)) {}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    // Nested instances must go in reverse order, or a destroyed provider could be reinstalled.
    setFileDialogProvider(m_previous);
}

QString ScriptedFileDialogs::saveFileName(const QString &title, const QString &proposedPath,
                                          const QString &filter, const QString &defaultSuffix)
{
    m_asked.push_back({title, proposedPath, filter, defaultSuffix});
    if (m_answers.empty()) {
        ++m_unanswered;
        return QString();
    }
    QString path = m_answers.front();
    m_answers.pop_front();
    return path;
}
