/*
 * Builds the form's controls, passes button presses to one analysis object and keeps the window
 * title empty. The constructor creates the fields, buttons and two pictures first, then the
 * analysis on the pictures' canvases, then the captions, tab order and click handlers that need
 * those widgets. The analysis reaches the line edits by index through the nested Form. A report
 * goes the other way, from the analysis through OrvikReport to PictureMenus.
 */
#include "pointinputwindow.h"

#include "commandbutton.h"
#include "drawingsurface.h"
#include "formbuilder.h"
#include "handlers.h"
#include "orvikreport.h"
#include "picturemenus.h"
#include "pointinputform.h"
#include "randomsequence.h"
#include "savefile.h"
#include "surfaceexport.h"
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
    // Mouse events pass through to the picture beneath, so the line leaves no dead strip across
    // it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour.toQColor(palette));
    line->setPalette(palette);
    // A plain child widget does not paint its own background by default, so without this the
    // palette colour would not show.
    line->setAutoFillBackground(true);
    const TwipsMapper mapper;
    const int left = mapper.toPixel(design.left);
    // The width is the distance between two converted edges, not a converted width, so the
    // rounding of the left edge cannot shift the right end.
    line->setGeometry(left, mapper.toPixel(design.top),
                      mapper.coveringPixels(design.left + design.width) - left, 1);
    return line;
}

QLabel *makeCaption(const FormControl &design, QWidget *parent)
{
    QLabel *label = makeLabel(parent, design);
    // Keeps the caption on one line even when a larger font is set on it afterwards.
    label->setWordWrap(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

PointInputWindow::PointInputWindow(QWidget *parent)
    : PointInputWindow(programRandomSequence(), parent)
{}

PointInputWindow::PointInputWindow(RandomSequence &random, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString());
    setWindowIcon(iconFromSvg(QStringLiteral(":/icons/orvik.svg")));
    setGeometry(twipsRect(PointInputForm::Left, PointInputForm::Top, PointInputForm::Width,
                          PointInputForm::Height));
    createControls();
    // Needs the canvases from createControls. m_form is declared before m_analysis and so is
    // destroyed after it, and the pictures, being child widgets, go later still.
    m_analysis.emplace(m_form, График->canvas(), Маховик->canvas(), random);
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
    // restored, and need no clearing.
    if (!event->spontaneous())
        clearWindowManagerTitle(*this);
}

// Under Wayland the window's toplevel exists only once it is shown, and its first frame has not
// been drawn yet.
void PointInputWindow::setVisible(bool visible)
{
    // When a hidden window is shown, this call delivers showEvent before it returns, so the title
    // is cleared twice: there before mapping and here after it.
    QWidget::setVisible(visible);
    if (visible)
        clearWindowManagerTitle(*this);
}

void PointInputWindow::createControls()
{
    Label1 = makeLabel(this, PointInputForm::Label1);

    // Addresses of the members, so the loop can fill them by index: i = 0 sets y1 and i = 9 sets
    // y10, the same order as fields(). Each label is made before its box because makeBox takes it.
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

    // m_analysis is still empty here. The callback captures only this and reaches the analysis
    // when it is called.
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
    // The first entry equals previous and is skipped, so the 16 widgets give 15 links, beginning
    // with График1 to Command2.
    QWidget *previous = order[0];
    for (QWidget *next : order) {
        if (next == previous)
            continue;
        setTabOrder(previous, next);
        previous = next;
    }
    // The picture of the graphs takes its turn between y3 and y4.
    setTabOrder(y3, График);
    // Has to follow the loop, which links y3 straight to y4; the result is y3, График, y4.
    setTabOrder(График, y4);
    // The window is not visible yet, so this only chooses which control has the focus once the
    // window becomes active.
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

QString PointInputWindow::Form::ordinateText(std::size_t field) const
{
    // Index 0 is y1 and 9 is y10; at() throws std::out_of_range for anything higher.
    return m_window.fields().at(field)->text();
}

void PointInputWindow::Form::setOrdinateText(std::size_t field, const QString &text)
{
    // setText replaces whatever was typed and also clears the field's undo history.
    m_window.fields().at(field)->setText(text);
}

void PointInputWindow::График1_Click()
{
    m_analysis->pressGraph1();
}

void PointInputWindow::График2_Click()
{
    m_analysis->pressGraph2();
}

void PointInputWindow::График3_Click() {}

void PointInputWindow::Command2_Click()
{
    m_analysis->pressFlywheel();
}

// Written whatever the fields hold: the report itself names a field graph #1 would refuse.
bool PointInputWindow::saveReport() const
{
    // Gathered before saveReport is called, so the report carries the time it was asked for. The
    // lambda refers to this local, which therefore has to live until the call returns.
    const OrvikReport::Input input =
        OrvikReport::inputOf(*m_analysis, QDateTime::currentDateTime());
    return PictureMenus::saveReport(QStringLiteral("orvik-отчёт.pdf"),
                                    [&input] { return OrvikReport::pdf(input); });
}

void PointInputWindow::Command3_Click()
{
    m_analysis->pressRandomData();
}
