/*
 * Reads one anchor of a drawing part into plain records, in a single forward pass over the XML.
 * readAnchor is the entry; it hands child elements to smaller readers, which call one another down
 * to colours and text runs. An element reader is entered with the XML reader on its element's
 * start and leaves it on that element's end, and readChildren depends on this. Numbers and flags
 * stay as text, and marks such as present, kinds and hasLatin record what the XML held, so
 * interpreting them is left to the conversion.
 */
#include "import/xlsx/drawing/DrawingReaders.h"

#include <string>
#include <string_view>

#include "import/xlsx/XlsxErrors.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

namespace {

// Calls onChild with the local name of each child element, the reader on its start; onChild reads
// the child to its end and answers true, or answers false to have it passed over. Returns on the
// entered element's end.
template <class OnChild>
void readChildren(excel::XmlPartReader& part, OnChild&& onChild)
{
    // An end seen here belongs to the entered element, because each child has been read or skipped
    // to its own end. A callback that answers true without having done so would make the loop stop
    // too early or take grandchildren for children.
    while (part.next()) {
        if (part.isEnd()) return;
        // A copy, so that the name stays usable while the callback moves the reader on.
        const std::u16string name(part.localName());
        if (!onChild(name)) part.skip();
    }
}

// The value of the attribute whose name without its prefix is local.
std::u16string attributeByLocalName(excel::XmlPartReader& part, std::u16string_view local)
{
    xml2::IXmlReader& reader = part.reader();
    for (uint32_t i = 0, count = reader.attributeCount(); i < count; ++i) {
        std::u16string_view name = reader.attributeName(i);
        // Namespace declarations are passed over first; otherwise "xmlns:embed" would be cut down
        // to "embed" and match.
        if (name.starts_with(u"xmlns")) continue;
        // Cuts the prefix, so that "r:embed" is found as "embed" whatever prefix the part has
        // bound.
        if (const size_t colon = name.find(u':'); colon != std::u16string_view::npos) name.remove_prefix(colon + 1);
        if (name == local) return std::u16string(reader.attributeValue(i));
    }
    return {};
}

// The attributes are stored in the order of names, so for an RGB triple values 0, 1 and 2 are r, g
// and b. They are read before the children, while the reader is still on the start element.
void readColorValue(excel::XmlPartReader& part, excel::ColorValue& value, std::initializer_list<std::u16string_view> names)
{
    size_t i = 0;
    for (const std::u16string_view name : names) value.values[i++] = part.attribute(name);
    readChildren(part, [&](const std::u16string& name) {
        xml2::IXmlReader& reader = part.reader();
        // A colour's children are its adjustments, kept under their element name with their first
        // attribute: a lumMod with val 75000 is stored as "lumMod", "75000". A child without
        // attributes is not stored.
        if (reader.attributeCount() > 0) value.transforms.set(name, std::u16string(reader.attributeValue(0)));
        return false;
    });
}

// Each of the two colours is wrapped in an element of its own, so readColorChoice is entered on
// fgClr or bgClr and finds the colour as its child.
PatternFillRecord readPatternFill(excel::XmlPartReader& part)
{
    PatternFillRecord fill;
    fill.prst = part.attribute(u"prst");
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"fgClr") fill.fgClr = readColorChoice(part);
        else if (name == u"bgClr") fill.bgClr = readColorChoice(part);
        else return false;
        return true;
    });
    return fill;
}

// Entered on the gradFill element; what stands beside its stop list, such as the direction, is
// passed over. The stops keep the order of the XML, and the conversion takes the first.
std::vector<GradientStop> readGradientStops(excel::XmlPartReader& part)
{
    std::vector<GradientStop> stops;
    readChildren(part, [&](const std::u16string& name) {
        if (name != u"gsLst") return false;
        readChildren(part, [&](const std::u16string& stop) {
            if (stop != u"gs") return false;
            GradientStop gs;
            gs.pos = part.attribute(u"pos");
            gs.color = readColorChoice(part);
            stops.push_back(std::move(gs));
            return true;
        });
        return true;
    });
    return stops;
}

