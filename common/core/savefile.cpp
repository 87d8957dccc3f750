#include "savefile.h"

#include "dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

struct Reason
{
    const char *english;
    const char *russian;
};

// The system's texts that Qt's translations leave in English.
constexpr Reason Reasons[] = {
    {"Permission denied", "Доступ запрещён"},
    {"Operation not permitted", "Операция не разрешена"},
    {"No such file or directory", "Файл или каталог не существует"},
    {"No space left on device", "На диске не осталось свободного места"},
    {"Disk quota exceeded", "Превышена дисковая квота"},
    {"Read-only file system", "Файловая система доступна только для чтения"},
    {"File name too long", "Слишком длинное имя файла"},
    {"Not a directory", "Путь проходит через файл, а не каталог"},
    {"Is a directory", "Имя файла ссылается на каталог"},
    {"Input/output error", "Ошибка ввода-вывода"},
    {"Too many open files", "Открыто слишком много файлов"},
};

// Held in memory only: the programs promise to keep nothing after they close.
QString &lastSaveFolder()
{
    static QString folder;
    return folder;
}

bool report(const QString &path, const QString &reason)
{
    MsgBox(QStringLiteral("Не удалось сохранить файл «%1».\n%2")
               .arg(QDir::toNativeSeparators(path), reason),
           MsgBoxStyle::Critical, QStringLiteral("Сохранение файла"));
    return false;
}

} // namespace

QString fileErrorReason(const QString &qtErrorText)
{
    for (const Reason &reason : Reasons) {
        if (qtErrorText.compare(QLatin1String(reason.english), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(reason.russian);
    }
    return qtErrorText;
}

QString saveFolder()
{
    const QString &remembered = lastSaveFolder();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberSaveFolder(const QString &savedPath)
{
    lastSaveFolder() = QFileInfo(savedPath).absolutePath();
}

bool writeWholeFile(const QString &path, const QByteArray &contents)
{
    // A save replaces the file by renaming a complete copy over it, which would turn a device or
    // a pipe into a plain file (and, for the superuser, /dev/full into a picture).
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        return report(path, QStringLiteral("Это не обычный файл, а устройство или канал"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return report(path, fileErrorReason(file.errorString()));
    if (file.write(contents) != contents.size()) {
        const QString reason = fileErrorReason(file.errorString());
        file.cancelWriting();
        return report(path, reason);
    }
    if (!file.commit())
        return report(path, fileErrorReason(file.errorString()));
    return true;
}

bool saveThroughDialog(const SaveFileQuestion &question,
                       const std::function<QByteArray()> &contents)
{
    SaveFileQuestion asked = question;
    asked.proposedPath = QDir(saveFolder()).filePath(question.proposedPath);
    const QString path = askSaveFileName(asked);
    if (path.isEmpty())
        return false;
    if (!writeWholeFile(path, contents()))
        return false;
    rememberSaveFolder(path);
    return true;
}
