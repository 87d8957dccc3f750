#include "camdrawing.h"

#include "dimensiondrawing.h"

#include <dl_dxf.h>

#include <QStringEncoder>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numbers>
#include <string>
#include <tuple>

namespace CamDrawing {

namespace {

// The texts of an AutoCAD 2000 drawing are in the code page its header names; a letter the code
// page lacks (ρ, φ, ω) is written as DXF's escape \U+XXXX, which CAD programs read.
std::string ansi(const QString &text)
{
    std::string result;
    for (const QChar letter : text) {
        // A fresh encoder for each letter: one that failed stays failed.
        QStringEncoder encoder("windows-1251");
        const QByteArray bytes = encoder(QString(letter));
        if (encoder.hasError() || bytes.isEmpty())
            result += "\\U+" + QString::number(letter.unicode(), 16)
                                   .toUpper()
                                   .rightJustified(4, QLatin1Char('0'))
                                   .toStdString();
        else
            result += bytes.toStdString();
    }
    return result;
}

// The library's writer of DXF text, into memory instead of a file: the drawing is made whole
// before the save writes it.
class MemoryWriter : public DL_WriterA
{
public:
    MemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    // Shortest digits that read back as the same double, with a point whatever the locale, since a
    // decimal comma would break the file. The comparison with 0 also turns negative zero into
    // plain 0.
    void dxfReal(int gc, double value) const override
    {
        char digits[64];
        const auto end = std::to_chars(digits, digits + sizeof digits, value == 0 ? 0.0 : value,
                                       std::chars_format::fixed);
        groupValue(gc, std::string(digits, end.ptr));
    }
    void dxfInt(int gc, int value) const override { groupValue(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override
    {
        // to_chars writes lower-case digits, so 255 comes out as ff and is raised to FF.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, unsigned(value), 16);
        std::string text(digits, end.ptr);
        for (char &c : text)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        groupValue(gc, text);
    }
    void dxfString(int gc, const char *value) const override { groupValue(gc, value); }
    void dxfString(int gc, const std::string &value) const override { groupValue(gc, value); }

    QByteArray bytes() const { return QByteArray::fromStdString(m_text); }

    // The geometry block of the DIMENSION written next: dxflib writes none, and a reader drops a
    // dimension without one.
    void nameNextDimensionBlock(const std::string &name) { m_dimensionBlock = name; }

private:
    void groupValue(int gc, const std::string &value) const
    {
        // The group code right-aligned in three places, as AutoCAD writes it.
        std::string code = std::to_string(gc);
        if (code.size() < 3)
            code.insert(0, 3 - code.size(), ' ');
        m_text += code + "\n" + value + "\n";
        if (gc == 100 && value == "AcDbDimension" && !m_dimensionBlock.empty()) {
            m_text += "  2\n" + m_dimensionBlock + "\n";
            m_dimensionBlock.clear();
        }
    }

    mutable std::string m_text;
    mutable std::string m_dimensionBlock;
};

struct Layer
{
    const char *name;
    int colour;
    const char *linetype;
    int lineWeight; // hundredths of a millimetre
};

// The lines of ГОСТ 2.303: the profile solid, the centre curve and the axes thin dash-dot, the
// base circle thin dashed; the undercut stretches thick over the centre curve.
const Layer Profile{"ПРОФИЛЬ", 7, "CONTINUOUS", 50};
const Layer CentreCurve{"ЦЕНТРОВАЯ", 1, "DASHDOT", 25};
const Layer BaseCircle{"ОКРУЖНОСТЬ", 8, "DASHED", 25};
const Layer Axes{"ОСИ", 5, "DASHDOT", 18};
const Layer Roller{"РОЛИК", 5, "CONTINUOUS", 25};
const Layer Undercut{"ПОДРЕЗ", 6, "CONTINUOUS", 70};
const Layer Dimensions{"РАЗМЕРЫ", 3, "CONTINUOUS", 18};
const Layer Layers[] = {Profile, CentreCurve, BaseCircle, Axes, Roller, Undercut, Dimensions};
// The caption and the arrow ω, on layer 0.
const Layer Notes{"0", 7, "CONTINUOUS", 18};

constexpr double TextHeight = CamProfile::CaptionTextHeight;
// LibreCAD takes a style's font by the style's name, from its own fonts: this one has the GOST
// drafting letters with Cyrillic. Other programs (ezdxf, AutoCAD) take the style's font file:
// DejaVu Sans, which has Cyrillic and which they find on the systems they run on.
const char *const CaptionStyle = "OpenGostTypeA-Regular";
const char *const CaptionFontFile = "DejaVuSans.ttf";
const char *const CaptionFontFamily = "DejaVu Sans";

// Where the caption stands: its lines' baselines from the lower left corner of the drawing down,
// and the rectangle it fills, which the header's extents include.
struct Caption
{
    QStringList lines;
    double left = 0;
    double firstBaseline = 0;
    double right = 0;
    double bottom = 0;

    Caption(const CamProfile::Drawing &drawing, const Extents &extents)
        : lines(CamProfile::caption(drawing)), left(extents.lowerLeft.x),
          firstBaseline(extents.lowerLeft.y - 2 * TextHeight)
    {
        qsizetype longest = 0;
        for (const QString &line : lines)
            longest = std::max(longest, line.size());
        right = left + CamProfile::CaptionLetterWidth * double(longest);
        bottom = baseline(lines.size() - 1) - 0.5 * TextHeight;
    }
    double baseline(qsizetype line) const
    {
        return firstBaseline - CamProfile::CaptionLineSpacing * double(line);
    }
};

// The dimensions' style: arrows and letters of the caption's size, extension lines 2 mm beyond
// the dimension line.
constexpr double ArrowSize = TextHeight;
constexpr double ExtensionBeyond = 2.0;
constexpr double ExtensionOffset = 0.0;
constexpr double TextGap = 0.8;

class Writer
{
public:
    explicit Writer(MemoryWriter &out) : m_out(out) {}

    void header(const Extents &extents, const Caption &caption)
    {
        m_dxf.writeHeader(m_out);
        m_out.dxfString(9, "$DWGCODEPAGE");
        m_out.dxfString(3, "ANSI_1251");
        m_out.dxfString(9, "$INSUNITS");
        m_out.dxfInt(70, 4);
        m_out.dxfString(9, "$MEASUREMENT");
        m_out.dxfInt(70, 1);
        // A line type's pattern runs on across a polyline's vertices, as each polyline asks too.
        m_out.dxfString(9, "$PLINEGEN");
        m_out.dxfInt(70, 1);
        m_out.dxfString(9, "$EXTMIN");
        m_out.dxfReal(10, extents.lowerLeft.x);
        m_out.dxfReal(20, caption.bottom);
        m_out.dxfReal(30, 0);
        m_out.dxfString(9, "$EXTMAX");
        m_out.dxfReal(10, std::max(extents.upperRight.x, caption.right));
        m_out.dxfReal(20, extents.upperRight.y);
        m_out.dxfReal(30, 0);
        m_out.sectionEnd();
    }

    void tables(const std::vector<DimensionDrawing> &dimensions)
    {
        m_out.sectionTables();
        m_dxf.writeVPort(m_out);

        // ГОСТ 2.303's dash-dot at this drawing's size: dashes of 3 mm, gaps of 0,75 mm round a
        // dot.
        double dashed[] = {1.5, -0.75};
        double dashDot[] = {3.0, -0.75, 0.0, -0.75};
        m_out.tableLinetypes(5);
        m_dxf.writeLinetype(m_out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out,
                            DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 2.25, dashed));
        m_dxf.writeLinetype(m_out,
                            DL_LinetypeData("DASHDOT", "Dash dot __ . __ .", 0, 4, 4.5, dashDot));
        m_out.tableEnd();

        m_out.tableLayers(int(std::size(Layers)) + 1);
        m_dxf.writeLayer(m_out, DL_LayerData("0", 0),
                         DL_Attributes("", Notes.colour, Notes.lineWeight, Notes.linetype, 1.0));
        for (const Layer &layer : Layers)
            m_dxf.writeLayer(
                m_out, DL_LayerData(ansi(QString::fromUtf8(layer.name)), 0),
                DL_Attributes("", layer.colour, layer.lineWeight, layer.linetype, 1.0));
        m_out.tableEnd();

        m_out.tableStyle(2);
        m_dxf.writeStyle(m_out,
                         DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, TextHeight, "txt", ""));
        captionStyle();
        m_out.tableEnd();

        m_dxf.writeView(m_out);
        m_dxf.writeUcs(m_out);
        m_out.tableAppid(1);
        m_dxf.writeAppid(m_out, "ACAD");
        m_out.tableEnd();
        m_dxf.writeDimStyle(m_out, ArrowSize, ExtensionBeyond, ExtensionOffset, TextGap,
                            TextHeight);
        blockRecords(dimensions.size());
        m_out.sectionEnd();

        m_out.sectionBlocks();
        for (const char *block : {"*Model_Space", "*Paper_Space"}) {
            m_dxf.writeBlock(m_out, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
            m_dxf.writeEndBlock(m_out, block);
        }
        for (std::size_t k = 0; k < dimensions.size(); ++k)
            dimensionBlock(dimensionBlockName(k), dimensions[k]);
        m_out.sectionEnd();
    }

    void polyline(const Layer &layer, const std::vector<PlanePoint> &points, bool closed)
    {
        if (points.empty())
            return;
        // 128: the line type's pattern runs on across the vertices; without it the centre
        // curve's segments of a tenth of a millimetre are each too short for a dash.
        m_dxf.writePolyline(m_out,
                            DL_PolylineData(int(points.size()), 0, 0, (closed ? 1 : 0) | 128),
                            attributes(layer));
        for (const PlanePoint &point : points)
            m_dxf.writeVertex(m_out, DL_VertexData(point.x, point.y, 0, 0));
        m_dxf.writePolylineEnd(m_out);
    }

    void circle(const Layer &layer, const CamProfile::Circle &circle,
                const char *linetype = "BYLAYER")
    {
        m_dxf.writeCircle(m_out, DL_CircleData(circle.centre.x, circle.centre.y, 0, circle.radius),
                          attributes(layer, linetype));
    }

    void line(const Layer &layer, const CamProfile::Segment &segment)
    {
        m_dxf.writeLine(
            m_out, DL_LineData(segment.from.x, segment.from.y, 0, segment.to.x, segment.to.y, 0),
            attributes(layer));
    }

    void text(const Layer &layer, double x, double y, const QString &text, int alignment = 0)
    {
        // Alignment 0 stands on the left of its baseline at (x, y); 4 is centred on (x, y).
        m_dxf.writeText(m_out,
                        DL_TextData(x, y, 0, x, y, 0, TextHeight, 1.0, 0, alignment == 4 ? 4 : 0, 0,
                                    ansi(text), CaptionStyle, 0.0),
                        attributes(layer));
    }

    // The dimensions as DIMENSION entities with their measurement for the text: a CAD program
    // draws them in its own way and reads their values off the geometry.
    void radialDimension(const CamProfile::RadialDimension &dimension, std::size_t block)
    {
        m_out.nameNextDimensionBlock(dimensionBlockName(block));
        const PlanePoint middle{(dimension.centre.x + dimension.onCircle.x) / 2,
                                (dimension.centre.y + dimension.onCircle.y) / 2};
        m_dxf.writeDimRadial(m_out,
                             DL_DimensionData(dimension.centre.x, dimension.centre.y, 0, middle.x,
                                              middle.y, 0, 4, 5, 1, 1.0, "", "Standard", 0.0),
                             DL_DimRadialData(dimension.onCircle.x, dimension.onCircle.y, 0, 0.0),
                             attributes(Dimensions));
    }

    void linearDimension(const CamProfile::LinearDimension &dimension, std::size_t block)
    {
        m_out.nameNextDimensionBlock(dimensionBlockName(block));
        const double angle = dimension.vertical ? std::numbers::pi / 2 : 0.0;
        const PlanePoint middle =
            dimension.vertical
                ? PlanePoint{dimension.lineAt.x, (dimension.from.y + dimension.to.y) / 2}
                : PlanePoint{(dimension.from.x + dimension.to.x) / 2, dimension.lineAt.y};
        m_dxf.writeDimLinear(m_out,
                             DL_DimensionData(dimension.lineAt.x, dimension.lineAt.y, 0, middle.x,
                                              middle.y, 0, 0, 5, 1, 1.0, "", "Standard", 0.0),
                             DL_DimLinearData(dimension.from.x, dimension.from.y, 0, dimension.to.x,
                                              dimension.to.y, 0, angle, 0.0),
                             attributes(Dimensions));
    }

    void end() { m_out.dxfEOF(); }

private:
    static DL_Attributes attributes(const Layer &layer, const char *linetype = "BYLAYER")
    {
        // Colour and line weight by layer, the line type by layer unless given.
        return DL_Attributes(ansi(QString::fromUtf8(layer.name)), 256, -1, linetype, 1.0);
    }

    // The caption's style as dxflib would write it, with the font file in its place (group 3)
    // and the family in the extended data, where AutoCAD keeps a TrueType font's.
    void captionStyle()
    {
        m_out.dxfString(0, "STYLE");
        m_out.handle();
        m_out.dxfString(100, "AcDbSymbolTableRecord");
        m_out.dxfString(100, "AcDbTextStyleTableRecord");
        m_out.dxfString(2, CaptionStyle);
        m_out.dxfInt(70, 0);
        m_out.dxfReal(40, 0.0);
        m_out.dxfReal(41, 1.0);
        m_out.dxfReal(50, 0.0);
        m_out.dxfInt(71, 0);
        m_out.dxfReal(42, TextHeight);
        m_out.dxfString(3, CaptionFontFile);
        m_out.dxfString(4, "");
        m_out.dxfString(1001, "ACAD");
        m_out.dxfString(1000, CaptionFontFamily);
        m_out.dxfInt(1071, 0);
    }

    static std::string dimensionBlockName(std::size_t index)
    {
        return "*D" + std::to_string(index + 1);
    }

    // The block records of model space, paper space and the dimensions' geometry, model space's
    // and paper space's with dxflib's handles; dxflib's own table adds a second paper space that
    // no layout owns, which readers remove.
    void blockRecords(std::size_t dimensions)
    {
        m_out.dxfString(0, "TABLE");
        m_out.dxfString(2, "BLOCK_RECORD");
        m_out.dxfHex(5, 1);
        m_out.dxfString(100, "AcDbSymbolTable");
        m_out.dxfInt(70, int(2 + dimensions));
        for (const auto &[handle, name, layout] :
             {std::tuple{0x1F, "*Model_Space", 0x22}, std::tuple{0x1B, "*Paper_Space", 0x1E}}) {
            m_out.dxfString(0, "BLOCK_RECORD");
            m_out.dxfHex(5, handle);
            m_out.dxfString(100, "AcDbSymbolTableRecord");
            m_out.dxfString(100, "AcDbBlockTableRecord");
            m_out.dxfString(2, name);
            m_out.dxfHex(340, layout);
        }
        for (std::size_t k = 0; k < dimensions; ++k) {
            m_out.dxfString(0, "BLOCK_RECORD");
            m_out.handle();
            m_out.dxfString(100, "AcDbSymbolTableRecord");
            m_out.dxfString(100, "AcDbBlockTableRecord");
            m_out.dxfString(2, dimensionBlockName(k));
        }
        m_out.tableEnd();
    }

    // What a CAD program shows of a dimension before it draws it anew: its lines, its arrows
    // filled and its measurement, on the dimensions' layer.
    void dimensionBlock(const std::string &name, const DimensionDrawing &dimension)
    {
        // Flag 1: an anonymous block, as a dimension's geometry is.
        m_dxf.writeBlock(m_out, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
        for (const CamProfile::Segment &segment : dimension.lines)
            line(Dimensions, segment);
        for (const std::array<PlanePoint, 3> &arrow : dimension.arrows)
            m_dxf.writeSolid(m_out,
                             DL_SolidData(arrow[0].x, arrow[0].y, 0, arrow[1].x, arrow[1].y, 0,
                                          arrow[2].x, arrow[2].y, 0, arrow[2].x, arrow[2].y, 0),
                             attributes(Dimensions));
        // Centred on the middle of its baseline.
        const PlanePoint at = dimension.textAt;
        m_dxf.writeText(m_out,
                        DL_TextData(at.x, at.y, 0, at.x, at.y, 0, DimensionTextHeight, 1.0, 0, 1, 0,
                                    ansi(dimension.text), "Standard",
                                    dimension.textAngleDegrees * std::numbers::pi / 180),
                        attributes(Dimensions));
        m_dxf.writeEndBlock(m_out, name);
    }

    DL_Dxf m_dxf;
    MemoryWriter &m_out;
};

} // namespace

QByteArray dxf(const CamProfile::Drawing &drawing)
{
    const std::vector<DimensionDrawing> dimensions = dimensionsOf(drawing);
    const Extents extents = extentsOf(drawing, dimensions);
    const Caption caption(drawing, extents);
    MemoryWriter out;
    Writer writer(out);
    writer.header(extents, caption);
    writer.tables(dimensions);

    out.sectionEntities();
    writer.polyline(Profile, drawing.profile, true);
    writer.polyline(CentreCurve, drawing.centreCurve, true);
    for (const std::vector<PlanePoint> &stretch : drawing.undercut)
        writer.polyline(Undercut, stretch, false);
    writer.circle(BaseCircle, drawing.baseCircle);
    for (const CamProfile::Segment &line : drawing.centreLines)
        writer.line(Axes, line);
    // The centre mark is too small for a dash: drawn solid.
    writer.circle(Axes, drawing.centreMark, "CONTINUOUS");
    writer.line(Axes, drawing.followerAxis);
    if (drawing.hasRoller)
        writer.circle(Roller, drawing.roller);

    // In the order of dimensionsOf, each with its block.
    std::size_t block = 0;
    writer.radialDimension(drawing.radiusDimension, block++);
    if (drawing.hasOffsetDimension)
        writer.linearDimension(drawing.offsetDimension, block++);
    if (drawing.strokeDimension.length() > 0)
        writer.linearDimension(drawing.strokeDimension, block++);

    writer.polyline(Notes, drawing.rotation.arc, false);
    for (const CamProfile::Segment &stroke : drawing.rotation.head)
        writer.line(Notes, stroke);
    writer.text(Notes, drawing.rotation.label.x, drawing.rotation.label.y, QStringLiteral("ω"), 4);
    for (qsizetype k = 0; k < caption.lines.size(); ++k)
        writer.text(Notes, caption.left, caption.baseline(k), caption.lines[k]);
    out.sectionEnd();
    writer.end();
    return out.bytes();
}

} // namespace CamDrawing
