/*
 * Builds the main window from controls placed in twips and runs the work of its buttons. The
 * fields' texts become graph1_y when График1 is pressed, and График2 derives its own tables from
 * graph1_y, so neither editing a field nor filling it with random data changes a graph until
 * График1 has run. Both graphs share the canvas of График, while the flywheel has Маховик to
 * itself. Handlers run to their end on the GUI thread, and each graph's table must keep the
 * heights last drawn, because the next press wipes the old strokes by repeating them.
 */
#include "pointinputwindow.h"

#include "busypause.h"
#include "commandbutton.h"
#include "drawingsurface.h"
#include "flywheel.h"
#include "handlers.h"
#include "numbers.h"
#include "randomsequence.h"
#include "stroke.h"
#include "surfaceexport.h"
#include "svgicon.h"
#include "twipsmapper.h"
#include "widgetplacement.h"
#include "windowmanagertitle.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

// One ordinate's label and field, in twips. Plain character pointers let the table be constexpr;
// the texts are UTF-8 and have to be read with fromUtf8.
struct FieldRow
{
    const char *labelName;
    const char *caption;
    // Also the top of the field, so label and field stay level.
    double labelTop;
    double labelWidth;
    double labelHeight;
    const char *defaultText;
    double fieldHeight;
};

// The order sets the numbering: row 0 becomes y1 and ends up in entry 1 of the height table. The
// left edges and the field width are the same for all rows, so createControls supplies them.
constexpr FieldRow FieldRows[10] = {
    {"Label2", "Введите y1", 840, 1005, 405, "20", 375},
    {"Label3", "Введите y2", 1320, 1005, 405, "30", 375},
    {"Label4", "Введите y3", 1800, 1005, 405, "60", 375},
    {"Label5", "Введите y4", 2280, 975, 375, "75", 375},
    {"Label6", "Введите y5", 2760, 975, 375, "80", 375},
    {"Label7", "Введите y6", 3240, 975, 375, "90", 405},
    {"Label8", "Введите y7", 3720, 975, 375, "85", 375},
    {"Label9", "Введите y8", 4200, 975, 375, "70", 375},
    {"Label10", "Введите y9", 4680, 975, 495, "30", 375},
    {"Label11", "Введите y10", 5160, 1095, 375, "10", 375},
};

// The parent owns the label, as with the other make functions here, so the pointers kept by the
// window need no delete.
QLabel *makeLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAccessibleName(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

CommandButton *makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new CommandButton(caption, parent);
    button->setObjectName(name);
    return button;
}

DrawingSurface *makeSurface(const QString &name, double width, double height, QWidget *parent)
{
    auto *surface = new DrawingSurface(width, height, parent);
    surface->setObjectName(name);
    surface->setAccessibleName(name);
    // Lets a picture take the focus both by Tab and by click, which its place in the focus order
    // relies on.
    surface->setFocusPolicy(Qt::StrongFocus);
    return surface;
}

// A design-time line of the picture: a child widget, so the window system shows it over the
// drawing and neither Point nor an erase stroke ever meets it.
QWidget *makeHorizontalLine(const QString &name, double y, double fromX, double toX, Colour colour,
                            QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    line->setAccessibleName(name);
    // Mouse events over the line go to the picture beneath it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour.toQColor(palette));
    line->setPalette(palette);
    // A plain child widget does not paint its own background by default; without this the palette
    // colour set above would not show.
    line->setAutoFillBackground(true);
    const TwipsMapper mapper;
    const int left = mapper.toPixel(fromX);
    // The width is the difference of two pixel positions, not a converted length, so the right end
    // does not depend on how the left one was rounded. The line is one pixel high at any scale.
    line->setGeometry(left, mapper.toPixel(y), mapper.coveringPixels(toX) - left, 1);
    return line;
}

QLabel *makeCaption(const QString &name, const QString &text, double left, double top, double width,
                    double height, QWidget *parent)
{
    QLabel *label = makeLabel(name, text, parent);
    // Undoes the wrapping set by makeLabel, so the short axis captions stay on one line in their
    // narrow boxes.
    label->setWordWrap(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeInTwips(label, left, top, width, height);
    return label;
}

} // namespace

// Windows made this way draw from one shared series: a second window continues where the first
// stopped. The other constructor lets the caller supply a sequence, which must outlive the window.
PointInputWindow::PointInputWindow(QWidget *parent)
    : PointInputWindow(programRandomSequence(), parent)
{}

