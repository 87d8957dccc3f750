#pragma once

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <stdexcept>
#include <string>

// The menus of the frame and their items, found as a user's tools find them: by their names.
struct FrameMenus
{
    explicit FrameMenus(const QWidget &frame) : m_frame(frame) {}

    template<typename Item> Item *find(const char *name) const
    {
        auto *item = m_frame.findChild<Item *>(QString::fromUtf8(name));
        if (!item)
            throw std::logic_error(std::string("no menu item ") + name);
        return item;
    }

    const QWidget &m_frame;
    QMenu *mnuФайл = find<QMenu>("mnuФайл");
    QAction *mnuНовый = find<QAction>("mnuНовый");
    QAction *mnuПечать = find<QAction>("mnuПечать");
    QAction *mnuВыход = find<QAction>("mnuВыход");
    QMenu *frmДанные = find<QMenu>("frmДанные");
    QAction *FRmИсходные_Данные = find<QAction>("FRmИсходные_Данные");
    QMenu *mnuПомощь = find<QMenu>("mnuПомощь");
    QAction *frmО_программе = find<QAction>("frmО_программе");
};
