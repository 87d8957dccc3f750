// The real Qt dialogs behind MsgBox and InputBox, answered the way a user would.
#include "dialogs.h"
#include "qtprinters.h"
#include "savefile.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `answer` on the dialog once it is open; the dialog's own loop runs the timer.
void whenDialogOpens(std::function<void(QWidget *)> answer)
{
    // Must be queued before the dialog is opened, because the opening call blocks until the dialog
    // closes. The answer is captured by copy since this function has returned by the time the
    // timer fires.
    QTimer::singleShot(0, [answer] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// The ampersands that mark keyboard shortcuts are removed, and the texts are sorted because button
// order differs between platform styles. Expected lists must therefore be in sorted order, with
// Latin "OK" before the Cyrillic texts.
QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << button->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

// Drives each box by keyboard or by its close button and checks both what was shown and the number
// returned. Style 17 must show the critical icon with OK and Отмена, answering 1 for OK and 2 for
// Отмена.
TEST(RealDialogs, MessageBoxStylesButtonsAndAnswers)
{
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Copies what the box shows while it is still open; the checks run after MsgBox has returned,
    // when the dialog can no longer be asked.
    auto look = [&](QWidget *dialog) {
        title = dialog->windowTitle();
        buttons = buttonTexts(dialog);
        icon = qobject_cast<QMessageBox *>(dialog)->icon();
    };

    whenDialogOpens([&](QWidget *dialog) {
        look(dialog);
        dialog->close(); // the window's close button: Cancel where there is one
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Выход?"), 17, QStringLiteral("Вы уверены?")), 2);
    EXPECT_EQ(title, QStringLiteral("Вы уверены?"));
    EXPECT_EQ(buttons, (QStringList{"OK", "Отмена"}));
    EXPECT_EQ(icon, QMessageBox::Critical);

    whenDialogOpens([&](QWidget *dialog) {
        look(dialog);
        // Return presses the default button, so the 1 expected below also shows that OK is the
        // default.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Выход?"), 17, QStringLiteral("Вы уверены?")), 1);

    whenDialogOpens([&](QWidget *dialog) {
        look(dialog);
        // With OK as the only button, Escape has no Cancel to choose and must still answer 1; the
        // close button is held to the same further down.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Нельзя"), 64, QStringLiteral("Предупреждение")), 1);
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_EQ(icon, QMessageBox::Information);

    whenDialogOpens([&](QWidget *dialog) {
        look(dialog);
        dialog->close();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("y=Sin(x)"), 0, QStringLiteral("y=cos(x)")), 1);
    EXPECT_EQ(icon, QMessageBox::NoIcon);

    // A question: Да on Return, Нет on Escape and on the close button.
    const struct
    {
        const char *name;
        std::function<void(QWidget *)> answer;
        // A plain int, the type the answers are compared in; the MsgBoxAnswer values convert to
        // it.
        int expected;
    } questions[] = {
        {"Return", [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); },
         MsgBoxAnswer::Yes},
        {"Escape", [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
         MsgBoxAnswer::No},
        {"close", [](QWidget *dialog) { dialog->close(); }, MsgBoxAnswer::No},
    };
    for (const auto &question : questions) {
        SCOPED_TRACE(question.name);
        // Emptied so that the texts left by the previous round cannot satisfy the check if this
        // round's dialog was never looked at.
        buttons.clear();
        // Capturing the loop's question by reference works because MsgBox returns, with the dialog
        // answered, before the round ends.
        whenDialogOpens([&](QWidget *dialog) {
            look(dialog);
            question.answer(dialog);
        });
        EXPECT_EQ(MsgBox(QStringLiteral("Сохранить?"), MsgBoxStyle::YesNo | MsgBoxStyle::Question,
                         QStringLiteral("Чертёж кулачка")),
                  question.expected);
        EXPECT_EQ(buttons, (QStringList{"Да", "Нет"}));
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

TEST(RealDialogs, InputBoxStartsEmptyReturnsTheTextOrNothingOnCancel)
{
    QString shownText;
    QString title;
    QStringList buttons;
    whenDialogOpens([&](QWidget *dialog) {
        title = dialog->windowTitle();
        buttons = buttonTexts(dialog);
        auto *field = dialog->findChild<QLineEdit *>();
        ASSERT_NE(field, nullptr);
        // Read before any key is typed, so it shows what the box itself put in the field.
        shownText = field->text();
        QTest::keyClicks(field, QStringLiteral("1930"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(InputBox(QStringLiteral("Введите число")), QStringLiteral("1930"));
    EXPECT_TRUE(shownText.isEmpty());
    // No title was passed, so this is the one InputBox supplies.
    EXPECT_EQ(title, QStringLiteral("Orvik6"));
    EXPECT_EQ(buttons, (QStringList{"OK", "Отмена"}));

    whenDialogOpens([](QWidget *dialog) {
        // Text is typed before Escape so that the test shows a cancel discards it, not merely that
        // an untouched box returns nothing.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("5000"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // QString compares a null and an empty string as equal, so this asks only for an empty answer.
    EXPECT_EQ(InputBox(QStringLiteral("Введите число"), QStringLiteral("Ошибка ввода!")),
              QString());
}

} // namespace

namespace {

// The real save dialog behind the seam, answered the way a user would.
TEST(RealSaveDialog, IsRussianOpensInTheRememberedFolderAndAddsTheSuffix)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Takes the path of a file, not of a folder; the dialog is expected to open in the folder
    // holding it. No such file is created here.
    rememberSaveFolder(QDir(folder.path()).filePath(QStringLiteral("прежний.png")));

    QString title;
    QString directory;
    QStringList selected;
    QStringList filters;
    QStringList buttons;
    bool saving = false;
    QTimer::singleShot(0, [&] {
        // The widgets looked up below exist only in Qt's own file dialog. A native one would have
        // no child widgets to find.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        directory = dialog->directory().absolutePath();
        selected = dialog->selectedFiles();
        filters = dialog->nameFilters();
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        // Asking for QPushButton leaves out the dialog's tool buttons, which are QAbstractButtons
        // as well.
        for (const QAbstractButton *button : dialog->findChildren<QPushButton *>())
            buttons << button->text().remove(QLatin1Char('&'));
        // The object name comes from inside Qt's dialog, so this lookup depends on Qt keeping it.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Typed without a suffix: the path expected at the end is отчёт.png, so the default suffix
        // must have been added.
        name->setText(QStringLiteral("отчёт"));
        // QFileDialog makes accept protected, while QDialog has it public. The call is virtual, so
        // the file dialog's own accept still runs.
        static_cast<QDialog *>(dialog)->accept();
    });
    const QString chosen =
        askSaveFileName({QStringLiteral("Сохранить рисунок"),
                         QDir(saveFolder()).filePath(QStringLiteral("опыт-график.png")),
                         QStringLiteral("Рисунки PNG (*.png)"), QStringLiteral("png")});

    EXPECT_EQ(title, QStringLiteral("Сохранить рисунок"));
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(QFileInfo(selected[0]).fileName(), QStringLiteral("опыт-график.png"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Рисунки PNG (*.png)")});
    EXPECT_TRUE(saving);
    EXPECT_TRUE(buttons.contains(QStringLiteral("Сохранить"))) << buttons.join(' ').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Отмена"))) << buttons.join(' ').toStdString();
    EXPECT_EQ(chosen, QDir(folder.path()).filePath(QStringLiteral("отчёт.png")));

    // Closing the dialog without accepting it must give an empty path, even though a name was
    // proposed.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_TRUE(askSaveFileName({QStringLiteral("Сохранить рисунок"),
                                 QDir(saveFolder()).filePath(QStringLiteral("x.png")),
                                 QStringLiteral("Рисунки PNG (*.png)"), QStringLiteral("png")})
                    .isEmpty());
}

// With several formats the first filter is selected; choosing another gives the proposed name
// its suffix, and the answer names the filter chosen.
TEST(RealSaveDialog, ChoosingAnotherFilterChangesTheProposedSuffix)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString csv = QStringLiteral("Текст CSV (*.csv)");
    const QString xlsx = QStringLiteral("Книга Excel (*.xlsx)");
    QStringList filters;
    QString selectedFirst;
    QString nameAfterChoice;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        selectedFirst = dialog->selectedNameFilter();
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(1);
        // Changing the index from code does not emit activated, which Qt keeps for a choice made
        // by the user, so the signal is sent by hand.
        emit types->activated(1);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Read before accepting, to show that the name changes in the open dialog and not only in
        // the returned path.
        nameAfterChoice = name->text();
        static_cast<QDialog *>(dialog)->accept();
    });
    // The two filters are joined by ";;", the separator Qt uses between name filters. The proposed
    // name and the default suffix are both csv, so an xlsx result can only come from the filter
    // chosen in the dialog.
    const SaveFileAnswer answer =
        askSaveFile({QStringLiteral("Сохранить таблицу значений"),
                     QDir(folder.path()).filePath(QStringLiteral("kamvel-таблица.csv")),
                     csv + QStringLiteral(";;") + xlsx, QStringLiteral("csv")});

    EXPECT_EQ(filters, (QStringList{csv, xlsx}));
    EXPECT_EQ(selectedFirst, csv);
    EXPECT_EQ(nameAfterChoice, QStringLiteral("kamvel-таблица.xlsx"));
    EXPECT_EQ(answer.path, QDir(folder.path()).filePath(QStringLiteral("kamvel-таблица.xlsx")));
    EXPECT_EQ(answer.filter, xlsx);
}

} // namespace
