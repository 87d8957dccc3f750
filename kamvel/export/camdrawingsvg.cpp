/*
 * Writes a computed cam drawing as an SVG document held in a byte array. The caption and the
 * drawing's corners are measured first, because the root element needs its size and viewBox before
 * any shape is written. After that the root code and the Writer helper feed one XML stream in
 * turn, so elements are painted in the order of the calls and each opened group has to be closed
 * before the next one begins. Coordinates stay in millimetres with y upwards until the moment they
 * become text, where y changes sign.
 */
#include "camdrawing.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace CamDrawing {

namespace {

// The caption's letters, in millimetres, and the room round the drawing.
constexpr double TextHeight = 1.0;
constexpr double LineSpacing = 1.6 * TextHeight;
constexpr double Margin = 2.0;
// A generous width of one letter of the caption, for the size of the picture.
constexpr double LetterWidth = 0.6 * TextHeight;

// QString::number ignores the user's locale, so the decimal sign is a point as SVG demands. A
// negative zero equals 0 and is replaced by plain 0; y() makes one whenever a point lies on the
// horizontal axis, and it would print as "-0".
QString number(double value)
{
    return QString::number(value == 0 ? 0.0 : value, 'g', QLocale::FloatingPointShortest);
}

// SVG's y grows downwards.
QString x(const PlanePoint &p)
{
    return number(p.x);
}
QString y(const PlanePoint &p)
{
    return number(-p.y);
}

// The look of one group of shapes. The label holds Cyrillic, so the strings are read as UTF-8.
struct Layer
{
    const char *id;
    const char *label;
    const char *colour;
    const char *dashes; // empty for a continuous line
};

const Layer Profile{"profile", "ПРОФИЛЬ", "#000000", ""};
// Dash 3, gap 0.75, dot 0.1, gap 0.75: a chain line repeating every 4.6 mm.
const Layer CentreCurve{"centre-curve", "ЦЕНТРОВАЯ", "#ff0000", "3 0.75 0.1 0.75"};
const Layer BaseCircle{"base-circle", "ОКРУЖНОСТЬ", "#808080", "1.5 0.75"};
const Layer Axes{"axes", "ОСИ", "#0000ff", ""};
const Layer Roller{"roller", "РОЛИК", "#0000ff", ""};

// The same URI serves to declare the prefix in svg() and to write the layer attributes; the XML
// writer matches the two by this text.
const QString Inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

class Writer
{
public:
    // Keeps a reference, so the stream must outlive this object.
    explicit Writer(QXmlStreamWriter &xml) : m_xml(xml) {}

    // Leaves the group open for the shapes that follow until endLayer(). The attributes must be
    // written before any child, as the start tag closes then.
    void beginLayer(const Layer &layer)
    {
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("id"), QString::fromUtf8(layer.id));
        m_xml.writeAttribute(Inkscape, QStringLiteral("groupmode"), QStringLiteral("layer"));
        m_xml.writeAttribute(Inkscape, QStringLiteral("label"), QString::fromUtf8(layer.label));
        // Without this SVG would fill the closed shapes with black.
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        m_xml.writeAttribute(QStringLiteral("stroke"), QString::fromUtf8(layer.colour));
        m_xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("0.1"));
        if (*layer.dashes)
            m_xml.writeAttribute(QStringLiteral("stroke-dasharray"),
                                 QString::fromUtf8(layer.dashes));
    }
    void endLayer() { m_xml.writeEndElement(); }

    // The points (1, 2) and (3, -4) become "M1 -2 L3 4 Z"; Z draws the closing side, so the first
    // point need not be repeated.
    void closedPath(const std::vector<PlanePoint> &points)
    {
        // A path of nothing but "Z" would be invalid, so no element is written for an empty list.
        if (points.empty())
            return;
        QString d;
        for (std::size_t k = 0; k < points.size(); ++k)
            d += (k == 0 ? QStringLiteral("M") : QStringLiteral(" L")) + x(points[k]) +
                 QLatin1Char(' ') + y(points[k]);
        d += QStringLiteral(" Z");
        m_xml.writeEmptyElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("d"), d);
    }

    void circle(const CamProfile::Circle &circle)
    {
        m_xml.writeEmptyElement(QStringLiteral("circle"));
        m_xml.writeAttribute(QStringLiteral("cx"), x(circle.centre));
        m_xml.writeAttribute(QStringLiteral("cy"), y(circle.centre));
        // SVG does not allow a negative radius, so the sign is dropped.
        m_xml.writeAttribute(QStringLiteral("r"), number(std::abs(circle.radius)));
    }

    void line(const CamProfile::Segment &segment)
    {
        m_xml.writeEmptyElement(QStringLiteral("line"));
        m_xml.writeAttribute(QStringLiteral("x1"), x(segment.from));
        m_xml.writeAttribute(QStringLiteral("y1"), y(segment.from));
        m_xml.writeAttribute(QStringLiteral("x2"), x(segment.to));
        m_xml.writeAttribute(QStringLiteral("y2"), y(segment.to));
    }

