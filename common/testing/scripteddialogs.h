#pragma once

#include "dialogs.h"

#include <QString>

#include <deque>
#include <functional>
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

    // Answers everything the script does not, e.g. from a random source.
    void answerRest(std::function<int(const Asked &)> messages,
                    std::function<QString(const Asked &)> inputs)
    {
        m_messageAnswerer = std::move(messages);
        m_inputAnswerer = std::move(inputs);
    }
    // Keeps only the last few dialogs asked, for runs of many thousands.
    void keepLast(std::size_t count) { m_keep = count; }

    const std::vector<Asked> &asked() const { return m_asked; }
    int unansweredInputs() const { return m_unansweredInputs; }
    void clear();

    int messageBox(const QString &text, int style, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title) override;

    // Save dialogs have answers of their own, used in order: the path chosen, an empty text for
    // Cancel. A save dialog with no scripted answer is cancelled and counted.
    void answerSaveFile(const QString &path) { m_saveFileAnswers.push_back(path); }
    const std::vector<SaveFileQuestion> &saveFilesAsked() const { return m_saveFilesAsked; }
    int unansweredSaveFiles() const { return m_unansweredSaveFiles; }
    QString saveFileName(const SaveFileQuestion &question) override;

private:
    DialogProvider *m_previous;
    std::deque<int> m_messageAnswers;
    std::deque<QString> m_inputAnswers;
    std::vector<Asked> m_asked;
    std::function<int(const Asked &)> m_messageAnswerer;
    std::function<QString(const Asked &)> m_inputAnswerer;
    std::size_t m_keep = 0;
    int m_unansweredInputs = 0;

    void record(const Asked &asked);

    std::deque<QString> m_saveFileAnswers;
    std::vector<SaveFileQuestion> m_saveFilesAsked;
    int m_unansweredSaveFiles = 0;
};
