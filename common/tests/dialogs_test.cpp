#include "dialogs.h"
#include "scripteddialogs.h"

#include "qtprinters.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(Dialogs, TitleDefaultsToTheProgramsTitleAndAnswersComeFromTheScript)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgBoxAnswer::Cancel);
    dialogs.answerInput(QStringLiteral("42"));
    EXPECT_EQ(MsgBox(QStringLiteral("Выход?"), 17, QStringLiteral("Вы уверены?")), 2);
    EXPECT_EQ(InputBox(QStringLiteral("Введите")), QStringLiteral("42"));
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].style, 17);
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Вы уверены?"));
    EXPECT_EQ(dialogs.asked()[1].kind, ScriptedDialogs::Kind::Input);
    EXPECT_EQ(dialogs.asked()[1].title, QStringLiteral("Orvik6"));
}

TEST(ScriptedDialogsTest, FailTheTestForAnUnusedAnswerOrAnUnexpectedDialog)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(MsgBoxAnswer::Cancel);
        },
        "message box answer 2 was never asked for");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerInput(QStringLiteral("550"));
            dialogs.clear();
        },
        "input box answer \"550\" was never asked for");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerSaveFile(QStringLiteral("рисунок.png"));
        },
        "save dialog answer \"рисунок.png\" was never asked for");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(askSaveFileName({QStringLiteral("Сохранить"), QStringLiteral("a.png"),
                                       QString(), QStringLiteral("png")}),
                      QString());
        },
        "unexpected save dialog titled \"Сохранить\" at a.png");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(MsgBox(QStringLiteral("Выход?"), 17, QStringLiteral("Вы уверены?")), 1);
        },
        "unexpected message box titled \"Вы уверены?\": Выход?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.acceptAnyMessage();
            InputBox(QStringLiteral("Введите"));
        },
        "unexpected input box titled \"Orvik6\": Введите");

    // Said to accept any message box, or answering the rest itself, the script fails nothing.
    ScriptedDialogs accepting;
    accepting.acceptAnyMessage();
    EXPECT_EQ(MsgBox(QStringLiteral("Отчёт")), MsgBoxAnswer::Ok);
    {
        ScriptedDialogs random;
        random.answerRest([](const ScriptedDialogs::Asked &) { return MsgBoxAnswer::Cancel; },
                          [](const ScriptedDialogs::Asked &) { return QStringLiteral("7"); });
        EXPECT_EQ(MsgBox(QStringLiteral("Отчёт")), MsgBoxAnswer::Cancel);
        EXPECT_EQ(InputBox(QStringLiteral("Введите")), QStringLiteral("7"));
    }
}

} // namespace
