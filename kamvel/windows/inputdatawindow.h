#pragma once

#include "camanalysis.h"
#include "camform.h"

#include <QWidget>

class DrawingSurface;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The window in which the student enters the data of one cam analysis, draws its diagrams and
// runs the animation: the controls of the form and one handler per control event, each handing
// over to the window's own analysis.
class InputDataWindow : public QWidget
{
    Q_OBJECT

public:
    explicit InputDataWindow(QWidget *parent = nullptr);

    const CamAnalysis &analysis() const { return m_analysis; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Optcos_Click();
    void min_rad_Change();
    void txte_Change();
    void txtybel_Change();
    void Графики_Click();
    void Commandrun_Click();

    using Box = CamForm::Box;
    using Button = CamForm::Button;

    // The window as its analysis sees it: the texts of its boxes, its two buttons, the curve
    // captions and the pointer.
    class Form final : public CamForm
    {
    public:
        explicit Form(InputDataWindow &window) : m_window(window) {}

        QString text(Box box) const override;
        void setText(Box box, const QString &text) override;
        void setEnabled(Button button, bool enabled) override;
        void setDefaultButton(Button button) override;
        void showCurveCaptions(const std::array<double, 3> &tops) override;
        void setBusy(bool busy) override;

    private:
        InputDataWindow &m_window;
    };

    QLineEdit *box(Box box) const;
    QPushButton *button(Button button) const;
    QPushButton *defaultButton() const;

    QLabel *Label1;
    QRadioButton *OptSin;
    QRadioButton *Optcos;
    QScrollBar *VScroll1;
    QLabel *Label2;
    QLineEdit *min_rad;
    QLabel *Label3;
    QLineEdit *txte;
    QLabel *Label4;
    QLineEdit *цикл;
    QLabel *Label5;
    QLineEdit *txtob;
    QLabel *Labelybel;
    QLineEdit *txtybel;
    QPushButton *Графики;
    QPushButton *Commandrun;
    DrawingSurface *График;
    QLabel *Labelgr1;
    QLabel *Labelgr2;
    QLabel *Labelgr3;
    DrawingSurface *Маховик;

    Form m_form{*this};
    CamAnalysis m_analysis;
};
