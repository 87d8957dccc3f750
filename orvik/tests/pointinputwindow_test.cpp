#include "dialogs.h"
#include "drawingsurface.h"
#include "fakepauseclock.h"
#include "firstrandomtexts.h"
#include "numbers.h"
#include "orvikstartup.h"
#include "pointinputform.h"
#include "pointinputwindow.h"
#include "randomsequence.h"
#include "scripteddialogs.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

const QString FieldCaption = QStringLiteral("Введите y%1");

// A window fresh from the start of the program, its flywheel pausing on a clock that takes no
// time, so a run of its 599 frames takes no wall time waiting.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    static std::unique_ptr<PointInputWindow> freshWindow(RandomSequence &random)
    {
        return std::make_unique<PointInputWindow>(random);
    }

    // Controls are found as a user's tools find them: by their names on the form.
    template<typename T = QWidget>
    T *control(const FormControl &design, const PointInputWindow &in) const
    {
        T *found = in.findChild<T *>(QString::fromUtf8(design.name));
        EXPECT_NE(found, nullptr) << design.name;
        return found;
    }
    template<typename T = QWidget> T *control(const FormControl &design) const
    {
        return control<T>(design, *window);
    }
    QLineEdit *field(int k, const PointInputWindow &in) const
    {
        return control<QLineEdit>(*PointInputForm::Fields[k - 1], in);
    }
    QLineEdit *field(int k) const { return field(k, *window); }
    DrawingSurface *graphs(const PointInputWindow &in) const
    {
        return control<DrawingSurface>(PointInputForm::График, in);
    }
    DrawingSurface *graphs() const { return graphs(*window); }
    DrawingSurface *flywheel() const { return control<DrawingSurface>(PointInputForm::Маховик); }
    void press(const FormControl &button, const PointInputWindow &in) const
    {
        control<QPushButton>(button, in)->click();
    }
    void press(const FormControl &button) const { press(button, *window); }
    void setFields(PointInputWindow &in, const QStringList &texts) const
    {
        for (int k = 1; k <= texts.size(); ++k)
            field(k, in)->setText(texts[k - 1]);
    }
    // The picture of the graphs in a fresh window after graph #1 with these texts (and graph #2
    // after it when asked), the reference for what a sequence of presses must leave.
    QImage pictureAfterOnePress(const QStringList &texts, bool alsoGraph2 = false)
    {
        RandomSequence random;
        const std::unique_ptr<PointInputWindow> other = freshWindow(random);
        setFields(*other, texts);
        press(PointInputForm::График1, *other);
        if (alsoGraph2)
            press(PointInputForm::График2, *other);
        return graphs(*other)->canvas().image();
    }
    std::int64_t background() const
    {
        return Colour::fromQRgb(Colours::ButtonFace.toQRgb(graphs()->palette())).code();
    }
    std::int64_t foreground() const
    {
        return Colour::fromQRgb(Colours::ButtonText.toQRgb(flywheel()->palette())).code();
    }

    ScriptedDialogs dialogs;
    FakePauseClock pauseClock;
    RandomSequence random;
    std::unique_ptr<PointInputWindow> window = freshWindow(random);
};

// The form as designed, written out here rather than taken from the form's table, so that a
// number mistyped in the table shows.
struct Placement
{
    const char *name;
    double left, top, width, height;
    const char *text; // caption, default text or nullptr
};

