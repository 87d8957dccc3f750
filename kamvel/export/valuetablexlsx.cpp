#include "valuetablexlsx.h"

#include "cammechanism.h"
#include "designcheck.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <locale.h>
#include <numbers>

namespace ValueTable {

namespace {

using namespace TableLayout;
using DesignCheck::AllowedPressureAngleDegrees;
namespace Cam = CamLayout;

// The last column is the pressure angle; the code below relies on this when it compares or writes
// with Columns - 1.
constexpr int Columns = 6;
constexpr lxw_color_t HighlightColour = 0xFFE699;
// The program's diagrams are blue.
constexpr lxw_color_t CurveColour = 0x0000FF;
constexpr lxw_color_t LimitColour = 0xC00000;

// libxlsxwriter writes the numbers of its XML with the C library's printf, which follows
// LC_NUMERIC, and a Qt program takes that from the user's locale: under a decimal comma the
// workbook would hold "0,5", which no spreadsheet reads. The writing thread uses the C locale
// while this lives; the rest of the program keeps its own.
class CNumericLocale
{
public:
    // uselocale changes the calling thread alone and returns the locale it had, kept for the
    // destructor. If newlocale fails, nothing is switched and active() is false.
    CNumericLocale()
        : m_locale(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr))),
          m_previous(m_locale ? uselocale(m_locale) : locale_t(nullptr))
    {}
    // A copy would free the same locale a second time.
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;
    ~CNumericLocale()
    {
        if (!m_locale)
            return;
        // The old locale goes back before the new one is freed, since a locale still in use by a
        // thread must not be freed.
        uselocale(m_previous);
        freelocale(m_locale);
    }
    bool active() const { return m_locale != locale_t(nullptr); }

private:
    // Must stay declared before m_previous: members are initialised in this order, and m_previous
    // is obtained by switching to m_locale.
    locale_t m_locale;
    locale_t m_previous;
};

// The decimals the number format "0.00" shows; a row showing the largest |α| is marked.
constexpr int ShownDecimals = 2;

// The workbook's own number formats of the table's columns: the step whole, the rest to
// ShownDecimals; the headers and the values come from the table's columns.
const char *const NumberFormats[Columns] = {"0", "0.00", "0.00", "0.00", "0.00", "0.00"};
static_assert(Columns == ColumnCount);

struct ChartOfColumn
{
    QString title;
    QString axisTitle;
    int column;
    bool allowedLimits; // the pressure angle's, with the allowed angle's two lines
};

// Where a chart's curves are: the curve's rows, with the angle in angleColumn; for a pressure
// angle, the two rows of its limits, the angle in limitsColumn and +α, −α in the two after it.
struct ChartSource
{
    QString sheet;
    int firstRow;
    int lastRow;
    int angleColumn;
    int limitsFirstRow;
    int limitsColumn;
};

const ChartSource TableChartSource = {
    TableSheetName, FirstDataRow, LastDataRow, 1, LimitsHeaderRow + 1, 1};

const ChartOfColumn Charts[] = {
    {QStringLiteral("Перемещение толкателя"), axisTitle(columns()[2]), 2, false},
    {QStringLiteral("Аналог скорости"), axisTitle(columns()[3]), 3, false},
    {QStringLiteral("Аналог ускорения"), axisTitle(columns()[4]), 4, false},
    {QStringLiteral("Угол давления"), QStringLiteral("α, град"), 5, true},
};

// The width in characters that shows a text whole, with a little room on either side.
double widthFor(const QString &text)
{
    // "Шаг" has three letters and gets a width of 6.
    return double(text.size()) + 3;
}

class TableWriter
{
public:
    TableWriter(lxw_workbook *workbook, lxw_worksheet *sheet) : m_workbook(workbook), m_sheet(sheet)
    {
        m_bold = workbook_add_format(workbook);
        format_set_bold(m_bold);
        m_header = workbook_add_format(workbook);
        format_set_bold(m_header);
        format_set_text_wrap(m_header);
        format_set_align(m_header, LXW_ALIGN_CENTER);
        format_set_align(m_header, LXW_ALIGN_VERTICAL_CENTER);
        format_set_bottom(m_header, LXW_BORDER_THIN);
        m_caption = workbook_add_format(workbook);
        format_set_align(m_caption, LXW_ALIGN_RIGHT);
        for (int c = 0; c < Columns; ++c) {
            m_plain[c] = numberFormat(NumberFormats[c], false);
            m_highlighted[c] = numberFormat(NumberFormats[c], true);
        }
        m_largest = numberFormat("0.00", true);
    }

