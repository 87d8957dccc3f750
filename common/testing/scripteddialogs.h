#pragma once

#include "dialogs.h"
#include "scopedreplacement.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// A dialog provider for tests: answers from a script and records every dialog asked for. It
// stands in for the program's dialogs while it lives.
//
// The script is strict. A dialog that it has no answer for fails the test as it is asked, and an
// answer still unused when the script ends (or is cleared) fails it then: a test says every
// dialog it expects, and no more. A test that does not care which message boxes come says so
// with acceptAnyMessage(); answerRest() answers everything unscripted from the test's own source.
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

    // Answers are used in order, each queue for its own kind of dialog.
    void answerMessage(int answer) { m_messageAnswers.push_back(answer); }
    void answerInput(const QString &text) { m_inputAnswers.push_back(text); }

    // A message box with no scripted answer gets OK instead of failing the test.
    void acceptAnyMessage() { m_acceptAnyMessage = true; }
    // Answers everything the script does not, e.g. from a random source; an empty function
    // makes that kind strict again.
    void answerRest(std::function<int(const Asked &)> messages,
                    std::function<QString(const Asked &)> inputs)
    {
        m_messageAnswerer = std::move(messages);
        m_inputAnswerer = std::move(inputs);
    }
    // Keeps only the last few dialogs asked, for runs of many thousands.
    void keepLast(std::size_t count) { m_keep = count; }

    const std::vector<Asked> &asked() const { return m_asked; }
    // Fails the test for every answer not used so far, then forgets the script and the record.
    void clear();

    int messageBox(const QString &text, int style, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title) override;

    // Save dialogs have answers of their own, used in order: the path chosen, an empty text for
    // Cancel, and the filter selected (none: the first of the question's, as the dialog opens).
    // A save dialog with no scripted answer fails the test and is cancelled.
    void answerSaveFile(const QString &path, const QString &filter = QString())
    {
        m_saveFileAnswers.push_back({path, filter});
    }
    const std::vector<SaveFileQuestion> &saveFilesAsked() const { return m_saveFilesAsked; }
    SaveFileAnswer saveFile(const SaveFileQuestion &question) override;

private:
    std::deque<int> m_messageAnswers;
    std::deque<QString> m_inputAnswers;
    std::vector<Asked> m_asked;
    std::function<int(const Asked &)> m_messageAnswerer;
    std::function<QString(const Asked &)> m_inputAnswerer;
    bool m_acceptAnyMessage = false;
    std::size_t m_keep = 0;

    void record(const Asked &asked);
    // Fails the test for a dialog the script has no answer for.
    static void failUnexpected(const Asked &asked);
    // Fails the test for the answers left in every queue; each answer queue is checked here.
    void failUnusedAnswers() const;
    template<typename Answer>
    static void failUnused(const char *what, const std::deque<Answer> &answers);

    std::deque<SaveFileAnswer> m_saveFileAnswers;
    std::vector<SaveFileQuestion> m_saveFilesAsked;
    ScopedReplacement<DialogProvider> m_installed{*this};
};