private:
    QXmlStreamWriter &m_xml;
};

} // namespace

QByteArray svg(const CamProfile::Drawing &drawing)
{
    const QStringList caption = CamProfile::caption(drawing);
    qsizetype longest = 0;
    for (const QString &line : caption)
        longest = std::max(longest, line.size());
    // The baseline of the first caption line, still with y upwards. With the drawing's lower edge
    // at 0 and three lines, the baselines are at -2, -3.6 and -5.2, and the bottom is at -5.7,
    // half a letter lower to leave room for descenders.
    const double captionTop = drawing.lowerLeft.y - 2 * TextHeight;
    const double captionBottom =
        captionTop - LineSpacing * double(caption.size() - 1) - TextHeight / 2;

    const double left = drawing.lowerLeft.x - Margin;
    const double top = drawing.upperRight.y + Margin;
    // The size in whole thousandths of a millimetre, so that it reads plainly.
    const auto thousandths = [](double mm) { return std::ceil(mm * 1000) / 1000; };
    // The caption starts at the drawing's left edge, so the wider of the two decides. A drawing 30
    // mm wide with a longest line of 60 letters gives max(30, 36) + 4 = 40 mm. Rounding goes up so
    // that nothing is cut off.
    const double width = thousandths(
        std::max(drawing.upperRight.x - drawing.lowerLeft.x, LetterWidth * double(longest)) +
        2 * Margin);
    const double height = thousandths(top - (captionBottom - Margin));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Both namespaces are declared before the first element, so they land on the root and hold for
    // the whole document.
    xml.writeNamespace(Inkscape, QStringLiteral("inkscape"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), number(width) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), number(height) + QStringLiteral("mm"));
    // Width and height repeat the numbers given in mm above, which makes one SVG unit one
    // millimetre. The upper edge is the smallest y once the axis is turned over, hence -top.
    xml.writeAttribute(QStringLiteral("viewBox"),
                       QStringList{number(left), number(-top), number(width), number(height)}.join(
                           QLatin1Char(' ')));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("kamvel: чертёж кулачка"));
    xml.writeTextElement(QStringLiteral("desc"), caption.join(QLatin1Char('\n')));

    Writer out(xml);
    out.beginLayer(Profile);
    out.closedPath(drawing.profile);
    out.endLayer();
    out.beginLayer(CentreCurve);
    out.closedPath(drawing.centreCurve);
    out.endLayer();
    out.beginLayer(BaseCircle);
    out.circle(drawing.baseCircle);
    out.endLayer();
    out.beginLayer(Axes);
    for (const CamProfile::Segment &line : drawing.centreLines)
        out.line(line);
    out.circle(drawing.centreMark);
    out.line(drawing.followerAxis);
    out.endLayer();
    // The layer is written even when there is no roller, so the set of layers stays the same.
    out.beginLayer(Roller);
    if (drawing.hasRoller)
        out.circle(drawing.roller);
    out.endLayer();

    // The caption, in the lower left corner, with no layer of its own.
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("caption"));
    xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
    xml.writeAttribute(QStringLiteral("font-size"), number(TextHeight));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));
    // Steps down in the drawing's upward y; the sign changes as each line is written.
    double lineY = captionTop;
    for (const QString &line : caption) {
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("x"), number(drawing.lowerLeft.x));
        xml.writeAttribute(QStringLiteral("y"), number(-lineY));
        xml.writeCharacters(line);
        xml.writeEndElement();
        lineY -= LineSpacing;
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace CamDrawing