    void write(const Data &data)
    {
        dataLine(0, labels().minRadius, data.minRadius);
        dataLine(1, labels().offset, data.offset);
        dataLine(2, labels().magnification, data.magnification);
        worksheet_merge_range(m_sheet, 3, 0, 3, 1, text(labels().law), nullptr);
        worksheet_write_string(m_sheet, 3, 2, text(data.law), nullptr);

        for (int c = 0; c < Columns; ++c) {
            worksheet_write_string(m_sheet, HeaderRow, lxw_col_t(c),
                                   text(header(columns()[std::size_t(c)])), m_header);
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c),
                                 widthFor(header(columns()[std::size_t(c)])), nullptr);
        }
        worksheet_set_row(m_sheet, HeaderRow, 30, nullptr);

        const Extreme extreme = largestPressureAngle(data);
        const std::vector<std::size_t> marked = rowsOfLargestPressureAngle(data, ShownDecimals);
        for (std::size_t i = 0; i < data.rows.size(); ++i) {
            const Row &row = data.rows[i];
            const bool largest = std::find(marked.begin(), marked.end(), i) != marked.end();
            lxw_format *const *formats = largest ? m_highlighted : m_plain;
            const lxw_row_t r = lxw_row_t(FirstDataRow + int(i));
            for (int c = 0; c < Columns; ++c) {
                worksheet_write_number(m_sheet, r, lxw_col_t(c), columns()[std::size_t(c)].of(row),
                                       formats[c]);
            }
        }
        worksheet_freeze_panes(m_sheet, FirstDataRow, 0);
        worksheet_autofilter(m_sheet, HeaderRow, 0, LastDataRow, Columns - 1);

        caption(LargestRow, labels().largestPressureAngle);
        worksheet_write_number(m_sheet, LargestRow, Columns - 1,
                               extreme.absolutePressureAngleDegrees, m_largest);
        caption(LargestRow + 1, labels().atRotationAngle);
        worksheet_write_number(m_sheet, LargestRow + 1, Columns - 1, extreme.row->angleDegrees,
                               m_plain[1]);

        // The allowed angle as two lines over the whole turn, for the chart of the pressure
        // angle; a student may change it here.
        worksheet_merge_range(
            m_sheet, LimitsHeaderRow - 1, 0, LimitsHeaderRow - 1, Columns - 1,
            text(QStringLiteral("Допускаемый угол давления: границы на диаграмме")), m_bold);
        const QString limitHeaders[] = {header(columns()[1]), QStringLiteral("+α доп, град"),
                                        QStringLiteral("−α доп, град")};
        for (int k = 0; k < 3; ++k)
            worksheet_write_string(m_sheet, LimitsHeaderRow, lxw_col_t(1 + k),
                                   text(limitHeaders[k]), m_header);
        worksheet_set_row(m_sheet, LimitsHeaderRow, 30, nullptr);
        const double ends[] = {0, DegreesPerStep * Diagrams::LastStep};
        for (int k = 0; k < 2; ++k) {
            const lxw_row_t r = lxw_row_t(LimitsHeaderRow + 1 + k);
            worksheet_write_number(m_sheet, r, 1, ends[k], m_plain[1]);
            worksheet_write_number(m_sheet, r, 2, AllowedPressureAngleDegrees, m_plain[1]);
            worksheet_write_number(m_sheet, r, 3, -AllowedPressureAngleDegrees, m_plain[1]);
        }
    }

