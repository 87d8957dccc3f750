// The table of values an analysis saves: the curves of its last graphs press and the pressure
// angles of the radius and offset texts at the time of saving, as a CSV file.
#include "analysisexport.h"
#include "csvrecords.h"
#include "diagrams.h"
#include "fakecamform.h"
#include "fakepauseclock.h"
#include "runtimeerror.h"
#include "scripteddialogs.h"
#include "valuetablecsv.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using Box = CamForm::Box;

struct LocaleCase
{
    const char *name;
    QLocale locale;
    char separator;
    char decimal;
};

void PrintTo(const LocaleCase &c, std::ostream *out)
{
    *out << c.name;
}

// An analysis in a window of the default entries and a folder to save into, under the locale of
// the case.
class ValueTableSaveTest : public testing::TestWithParam<LocaleCase>
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(GetParam().locale);
        ASSERT_TRUE(folder.isValid());
        form.setText(Box::Pause, QStringLiteral("0"));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("таблица.csv")); }
    QStringList folderEntries() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Saves the table into path() and reads it as a spreadsheet of the locale would.
    Records save()
    {
        dialogs.answerSaveFile(path());
        runHandler([this] { AnalysisExport::saveValueTable(form.analysis); });
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no table was saved";
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        return parseCsv(bytes.mid(3), QString(QLatin1Char(GetParam().separator)));
    }
    double number(const QString &field) const
    {
        return parseNumber(field, QLatin1Char(GetParam().decimal));
    }
    // The decimal text of the locale for a number written with ".".
    QString localText(const char *dotted) const
    {
        return QString::fromLatin1(dotted).replace(QLatin1Char('.'),
                                                   QLatin1Char(GetParam().decimal));
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    FakePauseClock clock;
    FakeCamForm form;
};

constexpr double Degrees = 180 / std::numbers::pi;

TEST_P(ValueTableSaveTest, HoldsTheCurvesAndThePressureAnglesOfTheOffsetAsTyped)
{
    form.pressGraphs();
    // Pressure angles worked by hand from arctan((v - e) / (s + sqrt(r0^2 - e^2))), r0 550,
    // m 500, in radians at steps 0, 45 and 90, and the angle of rotation of the largest.
    const struct
    {
        const char *offset;
        double at0, at45, at90;
        double largestAt;
    } cases[] = {{"0", 0.7378150601204649, 0.0, -0.7378150601204648, 0},
                 {"300", 0.40935191937899723, -0.30259533177247583, -1.0480445204146311, 360},
                 {"-300", 1.0480445204146311, 0.3025953317724759, -0.4093519193789972, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        form.setText(Box::Offset, QString::fromLatin1(c.offset));
        const Records records = save();
        ASSERT_TRUE(hasValueTableShape(records));
        EXPECT_EQ(records[0], (QStringList{QStringLiteral("Минимальный радиус кулачка"),
                                           QStringLiteral("550")}));
        EXPECT_EQ(records[1], (QStringList{QStringLiteral("Дезаксиал"), c.offset}));
        EXPECT_EQ(records[2], (QStringList{QStringLiteral("Увеличение"), QStringLiteral("500")}));
        EXPECT_EQ(records[3],
                  (QStringList{QStringLiteral("Закон движения"), QStringLiteral("y=Sin(x)")}));
        EXPECT_EQ(records[4][0], QStringLiteral("Шаг"));
        for (int i = 0; i <= 90; ++i) {
            const QStringList &row = records[std::size_t(5 + i)];
            ASSERT_EQ(row.size(), 6) << i;
            EXPECT_EQ(row[0], QString::number(i));
            EXPECT_EQ(number(row[1]), 4.0 * i);
            // The curves as the diagrams draw them, the sine law at the magnification 500.
            const KinematicPoint law = sineLaw(500, i);
            EXPECT_EQ(number(row[2]), law.lift) << i;
            EXPECT_EQ(number(row[3]), law.velocity) << i;
            EXPECT_EQ(number(row[4]), law.acceleration) << i;
        }
        const double worked[] = {c.at0, c.at45, c.at90};
        const std::size_t steps[] = {0, 45, 90};
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(number(records[5 + steps[k]][5]), worked[k] * Degrees, 1e-10)
                << "step " << steps[k];
        const QStringList &largest = records.back();
        EXPECT_EQ(largest[0], QStringLiteral("Наибольший по модулю угол давления, град"));
        EXPECT_NEAR(number(largest[1]), std::max(std::abs(c.at0), std::abs(c.at90)) * Degrees,
                    1e-10);
        EXPECT_EQ(number(largest[3]), c.largestAt);
    }
    EXPECT_TRUE(dialogs.asked().empty());
    ASSERT_EQ(dialogs.saveFilesAsked().size(), 3u);
    const SaveFileQuestion &asked = dialogs.saveFilesAsked()[0];
    EXPECT_EQ(asked.title, QStringLiteral("Сохранить таблицу значений"));
    EXPECT_EQ(QFileInfo(asked.proposedPath).fileName(), QStringLiteral("kamvel-таблица.csv"));
    EXPECT_TRUE(asked.filter.contains(QStringLiteral("(*.csv)"))) << asked.filter.toStdString();
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("csv"));
    // The folder of the last save is proposed next time.
    EXPECT_EQ(QFileInfo(dialogs.saveFilesAsked()[2].proposedPath).absolutePath(),
              QFileInfo(path()).absolutePath());
}

