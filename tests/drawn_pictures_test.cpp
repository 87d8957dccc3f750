// What the programs draw, scenario by scenario, held against checksums of the rasters recorded
// in drawn_pictures.txt. Any change of a stroke, its order, a colour or a layout number changes
// a checksum. The scenarios drive the windows only through their controls, so the recorded
// pictures stay comparable whatever the code behind the controls looks like.
//
// To record the pictures anew (only when a drawing is meant to change), run the test with
// CAMLAB_RECORD_PICTURES set to a file name; it writes the table there.
#include "aboutwindow.h"
#include "drawingsurface.h"
#include "flywheel.h"
#include "inputdatawindow.h"
#include "pointinputwindow.h"
#include "randomsequence.h"
#include "scripteddialogs.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pictures = std::vector<std::pair<std::string, QImage>>;

// FNV-1a over the size and the visible pixels of every row (never the padding of a scan line).
quint64 checksum(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    quint64 hash = 14695981039346656037ull;
    auto add = [&hash](const uchar *bytes, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ull;
        }
    };
    const qint32 size[2] = {image.width(), image.height()};
    add(reinterpret_cast<const uchar *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        add(image.constScanLine(y), qsizetype(image.width()) * 4);
    return hash;
}

template<typename Widget> Widget *control(QWidget &window, const char *name)
{
    auto *found = window.findChild<Widget *>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void setText(QWidget &window, const char *box, const QString &text)
{
    control<QLineEdit>(window, box)->setText(text);
}

void press(QWidget &window, const char *button)
{
    control<QPushButton>(window, button)->click();
}

Pictures kamvelPictures(QWidget &window)
{
    return {{"График", control<DrawingSurface>(window, "График")->canvas().image()},
            {"Маховик", control<DrawingSurface>(window, "Маховик")->canvas().image()}};
}

// A fresh input-data window after the given presses, which bring that many message boxes; the
// pause of a run is kept short.
Pictures kamvelScenario(const std::function<void(QWidget &)> &actions, int messageBoxes = 0)
{
    ScriptedDialogs dialogs;
    for (int i = 0; i < messageBoxes; ++i)
        dialogs.answerMessage(MsgBoxAnswer::Ok);
    InputDataWindow window;
    setText(window, "цикл", QStringLiteral("10"));
    actions(window);
    return kamvelPictures(window);
}

Pictures graphsPressed(int times)
{
    // The fourth press reminds of the run button.
    return kamvelScenario(
        [times](QWidget &window) {
            for (int i = 0; i < times; ++i)
                press(window, "Графики");
        },
        times >= 4 ? 1 : 0);
}

// reported: whether the run ends in a run-time error.
Pictures run(const QString &revolutions, const QString &offset, bool reported = false)
{
    return kamvelScenario(
        [=](QWidget &window) {
            setText(window, "txtob", revolutions);
            setText(window, "txte", offset);
            press(window, "Графики");
            press(window, "Commandrun");
        },
        reported ? 1 : 0);
}

Pictures aboutWindow()
{
    AboutWindow window;
    window.resize(592, 529);
    return {{"window", window.grab().toImage()}};
}

Pictures orvikGraphs(const std::function<void(QWidget &)> &actions)
{
    ScriptedDialogs dialogs;
    RandomSequence random;
    PointInputWindow window(random);
    actions(window);
    return {{"График", control<DrawingSurface>(window, "График")->canvas().image()}};
}

// The flywheel as it stands in frame k: the picture drawn when the run starts, then the frame.
Pictures flywheelFrame(int k)
{
    DrawingSurface picture(5640, 4365);
    auto replay = [&picture](const Stroke &stroke) {
        const Colour colour = stroke.colour.value_or(picture.canvas().foreColour());
        if (stroke.shape == Stroke::Shape::Line)
            picture.canvas().Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2, colour);
        else
            picture.canvas().Circle(stroke.x1, stroke.y1, stroke.radius, colour);
    };
    const Flywheel::DerivedValues values = Flywheel::derivedValues();
    for (const Stroke &stroke : Flywheel::initialPicture(values))
        replay(stroke);
    for (const Stroke &stroke : Flywheel::frame(k, values).drawn)
        replay(stroke);
    return {{"Маховик", picture.canvas().image()}};
}

struct Scenario
{
    const char *name;
    std::function<Pictures()> pictures;
};

