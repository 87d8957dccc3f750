#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from an SVG at the usual sizes, so it stays sharp wherever the desktop shows it.
QIcon iconFromSvg(const QString &path);
