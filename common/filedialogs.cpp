/*
 * Asks for the path to save a file under and keeps the folder of the last save in QSettings, so
 * that the next run starts there too. askSaveFileName joins the start folder and the proposed name
 * and passes the path to the installed provider, or to the Qt dialog when none is installed.
 * Asking stores nothing: the caller reports a finished save through rememberSaveFolder, and a
 * cancelled dialog leaves the folder as it was.
 */
#include "filedialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

class QtFileDialogProvider final : public FileDialogProvider
{
public:
    QString saveFileName(const QString &title, const QString &proposedPath, const QString &filter,
                         const QString &defaultSuffix) override
    {
        QFileDialog dialog(QApplication::activeWindow(), title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
        dialog.selectFile(QFileInfo(proposedPath).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
};

// Returns the pointer by reference, so that setFileDialogProvider can assign to it. It is not
// owned: an installed provider must outlive its use here.
FileDialogProvider *&currentProvider()
{
    static FileDialogProvider *provider = nullptr;
    return provider;
}

FileDialogProvider &provider()
{
    static QtFileDialogProvider qtDialog;
    FileDialogProvider *installed = currentProvider();
    return installed ? *installed : qtDialog;
}

// Both programs share the folder, so that a report's pictures and tables land together.
const QString SettingsOrganization = QStringLiteral("CamLab");
const QString SettingsApplication = QStringLiteral("export");
const QString LastFolderKey = QStringLiteral("lastFolder");

// A remembered folder may have been deleted or its drive removed, so both candidates are tested
// with isDir; failing both, the home folder is used untested.
QString startFolder()
{
    const QSettings settings(SettingsOrganization, SettingsApplication);
    const QString remembered = settings.value(LastFolderKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

FileDialogProvider *setFileDialogProvider(FileDialogProvider *replacement)
{
    FileDialogProvider *previous = currentProvider();
    currentProvider() = replacement;
    return previous;
}

QString askSaveFileName(const QString &title, const QString &proposedName, const QString &filter,
                        const QString &defaultSuffix)
{
    const QString proposed = QDir(startFolder()).filePath(proposedName);
    return provider().saveFileName(title, proposed, filter, defaultSuffix);
}

void rememberSaveFolder(const QString &savedPath)
{
    QSettings settings(SettingsOrganization, SettingsApplication);
    settings.setValue(LastFolderKey, QFileInfo(savedPath).absolutePath());
}
