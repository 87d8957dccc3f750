#include "dialogs.h"
#include "drawingsurface.h"
#include "handlers.h"
#include "latecontextmenufilter.h"
#include "menusandpictures.h"
#include "numbers.h"
#include "runtimeerror.h"
#include "savefile.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"
#include "surfaceexport.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

// A surface in a window, with strokes of its own, a caption and a filled line placed inside it,
// and its menu. Every test gets a folder to save into and a settings folder that must stay empty.
class SurfaceExportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid() && settingsFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());

        window.resize(400, 300);
        surface = new DrawingSurface(3000, 3000, &window);
        surface->setFocusPolicy(Qt::StrongFocus);
        surface->move(20, 30);
        surface->canvas().Line(0, 0, 2999, 2999, Colours::Red);
        surface->canvas().Circle(1500, 1500, 600, Colours::Blue);
        caption = new QLabel(QStringLiteral("S"), surface);
        caption->setGeometry(5, 5, 20, 20);
        line = new QWidget(surface);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, Qt::darkGreen);
        line->setPalette(palette);
        line->setGeometry(0, 150, surface->width(), 1);
        exporter = SurfaceExport::attach(surface, QStringLiteral("опыт-график.png"));
    }

    QString inFolder(const QString &name) const { return QDir(folder.path()).filePath(name); }
    QStringList folderEntries() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void rightClick(QPoint at = QPoint(40, 40))
    {
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, surface->mapTo(&window, at));
    }

    // A right press made at this time on the window system's clock: whether it opened the menu.
    bool rightPressAt(int userTime)
    {
        QTest::lastMouseTimestamp = userTime;
        const QPoint at = surface->mapTo(&window, QPoint(40, 40));
        QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, at);
        const bool opened = exporter->menu()->isVisible();
        QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, at);
        exporter->menu()->hide();
        return opened;
    }

    // The program's clock, against which the filter of late clicks sets the window system's.
    class ProgramClock final : public LateContextMenuFilter::Clock
    {
    public:
        std::int64_t milliseconds() override { return time; }
        std::int64_t time = 100000;
    };

    QTemporaryDir folder;
    QTemporaryDir settingsFolder;
    ScriptedDialogs boxes;
    QWidget window;
    DrawingSurface *surface = nullptr;
    QLabel *caption = nullptr;
    QWidget *line = nullptr;
    SurfaceExport *exporter = nullptr;
};

TEST_F(SurfaceExportTest, MenuOpensOnARightClickAndOnTheMenuKeyWithTheCallersItemsLast)
{
    int tables = 0;
    exporter->addSeparator();
    exporter->addAction(QStringLiteral("Сохранить таблицу значений…"), [&] { ++tables; });
    EXPECT_EQ(SurfaceExport::of(surface), exporter);
    EXPECT_EQ(
        menuItemTexts(*exporter->menu()),
        (QStringList{QStringLiteral("Копировать рисунок"), QStringLiteral("Сохранить рисунок…"),
                     QStringLiteral("—"), QStringLiteral("Сохранить таблицу значений…")}));
    showWindow();

    rightClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return exporter->menu()->isVisible(); }));
    exporter->menu()->actions().at(3)->trigger();
    EXPECT_EQ(tables, 1);
    exporter->menu()->hide();

    // The window system turns the menu key into a keyboard context-menu event for the widget
    // with the focus.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, surface->rect().center(),
                              surface->mapToGlobal(surface->rect().center()));
    QApplication::sendEvent(surface, &menuKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exporter->menu()->isVisible(); }));
    exporter->menu()->hide();
}

// The window system's clock of the user's actions against the program's: a right click made
// 600 ms after the last one but dispatched 5 s after it was made while a run held the program.
TEST_F(SurfaceExportTest, RightClickMadeWhileARunHeldTheProgramOpensNoMenuAfterIt)
{
    ProgramClock program;
    ScopedReplacement<LateContextMenuFilter::Clock> clock{program};
    showWindow();
    // The menu opens on the press. Presses further apart than a double click.
    EXPECT_TRUE(rightPressAt(1000));

    program.time += 5600;
    EXPECT_FALSE(rightPressAt(1600)) << "a click made during the run opened the menu after it";

    program.time += 700;
    int userTime = 1000 + 5600 + 700;
    EXPECT_TRUE(rightPressAt(userTime)) << "a timely click after the run opened no menu";

    // The steady delay follows a window-system clock that drifts from the program's.
    for (int k = 1; k <= 20; ++k) {
        program.time += 1000 + 100;
        userTime += 1000;
        EXPECT_TRUE(rightPressAt(userTime)) << k;
    }
}

