// The context menus of kamvel's two pictures: the picture copied and saved as shown, the table of
// values and the report saved from either.
#include "inputdatacontrols.h"
#include "inputdatawindow.h"
#include "latecontextmenufilter.h"
#include "menusandpictures.h"
#include "pdftools.h"
#include "runtimeerror.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"
#include "surfaceexport.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

struct SurfaceCase
{
    const char *name;
    const char *surface;
    const char *proposedName;
};

void PrintTo(const SurfaceCase &c, std::ostream *out)
{
    *out << c.name;
}

const QString CopyItem = QStringLiteral("Копировать рисунок");
const QString SavePictureItem = QStringLiteral("Сохранить рисунок…");
const QString SaveTableItem = QStringLiteral("Сохранить таблицу значений…");
const QString SaveReportItem = QStringLiteral("Сохранить отчёт (PDF)…");
const QString SaveCamDrawingItem = QStringLiteral("Сохранить чертёж кулачка…");

// An input-data window on screen with no hold between the frames of a run, and a folder of its
// own for what is saved.
class KamvelExportMenuTest : public testing::TestWithParam<SurfaceCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        controls.цикл->setText(QStringLiteral("0"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    DrawingSurface *surface() const
    {
        return window.findChild<DrawingSurface *>(QString::fromUtf8(GetParam().surface));
    }
    QString inFolder(const QString &name) const { return QDir(folder.path()).filePath(name); }
    bool folderIsEmpty() const
    {
        return QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Right-clicks the picture and returns the menu that opened.
    QMenu *openMenu()
    {
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          surface()->mapTo(&window, QPoint(40, 40)));
        SurfaceExport *exporter = SurfaceExport::of(surface());
        if (!exporter)
            return nullptr;
        QMenu *menu = exporter->menu();
        return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }
    // Chooses an item of the picture's menu, as a user does: right click, then the item.
    void choose(const QString &item)
    {
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction *action : menu->actions()) {
            if (action->text() == item) {
                action->trigger();
                menu->hide();
                return;
            }
        }
        FAIL() << "no item " << item.toStdString();
    }

    // What the picture shows, copied and saved through its menu, must equal what the widget
    // paints on the screen.
    void expectCopiedAndSavedAsShown(const QString &fileName)
    {
        const QImage painted = surface()->grab().toImage();
        const QImage shown = SurfaceExport::shownPicture(*surface());
        EXPECT_TRUE(samePixels(shown, painted)) << "the picture is not what the widget paints";

        choose(CopyItem);
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_TRUE(
            samePixels(QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG"), shown));
        EXPECT_TRUE(samePixels(qvariant_cast<QImage>(copied->imageData()), shown));

        dialogs.answerSaveFile(inFolder(fileName));
        choose(SavePictureItem);
        QImage saved;
        ASSERT_TRUE(saved.load(inFolder(fileName), "PNG"));
        EXPECT_TRUE(samePixels(saved, shown));
    }

    // The clicks of these tests carry QTest's made-up times; the filter of late clicks
    // follows them, so that the time a run takes does not make the next click late.
    class MouseTimestampClock final : public LateContextMenuFilter::Clock
    {
        std::int64_t milliseconds() override { return std::int64_t(QTest::lastMouseTimestamp); }
    } mouseTimestamps;
    ScopedReplacement<LateContextMenuFilter::Clock> clock{mouseTimestamps};

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    InputDataWindow window;
    InputDataControls controls{window};
};

TEST_P(KamvelExportMenuTest, OffersThePictureThenTheTableAndTheReportWithTheProgramsFileNames)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuItemTexts(*menu),
              (QStringList{CopyItem, SavePictureItem, QStringLiteral("—"), SaveTableItem,
                           SaveReportItem, SaveCamDrawingItem}));
    menu->hide();

    dialogs.answerSaveFile(QString());
    choose(SavePictureItem);
    ASSERT_EQ(dialogs.saveFilesAsked().size(), 1u);
    EXPECT_EQ(QFileInfo(dialogs.saveFilesAsked()[0].proposedPath).fileName(),
              QString::fromUtf8(GetParam().proposedName));

    // Nothing computed yet.
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    choose(SaveTableItem);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Сначала нажмите кнопку Графики"));
    EXPECT_EQ(dialogs.asked()[0].style, 64);
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Таблица значений"));
    EXPECT_EQ(dialogs.saveFilesAsked().size(), 1u);

    controls.Графики->click();
    const QString table = inFolder(QStringLiteral("таблица.csv"));
    dialogs.answerSaveFile(table);
    choose(SaveTableItem);
    ASSERT_EQ(dialogs.saveFilesAsked().size(), 2u);
    EXPECT_EQ(QFileInfo(dialogs.saveFilesAsked()[1].proposedPath).fileName(),
              QStringLiteral("kamvel-таблица.csv"));
    QFile saved(table);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count("\r\n"), 4 + 1 + 91 + 1);
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_P(KamvelExportMenuTest, CopiedAndSavedPicturesAreWhatThePictureShowsAfterGraphsAndAfterARun)
{
    controls.Графики->click();
    ASSERT_TRUE(dialogs.asked().empty());
    expectCopiedAndSavedAsShown(QStringLiteral("после-графиков.png"));

    controls.Commandrun->click();
    ASSERT_TRUE(dialogs.asked().empty());
    ASSERT_FALSE(controls.Commandrun->isEnabled()); // the run ended
    expectCopiedAndSavedAsShown(QStringLiteral("после-запуска.png"));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_P(KamvelExportMenuTest, MenuWorksAfterARunTimeError)
{
    controls.Графики->click();
    controls.txtob->setText(QStringLiteral("один"));
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    controls.Commandrun->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);

    expectCopiedAndSavedAsShown(QStringLiteral("после-ошибки.png"));
    dialogs.answerSaveFile(inFolder(QStringLiteral("таблица.csv")));
    choose(SaveTableItem);
    EXPECT_TRUE(QFileInfo(inFolder(QStringLiteral("таблица.csv"))).isFile());
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

// A click gives the picture the focus, and the window system's menu key then asks the widget with
// the focus for its context menu. Tab never stops at the pictures.
TEST_P(KamvelExportMenuTest, MenuKeyOpensTheMenuOfTheClickedPictureAndTabPassesItBy)
{
    controls.min_rad->setFocus();
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<DrawingSurface *>(QApplication::focusWidget()), nullptr)
            << "Tab stopped at a picture after " << k + 1 << " presses";
    }

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      surface()->mapTo(&window, QPoint(40, 40)));
    ASSERT_EQ(QApplication::focusWidget(), surface());
    QWidget *focused = QApplication::focusWidget();
    const QPoint centre = focused->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, focused->mapToGlobal(centre));
    QApplication::sendEvent(focused, &menuKey);
    QMenu *menu = SurfaceExport::of(surface())->menu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    EXPECT_EQ(menuItemTexts(*menu).size(), 6);
    menu->hide();

    // Enter still presses the default button with the picture focused.
    controls.txtybel->setText(QStringLiteral("400"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      surface()->mapTo(&window, QPoint(40, 40)));
    QTest::keyClick(surface(), Qt::Key_Return);
    EXPECT_EQ(window.analysis().largestLift(), 400);
}

