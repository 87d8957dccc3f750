#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QStringList>

// A menu's items as the user reads them, a separator as "—".
inline QStringList menuItemTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

// Pixel for pixel, whatever the formats.
inline bool samePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}