// A run started with no input before it (through the accessibility interface): the filter has
// no steady delay to go by, and the click queued during the run is the first input it sees.
TEST_F(SurfaceExportTest, RightClickWhileARunHeldTheProgramOpensNoMenuEvenWithNoInputBefore)
{
    ProgramClock program;
    ScopedReplacement<LateContextMenuFilter::Clock> clock{program};
    std::int64_t &programTime = program.time;
    showWindow();
    struct Runner : QObject
    {
        std::int64_t *clock = nullptr;
        void run() { *clock += 5600; }
    } runner;
    runner.clock = &programTime;
    QPushButton start(QStringLiteral("Запустить маховик"), &window);
    connectHandler(&start, &QPushButton::clicked, &runner, &Runner::run);

    start.click(); // as the accessibility interface presses it: no input event
    EXPECT_FALSE(rightPressAt(1000)) << "a click made during the run opened the menu after it";

    programTime += 700;
    EXPECT_TRUE(rightPressAt(1000 + 700 + 10)) << "a timely click after the run opened no menu";

    // The delay learnt from it now tells the next run's queued click.
    start.click();
    EXPECT_FALSE(rightPressAt(1000 + 700 + 10 + 2000));
    programTime += 700;
    EXPECT_TRUE(rightPressAt(1000 + 700 + 10 + 5600 + 700));
}

TEST_F(SurfaceExportTest, CallersItemReportsARunTimeErrorAndTheMenuGoesOn)
{
    exporter->addAction(QStringLiteral("Сбой"), [] { checkedDivide(1, 0); });
    boxes.answerMessage(MsgBoxAnswer::Ok);
    exporter->menu()->actions().last()->trigger();
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral("Деление на ноль")));

    exporter->copyAction()->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