private:
    lxw_format *numberFormat(const char *pattern, bool highlighted)
    {
        lxw_format *format = workbook_add_format(m_workbook);
        format_set_num_format(format, pattern);
        if (highlighted) {
            format_set_bg_color(format, HighlightColour);
            format_set_pattern(format, LXW_PATTERN_SOLID);
        }
        return format;
    }

    // The caption over the first two columns, the number in the third, the unit in the fourth.
    void dataLine(int row, const QString &label, double value)
    {
        worksheet_merge_range(m_sheet, lxw_row_t(row), 0, lxw_row_t(row), 1, text(label), nullptr);
        worksheet_write_number(m_sheet, lxw_row_t(row), 2, value, nullptr);
        worksheet_write_string(m_sheet, lxw_row_t(row), 3, text(unitWord(Unit::Twip)), nullptr);
    }

    // A caption over the columns left of the last one, beside its number.
    void caption(int row, const QString &label)
    {
        worksheet_merge_range(m_sheet, lxw_row_t(row), 0, lxw_row_t(row), Columns - 2, text(label),
                              m_caption);
    }

    // libxlsxwriter copies every text it is given, so one buffer serves all of them.
    const char *text(const QString &value)
    {
        m_text = value.toUtf8();
        return m_text.constData();
    }

    // Borrowed, like the sheet and the formats; xlsx() closes the workbook.
    lxw_workbook *m_workbook;
    lxw_worksheet *m_sheet;
    lxw_format *m_bold;
    lxw_format *m_header;
    lxw_format *m_caption;
    lxw_format *m_largest;
    lxw_format *m_plain[Columns];
    lxw_format *m_highlighted[Columns];
    QByteArray m_text;
};

// Rows and columns are 0-based and both ends are included. In a scatter chart the categories are
// the x values. For the lift, rows 6 to 96 with columns 1 and 2 are the cells B7:B97 and C7:C97.
void setRange(lxw_chart_series *series, const QByteArray &sheet, int firstRow, int lastRow,
              int xColumn, int yColumn)
{
    chart_series_set_categories(series, sheet.constData(), lxw_row_t(firstRow), lxw_col_t(xColumn),
                                lxw_row_t(lastRow), lxw_col_t(xColumn));
    chart_series_set_values(series, sheet.constData(), lxw_row_t(firstRow), lxw_col_t(yColumn),
                            lxw_row_t(lastRow), lxw_col_t(yColumn));
}

