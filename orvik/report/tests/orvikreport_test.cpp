// orvik's report read back with poppler's tools: the ordinates as the fields hold them, a field
// that is not a number reported as the graph button reports it, and both pictures.
#include "orvikreport.h"
#include "pdftools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <array>
#include <vector>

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

// The last non-blank line of a page's text.
QString lastLine(const QString &text)
{
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    return lines.back().trimmed();
}

// Three data sets that give different conclusions: the window's defaults before a flywheel run,
// other ordinates after one, and bad fields, where graph №2 is drawn from what graph №1 stored
// before its error.
struct DataSet
{
    const char *name;
    std::array<const char *, OrvikForm::FieldCount> texts;
    bool flywheelRun;
    std::vector<const char *> expected; // in the text, a paragraph read as one line
};

class OrvikReportDataTest : public OrvikReportTest, public testing::WithParamInterface<DataSet>
{
};

TEST_P(OrvikReportDataTest, ReadsAsTheLabReportOfItsData)
{
    const DataSet &data = GetParam();
    OrvikReport::Input input;
    for (std::size_t k = 0; k < OrvikForm::FieldCount; ++k)
        input.ordinateTexts[k] = QString::fromUtf8(data.texts[k]);
    input.flywheelRun = data.flywheelRun;
    input.savedAt = QDateTime(QDate(2025, 3, 14), QTime(9, 26));
    const QString path = write(input);
    const int pages = report.pageCount;
    ASSERT_GE(pages, 3);

    // The title page: the work and its topic, unnumbered.
    const QString title = PdfTools::simplified(tools->text(path, 1, 1));
    for (const char *text : {"ОТЧЁТ", "о лабораторной работе №6",
                             "Диаграмма перемещения и её графическое дифференцирование; маховик",
                             "Выполнил(а)", "Проверил(а)", "Оценка", "2025"})
        EXPECT_TRUE(QString(title)
                        .replace(QLatin1Char('\n'), QLatin1Char(' '))
                        .contains(QString::fromUtf8(text)))
            << text;
    EXPECT_EQ(lastLine(tools->text(path, 1, 1)), QStringLiteral("город"));
    for (int page = 2; page <= pages; ++page)
        EXPECT_EQ(lastLine(tools->text(path, page, page)), QString::number(page));

    const QString text = PdfTools::simplified(tools->text(path, 2, pages));
    const QString joined = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::vector<const char *> expected = {
        "1 Цель работы\n", "\n2 Исходные данные\n", "\n3 Графики\n", "\n4 Маховик\n", "\nВыводы\n",
        "приведены в таблице 1", "показаны на рисунке 1", "на рисунке 2",
        "Таблица 1 — Ординаты графика №1", "Рисунок 1 — Графики №1 и №2 по ординатам y1…y10, М 1:1",
        "hi = 30·yi (1)", "αi = arctg(hi / 400) (2)",
        "Две зелёные линии — неподвижные линии окна, разделяющие полосу графика №1 (выше) и "
        "полосу графика №2 (ниже), а красная точка слева от оси графика №2 — его нулевая "
        "ордината",
        // The point numbers under both graphs and the values up their axes.
        "\n1 2 3 4 5 6 7 8 9 10\n", "\n80\n", "\n20\n", "S′2"};
    expected.insert(expected.end(), data.expected.begin(), data.expected.end());
    for (const char *line : expected)
        EXPECT_TRUE(text.contains(QString::fromUtf8(line)) ||
                    joined.contains(QString::fromUtf8(line)))
            << line << "\n"
            << text.toStdString();
    // Graph №1 and №2 drawn at 1:1 of their twips, and the flywheel.
    ASSERT_EQ(report.pictures.size(), 2u);
    EXPECT_GT(report.pictures[0].millimetres.height(), 120);
    const QImage page = tools->page(path, report.pictures[0].page + 1, 100);
    EXPECT_GT(inkInside(page, report.pictures[0].millimetres, 100), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    DataSets, OrvikReportDataTest,
    testing::Values(
        DataSet{"defaults",
                {"20", "30", "60", "75", "80", "90", "85", "70", "30", "10"},
                false,
                {"\ny6 90\n",
                 "1 Запуск маховика не выполнялся: маховик стоит в начальном "
                 "положении, рычаг на 2°.",
                 "2 Наибольшая ордината графика №1 — в точке 6: h6 = 2700 твип (47,6 мм).",
                 "3 Наибольшая ордината графика №2 — в точке 6: g6 = 2025 твип (35,7 мм), 0,75 "
                 "от наибольшей ординаты графика №1.",
                 "единица ординаты — 30 твип (0,53 мм)",
                 "Рисунок 2 — Маховик и ремни в начальном положении (рычаг на 2°)"}},
        DataSet{"other_ordinates_after_a_run",
                {"20", "30", "60", "75", "12,5", "40", "50", "33", "12", "10"},
                true,
                {"\ny5 12,5\n",
                 "1 Запуск маховика выполнен: маховик стоит в конечном положении, "
                 "рычаг повёрнут на 600°, то есть на один оборот и ещё 240°.",
                 "2 Наибольшая ордината графика №1 — в точке 4: h4 = 2250 твип (39,7 мм).",
                 "3 Наибольшая ордината графика №2 — в точке 4: g4 = 1687 твип (29,8 мм)",
                 "Рисунок 2 — Маховик и ремни в конце запуска (рычаг на 600°)"}},
        // A decimal point where the locale has a comma, a text that is no number at all, a
        // number whose height does not fit and one whose height fits but whose point lies
        // beyond the screen.
        DataSet{"bad_fields",
                {"20", "30", "60", "75", "12,5", "2000", "abc", "-995,6", "12.5", "10"},
                true,
                {"\ny7 abc Ошибка выполнения 13: Несоответствие типа\n",
                 "\ny9 12.5 Ошибка выполнения 13: Несоответствие типа\n",
                 "\ny6 2000 Ошибка выполнения 6: Переполнение\n",
                 "\ny8 -995,6 Ошибка выполнения 6: Переполнение\n",
                 "График №1 остановлен на поле y6 (Ошибка выполнения 6: Переполнение): кнопка "
                 "сохранила ординаты до него, а график №1 не нарисован; график №2 построен, как "
                 "на экране, по ординатам, сохранённым до ошибки, и от точки 6 лежит на базовой "
                 "линии.",
                 "2 Наибольшая ордината графика №1 (по ординатам, сохранённым до поля y6; сам "
                 "график №1 не нарисован) — в точке 4: h4 = 2250 твип (39,7 мм).",
                 "4 Поле y6 не принято графиком №1: Ошибка выполнения 6: Переполнение."}}),
    [](const testing::TestParamInfo<DataSet> &info) { return std::string(info.param.name); });

} // namespace