// The report's contents are the report's own tests; here, that the menu writes it.
TEST_P(KamvelExportMenuTest, ReportAfterGraphsAndARunIsAPdfOfTheAnalysis)
{
    controls.Графики->click();
    controls.Commandrun->click();
    ASSERT_FALSE(controls.Commandrun->isEnabled()); // the run ended
    const QString path = inFolder(QStringLiteral("отчёт.pdf"));
    dialogs.answerSaveFile(path);
    choose(SaveReportItem);
    EXPECT_TRUE(dialogs.asked().empty());
    ASSERT_EQ(dialogs.saveFilesAsked().size(), 1u);
    const SaveFileQuestion &asked = dialogs.saveFilesAsked()[0];
    EXPECT_EQ(asked.title, QStringLiteral("Сохранить отчёт"));
    EXPECT_EQ(QFileInfo(asked.proposedPath).fileName(), QStringLiteral("kamvel-отчёт.pdf"));
    EXPECT_TRUE(asked.filter.contains(QStringLiteral("(*.pdf)"))) << asked.filter.toStdString();
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("pdf"));

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(5) == "%PDF-");
    const std::optional<PdfTools> tools = PdfTools::find();
    if (!tools)
        GTEST_SKIP() << PdfTools::MissingReason;
    EXPECT_GE(tools->info(path, QStringLiteral("Pages")).toInt(), 1);
    EXPECT_TRUE(tools->text(path, 1, 1).contains(QStringLiteral("о лабораторной работе №6")));
}

// Each refusal is told in its box, or by nothing for Cancel, and leaves nothing behind; texts
// the pressure angles cannot be computed from stop the report before the save dialog is asked.
TEST_P(KamvelExportMenuTest, RefusedReportsWriteNothing)
{
    struct Box
    {
        QString text; // a part of it
        int style;
        QString title;
    };
    const QString missingFolder = inFolder(QStringLiteral("нет-папки/отчёт.pdf"));
    const struct
    {
        const char *name;
        std::function<void()> prepare;
        std::optional<QString> dialogAnswer; // none: no save dialog may be asked
        std::optional<Box> box;
    } cases[] = {
        {"before the graphs", [] {}, std::nullopt,
         Box{QStringLiteral("Сначала нажмите кнопку Графики"), MsgBoxStyle::Information,
             QStringLiteral("Отчёт")}},
        {"an offset beyond the radius",
         [this] {
             controls.Графики->click();
             controls.txte->setText(QStringLiteral("600"));
         },
         std::nullopt,
         Box{runtimeErrorReportText(RuntimeError(RuntimeErrorKind::InvalidArgument)),
             MsgBoxStyle::Critical, programTitle()}},
        {"a folder that does not exist", [this] { controls.txte->setText(QStringLiteral("0")); },
         missingFolder,
         Box{QDir::toNativeSeparators(missingFolder), MsgBoxStyle::Critical,
             QStringLiteral("Сохранение файла")}},
        {"a cancelled dialog", [] {}, QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        dialogs.clear();
        if (c.dialogAnswer)
            dialogs.answerSaveFile(*c.dialogAnswer);
        if (c.box)
            dialogs.answerMessage(MsgBoxAnswer::Ok);
        choose(SaveReportItem);
        EXPECT_EQ(dialogs.saveFilesAsked().size(), c.dialogAnswer ? 1u : 0u);
        ASSERT_EQ(dialogs.asked().size(), c.box ? 1u : 0u);
        if (c.box) {
            const ScriptedDialogs::Asked &asked = dialogs.asked()[0];
            EXPECT_TRUE(asked.text.contains(c.box->text)) << asked.text.toStdString();
            EXPECT_EQ(asked.style, c.box->style);
            EXPECT_EQ(asked.title, c.box->title);
        }
        EXPECT_TRUE(folderIsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, KamvelExportMenuTest,
    testing::Values(SurfaceCase{"Graphs", "График", "kamvel-графики.png"},
                    SurfaceCase{"Mechanism", "Маховик", "kamvel-механизм.png"}),
    [](const testing::TestParamInfo<SurfaceCase> &info) { return std::string(info.param.name); });

} // namespace
