/*
 * Builds the cam drawing as DXF text in memory, using dxflib for the records and MemoryWriter for
 * the bytes. Writer puts out the header, then the tables and blocks, then the entities, all into
 * the one MemoryWriter. The order matters: entities refer to layers, line types and the caption's
 * style by the names the tables declare. Texts are encoded just before they are written, and the
 * bytes are taken once the end mark is in.
 */
#include "camdrawing.h"

#include <dl_dxf.h>

#include <QStringEncoder>

#include <cctype>
#include <charconv>
#include <string>

namespace CamDrawing {

namespace {

// The texts of an AutoCAD 2000 drawing are in the code page its header names.
std::string ansi(const QString &text)
{
    // Must stay in step with the ANSI_1251 that header() announces: a reader decodes layer names
    // and caption by that entry, and a Cyrillic letter is one byte here, not two as in UTF-8.
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder(text);
    return bytes.toStdString();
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

private:
    void groupValue(int gc, const std::string &value) const
    {
        // The group code right-aligned in three places, as AutoCAD writes it.
        std::string code = std::to_string(gc);
        // Code 9 gets two spaces and 70 gets one. The test also guards the subtraction, which is
        // unsigned and would wrap round for a four-digit code such as 1001.
        if (code.size() < 3)
            code.insert(0, 3 - code.size(), ' ');
        m_text += code + "\n" + value + "\n";
    }

    // Mutable because the library declares its write functions const, and the overrides have to
    // append here.
    mutable std::string m_text;
};

struct Layer
{
    // Kept in UTF-8 and converted by ansi() wherever it is written.
    const char *name;
    int colour;
    // Has to be one of the names that tables() declares as line types.
    const char *linetype;
};

const Layer Profile{"ПРОФИЛЬ", 7, "CONTINUOUS"};
const Layer CentreCurve{"ЦЕНТРОВАЯ", 1, "DASHDOT"};
const Layer BaseCircle{"ОКРУЖНОСТЬ", 8, "DASHED"};
const Layer Axes{"ОСИ", 5, "CONTINUOUS"};
const Layer Roller{"РОЛИК", 5, "CONTINUOUS"};
// The layer table is written from this list, so a new layer must be added here as well, or its
// entities would name a layer without a record.
const Layer Layers[] = {Profile, CentreCurve, BaseCircle, Axes, Roller};

// The height of the caption's letters, in millimetres, and their style.
constexpr double TextHeight = 1.0;
// Used both for the style record and for each caption line; the two must agree for the text to
// find its font.
const char *const CaptionStyle = "OpenGostTypeA-Regular";

class Writer
{
public:
    // Keeps only a reference, so the output must outlive the Writer.
    explicit Writer(DL_WriterA &out) : m_out(out) {}

    void header(const CamProfile::Drawing &drawing)
    {
        // The library leaves the header section open after its own variables, which lets more be
        // added before sectionEnd(). Each is a name under code 9 followed by its value.
        m_dxf.writeHeader(m_out);
        m_out.dxfString(9, "$DWGCODEPAGE");
        m_out.dxfString(3, "ANSI_1251");
        m_out.dxfString(9, "$INSUNITS");
        // Unit code 4 is millimetres; the 1 under $MEASUREMENT below selects metric.
        m_out.dxfInt(70, 4);
        m_out.dxfString(9, "$MEASUREMENT");
        m_out.dxfInt(70, 1);
        m_out.dxfString(9, "$EXTMIN");
        m_out.dxfReal(10, drawing.lowerLeft.x);
        // Room for the caption under the drawing: baselines lie 2 and 3.6 below the corner for two
        // lines, within the 4 allowed here. A longer caption needs a larger allowance.
        m_out.dxfReal(20, drawing.lowerLeft.y - 4 * TextHeight);
        m_out.dxfReal(30, 0);
        m_out.dxfString(9, "$EXTMAX");
        m_out.dxfReal(10, drawing.upperRight.x);
        m_out.dxfReal(20, drawing.upperRight.y);
        m_out.dxfReal(30, 0);
        m_out.sectionEnd();
    }

