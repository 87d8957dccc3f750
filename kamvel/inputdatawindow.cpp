/*
 * Builds the input window and handles its option, text and Enter events. The constructor creates
 * the controls with their starting values, places them in twips and connects the signals last. An
 * edit of the radius or the magnification makes Графики the default button, and an edit of the
 * offset makes it Commandrun; keyPressEvent reads that choice back through defaultButton() when
 * Enter arrives. graphs_done links the entries to the run: an offset edit enables Commandrun when
 * it is 1 and disables it otherwise.
 */
#include "inputdatawindow.h"

#include "application.h"
#include "commandbutton.h"
#include "dialogs.h"
#include "programicon.h"
#include "runtimeerror.h"
#include "twipsmapper.h"
#include "widgetplacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Sizes may be fractional, as 9.75 and 8.25 are here, so they go through setPointSizeF, which
// accepts only values above zero.
QFont designFont(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The parent deletes the label, so callers keep a plain pointer. Wrapping is on for every label
// made here; the diagram captions turn it off again.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName(caption);
    return label;
}

// caption must not be null: its trimmed text becomes the accessible name of the box, and the box
// becomes its buddy. name is read as UTF-8 because цикл is not ASCII.
QLineEdit *makeBox(QWidget *parent, const char *name, const QString &text, QLabel *caption)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setAccessibleName(caption->text().trimmed());
    caption->setBuddy(box);
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new CommandButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

} // namespace

InputDataWindow::InputDataWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRmИсходные_Данные"));
    setWindowTitle(QString());
    setWindowIcon(programIcon());
    // Without this, a child widget leaves its background to the parent and the palette colour set
    // below would not show.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Colours::ButtonFace.toQColor(palette()));
    setPalette(background);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Лабораторная работа №6"));
    Label1->setFont(designFont(sansSerifFamily(), 9.75, true));
    placeInTwips(Label1, 840, 240, 1815, 615);

    OptSin = new QRadioButton(QStringLiteral("y=Sin(x)"), this);
    OptSin->setObjectName(QStringLiteral("OptSin"));
    OptSin->setAccessibleName(OptSin->text());
    OptSin->setChecked(true);
    placeInTwips(OptSin, 120, 840, 1095, 255);
    Optcos = new QRadioButton(QStringLiteral("y=Cos(x)"), this);
    Optcos->setObjectName(QStringLiteral("Optcos"));
    Optcos->setAccessibleName(Optcos->text());
    placeInTwips(Optcos, 120, 1080, 975, 255);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setAccessibleName(QStringLiteral("VScroll1"));
    placeInTwips(VScroll1, 2760, 120, 255, 1215);

    Label2 = makeLabel(this, "Label2", QStringLiteral("Минимальный радиус кулачка"));
    placeInTwips(Label2, 120, 1680, 1335, 495);
    min_rad = makeBox(this, "min_rad", QStringLiteral("550"), Label2);
    min_rad->setFont(designFont(sansSerifFamily(), 12));
    placeInTwips(min_rad, 1560, 1680, 975, 495);

    Label3 = makeLabel(this, "Label3", QStringLiteral("Дезаксиал"));
    placeInTwips(Label3, 240, 2400, 1215, 255);
    txte = makeBox(this, "txte", QStringLiteral("0"), Label3);
    txte->setFont(designFont(sansSerifFamily(), 12));
    placeInTwips(txte, 1560, 2280, 975, 495);

    Label4 = makeLabel(this, "Label4", QStringLiteral("цикл"));
    placeInTwips(Label4, 480, 3000, 1095, 255);
    цикл = makeBox(this, "цикл", QStringLiteral("100000"), Label4);
    placeInTwips(цикл, 1560, 3000, 975, 285);

    Label5 = makeLabel(this, "Label5", QStringLiteral("обороты"));
    placeInTwips(Label5, 360, 3360, 1095, 375);
    txtob = makeBox(this, "txtob", QStringLiteral("1"), Label5);
    placeInTwips(txtob, 1560, 3360, 975, 285);

    Labelybel = makeLabel(this, "Labelybel", QStringLiteral("увеличение"));
    placeInTwips(Labelybel, 360, 3840, 1215, 255);
    txtybel = makeBox(this, "txtybel", QStringLiteral("500"), Labelybel);
    placeInTwips(txtybel, 1560, 3840, 975, 285);

    Графики = makeButton(this, "Графики", QStringLiteral("Графики"));
    placeInTwips(Графики, 240, 5040, 1215, 495);
    Commandrun = makeButton(this, "Commandrun", QStringLiteral("Запустить маховик"));
    placeInTwips(Commandrun, 1560, 5040, 1215, 495);
    Commandrun->setEnabled(false);

    График = new DrawingSurface(4800, 7600, this);
    График->setObjectName(QStringLiteral("График"));
    График->setAccessibleName(QStringLiteral("График"));
    // Only the corner of the rectangle is used, so its zero width and height do not matter.
    График->move(twipsRect(3120, 120, 0, 0).topLeft());

    const QFont captionFont = designFont(serifFamily(), 8.25);
    // The captions are children of График, so their positions count from its corner and not from
    // the window's.
    Labelgr1 = makeLabel(График, "Labelgr1", QStringLiteral("Перемещения "));
    placeInTwips(Labelgr1, 3000, 360, 1215, 195);
    Labelgr2 = makeLabel(График, "Labelgr2", QStringLiteral("Аналог скоростей"));
    placeInTwips(Labelgr2, 3000, 2040, 1575, 195);
    Labelgr3 = makeLabel(График, "Labelgr3", QStringLiteral("Аналог ускорений"));
    placeInTwips(Labelgr3, 3120, 4200, 1575, 195);
    for (QLabel *caption : {Labelgr1, Labelgr2, Labelgr3}) {
        caption->setFont(captionFont);
        caption->setWordWrap(false);
        // A child hidden explicitly stays hidden when its parent is shown, so the captions wait
        // for a show of their own.
        caption->hide();
    }

    Маховик = new DrawingSurface(3615, 3975, this);
    Маховик->setObjectName(QStringLiteral("Маховик"));
    Маховик->setAccessibleName(QStringLiteral("Маховик"));
    Маховик->move(twipsRect(8040, 120, 0, 0).topLeft());

    // Each call puts the second widget right behind the first, so the pairs must run as one chain
    // in this order.
    setTabOrder(OptSin, Optcos);
    setTabOrder(Optcos, min_rad);
    setTabOrder(min_rad, txte);
    setTabOrder(txte, цикл);
    setTabOrder(цикл, txtob);
    setTabOrder(txtob, txtybel);
    setTabOrder(txtybel, Графики);
    setTabOrder(Графики, Commandrun);

    // Connected only now, so the starting texts set above call no handler and leave both buttons
    // without the default. Optcos uses clicked because setChecked does not emit it: Optcos_Click
    // can change the choice without calling itself.
    connect(Optcos, &QRadioButton::clicked, this, &InputDataWindow::Optcos_Click);
    connect(min_rad, &QLineEdit::textChanged, this, &InputDataWindow::min_rad_Change);
    connect(txte, &QLineEdit::textChanged, this, &InputDataWindow::txte_Change);
    connect(txtybel, &QLineEdit::textChanged, this, &InputDataWindow::txtybel_Change);
    connect(Графики, &QPushButton::clicked, this, &InputDataWindow::Графики_Click);
    connect(Commandrun, &QPushButton::clicked, this, &InputDataWindow::Commandrun_Click);
}

