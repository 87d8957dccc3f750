#pragma once

#include "orvikanalysis.h"
#include "orvikform.h"

#include <QWidget>

#include <array>
#include <optional>

class CommandButton;
class DrawingSurface;
class QLabel;
class QLineEdit;
class RandomSequence;

// Form1: ten ordinates, the random-data button, the three graph buttons and the flywheel button,
// with the picture of the point graphs and the flywheel picture: the controls of the form and one
// handler per control event, each handing over to the window's own analysis, which keeps the
// tables of the two graphs from press to press.
class PointInputWindow : public QWidget
{
    Q_OBJECT

public:
    // Takes its random values from the program's one sequence unless given another.
    explicit PointInputWindow(QWidget *parent = nullptr);
    explicit PointInputWindow(RandomSequence &random, QWidget *parent = nullptr);

    const OrvikAnalysis &analysis() const { return *m_analysis; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The window as its analysis sees it: the texts of the ten ordinate fields.
    class Form final : public OrvikForm
    {
    public:
        explicit Form(PointInputWindow &window) : m_window(window) {}

        QString ordinateText(std::size_t field) const override;
        void setOrdinateText(std::size_t field, const QString &text) override;

    private:
        PointInputWindow &m_window;
    };

    void createControls();
    void createGraphDecorations();
    void setFocusOrder();
    void connectHandlers();
    std::array<QLineEdit *, OrvikForm::FieldCount> fields() const;

    void График1_Click();
    void График2_Click();
    void График3_Click();
    void Command2_Click();
    void Command3_Click();

    QLabel *Label1 = nullptr;
    std::array<QLabel *, OrvikForm::FieldCount> m_fieldLabels{}; // Label2 .. Label11
    QLineEdit *y1 = nullptr;
    QLineEdit *y2 = nullptr;
    QLineEdit *y3 = nullptr;
    QLineEdit *y4 = nullptr;
    QLineEdit *y5 = nullptr;
    QLineEdit *y6 = nullptr;
    QLineEdit *y7 = nullptr;
    QLineEdit *y8 = nullptr;
    QLineEdit *y9 = nullptr;
    QLineEdit *y10 = nullptr;
    CommandButton *График1 = nullptr;
    CommandButton *Command2 = nullptr;
    CommandButton *График2 = nullptr;
    CommandButton *Command3 = nullptr;
    CommandButton *График3 = nullptr;
    DrawingSurface *График = nullptr;
    DrawingSurface *Маховик = nullptr;

    QWidget *Line1 = nullptr;
    QWidget *Line3 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;

    Form m_form{*this};
    // Made once the pictures it draws on exist.
    std::optional<OrvikAnalysis> m_analysis;
};
