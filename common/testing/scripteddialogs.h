#pragma once

#include "dialogs.h"

#include <QString>

#include <deque>
#include <vector>

// A dialog provider for tests: answers from a script and records every dialog asked for.
class ScriptedDialogs final : public DialogProvider
{
public:
    enum class Kind { Message, Input };
    struct Asked
    {
        Kind kind;
        QString text;
        QString title;
        int style;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers are used in order; a message box with no scripted answer gets OK, an input box with
    // none fails the test through unansweredInputs().
    void answerMessage(int answer) { m_messageAnswers.push_back(answer); }
    void answerInput(const QString &text) { m_inputAnswers.push_back(text); }

    const std::vector<Asked> &asked() const { return m_asked; }
    int unansweredInputs() const { return m_unansweredInputs; }
    void clear();

    int messageBox(const QString &text, int style, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title) override;

private:
    DialogProvider *m_previous;
    std::deque<int> m_messageAnswers;
    std::deque<QString> m_inputAnswers;
    std::vector<Asked> m_asked;
    int m_unansweredInputs = 0;
};
