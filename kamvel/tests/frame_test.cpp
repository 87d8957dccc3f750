#include "inputdatawindow.h"
#include "mdiframe.h"
#include "qtprinters.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << action->text();
    return texts;
}

class FrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame->show();
        first = frame->openInputDataWindow();
    }
    ScriptedDialogs dialogs;
    std::unique_ptr<MdiFrame> frame = std::make_unique<MdiFrame>();
    InputDataWindow *first = nullptr;
};

TEST_F(FrameTest, MenusInOrderWithTheirAccessKeys)
{
    EXPECT_EQ(frame->objectName(), QStringLiteral("frmMDI"));
    EXPECT_EQ(
        frame->windowTitle(),
        QStringLiteral("Лабораторная работа \"Кинематический анализ кулачкового механизма\""));
    EXPECT_EQ(captions(frame->menuBar()->actions()), (QStringList{"&Файл", "&Данные", "&Помощь"}));
    EXPECT_EQ(captions(frame->mnuФайл->actions()), (QStringList{"&Новый", "&Печать", "&Выход"}));
    EXPECT_EQ(captions(frame->frmДанные->actions()), QStringList{"&Исходные Данные"});
    EXPECT_EQ(captions(frame->mnuПомощь->actions()), QStringList{"&О программе"});
    const QImage icon = frame->windowIcon().pixmap(32, 32).toImage();
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            drawn += qAlpha(icon.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 100); // the cam and follower, not an empty square
    EXPECT_EQ(first->windowIcon().cacheKey(), frame->windowIcon().cacheKey());

    ASSERT_EQ(frame->area()->subWindowList().size(), 1);
    QMdiSubWindow *child = frame->area()->subWindowList().first();
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(child->widget(), first);
    EXPECT_EQ(first->objectName(), QStringLiteral("FRmИсходные_Данные"));
}

TEST_F(FrameTest, NewAndPrintOnlyShowTheirBoxes)
{
    frame->mnuНовый->trigger();
    frame->mnuПечать->trigger();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Невозможно загрузить новую программу"));
    EXPECT_EQ(dialogs.asked()[1].text, QStringLiteral("Невозможно невозможно подключить принтер"));
    for (const auto &asked : dialogs.asked()) {
        EXPECT_EQ(asked.style, 64);
        EXPECT_EQ(asked.title, QStringLiteral("Предупреждение"));
    }
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FrameTest, ExitWithCancelKeepsEverythingAndWithOkEnds)
{
    QSignalSpy ended(frame.get(), &MdiFrame::exitConfirmed);
    first->txtybel->setText(QStringLiteral("300"));
    dialogs.answerMessage(MsgBoxAnswer::Cancel);
    frame->mnuВыход->trigger();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Выход?"));
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Вы уверены?"));
    EXPECT_EQ(dialogs.asked()[0].style, 17);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);
    EXPECT_EQ(first->txtybel->text(), QStringLiteral("300"));

    dialogs.answerMessage(MsgBoxAnswer::Ok);
    frame->mnuВыход->trigger();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(frame->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->area()->subWindowList().isEmpty());
}

TEST_F(FrameTest, InputDataWindowsAreIndependent)
{
    frame->FRmИсходные_Данные->trigger();
    ASSERT_EQ(frame->area()->subWindowList().size(), 2);
    auto *second = qobject_cast<InputDataWindow *>(frame->area()->activeSubWindow()->widget());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_TRUE(frame->area()->activeSubWindow()->isMaximized());

    const QImage untouched = first->График->raster();
    second->txtybel->setText(QStringLiteral("700"));
    second->Графики->click();
    EXPECT_EQ(second->max_lift, 700);
    EXPECT_EQ(first->max_lift, 0);
    EXPECT_EQ(first->graphs_done, 0);
    EXPECT_FALSE(first->Commandrun->isEnabled());
    EXPECT_EQ(first->txtybel->text(), QStringLiteral("500"));
    EXPECT_EQ(first->График->raster(), untouched);
    EXPECT_NE(second->График->raster(), untouched);
}

