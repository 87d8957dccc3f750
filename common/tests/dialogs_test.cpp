/*
 * Checks the dialog functions together with the scripted provider that answers them in tests. The
 * free functions are called as a program calls them, and the ScriptedDialogs object alive at that
 * moment supplies the answers and keeps the record. Failures the script should raise are caught by
 * gtest's own failure macros, and the save tests cover how a file format is picked from path and
 * filter.
 */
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
    // InputBox was given no title, so the record shows the default one.
    EXPECT_EQ(dialogs.asked()[1].title, QStringLiteral("Orvik6"));
}

TEST(ScriptedDialogsTest, FailTheTestForAnUnusedAnswerOrAnUnexpectedDialog)
{
    // The macro wants exactly one non-fatal failure containing the given text. The script lives in
    // an inner block so that its destructor, which reports the unused answer, runs while the macro
    // is still listening.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(MsgBoxAnswer::Cancel);
        },
        "message box answer 2 was never asked for");
    // clear() reports the answer and empties the queue, so the destructor that follows adds no
    // second failure.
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
    // The inner comparison must hold too: an unscripted save dialog is cancelled and gives an
    // empty name, and a mismatch here would count as an extra failure.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(askSaveFileName({QStringLiteral("Сохранить"), QStringLiteral("a.png"),
                                       QString(), QStringLiteral("png")}),
                      QString());
        },
        "unexpected save dialog titled \"Сохранить\" at a.png");
    // The call still returns OK, which is 1, after the failure has been recorded.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(MsgBox(QStringLiteral("Выход?"), 17, QStringLiteral("Вы уверены?")), 1);
        },
        "unexpected message box titled \"Вы уверены?\": Выход?");
    // Accepting any message box does not loosen the rule for input boxes.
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
        // Takes over from the outer script inside this block. Its functions are used because both
        // of its queues are empty.
        ScriptedDialogs random;
        random.answerRest([](const ScriptedDialogs::Asked &) { return MsgBoxAnswer::Cancel; },
                          [](const ScriptedDialogs::Asked &) { return QStringLiteral("7"); });
        EXPECT_EQ(MsgBox(QStringLiteral("Отчёт")), MsgBoxAnswer::Cancel);
        EXPECT_EQ(InputBox(QStringLiteral("Введите")), QStringLiteral("7"));
    }
}

} // namespace

namespace {

// The format of a save of several filters: a typed suffix of one of them decides, else the
// filter selected; a suffix of none of them, or none at all, leaves it to the filter.
TEST(SaveFormat, FollowsTheTypedSuffixElseTheSelectedFilter)
{
    const QString csv = QStringLiteral("Текст CSV (*.csv)");
    const QString xlsx = QStringLiteral("Книга Excel (*.xlsx)");
    const SaveFileQuestion question{QStringLiteral("Сохранить"), QStringLiteral("т.csv"),
                                    csv + QStringLiteral(";;") + xlsx, QStringLiteral("csv")};
    EXPECT_EQ(saveFilters(question), (QStringList{csv, xlsx}));
    EXPECT_EQ(filterSuffix(xlsx), QStringLiteral("xlsx"));
    // A filter without a pattern in it has no suffix to offer.
    EXPECT_EQ(filterSuffix(QStringLiteral("Все файлы")), QString());

    struct Case
    {
        const char *path;
        QString filter;
        const char *suffix;
    };
    // The typed suffix wins when it belongs to one of the filters, in either case of letters:
    // таблица.XLSX with the CSV filter gives xlsx. Since .txt belongs to neither filter, the
    // selected one decides and gives xlsx. Only the last suffix counts, so .xlsx.bak is read as
    // .bak and falls back to csv.
    for (const Case &c : {Case{"/т/таблица.csv", csv, "csv"}, Case{"/т/таблица.xlsx", csv, "xlsx"},
                          Case{"/т/таблица.XLSX", csv, "xlsx"}, Case{"/т/таблица.csv", xlsx, "csv"},
                          Case{"/т/таблица.txt", xlsx, "xlsx"}, Case{"/т/таблица", csv, "csv"},
                          Case{"/т/таблица.xlsx.bak", csv, "csv"}})
        EXPECT_EQ(chosenSuffix(question, {QString::fromUtf8(c.path), c.filter}),
                  QString::fromUtf8(c.suffix))
            << c.path;
}

// Unless told otherwise, a scripted save dialog answers with the filter selected as it opens.
TEST(ScriptedDialogs, AnswersASaveWithTheFirstFilterUnlessTold)
{
    ScriptedDialogs dialogs;
    const SaveFileQuestion question{QStringLiteral("Сохранить"), QStringLiteral("т.csv"),
                                    QStringLiteral("Текст CSV (*.csv);;Книга Excel (*.xlsx)"),
                                    QStringLiteral("csv")};
    // Three answers for three questions, used in this order: filter left open, filter named, and
    // Cancel.
    dialogs.answerSaveFile(QStringLiteral("/т/а.csv"));
    dialogs.answerSaveFile(QStringLiteral("/т/б"), QStringLiteral("Книга Excel (*.xlsx)"));
    dialogs.answerSaveFile(QString());
    EXPECT_EQ(askSaveFile(question).filter, QStringLiteral("Текст CSV (*.csv)"));
    EXPECT_EQ(askSaveFile(question).filter, QStringLiteral("Книга Excel (*.xlsx)"));
    // A cancelled save carries no filter either, although the question offers two; the default is
    // filled in only for a chosen path.
    const SaveFileAnswer cancelled = askSaveFile(question);
    EXPECT_TRUE(cancelled.path.isEmpty());
    EXPECT_TRUE(cancelled.filter.isEmpty());
}

} // namespace
