#pragma once

#include <QString>
#include <QStringList>

#include <random>

// Texts a student might type, or a cat walking on the keyboard: empty, blanks, words, huge and
// tiny exponents, spellings of NaN and infinity, group separators, both decimal separators,
// very long texts, control characters, and plain numbers now and then.
QString hostileText(std::mt19937 &random);

// A text for a field whose number sets how long something runs (a pause, a number of turns):
// anything hostile, but never a number above `largest`.
QString hostileTextAtMost(std::mt19937 &random, double largest);

// The texts of the five run-time error reports: the only critical boxes a failure may show.
QStringList runtimeErrorReports();
