#include "savefile.h"

#include "dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Reason
{
    int error;
    const char *russian;
};

// The program's own words for the errors a save meets, by error number: the system's text for
// them depends on the locale, and the C library's Russian differs from these.
constexpr Reason Reasons[] = {
    {EACCES, "Доступ запрещён"},
    {EPERM, "Операция не разрешена"},
    {ENOENT, "Файл или каталог не существует"},
    {ENOSPC, "На диске не осталось свободного места"},
    {EDQUOT, "Превышена дисковая квота"},
    {EFBIG, "Файл слишком велик"},
    {EROFS, "Файловая система доступна только для чтения"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ENOTDIR, "Путь проходит через файл, а не каталог"},
    {EISDIR, "Имя файла ссылается на каталог"},
    {ELOOP, "Слишком много символических ссылок в пути"},
    {EBUSY, "Файл или устройство занято"},
    {ETXTBSY, "Файл занят"},
    {EIO, "Ошибка ввода-вывода"},
    {EMFILE, "Открыто слишком много файлов"},
    {ENFILE, "Открыто слишком много файлов"},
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

// A new file with a short name of its own in the target's folder, so that a target of any name
// the file system allows can be replaced by renaming it over it (a name built from the target's
// would pass the limit of 255 bytes). It is removed unless it has been renamed. Each step returns
// 0 or the system's error number.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }

    int create(const QString &folder)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name =
                QStringLiteral(".camlab-%1.tmp")
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
            // 0666 less the umask, as any new file gets.
            m_descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor >= 0) {
                m_path = path;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int descriptor() const { return m_descriptor; }

    int write(const QByteArray &contents)
    {
        const char *data = contents.constData();
        qsizetype left = contents.size();
        while (left > 0) {
            const ssize_t written = ::write(m_descriptor, data, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return errno;
            data += written;
            left -= written;
        }
        return 0;
    }

    // Makes the contents durable, then puts the file in the target's place in one step.
    int renameOver(const QString &target)
    {
        if (::fsync(m_descriptor) != 0)
            return errno;
        const int closed = ::close(m_descriptor);
        m_descriptor = -1;
        if (closed != 0)
            return errno;
        if (::rename(m_path.constData(), QFile::encodeName(target).constData()) != 0)
            return errno;
        m_path.clear();
        return 0;
    }

private:
    QByteArray m_path;
    int m_descriptor = -1;
};

} // namespace

QString fileErrorReason(int error)
{
    for (const Reason &reason : Reasons) {
        if (reason.error == error)
            return QString::fromUtf8(reason.russian);
    }
    return QStringLiteral("Системная ошибка %1 (%2)").arg(error).arg(qt_error_string(error));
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

    // A link is followed, so that the file it names is replaced and the link stays.
    const QString target =
        existing.isSymLink() && existing.exists() ? existing.canonicalFilePath() : path;
    TemporaryFile temporary;
    if (const int error = temporary.create(QFileInfo(target).absolutePath()))
        return report(path, fileErrorReason(error));
    struct stat old;
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(temporary.descriptor(), old.st_mode & 07777);
    if (const int error = temporary.write(contents))
        return report(path, fileErrorReason(error));
    if (const int error = temporary.renameOver(target))
        return report(path, fileErrorReason(error));
    return true;
}

bool saveThroughDialog(const SaveFileQuestion &question,
                       const std::function<QByteArray()> &contents)
{
    return saveThroughDialog(question, [&contents](const QString &) { return contents(); });
}

bool saveThroughDialog(const SaveFileQuestion &question,
                       const std::function<QByteArray(const QString &suffix)> &contents)
{
    SaveFileQuestion asked = question;
    asked.proposedPath = QDir(saveFolder()).filePath(question.proposedPath);
    const SaveFileAnswer answer = askSaveFile(asked);
    if (answer.path.isEmpty())
        return false;
    QByteArray bytes;
    try {
        bytes = contents(chosenSuffix(asked, answer));
    } catch (const SaveContentsFailure &failure) {
        return report(answer.path, failure.reason());
    }
    if (!writeWholeFile(answer.path, bytes))
        return false;
    rememberSaveFolder(answer.path);
    return true;
}
