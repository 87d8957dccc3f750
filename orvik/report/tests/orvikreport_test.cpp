// orvik's report read back with poppler's tools: the ordinates as the fields hold them, a field
// that is not a number reported as the graph button reports it, and both pictures.
#include "orvikreport.h"
#include "pdftools.h"
#include "programversion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

class OrvikReportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        tools = PdfTools::find();
        if (!tools)
            GTEST_SKIP() << PdfTools::MissingReason;
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString write(const OrvikReport::Input &input)
    {
        report = OrvikReport::document(input).render();
        const QString path = QDir(folder.path()).filePath(QStringLiteral("orvik-отчёт.pdf"));
        EXPECT_TRUE(writePdf(path, report.pdf));
        return path;
    }

    std::optional<PdfTools> tools;
    QTemporaryDir folder;
    RenderedReport report;
};

// Dark pixels of the page inside a placement, at the resolution.
int inkInside(const QImage &page, const QRectF &millimetres, int dpi)
{
    const QRectF rect(millimetres.topLeft() * dpi / 25.4, millimetres.size() * dpi / 25.4);
    int ink = 0;
    for (int y = int(rect.top()); y < int(rect.bottom()); ++y) {
        for (int x = int(rect.left()); x < int(rect.right()); ++x)
            ink += qGray(page.pixel(x, y)) < 160;
    }
    return ink;
}

TEST_F(OrvikReportTest, GoodFieldsGiveBothPicturesAndNoErrorColumn)
{
    OrvikReport::Input input;
    input.ordinateTexts = {"20", "30", "60", "75", "12,5", "40", "50", "33", "12", "10"};
    input.savedAt = QDateTime(QDate(2025, 3, 14), QTime(9, 26));
    const QString path = write(input);

    const int pages = report.pageCount;
    const QString text = PdfTools::simplified(tools->text(path, 1, pages));
    // A paragraph or caption read as one line, however it was wrapped.
    const QString joined = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const char *line :
         {"Графики и маховик", "Выполнил(а):", "Группа:", "Проверил(а):", "Оценка:",
          "Отчёт сохранён 14.03.2025 09:26", "1 твип = 1/1440 дюйма ≈ 0,017639 мм",
          "Таблица 1 — Ординаты графика №1", "\ny1 20\n", "\ny5 12,5\n", "\ny10 10\n",
          "Рисунок 1 — Графики №1 и №2", "Рисунок 2 — Маховик и ремни в", "начальном положении"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line)) ||
                    joined.contains(QString::fromUtf8(line)))
            << line << "\n"
            << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Ошибка")));
    EXPECT_FALSE(text.contains(QStringLiteral("не построен")));
    EXPECT_EQ(tools->info(path, QStringLiteral("Creator")),
              QStringLiteral("orvik ") + programVersion());

    ASSERT_EQ(report.pictures.size(), 2u);
    constexpr int Dpi = 100;
    for (const PicturePlacement &placement : report.pictures)
        EXPECT_GT(inkInside(tools->page(path, placement.page + 1, Dpi), placement.millimetres, Dpi),
                  300);
}

TEST_F(OrvikReportTest, ABadFieldIsNamedInTheTableAndInPlaceOfTheGraphs)
{
    OrvikReport::Input input;
    // A decimal point where the locale has a comma, a text that is no number at all, a number
    // whose height does not fit and one whose height fits but whose point lies beyond the screen.
    input.ordinateTexts = {"20", "30", "60", "75", "12,5", "2000", "abc", "-995,6", "12.5", "10"};
    input.flywheelRun = true;
    input.savedAt = QDateTime(QDate(2025, 3, 14), QTime(9, 26));
    const QString path = write(input);

    const int pages = report.pageCount;
    const QString text = PdfTools::simplified(tools->text(path, 1, pages));
    // A paragraph or caption read as one line, however it was wrapped.
    const QString joined = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const char *line : {"\ny1 20\n", "\ny7 abc Ошибка выполнения 13: Несоответствие типа\n",
                             "\ny9 12.5 Ошибка выполнения 13: Несоответствие типа\n",
                             "\ny6 2000 Ошибка выполнения 6: Переполнение\n",
                             "\ny8 -995,6 Ошибка выполнения 6: Переполнение\n",
                             "График №1 не построен: поле y6 — Ошибка выполнения 6: Переполнение",
                             "Рисунок 1 — Маховик и ремни в конце запуска"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line)) ||
                    joined.contains(QString::fromUtf8(line)))
            << line << "\n"
            << text.toStdString();
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(tools->text(path, page, page)
                        .contains(QStringLiteral("стр. %1 из %2").arg(page).arg(pages)));
    // The flywheel only: no picture of a graph.
    EXPECT_EQ(report.pictures.size(), 1u);
}

} // namespace
