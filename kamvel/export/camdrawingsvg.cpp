/*
 * Builds the cam's drawing as one SVG document in memory. The dimensions and the extents are
 * worked out first, because the caption's place and the picture's size follow from them. The
 * shapes then go out group by group, later ones painted over earlier ones, and the caption comes
 * last. Coordinates stay in the drawing's millimetres with y negated on output. Writer holds no
 * drawing state: it adds to whichever element is open in the shared QXmlStreamWriter, so shapes
 * belong between beginLayer and endLayer, and a group's attributes must come before its first
 * child.
 */
#include "camdrawing.h"

#include "dimensiondrawing.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace CamDrawing {

namespace {

// The caption's letters, in millimetres, and the room round the drawing.
constexpr double TextHeight = CamProfile::CaptionTextHeight;
constexpr double LineSpacing = CamProfile::CaptionLineSpacing;
// Added on all four sides: the width takes it twice, the height once above the drawing and once
// below the caption.
constexpr double Margin = 2.0;
// A generous width of one letter of the caption, for the size of the picture.
constexpr double LetterWidth = CamProfile::CaptionLetterWidth;
// SVG sizes a font by its em, a drawing by its capitals: a sans-serif's are 0,73 of its em.
constexpr double EmPerCapital = 1 / 0.73;

QString number(double value)
{
    // The comparison turns a negative zero into a plain one: y negates its argument, so a point on
    // the x axis would otherwise be written as "-0". The shortest form that reads back as the same
    // double keeps the file small without rounding.
    return QString::number(value == 0 ? 0.0 : value, 'g', QLocale::FloatingPointShortest);
}

// SVG's y grows downwards.
QString x(const PlanePoint &p)
{
    return number(p.x);
}
// The caption's baselines and the top of the view box do not pass through here; they are negated
// where they are written.
QString y(const PlanePoint &p)
{
    return number(-p.y);
}

// The strings go into the group's attributes as they stand. Widths and dashes count in user units,
// which the view box makes millimetres.
struct Layer
{
    const char *id;
    const char *label;
    const char *colour;
    const char *width;
    const char *dashes; // empty for a continuous line
};

// The DXF's layers, with its lines (ГОСТ 2.303): the profile solid, the centre curve and the axes
// dash-dot, the base circle dashed, the undercut thick.
const Layer Profile{"profile", "ПРОФИЛЬ", "#000000", "0.3", ""};
// Dash, gap, dot, gap, repeating every 4.6 mm. The dot is 0.1 long because SVG draws nothing for a
// zero-length dash with the default line ends.
const Layer CentreCurve{"centre-curve", "ЦЕНТРОВАЯ", "#ff0000", "0.1", "3 0.75 0.1 0.75"};
const Layer BaseCircle{"base-circle", "ОКРУЖНОСТЬ", "#808080", "0.1", "1.5 0.75"};
const Layer Axes{"axes", "ОСИ", "#0000ff", "0.1", "3 0.75 0.1 0.75"};
const Layer Roller{"roller", "РОЛИК", "#0000ff", "0.15", ""};
const Layer Undercut{"undercut", "ПОДРЕЗ", "#ff00ff", "0.5", ""};
const Layer Dimensions{"dimensions", "РАЗМЕРЫ", "#008000", "0.1", ""};

const QString Inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

class Writer
{
public:
    explicit Writer(QXmlStreamWriter &xml) : m_xml(xml) {}

    // Leaves the group's start tag open, so the caller can still add attributes before the first
    // shape, as the dimensions' layer does. Needs a matching endLayer.
    void beginLayer(const Layer &layer)
    {
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("id"), QString::fromUtf8(layer.id));
        m_xml.writeAttribute(Inkscape, QStringLiteral("groupmode"), QStringLiteral("layer"));
        m_xml.writeAttribute(Inkscape, QStringLiteral("label"), QString::fromUtf8(layer.label));
        // SVG fills shapes black unless told otherwise, which would turn the closed profile into a
        // blot.
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        m_xml.writeAttribute(QStringLiteral("stroke"), QString::fromUtf8(layer.colour));
        m_xml.writeAttribute(QStringLiteral("stroke-width"), QString::fromUtf8(layer.width));
        // Tests the first character: an empty string leaves the attribute out and the line
        // continuous.
        if (*layer.dashes)
            m_xml.writeAttribute(QStringLiteral("stroke-dasharray"),
                                 QString::fromUtf8(layer.dashes));
    }
    void endLayer() { m_xml.writeEndElement(); }