const Scenario Scenarios[] = {
    {"KamvelDefaults", [] { return graphsPressed(0); }},
    {"GraphsPressedOnce", [] { return graphsPressed(1); }},
    {"GraphsPressedTwice", [] { return graphsPressed(2); }},
    {"GraphsPressedFourTimes", [] { return graphsPressed(4); }},
    {"RunOfOneRevolutionWithOffset0", [] { return run(QStringLiteral("1"), QStringLiteral("0")); }},
    {"RunOfTwoRevolutions", [] { return run(QStringLiteral("2"), QStringLiteral("0")); }},
    {"RunWithOffset100", [] { return run(QStringLiteral("1"), QStringLiteral("100")); }},
    {"RunWithOffsetMinus100", [] { return run(QStringLiteral("1"), QStringLiteral("-100")); }},
    {"RunWithOffset550", [] { return run(QStringLiteral("1"), QStringLiteral("550"), true); }},
    {"RunWithOffset600", [] { return run(QStringLiteral("1"), QStringLiteral("600"), true); }},
    {"TwoRunsInOneWindow",
     [] {
         return kamvelScenario([](QWidget &window) {
             press(window, "Графики");
             press(window, "Commandrun");
             setText(window, "txte", QStringLiteral("250"));
             press(window, "Commandrun");
         });
     }},
    {"AboutWindow", aboutWindow},
    {"OrvikGraph1", [] { return orvikGraphs([](QWidget &w) { press(w, "График1"); }); }},
    {"OrvikGraph1ThenGraph2",
     [] {
         return orvikGraphs([](QWidget &w) {
             press(w, "График1");
             press(w, "График2");
         });
     }},
    {"OrvikRandomDataRedrawn",
     [] {
         return orvikGraphs([](QWidget &w) {
             press(w, "График1");
             press(w, "График2");
             press(w, "Command3");
             press(w, "График1");
             press(w, "График2");
         });
     }},
    {"FlywheelFrame0", [] { return flywheelFrame(0); }},
    {"FlywheelFrame90", [] { return flywheelFrame(90); }},
    {"FlywheelFrame180", [] { return flywheelFrame(180); }},
    {"FlywheelFrame450", [] { return flywheelFrame(450); }},
    {"FlywheelFrame540", [] { return flywheelFrame(540); }},
};

std::string key(const Scenario &scenario, const std::string &surface)
{
    return std::string(scenario.name) + " " + surface;
}

std::map<std::string, QString> recordedChecksums()
{
    std::map<std::string, QString> recorded;
    QFile file(QStringLiteral(CAMLAB_DRAWN_PICTURES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return recorded;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() == 3 && !fields[0].startsWith(QLatin1Char('#')))
            recorded[(fields[0] + QLatin1Char(' ') + fields[1]).toStdString()] = fields[2];
    }
    return recorded;
}

// Where the pictures of failed checksums are written: a folder beside the test's working folder,
// so that a failed run leaves them where its log says.
QString failedPicturesFolder()
{
    QDir folder = QDir::current();
    folder.cdUp();
    const QString name = QDir::current().dirName() + QStringLiteral("-failed-pictures");
    folder.mkpath(name);
    return folder.absoluteFilePath(name);
}

QString writtenPicture(const QImage &picture, const std::string &name)
{
    const QString path = QDir(failedPicturesFolder())
                             .filePath(QString::fromStdString(name) + QStringLiteral(".png"));
    return picture.save(path, "PNG") ? path : QStringLiteral("(could not write %1)").arg(path);
}

// The expected picture re-drawn, where one can be: another scenario's picture that was recorded
// with the same checksum (a second press that must change nothing, a picture still blank) and
// that still matches its record.
std::optional<QImage> redrawnReference(const std::string &failedKey, const QString &checksumText,
                                       const std::map<std::string, QString> &recorded)
{
    for (const Scenario &other : Scenarios) {
        for (const auto &[otherKey, otherChecksum] : recorded) {
            if (otherKey == failedKey || otherChecksum != checksumText ||
                otherKey.rfind(std::string(other.name) + " ", 0) != 0)
                continue;
            for (const auto &[surface, picture] : other.pictures()) {
                if (key(other, surface) == otherKey &&
                    QString::number(checksum(picture), 16) == checksumText)
                    return picture.convertToFormat(QImage::Format_RGB32);
            }
        }
    }
    return std::nullopt;
}

