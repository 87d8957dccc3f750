#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The errors that stop a handler: a text that is not a number, a number that does not fit,
// an invalid argument, a division by zero, a table index outside the table.
enum class RuntimeErrorKind {
    TypeMismatch,
    Overflow,
    InvalidArgument,
    DivisionByZero,
    IndexOutOfRange,
};

class RuntimeError : public std::exception
{
public:
    explicit RuntimeError(RuntimeErrorKind kind);

    RuntimeErrorKind kind() const { return m_kind; }
    // The error number and the Russian name that the report shows.
    int number() const;
    QString russianName() const;
    const char *what() const noexcept override;

private:
    RuntimeErrorKind m_kind;
};

[[noreturn]] void raiseRuntimeError(RuntimeErrorKind kind);

// The text of the message box that reports an error to the user.
QString runtimeErrorReportText(const RuntimeError &error);

// Runs one event handler. A run-time error ends the handler where it occurred, is reported in a
// message box, and the program goes on; what the handler drew and set up to then stays.
// Whatever the handler drew is put on the screen when it ends.
void runHandler(const std::function<void()> &handler);