// A run computes its pressure angles from the same texts; the table gives them in degrees. Texts
// edited after the press and the run: the radius and offset are those of the boxes now, the
// curves and their magnification those of the graphs press.
TEST_P(ValueTableSaveTest, IsOfTheLastGraphsPressAndTheTextsAtSaving)
{
    form.setText(Box::Offset, QStringLiteral("120"));
    form.pressGraphs();
    form.pressRun();
    ASSERT_TRUE(dialogs.asked().empty());
    Records records = save();
    ASSERT_TRUE(hasValueTableShape(records));
    const StepTableOfDoubles angles =
        form.analysis.pressureAngles(form.text(Box::MinRadius), form.text(Box::Offset));
    for (int i = 0; i <= 90; ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(number(records[std::size_t(5 + i)][5])),
                  std::bit_cast<std::uint64_t>(ValueTable::degreesFromRadians(angles[i])))
            << i;

    form.setText(Box::MinRadius, localText("600.5"));
    form.setText(Box::Offset, localText("-0.25"));
    form.setText(Box::Magnification, QStringLiteral("300"));
    records = save();
    ASSERT_TRUE(hasValueTableShape(records));
    EXPECT_EQ(records[0][1], localText("600.5"));
    EXPECT_EQ(number(records[1][1]), -0.25);
    EXPECT_EQ(records[2][1], QStringLiteral("500"))
        << "the magnification the curves were drawn with";
    EXPECT_EQ(number(records[5 + 45][2]), 500);
    const double d = std::sqrt(600.5 * 600.5 - 0.25 * 0.25);
    EXPECT_NEAR(number(records[5][5]), std::atan((500 + 0.25) / d) * Degrees, 1e-10);
    EXPECT_TRUE(dialogs.asked().empty());
}

const QString CsvFilter = QStringLiteral("Текст CSV (*.csv)");
const QString XlsxFilter = QStringLiteral("Книга Excel (*.xlsx)");

