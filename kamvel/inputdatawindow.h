#pragma once

#include "camrun.h"
#include "diagrams.h"
#include "drawingsurface.h"
#include "dynamicvalue.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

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

    // The cam run behind Commandrun (runbutton.cpp). The layout, the trace colour and the
    // contact point are set afresh at the start of every run.
    RunLayout compute_run_layout();
    void compute_frame_tables(int j);
    void draw_profile(Colour colour);
    std::optional<double> find_contact() const;
    // The marks of the cam centre: drawn once as a run starts and again at every step.
    void draw_centre_marks(Colour circleColour);
    // One rotation step up to its pause: tables, outline, centre marks, follower, plot segment.
    void draw_rotation_step(int j);
    RunLayout run_layout;
    Colour trace_col;
    double cont_x = 0;
    double cont_y = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void makeDefault(QPushButton *button);
    void checkEntriesBeforeDiagrams();
    void checkMagnification();
    void drawDiagrams(const DiagramLayout &layout);
};
