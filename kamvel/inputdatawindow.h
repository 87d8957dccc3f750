#pragma once

#include "diagrams.h"
#include "drawingsurface.h"
#include "dynamicvalue.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

using StepTable = BoundedTable<DynamicValue, 0, 90>;
using StepTableOfDoubles = BoundedTable<double, 0, 90>;

// The window in which the student enters the data of one cam analysis, draws its diagrams and
// runs the animation. Each window owns the state of its own analysis.
class InputDataWindow : public QWidget
{
    Q_OBJECT

public:
    explicit InputDataWindow(QWidget *parent = nullptr);

    // Controls, named as on the form.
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

    // The state of the analysis.
    StepTable s_lift;
    StepTable v_an;
    StepTable a_an;
    StepTable press_ang;
    StepTableOfDoubles press_plot;
    StepTable prof_x;
    StepTableOfDoubles prof_y;
    DynamicValue prev_ang;
    double run_no = 0;
    double band_h = 0;
    std::int16_t graphs_done = 0;
    std::int16_t graph_clicks = 0;
    double max_lift = 0;
    DynamicValue rad_low;
    double rad_high = 0;
    QString msg_text;
    QString msg_answer;

    // Event handlers, one per control event.
    void Optcos_Click();
    void min_rad_Change();
    void txte_Change();
    void txtybel_Change();
    void Графики_Click();
    void Commandrun_Click();

    // The button that Enter presses: Графики or Commandrun, or none.
    QPushButton *defaultButton() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void makeDefault(QPushButton *button);
    void checkEntriesBeforeDiagrams();
    void checkMagnification();
    void drawDiagrams(const DiagramLayout &layout);
};