const Placement Placements[] = {
    {"Label1", 480, 240, 2775, 255, "Лабораторная работа №6 по Orvik"},
    {"Label2", 240, 840, 1005, 405, "Введите y1"},
    {"Label3", 240, 1320, 1005, 405, "Введите y2"},
    {"Label4", 240, 1800, 1005, 405, "Введите y3"},
    {"Label5", 240, 2280, 975, 375, "Введите y4"},
    {"Label6", 240, 2760, 975, 375, "Введите y5"},
    {"Label7", 240, 3240, 975, 375, "Введите y6"},
    {"Label8", 240, 3720, 975, 375, "Введите y7"},
    {"Label9", 240, 4200, 975, 375, "Введите y8"},
    {"Label10", 240, 4680, 975, 495, "Введите y9"},
    {"Label11", 240, 5160, 1095, 375, "Введите y10"},
    {"y1", 1320, 840, 1335, 375, "20"},
    {"y2", 1320, 1320, 1335, 375, "30"},
    {"y3", 1320, 1800, 1335, 375, "60"},
    {"y4", 1320, 2280, 1335, 375, "75"},
    {"y5", 1320, 2760, 1335, 375, "80"},
    {"y6", 1320, 3240, 1335, 405, "90"},
    {"y7", 1320, 3720, 1335, 375, "85"},
    {"y8", 1320, 4200, 1335, 375, "70"},
    {"y9", 1320, 4680, 1335, 375, "30"},
    {"y10", 1320, 5160, 1335, 375, "10"},
    {"График1", 120, 5760, 1215, 735, "нарисовать график №1"},
    {"Command2", 1440, 5760, 1215, 735, "Запуск Маховика"},
    {"График2", 120, 6600, 1215, 735, "нарисовать график №2"},
    {"Command3", 1440, 6600, 1215, 735, "Случайные данные"},
    {"График3", 120, 7440, 1215, 735, "нарисовать график №3"},
    {"График", 3240, 240, 6000, 8000, nullptr},
    {"Маховик", 9480, 240, 5640, 4365, nullptr},
    // inside График
    {"Label12", 0, 120, 375, 375, "S"},
    {"Label13", 160, 240, 255, 375, "2"},
    {"Label14", 5280, 2520, 255, 375, "Y"},
    {"Label15", 5400, 2640, 135, 255, "1"},
};

QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    return {};
}

const FormControl *designOf(const char *name)
{
    for (const FormControl *design : PointInputForm::All)
        if (std::string_view(design->name) == name)
            return design;
    return nullptr;
}

TEST_F(WindowTest, ControlsSitWhereTheDesignPutsThemWithTheirTextsAndNames)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_EQ(window->geometry(), twipsRect(3705, 1395, 15240, 9450));
    for (const Placement &placement : Placements) {
        const QString name = QString::fromUtf8(placement.name);
        SCOPED_TRACE(name.toStdString());
        const FormControl *design = designOf(placement.name);
        ASSERT_NE(design, nullptr) << "not in the form's table";
        const QString text = placement.text ? QString::fromUtf8(placement.text) : QString();
        EXPECT_EQ(QString::fromUtf8(design->caption), text);
        EXPECT_EQ(design->left, placement.left);
        EXPECT_EQ(design->top, placement.top);
        EXPECT_EQ(design->width, placement.width);
        EXPECT_EQ(design->height, placement.height);

        QWidget *widget = control(*design);
        ASSERT_NE(widget, nullptr);
        const QRect designed =
            twipsRect(placement.left, placement.top, placement.width, placement.height);
        if (qobject_cast<DrawingSurface *>(widget)) // sized to cover its twips completely
            EXPECT_EQ(widget->pos(), designed.topLeft());
        else
            EXPECT_EQ(widget->geometry(), designed);
        EXPECT_EQ(textOf(widget), text);
        QString accessible = text.isEmpty() ? name : text;
        if (qobject_cast<QLineEdit *>(widget))
            accessible = FieldCaption.arg(name.mid(1));
        EXPECT_EQ(widget->accessibleName(), accessible);
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
    }
    // The table holds nothing else but the two lines, checked with the picture below.
    for (const FormControl *design : PointInputForm::All) {
        const std::string_view name = design->name;
        EXPECT_TRUE(name == "Line1" || name == "Line3" ||
                    std::any_of(std::begin(Placements), std::end(Placements),
                                [&](const Placement &p) { return name == p.name; }))
            << name;
    }
    EXPECT_EQ(graphs()->canvas().Width(), 6000);
    EXPECT_EQ(graphs()->canvas().Height(), 8000);
    EXPECT_EQ(flywheel()->canvas().Width(), 5640);
    EXPECT_EQ(flywheel()->canvas().Height(), 4365);
}