    // Joins the points into one path: (0, 0) and (10, 5), closed, give "M0 0 L10 -5 Z". No points
    // write no element at all.
    void path(const std::vector<PlanePoint> &points, bool closed, bool filled = false)
    {
        if (points.empty())
            return;
        QString d;
        for (std::size_t k = 0; k < points.size(); ++k)
            d += (k == 0 ? QStringLiteral("M") : QStringLiteral(" L")) + x(points[k]) +
                 QLatin1Char(' ') + y(points[k]);
        // Z draws the last side itself, so the first point need not be repeated at the end.
        if (closed)
            d += QStringLiteral(" Z");
        m_xml.writeEmptyElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("d"), d);
        // Overrides the group's "none" for this shape. The colour comes from the "color" attribute
        // of the enclosing group. With no stroke, an arrow's tip ends exactly at its point instead
        // of half a line width beyond.
        if (filled) {
            m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("currentColor"));
            m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        }
    }
    void closedPath(const std::vector<PlanePoint> &points) { path(points, true); }

    // A text centred on the middle of its baseline at `at`, turned counter-clockwise by `angle`
    // degrees as the drawing is (SVG turns clockwise, its y growing downwards).
    void text(const PlanePoint &at, double angle, const QString &text)
    {
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), x(at));
        m_xml.writeAttribute(QStringLiteral("y"), y(at));
        m_xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("currentColor"));
        m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        // The turn is about the text's own anchor point, so its place stays put: 90 degrees
        // becomes rotate(-90 x y) and the text reads upwards.
        if (angle != 0)
            m_xml.writeAttribute(
                QStringLiteral("transform"),
                QStringLiteral("rotate(%1 %2 %3)").arg(number(-angle), x(at), y(at)));
        m_xml.writeCharacters(text);
        m_xml.writeEndElement();
    }

    void dimension(const DimensionDrawing &dimension)
    {
        for (const CamProfile::Segment &segment : dimension.lines)
            line(segment);
        for (const std::array<PlanePoint, 3> &arrow : dimension.arrows)
            path({arrow.begin(), arrow.end()}, true, true);
        this->text(dimension.textAt, dimension.textAngleDegrees, dimension.text);
    }

    // The letters of the caption and the dimensions: black for the caption, the layer's colour
    // for the dimensions, which fills their arrows too.
    void beginLetters(double height)
    {
        // Writes attributes only, which the texts inside inherit, so it must be called while the
        // group's start tag is still open.
        m_xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
        // Capitals 7.3 mm high, for instance, need a font size of 10.
        m_xml.writeAttribute(QStringLiteral("font-size"), number(height * EmPerCapital));
    }

    void circle(const CamProfile::Circle &circle)
    {
        m_xml.writeEmptyElement(QStringLiteral("circle"));
        m_xml.writeAttribute(QStringLiteral("cx"), x(circle.centre));
        m_xml.writeAttribute(QStringLiteral("cy"), y(circle.centre));
        // A negative radius is an error in SVG, so only its size is written.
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
    const std::vector<DimensionDrawing> dimensions = dimensionsOf(drawing);
    const Extents extents = extentsOf(drawing, dimensions);
    const QStringList caption = CamProfile::caption(drawing);
    qsizetype longest = 0;
    for (const QString &line : caption)
        longest = std::max(longest, line.size());
    // The baseline of the first caption line, two letter heights below everything drawn; the
    // bottom leaves half a height under the last baseline for descenders.
    const double captionTop = extents.lowerLeft.y - 2 * TextHeight;
    const double captionBottom =
        captionTop - LineSpacing * double(caption.size() - 1) - TextHeight / 2;

    const double left = extents.lowerLeft.x - Margin;
    const double top = extents.upperRight.y + Margin;
    // The size in whole thousandths of a millimetre, so that it reads plainly.
    const auto thousandths = [](double mm) { return std::ceil(mm * 1000) / 1000; };
    // The caption starts at the drawing's left edge, so the wider of the two decides. Rounding up
    // keeps the picture from ending short of its contents.
    const double width = thousandths(
        std::max(extents.upperRight.x - extents.lowerLeft.x, LetterWidth * double(longest)) +
        2 * Margin);
    const double height = thousandths(top - (captionBottom - Margin));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Declared before any element is open, so both namespaces land on the root element.
    xml.writeNamespace(Inkscape, QStringLiteral("inkscape"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), number(width) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), number(height) + QStringLiteral("mm"));
    // The same width and height as the size in millimetres, which makes one user unit one
    // millimetre. With extents from (-40, -30) to (40, 50) the box starts at -42 -52.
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
    // Written after the centre curve so that its thick line lies on top. Without undercut the
    // layer is still there, only empty.
    out.beginLayer(Undercut);
    for (const std::vector<PlanePoint> &stretch : drawing.undercut)
        out.path(stretch, false);
    out.endLayer();
    out.beginLayer(BaseCircle);
    out.circle(drawing.baseCircle);
    out.endLayer();
    out.beginLayer(Axes);
    for (const CamProfile::Segment &line : drawing.centreLines)
        out.line(line);
    out.line(drawing.followerAxis);
    out.endLayer();
    out.beginLayer(Roller);
    if (drawing.hasRoller)
        out.circle(drawing.roller);
    out.endLayer();
    out.beginLayer(Dimensions);
    // The arrows and figures are filled with currentColor, so without this they would not take the
    // layer's colour.
    xml.writeAttribute(QStringLiteral("color"), QString::fromUtf8(Dimensions.colour));
    out.beginLetters(DimensionTextHeight);
    for (const DimensionDrawing &dimension : dimensions)
        out.dimension(dimension);
    out.endLayer();

    // The centre mark solid, too small for a dash; the arrow ω and the caption with no layer of
    // their own.
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("caption"));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
    xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("0.1"));
    xml.writeAttribute(QStringLiteral("color"), QStringLiteral("#000000"));
    out.beginLetters(TextHeight);
    out.circle(drawing.centreMark);
    out.path(drawing.rotation.arc, false);
    for (const CamProfile::Segment &stroke : drawing.rotation.head)
        out.line(stroke);
    // The letter ω centred on its place: its baseline a third of its height below.
    out.text({drawing.rotation.label.x, drawing.rotation.label.y - TextHeight / 3}, 0,
             QStringLiteral("ω"));
    // Steps down in the drawing's own upward y and is negated only on writing. These lines start
    // at the left edge, unlike those of Writer::text, which are centred.
    double lineY = captionTop;
    for (const QString &line : caption) {
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("x"), number(extents.lowerLeft.x));
        xml.writeAttribute(QStringLiteral("y"), number(-lineY));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));
        xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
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