// The dialog offers the text and the workbook, the text first; a typed suffix of either decides
// whatever the filter, else the filter does. The text is the table's CSV byte for byte.
TEST_P(ValueTableSaveTest, WritesTheFormatOfTheFilterOrOfTheTypedSuffix)
{
    form.pressGraphs();
    const QByteArray csv = ValueTable::csv(form.analysis.valueTable());
    // The workbook's temporary folder goes where the test can see that it is gone.
    QTemporaryDir temporaries;
    ASSERT_TRUE(temporaries.isValid());
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaries.path()));
    // A name of 245 bytes, as long as a file system allows less the ".tmp" a save would add.
    const QString longName = QString(120, QChar(u'т')) + QStringLiteral(".xlsx");
    const struct
    {
        QString name;
        QString filter;
        bool workbook;
    } cases[] = {{QStringLiteral("таблица.xlsx"), XlsxFilter, true},
                 {QStringLiteral("таблица.csv"), XlsxFilter, false},
                 {QStringLiteral("таблица.xlsx"), QString(), true},
                 {QStringLiteral("таблица.csv"), CsvFilter, false},
                 {QStringLiteral("таблица"), XlsxFilter, true},
                 {longName, XlsxFilter, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name.toStdString() << " " << c.filter.toStdString());
        const QString target = QDir(folder.path()).filePath(c.name);
        dialogs.answerSaveFile(target, c.filter);
        runHandler([this] { AnalysisExport::saveValueTable(form.analysis); });
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (c.workbook)
            EXPECT_TRUE(bytes.startsWith("PK\x03\x04") && bytes.contains("xl/charts/chart4.xml"));
        else
            EXPECT_EQ(bytes, csv);
        file.remove();
    }
    qputenv("TMPDIR", previous);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(
        QDir(temporaries.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    for (const SaveFileQuestion &asked : dialogs.saveFilesAsked()) {
        EXPECT_EQ(asked.filter, CsvFilter + QStringLiteral(";;") + XlsxFilter);
        EXPECT_EQ(QFileInfo(asked.proposedPath).fileName(), QStringLiteral("kamvel-таблица.csv"));
        EXPECT_EQ(asked.defaultSuffix, QStringLiteral("csv"));
    }
}

// The workbook is made in a temporary folder: when none can be made, the save is reported as
// failed and nothing is written.
TEST_P(ValueTableSaveTest, WorkbookWithoutATemporaryFolderIsReportedAndNothingWritten)
{
    form.pressGraphs();
    // A file where the temporary folder should be: no folder can be made in it, not even by the
    // superuser (a folder that does not exist would make Qt fall back on the root folder).
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString notAFolder = elsewhere.filePath(QStringLiteral("файл"));
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    const QString target = QDir(folder.path()).filePath(QStringLiteral("таблица.xlsx"));
    dialogs.answerSaveFile(target, XlsxFilter);
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    runHandler([this] { AnalysisExport::saveValueTable(form.analysis); });
    qputenv("TMPDIR", previous);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const ScriptedDialogs::Asked &box = dialogs.asked()[0];
    EXPECT_EQ(box.style, MsgBoxStyle::Critical);
    EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(target))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("временную папку"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("не каталог"))) << box.text.toStdString();
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_P(ValueTableSaveTest, BeforeTheFirstGraphsPressSaysSoAndSavesNothing)
{
    // A press that the magnification stops before the curves are computed computes nothing.
    form.setText(Box::Magnification, QStringLiteral("много"));
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    form.pressGraphs();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    dialogs.clear();
    // The press counted as done, as an edited offset shows by enabling the run.
    form.setText(Box::Offset, QStringLiteral("10"));
    ASSERT_TRUE(form.runEnabled);

    // No save dialog is scripted: one asked for would fail the test.
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    runHandler([this] { AnalysisExport::saveValueTable(form.analysis); });
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Сначала нажмите кнопку Графики"));
    EXPECT_EQ(dialogs.asked()[0].style, 64);
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Таблица значений"));
    EXPECT_TRUE(dialogs.saveFilesAsked().empty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_P(ValueTableSaveTest, CancelledOrRefusedSaveLeavesNoFile)
{
    form.pressGraphs();
    for (const char *name : {"нет-папки/таблица.csv", "нет-папки/таблица.xlsx"}) {
        SCOPED_TRACE(name);
        const QString filter =
            QString::fromUtf8(name).endsWith(QStringLiteral(".xlsx")) ? XlsxFilter : QString();
        dialogs.answerSaveFile(QString(), filter);
        runHandler([this] { AnalysisExport::saveValueTable(form.analysis); });
        EXPECT_TRUE(dialogs.asked().empty());

        const QString refused = QDir(folder.path()).filePath(QString::fromUtf8(name));
        dialogs.answerSaveFile(refused, filter);
        dialogs.answerMessage(MsgBoxAnswer::Ok);
        runHandler([this] { AnalysisExport::saveValueTable(form.analysis); });
        ASSERT_EQ(dialogs.asked().size(), 1u);
        const ScriptedDialogs::Asked &box = dialogs.asked()[0];
        EXPECT_EQ(box.style, MsgBoxStyle::Critical);
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(refused))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("не существует"))) << box.text.toStdString();
        EXPECT_TRUE(folderEntries().isEmpty());
        EXPECT_EQ(dialogs.saveFilesAsked().size(), 2u);
        dialogs.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ValueTableSaveTest,
    testing::Values(LocaleCase{"C", QLocale::c(), ',', '.'},
                    LocaleCase{"ru_RU", QLocale(QLocale::Russian, QLocale::Russia), ';', ','}),
    [](const testing::TestParamInfo<LocaleCase> &info) { return std::string(info.param.name); });