TEST_F(SurfaceExportTest, CopyOffersAPngOfWhatTheSurfaceShows)
{
    const QImage shown = SurfaceExport::shownPicture(*surface);
    ASSERT_EQ(shown.size(), surface->canvas().image().size());
    const double ratio = surface->canvas().image().devicePixelRatio();
    const QRect captionPixels(caption->geometry().topLeft() * ratio,
                              caption->geometry().size() * ratio);
    const QRect linePixels(line->geometry().topLeft() * ratio, line->geometry().size() * ratio);
    int stroked = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint p(x, y);
            if (linePixels.contains(p)) {
                ASSERT_EQ(shown.pixel(p), QColor(Qt::darkGreen).rgb()) << x << ',' << y;
            } else if (!captionPixels.contains(p)) {
                ASSERT_EQ(shown.pixel(p), surface->canvas().image().pixel(p)) << x << ',' << y;
            }
            stroked += surface->canvas().image().pixel(p) == qRgb(255, 0, 0);
        }
    }
    EXPECT_GT(stroked, 100);
    bool captionInk = false;
    for (int y = captionPixels.top(); y <= captionPixels.bottom(); ++y)
        for (int x = captionPixels.left(); x <= captionPixels.right(); ++x)
            captionInk |= shown.pixel(x, y) != surface->canvas().image().pixel(x, y);
    EXPECT_TRUE(captionInk) << "the caption is missing from the picture";

    exporter->copyAction()->trigger();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->formats().contains(QStringLiteral("image/png")))
        << copied->formats().join(' ').toStdString();
    ASSERT_TRUE(copied->hasImage());
    EXPECT_TRUE(samePixels(qvariant_cast<QImage>(copied->imageData()), shown));
    EXPECT_TRUE(
        samePixels(QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG"), shown));
    EXPECT_TRUE(boxes.asked().empty());
}

TEST_F(SurfaceExportTest, SaveWritesAPngOfThePictureAndKeepsTheFolderOnlyWhileRunning)
{
    const QString path = inFolder(QStringLiteral("рисунок.png"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    boxes.answerSaveFile(path);
    exporter->saveAction()->trigger();

    ASSERT_EQ(boxes.saveFilesAsked().size(), 1u);
    const SaveFileQuestion &asked = boxes.saveFilesAsked()[0];
    EXPECT_EQ(asked.title, QStringLiteral("Сохранить рисунок"));
    EXPECT_EQ(QFileInfo(asked.proposedPath).fileName(), QStringLiteral("опыт-график.png"));
    // The first save of a run proposes the documents folder, else the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(QFileInfo(asked.proposedPath).absolutePath(),
              QFileInfo(documents).isDir() ? documents : QDir::homePath());
    EXPECT_TRUE(asked.filter.contains(QStringLiteral("(*.png)"))) << asked.filter.toStdString();
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("png"));
    EXPECT_TRUE(boxes.asked().empty());

    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG"));
    EXPECT_TRUE(samePixels(saved, SurfaceExport::shownPicture(*surface)));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("рисунок.png")});
    EXPECT_TRUE(
        QDir(settingsFolder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "the folder is kept while the program runs, never in a settings file";

    boxes.answerSaveFile(QString());
    EXPECT_FALSE(exporter->savePicture());
    EXPECT_EQ(boxes.saveFilesAsked()[1].proposedPath, inFolder(QStringLiteral("опыт-график.png")));
}

TEST_F(SurfaceExportTest, CancelledDialogWritesNothing)
{
    boxes.answerSaveFile(QString());
    EXPECT_FALSE(exporter->savePicture());
    EXPECT_EQ(boxes.saveFilesAsked().size(), 1u);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(boxes.asked().empty());
}

struct RefusedCase
{
    const char *name;
    // The path chosen, relative to the test's folder unless absolute.
    const char *path;
    const char *reason; // or several, separated by "|"
};

void PrintTo(const RefusedCase &c, std::ostream *out)
{
    *out << c.name;
}

class RefusedSaveTest : public SurfaceExportTest, public testing::WithParamInterface<RefusedCase>
{
};

// Paths that even the superuser cannot write, so the test holds when run as root.
TEST_P(RefusedSaveTest, ReportsTheFileAndTheReasonInRussianAndLeavesNothing)
{
    const RefusedCase c = GetParam();
    ASSERT_EQ(mkfifo(inFolder(QStringLiteral("канал")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("папка")));
    const QStringList before = folderEntries();

    const QString relative = QString::fromUtf8(c.path);
    const QString path = QDir::isAbsolutePath(relative) ? relative : inFolder(relative);
    boxes.answerSaveFile(path);
    boxes.answerMessage(MsgBoxAnswer::Ok);
    EXPECT_FALSE(exporter->savePicture());

    ASSERT_EQ(boxes.asked().size(), 1u);
    const ScriptedDialogs::Asked &box = boxes.asked()[0];
    EXPECT_EQ(box.style, MsgBoxStyle::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Сохранение файла"));
    EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(path))) << box.text.toStdString();
    const QStringList reasons = QString::fromUtf8(c.reason).split(QLatin1Char('|'));
    EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&box](const QString &reason) {
        return box.text.contains(reason);
    })) << box.text.toStdString();
    EXPECT_EQ(folderEntries(), before);
    EXPECT_TRUE(QFileInfo(inFolder(QStringLiteral("папка"))).isDir());
    struct stat pipe;
    ASSERT_EQ(stat(inFolder(QStringLiteral("канал")).toLocal8Bit().constData(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode)) << "the pipe was replaced";

    // A refused save is not remembered as the folder to come back to.
    boxes.answerSaveFile(QString());
    exporter->savePicture();
    EXPECT_NE(QFileInfo(boxes.saveFilesAsked()[1].proposedPath).absolutePath(),
              QFileInfo(path).absolutePath());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedSaveTest,
    testing::Values(RefusedCase{"MissingFolder", "нет-такой-папки/рисунок.png", "не существует"},
                    // The superuser is told there is no such file, anyone else that access is
                    // denied.
                    RefusedCase{"PseudoFileSystem", "/proc/camlab-рисунок.png",
                                "не существует|Доступ запрещён"},
                    RefusedCase{"Folder", "папка", "каталог"},
                    RefusedCase{"Pipe", "канал", "не обычный файл"}),
    [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

} // namespace
