/*
 * Checks the wrapper that runs an event handler's body and turns a RuntimeError into a message
 * box. Scripted dialogs supply the answers in advance and keep a record of what was asked, which
 * the tests then read.
 */
#include "dialogs.h"
#include "numbers.h"
#include "raster.h"
#include "runtimeerror.h"
#include "scripteddialogs.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(RunHandler, StopsAtTheErrorReportsItByNameAndKeepsWhatWasDone)
{
    ScriptedDialogs dialogs;
    // The answer is queued before the handler runs, because the report is made inside runHandler.
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    Raster surface(1500, 1500);
    int reached = 0;
    runHandler([&] {
        surface.Line(0, 0, 1499, 0, Colours::Red);
        reached = 1;
        // Throws, so the assignment after it is not reached. The line drawn before it stays on the
        // surface: nothing is rolled back.
        checkedDivide(1, 0);
        reached = 2;
    });
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(surface.Point(100, 0), 255);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const ScriptedDialogs::Asked &report = dialogs.asked()[0];
    EXPECT_EQ(report.kind, ScriptedDialogs::Kind::Message);
    EXPECT_TRUE(report.text.contains(QStringLiteral("Деление на ноль")))
        << report.text.toStdString();
    EXPECT_EQ(report.style, MsgBoxStyle::Critical);
    EXPECT_EQ(report.title, QStringLiteral("Orvik6"));

    // A handler that ends normally opens no dialog, so the count stays at one.
    runHandler([] {});
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST(RunHandler, EveryErrorHasItsOwnRussianName)
{
    ScriptedDialogs dialogs;
    const RuntimeErrorKind kinds[] = {RuntimeErrorKind::TypeMismatch, RuntimeErrorKind::Overflow,
                                      RuntimeErrorKind::InvalidArgument,
                                      RuntimeErrorKind::DivisionByZero,
                                      RuntimeErrorKind::IndexOutOfRange};
    for (RuntimeErrorKind kind : kinds) {
        // One answer per round, matching the single report each error makes.
        dialogs.answerMessage(MsgBoxAnswer::Ok);
        runHandler([kind] { raiseRuntimeError(kind); });
    }
    ASSERT_EQ(dialogs.asked().size(), 5u);
    QStringList texts;
    for (const auto &asked : dialogs.asked()) {
        // Compared with the texts gathered so far, so two kinds sharing one wording would fail.
        // The list keeps the order of the kinds, which the index checks below rely on.
        EXPECT_FALSE(texts.contains(asked.text));
        texts << asked.text;
    }
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Несоответствие типа")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Переполнение")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("корень")));
    EXPECT_TRUE(texts[4].contains(QStringLiteral("Индекс")));
}

} // namespace