struct FailingTextsCase
{
    const char *name;
    const char *radius;
    const char *offset;
    RuntimeErrorKind kind;
};

void PrintTo(const FailingTextsCase &c, std::ostream *out)
{
    *out << c.name;
}

class FailingTextsTest : public testing::TestWithParam<FailingTextsCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        form.setText(Box::Pause, QStringLiteral("0"));
        form.pressGraphs();
        ASSERT_TRUE(dialogs.asked().empty());
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    FakePauseClock clock;
    FakeCamForm form;
};

// The table fails where the run fails, with the run's report, and writes no file; the save
// dialog is not even asked.
TEST_P(FailingTextsTest, ReportTheRunsErrorAndWriteNothing)
{
    const FailingTextsCase c = GetParam();
    form.setText(Box::MinRadius, QString::fromUtf8(c.radius));
    form.setText(Box::Offset, QString::fromUtf8(c.offset));
    ASSERT_TRUE(dialogs.asked().empty());

    // No save dialog is scripted: one asked for would fail the test.
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    runHandler([this] { AnalysisExport::saveValueTable(form.analysis); });
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const ScriptedDialogs::Asked tableReport = dialogs.asked()[0];
    EXPECT_EQ(tableReport.text, runtimeErrorReportText(RuntimeError(c.kind)));
    EXPECT_TRUE(dialogs.saveFilesAsked().empty());
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    dialogs.clear();
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    form.pressRun();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const ScriptedDialogs::Asked &runReport = dialogs.asked()[0];
    EXPECT_EQ(tableReport.text, runReport.text);
    EXPECT_EQ(tableReport.style, runReport.style);
    EXPECT_EQ(tableReport.title, runReport.title);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FailingTextsTest,
    testing::Values(
        FailingTextsCase{"OffsetNotANumber", "550", "пять", RuntimeErrorKind::TypeMismatch},
        FailingTextsCase{"EmptyOffset", "550", "", RuntimeErrorKind::TypeMismatch},
        FailingTextsCase{"RadiusNotANumber", "5 5 0", "0", RuntimeErrorKind::TypeMismatch},
        FailingTextsCase{"OffsetBeyondTheRadius", "550", "600", RuntimeErrorKind::InvalidArgument},
        FailingTextsCase{"NegativeOffsetBeyondTheRadius", "550", "-551",
                         RuntimeErrorKind::InvalidArgument},
        FailingTextsCase{"OffsetEqualToTheRadius", "550", "550", RuntimeErrorKind::DivisionByZero}),
    [](const testing::TestParamInfo<FailingTextsCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
