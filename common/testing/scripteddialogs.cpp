/*
 * Answers the program's dialogs from queues that a test fills beforehand, and turns a mismatch
 * between script and dialogs into a non-fatal test failure. Each request is recorded first and
 * then takes the front of the queue for its kind; an empty queue leads to a fallback or a failure.
 * Answers left over are reported by clear() and by the destructor.
 */
#include "scripteddialogs.h"

#include <gtest/gtest.h>

namespace {

const char *kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return "message box";
    case ScriptedDialogs::Kind::Input:
        return "input box";
    }
    // Reached only for a value outside the enumerators.
    return "dialog";
}

std::string answerText(int answer)
{
    return std::to_string(answer);
}

std::string answerText(const QString &answer)
{
    return '"' + answer.toStdString() + '"';
}

std::string answerText(const SaveFileAnswer &answer)
{
    // The failure text names the path alone, so a scripted Cancel shows up as an empty pair of
    // quotes.
    return answerText(answer.path);
}

} // namespace

ScriptedDialogs::ScriptedDialogs() = default;

ScriptedDialogs::~ScriptedDialogs()
{
    failUnusedAnswers();
}

void ScriptedDialogs::clear()
{
    // Has to come before the queues are emptied, or unused answers would vanish unreported. The
    // answerers, the accept-any flag and the keep limit survive a clear.
    failUnusedAnswers();
    m_messageAnswers.clear();
    m_inputAnswers.clear();
    m_asked.clear();
    m_saveFileAnswers.clear();
    m_saveFilesAsked.clear();
}

void ScriptedDialogs::record(const Asked &asked)
{
    // Makes room for one more: with a limit of 3 and 5 dialogs recorded, 5 - 3 + 1 = 3 go, and the
    // new one brings the record back to 3. A limit of 0 keeps everything.
    if (m_keep > 0 && m_asked.size() >= m_keep)
        m_asked.erase(m_asked.begin(),
                      m_asked.begin() + std::ptrdiff_t(m_asked.size() - m_keep + 1));
    m_asked.push_back(asked);
}

void ScriptedDialogs::failUnexpected(const Asked &asked)
{
    ADD_FAILURE() << "unexpected " << kindName(asked.kind) << " titled \""
                  << asked.title.toStdString() << "\": " << asked.text.toStdString();
}

void ScriptedDialogs::failUnusedAnswers() const
{
    failUnused("message box", m_messageAnswers);
    failUnused("input box", m_inputAnswers);
    failUnused("save dialog", m_saveFileAnswers);
}

template<typename Answer>
void ScriptedDialogs::failUnused(const char *what, const std::deque<Answer> &answers)
{
    for (const Answer &answer : answers)
        ADD_FAILURE() << "scripted " << what << " answer " << answerText(answer)
                      << " was never asked for";
}

int ScriptedDialogs::messageBox(const QString &text, int style, const QString &title)
{
    const Asked asked{Kind::Message, text, title, style};
    record(asked);
    if (m_messageAnswers.empty()) {
        // The answerer outranks the accept-any flag. OK is returned even after a failure, because
        // ADD_FAILURE does not stop the test.
        if (m_messageAnswerer)
            return m_messageAnswerer(asked);
        if (!m_acceptAnyMessage)
            failUnexpected(asked);
        return MsgBoxAnswer::Ok;
    }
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
        failUnexpected(asked);
        // An unscripted prompt would come back for ever; a "number" ends any such loop.
        return QStringLiteral("unanswered");
    }
    const QString answer = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    return answer;
}

SaveFileAnswer ScriptedDialogs::saveFile(const SaveFileQuestion &question)
{
    m_saveFilesAsked.push_back(question);
    if (m_saveFileAnswers.empty()) {
        ADD_FAILURE() << "unexpected save dialog titled \"" << question.title.toStdString()
                      << "\" at " << question.proposedPath.toStdString();
        return {};
    }
    SaveFileAnswer answer = m_saveFileAnswers.front();
    m_saveFileAnswers.pop_front();
    // Cancel drops a scripted filter as well.
    if (answer.path.isEmpty())
        return {};
    // A question without filters leaves this empty, since value(0) tolerates an empty list.
    if (answer.filter.isEmpty())
        answer.filter = saveFilters(question).value(0);
    return answer;
}