TEST_F(WindowTest, ResizingMovesNoControl)
{
    std::vector<std::pair<QWidget *, QRect>> before;
    for (QWidget *child : window->findChildren<QWidget *>())
        before.emplace_back(child, child->geometry());
    window->show();
    for (QSize size : {QSize(300, 200), QSize(1400, 900)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        for (const auto &[child, geometry] : before)
            EXPECT_EQ(child->geometry(), geometry) << child->objectName().toStdString();
    }
}

// Green lines and the axis captions belong to the window, not to the picture: drawing and
// erasing never touch them and reading a pixel never sees them.
TEST_F(WindowTest, GraphPictureCarriesItsFixedLinesAndCaptions)
{
    struct FixedLine
    {
        const FormControl *design;
        double twipsY;
        int y;
    };
    for (auto [design, twipsY, y] : {FixedLine{&PointInputForm::Line1, 3500, 233},
                                     FixedLine{&PointInputForm::Line3, 4500, 300}}) {
        SCOPED_TRACE(design->name);
        // From (0, twipsY) to (6000, twipsY).
        EXPECT_EQ(design->left, 0);
        EXPECT_EQ(design->top, twipsY);
        EXPECT_EQ(design->left + design->width, 6000);
        EXPECT_EQ(design->height, 0);
        QWidget *line = control(*design);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->parentWidget(), graphs());
        EXPECT_EQ(line->geometry(), QRect(0, y, 400, 1));
        EXPECT_EQ(Colour::fromQRgb(line->palette().color(QPalette::Window).rgb()),
                  Colours::DarkGreen);
    }
    EXPECT_EQ(graphs()->canvas().Point(3000, 3500), background());
    EXPECT_EQ(control<QLabel>(PointInputForm::Label12)->font().family(),
              QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(control<QLabel>(PointInputForm::Label12)->font().pointSize(), 12);
    EXPECT_EQ(control<QLabel>(PointInputForm::Label14)->font().family(),
              QStringLiteral("PanRoman"));
    EXPECT_EQ(control<QLabel>(PointInputForm::Label14)->font().pointSize(), 12);
    EXPECT_EQ(control<QLabel>(PointInputForm::Label13)->font(), window->font());

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage shown = graphs()->grab().toImage();
    EXPECT_EQ(Colour::fromQRgb(shown.pixel(200, 233)), Colours::DarkGreen);
    EXPECT_EQ(Colour::fromQRgb(shown.pixel(200, 300)), Colours::DarkGreen);
}

TEST_F(WindowTest, FocusStartsOnTheFirstGraphButtonAndFollowsTheDesignOrder)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->focusWidget(), control(PointInputForm::График1));
    const QStringList expected = {"График1", "Command2", "y1",      "y2",      "y3",     "График",
                                  "y4",      "y5",       "y6",      "y7",      "y8",     "y9",
                                  "y10",     "Command3", "График2", "График3", "Маховик"};
    QStringList order;
    QWidget *widget = control(PointInputForm::График1);
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != control(PointInputForm::График1));
    EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, Graph1WithTheDefaultsDrawsItsPointsAndOrdinates)
{
    press(PointInputForm::График1);
    EXPECT_TRUE(dialogs.asked().empty());
    const int stored[12] = {0, 600, 900, 1800, 2250, 2400, 2700, 2550, 2100, 900, 300, 0};
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(window->analysis().graph1Heights()[i], stored[i]) << i;
    const double pointY[10] = {2300, 2000, 1100, 650, 500, 200, 350, 800, 2000, 2600};
    for (int k = 1; k <= 10; ++k) {
        const double x = 400 + 400 * k;
        EXPECT_EQ(graphs()->canvas().Point(x, pointY[k - 1]), 0xFF0000) << k;
        EXPECT_EQ(graphs()->canvas().Point(x, (pointY[k - 1] + 2900) / 2), 255) << k;
    }
    EXPECT_EQ(graphs()->canvas().Point(400, 1000), 0);  // the vertical axis
    EXPECT_EQ(graphs()->canvas().Point(5000, 2900), 0); // the horizontal axis beyond the polyline
    EXPECT_EQ(graphs()->canvas().Point(4400, 1000), background());
}

