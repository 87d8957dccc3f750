/*
 * Puts the program's messages, input questions and save questions to the user as modal Qt dialogs.
 * Each call builds its dialog on the stack, over the active window if there is one, and blocks in
 * exec() until it is closed. That runs a nested event loop, so other events are still handled
 * while the caller waits. The provider keeps nothing between calls.
 */
#include "qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

QWidget *dialogParent()
{
    if (QWidget *window = QApplication::activeWindow())
        return window;
    return nullptr;
}

class QtDialogProvider final : public DialogProvider
{
public:
    int messageBox(const QString &text, int style, const QString &title) override
    {
        QMessageBox box(dialogParent());
        box.setWindowTitle(title);
        box.setText(text);
        // The style packs the icon into bits 4 to 7 and the button set into bits 0 to 3, so each
        // is masked out by itself: 0x24 splits into icon 0x20 and buttons 0x04.
        switch (style & 0xF0) {
        case MsgBoxStyle::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgBoxStyle::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgBoxStyle::Question:
            box.setIcon(QMessageBox::Question);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        if ((style & 0x0F) == MsgBoxStyle::YesNo) {
            // Russian whatever translations are installed; Escape and the close button say No.
            QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
            QPushButton *no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
            box.exec();
            return box.clickedButton() == yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
        }
        // Any button set other than Yes/No and OK/Cancel ends up with a lone OK, and closing that
        // box in any way answers Ok.
        const bool withCancel = (style & 0x0F) == MsgBoxStyle::OkCancel;
        QPushButton *ok = box.addButton(QMessageBox::Ok);
        box.setDefaultButton(ok);
        if (withCancel)
            box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        else
            box.setEscapeButton(ok);
        box.exec();
        if (box.clickedButton() == ok)
            return MsgBoxAnswer::Ok;
        return withCancel ? MsgBoxAnswer::Cancel : MsgBoxAnswer::Ok;
    }

    QString inputBox(const QString &prompt, const QString &title) override
    {
        QInputDialog dialog(dialogParent());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(QString());
        // Cancelling returns an empty text, so isEmpty() holds for it as well as for OK on an
        // empty box.
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        return dialog.textValue();
    }

    SaveFileAnswer saveFile(const SaveFileQuestion &question) override
    {
        QFileDialog dialog(dialogParent(), question.title, QString(), question.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(question.defaultSuffix);
        const QFileInfo proposed(question.proposedPath);
        // A bare file name resolves against the current working directory, so the dialog opens
        // there.
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
        const QStringList filters = saveFilters(question);
        // With a single filter the suffix cannot change, and the default set above stays.
        if (filters.size() > 1) {
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog, filters](const QString &selected) {
                                 followFilter(dialog, filters, selected);
                             });
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    }

private:
    // A name that ends in the suffix of one of the filters takes the suffix of the filter now
    // selected, and so does a name typed without a suffix when it is accepted.
    static void followFilter(QFileDialog &dialog, const QStringList &filters,
                             const QString &selected)
    {
        const QString suffix = filterSuffix(selected);
        dialog.setDefaultSuffix(suffix);
        // Looks up the name box inside Qt's own dialog by object name; where there is none, only
        // the default suffix follows the filter.
        auto *nameEdit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nameEdit || suffix.isEmpty())
            return;
        QString name = nameEdit->text();
        for (const QString &filter : filters) {
            const QString old = QLatin1Char('.') + filterSuffix(filter);
            // A filter without a suffix leaves just the dot, which must not match. With PNG and
            // BMP filters and BMP selected, "plot.png" loses 4 characters and becomes "plot.bmp",
            // while "plot.v2" matches neither and stays.
            if (old.size() > 1 && name.endsWith(old, Qt::CaseInsensitive)) {
                name.chop(old.size());
                nameEdit->setText(name + QLatin1Char('.') + suffix);
                return;
            }
        }
    }
};

} // namespace

DialogProvider &qtDialogs()
{
    // Built on the first call and kept until the program exits, so the reference can be stored.
    static QtDialogProvider dialogs;
    return dialogs;
}
