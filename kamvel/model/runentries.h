#pragma once

#include <QString>

#include <optional>

// The texts of the boxes that a run reads, taken once as the run starts: nothing can change them
// while the run holds the program. Each text is turned into a number where the run first needs
// it, so that a text that is not a number fails there and nowhere earlier, and it is not read
// again.
class RunEntries
{
public:
    RunEntries(const QString &minRadius, const QString &offset,
               const QString &pause = QStringLiteral("0"),
               const QString &revolutions = QStringLiteral("0"));

    // r0 and e of the frame tables, and the numbers in цикл and обороты.
    double minRadius() { return m_minRadius.number(); }
    double offset() { return m_offset.number(); }
    double pause() { return m_pause.number(); }
    double revolutions() { return m_revolutions.number(); }

private:
    class Entry
    {
    public:
        explicit Entry(const QString &text) : m_text(text) {}
        double number();

    private:
        QString m_text;
        std::optional<double> m_number;
    };

    Entry m_minRadius;
    Entry m_offset;
    Entry m_pause;
    Entry m_revolutions;
};
