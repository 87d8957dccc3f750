#include "scripteddialogs.h"

ScriptedDialogs::ScriptedDialogs() : m_previous(setDialogProvider(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogProvider(m_previous);
}

void ScriptedDialogs::clear()
{
    m_messageAnswers.clear();
    m_inputAnswers.clear();
    m_asked.clear();
    m_unansweredInputs = 0;
    m_saveFileAnswers.clear();
    m_saveFilesAsked.clear();
    m_unansweredSaveFiles = 0;
}

void ScriptedDialogs::record(const Asked &asked)
{
    if (m_keep > 0 && m_asked.size() >= m_keep)
        m_asked.erase(m_asked.begin(),
                      m_asked.begin() + std::ptrdiff_t(m_asked.size() - m_keep + 1));
    m_asked.push_back(asked);
}

int ScriptedDialogs::messageBox(const QString &text, int style, const QString &title)
{
    const Asked asked{Kind::Message, text, title, style};
    record(asked);
    if (m_messageAnswers.empty())
        return m_messageAnswerer ? m_messageAnswerer(asked) : MsgBoxAnswer::Ok;
    const int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title)
{
    const Asked asked{Kind::Input, prompt, title, 0};
    record(asked);
    if (m_inputAnswers.empty() && m_inputAnswerer)
        return m_inputAnswerer(asked);
    if (m_inputAnswers.empty()) {
        // An unscripted prompt would come back for ever; a "number" ends any such loop.
        ++m_unansweredInputs;
        return QStringLiteral("unanswered");
    }
    const QString answer = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::saveFileName(const SaveFileQuestion &question)
{
    m_saveFilesAsked.push_back(question);
    if (m_saveFileAnswers.empty()) {
        ++m_unansweredSaveFiles;
        return QString();
    }
    const QString path = m_saveFileAnswers.front();
    m_saveFileAnswers.pop_front();
    return path;
}
