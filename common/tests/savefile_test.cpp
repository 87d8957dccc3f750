/*
 * Checks the writing of a whole file and the Russian messages shown when it fails. Each test works
 * in its own temporary folder and compares the file's contents and the folder's listing
 * afterwards, so both lost data and leftover files are noticed. Failures are provoked through real
 * file-system conditions: a name that is too long, a folder without write permission and a path
 * that leads through a regular file. Scripted dialogs answer the error message and keep its text
 * for comparison.
 */
#include "dialogs.h"
#include "savefile.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <string>

namespace {

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

struct NameCase
{
    // Becomes part of the test's name, where GoogleTest accepts just letters, digits and
    // underscores; the real file name has a dot and may be Cyrillic.
    const char *name;
    QString fileName;
};

void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.name;
}

// The folder and the dialogs are made anew for each case, and the folder is deleted with its
// contents when the case ends.
class WholeFileNameTest : public testing::TestWithParam<NameCase>
{
protected:
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};

// Names up to the file system's limit of 255 bytes are written new and replaced alike, whole,
// keeping the replaced file's permissions and leaving nothing else in the folder.
TEST_P(WholeFileNameTest, IsWrittenAndReplaced)
{
    const QString path = QDir(folder.path()).filePath(GetParam().fileName);
    // The limit counts encoded bytes and not characters, so the name is measured after encoding.
    ASSERT_LE(QFile::encodeName(GetParam().fileName).size(), 255);
    ASSERT_TRUE(writeWholeFile(path, "first")) << dialogs.asked()[0].text.toStdString();
    EXPECT_EQ(readAll(path), "first");
    // Sets a mode by hand so that the check after the replacement can tell whether it was carried
    // over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);

    ASSERT_TRUE(writeWholeFile(path, QByteArray(100000, 's')))
        << dialogs.asked()[0].text.toStdString();
    EXPECT_EQ(readAll(path), QByteArray(100000, 's'));
    struct stat replaced;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &replaced), 0);
    // The mask drops the file type bits from the mode and leaves the permissions.
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    // Hidden entries are listed too, so a temporary file whose name begins with a dot would show
    // up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{GetParam().fileName});
    EXPECT_TRUE(dialogs.asked().empty());
}