// What changed: the first pixel, row by row, where the picture differs from the reference.
std::string firstDifference(const QImage &reference, const QImage &picture)
{
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    if (actual.size() != reference.size())
        return "the picture is " + std::to_string(actual.width()) + " x " +
               std::to_string(actual.height()) + " pixels instead of " +
               std::to_string(reference.width()) + " x " + std::to_string(reference.height());
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb expected = reference.pixel(x, y) & 0xFFFFFFu;
            const QRgb got = actual.pixel(x, y) & 0xFFFFFFu;
            if (expected != got)
                return "the first differing pixel is (" + std::to_string(x) + ", " +
                       std::to_string(y) + "): " + QColor(got).name().toStdString() +
                       " instead of " + QColor(expected).name().toStdString();
        }
    }
    return "no pixel differs from the re-drawn reference";
}

// Says what a failed checksum means: where the picture it got is, and what changed.
std::string failedPictureReport(const std::string &pictureKey, const QImage &picture,
                                const QString &actual, const QString &expected,
                                const std::map<std::string, QString> &recorded)
{
    std::string name = pictureKey;
    std::replace(name.begin(), name.end(), ' ', '-');
    std::string report = pictureKey + ": the picture drawn, checksum " + actual.toStdString() +
                         ", is " + writtenPicture(picture, name).toStdString();
    if (const std::optional<QImage> reference = redrawnReference(pictureKey, expected, recorded))
        report += "; the expected picture, re-drawn, is " +
                  writtenPicture(*reference, name + "-expected").toStdString() + "; " +
                  firstDifference(*reference, picture);
    else
        report += "; no other picture was recorded with " + expected.toStdString() +
                  ", so no reference can be re-drawn";
    return report;
}

class DrawnPictures : public testing::TestWithParam<Scenario>
{
};

TEST_P(DrawnPictures, MatchRecordedChecksums)
{
    static const std::map<std::string, QString> recorded = recordedChecksums();
    const Scenario &scenario = GetParam();
    for (const auto &[surface, picture] : scenario.pictures()) {
        const QString actual = QString::number(checksum(picture), 16);
        const QString recordTo = qEnvironmentVariable("CAMLAB_RECORD_PICTURES");
        if (!recordTo.isEmpty()) {
            QFile out(recordTo);
            ASSERT_TRUE(out.open(QIODevice::Append | QIODevice::Text));
            QTextStream(&out) << QString::fromStdString(key(scenario, surface)) << ' ' << actual
                              << '\n';
            continue;
        }
        const auto found = recorded.find(key(scenario, surface));
        ASSERT_NE(found, recorded.end()) << key(scenario, surface) << " has no recorded checksum";
        if (actual != found->second)
            ADD_FAILURE() << "checksum " << actual.toStdString() << " instead of the recorded "
                          << found->second.toStdString() << "\n"
                          << failedPictureReport(key(scenario, surface), picture, actual,
                                                 found->second, recorded);
    }
}

// The checksums hold on every machine only if the text is drawn with the fonts of the packages
// scripts/setup.sh installs and no others: the suite runs under tests/fonts.conf, which shows
// only those. A test registered without it sees the machine's other fonts and fails here.
TEST(DrawnPicturesFonts, AreOnlyThoseOfTheInstalledPackages)
{
    // Qt adds the generic families, which fontconfig resolves among the same fonts.
    const QString shown = QStringLiteral(
        "DejaVu Math TeX Gyre, DejaVu Sans, DejaVu Sans Condensed, DejaVu Sans Mono, DejaVu Serif, "
        "DejaVu Serif Condensed, Liberation Mono, Liberation Sans, Liberation Serif, Monospace, "
        "Sans Serif, Serif");
    QStringList families = QFontDatabase::families();
    families.sort();
    EXPECT_EQ(families.join(QStringLiteral(", ")).toStdString(), shown.toStdString())
        << "FONTCONFIG_FILE=" << qPrintable(qEnvironmentVariable("FONTCONFIG_FILE"));
    EXPECT_TRUE(
        QFontDatabase::styles(QStringLiteral("DejaVu Serif")).contains(QStringLiteral("Italic")))
        << "the about drawing's italic serif is missing: install fonts-dejavu-extra";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DrawnPictures, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<Scenario> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