lxw_chart *chartOf(lxw_workbook *workbook, const ChartOfColumn &plotted, const ChartSource &source)
{
    const QByteArray sheet = source.sheet.toUtf8();
    lxw_chart *chart = workbook_add_chart(workbook, LXW_CHART_SCATTER_STRAIGHT);
    chart_title_set_name(chart, plotted.title.toUtf8().constData());
    lxw_chart_series *curve = chart_add_series(chart, nullptr, nullptr);
    setRange(curve, sheet, source.firstRow, source.lastRow, source.angleColumn, plotted.column);
    chart_series_set_name(curve, plotted.title.toUtf8().constData());
    lxw_chart_line curveLine = {};
    curveLine.color = CurveColour;
    curveLine.width = 1.5;
    chart_series_set_line(curve, &curveLine);

    if (plotted.allowedLimits) {
        lxw_chart_line limitLine = {};
        limitLine.color = LimitColour;
        limitLine.width = 1.25;
        limitLine.dash_type = LXW_CHART_LINE_DASH_DASH;
        const QString names[] = {QStringLiteral("+α доп"), QStringLiteral("−α доп")};
        for (int k = 0; k < 2; ++k) {
            lxw_chart_series *limit = chart_add_series(chart, nullptr, nullptr);
            setRange(limit, sheet, source.limitsFirstRow, source.limitsFirstRow + 1,
                     source.limitsColumn, source.limitsColumn + 1 + k);
            chart_series_set_name(limit, names[k].toUtf8().constData());
            chart_series_set_line(limit, &limitLine);
        }
        chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    } else {
        chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    }

    chart_axis_set_name(chart->x_axis, header(columns()[1]).toUtf8().constData());
    chart_axis_set_min(chart->x_axis, 0);
    chart_axis_set_max(chart->x_axis, DegreesPerStep * Diagrams::LastStep);
    chart_axis_set_major_unit(chart->x_axis, 90);
    // The angle's labels stay at the bottom when the curve goes below zero.
    chart_axis_set_label_position(chart->x_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
    chart_axis_set_name(chart->y_axis, plotted.axisTitle.toUtf8().constData());
    return chart;
}

// The first row and column of each chart of the chart sheet, and where its pages break.
constexpr int ChartRows = 19;    // 360 pixels of rows of 20, and one row to spare
constexpr int ChartColumns = 10; // 600 pixels of columns of 64, and a little to spare
constexpr int chartRow(int k)
{
    return 1 + ChartRows * (k / 2);
}
constexpr int chartColumn(int k)
{
    return 1 + ChartColumns * (k % 2);
}

void writeCharts(lxw_workbook *workbook, lxw_worksheet *sheet)
{
    lxw_chart_options placement = {};
    placement.x_scale = 1.25;
    placement.y_scale = 1.25;
    // Two charts a row, each 600 × 360 pixels: ten columns of 64 and 19 rows of 20 apart.
    for (int k = 0; k < 4; ++k) {
        lxw_chart *chart = chartOf(workbook, Charts[k], TableChartSource);
        const QByteArray description = Charts[k].title.toUtf8();
        placement.description = const_cast<char *>(description.constData());
        worksheet_insert_chart_opt(sheet, lxw_row_t(chartRow(k)), lxw_col_t(chartColumn(k)), chart,
                                   &placement);
    }
}

// What every sheet prints on: A4 whatever the default paper of the spreadsheet that prints it,
// the sheet's title in the header and the page in the footer.
void setPages(lxw_worksheet *sheet, const QString &title, bool landscape)
{
    constexpr uint8_t A4 = 9;
    worksheet_set_paper(sheet, A4);
    if (landscape)
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    worksheet_set_header(sheet, (QStringLiteral("&L") + title).toUtf8().constData());
    worksheet_set_footer(sheet, "&RСтраница &P из &N");
}

// A table prints one page wide, as many pages long as it takes, its header on each of them.
void setTablePages(lxw_worksheet *sheet, const QString &title, int headerRow)
{
    setPages(sheet, title, false);
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_repeat_rows(sheet, lxw_row_t(headerRow), lxw_row_t(headerRow));
}

// The chart sheet prints a chart a page: its pages break between the charts' rows and columns,
// and run across before they run down, so that they come in the charts' order. It prints at
// full size: Calc's default column is 64 points, not the 64 pixels the writer counts, so its
// charts, anchored to their cells, are wider there, and no larger scale keeps them within a
// landscape page.
void setChartPages(lxw_worksheet *sheet)
{
    setPages(sheet, ChartSheetName, true);
    lxw_row_t rows[] = {lxw_row_t(chartRow(2)), 0};
    lxw_col_t columns[] = {lxw_col_t(chartColumn(1)), 0};
    worksheet_set_h_pagebreaks(sheet, rows);
    worksheet_set_v_pagebreaks(sheet, columns);
    worksheet_print_across(sheet);
    worksheet_print_area(sheet, 0, 0, lxw_row_t(chartRow(3) + ChartRows - 1),
                         lxw_col_t(chartColumn(3) + ChartColumns));
    worksheet_center_horizontally(sheet);
}

// The sheet of the cam as it turns, at the first sheet's angles.
class CamWriter
{
public:
    CamWriter(lxw_workbook *workbook, lxw_worksheet *sheet) : m_workbook(workbook), m_sheet(sheet)
    {}

    void write(const Data &data)
    {
        const CamMechanism cam = CamMechanism::of(data);
        lxw_format *bold = workbook_add_format(m_workbook);
        format_set_bold(bold);
        lxw_format *paragraph = workbook_add_format(m_workbook);
        format_set_text_wrap(paragraph);
        format_set_align(paragraph, LXW_ALIGN_VERTICAL_TOP);
        lxw_format *header = workbook_add_format(m_workbook);
        format_set_bold(header);
        format_set_text_wrap(header);
        format_set_align(header, LXW_ALIGN_CENTER);
        format_set_align(header, LXW_ALIGN_VERTICAL_CENTER);
        format_set_bottom(header, LXW_BORDER_THIN);
        lxw_format *angle = workbook_add_format(m_workbook);
        format_set_num_format(angle, "0");
        lxw_format *number = workbook_add_format(m_workbook);
        format_set_num_format(number, "0.00");

        worksheet_write_string(
            m_sheet, 0, 0,
            text(QStringLiteral("Кулачок, повёрнутый на угол φ, с законом s = m·sin(φ/2)")), bold);
        paragraphLine(Cam::WhyOtherAngleRow,
                      QStringLiteral("Угол давления α здесь вычислен по ds/dφ, а на листе «%1» — "
                                     "по аналогу скорости лабораторной работы v = ds/dx при "
                                     "x = φ/2, вдвое большему ds/dφ, поэтому углы давления на "
                                     "листах различаются.")
                          .arg(TableSheetName),
                      paragraph);
        paragraphLine(Cam::StraightNoteRow,
                      QStringLiteral("Радиус кривизны ρ центрового профиля (траектории центра "
                                     "ролика) больше нуля, где профиль выпуклый, и меньше нуля, "
                                     "где вогнутый; где профиль прямой, ρ бесконечен и ячейка "
                                     "пуста."),
                      paragraph);

        const QString headers[Cam::Columns] = {
            ValueTable::header(columns()[1]), ValueTable::header(columns()[2]),
            QStringLiteral("Производная ds/dφ, твип/рад"), ValueTable::header(columns()[5]),
            QStringLiteral("Радиус кривизны ρ, твип")};
        for (int c = 0; c < Cam::Columns; ++c)
            worksheet_write_string(m_sheet, Cam::HeaderRow, lxw_col_t(c), text(headers[c]), header);
        worksheet_set_column(m_sheet, 0, Cam::Columns - 1, ColumnWidth, nullptr);
        worksheet_set_row(m_sheet, Cam::HeaderRow, 45, nullptr);

        for (std::size_t i = 0; i < data.rows.size(); ++i) {
            const double degrees = data.rows[i].angleDegrees;
            const double phi = degrees * std::numbers::pi / 180;
            const double rho = cam.pitchCurvatureRadius(phi);
            const lxw_row_t r = lxw_row_t(Cam::FirstDataRow + int(i));
            worksheet_write_number(m_sheet, r, 0, degrees, angle);
            worksheet_write_number(m_sheet, r, 1, cam.lift(phi), number);
            worksheet_write_number(m_sheet, r, 2, cam.liftRate(phi), number);
            worksheet_write_number(m_sheet, r, 3, degreesFromRadians(cam.pressureAngle(phi)),
                                   number);
            if (std::isfinite(rho))
                worksheet_write_number(m_sheet, r, 4, rho, number);
        }
        worksheet_freeze_panes(m_sheet, Cam::FirstDataRow, 0);

        worksheet_merge_range(
            m_sheet, Cam::LimitsHeaderRow - 1, 0, Cam::LimitsHeaderRow - 1, Cam::Columns - 1,
            text(QStringLiteral("Допускаемый угол давления: границы на диаграмме")), bold);
        const QString limitHeaders[] = {headers[0], QStringLiteral("+α доп, град"),
                                        QStringLiteral("−α доп, град")};
        for (int k = 0; k < 3; ++k)
            worksheet_write_string(m_sheet, Cam::LimitsHeaderRow, lxw_col_t(k),
                                   text(limitHeaders[k]), header);
        worksheet_set_row(m_sheet, Cam::LimitsHeaderRow, 30, nullptr);
        const double ends[] = {0, DegreesPerStep * Diagrams::LastStep};
        for (int k = 0; k < 2; ++k) {
            const lxw_row_t r = lxw_row_t(Cam::LimitsHeaderRow + 1 + k);
            worksheet_write_number(m_sheet, r, 0, ends[k], angle);
            worksheet_write_number(m_sheet, r, 1, AllowedPressureAngleDegrees, number);
            worksheet_write_number(m_sheet, r, 2, -AllowedPressureAngleDegrees, number);
        }

        const ChartOfColumn plotted = {QStringLiteral("Угол давления кулачка"),
                                       QStringLiteral("α, град"), 3, true};
        const ChartSource source = {
            CamSheetName, Cam::FirstDataRow, Cam::LastDataRow, 0, Cam::LimitsHeaderRow + 1, 0};
        lxw_chart *chart = chartOf(m_workbook, plotted, source);
        lxw_chart_options placement = {};
        // As wide as the table, so that the page's width stays the table's.
        placement.x_scale = ColumnsPixels / 480.0;
        placement.y_scale = 1.25;
        // Clear of the header row repeated above it.
        placement.y_offset = 10;
        const QByteArray description = plotted.title.toUtf8();
        placement.description = const_cast<char *>(description.constData());
        worksheet_insert_chart_opt(m_sheet, Cam::ChartRow, 0, chart, &placement);

        setTablePages(m_sheet, CamSheetName, Cam::HeaderRow);
        // The chart starts a page of its own.
        lxw_row_t breaks[] = {lxw_row_t(Cam::ChartRow), 0};
        worksheet_set_h_pagebreaks(m_sheet, breaks);
    }

private:
    // Five columns of 16 characters: 117 pixels each, as the writer counts a column's pixels.
    static constexpr double ColumnWidth = 16;
    static constexpr int ColumnsPixels = CamLayout::Columns * 117;

    // A sentence over the table's width, in a row tall enough for its lines.
    void paragraphLine(int row, const QString &sentence, lxw_format *format)
    {
        worksheet_merge_range(m_sheet, lxw_row_t(row), 0, lxw_row_t(row), CamLayout::Columns - 1,
                              text(sentence), format);
        worksheet_set_row(m_sheet, lxw_row_t(row), 48, nullptr);
    }

    const char *text(const QString &value)
    {
        m_text = value.toUtf8();
        return m_text.constData();
    }

    lxw_workbook *m_workbook;
    lxw_worksheet *m_sheet;
    QByteArray m_text;
};

QString failureText(lxw_error error)
{
    return QStringLiteral("Не удалось составить книгу: %1")
        .arg(QString::fromUtf8(lxw_strerror(error)));
}

} // namespace