TEST_F(FrameTest, ManyWindowsOpenAndCloseWithoutLeavingAnyBehind)
{
    for (int round = 0; round < 30; ++round) {
        frame->FRmИсходные_Данные->trigger();
        frame->frmО_программе->trigger();
    }
    EXPECT_EQ(frame->area()->subWindowList().size(), 61);
    frame->area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->area()->subWindowList().isEmpty());
    EXPECT_TRUE(frame->findChildren<InputDataWindow *>().isEmpty());
    EXPECT_TRUE(frame->findChildren<DrawingSurface *>().isEmpty());
}

class InputWindowTest : public testing::Test
{
protected:
    ScriptedDialogs dialogs;
    InputDataWindow window;
};

TEST_F(InputWindowTest, CosineIsRefusedAndSineStaysSelected)
{
    window.Optcos->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              QStringLiteral("Программа работает только с синусоидой y=Sin(x)"));
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("y=cos(x)"));
    EXPECT_EQ(dialogs.asked()[0].style, 0);
    EXPECT_TRUE(window.OptSin->isChecked());
    EXPECT_FALSE(window.Optcos->isChecked());
}

TEST_F(InputWindowTest, EditsMoveTheDefaultButtonAndTheOffsetEnablesTheRunOnlyAfterGraphs)
{
    window.txte->setText(QStringLiteral("10"));
    EXPECT_EQ(window.defaultButton(), window.Commandrun);
    EXPECT_FALSE(window.Commandrun->isEnabled());
    window.min_rad->setText(QStringLiteral("600"));
    EXPECT_EQ(window.defaultButton(), window.Графики);
    window.txte->setText(QStringLiteral("20"));
    window.txtybel->setText(QStringLiteral("400"));
    EXPECT_EQ(window.defaultButton(), window.Графики);

    window.Графики->click();
    window.Commandrun->setEnabled(false); // as a run leaves it
    window.txte->setText(QStringLiteral("0"));
    EXPECT_TRUE(window.Commandrun->isEnabled());
}

TEST_F(InputWindowTest, EnterPressesTheDefaultButton)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.txtybel->setFocus();
    QTest::keyClick(window.txtybel, Qt::Key_Return); // no default button yet: nothing happens
    EXPECT_EQ(window.graphs_done, 0);

    window.txtybel->setText(QStringLiteral("450"));
    QTest::keyClick(window.txtybel, Qt::Key_Return);
    EXPECT_EQ(window.graphs_done, 1);
    EXPECT_EQ(window.max_lift, 450);

    // The focused button takes Enter itself.
    window.txte->setText(QStringLiteral("5")); // Commandrun becomes the default
    window.Графики->setFocus();
    window.txtybel->setText(QStringLiteral("300"));
    window.txte->setText(QStringLiteral("6"));
    QTest::keyClick(window.Графики, Qt::Key_Return);
    EXPECT_EQ(window.max_lift, 300);
}

TEST_F(InputWindowTest, ControlsCarryAccessibleNames)
{
    EXPECT_EQ(window.min_rad->accessibleName(), QStringLiteral("Минимальный радиус кулачка"));
    EXPECT_EQ(window.txte->accessibleName(), QStringLiteral("Дезаксиал"));
    EXPECT_EQ(window.цикл->accessibleName(), QStringLiteral("цикл"));
    EXPECT_EQ(window.txtob->accessibleName(), QStringLiteral("обороты"));
    EXPECT_EQ(window.txtybel->accessibleName(), QStringLiteral("увеличение"));
    EXPECT_EQ(window.Commandrun->accessibleName(), QStringLiteral("Запустить маховик"));
    EXPECT_EQ(window.Label1->accessibleName(), QStringLiteral("Лабораторная работа №6"));
    EXPECT_EQ(window.График->accessibleName(), QStringLiteral("График"));
    EXPECT_EQ(window.Маховик->accessibleName(), QStringLiteral("Маховик"));
}

TEST(RussianToolkitTexts, DialogButtonsAndContextMenusAreRussian)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QLineEdit box(QStringLiteral("550"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QStringList texts =
        captions(menu->actions()).filter(QRegularExpression(QStringLiteral("\\w")));
    ASSERT_FALSE(texts.isEmpty());
    for (const QString &text : texts)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))))
            << text.toStdString();
}

} // namespace
