#pragma once

#include <QString>
#include <QStringList>

// Message box styles in use: the buttons plus the icon.
namespace MsgBoxStyle {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Information = 64;
} // namespace MsgBoxStyle

// Answers of a message box.
namespace MsgBoxAnswer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgBoxAnswer

// What a save dialog asks: it opens at proposedPath (a folder and a file name; a bare file name
// for saveThroughDialog, which proposes it in the folder of the last save), shows the files of
// the filter, and adds defaultSuffix to a name typed without one. A question of several formats
// gives their filters separated by ";;", as Qt's dialogs take them; the first is selected, and
// choosing another gives the proposed name and the default suffix the suffix of that filter.
struct SaveFileQuestion
{
    QString title;
    QString proposedPath;
    QString filter; // e.g. "Рисунки PNG (*.png)", or "Текст CSV (*.csv);;Книга Excel (*.xlsx)"
    QString defaultSuffix;
};

// What a save dialog answered: the path chosen, empty when the dialog was cancelled, and the
// filter selected when it was accepted.
struct SaveFileAnswer
{
    QString path;
    QString filter;
};

// The filters of a question, in their order.
QStringList saveFilters(const SaveFileQuestion &question);
// The suffix a filter such as "Книга Excel (*.xlsx)" gives its files, without the dot: "xlsx".
QString filterSuffix(const QString &filter);
// The format of a file saved through a question of several filters, as the suffix of one of
// them: a name typed with the suffix of one of the filters decides, whatever the filter
// selected; otherwise the selected filter does.
QString chosenSuffix(const SaveFileQuestion &question, const SaveFileAnswer &answer);

// Where the modal dialogs come from. The programs use the real dialogs of the widget layer, set
// up as the standard provider; tests put a provider that answers from a script and records what
// was asked in its place with ScopedReplacement<DialogProvider>.
class DialogProvider
{
public:
    virtual ~DialogProvider() = default;
    virtual int messageBox(const QString &text, int style, const QString &title) = 0;
    // Returns the typed text on OK and an empty text on Cancel.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    // Returns the path chosen, or an empty path when the dialog was cancelled, with the filter
    // selected. A provider that has no save dialog cancels, so nothing is written.
    virtual SaveFileAnswer saveFile(const SaveFileQuestion &question);
};

// The program's title, which a dialog without a title of its own shows.
void setProgramTitle(const QString &title);
QString programTitle();

// The provider used when none is installed in its place: the program's real dialogs.
void setStandardDialogProvider(DialogProvider *provider);

// A modal message box; returns MsgBoxAnswer::Ok or MsgBoxAnswer::Cancel, or for YesNo
// MsgBoxAnswer::Yes or MsgBoxAnswer::No. Closing the box counts as Cancel where there is one,
// and as No. An empty title shows the program's title.
int MsgBox(const QString &text, int style = MsgBoxStyle::OkOnly, const QString &title = QString());

// A modal one-line input box that starts empty. An empty title shows the program's title.
QString InputBox(const QString &prompt, const QString &title = QString());

// A modal save dialog; returns the path chosen, or an empty text when the user cancelled.
QString askSaveFileName(const SaveFileQuestion &question);
// The same, with the filter selected.
SaveFileAnswer askSaveFile(const SaveFileQuestion &question);