Workbook xlsx(const Data &data, const WorkbookProperties &properties)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        const int error = errno; // what mkdtemp gave
        return {{},
                QStringLiteral("Не удалось создать временную папку для книги в «%1»: %2")
                    .arg(QDir::toNativeSeparators(QDir::tempPath()), fileErrorReason(error))};
    }
    const QByteArray folderPath = QFile::encodeName(folder.path());
    const QString path = folder.filePath(QStringLiteral("table.xlsx"));
    const QByteArray encodedPath = QFile::encodeName(path);

    const CNumericLocale cLocale;
    if (!cLocale.active())
        return {{}, QStringLiteral("Не удалось составить книгу: нет языковой среды C")};
    lxw_workbook_options options = {};
    // libxlsxwriter's own temporary files go into the same folder.
    options.tmpdir = const_cast<char *>(folderPath.constData());
    lxw_workbook *workbook = workbook_new_opt(encodedPath.constData(), &options);
    if (!workbook)
        return {{}, failureText(LXW_ERROR_MEMORY_MALLOC_FAILED)};

    const QByteArray title = QStringLiteral("Таблица значений").toUtf8();
    const QByteArray creator = properties.creator.toUtf8();
    lxw_doc_properties documentProperties = {};
    documentProperties.title = const_cast<char *>(title.constData());
    documentProperties.author = const_cast<char *>(creator.constData());
    documentProperties.created = time_t(properties.created.toSecsSinceEpoch());
    workbook_set_properties(workbook, &documentProperties);

    lxw_worksheet *table = workbook_add_worksheet(workbook, TableSheetName.toUtf8().constData());
    lxw_worksheet *charts = workbook_add_worksheet(workbook, ChartSheetName.toUtf8().constData());
    lxw_worksheet *cam = workbook_add_worksheet(workbook, CamSheetName.toUtf8().constData());
    TableWriter(workbook, table).write(data);
    setTablePages(table, TableSheetName, HeaderRow);
    writeCharts(workbook, charts);
    setChartPages(charts);
    CamWriter(workbook, cam).write(data);

    // The workbook is freed whether or not it could be written.
    if (const lxw_error error = workbook_close(workbook))
        return {{}, failureText(error)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {
            {},
            QStringLiteral("Не удалось прочитать составленную книгу: %1").arg(file.errorString())};
    return {file.readAll(), {}};
}

} // namespace ValueTable
