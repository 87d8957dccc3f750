/*
 * Keeps the entry texts and converts each on first use, storing the number so that later calls
 * reuse it.
 */
#include "runentries.h"

#include "dynamicvalue.h"
#include "numeric.h"

RunEntries::RunEntries(const QString &minRadius, const QString &offset, const QString &pause,
                       const QString &revolutions)
    : m_minRadius(minRadius), m_offset(offset), m_pause(pause), m_revolutions(revolutions)
{}

double RunEntries::Entry::number()
{
    if (!m_number)
        m_number = numeric(m_text);
    return *m_number;
}