PointInputWindow::PointInputWindow(RandomSequence &random, QWidget *parent)
    : QWidget(parent), m_random(random), m_flywheelPauseCount(Flywheel::PauseCount)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString());
    setWindowIcon(iconFromSvg(QStringLiteral(":/icons/orvik.svg")));
    setGeometry(twipsRect(3705, 1395, 15240, 9450));
    // This has to come first: the decorations take График as their parent, and the focus order and
    // the connections use the widgets created here.
    createControls();
    createGraphDecorations();
    setFocusOrder();
    connectHandlers();
}

// Under X11 before the window is mapped, so the window manager never shows the application's
// name.
void PointInputWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the title has been cleared by then.
    if (!event->spontaneous())
        clearWindowManagerTitle(*this);
}

// Under Wayland the window's toplevel exists only once it is shown, and its first frame has not
// been drawn yet.
void PointInputWindow::setVisible(bool visible)
{
    // The base call delivers showEvent before it puts the native window on the screen, so showing
    // the window clears the title twice: the first time early enough for X11, the second time when
    // a Wayland toplevel can exist.
    QWidget::setVisible(visible);
    if (visible)
        clearWindowManagerTitle(*this);
}

void PointInputWindow::createControls()
{
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Лабораторная работа №6 по Orvik"),
                       this);
    placeInTwips(Label1, 480, 240, 2775, 255);

    // Addresses of the member pointers, so that the loop can fill the ten named members by index.
    QLineEdit **fieldMembers[10] = {&y1, &y2, &y3, &y4, &y5, &y6, &y7, &y8, &y9, &y10};
    for (int i = 0; i < 10; ++i) {
        const FieldRow &row = FieldRows[i];
        QLabel *label =
            makeLabel(QString::fromUtf8(row.labelName), QString::fromUtf8(row.caption), this);
        placeInTwips(label, 240, row.labelTop, row.labelWidth, row.labelHeight);
        m_fieldLabels[std::size_t(i)] = label;

        auto *field = new QLineEdit(QString::fromUtf8(row.defaultText), this);
        // Names count from 1 while rows count from 0, so row 5 gives y6, the one field 405 twips
        // high.
        field->setObjectName(QStringLiteral("y%1").arg(i + 1));
        field->setAccessibleName(label->text());
        placeInTwips(field, 1320, row.labelTop, 1335, row.fieldHeight);
        // Ties the label to its field, so a mnemonic in the caption would move the focus there.
        label->setBuddy(field);
        *fieldMembers[i] = field;
    }

    График1 = makeButton(QStringLiteral("График1"), QStringLiteral("нарисовать график №1"), this);
    placeInTwips(График1, 120, 5760, 1215, 735);
    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("Запуск Маховика"), this);
    placeInTwips(Command2, 1440, 5760, 1215, 735);
    График2 = makeButton(QStringLiteral("График2"), QStringLiteral("нарисовать график №2"), this);
    placeInTwips(График2, 120, 6600, 1215, 735);
    Command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("Случайные данные"), this);
    placeInTwips(Command3, 1440, 6600, 1215, 735);
    График3 = makeButton(QStringLiteral("График3"), QStringLiteral("нарисовать график №3"), this);
    placeInTwips(График3, 120, 7440, 1215, 735);

    График = makeSurface(QStringLiteral("График"), 6000, 8000, this);
    // The surface received its size when it was made, so just the corner is set here.
    График->move(twipsRect(3240, 240, 6000, 8000).topLeft());
    Маховик = makeSurface(QStringLiteral("Маховик"), 5640, 4365, this);
    Маховик->move(twipsRect(9480, 240, 5640, 4365).topLeft());

    SurfaceExport::attach(График, QStringLiteral("orvik-график.png"));
    SurfaceExport::attach(Маховик, QStringLiteral("orvik-маховик.png"));
}

// All of these are children of График, so their positions count from its top left corner, not from
// the window's. Line1 at 3500 and Line3 at 4500 lie between graph #1's axis at 2900 and graph #2's
// base line at 7500.
void PointInputWindow::createGraphDecorations()
{
    Line1 = makeHorizontalLine(QStringLiteral("Line1"), 3500, 0, 6000, Colours::DarkGreen, График);
    Line3 = makeHorizontalLine(QStringLiteral("Line3"), 4500, 0, 6000, Colours::DarkGreen, График);

    Label12 = makeCaption(QStringLiteral("Label12"), QStringLiteral("S"), 0, 120, 375, 375, График);
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPointSize(12);
    Label12->setFont(sansSerif);
    Label13 =
        makeCaption(QStringLiteral("Label13"), QStringLiteral("2"), 160, 240, 255, 375, График);
    Label14 =
        makeCaption(QStringLiteral("Label14"), QStringLiteral("Y"), 5280, 2520, 255, 375, График);
    QFont symbol(QStringLiteral("PanRoman"));
    symbol.setPointSize(12);
    Label14->setFont(symbol);
    Label15 =
        makeCaption(QStringLiteral("Label15"), QStringLiteral("1"), 5400, 2640, 135, 255, График);
}

