/*
 * Drives the right-click menu of both drawing surfaces in a real window and checks what copying,
 * saving and the report produce. Each parameterised test runs once for each surface: openMenu()
 * clicks it and waits for the menu, and the test then triggers an action by its position. Dialogs
 * are answered by ScriptedDialogs, so an answer has to be queued before the step that asks for it.
 * A separate test compares the exported graph picture with the bare raster.
 */
#include "drawingsurface.h"
#include "fakepauseclock.h"
#include "menusandpictures.h"
#include "pdftools.h"
#include "pointinputwindow.h"
#include "randomsequence.h"
#include "scripteddialogs.h"
#include "surfaceexport.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// One surface under test: the suffix of the test's name, the object name the surface is found by,
// and the file name its save dialog should propose.
struct SurfaceCase
{
    const char *name;
    const char *surface;
    const char *proposedName;
};

// GoogleTest finds this by argument-dependent lookup and prints the surface's name in failures
// instead of the struct's raw bytes.
void PrintTo(const SurfaceCase &c, std::ostream *out)
{
    *out << c.surface;
}

// orvik's window on screen, with a folder of its own for saved pictures.
class ExportMenuTest : public testing::TestWithParam<SurfaceCase>
{
protected:
    void SetUp() override
    {
        // The default locale is shared by the whole process, so it is pinned here and put back in
        // TearDown to keep tests independent of the machine and of each other.
        QLocale::setDefault(QLocale(QLocale::English));
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<PointInputWindow>(random);
        window->show();
        // Without an exposed window the simulated click in openMenu() might not reach the surface.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    DrawingSurface *surface() const
    {
        return window->findChild<DrawingSurface *>(QString::fromUtf8(GetParam().surface));
    }

    // Right-clicks the surface and returns the menu that opened.
    QMenu *openMenu()
    {
        DrawingSurface *target = surface();
        // The click is sent to the native window, so it is routed to the surface as a user's click
        // would be; the point therefore has to be mapped from the surface to window coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          target->mapTo(window.get(), QPoint(30, 30)));
        SurfaceExport *exporter = SurfaceExport::of(target);
        if (!exporter)
            return nullptr;
        QMenu *menu = exporter->menu();
        // The menu may appear only after further events are processed, so this polls for it. A
        // timeout gives nullptr, which the callers assert on.
        return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }

    QTemporaryDir folder;
    ScriptedDialogs boxes;
    InstantPauseClock pauseClock; // the flywheel's pauses take no time
    RandomSequence random;
    // Members are destroyed in reverse order, so the window, declared last, goes before the random
    // sequence passed to it, the pause clock and the dialogs.
    std::unique_ptr<PointInputWindow> window;
};

TEST_P(ExportMenuTest, RightClickOffersCopyThenSaveThenTheReportWithTheProgramsFileName)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(
        menuItemTexts(*menu),
        (QStringList{QStringLiteral("Копировать рисунок"), QStringLiteral("Сохранить рисунок…"),
                     QStringLiteral("—"), QStringLiteral("Сохранить отчёт (PDF)…")}));

    // The buttons are clicked while the menu is already open, so the file must match what the
    // surface shows when the item is triggered, not when the menu opened.
    window->findChild<QPushButton *>(QStringLiteral("График1"))->click();
    window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    const QString path = QDir(folder.path()).filePath(QStringLiteral("отчёт.png"));
    boxes.answerSaveFile(path);
    // Positions count the separator: 0 copies, 1 saves the picture, 2 is the separator and 3 saves
    // the report.
    menu->actions().at(1)->trigger();
    ASSERT_EQ(boxes.saveFilesAsked().size(), 1u);
    EXPECT_EQ(QFileInfo(boxes.saveFilesAsked()[0].proposedPath).fileName(),
              QString::fromUtf8(GetParam().proposedName));
    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG"));
    EXPECT_TRUE(samePixels(saved, SurfaceExport::shownPicture(*surface())));
    // No message box came up on the way, so the save went through without a complaint or a
    // question.
    EXPECT_TRUE(boxes.asked().empty());
    menu->hide();
}

