/*
 * Checks how the programs answer their command line, at two levels. The first calls
 * interpretCommandLine in process with a fixed identity and looks at the outcome it returns; the
 * second starts the built kamvel and orvik as child processes and looks at their exit code and
 * output streams. Both are driven by tables whose rows become separately named tests. The main
 * function at the end creates the Qt application before any test runs.
 */
#include "commandline.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// The version here is a fixed text, independent of CAMLAB_VERSION, so the in-process tests can
// expect the literal "kamvel 1.0".
const ProgramIdentity program{QStringLiteral("kamvel"), QStringLiteral("1.0"),
                              QStringLiteral("Что делает программа.")};

struct ArgumentsCase
{
    // Also serves as the test's name, so it must be unique within the table and hold only letters,
    // digits and underscores.
    const char *name;
    QStringList arguments;
    // No value means the program goes on to start; 0 is expected after help or version, 2 after a
    // wrong argument.
    std::optional<int> exitCode;
    QString firstErrorLine;
};

// GoogleTest finds this overload through the namespace of the argument type, so it has to stay
// beside the struct. Without it a failure would print the raw bytes of the row.
void PrintTo(const ArgumentsCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandLineArguments : public testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(CommandLineArguments, StartOrExit)
{
    const ArgumentsCase &c = GetParam();
    // The list begins with the program name, as argv does, so the rows hold only what follows it.
    const CommandLineOutcome outcome =
        interpretCommandLine(QStringList{QStringLiteral("kamvel")} + c.arguments, program);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    // Takes the text before the first newline, so the rows need not repeat the help that follows
    // an error message.
    EXPECT_EQ(outcome.standardError.section(u'\n', 0, 0), c.firstErrorLine);
    // An empty optional never equals 2, so rows that expect a start skip this check.
    if (c.exitCode == 2) {
        EXPECT_TRUE(outcome.standardError.contains(QStringLiteral("--version")));
    }
    // Tests for a missing value, not for zero: the help and version rows hold 0 and do not enter
    // here.
    if (!c.exitCode) {
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
    }
}

// Options of Qt itself must pass without an error, with the value as a separate argument or after
// an equals sign. An unknown option is reported without its value, so "-frob=1" gives «-frob», and
// it wins over a help request standing before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineArguments,
    testing::Values(ArgumentsCase{"NoArguments", {}, std::nullopt, {}},
                    ArgumentsCase{"QtPlatformOption",
                                  {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                                  std::nullopt,
                                  {}},
                    ArgumentsCase{
                        "QtStyleWithEquals", {QStringLiteral("-style=Fusion")}, std::nullopt, {}},
                    ArgumentsCase{"QtReverseFlag", {QStringLiteral("-reverse")}, std::nullopt, {}},
                    ArgumentsCase{"ShortHelp", {QStringLiteral("-h")}, 0, {}},
                    ArgumentsCase{"ShortVersion", {QStringLiteral("-v")}, 0, {}},
                    ArgumentsCase{"UnknownLong",
                                  {QStringLiteral("--frob")},
                                  2,
                                  QStringLiteral("kamvel: неизвестный параметр «--frob»")},
                    ArgumentsCase{"UnknownShort",
                                  {QStringLiteral("-x")},
                                  2,
                                  QStringLiteral("kamvel: неизвестный параметр «-x»")},
                    ArgumentsCase{"UnknownSingleDashWord",
                                  {QStringLiteral("-frob=1")},
                                  2,
                                  QStringLiteral("kamvel: неизвестный параметр «-frob»")},
                    ArgumentsCase{"UnknownAfterHelp",
                                  {QStringLiteral("--help"), QStringLiteral("--frob")},
                                  2,
                                  QStringLiteral("kamvel: неизвестный параметр «--frob»")},
                    ArgumentsCase{"StrayArgument",
                                  {QStringLiteral("data.txt")},
                                  2,
                                  QStringLiteral("kamvel: лишний аргумент «data.txt»")}),
    [](const testing::TestParamInfo<ArgumentsCase> &info) { return info.param.name; });

TEST(CommandLine, VersionLineNamesProgramAndVersion)
{
    const CommandLineOutcome outcome =
        interpretCommandLine({QStringLiteral("kamvel"), QStringLiteral("--version")}, program);
    EXPECT_EQ(outcome.standardOutput, QStringLiteral("kamvel 1.0\n"));
    EXPECT_TRUE(outcome.standardError.isEmpty());
}

TEST(CommandLine, HelpListsOwnOptionsOnly)
{
    const CommandLineOutcome outcome =
        interpretCommandLine({QStringLiteral("kamvel"), QStringLiteral("--help")}, program);
    EXPECT_TRUE(outcome.standardOutput.contains(program.description));
    EXPECT_TRUE(outcome.standardOutput.contains(QStringLiteral("-h, --help")));
    EXPECT_TRUE(outcome.standardOutput.contains(QStringLiteral("-v, --version")));
    // The options of Qt are accepted, as the -platform row shows, but the help must not mention
    // them.
    EXPECT_FALSE(outcome.standardOutput.contains(QStringLiteral("platform")));
    EXPECT_TRUE(outcome.standardError.isEmpty());
}

// The built programs, run as from a text console: no X server, no Wayland, no platform chosen.
struct ProgramCase
{
    const char *name;
    const char *path;
    QStringList arguments;
    int exitCode;
    // Only the beginning is compared, so the wording of the help after it may change freely. An
    // empty text demands an empty stream.
    QString standardOutputStart;
    QString standardErrorStart;
};

void PrintTo(const ProgramCase &c, std::ostream *os)
{
    *os << c.name;
}

class BuiltProgramWithoutDisplay : public testing::TestWithParam<ProgramCase>
{
};

TEST_P(BuiltProgramWithoutDisplay, AnswersAndExits)
{
    const ProgramCase &c = GetParam();
    // Works on a copy of the environment, so the child keeps the remaining variables, such as
    // library paths, and the test process itself is unaffected.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(c.path), c.arguments);
    // Also fails when the program could not be started at all. The assertion leaves the test
    // there, since the output and exit code would mean nothing.
    ASSERT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The exit code is meaningful only after a normal exit; a crash shows up here.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.exitCode) << err.toStdString();
    EXPECT_TRUE(out.startsWith(c.standardOutputStart)) << out.toStdString();
    EXPECT_TRUE(err.startsWith(c.standardErrorStart)) << err.toStdString();
    // Every string starts with the empty string, so the prefix check above would accept any output
    // in this case.
    if (c.standardOutputStart.isEmpty()) {
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
    if (c.standardErrorStart.isEmpty()) {
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

const QString usage = QStringLiteral("Использование: ");
const QString version = QStringLiteral(CAMLAB_VERSION);

// The newline belongs to the expected version prefix: with version 1.2, an output of "kamvel
// 1.2.1" would fail. After an unknown option the usage must follow the error line directly on
// standard error, while standard output stays empty.
INSTANTIATE_TEST_SUITE_P(
    Programs, BuiltProgramWithoutDisplay,
    testing::Values(
        ProgramCase{"KamvelHelp", KAMVEL_PATH, {QStringLiteral("--help")}, 0, usage, {}},
        ProgramCase{"KamvelShortHelp", KAMVEL_PATH, {QStringLiteral("-h")}, 0, usage, {}},
        ProgramCase{"KamvelVersion",
                    KAMVEL_PATH,
                    {QStringLiteral("--version")},
                    0,
                    QStringLiteral("kamvel ") + version + u'\n',
                    {}},
        ProgramCase{"KamvelShortVersion",
                    KAMVEL_PATH,
                    {QStringLiteral("-v")},
                    0,
                    QStringLiteral("kamvel ") + version + u'\n',
                    {}},
        ProgramCase{"KamvelUnknownOption",
                    KAMVEL_PATH,
                    {QStringLiteral("--frob")},
                    2,
                    {},
                    QStringLiteral("kamvel: неизвестный параметр «--frob»\n") + usage},
        ProgramCase{"OrvikHelp", ORVIK_PATH, {QStringLiteral("--help")}, 0, usage, {}},
        ProgramCase{"OrvikVersion",
                    ORVIK_PATH,
                    {QStringLiteral("--version")},
                    0,
                    QStringLiteral("orvik ") + version + u'\n',
                    {}},
        ProgramCase{"OrvikShortVersion",
                    ORVIK_PATH,
                    {QStringLiteral("-v")},
                    0,
                    QStringLiteral("orvik ") + version + u'\n',
                    {}},
        ProgramCase{"OrvikUnknownOption",
                    ORVIK_PATH,
                    {QStringLiteral("-x")},
                    2,
                    {},
                    QStringLiteral("orvik: неизвестный параметр «-x»\n") + usage}),
    [](const testing::TestParamInfo<ProgramCase> &info) { return info.param.name; });

} // namespace

// A core application needs no display, so this test program also runs on a text console.
// InitGoogleTest takes its own flags out of the arguments, and the result of the run becomes the
// exit code.
int main(int argc, char *argv[])
{
    // The parser's help names the program from the application's arguments.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
