#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <random>
#include <string>

// Texts a student might type, or a cat walking on the keyboard: empty, blanks, words, huge and
// tiny exponents, spellings of NaN and infinity, group separators, both decimal separators,
// very long texts, control characters, and plain numbers now and then.
QString hostileText(std::mt19937 &random);

// A text for a field whose number sets how long something runs (a pause, a number of turns):
// anything hostile, but never a number above `largest`.
QString hostileTextAtMost(std::mt19937 &random, double largest);

// Counts the boxes a run showed: each of the five run-time error reports, and anything else.
class ReportTally
{
public:
    ReportTally();
    void count(const QString &boxText);
    void countOther() { ++m_others; }
    int errors() const;
    int others() const { return m_others; }
    // "N run-time errors reported: [name: n] ..."
    std::string summary() const;

private:
    QStringList m_reports;
    std::map<QString, int> m_reported;
    int m_others = 0;
};