// Serves shapes and groups. The child offset and extent belong to groups and stay empty for a
// shape. Answering false after the attributes are copied lets readChildren skip the element's
// rest.
Transform2D readTransform(excel::XmlPartReader& part)
{
    Transform2D xfrm;
    xfrm.flipH = part.attribute(u"flipH");
    xfrm.flipV = part.attribute(u"flipV");
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"off") xfrm.offX = part.attribute(u"x"), xfrm.offY = part.attribute(u"y");
        else if (name == u"ext") xfrm.extCx = part.attribute(u"cx"), xfrm.extCy = part.attribute(u"cy");
        else if (name == u"chOff") xfrm.chOffX = part.attribute(u"x"), xfrm.chOffY = part.attribute(u"y");
        else if (name == u"chExt") xfrm.chExtCx = part.attribute(u"cx"), xfrm.chExtCy = part.attribute(u"cy");
        return false;
    });
    return xfrm;
}

// The fills are recorded side by side as bits of kinds, and noFill as a flag apart from them;
// which one counts is decided by the conversion.
LineProperties readLine(excel::XmlPartReader& part)
{
    LineProperties line;
    line.w = part.attribute(u"w");
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"noFill") line.noFill = true;
        else if (name == u"prstDash") line.prstDash = part.attribute(u"val");
        else if (name == u"solidFill") return line.solidFill = readColorChoice(part), line.kinds |= FillKinds::Solid, true;
        else if (name == u"pattFill") return line.pattFill = readPatternFill(part), line.kinds |= FillKinds::Pattern, true;
        else if (name == u"gradFill") return line.gsLst = readGradientStops(part), line.kinds |= FillKinds::Gradient, true;
        return false;
    });
    return line;
}

// spPr and grpSpPr alike.
ShapeProperties readShapeProperties(excel::XmlPartReader& part)
{
    ShapeProperties properties;
    readChildren(part, [&](const std::u16string& name) {
        // The branches that take just a flag or an attribute fall through to the false below,
        // which has the rest of the element skipped. The branches that return true have used a
        // reader that went to the end.
        if (name == u"noFill") properties.noFill = true;
        else if (name == u"grpFill") properties.grpFill = true;
        else if (name == u"prstGeom") properties.prst = part.attribute(u"prst");
        else if (name == u"blipFill") properties.kinds |= FillKinds::Blip;
        else if (name == u"xfrm") return properties.xfrm = readTransform(part), true;
        else if (name == u"ln") return properties.line = readLine(part), true;
        else if (name == u"solidFill") return properties.solidFill = readColorChoice(part), properties.kinds |= FillKinds::Solid, true;
        else if (name == u"pattFill") return properties.pattFill = readPatternFill(part), properties.kinds |= FillKinds::Pattern, true;
        else if (name == u"gradFill") return properties.gsLst = readGradientStops(part), properties.kinds |= FillKinds::Gradient, true;
        return false;
    });
    return properties;
}

ShapeStyle readStyle(excel::XmlPartReader& part)
{
    ShapeStyle style;
    readChildren(part, [&](const std::u16string& name) {
        StyleMatrixRef* ref = name == u"lnRef" ? &style.lnRef : name == u"fillRef" ? &style.fillRef
                            : name == u"effectRef" ? &style.effectRef : name == u"fontRef" ? &style.fontRef : nullptr;
        if (!ref) return false;
        // Tells a reference that was given from one left out, since an absent one would show the
        // same empty index.
        ref->present = true;
        ref->idx = part.attribute(u"idx");
        ref->color = readColorChoice(part);
        return true;
    });
    return style;
}

