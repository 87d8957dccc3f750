/*
 * Gives each kind of run-time error its number and texts, and forms the boundary where such an
 * error stops. Code below a handler throws through raiseRuntimeError; runHandler catches it, shows
 * the report and then calls beforeWaiting, as it does after a handler that succeeds.
 */
#include "runtimeerror.h"

#include "beforewaiting.h"
#include "dialogs.h"

RuntimeError::RuntimeError(RuntimeErrorKind kind) : m_kind(kind) {}

int RuntimeError::number() const
{
    switch (m_kind) {
    case RuntimeErrorKind::TypeMismatch:
        return 13;
    case RuntimeErrorKind::Overflow:
        return 6;
    case RuntimeErrorKind::InvalidArgument:
        return 5;
    case RuntimeErrorKind::DivisionByZero:
        return 11;
    case RuntimeErrorKind::IndexOutOfRange:
        return 9;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new kind lacks its case.
    return 0;
}

QString RuntimeError::russianName() const
{
    switch (m_kind) {
    case RuntimeErrorKind::TypeMismatch:
        return QStringLiteral("Несоответствие типа");
    case RuntimeErrorKind::Overflow:
        return QStringLiteral("Переполнение");
    case RuntimeErrorKind::InvalidArgument:
        return QStringLiteral("Недопустимый аргумент (корень из отрицательного числа)");
    case RuntimeErrorKind::DivisionByZero:
        return QStringLiteral("Деление на ноль");
    case RuntimeErrorKind::IndexOutOfRange:
        return QStringLiteral("Индекс вне допустимого диапазона");
    }
    return {};
}

// Returns string literals, so nothing is allocated that could throw, and the pointer outlives the
// exception.
const char *RuntimeError::what() const noexcept
{
    switch (m_kind) {
    case RuntimeErrorKind::TypeMismatch:
        return "type mismatch";
    case RuntimeErrorKind::Overflow:
        return "overflow";
    case RuntimeErrorKind::InvalidArgument:
        return "invalid argument";
    case RuntimeErrorKind::DivisionByZero:
        return "division by zero";
    case RuntimeErrorKind::IndexOutOfRange:
        return "index out of range";
    }
    return "run-time error";
}

void raiseRuntimeError(RuntimeErrorKind kind)
{
    throw RuntimeError(kind);
}

QString runtimeErrorReportText(const RuntimeError &error)
{
    // An overflow, for example, reads "Ошибка выполнения 6:" with "Переполнение" on the next line.
    return QStringLiteral("Ошибка выполнения %1:\n%2").arg(error.number()).arg(error.russianName());
}

void runHandler(const std::function<void()> &handler)
{
    try {
        // Only RuntimeError is caught; any other exception leaves runHandler and skips
        // beforeWaiting.
        handler();
    } catch (const RuntimeError &error) {
        MsgBox(runtimeErrorReportText(error), MsgBoxStyle::Critical, QString());
    }
    beforeWaiting();
}
