#include "busypause.h"
#include "camposition.h"
#include "inputdatacontrols.h"
#include "inputdatawindow.h"
#include "qtprinters.h"
#include "scopedreplacement.h"
#include "scripteddialogs.h"
#include "twipsmapper.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTimer>

namespace {

class InputDataWindowTest : public testing::Test
{
protected:
    // Declared first, so it is in place before the window is built and outlives it.
    ScriptedDialogs dialogs;
    InputDataWindow window;
    // Has to follow window, whose children its initialisers search.
    InputDataControls controls{window};
};

// The window as designed, written out here rather than read from the form's table, so that a
// wrong number in the table shows. The curve captions are placed relative to the panel.
struct DesignedControl
{
    const char *name;
    const char *caption;
    // In twips, relative to the parent widget.
    double left, top, width, height;
};
constexpr DesignedControl Designed[] = {
    {"Label1", "Лабораторная работа №6", 840, 240, 1815, 615},
    {"OptSin", "y=Sin(x)", 120, 840, 1095, 255},
    {"Optcos", "y=Cos(x)", 120, 1080, 975, 255},
    {"VScroll1", "", 2760, 120, 255, 1215},
    {"Label2", "Минимальный радиус кулачка", 120, 1680, 1335, 495},
    {"min_rad", "550", 1560, 1680, 975, 495},
    {"Label3", "Дезаксиал", 240, 2400, 1215, 255},
    {"txte", "0", 1560, 2280, 975, 495},
    {"Label4", "цикл", 480, 3000, 1095, 255},
    {"цикл", "100000", 1560, 3000, 975, 285},
    {"Label5", "обороты", 360, 3360, 1095, 375},
    {"txtob", "1", 1560, 3360, 975, 285},
    {"Labelybel", "увеличение", 360, 3840, 1215, 255},
    {"txtybel", "500", 1560, 3840, 975, 285},
    {"Графики", "Графики", 240, 5040, 1215, 495},
    {"Commandrun", "Запустить маховик", 1560, 5040, 1215, 495},
    {"График", "", 3120, 120, 4800, 7600},
    {"Labelgr1", "Перемещения ", 3000, 360, 1215, 195},
    {"Labelgr2", "Аналог скоростей", 3000, 2040, 1575, 195},
    {"Labelgr3", "Аналог ускорений", 3120, 4200, 1575, 195},
    {"Маховик", "", 8040, 120, 3615, 3975},
};

TEST_F(InputDataWindowTest, EveryControlStandsWhereTheDesignPutsItWithItsCaption)
{
    // The loop looks only for the controls listed here, so without this count an extra one in the
    // form's table would go unnoticed.
    ASSERT_EQ(std::size(InputDataForm::All), std::size(Designed)) << "a control more or less";
    for (const DesignedControl &design : Designed) {
        SCOPED_TRACE(design.name);
        // Looked up as a plain QWidget; the casts below then choose what to compare. VScroll1
        // matches none of them and has only its geometry checked.
        const auto *control = window.findChild<QWidget *>(QString::fromUtf8(design.name));
        ASSERT_NE(control, nullptr);
        const QString caption = QString::fromUtf8(design.caption);
        const QRect expected = twipsRect(design.left, design.top, design.width, design.height);
        // A drawing surface is held to its canvas size in the design's own units, for График
        // exactly 4800 by 7600, and not to its size in pixels. It has no caption, hence the
        // continue.
        if (const auto *surface = qobject_cast<const DrawingSurface *>(control)) {
            EXPECT_EQ(surface->pos(), expected.topLeft());
            EXPECT_EQ(surface->canvas().Width(), design.width);
            EXPECT_EQ(surface->canvas().Height(), design.height);
            continue;
        }
        EXPECT_EQ(control->geometry(), expected);
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            EXPECT_EQ(label->text(), caption);
        } else if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
            EXPECT_EQ(box->text(), caption);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            EXPECT_EQ(button->text(), caption);
        }
    }
    // The curve captions lie in the panel.
    for (QLabel *caption : {controls.Labelgr1, controls.Labelgr2, controls.Labelgr3})
        EXPECT_EQ(caption->parentWidget(), controls.График);
}

