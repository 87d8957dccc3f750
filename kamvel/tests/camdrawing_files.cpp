// Writes the drawing of the cam as DXF and SVG for the given texts after a graphs press, for the
// checks that read them with other programs:
//   kamvel_camdrawing_files FOLDER MIN_RADIUS OFFSET MAGNIFICATION
// writes FOLDER/cam.dxf and FOLDER/cam.svg.
#include "camdrawing.h"
#include "camprofile.h"
#include "fakecamform.h"
#include "savefile.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: %s FOLDER MIN_RADIUS OFFSET MAGNIFICATION\n", argv[0]);
        return 2;
    }
    FakeCamForm form;
    form.setText(CamForm::Box::MinRadius, args[2]);
    form.setText(CamForm::Box::Offset, args[3]);
    form.setText(CamForm::Box::Magnification, args[4]);
    form.pressGraphs();
    if (!form.analysis.diagramsComputed()) {
        std::fprintf(stderr, "the graphs were not drawn for these texts\n");
        return 1;
    }
    const CamProfile::Drawing drawing = CamProfile::drawingOf(form.analysis.valueTable());
    const QDir folder(args[1]);
    const bool written =
        writeWholeFile(folder.filePath(QStringLiteral("cam.dxf")), CamDrawing::dxf(drawing)) &&
        writeWholeFile(folder.filePath(QStringLiteral("cam.svg")), CamDrawing::svg(drawing));
    return written ? 0 : 1;
}
