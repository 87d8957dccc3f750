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
}

int ScriptedDialogs::messageBox(const QString &text, int style, const QString &title)
{
    m_asked.push_back({Kind::Message, text, title, style});
    if (m_messageAnswers.empty())
        return MsgBoxAnswer::Ok;
    const int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title)
{
    m_asked.push_back({Kind::Input, prompt, title, 0});
    if (m_inputAnswers.empty()) {
        // An unscripted prompt would come back for ever; a "number" ends any such loop.
        ++m_unansweredInputs;
        return QStringLiteral("unanswered");
    }
    const QString answer = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    return answer;
}