TEST_F(InputDataWindowTest, OpensWithTheRunButtonDisabledAndNoCurveCaptions)
{
    EXPECT_EQ(controls.min_rad->text(), QStringLiteral("550"));
    EXPECT_EQ(controls.Commandrun->text(), QStringLiteral("Запустить маховик"));
    EXPECT_TRUE(controls.Графики->isEnabled());
    EXPECT_FALSE(controls.Commandrun->isEnabled());
    EXPECT_TRUE(controls.OptSin->isChecked());
    EXPECT_FALSE(controls.Labelgr1->isVisibleTo(&window));
    EXPECT_EQ(controls.defaultButton(), nullptr);
    EXPECT_FALSE(window.analysis().diagramsComputed());
}

TEST_F(InputDataWindowTest, GraphsPressShowsTheCurveCaptionsAtTheirBands)
{
    controls.Графики->click();
    ASSERT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(window.analysis().diagramsComputed());
    const QWidget *surface = controls.График;
    EXPECT_EQ(controls.Labelgr1->mapTo(surface, QPoint()).y(), 27);
    EXPECT_EQ(controls.Labelgr2->mapTo(surface, QPoint()).y(), 157);
    EXPECT_EQ(controls.Labelgr3->mapTo(surface, QPoint()).y(), 280);
    for (QLabel *caption : {controls.Labelgr1, controls.Labelgr2, controls.Labelgr3})
        EXPECT_TRUE(caption->isVisibleTo(&window));
    EXPECT_TRUE(controls.Commandrun->isEnabled());
}

TEST_F(InputDataWindowTest, RunShowsTheHourglassOnlyWhileItRuns)
{
    controls.цикл->setText(QStringLiteral("0"));
    controls.Графики->click();
    bool hourglassDuringTheRun = false;
    // The pause is where a run waits: the pointer is looked at there.
    class PointerAtPause final : public Pause
    {
    public:
        PointerAtPause(const QWidget &window, bool &seen) : m_window(window), m_seen(seen) {}
        void hold(double) override { m_seen = m_window.cursor().shape() == Qt::WaitCursor; }

    private:
        const QWidget &m_window;
        bool &m_seen;
        ScopedReplacement<Pause> m_installed{*this};
    } clock(window, hourglassDuringTheRun);
    controls.Commandrun->click();
    EXPECT_TRUE(hourglassDuringTheRun);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(controls.Commandrun->isEnabled());
    // The run ended: its cam stays drawn in red where every run ends.
    const CamAnalysis &analysis = window.analysis();
    const CamPosition end =
        endPosition(analysis.valueTable(), analysis.pictureWidth(), analysis.pictureHeight());
    const Raster &mechanism = controls.Маховик->canvas();
    EXPECT_EQ(mechanism.Point(end.outline[10].x, end.outline[10].y), 0x0000FF); // red
}

TEST_F(InputDataWindowTest, NoEventIsHandledDuringTheRun)
{
    controls.цикл->setText(QStringLiteral("0"));
    controls.Графики->click();
    ASSERT_TRUE(controls.Commandrun->isEnabled());
    bool timerFired = false;
    QTimer::singleShot(0, &window, [&] { timerFired = true; });
    QMetaObject::invokeMethod(controls.Графики, &QPushButton::click, Qt::QueuedConnection);
    const double liftBefore = window.analysis().valueTable().rows[45].lift;
    controls.txtybel->setText(QStringLiteral("300"));

    controls.Commandrun->click();
    EXPECT_FALSE(timerFired);
    EXPECT_EQ(window.analysis().valueTable().rows[45].lift, liftBefore);

    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerFired);
    EXPECT_EQ(window.analysis().valueTable().rows[45].lift, 300);
}

} // namespace