TEST_P(ExportMenuTest, MenuWorksAfterARunTimeError)
{
    window->findChild<QLineEdit *>(QStringLiteral("y4"))->setText(QStringLiteral("семь"));
    // Queued ahead of the click, since the message box comes up while the button's handler is
    // running.
    boxes.answerMessage(MsgBoxAnswer::Ok);
    window->findChild<QPushButton *>(QStringLiteral("График1"))->click();
    ASSERT_EQ(boxes.asked().size(), 1u);

    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // PNG is lossless, so the decoded clipboard image can be compared pixel by pixel with the
    // surface.
    EXPECT_TRUE(samePixels(QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG"),
                           SurfaceExport::shownPicture(*surface())));
    // The count still stands at the one box the button raised, so copying added none.
    EXPECT_EQ(boxes.asked().size(), 1u);
    menu->hide();
}

// The report is written whatever the fields hold, and names the field graph #1 would refuse
// with the error its button reports.
TEST_P(ExportMenuTest, ReportHoldsTheFieldsAsTheyStandAndTheErrorOfOneThatIsNoNumber)
{
    window->findChild<QLineEdit *>(QStringLiteral("y4"))->setText(QStringLiteral("семь"));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("отчёт.pdf"));
    boxes.answerSaveFile(path);
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions().at(3)->trigger();
    menu->hide();
    // The bad y4 raises no message box here, unlike the graph button; its error goes into the
    // document instead.
    EXPECT_TRUE(boxes.asked().empty());
    ASSERT_EQ(boxes.saveFilesAsked().size(), 1u);
    const SaveFileQuestion &asked = boxes.saveFilesAsked()[0];
    EXPECT_EQ(QFileInfo(asked.proposedPath).fileName(), QStringLiteral("orvik-отчёт.pdf"));
    EXPECT_TRUE(asked.filter.contains(QStringLiteral("(*.pdf)"))) << asked.filter.toStdString();
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("pdf"));

    const std::optional<PdfTools> tools = PdfTools::find();
    // The dialog checks above have already run by now, so a machine without the tools skips only
    // the reading back.
    if (!tools)
        GTEST_SKIP() << PdfTools::MissingReason;
    const QString pages = tools->info(path, QStringLiteral("Pages"));
    // toInt() gives 0 for a text that is no number, so a missing page count fails here and not as
    // a puzzling missing row below.
    ASSERT_GE(pages.toInt(), 1) << "no report was written";
    const QString text = PdfTools::simplified(tools->text(path, 1, pages.toInt()));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\ny4 семь Ошибка выполнения 13: Несоответствие типа\n")))
        << text.toStdString();
    // The test leaves y3 alone, so 60 is the text the window starts with. The line break right
    // after it shows that a good field's error cell is empty.
    EXPECT_TRUE(text.contains(QStringLiteral("\ny3 60\n"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ExportMenuTest,
                         testing::Values(SurfaceCase{"Graphs", "График", "orvik-график.png"},
                                         SurfaceCase{"Flywheel", "Маховик", "orvik-маховик.png"}),
                         [](const testing::TestParamInfo<SurfaceCase> &info) {
                             // GoogleTest allows only ASCII letters, digits and underscores in
                             // these names, so the Cyrillic surface name could not serve.
                             return std::string(info.param.name);
                         });

// The fixed lines and captions of the graph picture are part of what a student copies.
TEST(ExportPicture, GraphPictureCarriesItsFixedLinesOverTheDrawing)
{
    RandomSequence random;
    PointInputWindow window(random);
    const DrawingSurface *graphs = window.findChild<DrawingSurface *>(QStringLiteral("График"));
    const QImage shown = SurfaceExport::shownPicture(*graphs);
    const QImage &raster = graphs->canvas().image();
    const QWidget *line1 = graphs->findChild<QWidget *>(QStringLiteral("Line1"));
    const double ratio = raster.devicePixelRatio();
    // The widget's position is in logical units and the images are in device pixels: at a ratio of
    // 1.5, a y of 40 is row 60.
    const int y = int(line1->y() * ratio);
    // The line is a widget lying over the drawing, so it shows in the exported picture and not in
    // the raster.
    EXPECT_EQ(shown.pixel(10, y), QColor(0, 0x80, 0).rgb());
    EXPECT_NE(raster.pixel(10, y), QColor(0, 0x80, 0).rgb());
    // Twenty rows lower no fixed line covers the drawing, and both images must agree.
    EXPECT_EQ(shown.pixel(10, y + 20), raster.pixel(10, y + 20));
    EXPECT_EQ(shown.size(), raster.size());
}

} // namespace