void InputDataWindow::Optcos_Click()
{
    runHandler([this] {
        MsgBox(QStringLiteral("Программа работает только с синусоидой y=Sin(x)"),
               MsgBoxStyle::OkOnly, QStringLiteral("y=cos(x)"));
        Optcos->setChecked(false);
        // Radio buttons with the same parent exclude each other, and the checked one gives way
        // only when another is checked. This line is therefore what moves the choice back to sine.
        OptSin->setChecked(true);
    });
}

// Runs on every change of the text, typed or set by the program. Only the target of Enter moves;
// whether Commandrun is enabled stays as it was.
void InputDataWindow::min_rad_Change()
{
    runHandler([this] { makeDefault(Графики); });
}

void InputDataWindow::txtybel_Change()
{
    runHandler([this] { makeDefault(Графики); });
}

// The default moves even when the run is not available. With graphs_done still 0, Commandrun
// becomes the default but is disabled, so Enter in a text box presses nothing.
void InputDataWindow::txte_Change()
{
    runHandler([this] {
        makeDefault(Commandrun);
        Commandrun->setEnabled(graphs_done == 1);
    });
}

// Sets one flag and clears the other in the same pass, so the two buttons are never both left as
// default.
void InputDataWindow::makeDefault(QPushButton *button)
{
    for (QPushButton *candidate : {Графики, Commandrun})
        candidate->setDefault(candidate == button);
}

// Returns null while neither button is the default, as after construction, so callers must check
// the result.
QPushButton *InputDataWindow::defaultButton() const
{
    for (QPushButton *candidate : {Графики, Commandrun})
        if (candidate->isDefault())
            return candidate;
    return nullptr;
}

// Qt gives Enter to the default button only in dialogs; this window does it for itself: a
// focused button presses itself, anywhere else Enter presses the default button.
void InputDataWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The cast gives null for a text box, a radio button or no focus at all, and the default
    // button then takes over.
    QPushButton *target = qobject_cast<QPushButton *>(focusWidget());
    if (!target)
        target = defaultButton();
    // click() does nothing on a disabled button in any case; the test also covers the null target.
    if (target && target->isEnabled())
        target->click();
    // Enter is consumed even when nothing was pressed, so it does not travel on to the parent
    // widget.
    event->accept();
}