void PointInputWindow::setFocusOrder()
{
    QWidget *const order[] = {График1, Command2, y1, y2,  y3,       y4,      y5,      y6,
                              y7,      y8,       y9, y10, Command3, График2, График3, Маховик};
    QWidget *previous = order[0];
    for (QWidget *next : order) {
        // The walk starts with previous equal to the first entry, so the first pass has no pair to
        // link. The other 15 passes each link a widget to the one before it.
        if (next == previous)
            continue;
        setTabOrder(previous, next);
        previous = next;
    }
    // The picture of the graphs takes its turn between y3 and y4.
    setTabOrder(y3, График);
    // Completes the insertion: the call before it put График behind y3, and this one makes y4
    // follow График.
    setTabOrder(График, y4);
    // The window is not shown yet; Qt remembers this choice and gives the button the focus when
    // the window becomes active.
    График1->setFocus();
}

void PointInputWindow::connectHandlers()
{
    connectHandler(График1, &QPushButton::clicked, this, &PointInputWindow::График1_Click);
    connectHandler(Command2, &QPushButton::clicked, this, &PointInputWindow::Command2_Click);
    connectHandler(График2, &QPushButton::clicked, this, &PointInputWindow::График2_Click);
    connectHandler(Command3, &QPushButton::clicked, this, &PointInputWindow::Command3_Click);
    connectHandler(График3, &QPushButton::clicked, this, &PointInputWindow::График3_Click);
}

// Position i holds field y(i + 1). storeGraph1Heights relies on this order, and so does the
// sequence in which random values are handed out.
std::array<QLineEdit *, 10> PointInputWindow::fields() const
{
    return {y1, y2, y3, y4, y5, y6, y7, y8, y9, y10};
}

void PointInputWindow::График1_Click()
{
    const StrokeSink draw = sinkFor(График->canvas());
    // Has to run before the new heights are stored, since graph1_y still describes the strokes on
    // the canvas.
    PointGraphs::eraseGraph1(graph1_y, draw);
    PointGraphs::drawGraph1Axes(draw);
    std::array<QString, 10> texts;
    const std::array<QLineEdit *, 10> all = fields();
    for (std::size_t i = 0; i < all.size(); ++i)
        texts[i] = all[i]->text();
    // A text that is not a number stops the handler here, with the old graph already wiped and the
    // axes drawn. With the default 20 in y1, entry 1 becomes 600 and its point is drawn at y 2900
    // - 600 = 2300.
    PointGraphs::storeGraph1Heights(texts, graph1_y);
    PointGraphs::drawGraph1(graph1_y, draw);
}

void PointInputWindow::График2_Click()
{
    const StrokeSink draw = sinkFor(График->canvas());
    PointGraphs::eraseGraph2(graph2_y, draw);
    PointGraphs::drawGraph2Axes(draw);
    // Reads the stored heights, not the fields. A height of 600 becomes 450, drawn at y 7500 - 450
    // = 7050 and x 600, half a step left of the same point in graph #1.
    PointGraphs::computeGraph2(graph1_y, graph2_ang, graph2_y);
    PointGraphs::drawGraph2(graph2_y, draw);
}

void PointInputWindow::График3_Click() {}

// The whole run stays inside this handler: every frame is flushed to the screen by the pause,
// and no event is taken until the last erase.
void PointInputWindow::Command2_Click()
{
    // Computed once, because the start picture and all 599 frames, from 2 to 600 degrees, use the
    // same values.
    const Flywheel::DerivedValues values = Flywheel::derivedValues();
    for (const Stroke &stroke : Flywheel::initialPicture(values))
        drawStroke(Маховик->canvas(), stroke);
    for (int k = Flywheel::FirstFrame; k <= Flywheel::LastFrame; ++k) {
        const Flywheel::Frame frame = Flywheel::frame(k, values);
        for (const Stroke &stroke : frame.drawn)
            drawStroke(Маховик->canvas(), stroke);
        // Must stand between drawing and erasing: without it a frame's moving strokes would be
        // overwritten before they could be seen. The count is a member, so a window can hold its
        // frames for a different time than the constant gives.
        BusyPause(m_flywheelPauseCount);
        for (const Stroke &stroke : frame.erased)
            drawStroke(Маховик->canvas(), stroke);
    }
}

void PointInputWindow::Command3_Click()
{
    for (QLineEdit *field : fields()) {
        const float r = m_random.next();
        // r is at least 0 and below 1, so the field gets a number from 0 to just under 100; 0.25
        // gives 25. Its height then stays within 3000 twips, far inside 16 bits.
        const float v = r * 100.0f;
        field->setText(singleToText(v));
    }
}