TEST_F(WindowTest, RepeatedPressesLeaveNoPixelOfThePreviousGraphs)
{
    const QStringList second = {"100", "-20", "0", "50.5", "12", "99", "1", "45", "-3", "77"};
    press(PointInputForm::График1);
    press(PointInputForm::График2);
    press(PointInputForm::График2);
    EXPECT_EQ(graphs()->canvas().image(), pictureAfterOnePress({}, true));
    setFields(*window, second);
    press(PointInputForm::График1);
    EXPECT_EQ(graphs()->canvas().image().copy(0, 0, 400, 334),
              pictureAfterOnePress(second).copy(0, 0, 400, 334));
    press(PointInputForm::График2);
    EXPECT_EQ(graphs()->canvas().image(), pictureAfterOnePress(second, true));
    EXPECT_EQ(window->analysis().graph2Heights()[1], 2250);
    EXPECT_EQ(window->analysis().graph2Heights()[2], -450);
}

TEST_F(WindowTest, Graph2BeforeGraph1DrawsAlongTheBaseLine)
{
    press(PointInputForm::График2);
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(window->analysis().graph2Heights()[i], 0) << i;
        EXPECT_EQ(window->analysis().graph2Angles()[i], 0.0) << i;
    }
    for (double x : {400.0, 800.0, 2500.0, 4790.0})
        EXPECT_EQ(graphs()->canvas().Point(x, 7500), 0xFF0000) << x;
    for (double x : {200.0, 600.0, 4200.0}) // the ordinates, one dot long
        EXPECT_EQ(graphs()->canvas().Point(x, 7500), 255) << x;
    EXPECT_EQ(graphs()->canvas().Point(5000, 7500), 0);
    EXPECT_EQ(graphs()->canvas().Point(400, 6000), 0);
}

TEST_F(WindowTest, Graph2DrawsFromTheLastGraph1PressWhateverWasTypedSince)
{
    press(PointInputForm::График1);
    field(1)->setText(QStringLiteral("50"));
    field(2)->setText(QStringLiteral("слово"));
    press(PointInputForm::График2);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(window->analysis().graph2Heights()[1], 450);
    EXPECT_EQ(graphs()->canvas().Point(600, 7050), 255); // the top of the first ordinate
    EXPECT_EQ(window->analysis().graph1Heights()[1], 600);
}

struct Failure
{
    const char *name;
    int field;
    const char *text;
    const char *report;
    int newEntries; // entries 1..newEntries hold the new texts' heights
};

void PrintTo(const Failure &value, std::ostream *out)
{
    *out << value.name;
}

class Graph1Failure : public WindowTest, public testing::WithParamInterface<Failure>
{
};

