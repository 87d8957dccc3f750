/*
 * Looks up a window's controls once, at construction, and keeps them as typed pointers for tests
 * to click and read. Each pointer comes from find with its entry in InputDataForm, so a renamed or
 * retyped control stops construction with an exception instead of leaving a null pointer. The
 * widgets belong to the window, which must outlive this object.
 */
#pragma once

#include "drawingsurface.h"
#include "inputdataform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <stdexcept>

// The controls of an input-data window, found as a user's tools find them: by their names on
// the form.
struct InputDataControls
{
    explicit InputDataControls(const QWidget &window) : m_window(window) {}

    template<typename Control> Control *find(const FormControl &design) const
    {
        // The search goes down through nested children, so the captions inside the drawing panel
        // are found too. Names are read as UTF-8 because some are Cyrillic.
        auto *control = m_window.findChild<Control *>(QString::fromUtf8(design.name));
        // A control of another type under the right name also ends here, since findChild matches
        // both.
        if (!control)
            throw std::logic_error(std::string("no control ") + design.name);
        return control;
    }

    // Must stay ahead of the pointers: members initialise in declaration order, and find reads it.
    const QWidget &m_window;
    QLabel *Label1 = find<QLabel>(InputDataForm::Label1);
    QRadioButton *OptSin = find<QRadioButton>(InputDataForm::OptSin);
    QRadioButton *Optcos = find<QRadioButton>(InputDataForm::Optcos);
    QScrollBar *VScroll1 = find<QScrollBar>(InputDataForm::VScroll1);
    QLineEdit *min_rad = find<QLineEdit>(InputDataForm::min_rad);
    QLineEdit *txte = find<QLineEdit>(InputDataForm::txte);
    QLineEdit *цикл = find<QLineEdit>(InputDataForm::цикл);
    QLineEdit *txtob = find<QLineEdit>(InputDataForm::txtob);
    QLabel *Labelybel = find<QLabel>(InputDataForm::Labelybel);
    QLineEdit *txtybel = find<QLineEdit>(InputDataForm::txtybel);
    QPushButton *Графики = find<QPushButton>(InputDataForm::Графики);
    QPushButton *Commandrun = find<QPushButton>(InputDataForm::Commandrun);
    DrawingSurface *График = find<DrawingSurface>(InputDataForm::График);
    QLabel *Labelgr1 = find<QLabel>(InputDataForm::Labelgr1);
    QLabel *Labelgr2 = find<QLabel>(InputDataForm::Labelgr2);
    QLabel *Labelgr3 = find<QLabel>(InputDataForm::Labelgr3);
    DrawingSurface *Маховик = find<DrawingSurface>(InputDataForm::Маховик);

    // The button that Enter presses, or none.
    QPushButton *defaultButton() const
    {
        for (QPushButton *candidate : {Графики, Commandrun})
            if (candidate->isDefault())
                return candidate;
        return nullptr;
    }
};
