/*
 * Adapts ReportDocument to callers that pass tagged text and expect running numbers. Separate
 * counters advance as sections, formulas, figures and tables are added, so the order of calls
 * decides the numbers.
 */
#pragma once
// TEMPORARY: stands in for the engine's API until it is merged.
#include "reportdocument.h"
struct TitlePage
{
    QString topic;
    QDateTime savedAt;
};
class ShimDocument : public ReportDocument
{
public:
    using ReportDocument::ReportDocument;
    void addTitlePage(const TitlePage &t)
    {
        addTitleBlock(QStringLiteral("Лабораторная работа №6"), t.topic, t.savedAt);
    }
    // Matches these eight spellings exactly, so a tagged subscript after r reads r0, while a tag
    // with attributes or capitals stays.
    static QString plain(QString s)
    {
        for (const char *tag : {"<sub>", "</sub>", "<sup>", "</sup>", "<b>", "</b>", "<i>", "</i>"})
            s.remove(QString::fromLatin1(tag));
        return s;
    }
    int addSection(const QString &t)
    {
        addSubheading(QStringLiteral("%1 %2").arg(++m_section).arg(t));
        return m_section;
    }
    void addUnnumberedSection(const QString &t) { addSubheading(t); }
    void addParagraph(const QString &t) { addLine(plain(t)); }
    int addFormula(const QString &t)
    {
        addLine(QStringLiteral("        %1    (%2)").arg(plain(t)).arg(++m_formula));
        return m_formula;
    }
    // Lets text cite a figure before it is added: after three figures it gives 4, which holds only
    // if no other figure comes first.
    int nextFigureNumber() const { return m_figure + 1; }
    int nextTableNumber() const { return m_table + 1; }
    void addFigure(ReportChart c)
    {
        ++m_figure;
        c.markText = plain(c.markText);
        c.caption = plain(c.caption);
        // Unqualified, this call would pick the same overload again and recurse without end.
        ReportDocument::addFigure(std::move(c));
    }
    void addFigure(ReportDrawing d)
    {
        ++m_figure;
        ReportDocument::addFigure(std::move(d));
    }
    void addFigures(ReportChart a, ReportChart b)
    {
        // A pair takes two numbers: after five figures, 6 and 7.
        m_figure += 2;
        a.markText = plain(a.markText);
        b.markText = plain(b.markText);
        b.caption = plain(b.caption);
        ReportDocument::addFigures(std::move(a), std::move(b));
    }
    void addTable(ReportTable t)
    {
        ++m_table;
        ReportDocument::addTable(std::move(t));
    }

private:
    int m_section = 0, m_formula = 0, m_figure = 0, m_table = 0;
};