TEST_P(Graph1Failure, IsReportedAndLeavesTheStateOfTheFailingStep)
{
    const Failure &failure = GetParam();
    press(PointInputForm::График1);
    QStringList texts(10, QStringLiteral("40"));
    texts[failure.field - 1] = QString::fromUtf8(failure.text);
    setFields(*window, texts);
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    press(PointInputForm::График1);

    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains(QString::fromUtf8(failure.report)))
        << dialogs.asked()[0].text.toStdString();
    const int defaults[11] = {0, 600, 900, 1800, 2250, 2400, 2700, 2550, 2100, 900, 300};
    for (int k = 1; k <= 10; ++k) {
        const int expected = k > failure.newEntries ? defaults[k]
                             : k == failure.field   ? window->analysis().graph1Heights()[k]
                                                    : 1200;
        EXPECT_EQ(window->analysis().graph1Heights()[k], expected) << k;
    }
    if (failure.newEntries < 10) {
        // Stopped while reading: the old graph is gone and only the axes stand, as after a
        // press that fails at its first field (and is reported).
        dialogs.answerMessage(MsgBoxAnswer::Ok);
        EXPECT_EQ(graphs()->canvas().image(), pictureAfterOnePress({QStringLiteral("нет")}));
    } else {
        // Stopped while drawing: the points before the failing one are drawn, nothing after.
        for (int k = 1; k < failure.field - 1; ++k)
            EXPECT_EQ(graphs()->canvas().Point(400 + 400 * k, 1700), 0xFF0000) << k;
        // The last point drawn has its ordinate but no segment onwards.
        EXPECT_EQ(graphs()->canvas().Point(400 + 400 * (failure.field - 1), 1700), 255);
        EXPECT_EQ(graphs()->canvas().Point(400 + 400 * (failure.field - 1), 2200), 255);
        for (int k = failure.field; k <= 10; ++k)
            EXPECT_EQ(graphs()->canvas().Point(400 + 400 * k, 2500), background()) << k;
    }

    // The next press, with the field put right, draws the new graph as if nothing had failed.
    dialogs.clear();
    field(failure.field)->setText(QStringLiteral("40"));
    press(PointInputForm::График1);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(graphs()->canvas().image(),
              pictureAfterOnePress(QStringList(10, QStringLiteral("40"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Graph1Failure,
    testing::Values(Failure{"WordInAField", 4, "слово", "Несоответствие типа", 3},
                    Failure{"OverflowWhileReading", 2, "1092.25", "Переполнение", 1},
                    Failure{"OverflowWhileDrawing", 5, "-995.6", "Переполнение", 10}),
    [](const testing::TestParamInfo<Failure> &info) { return info.param.name; });

class RandomData : public WindowTest, public testing::WithParamInterface<QLocale::Language>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
};

TEST_P(RandomData, FillsTheFieldsWithTheSameSeriesAtEveryStartAndDrawsNothing)
{
    const QString separator = QLocale().decimalPoint();
    press(PointInputForm::График1);
    press(PointInputForm::График2);
    const QImage picture = graphs()->canvas().image();
    const HeightTable heights = window->analysis().graph1Heights();

    const QStringList expected = firstRandomTexts();
    for (int round = 0; round < 2; ++round) {
        press(PointInputForm::Command3);
        for (int k = 1; k <= 10; ++k) {
            QString text = expected[round * 10 + k - 1];
            text.replace(QLatin1Char('.'), separator);
            EXPECT_EQ(field(k)->text(), text) << k;
            const double value = TextToDouble(field(k)->text());
            EXPECT_GE(value, 0);
            EXPECT_LT(value, 100);
        }
        EXPECT_EQ(graphs()->canvas().image(), picture);
        for (int i = 0; i <= 11; ++i)
            EXPECT_EQ(window->analysis().graph1Heights()[i], heights[i]);
    }

    // Another start gives the same first ten.
    RandomSequence restarted;
    const std::unique_ptr<PointInputWindow> other = freshWindow(restarted);
    press(PointInputForm::Command3, *other);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(TextToDouble(field(k, *other)->text()), expected[k - 1].toDouble()) << k;

    press(PointInputForm::График1);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_NE(graphs()->canvas().image(), picture);
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, RandomData,
                         testing::Values(QLocale::Russian, QLocale::English),
                         [](const testing::TestParamInfo<QLocale::Language> &info) {
                             return QLocale::languageToString(info.param).toStdString();
                         });

TEST_F(WindowTest, Graph3ChangesNothing)
{
    press(PointInputForm::График1);
    const QImage picture = graphs()->canvas().image();
    const QImage wheel = flywheel()->canvas().image();
    press(PointInputForm::График3);
    EXPECT_EQ(graphs()->canvas().image(), picture);
    EXPECT_EQ(flywheel()->canvas().image(), wheel);
    EXPECT_EQ(window->analysis().graph1Heights()[6], 2700);
    EXPECT_EQ(window->analysis().graph2Heights()[6], 0);
    EXPECT_EQ(field(1)->text(), QStringLiteral("20"));
    EXPECT_TRUE(dialogs.asked().empty());
}

// The run ends with the fixed picture, the support and the hatch standing and no moving part;
// a second run over the first leaves the very same picture.
TEST_F(WindowTest, FlywheelRunLeavesTheFixedPictureAndNoMovingPart)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage graphPicture = graphs()->canvas().image();
    press(PointInputForm::Command2);
    EXPECT_TRUE(dialogs.asked().empty());
    const DrawingSurface &wheel = *flywheel();

    EXPECT_EQ(wheel.canvas().Point(800, 2000), 0xFF0000);      // horizontal centre line
    EXPECT_EQ(wheel.canvas().Point(1500, 1200), 0xFF0000);     // through the fixed pulley
    EXPECT_EQ(wheel.canvas().Point(3000, 3100), 0xFF0000);     // through the shaft
    EXPECT_EQ(wheel.canvas().Point(3600, 2000), foreground()); // the flywheel
    EXPECT_EQ(wheel.canvas().Point(3000, 2600), foreground());
    EXPECT_EQ(wheel.canvas().Point(1010, 2000), foreground()); // the fixed pulley
    EXPECT_EQ(wheel.canvas().Point(3050, 2000), foreground()); // the shaft
    EXPECT_EQ(wheel.canvas().Point(2925, 2075), 255);          // support
    EXPECT_EQ(wheel.canvas().Point(3200, 2150), 255);          // its base line
    EXPECT_EQ(wheel.canvas().Point(2930, 2165), 255);          // a hatch mark

    // The last frame stood at 600 degrees: arm to (2250, 701), pulley around it.
    for (auto [x, y] : {std::pair{2500.0, 1134.0},
                        {2250.0, 201.0},
                        {1750.0, 701.0},
                        {2750.0, 701.0},
                        {2250.0, 1201.0}})
        EXPECT_EQ(wheel.canvas().Point(x, y), background()) << x << ", " << y;

    const QImage afterFirst = wheel.canvas().image();
    press(PointInputForm::Command2);
    EXPECT_EQ(wheel.canvas().image(), afterFirst);
    EXPECT_EQ(graphs()->canvas().image(), graphPicture);
}

TEST_F(WindowTest, FlywheelHoldsEachOfItsFramesForACountFrom0To100000)
{
    // The window as the program makes it, with its own pause, on a clock that takes no time.
    press(PointInputForm::Command2);
    EXPECT_EQ(pauseClock.pauses, std::vector<double>(599, 100000));
}

// A frame of the flywheel is on the screen when its moving parts are: the arm at k degrees from
// the shaft S = (3000, 2000) to P, 1500 away; the pulley of radius 500 about P; the belt lines
// S + 600u to P + 500u and S - 600u to P - 500u, u at right angles to the arm, turned by the belt
// angle arcsin(100 / 1500). Pixels that the fixed parts drawn over them cover do not count.
class ShownFrames : public QObject
{
public:
    explicit ShownFrames(DrawingSurface &surface) : m_surface(surface)
    {
        surface.installEventFilter(this);
        const Colour blue = Colours::Blue, red = Colours::Red;
        m_fixed.canvas().Line(500, 2000, 4000, 2000, blue);
        m_fixed.canvas().Line(1500, 1000, 1500, 3000, blue);
        m_fixed.canvas().Line(3000, 800, 3000, 3200, blue);
        m_fixed.canvas().Circle(3000, 2000, 600);
        m_fixed.canvas().Circle(1500, 2000, 500);
        m_fixed.canvas().Circle(3000, 2000, 50);
        m_fixed.canvas().Line(3000, 2000, 2850, 2150, red);
        m_fixed.canvas().Line(3000, 2000, 3150, 2150, red);
        m_fixed.canvas().Line(2750, 2150, 3250, 2150, red);
        for (int j = -2; j <= 4; ++j)
            m_fixed.canvas().Line(2950 + 80 * j, 2150, 2950 + 80 * (j - 1), 2230, red);
    }

    // The frames seen, in order: each one counted the first time it is painted after the
    // frame before it.
    const std::vector<int> &seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_surface && event->type() == QEvent::Paint && shows(m_next)) {
            m_seen.push_back(m_next);
            ++m_next;
        }
        return false;
    }

