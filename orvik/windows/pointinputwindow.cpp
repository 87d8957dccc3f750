#include "pointinputwindow.h"

#include "busypause.h"
#include "commandbutton.h"
#include "drawingsurface.h"
#include "flywheel.h"
#include "formbuilder.h"
#include "handlers.h"
#include "numbers.h"
#include "orvikreport.h"
#include "picturemenus.h"
#include "pointinputform.h"
#include "randomsequence.h"
#include "stroke.h"
#include "svgicon.h"
#include "twipsmapper.h"
#include "windowmanagertitle.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <utility>

namespace {

// A design-time line of the picture: a child widget, so the window system shows it over the
// drawing and neither Point nor an erase stroke ever meets it.
QWidget *makeHorizontalLine(const FormControl &design, Colour colour, QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QString::fromUtf8(design.name));
    line->setAccessibleName(line->objectName());
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour.toQColor(palette));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    const TwipsMapper mapper;
    const int left = mapper.toPixel(design.left);
    line->setGeometry(left, mapper.toPixel(design.top),
                      mapper.coveringPixels(design.left + design.width) - left, 1);
    return line;
}

QLabel *makeCaption(const FormControl &design, QWidget *parent)
{
    QLabel *label = makeLabel(parent, design);
    label->setWordWrap(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

PointInputWindow::PointInputWindow(QWidget *parent)
    : PointInputWindow(programRandomSequence(), parent)
{}

PointInputWindow::PointInputWindow(RandomSequence &random, QWidget *parent)
    : QWidget(parent), m_random(random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString());
    setWindowIcon(iconFromSvg(QStringLiteral(":/icons/orvik.svg")));
    setGeometry(twipsRect(PointInputForm::Left, PointInputForm::Top, PointInputForm::Width,
                          PointInputForm::Height));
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
    if (!event->spontaneous())
        clearWindowManagerTitle(*this);
}

// Under Wayland the window's toplevel exists only once it is shown, and its first frame has not
// been drawn yet.
void PointInputWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        clearWindowManagerTitle(*this);
}

void PointInputWindow::createControls()
{
    Label1 = makeLabel(this, PointInputForm::Label1);

    QLineEdit **fieldMembers[10] = {&y1, &y2, &y3, &y4, &y5, &y6, &y7, &y8, &y9, &y10};
    for (std::size_t i = 0; i < 10; ++i) {
        m_fieldLabels[i] = makeLabel(this, *PointInputForm::FieldLabels[i]);
        *fieldMembers[i] = makeBox(this, *PointInputForm::Fields[i], m_fieldLabels[i]);
    }

    График1 = makeButton(this, PointInputForm::График1);
    Command2 = makeButton(this, PointInputForm::Command2);
    График2 = makeButton(this, PointInputForm::График2);
    Command3 = makeButton(this, PointInputForm::Command3);
    График3 = makeButton(this, PointInputForm::График3);

    // Tab reaches both pictures, as it reaches every control of the form.
    График = makeSurface(this, PointInputForm::График, Qt::StrongFocus);
    Маховик = makeSurface(this, PointInputForm::Маховик, Qt::StrongFocus);

    PictureMenus::attach({{График, QStringLiteral("orvik-график.png")},
                          {Маховик, QStringLiteral("orvik-маховик.png")}},
                         {}, [this] { saveReport(); });
}

void PointInputWindow::createGraphDecorations()
{
    Line1 = makeHorizontalLine(PointInputForm::Line1, Colours::DarkGreen, График);
    Line3 = makeHorizontalLine(PointInputForm::Line3, Colours::DarkGreen, График);

    Label12 = makeCaption(PointInputForm::Label12, График);
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPointSize(12);
    Label12->setFont(sansSerif);
    Label13 = makeCaption(PointInputForm::Label13, График);
    Label14 = makeCaption(PointInputForm::Label14, График);
    QFont symbol(QStringLiteral("PanRoman"));
    symbol.setPointSize(12);
    Label14->setFont(symbol);
    Label15 = makeCaption(PointInputForm::Label15, График);
}

void PointInputWindow::setFocusOrder()
{
    QWidget *const order[] = {График1, Command2, y1, y2,  y3,       y4,      y5,      y6,
                              y7,      y8,       y9, y10, Command3, График2, График3, Маховик};
    QWidget *previous = order[0];
    for (QWidget *next : order) {
        if (next == previous)
            continue;
        setTabOrder(previous, next);
        previous = next;
    }
    // The picture of the graphs takes its turn between y3 and y4.
    setTabOrder(y3, График);
    setTabOrder(График, y4);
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

std::array<QLineEdit *, 10> PointInputWindow::fields() const
{
    return {y1, y2, y3, y4, y5, y6, y7, y8, y9, y10};
}

void PointInputWindow::График1_Click()
{
    const StrokeSink draw = sinkFor(График->canvas());
    PointGraphs::eraseGraph1(graph1_y, draw);
    PointGraphs::drawGraph1Axes(draw);
    std::array<QString, 10> texts;
    const std::array<QLineEdit *, 10> all = fields();
    for (std::size_t i = 0; i < all.size(); ++i)
        texts[i] = all[i]->text();
    PointGraphs::storeGraph1Heights(texts, graph1_y);
    PointGraphs::drawGraph1(graph1_y, draw);
}

void PointInputWindow::График2_Click()
{
    const StrokeSink draw = sinkFor(График->canvas());
    PointGraphs::eraseGraph2(graph2_y, draw);
    PointGraphs::drawGraph2Axes(draw);
    PointGraphs::computeGraph2(graph1_y, graph2_ang, graph2_y);
    PointGraphs::drawGraph2(graph2_y, draw);
}

void PointInputWindow::График3_Click() {}

// The whole run stays inside this handler: every frame is flushed to the screen by the pause,
// and no event is taken until the last erase.
void PointInputWindow::Command2_Click()
{
    const Flywheel::DerivedValues values = Flywheel::derivedValues();
    for (const Stroke &stroke : Flywheel::initialPicture(values))
        drawStroke(Маховик->canvas(), stroke);
    for (int k = Flywheel::FirstFrame; k <= Flywheel::LastFrame; ++k) {
        const Flywheel::Frame frame = Flywheel::frame(k, values);
        for (const Stroke &stroke : frame.drawn)
            drawStroke(Маховик->canvas(), stroke);
        BusyPause(Flywheel::PauseCount);
        for (const Stroke &stroke : frame.erased)
            drawStroke(Маховик->canvas(), stroke);
    }
    m_flywheelRun = true;
}

// Written whatever the fields hold: the report itself names a field graph #1 would refuse.
bool PointInputWindow::saveReport() const
{
    OrvikReport::Input input;
    const std::array<QLineEdit *, 10> all = fields();
    for (std::size_t i = 0; i < all.size(); ++i)
        input.ordinateTexts[i] = all[i]->text();
    input.flywheelRun = m_flywheelRun;
    input.savedAt = QDateTime::currentDateTime();
    return PictureMenus::saveReport(QStringLiteral("orvik-отчёт.pdf"),
                                    [&input] { return OrvikReport::pdf(input); });
}

void PointInputWindow::Command3_Click()
{
    for (QLineEdit *field : fields()) {
        const float r = m_random.next();
        const float v = r * 100.0f;
        field->setText(singleToText(v));
    }
}
