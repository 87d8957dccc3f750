/*
 * Builds the input-data form and carries traffic both ways between its widgets and the analysis. A
 * widget signal runs a handler, which tells m_analysis what was edited or pressed; the analysis
 * answers through the nested Form, which finds the widget and reads or alters it. A new text
 * written through Form::setText raises textChanged as typing does, so the change handlers also run
 * for edits the analysis makes itself. Enter is handled here too, with the default button set
 * through Form.
 */
#include "inputdatawindow.h"

#include "analysisexport.h"
#include "application.h"
#include "commandbutton.h"
#include "dialogs.h"
#include "drawingsurface.h"
#include "formbuilder.h"
#include "handlers.h"
#include "inputdataform.h"
#include "programicon.h"
#include "twipsmapper.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace InputDataForm;

// Members are built in the order the header declares them, whatever the order of this list. A
// label must come before the box that takes it, График before the three captions inside it, and
// m_form and both pictures before m_analysis, so moving a declaration in the header can hand over
// an unset pointer.
InputDataWindow::InputDataWindow(QWidget *parent)
    : QWidget(parent), Label1(makeLabel(this, InputDataForm::Label1)),
      OptSin(makeOption(this, InputDataForm::OptSin)),
      Optcos(makeOption(this, InputDataForm::Optcos)),
      VScroll1(placed(new QScrollBar(Qt::Vertical, this), InputDataForm::VScroll1)),
      Label2(makeLabel(this, InputDataForm::Label2)),
      min_rad(makeBox(this, InputDataForm::min_rad, Label2)),
      Label3(makeLabel(this, InputDataForm::Label3)),
      txte(makeBox(this, InputDataForm::txte, Label3)),
      Label4(makeLabel(this, InputDataForm::Label4)),
      цикл(makeBox(this, InputDataForm::цикл, Label4)),
      Label5(makeLabel(this, InputDataForm::Label5)),
      txtob(makeBox(this, InputDataForm::txtob, Label5)),
      Labelybel(makeLabel(this, InputDataForm::Labelybel)),
      txtybel(makeBox(this, InputDataForm::txtybel, Labelybel)),
      Графики(makeButton(this, InputDataForm::Графики)),
      Commandrun(makeButton(this, InputDataForm::Commandrun)),
      // A click gives a picture the focus, so that the menu key opens its context menu; Tab
      // passes it by and goes through the entries and buttons alone.
      График(makeSurface(this, InputDataForm::График, Qt::ClickFocus)),
      Labelgr1(makeLabel(График, InputDataForm::Labelgr1)),
      Labelgr2(makeLabel(График, InputDataForm::Labelgr2)),
      Labelgr3(makeLabel(График, InputDataForm::Labelgr3)),
      Маховик(makeSurface(this, InputDataForm::Маховик, Qt::ClickFocus)),
      m_analysis(m_form, График->canvas(), Маховик->canvas())
{
    setObjectName(QStringLiteral("FRmИсходные_Данные"));
    setWindowTitle(QString());
    setWindowIcon(programIcon());
    // A child QWidget paints no background of its own unless this is on; the Window colour set
    // below would otherwise not show.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Colours::ButtonFace.toQColor(palette()));
    setPalette(background);

    Label1->setFont(designFont(sansSerifFamily(), 9.75, true));
    OptSin->setChecked(true);
    VScroll1->setAccessibleName(VScroll1->objectName());
    min_rad->setFont(designFont(sansSerifFamily(), 12));
    txte->setFont(designFont(sansSerifFamily(), 12));
    Commandrun->setEnabled(false);
    const QFont captionFont = designFont(serifFamily(), 8.25);
    for (QLabel *curveCaption : {Labelgr1, Labelgr2, Labelgr3}) {
        curveCaption->setFont(captionFont);
        curveCaption->setWordWrap(false);
        curveCaption->hide();
    }

    // Each call puts its second widget right after its first, so the pairs have to be chained from
    // the front.
    setTabOrder(OptSin, Optcos);
    setTabOrder(Optcos, min_rad);
    setTabOrder(min_rad, txte);
    setTabOrder(txte, цикл);
    setTabOrder(цикл, txtob);
    setTabOrder(txtob, txtybel);
    setTabOrder(txtybel, Графики);
    setTabOrder(Графики, Commandrun);

    // The option is wired to clicked, which setChecked does not emit, so only a press runs its
    // handler. цикл and txtob have no change handler: the analysis gets their texts by asking
    // Form::text.
    connectHandler(Optcos, &QRadioButton::clicked, this, &InputDataWindow::Optcos_Click);
    connectHandler(min_rad, &QLineEdit::textChanged, this, &InputDataWindow::min_rad_Change);
    connectHandler(txte, &QLineEdit::textChanged, this, &InputDataWindow::txte_Change);
    connectHandler(txtybel, &QLineEdit::textChanged, this, &InputDataWindow::txtybel_Change);
    connectHandler(Графики, &QPushButton::clicked, this, &InputDataWindow::Графики_Click);
    connectHandler(Commandrun, &QPushButton::clicked, this, &InputDataWindow::Commandrun_Click);

    AnalysisExport::attach(График, Маховик, m_analysis);
}

