#pragma once

#include <QMainWindow>

class InputDataWindow;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The frame of the program: holds the input-data and about windows and carries the menus.
class MdiFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit MdiFrame(QWidget *parent = nullptr);

    QMdiArea *area() const { return m_area; }

    // Opens a new input-data window, maximized, in front of the others.
    InputDataWindow *openInputDataWindow();

signals:
    // The confirmed exit: every window has been closed.
    void exitConfirmed();

private:
    void createMenus();
    QMdiSubWindow *showChild(QWidget *child, const QRect &restoredGeometry);

    // The menus and their items, found by their names by whoever needs them from outside.
    QMenu *mnuФайл;
    QAction *mnuНовый;
    QAction *mnuПечать;
    QAction *mnuВыход;
    QMenu *frmДанные;
    QAction *FRmИсходные_Данные;
    QMenu *mnuПомощь;
    QAction *frmО_программе;

    void mnuНовый_Click();
    void mnuПечать_Click();
    void mnuВыход_Click();
    void FRmИсходные_Данные_Click();
    void frmО_программе_Click();

    QMdiArea *m_area;
};