RunProperties readRunProperties(excel::XmlPartReader& part)
{
    RunProperties run;
    run.b = part.attribute(u"b");
    run.i = part.attribute(u"i");
    run.u = part.attribute(u"u");
    run.sz = part.attribute(u"sz");
    readChildren(part, [&](const std::u16string& name) {
        // The flag is needed because an empty colour record alone would not show whether the run
        // had a fill.
        if (name == u"solidFill") return run.solidFill = readColorChoice(part), run.hasSolidFill = true, true;
        if (name == u"latin") {
            run.hasLatin = true;
            run.typeface = part.attribute(u"typeface");
            run.charset = part.attribute(u"charset");
            run.pitchFamily = part.attribute(u"pitchFamily");
        }
        return false;
    });
    return run;
}

TextParagraph readParagraph(excel::XmlPartReader& part)
{
    TextParagraph paragraph;
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"pPr") {
            paragraph.algn = part.attribute(u"algn");
            return false;
        }
        // A field such as a slide number counts as a run, with the text stored in it. Other
        // children, such as line breaks, are passed over.
        if (name != u"r" && name != u"fld") return false;
        TextRun run;
        readChildren(part, [&](const std::u16string& child) {
            if (child == u"rPr") return run.properties = readRunProperties(part), true;
            // Appended, so that a run with several text elements keeps them all.
            if (child == u"t") return run.text += part.readText(), true;
            return false;
        });
        paragraph.runs.push_back(std::move(run));
        return true;
    });
    return paragraph;
}

TextBody readTextBody(excel::XmlPartReader& part)
{
    TextBody body;
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"bodyPr") {
            body.anchor = part.attribute(u"anchor");
            body.rot = part.attribute(u"rot");
            return false;
        }
        if (name != u"p") return false;
        // A paragraph without runs is kept too, because it stands for an empty line when the
        // conversion joins the text.
        body.paragraphs.push_back(readParagraph(part));
        return true;
    });
    return body;
}

// Style and text body stay unset when their elements are missing, and the conversion tests for
// that. Also used for connectors, which hold their properties in the same elements.
Shape readShape(excel::XmlPartReader& part)
{
    Shape shape;
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"spPr") return shape.spPr = readShapeProperties(part), true;
        if (name == u"style") return shape.style = readStyle(part), true;
        if (name == u"txBody") return shape.txBody = readTextBody(part), true;
        return false;
    });
    return shape;
}

Picture readPicture(excel::XmlPartReader& part)
{
    Picture picture;
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"spPr") return picture.spPr = readShapeProperties(part), true;
        // This is the picture's own blipFill, beside spPr, and holds the image. One inside spPr is
        // just a fill and is merely marked there.
        if (name != u"blipFill") return false;
        readChildren(part, [&](const std::u16string& child) {
            // Holds a relationship id, not the image; the conversion looks it up among the part's
            // images. It stays empty for a blip without an embedded image.
            if (child == u"blip") picture.embed = attributeByLocalName(part, u"embed");
            return false;
        });
        return true;
    });
    return picture;
}

GroupShape readGroup(excel::XmlPartReader& part, int depth)
{
    // Bounds the recursion here, and with it that of the conversion, which goes down the same
    // tree. The outermost group has depth 1, so kMaxGroupDepth levels pass and one more is
    // refused.
    if (depth > kMaxGroupDepth) raiseWrongFormat(kLineGroupDepth, u"groups nested too deep");
    GroupShape group;
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"grpSpPr") group.grpSpPr = readShapeProperties(part);
        else if (name == u"sp") group.shapes.push_back(readShape(part));
        else if (name == u"pic") group.pictures.push_back(readPicture(part));
        else if (name == u"grpSp") group.groups.push_back(readGroup(part, depth + 1));
        else return false;
        return true;
    });
    return group;
}

excel::AnchorMarker readMarker(excel::XmlPartReader& part)
{
    excel::AnchorMarker marker;
    readChildren(part, [&](const std::u16string& name) {
        // Picks the field by element name; other children give null and are passed over. A missing
        // child leaves its field empty.
        std::u16string* field = name == u"col" ? &marker.col : name == u"colOff" ? &marker.colOff
                              : name == u"row" ? &marker.row : name == u"rowOff" ? &marker.rowOff : nullptr;
        if (!field) return false;
        *field = part.readText();
        return true;
    });
    return marker;
}

