// The drawing of the cam saved from the menus of both pictures: the format the filter or the
// typed suffix chooses, and nothing written when it is refused. What the files hold is read by
// other programs (camdrawing_check.py).
#include "inputdatacontrols.h"
#include "inputdatawindow.h"
#include "runtimeerror.h"
#include "scripteddialogs.h"
#include "surfaceexport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>

namespace {

// Drives the application window through its menus, with the file and message dialogs answered by a
// script, and then looks at what lies in a temporary folder. Each test runs once per drawing
// surface, the surface's object name being the parameter. A case clears the script, queues its
// answers, triggers the menu item through choose() and checks both the questions asked and the
// files. The cases of one test share a window, so the texts and the graphs press of a case carry
// over to the next.
const QString Item = QStringLiteral("Сохранить чертёж кулачка…");
const QString DxfFilter = QStringLiteral("Чертёж DXF (*.dxf)");
const QString SvgFilter = QStringLiteral("Рисунок SVG (*.svg)");

class CamDrawingSaveTest : public testing::TestWithParam<const char *>
{
protected:
    // A fatal failure here keeps the test body from running, so no case works with a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString inFolder(const QString &name) const { return QDir(folder.path()).filePath(name); }
    bool folderIsEmpty() const
    {
        // Hidden entries count too, so a leftover temporary file whose name starts with a dot
        // fails the check.
        return QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray contents(const QString &name) const
    {
        QFile file(inFolder(name));
        // A file that cannot be opened reads as empty, so a drawing that was not written fails the
        // caller's check of its contents.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The item of the picture's menu, chosen as the menu does.
    void choose()
    {
        // The ASSERTs leave only choose() itself: the calling test goes on and has to check the
        // outcome on its own.
        auto *surface = window.findChild<DrawingSurface *>(QString::fromUtf8(GetParam()));
        ASSERT_NE(surface, nullptr);
        const QList<QAction *> actions = SurfaceExport::of(surface)->menu()->actions();
        ASSERT_FALSE(actions.isEmpty());
        // Last, after the report.
        ASSERT_EQ(actions.last()->text(), Item);
        actions.last()->trigger();
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    InputDataWindow window;
    // Built from the window, so it must stay declared after it.
    InputDataControls controls{window};
};

TEST_P(CamDrawingSaveTest, FilterOrTypedSuffixChoosesDxfOrSvg)
{
    controls.Графики->click();
    // The third case sets the two choices against each other: the name ends in .svg while the DXF
    // filter is selected, and the typed suffix must win.
    const struct
    {
        const char *name;
        const char *fileName;
        QString filter;
        QByteArray begins;
    } cases[] = {
        {"the DXF filter", "кулачок.dxf", DxfFilter, "999\ndxflib"},
        {"the SVG filter", "кулачок.svg", SvgFilter, "<?xml"},
        {"an SVG name typed with the DXF filter", "набрано.svg", DxfFilter, "<?xml"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        // The names differ between cases, so the file of an earlier case cannot stand in for one
        // that was not written.
        const QString name = QString::fromUtf8(c.fileName);
        dialogs.answerSaveFile(inFolder(name), c.filter);
        choose();
        EXPECT_TRUE(dialogs.asked().empty());
        ASSERT_EQ(dialogs.saveFilesAsked().size(), 1u);
        const SaveFileQuestion &asked = dialogs.saveFilesAsked()[0];
        EXPECT_EQ(asked.title, QStringLiteral("Сохранить чертёж кулачка"));
        // The proposal stays the DXF name even after a case that saved an SVG.
        EXPECT_EQ(QFileInfo(asked.proposedPath).fileName(), QStringLiteral("kamvel-кулачок.dxf"));
        EXPECT_EQ(asked.filter, DxfFilter + QStringLiteral(";;") + SvgFilter);
        EXPECT_EQ(asked.defaultSuffix, QStringLiteral("dxf"));
        EXPECT_TRUE(contents(name).startsWith(c.begins)) << contents(name).left(40).toStdString();
    }
    // The drawing is of the texts as they stand: a new radius without a new graphs press.
    controls.min_rad->setText(QStringLiteral("700"));
    dialogs.clear();
    dialogs.answerSaveFile(inFolder(QStringLiteral("700.svg")), SvgFilter);
    choose();
    EXPECT_TRUE(contents(QStringLiteral("700.svg")).contains("r0 = 700"));
}

// Each refusal is told in its box, or by nothing for Cancel, and leaves nothing behind; texts
// the outline cannot be computed from stop it before the save dialog is asked.
TEST_P(CamDrawingSaveTest, RefusalsWriteNothing)
{
    struct Box
    {
        QString text;
        int style;
        QString title;
    };
    // The expected text comes from the program's own report function, so these cases pin the kind
    // of the error, not its wording.
    const auto runTimeError = [](RuntimeErrorKind kind) {
        return Box{runtimeErrorReportText(RuntimeError(kind)), MsgBoxStyle::Critical,
                   programTitle()};
    };
    // The order matters. The first case needs a window whose graphs button was not pressed; the
    // second presses it for all that follow; the third puts the offset back to 0 so that only the
    // radius is wrong; the last restores a valid radius so that only Cancel stops the save.
    const struct
    {
        const char *name;
        std::function<void()> prepare;
        bool dialogAsked;
        std::optional<Box> box;
    } cases[] = {
        {"before the graphs", [] {}, false,
         Box{QStringLiteral("Сначала нажмите кнопку Графики"), MsgBoxStyle::Information,
             QStringLiteral("Чертёж кулачка")}},
        {"an offset beyond the radius",
         [this] {
             controls.Графики->click();
             controls.txte->setText(QStringLiteral("600"));
         },
         false, runTimeError(RuntimeErrorKind::InvalidArgument)},
        {"a radius that is not a number",
         [this] {
             controls.txte->setText(QStringLiteral("0"));
             controls.min_rad->setText(QStringLiteral("пять"));
         },
         false, runTimeError(RuntimeErrorKind::TypeMismatch)},
        {"a cancelled dialog", [this] { controls.min_rad->setText(QStringLiteral("550")); }, true,
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        dialogs.clear();
        // An empty path is the scripted Cancel.
        if (c.dialogAsked)
            dialogs.answerSaveFile(QString());
        if (c.box)
            dialogs.answerMessage(MsgBoxAnswer::Ok);
        choose();
        EXPECT_EQ(dialogs.saveFilesAsked().size(), c.dialogAsked ? 1u : 0u);
        // Fatal on a mismatch, because asked()[0] is read below.
        ASSERT_EQ(dialogs.asked().size(), c.box ? 1u : 0u);
        if (c.box) {
            const ScriptedDialogs::Asked &asked = dialogs.asked()[0];
            EXPECT_TRUE(asked.text.contains(c.box->text)) << asked.text.toStdString();
            EXPECT_EQ(asked.style, c.box->style);
            EXPECT_EQ(asked.title, c.box->title);
        }
        EXPECT_TRUE(folderIsEmpty());
    }
}

// An undercut cam brings a question before the save dialog: Да writes the drawing with its
// undercut on ПОДРЕЗ and in the caption, Нет writes nothing. A cam with no material round its
// centre is refused with the reason, before any dialog.
TEST_P(CamDrawingSaveTest, UndercutAsksAndNoMaterialRefuses)
{
    const QByteArray undercutLayer = QStringEncoder("windows-1251")(QStringLiteral("ПОДРЕЗ"));
    const QByteArray undercutCaption = QStringEncoder("windows-1251")(QStringLiteral("подрезан"));
    const struct
    {
        const char *radius, *offset, *magnification;
        int answer; // 0: refused with no question
        const char *rhoMin;
    } cases[] = {
        {"54", "0", "76", MsgBoxAnswer::Yes, "49,6"},
        {"54", "0", "76", MsgBoxAnswer::No, "49,6"},
        {"60", "20", "100", MsgBoxAnswer::Yes, nullptr},
        {"60", "20", "100", MsgBoxAnswer::No, nullptr},
        {"1", "0", "100", 0, nullptr},
        {"30", "20", "60", 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.radius) + "/" + c.offset + "/" + c.magnification + " answer " +
                     std::to_string(c.answer));
        controls.min_rad->setText(QString::fromUtf8(c.radius));
        controls.txte->setText(QString::fromUtf8(c.offset));
        // The magnification is the one the graphs were drawn with, the other texts as they stand;
        // the cases need three presses, before the fourth would remind of the run.
        if (controls.txtybel->text() != QString::fromUtf8(c.magnification) || &c == &cases[0]) {
            controls.txtybel->setText(QString::fromUtf8(c.magnification));
            controls.Графики->click();
        }
        dialogs.clear();
        const QString name = QStringLiteral("подрез.dxf");
        dialogs.answerMessage(c.answer == 0 ? MsgBoxAnswer::Ok : c.answer);
        if (c.answer == MsgBoxAnswer::Yes)
            dialogs.answerSaveFile(inFolder(name), DxfFilter);
        choose();

        ASSERT_EQ(dialogs.asked().size(), 1u);
        const ScriptedDialogs::Asked &asked = dialogs.asked()[0];
        EXPECT_EQ(asked.title, QStringLiteral("Чертёж кулачка"));
        const std::string text = asked.text.toStdString();
        if (c.answer == 0) {
            EXPECT_EQ(asked.style, MsgBoxStyle::Information);
            EXPECT_TRUE(asked.text.contains(QStringLiteral("нет материала вокруг центра"))) << text;
        } else {
            EXPECT_EQ(asked.style, MsgBoxStyle::YesNo | MsgBoxStyle::Question);
            for (const char *part : {"подрезан", "ρmin = ", "R = 50", "при φ = ", "r0 не меньше",
                                     "Сохранить чертёж с подрезом"})
                EXPECT_TRUE(asked.text.contains(QString::fromUtf8(part))) << part << ": " << text;
            if (c.rhoMin) {
                EXPECT_TRUE(
                    asked.text.contains(QStringLiteral("ρmin = ") + QString::fromUtf8(c.rhoMin)))
                    << text;
            }
        }
        EXPECT_EQ(dialogs.saveFilesAsked().size(), c.answer == MsgBoxAnswer::Yes ? 1u : 0u);
        if (c.answer == MsgBoxAnswer::Yes) {
            const QByteArray dxf = contents(name);
            // An entity on ПОДРЕЗ, not only the layer's record, and the caption saying so.
            const qsizetype entities = dxf.indexOf("ENTITIES");
            ASSERT_GT(entities, 0);
            EXPECT_GT(dxf.indexOf("  8\n" + undercutLayer, entities), entities);
            EXPECT_GT(dxf.indexOf(undercutCaption, entities), entities);
            QFile::remove(inFolder(name));
        }
        EXPECT_TRUE(folderIsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, CamDrawingSaveTest, testing::Values("График", "Маховик"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             // Test names must be ASCII letters and digits, so the Cyrillic object
                             // names cannot serve. Index 0 is the first of the Values above;
                             // reordering them would swap the names.
                             return std::string(info.index == 0 ? "Graphs" : "Mechanism");
                         });

} // namespace
