#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Puts a report's bytes into a file of the test's, where the tools below read it; true when the
// whole file was written.
inline bool writePdf(const QString &path, const QByteArray &pdf)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

// A written PDF read back as a reader would, with poppler's command-line tools: its text, its
// pages, its fonts and its pages rendered as pictures.
class PdfTools
{
public:
    // Empty when a tool is missing, so that a test can say what to install.
    static std::optional<PdfTools> find()
    {
        PdfTools tools;
        for (const char *name : {"pdftotext", "pdfinfo", "pdftoppm", "pdffonts"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty())
                return std::nullopt;
        }
        return tools;
    }
    static constexpr const char *MissingReason =
        "poppler-utils is not installed (pdftotext, pdfinfo, pdftoppm, pdffonts)";

    // The text of pages first..last (from 1), laid out as on the page.
    QString text(const QString &pdf, int first, int last) const
    {
        return QString::fromUtf8(
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(first),
                 QStringLiteral("-l"), QString::number(last), pdf, QStringLiteral("-")}));
    }
    // What pdfinfo says of a field, e.g. "Pages" or "Page size".
    QString info(const QString &pdf, const QString &field) const
    {
        const QString out = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
        const QRegularExpression line(
            QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
            QRegularExpression::MultilineOption);
        return line.match(out).captured(1).trimmed();
    }
    QString fonts(const QString &pdf) const
    {
        return QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf}));
    }
    // Page (from 1) rendered at the resolution, in dots per inch.
    QImage page(const QString &pdf, int page, int dpi) const
    {
        QTemporaryDir folder;
        const QString prefix = QDir(folder.path()).filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    // Runs of blanks as one blank, so that a table's row reads as its fields in order.
    static QString simplified(const QString &text)
    {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = line.simplified();
        return lines.join(QLatin1Char('\n'));
    }

private:
    PdfTools() = default;
    static QByteArray run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(-1);
        return process.readAllStandardOutput();
    }
};
