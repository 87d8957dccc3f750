#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program's command line asks for before any window opens.
struct CommandLineOutcome
{
    // Empty: the program starts as usual. Otherwise the code to exit with at once.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
};

// The program's name and version on --version, and a line on what it is for on --help.
struct ProgramIdentity
{
    QString name;
    QString version;
    QString description;
};

// Reads the arguments (the program's path first) as a QCoreApplication that already exists sees
// them. --help and --version (-h, -v) print and exit 0; an unknown option or a stray argument is a
// one-line error with the usage, exit 2. The options Qt's own application objects take
// (-platform, -style, ...) are left for them.
CommandLineOutcome interpretCommandLine(const QStringList &arguments,
                                        const ProgramIdentity &program);

// Called first thing in main, before the QApplication: answers --help and --version without a
// display, the window system or any platform plugin, and refuses an unknown option before any
// window opens. Returns the exit code when the program must end at once.
std::optional<int> handleCommandLine(int argc, char *argv[], const QString &description);
