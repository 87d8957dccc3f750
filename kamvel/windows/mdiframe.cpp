/*
 * Builds the main frame with its MDI area and menus and opens the child windows in it. Each menu
 * action leads to a handler whose body runs inside runHandler; the two that open a window end in
 * showChild, which wraps the widget in a subwindow. Both make a new window at every choice, so
 * several of a kind can be open together. The exit handler asks first, then closes the children
 * and the frame and stops the event loop.
 */
#include "mdiframe.h"

#include "aboutform.h"
#include "aboutwindow.h"
#include "colour.h"
#include "dialogs.h"
#include "inputdataform.h"
#include "inputdatawindow.h"
#include "programicon.h"
#include "runtimeerror.h"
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
    // Only the size is taken from the rectangle; where the frame appears is left to the window
    // system.
    resize(twipsRect(165, 735, 9735, 7140).size());

    m_area->setObjectName(QStringLiteral("frmMDIClientArea"));
    m_area->setBackground(Colours::AppWorkspace.toQColor(palette()));
    setCentralWidget(m_area);
    createMenus();
}

// The menu bar and the menus own what is created here, so the stored pointers must not be deleted
// by the frame.
void MdiFrame::createMenus()
{
    mnuФайл = menuBar()->addMenu(QStringLiteral("&Файл"));
    mnuФайл->setObjectName(QStringLiteral("mnuФайл"));
    mnuНовый = mnuФайл->addAction(QStringLiteral("&Новый"), this, &MdiFrame::mnuНовый_Click);
    mnuНовый->setObjectName(QStringLiteral("mnuНовый"));
    mnuПечать = mnuФайл->addAction(QStringLiteral("&Печать"), this, &MdiFrame::mnuПечать_Click);
    mnuПечать->setObjectName(QStringLiteral("mnuПечать"));
    mnuВыход = mnuФайл->addAction(QStringLiteral("&Выход"), this, &MdiFrame::mnuВыход_Click);
    mnuВыход->setObjectName(QStringLiteral("mnuВыход"));

    frmДанные = menuBar()->addMenu(QStringLiteral("&Данные"));
    frmДанные->setObjectName(QStringLiteral("frmДанные"));
    FRmИсходные_Данные = frmДанные->addAction(QStringLiteral("&Исходные Данные"), this,
                                              &MdiFrame::FRmИсходные_Данные_Click);
    FRmИсходные_Данные->setObjectName(QStringLiteral("FRmИсходные_Данные"));

    mnuПомощь = menuBar()->addMenu(QStringLiteral("&Помощь"));
    mnuПомощь->setObjectName(QStringLiteral("mnuПомощь"));
    frmО_программе =
        mnuПомощь->addAction(QStringLiteral("&О программе"), this, &MdiFrame::frmО_программе_Click);
    frmО_программе->setObjectName(QStringLiteral("frmО_программе"));
}

// The area takes over the subwindow and the subwindow takes over the child. Closing deletes both
// because of WA_DeleteOnClose, so the child and the returned pointer are valid only until then.
QMdiSubWindow *MdiFrame::showChild(QWidget *child, const QRect &restoredGeometry)
{
    QMdiSubWindow *window = m_area->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(child->windowIcon());
    // Set before showMaximized, so that this is the geometry the window goes back to when the user
    // restores it.
    window->setGeometry(restoredGeometry);
    window->showMaximized();
    m_area->setActiveSubWindow(window);
    return window;
}

InputDataWindow *MdiFrame::openInputDataWindow()
{
    // Made without a parent, since addSubWindow gives it one.
    auto *window = new InputDataWindow;
    using namespace InputDataForm;
    showChild(window, twipsRect(RestoredLeft, RestoredTop, RestoredWidth, RestoredHeight));
    return window;
}

void MdiFrame::mnuНовый_Click()
{
    runHandler([] {
        MsgBox(QStringLiteral("Невозможно загрузить новую программу"), MsgBoxStyle::Information,
               QStringLiteral("Предупреждение"));
    });
}

void MdiFrame::mnuПечать_Click()
{
    runHandler([] {
        MsgBox(QStringLiteral("Невозможно невозможно подключить принтер"), MsgBoxStyle::Information,
               QStringLiteral("Предупреждение"));
    });
}

void MdiFrame::mnuВыход_Click()
{
    runHandler([this] {
        // Any answer but Ok leaves the program running with its windows untouched.
        if (MsgBox(QStringLiteral("Выход?"), MsgBoxStyle::Critical | MsgBoxStyle::OkCancel,
                   QStringLiteral("Вы уверены?")) != MsgBoxAnswer::Ok)
            return;
        m_area->closeAllSubWindows();
        close();
        // The signal follows both closings, and directly connected slots run before the event loop
        // is told to stop. exit only makes the loop return 0 once control is back there.
        emit exitConfirmed();
        QCoreApplication::exit(0);
    });
}

void MdiFrame::FRmИсходные_Данные_Click()
{
    runHandler([this] { openInputDataWindow(); });
}

void MdiFrame::frmО_программе_Click()
{
    runHandler([this] {
        auto *about = new AboutWindow;
        // The table holds a client size but no position, so the restored window sits at the top
        // left corner of the area.
        showChild(about,
                  QRect(QPoint(0, 0),
                        twipsRect(0, 0, AboutForm::ClientWidth, AboutForm::ClientHeight).size()));
    });
}