// The suffix adds four bytes, so 244, 247 and 251 letters make 248, 251 and 255. The Cyrillic
// letter takes two bytes in UTF-8: 125 * 2 + 5 = 255. Near the limit, a temporary name formed by
// lengthening the target's name would no longer fit, although the target's name does.
INSTANTIATE_TEST_SUITE_P(
    Names, WholeFileNameTest,
    testing::Values(NameCase{"Short", QStringLiteral("рисунок.png")},
                    NameCase{"Bytes248", QString(244, QLatin1Char('n')) + QStringLiteral(".png")},
                    NameCase{"Bytes251", QString(247, QLatin1Char('n')) + QStringLiteral(".png")},
                    NameCase{"Bytes255", QString(251, QLatin1Char('n')) + QStringLiteral(".png")},
                    NameCase{"CyrillicBytes255",
                             QString(125, QChar(0x0444)) + QStringLiteral("n.png")}),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

// A save that fails says why in the system's words (in Russian), never "unknown error", and
// leaves the folder as it was.
TEST(WholeFileFailure, GivesTheSystemsReason)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    // 252 letters and the suffix make 256 bytes, one more than the limit.
    const QString tooLong = QDir(folder.path()).filePath(QString(252, QLatin1Char('n')) + ".png");
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    EXPECT_FALSE(writeWholeFile(tooLong, "x"));
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    EXPECT_TRUE(QDir(folder.path()).entryList(all).isEmpty());

    // The superuser writes into a folder without write permission.
    const bool readOnlyRefuses = ::geteuid() != 0;
    const QString readOnly = QDir(folder.path()).filePath(QStringLiteral("только-чтение"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    QFile kept(QDir(readOnly).filePath(QStringLiteral("рисунок.png")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("old");
    kept.close();
    // Without write permission on the folder no entry can be created or replaced in it, although
    // the file inside is itself writable. The permission is given back below so that the temporary
    // folder can be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
    if (readOnlyRefuses) {
        dialogs.answerMessage(MsgBoxAnswer::Ok);
        EXPECT_FALSE(writeWholeFile(kept.fileName(), "new"));
        // A refused save must leave the earlier contents whole.
        EXPECT_EQ(readAll(kept.fileName()), "old");
        EXPECT_EQ(QDir(readOnly).entryList(all), QStringList{QStringLiteral("рисунок.png")});
    }
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);

    // The second message exists just when the read-only part ran, which it does not for the
    // superuser. The fatal check also guards the indexing below.
    ASSERT_EQ(dialogs.asked().size(), readOnlyRefuses ? 2u : 1u);
    EXPECT_EQ(
        dialogs.asked()[0].text,
        QStringLiteral("Не удалось сохранить файл «%1».\nСлишком длинное имя файла").arg(tooLong));
    if (readOnlyRefuses) {
        EXPECT_EQ(dialogs.asked()[1].text,
                  QStringLiteral("Не удалось сохранить файл «%1».\nДоступ запрещён")
                      .arg(kept.fileName()));
    }
    for (const ScriptedDialogs::Asked &box : dialogs.asked())
        EXPECT_FALSE(box.text.contains(QStringLiteral("Неизвестная ошибка")))
            << box.text.toStdString();
}

TEST(FileErrorReason, IsTheProgramsOwnWordsForTheErrorNumber)
{
    const struct
    {
        int error;
        const char *russian;
    } cases[] = {
        {ENOSPC, "На диске не осталось свободного места"},      {EACCES, "Доступ запрещён"},
        {EROFS, "Файловая система доступна только для чтения"}, {EPERM, "Операция не разрешена"},
        {ENOTDIR, "Путь проходит через файл, а не каталог"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileErrorReason(c.error), QString::fromUtf8(c.russian)) << c.error;
    // A rare error is still named, by its number.
    EXPECT_TRUE(
        fileErrorReason(EXDEV).startsWith(QStringLiteral("Системная ошибка %1 (").arg(EXDEV)))
        << fileErrorReason(EXDEV).toStdString();
}

// The C library's own texts for the errors follow the locale (its Russian for ENOTDIR is "Это не
// каталог"); the reason a save gives is the same in every locale.
class SaveInLocale : public testing::TestWithParam<const char *>
{
protected:
    // The previous locale is stored before the possible skip, because TearDown runs after a
    // skipped SetUp too and restores from it.
    void SetUp() override
    {
        previous = std::setlocale(LC_MESSAGES, nullptr);
        if (!std::setlocale(LC_MESSAGES, GetParam()))
            GTEST_SKIP() << "no " << GetParam() << " locale";
    }
    void TearDown() override { std::setlocale(LC_MESSAGES, previous.c_str()); }

    std::string previous;
};

TEST_P(SaveInLocale, ThroughARegularFileGivesTheProgramsReason)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    const QString regular = QDir(folder.path()).filePath(QStringLiteral("обычный-файл.txt"));
    QFile file(regular);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    // Treats a regular file as if it were a folder, which the system refuses with ENOTDIR.
    const QString path = QDir(regular).filePath(QStringLiteral("рисунок.png"));

    dialogs.answerMessage(MsgBoxAnswer::Ok);
    EXPECT_FALSE(writeWholeFile(path, "picture"));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(
        dialogs.asked()[0].text,
        QStringLiteral("Не удалось сохранить файл «%1».\nПуть проходит через файл, а не каталог")
            .arg(path));
    // The file standing in the way keeps its contents, and the listing below shows that nothing
    // was added beside it.
    EXPECT_EQ(readAll(regular), "text");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("обычный-файл.txt")});
}

INSTANTIATE_TEST_SUITE_P(Locales, SaveInLocale, testing::Values("ru_RU.UTF-8", "C.UTF-8"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             // The locale names contain dots and hyphens, which are not allowed in
                             // a test name, so the name is chosen by position: index 0 must remain
                             // the Russian locale in the list above.
                             return info.index == 0 ? std::string("Russian") : std::string("C");
                         });

} // namespace