    void tables()
    {
        m_out.sectionTables();
        m_dxf.writeVPort(m_out);

        // Positive lengths are dashes, negative ones gaps and zero a dot. The element count and
        // the total length passed below must match: 1.5 + 0.75 = 2.25 for two elements, 3 + 0.75 +
        // 0 + 0.75 = 4.5 for four.
        double dashed[] = {1.5, -0.75};
        double dashDot[] = {3.0, -0.75, 0.0, -0.75};
        // The count announced must follow the number of records written before tableEnd(); the
        // same holds for the styles and application names.
        m_out.tableLinetypes(5);
        m_dxf.writeLinetype(m_out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        m_dxf.writeLinetype(m_out,
                            DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 2.25, dashed));
        m_dxf.writeLinetype(m_out,
                            DL_LinetypeData("DASHDOT", "Dash dot __ . __ .", 0, 4, 4.5, dashDot));
        m_out.tableEnd();

        // Layer 0 holds the caption, in lines of 0,13 mm; the drawing's lines are 0,25 mm.
        m_out.tableLayers(int(std::size(Layers)) + 1);
        m_dxf.writeLayer(m_out, DL_LayerData("0", 0),
                         DL_Attributes("", DL_Codes::black, 13, "CONTINUOUS", 1.0));
        for (const Layer &layer : Layers)
            m_dxf.writeLayer(m_out, DL_LayerData(ansi(QString::fromUtf8(layer.name)), 0),
                             DL_Attributes("", layer.colour, 25, layer.linetype, 1.0));
        m_out.tableEnd();

        // The caption's style is named after its font, the GOST drafting letters with Cyrillic,
        // which is how LibreCAD finds it (the font itself stands in the style's extended data,
        // where AutoCAD keeps it).
        m_out.tableStyle(2);
        m_dxf.writeStyle(m_out,
                         DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, TextHeight, "txt", ""));
        m_dxf.writeStyle(m_out, DL_StyleData(CaptionStyle, 0, 0.0, 1.0, 0.0, 0, TextHeight,
                                             CaptionStyle + std::string(".ttf"), ""));
        m_out.tableEnd();

        m_dxf.writeView(m_out);
        m_dxf.writeUcs(m_out);
        m_out.tableAppid(1);
        m_dxf.writeAppid(m_out, "ACAD");
        m_out.tableEnd();
        m_dxf.writeDimStyle(m_out, 1, 1, 1, 1, 1);
        // Unlike the view, UCS and dimension style calls, this one leaves its table open, hence
        // the tableEnd() after it.
        m_dxf.writeBlockRecord(m_out);
        m_out.tableEnd();
        m_out.sectionEnd();

        m_out.sectionBlocks();
        // The same names as the block records just written. The blocks stay empty, as the
        // drawing's lines go straight into the entities section.
        for (const char *block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            m_dxf.writeBlock(m_out, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
            m_dxf.writeEndBlock(m_out, block);
        }
        m_out.sectionEnd();
    }

    void closedLine(const Layer &layer, const std::vector<PlanePoint> &points)
    {
        if (points.empty())
            return;
        // The final 1 marks the line as closed, so the reader joins the last point to the first.
        // The size goes out ahead of the vertices and must equal the number written.
        m_dxf.writePolyline(m_out, DL_PolylineData(int(points.size()), 0, 0, 1), attributes(layer));
        for (const PlanePoint &point : points)
            m_dxf.writeVertex(m_out, DL_VertexData(point.x, point.y, 0, 0));
        m_dxf.writePolylineEnd(m_out);
    }

    void circle(const Layer &layer, const CamProfile::Circle &circle)
    {
        m_dxf.writeCircle(m_out, DL_CircleData(circle.centre.x, circle.centre.y, 0, circle.radius),
                          attributes(layer));
    }

    void line(const Layer &layer, const CamProfile::Segment &segment)
    {
        m_dxf.writeLine(
            m_out, DL_LineData(segment.from.x, segment.from.y, 0, segment.to.x, segment.to.y, 0),
            attributes(layer));
    }

    void text(double x, double y, const QString &text)
    {
        // The position is given twice, as insertion and as alignment point. Layer 0 is the thin
        // one that tables() sets aside for the caption.
        m_dxf.writeText(
            m_out,
            DL_TextData(x, y, 0, x, y, 0, TextHeight, 1.0, 0, 0, 0, ansi(text), CaptionStyle, 0.0),
            DL_Attributes("0", 256, -1, "BYLAYER", 1.0));
    }

    void end() { m_out.dxfEOF(); }

private:
    // The name is encoded exactly as in the layer table, so that both match byte for byte.
    static DL_Attributes attributes(const Layer &layer)
    {
        // Colour, line weight and line type by layer.
        return DL_Attributes(ansi(QString::fromUtf8(layer.name)), 256, -1, "BYLAYER", 1.0);
    }

    DL_Dxf m_dxf;
    DL_WriterA &m_out;
};

} // namespace

QByteArray dxf(const CamProfile::Drawing &drawing)
{
    MemoryWriter out;
    Writer writer(out);
    writer.header(drawing);
    writer.tables();

    out.sectionEntities();
    writer.closedLine(Profile, drawing.profile);
    writer.closedLine(CentreCurve, drawing.centreCurve);
    writer.circle(BaseCircle, drawing.baseCircle);
    for (const CamProfile::Segment &line : drawing.centreLines)
        writer.line(Axes, line);
    writer.circle(Axes, drawing.centreMark);
    writer.line(Axes, drawing.followerAxis);
    if (drawing.hasRoller)
        writer.circle(Roller, drawing.roller);
    // Y grows upwards in DXF, so lines go down by subtraction: from a corner at -50 the baselines
    // are -52, -53.6 and so on.
    double y = drawing.lowerLeft.y - 2 * TextHeight;
    for (const QString &line : CamProfile::caption(drawing)) {
        writer.text(drawing.lowerLeft.x, y, line);
        y -= 1.6 * TextHeight;
    }
    out.sectionEnd();
    writer.end();
    return out.bytes();
}

} // namespace CamDrawing
