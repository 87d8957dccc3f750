#include "fakecamform.h"
#include "inputchecks.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>
#include <vector>

namespace {

using Kind = ScriptedDialogs::Kind;
using Box = CamForm::Box;
using Button = CamForm::Button;

const QString Error = QStringLiteral("Ошибка ввода!");
// Numbers in these texts have two blanks before them, one from the sentence and one that stands
// where a minus sign would.
const QString EmptyRadiusFirstPress =
    QStringLiteral("Ничего не введено.Введите число от  1 до  1937.5");
const QString RangeFirstPress =
    QStringLiteral("Неверно введен минимальный радиус кулачка. Введите число от  1 до  1937.5");
// The bound drops from 1937.5 to 1437.5 after a first press with a lift of 500, because the
// previous lift is taken off: 1937.5 - 500 = 1437.5.
const QString RangeLaterPress =
    QStringLiteral("Неверно введен минимальный радиус кулачка. Введите число от  1 до  1437.5");
const QString Warning = QStringLiteral("Не желательно принимать такой большой минимальный радиус");
const QString WarningTitle = QStringLiteral("Предупреждение.........");
const QString OffsetPrompt = QStringLiteral("Ничего не введено.Введите дезаксиал!!!");
const QString Magnification5000 =
    QStringLiteral("Неверно введено: увеличение= 5000  Введите увеличение< 1850");

// One dialog as it should be asked. It holds no style, because expectDialogs requires the plain OK
// style of each message box it compares.
struct Expected
{
    Kind kind;
    QString text;
    QString title;
};

Expected input(const QString &text, const QString &title = Error)
{
    return {Kind::Input, text, title};
}

Expected warning()
{
    return {Kind::Message, Warning, WarningTitle};
}

// Answers OK to each message box among the expected dialogs.
void answerMessages(ScriptedDialogs &script, const std::vector<Expected> &expected)
{
    for (const Expected &dialog : expected)
        if (dialog.kind == Kind::Message)
            script.answerMessage(MsgBoxAnswer::Ok);
}

// Compares order as well as content. The size check has to come first, since the loop indexes both
// vectors; when it fails it leaves this function only, and the calling test goes on.
void expectDialogs(const std::vector<ScriptedDialogs::Asked> &asked,
                   const std::vector<Expected> &expected)
{
    ASSERT_EQ(asked.size(), expected.size());
    for (std::size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(asked[i].kind, expected[i].kind);
        EXPECT_EQ(asked[i].text, expected[i].text);
        EXPECT_EQ(asked[i].title, expected[i].title);
        if (asked[i].kind == Kind::Message) {
            EXPECT_EQ(asked[i].style, MsgBoxStyle::OkOnly);
        }
    }
}

TEST(InputCheckTexts, JoinTheirPartsAroundNumbersLedByABlankOrAMinus)
{
    using namespace InputChecks;
    // The -12.25 case shows the rule for the sign: the minus takes the place of the number's
    // leading blank, so one blank is left before it where 1 has two.
    const struct
    {
        QString built;
        QString expected;
    } cases[] = {
        {emptyRadiusPrompt(1, 1937.5), EmptyRadiusFirstPress},
        {radiusRangePrompt(1, 1437.5), RangeLaterPress},
        {radiusRangePrompt(1, -12.25),
         QStringLiteral(
             "Неверно введен минимальный радиус кулачка. Введите число от  1 до -12.25")},
        {magnificationPrompt(QStringLiteral("увеличение"), 5000, 1850), Magnification5000},
        {magnificationPrompt(QStringLiteral("zoom"), 1850.25, 1849.5),
         QStringLiteral("Неверно введено: zoom= 1850.25  Введите zoom< 1849.5")},
        {runReminder(QStringLiteral("Запустить маховик")),
         QStringLiteral("Нажмите кнопку Запустить маховик")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.built, c.expected);
}

// A new analysis with the design layout and default entries; every dialog comes from the script.
class GraphsButtonChecks : public ::testing::Test
{
protected:
    void press() { form.pressGraphs(); }
    // The diagrams were drawn: the run button is enabled only at the end of the drawing.
    bool drawn() const { return form.runEnabled; }
    // Whether the press counts as done, as the window shows it: an edited offset enables the run
    // button only after one.
    bool pressCountsAsDone()
    {
        const QString offset = form.text(Box::Offset);
        form.setText(Box::Offset, offset + QStringLiteral("0"));
        const bool enabled = form.runEnabled;
        form.setText(Box::Offset, offset);
        return enabled;
    }
    // How many presses, from the next one on, until the one that reminds of the run button: the
    // presses counted so far, as a student meets them. The texts must draw without a dialog.
    int pressesUntilTheReminder()
    {
        const std::size_t asked = dialogs.asked().size();
        dialogs.answerMessage(MsgBoxAnswer::Ok);
        for (int presses = 1; presses <= 4; ++presses) {
            press();
            if (dialogs.asked().size() > asked)
                return presses;
        }
        return 0;
    }
    bool reportedTypeMismatch() const
    {
        return !dialogs.asked().empty() && dialogs.asked().back().style == MsgBoxStyle::Critical &&
               dialogs.asked().back().text.contains(QStringLiteral("Несоответствие типа"));
    }

    ScriptedDialogs dialogs;
    FakeCamForm form;
};

TEST_F(GraphsButtonChecks, DefaultsDrawWithoutAnyDialog)
{
    press();
    expectDialogs(dialogs.asked(), {});
    EXPECT_TRUE(drawn());
    EXPECT_EQ(pressesUntilTheReminder(), 3);
}

TEST_F(GraphsButtonChecks, EmptyRadiusIsAskedForUntilSomethingIsEntered)
{
    form.setText(Box::MinRadius, QString());
    dialogs.answerInput(QString());
    dialogs.answerInput(QStringLiteral("600"));
    press();
    expectDialogs(dialogs.asked(), {input(EmptyRadiusFirstPress), input(EmptyRadiusFirstPress)});
    EXPECT_EQ(form.text(Box::MinRadius), QStringLiteral("600"));
    EXPECT_TRUE(drawn());
}

// An empty answer to the empty-radius prompt is asked again, but a text that is no number goes on
// to the range check, where it cannot be converted.
TEST_F(GraphsButtonChecks, NonNumericRadiusIsTheConversionError)
{
    form.setText(Box::MinRadius, QString());
    dialogs.answerInput(QStringLiteral("много"));
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    press();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(reportedTypeMismatch());
    EXPECT_FALSE(drawn());
    EXPECT_FALSE(pressCountsAsDone());
    form.setText(Box::MinRadius, QStringLiteral("550"));
    EXPECT_EQ(pressesUntilTheReminder(), 4);
}

// The answers are those to the input prompts alone; the dialogs are the full sequence, warnings
// included, and accepted is the text left in the radius box.
struct RangeCase
{
    const char *name;
    std::vector<QString> answers;
    std::vector<Expected> dialogs;
    QString accepted;
};

class RangeAnswers : public GraphsButtonChecks, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(RangeAnswers, WarnAfterAnAnswerNearOrAboveTheBound)
{
    form.setText(Box::MinRadius, QStringLiteral("2000"));
    for (const QString &answer : GetParam().answers)
        dialogs.answerInput(answer);
    answerMessages(dialogs, GetParam().dialogs);
    press();
    expectDialogs(dialogs.asked(), GetParam().dialogs);
    EXPECT_EQ(form.text(Box::MinRadius), GetParam().accepted);
    EXPECT_TRUE(drawn());
}

// The warning depends on the answer being near or above the bound, not on its being accepted: 1930
// and 1937.5 are warned about and taken, 5000 is warned about and asked for again, 0 is asked for
// again with no warning, and 1900 is simply taken.
INSTANTIATE_TEST_SUITE_P(
    Radius2000, RangeAnswers,
    ::testing::Values(RangeCase{"near",
                                {QStringLiteral("1930")},
                                {input(RangeFirstPress), warning()},
                                QStringLiteral("1930")},
                      RangeCase{"below",
                                {QStringLiteral("1900")},
                                {input(RangeFirstPress)},
                                QStringLiteral("1900")},
                      RangeCase{"above",
                                {QStringLiteral("5000"), QStringLiteral("1900")},
                                {input(RangeFirstPress), warning(), input(RangeFirstPress)},
                                QStringLiteral("1900")},
                      RangeCase{"zeroThenBound",
                                {QStringLiteral("0"), QStringLiteral("1937.5")},
                                {input(RangeFirstPress), input(RangeFirstPress), warning()},
                                QStringLiteral("1937.5")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GraphsButtonRadius, BoundsOnTheFirstPress)
{
    // Both ends belong to the range: 1 and 1937.5 pass, 0.5 and 1938 do not.
    const struct
    {
        const char *radius;
        bool passes;
    } cases[] = {{"0", false},   {"0.5", false}, {"-1", false},    {"1", true},
                 {"1937", true}, {"1930", true}, {"1937.5", true}, {"1938", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radius);
        // A new script and form for each radius keep every press a first one; on a reused form the
        // previous lift would lower the bound and 1937 would be refused.
        ScriptedDialogs script;
        FakeCamForm fresh;
        fresh.setText(Box::MinRadius, QString::fromLatin1(c.radius));
        if (!c.passes)
            script.answerInput(QStringLiteral("550"));
        fresh.pressGraphs();
        // A radius typed into the window close to the bound passes without a warning.
        expectDialogs(script.asked(),
                      c.passes ? std::vector<Expected>{} : std::vector{input(RangeFirstPress)});
    }
}

TEST_F(GraphsButtonChecks, BoundOfALaterPressLeavesRoomForThePreviousLift)
{
    form.setText(Box::MinRadius, QStringLiteral("1500"));
    press();
    expectDialogs(dialogs.asked(), {});

    dialogs.answerInput(QStringLiteral("1400"));
    press();
    expectDialogs(dialogs.asked(), {input(RangeLaterPress)});
}

TEST_F(GraphsButtonChecks, EmptyOrNonNumericRangeAnswerIsTheConversionError)
{
    for (const QString &answer : {QString(), QStringLiteral("abc")}) {
        SCOPED_TRACE(answer.toStdString());
        dialogs.clear();
        form.setText(Box::MinRadius, QStringLiteral("2000"));
        dialogs.answerInput(answer);
        dialogs.answerMessage(MsgBoxAnswer::Ok);
        press();
        ASSERT_EQ(dialogs.asked().size(), 2u);
        EXPECT_TRUE(reportedTypeMismatch());
        EXPECT_FALSE(drawn());
        EXPECT_FALSE(pressCountsAsDone());
    }
    dialogs.clear();
    form.setText(Box::MinRadius, QStringLiteral("550"));
    EXPECT_EQ(pressesUntilTheReminder(), 4);
}

// Answers as ScriptedDialogs does, and lets a test act on the window when each dialog is asked.
class DialogSpy final : public DialogProvider
{
public:
    std::function<void(const QString &text)> onAsked;

    int messageBox(const QString &text, int style, const QString &title) override
    {
        // Runs before the answer is fetched, so the callback sees the form as it is while the
        // dialog is open, with the answers to earlier dialogs already in their boxes.
        if (onAsked)
            onAsked(text);
        return m_installed.replaced()->messageBox(text, style, title);
    }
    QString inputBox(const QString &prompt, const QString &title) override
    {
        if (onAsked)
            onAsked(prompt);
        return m_installed.replaced()->inputBox(prompt, title);
    }

private:
    // Puts the spy in front of the provider installed at that moment, to which both methods pass
    // the question on. A spy therefore has to be created after the ScriptedDialogs whose answers
    // it should give.
    ScopedReplacement<DialogProvider> m_installed{*this};
};

TEST_F(GraphsButtonChecks, EmptyOffsetIsAskedAfterTheRadiusAndSendsBackToTheRadiusChecks)
{
    form.setText(Box::MinRadius, QStringLiteral("2000"));
    form.setText(Box::Offset, QString());
    // Queued in the order of the prompts: 550 for the radius range, an empty text that makes the
    // offset prompt come again, 15 for the offset, and 700 for the radius that the spy empties in
    // the meantime.
    dialogs.answerInput(QStringLiteral("550"));
    dialogs.answerInput(QString());
    dialogs.answerInput(QStringLiteral("15"));
    dialogs.answerInput(QStringLiteral("700"));
    DialogSpy spy;
    int offsetPrompts = 0;
    // Empties the radius while the second offset prompt is open, which only a return to the
    // empty-radius check notices.
    spy.onAsked = [&](const QString &text) {
        if (text == OffsetPrompt && ++offsetPrompts == 2)
            form.setText(Box::MinRadius, QString());
    };
    press();
    expectDialogs(dialogs.asked(),
                  {input(RangeFirstPress), input(OffsetPrompt, QStringLiteral("Orvik6")),
                   input(OffsetPrompt, QStringLiteral("Orvik6")), input(EmptyRadiusFirstPress)});
    EXPECT_EQ(form.text(Box::Offset), QStringLiteral("15"));
    EXPECT_EQ(form.text(Box::MinRadius), QStringLiteral("700"));
    EXPECT_TRUE(drawn());
}

TEST_F(GraphsButtonChecks, EmptyOffsetIsAskedForOnceWhenAnswered)
{
    form.setText(Box::Offset, QString());
    dialogs.answerInput(QStringLiteral("0"));
    press();
    expectDialogs(dialogs.asked(), {input(OffsetPrompt, QStringLiteral("Orvik6"))});
    EXPECT_EQ(form.text(Box::Offset), QStringLiteral("0"));
    EXPECT_TRUE(drawn());
}

TEST_F(GraphsButtonChecks, FourthPressRemindsOfTheRunButtonAndStillDraws)
{
    for (int i = 1; i <= 3; ++i)
        press();
    expectDialogs(dialogs.asked(), {});

    form.setText(Box::Magnification, QStringLiteral("300"));
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    press();
    expectDialogs(dialogs.asked(),
                  {{Kind::Message, QStringLiteral("Нажмите кнопку Запустить маховик"),
                    QStringLiteral("Orvik")}});
    EXPECT_FALSE(form.graphsEnabled);
    EXPECT_EQ(form.analysis.largestLift(), 300);
    EXPECT_EQ(form.panel.Point(2000, 1850 - 300), 0xFF0000);

    press();
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

// A counted failure would make the third good press the fourth one and bring up the reminder,
// giving two dialogs instead of one.
TEST_F(GraphsButtonChecks, PressEndedByAnErrorDoesNotCountTowardsTheReminder)
{
    form.setText(Box::MinRadius, QStringLiteral("x"));
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    press();
    form.setText(Box::MinRadius, QStringLiteral("550"));
    for (int i = 1; i <= 3; ++i)
        press();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(reportedTypeMismatch());
    EXPECT_TRUE(form.graphsEnabled);
}

// The typed text is in the box before the press, the answers go to the prompts it causes, and the
// lift is the value the analysis ends up with.
struct MagnificationCase
{
    const char *name;
    QString typed;
    std::vector<QString> answers;
    std::vector<Expected> dialogs;
    double lift;
};

class MagnificationAnswers : public GraphsButtonChecks,
                             public ::testing::WithParamInterface<MagnificationCase>
{
};

TEST_P(MagnificationAnswers, AreAskedForUntilNoLargerThanABand)
{
    form.setText(Box::Magnification, GetParam().typed);
    for (const QString &answer : GetParam().answers)
        dialogs.answerInput(answer);
    answerMessages(dialogs, GetParam().dialogs);
    press();
    expectDialogs(dialogs.asked(), GetParam().dialogs);
    EXPECT_TRUE(drawn());
    EXPECT_EQ(form.analysis.largestLift(), GetParam().lift);
}

// The check has an upper limit only. 1850 equals the band and passes, 1851 is asked for again, and
// -5000 passes without a prompt but gives a lift of 0.
INSTANTIATE_TEST_SUITE_P(
    DesignLayout, MagnificationAnswers,
    ::testing::Values(
        MagnificationCase{"equalToTheBand", QStringLiteral("1850"), {}, {}, 1850},
        MagnificationCase{"negative", QStringLiteral("-5000"), {}, {}, 0},
        MagnificationCase{"tooLarge",
                          QStringLiteral("5000"),
                          {QStringLiteral("1850")},
                          {input(Magnification5000)},
                          1850},
        // The prompt writes the number the text stands for, not the text.
        MagnificationCase{
            "writtenAsANumber",
            QStringLiteral(" 5e3 "),
            {QStringLiteral("1851"), QStringLiteral("20")},
            {input(Magnification5000),
             input(QStringLiteral("Неверно введено: увеличение= 1851  Введите увеличение< 1850"))},
            20}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GraphsButtonChecks, EmptyMagnificationAnswerIsTheConversionErrorAfterTheLayout)
{
    form.setText(Box::Magnification, QStringLiteral("5000"));
    dialogs.answerInput(QString());
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    press();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(reportedTypeMismatch());
    EXPECT_FALSE(drawn());
    EXPECT_TRUE(pressCountsAsDone());
    form.setText(Box::Magnification, QStringLiteral("500"));
    EXPECT_EQ(pressesUntilTheReminder(), 3);
}

class ScopedDefaultLocale
{
public:
    explicit ScopedDefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale is a copy of the current default. Members are initialized
    // before the constructor's body runs, so this holds the locale from before the change.
    QLocale m_previous;
};

TEST_F(GraphsButtonChecks, PromptsWriteAPointWhenTheLocaleWritesAComma)
{
    const ScopedDefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
    form.setText(Box::MinRadius, QStringLiteral("2000"));
    form.setText(Box::Magnification, QStringLiteral("1900,5"));
    dialogs.answerInput(QStringLiteral("1000,5"));
    dialogs.answerInput(QStringLiteral("1849,5"));
    press();
    expectDialogs(
        dialogs.asked(),
        {input(RangeFirstPress),
         input(QStringLiteral("Неверно введено: увеличение= 1900.5  Введите увеличение< 1850"))});
    EXPECT_EQ(form.analysis.largestLift(), 1849.5);
}

TEST_F(GraphsButtonChecks, AnswersRunTheChangeHandlersOfTheirBoxes)
{
    press();
    form.setText(Box::Magnification, QStringLiteral("5000"));
    form.setText(Box::MinRadius, QString());
    form.setText(Box::Offset, QString());
    // The offset was edited last, which makes the run button the default. The order of these edits
    // matters, because the first dialog has to find a default that the radius answer then changes.
    ASSERT_EQ(form.defaultButton, Button::Run);
    // Switched off by hand, since the first press enabled it; otherwise the effect of the offset
    // answer could not be seen.
    form.runEnabled = false;

    dialogs.answerInput(QStringLiteral("550"));
    dialogs.answerInput(QStringLiteral("7"));
    dialogs.answerInput(QStringLiteral("100"));
    DialogSpy spy;
    std::vector<std::optional<Button>> defaults;
    std::vector<bool> runEnabled;
    spy.onAsked = [&](const QString &) {
        defaults.push_back(form.defaultButton);
        runEnabled.push_back(form.runEnabled);
    };
    press();
    ASSERT_EQ(dialogs.asked().size(), 3u);
    // Seen when the next dialog opens: the radius answer, then the offset answer.
    EXPECT_EQ(defaults,
              (std::vector<std::optional<Button>>{Button::Run, Button::Graphs, Button::Run}));
    EXPECT_EQ(runEnabled, (std::vector<bool>{false, false, true}));
    // No dialog follows the magnification answer, so the spy cannot see its effect, and it is
    // checked after the press instead.
    EXPECT_EQ(form.defaultButton, Button::Graphs);
}

} // namespace
