// orvik's report read back with poppler's tools: the ordinates as the fields hold them, a field
// that is not a number reported as the graph button reports it, and both pictures.
#include "orvikreport.h"
#include "pdftools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A picture of the surface's size, its background grey with a thick square in one colour.
QImage picture(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    painter.setPen(QPen(colour, 3));
    painter.drawRect(width / 4, height / 4, width / 2, height / 2);
    return image;
}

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
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(report.pdf);
        return path;
    }

    std::optional<PdfTools> tools;
    QTemporaryDir folder;
    RenderedReport report;
};

TEST_F(OrvikReportTest, HoldsTheOrdinatesAsTheFieldsHoldThemAndBothPictures)
{
    const QColor graphBlue(0, 0, 255);
    const QColor flywheelGreen(0, 160, 0);
    OrvikReport::Input input;
    // A decimal point where the locale has a comma, a text that is no number at all, a number
    // whose height does not fit and one whose height fits but whose point lies beyond the screen.
    input.ordinateTexts = {"20", "30", "60", "75", "12,5", "2000", "abc", "-995,6", "12.5", "10"};
    input.graph = picture(400, 533, graphBlue);
    input.flywheel = picture(376, 291, flywheelGreen);
    input.savedAt = QDateTime(QDate(2025, 3, 14), QTime(9, 26));
    const QString path = write(input);

    const int pages = report.pageCount;
    EXPECT_EQ(tools->info(path, QStringLiteral("Pages")), QString::number(pages));
    const QString text = PdfTools::simplified(tools->text(path, 1, pages));
    for (const char *line :
         {"Графики и маховик", "Отчёт сохранён 14.03.2025 09:26", "\ny1 20\n", "\ny5 12,5\n",
          "\ny10 10\n", "\ny7 abc Ошибка выполнения 13: Несоответствие типа\n",
          "\ny9 12.5 Ошибка выполнения 13: Несоответствие типа\n",
          "\ny6 2000 Ошибка выполнения 6: Переполнение\n",
          "\ny8 -995,6 Ошибка выполнения 6: Переполнение\n", "Рисунок «График»",
          "Рисунок «Маховик»"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(tools->text(path, page, page)
                        .contains(QStringLiteral("стр. %1 из %2").arg(page).arg(pages)));

    // Each picture where the report placed it, in its own colour.
    ASSERT_EQ(report.pictures.size(), 2u);
    const QColor colours[] = {graphBlue, flywheelGreen};
    constexpr int Dpi = 100;
    for (std::size_t i = 0; i < 2; ++i) {
        const PicturePlacement &placement = report.pictures[i];
        const QImage page = tools->page(path, placement.page + 1, Dpi);
        const QRectF rect(placement.millimetres.topLeft() * Dpi / 25.4,
                          placement.millimetres.size() * Dpi / 25.4);
        int inside = 0;
        for (int y = int(rect.top()); y < int(rect.bottom()); ++y) {
            for (int x = int(rect.left()); x < int(rect.right()); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                inside += std::abs(pixel.red() - colours[i].red()) < 40 &&
                          std::abs(pixel.green() - colours[i].green()) < 40 &&
                          std::abs(pixel.blue() - colours[i].blue()) < 40;
            }
        }
        EXPECT_GT(inside, 500) << "picture " << i;
    }
}

} // namespace
