/*
 * Answers --help, --version and wrong arguments before the program makes its QApplication.
 * handleCommandLine builds a short-lived QCoreApplication, installs the Russian Qt texts and
 * passes the arguments to interpretCommandLine, which decides but prints nothing itself. The
 * decision comes back as a CommandLineOutcome, whose texts are then written out and whose exit
 * code goes to the caller. The translator has to be installed before parsing, because the help and
 * error texts are composed there.
 */
#include "commandline.h"

#include "programversion.h"
#include "qttranslation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr int usageErrorExitCode = 2;

// Options of QGuiApplication and QApplication, documented there, which both programs accept as
// every Qt program does. Hidden from the help, which lists the programs' own.
void addQtOptions(QCommandLineParser &parser)
{
    const auto hidden = [&parser](const char *name, bool takesValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        // The value name makes the parser take the next argument as the option's value. Without it
        // "-platform offscreen" would leave "offscreen" as a positional argument, to be refused as
        // stray.
        if (takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet", "session"})
        hidden(name, true);
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        hidden(name, false);
}

// The option as the user typed it, for the message: "-frob" and "--frob" name the same one.
QString typedOption(const QStringList &arguments, const QString &name)
{
    // The program's path is skipped and a value is cut off: "-frob=3" becomes "-frob", which
    // without its dash matches the parser's name "frob".
    for (const QString &argument : arguments.mid(1)) {
        const QString option = argument.section(u'=', 0, 0);
        const qsizetype dashes = option.startsWith(QLatin1String("--")) ? 2 : 1;
        if (option.startsWith(u'-') && QStringView(option).mid(dashes) == name)
            return option;
    }
    return QStringLiteral("--") + name;
}

} // namespace

CommandLineOutcome interpretCommandLine(const QStringList &arguments,
                                        const ProgramIdentity &program)
{
    QCommandLineParser parser;
    // By default Qt would read "-platform" as the short options p, l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(program.description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку и выйти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию программы и выйти."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    CommandLineOutcome outcome;
    const auto refuse = [&](const QString &error) {
        outcome.exitCode = usageErrorExitCode;
        outcome.standardError =
            program.name + QStringLiteral(": ") + error + u'\n' + parser.helpText();
    };
    // parse() only reports a failure, while process() would print and exit by itself, leaving no
    // outcome to return.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            refuse(QStringLiteral("неизвестный параметр «%1»")
                       .arg(typedOption(arguments, unknown.first())));
        } else {
            refuse(parser.errorText());
        }
        return outcome;
    }
    // Help is tested first, so "--help --version extra" prints the help and exits with 0.
    if (parser.isSet(help)) {
        outcome.exitCode = 0;
        outcome.standardOutput = parser.helpText();
    } else if (parser.isSet(version)) {
        outcome.exitCode = 0;
        outcome.standardOutput = program.name + u' ' + program.version + u'\n';
    } else if (!parser.positionalArguments().isEmpty()) {
        refuse(QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first()));
    }
    return outcome;
}

std::optional<int> handleCommandLine(int argc, char *argv[], const QString &description)
{
    // Only QtCore: no display is opened and no platform plugin loaded. The object is gone before
    // the program makes its QApplication.
    QCoreApplication core(argc, argv);
    // The translator ends with this function, so its texts do not carry over to the QApplication
    // made later.
    QTranslator translator;
    installRussianQtTexts(translator);

    const ProgramIdentity program{QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                  programVersion(), description};
    const CommandLineOutcome outcome = interpretCommandLine(QCoreApplication::arguments(), program);
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}
