/*
 * Builds the about window: the constructor sets the frame's look, then creates the text label and
 * the picture as children and positions each from its AboutForm entry.
 */
#include "aboutwindow.h"

#include "aboutform.h"
#include "application.h"
#include "colour.h"
#include "formbuilder.h"
#include "programicon.h"
#include "stretchedpicture.h"
#include "twipsmapper.h"

#include <QLabel>

namespace {

// Seven lines, each ended by CR LF, and one more CR LF.
QString helpText()
{
    // The compiler joins these literals into one string, so only the \r\n escapes break lines;
    // source line ends do not.
    return QStringLiteral(
        "Кулачковые механизмы в настоящее время имеют широкое применение в двигателях "
        "внутреннего сгорания, текстильных машинах, приборах и особенно в машинах автоматах.\r\n"
        "Кулачком называется звено высшей кинематической пары с переменной кривизной профиля, "
        "определяющего закон движения ведомых звеньев.\r\n"
        "Механизм, в состав кинематической цепи которого входит кулачек, называется "
        "кулачковым.\r\n"
        "В состав простейших кулачковых механизмов (рис. 4.1.1.) входят следующие звенья:\r\n"
        "1) Кулачек 1, который может совершать вращательное, поступательное или сложное "
        "движение;\r\n"
        "2) Толкатель 2, который может быть роликовым, тарельчатым, сферическим или "
        "заканчиваться острием;\r\n"
        "3) Стойка 4.\r\n"
        "\r\n");
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmО_программе"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowIcon(programIcon());
    // Without this, the window shown as a child inside a parent would not paint its own background
    // colour.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Colours::ButtonFace.toQColor(palette()));
    setPalette(background);

    // The parent owns the label and deletes it, so no destructor is needed.
    help = placed(new QLabel(helpText(), this), AboutForm::help);
    help->setFont(designFont(sansSerifFamily(), 9.75));
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setWordWrap(true);
    // Fixed to plain text so that Qt does not guess the format; as rich text the line breaks would
    // collapse into spaces.
    help->setTextFormat(Qt::PlainText);

    Image1 = placed(new StretchedPicture(QStringLiteral(":/about/cam_mechanism.svg"), this),
                    AboutForm::Image1);
}