void InputDataWindow::Optcos_Click()
{
    MsgBox(QStringLiteral("Программа работает только с синусоидой y=Sin(x)"), MsgBoxStyle::OkOnly,
           QStringLiteral("y=cos(x)"));
    Optcos->setChecked(false);
    // Restoring the choice emits no clicked, so this handler does not start again.
    OptSin->setChecked(true);
}

void InputDataWindow::min_rad_Change()
{
    m_analysis.textChanged(Box::MinRadius);
}

void InputDataWindow::txte_Change()
{
    m_analysis.textChanged(Box::Offset);
}

void InputDataWindow::txtybel_Change()
{
    m_analysis.textChanged(Box::Magnification);
}

void InputDataWindow::Графики_Click()
{
    m_analysis.pressGraphs();
}

void InputDataWindow::Commandrun_Click()
{
    m_analysis.pressRun();
}

QLineEdit *InputDataWindow::box(Box box) const
{
    // There is no default case, so that the compiler can warn when Box gains a value. Form::text
    // and Form::setText use the result unchecked and rely on every Box having its widget here.
    switch (box) {
    case Box::MinRadius:
        return min_rad;
    case Box::Offset:
        return txte;
    case Box::Pause:
        return цикл;
    case Box::Revolutions:
        return txtob;
    case Box::Magnification:
        return txtybel;
    }
    return nullptr;
}

QPushButton *InputDataWindow::button(Button button) const
{
    return button == Button::Graphs ? Графики : Commandrun;
}

QString InputDataWindow::Form::text(Box which) const
{
    return m_window.box(which)->text();
}

void InputDataWindow::Form::setText(Box which, const QString &text)
{
    m_window.box(which)->setText(text);
}

void InputDataWindow::Form::setEnabled(Button which, bool enabled)
{
    m_window.button(which)->setEnabled(enabled);
}

void InputDataWindow::Form::setDefaultButton(Button which)
{
    // Outside a dialog Qt does not keep the default button unique, so the other one has to be
    // cleared here; defaultButton() would otherwise return the first it finds.
    for (QPushButton *candidate : {m_window.Графики, m_window.Commandrun})
        candidate->setDefault(candidate == m_window.button(which));
}

void InputDataWindow::Form::showCurveCaptions(const std::array<double, 3> &tops)
{
    QLabel *const captions[] = {m_window.Labelgr1, m_window.Labelgr2, m_window.Labelgr3};
    // The tops come in twips relative to График, the captions' parent. They are moved while still
    // hidden on the first call, so they do not flash at their design positions.
    for (std::size_t i = 0; i < tops.size(); ++i)
        captions[i]->move(captions[i]->x(), twipsToLogicalPixels(tops[i]));
    for (QLabel *curveCaption : captions)
        curveCaption->setVisible(true);
}

void InputDataWindow::Form::setBusy(bool busy)
{
    // Calls are not counted: a single false ends the wait cursor however many times true was set.
    // Children with a cursor of their own, such as the line edits, keep it.
    if (busy)
        m_window.setCursor(Qt::WaitCursor);
    else
        m_window.unsetCursor();
}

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
    // A push button that is neither default nor auto-default ignores Enter, and a line edit passes
    // it on, so both cases arrive here from the focused child.
    QPushButton *target = qobject_cast<QPushButton *>(focusWidget());
    if (!target)
        target = defaultButton();
    // A disabled target presses nothing, and there is no fallback to the other button; the key
    // still counts as handled and does not travel on to the parent.
    if (target && target->isEnabled())
        target->click();
    event->accept();
}