private:
    bool shows(int k)
    {
        const std::vector<QPoint> &moving = movingPixels(k);
        const QImage &shown = m_surface.canvas().image();
        std::size_t matching = 0;
        for (const QPoint &pixel : moving)
            matching += shown.pixel(pixel) == m_foreground;
        return matching >= moving.size() * 9 / 10;
    }

    const std::vector<QPoint> &movingPixels(int k)
    {
        auto found = m_moving.find(k);
        if (found != m_moving.end())
            return found->second;
        const double theta = k * std::numbers::pi / 180;
        const double phi = std::asin(100.0 / 1500);
        const double px = 3000 + 1500 * std::cos(theta), py = 2000 + 1500 * std::sin(theta);
        const double ux = std::sin(theta + phi), uy = -std::cos(theta + phi);
        m_reference.canvas().Cls();
        m_reference.canvas().Line(3000, 2000, px, py);
        m_reference.canvas().Circle(px, py, 500);
        m_reference.canvas().Line(3000 + 600 * ux, 2000 + 600 * uy, px + 500 * ux, py + 500 * uy);
        m_reference.canvas().Line(3000 - 600 * ux, 2000 - 600 * uy, px - 500 * ux, py - 500 * uy);
        const QImage &drawn = m_reference.canvas().image();
        const QImage &fixed = m_fixed.canvas().image();
        const QRgb background = fixed.pixel(0, 0);
        std::vector<QPoint> moving;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != background && fixed.pixel(x, y) == background)
                    moving.emplace_back(x, y);
        m_foreground = drawn.pixel(moving.front()); // every moving part is drawn in it
        return m_moving.emplace(k, std::move(moving)).first->second;
    }

    DrawingSurface &m_surface;
    DrawingSurface m_reference{5640, 4365};
    DrawingSurface m_fixed{5640, 4365};
    QRgb m_foreground = 0;
    std::map<int, std::vector<QPoint>> m_moving;
    std::vector<int> m_seen;
    int m_next = 2;
};

