/*
 * Holds the program's main window: a menu bar over an MDI area in which the child windows open.
 * Menu items run their handlers through connectHandler, and the handlers that open a window create
 * it without a parent and pass it to showChild, which gives it to the area. Input-data windows are
 * independent of one another, each with its own analysis.
 */
#include "mdiframe.h"

#include "aboutform.h"
#include "aboutwindow.h"
#include "colour.h"
#include "dialogs.h"
#include "handlers.h"
#include "inputdataform.h"
#include "inputdatawindow.h"
#include "programicon.h"
#include "twipsmapper.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

MdiFrame::MdiFrame(QWidget *parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(
        QStringLiteral("Лабораторная работа \"Кинематический анализ кулачкового механизма\""));
    setWindowIcon(programIcon());
    // Only the width and height of the rectangle are used; its position is dropped. For a frame
    // shown maximized this is the size it returns to when restored.
    resize(twipsRect(165, 735, 9735, 7140).size());

    m_area->setObjectName(QStringLiteral("frmMDIClientArea"));
    m_area->setBackground(Colours::AppWorkspace.toQColor(palette()));
    setCentralWidget(m_area);
    createMenus();
}

void MdiFrame::createMenus()
{
    // Every item's handler is wired as every control's is, so it runs through runHandler and the
    // late-click filter learns how long it held the program.
    const auto addItem = [this](QMenu *menu, const QString &text, const char *name,
                                void (MdiFrame::*handler)()) {
        QAction *item = menu->addAction(text);
        // The names hold Cyrillic letters, so they are decoded as UTF-8; code outside looks the
        // items up by them.
        item->setObjectName(QString::fromUtf8(name));
        connectHandler(item, &QAction::triggered, this, handler);
        return item;
    };

    mnuФайл = menuBar()->addMenu(QStringLiteral("&Файл"));
    mnuФайл->setObjectName(QStringLiteral("mnuФайл"));
    mnuНовый = addItem(mnuФайл, QStringLiteral("&Новый"), "mnuНовый", &MdiFrame::mnuНовый_Click);
    mnuПечать =
        addItem(mnuФайл, QStringLiteral("&Печать"), "mnuПечать", &MdiFrame::mnuПечать_Click);
    mnuВыход = addItem(mnuФайл, QStringLiteral("&Выход"), "mnuВыход", &MdiFrame::mnuВыход_Click);

    frmДанные = menuBar()->addMenu(QStringLiteral("&Данные"));
    frmДанные->setObjectName(QStringLiteral("frmДанные"));
    FRmИсходные_Данные = addItem(frmДанные, QStringLiteral("&Исходные Данные"),
                                 "FRmИсходные_Данные", &MdiFrame::FRmИсходные_Данные_Click);

    mnuПомощь = menuBar()->addMenu(QStringLiteral("&Помощь"));
    mnuПомощь->setObjectName(QStringLiteral("mnuПомощь"));
    frmО_программе = addItem(mnuПомощь, QStringLiteral("&О программе"), "frmО_программе",
                             &MdiFrame::frmО_программе_Click);
}

// The area wraps the child in a subwindow that owns it. Closing that subwindow deletes both, so a
// pointer returned from here or from openInputDataWindow must not be used after the user may have
// closed the window.
QMdiSubWindow *MdiFrame::showChild(QWidget *child, const QRect &restoredGeometry)
{
    QMdiSubWindow *window = m_area->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(child->windowIcon());
    // Has to come before showMaximized, so that the subwindow keeps this rectangle as the one to
    // restore to.
    window->setGeometry(restoredGeometry);
    window->showMaximized();
    m_area->setActiveSubWindow(window);
    return window;
}

InputDataWindow *MdiFrame::openInputDataWindow()
{
    auto *window = new InputDataWindow;
    using namespace InputDataForm;
    showChild(window, twipsRect(RestoredLeft, RestoredTop, RestoredWidth, RestoredHeight));
    return window;
}

void MdiFrame::mnuНовый_Click()
{
    MsgBox(QStringLiteral("Невозможно загрузить новую программу"), MsgBoxStyle::Information,
           QStringLiteral("Предупреждение"));
}

void MdiFrame::mnuПечать_Click()
{
    MsgBox(QStringLiteral("Невозможно невозможно подключить принтер"), MsgBoxStyle::Information,
           QStringLiteral("Предупреждение"));
}

void MdiFrame::mnuВыход_Click()
{
    if (MsgBox(QStringLiteral("Выход?"), MsgBoxStyle::Critical | MsgBoxStyle::OkCancel,
               QStringLiteral("Вы уверены?")) != MsgBoxAnswer::Ok)
        return;
    // The order matters: children close first, then the frame, and only then do listeners hear
    // exitConfirmed. exit(0) merely tells the event loop to end and returns here. Closing the
    // frame by its title bar skips all of this: no question and no signal.
    m_area->closeAllSubWindows();
    close();
    emit exitConfirmed();
    QCoreApplication::exit(0);
}

void MdiFrame::FRmИсходные_Данные_Click()
{
    openInputDataWindow();
}

void MdiFrame::frmО_программе_Click()
{
    auto *about = new AboutWindow;
    // The rectangle is built from a corner and a size, since twipsRect serves here only to convert
    // the client size from twips to pixels.
    showChild(about,
              QRect(QPoint(0, 0),
                    twipsRect(0, 0, AboutForm::ClientWidth, AboutForm::ClientHeight).size()));
}