// The objects of an anchor or of one branch of an mc:AlternateContent in it.
bool readAnchorChild(excel::XmlPartReader& part, const std::u16string& name, AnchoredDrawing& drawing)
{
    if (name == u"sp" || name == u"cxnSp") {
        drawing.shape = readShape(part);
    } else if (name == u"pic") {
        drawing.picture = readPicture(part);
    } else if (name == u"grpSp") {
        drawing.group = readGroup(part, 1);
    } else if (name == u"AlternateContent") {
        // The first branch that yields an object is taken and the later ones are skipped. If the
        // first holds only a kind not read here, such as a chart's frame, the fallback's picture
        // or shape is used. What a branch requires is not looked at.
        bool taken = false;
        readChildren(part, [&](const std::u16string&) {
            if (taken) return false;
            readChildren(part, [&](const std::u16string& child) { return readAnchorChild(part, child, drawing); });
            taken = drawing.shape || drawing.picture || drawing.group;
            return true;
        });
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Entered on the element around the colour, such as solidFill or fgClr. The kinds bits tell which
// of the six forms were found; their values stay separate until the colour is resolved.
excel::ColorChoice readColorChoice(excel::XmlPartReader& part)
{
    using Choice = excel::ColorChoice;
    Choice choice;
    readChildren(part, [&](const std::u16string& name) {
        if (name == u"hslClr") readColorValue(part, choice.hsl, {u"hue", u"sat", u"lum"}), choice.kinds |= Choice::Hsl;
        else if (name == u"prstClr") readColorValue(part, choice.preset, {u"val"}), choice.kinds |= Choice::Preset;
        else if (name == u"schemeClr") readColorValue(part, choice.scheme, {u"val"}), choice.kinds |= Choice::Scheme;
        else if (name == u"sysClr") readColorValue(part, choice.system, {u"val", u"lastClr"}), choice.kinds |= Choice::System;
        else if (name == u"scrgbClr") readColorValue(part, choice.scRgb, {u"r", u"g", u"b"}), choice.kinds |= Choice::ScRgb;
        else if (name == u"srgbClr") readColorValue(part, choice.rgb, {u"val"}), choice.kinds |= Choice::Rgb;
        else return false;
        return true;
    });
    return choice;
}

// Asks for runs, not for characters: a run with an empty text counts, and paragraphs without runs
// do not.
bool TextBody::hasRun() const
{
    for (const TextParagraph& paragraph : paragraphs)
        if (!paragraph.runs.empty()) return true;
    return false;
}

AnchoredDrawing readAnchor(excel::XmlPartReader& part)
{
    using Kind = excel::DrawingAnchor::Kind;
    AnchoredDrawing drawing;
    const std::u16string_view kind = part.localName();
    // Settled before the children are read, because it decides which of them count and the name
    // belongs to the reader's present position. Any other element name is taken as a two-cell
    // anchor.
    drawing.anchor.kind = kind == u"oneCellAnchor" ? Kind::OneCell : kind == u"absoluteAnchor" ? Kind::Absolute : Kind::TwoCell;
    readChildren(part, [&](const std::u16string& name) {
        excel::DrawingAnchor& anchor = drawing.anchor;
        if (name == u"from") return anchor.from = readMarker(part), true;
        if (name == u"to" && anchor.kind == Kind::TwoCell) return anchor.to = readMarker(part), true;
        // For one-cell and absolute anchors this gives the size; a two-cell anchor gets its size
        // from its second marker, so an extent there is ignored. Both this and the position go on
        // to readAnchorChild, which answers false for them and so has them skipped.
        if (name == u"ext" && anchor.kind != Kind::TwoCell) anchor.extCx = part.attribute(u"cx"), anchor.extCy = part.attribute(u"cy");
        if (name == u"pos" && anchor.kind == Kind::Absolute) anchor.posX = part.attribute(u"x"), anchor.posY = part.attribute(u"y");
        return readAnchorChild(part, name, drawing);
    });
    return drawing;
}

}  // namespace tabra::xlsx