// The animation shows every frame from 2 to 600 degrees, one after the other: one starting a
// frame late or ending a frame early leaves the same picture behind, but not the same frames.
TEST_F(WindowTest, FlywheelShowsEveryFrameFromTwoToSixHundredDegrees)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ShownFrames frames(*flywheel());
    press(PointInputForm::Command2);
    ASSERT_FALSE(frames.seen().empty()) << "the first frame, at 2 degrees, was never shown";
    EXPECT_EQ(frames.seen().front(), 2);
    EXPECT_EQ(frames.seen().back(), 600);
    EXPECT_EQ(frames.seen().size(), 599u);
}

// Graph #1 reaches below its band with about -80: an ordinate of -80 x 30 = -2400 twips ends at
// y = 5300, past the top of graph #2's band at 5050. Its strokes cover graph #2 there, and its
// next erase wipes what lay under them.
TEST_F(WindowTest, Graph1AtMinusEightyReachesIntoGraph2sBandAndItsEraseWipesThere)
{
    const std::int64_t blue = 0xFF0000;
    // From ordinates of 100, graph #2 is a line at 7500 - 3000 x 3/4 = 5250.
    setFields(*window, QStringList(10, QStringLiteral("100")));
    press(PointInputForm::График1);
    press(PointInputForm::График2);
    ASSERT_EQ(graphs()->canvas().Point(2300, 5250), blue);
    ASSERT_EQ(graphs()->canvas().Point(2400, 5250), blue);

    field(5)->setText(QStringLiteral("-80"));
    press(PointInputForm::График1);
    EXPECT_EQ(window->analysis().graph1Heights()[5], -2400);
    // The ordinate and the polyline down to the point, inside graph #2's band and over its line.
    EXPECT_NE(graphs()->canvas().Point(2400, 5100), background());
    EXPECT_NE(graphs()->canvas().Point(2400, 5250), background());
    EXPECT_EQ(graphs()->canvas().Point(2400, 5300), blue); // the point itself, on the polyline
    EXPECT_EQ(graphs()->canvas().Point(2400, 5315), background());

    field(5)->setText(QStringLiteral("100"));
    press(PointInputForm::График1);
    EXPECT_EQ(graphs()->canvas().Point(2400, 5100), background());
    EXPECT_EQ(graphs()->canvas().Point(2400, 5250), background()); // a gap in graph #2's line
    EXPECT_EQ(graphs()->canvas().Point(2300, 5250), blue);
    EXPECT_EQ(graphs()->canvas().Point(2500, 5250), blue);
    EXPECT_TRUE(dialogs.asked().empty());
}

// The start the program makes in its main: whatever title dialogs had before, the report of a
// run-time error, which has no title of its own, shows "Orvik".
TEST(OrvikStart, ShowsForm1AndGivesDialogsTheProgramsTitle)
{
    setProgramTitle(QStringLiteral("kamvel"));
    const std::unique_ptr<PointInputWindow> window = startOrvik(*qApp);
    EXPECT_EQ(programTitle(), QStringLiteral("Orvik"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.camlab.orvik"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));

    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgBoxAnswer::Ok);
    window->findChild<QLineEdit *>(QStringLiteral("y1"))->setText(QStringLiteral("x"));
    window->findChild<QPushButton *>(QStringLiteral("График1"))->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Orvik"));
    setProgramTitle(QStringLiteral("Orvik6")); // as the tests' main set it up
}

} // namespace
