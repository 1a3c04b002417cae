/*
 * Turns one anchor's parsed records into document drawings and inserts them in the sheet. A shape,
 * picture or group first becomes a drawing with a format: style colours go in first, the object's
 * own fill and line are laid over them, and a shape's text becomes a second drawing grouped with
 * it. The anchor is then turned into cell corners, which also grow the sheet's extent, and the
 * insertion comes last. Group members take the same shape and picture paths but are placed in
 * units of their group instead of cells. The colour, font and format pools and the sheet's outcome
 * are shared through DrawingSheet.
 */
#include "import/xlsx/drawing/DrawingConversion.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Value.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxLimits.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/excel/DrawingLineDash.h"
#include "model/excel/DrawingOutline.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::xlsx {

namespace {

using excel::leadingWhole;

// Document pattern codes and drawing line types.
constexpr uint32_t kNoPattern = 255;
// Lies just past the codes 1 to 17 of the preset table, so it can stand for a preset the table
// does not hold.
constexpr uint32_t kUnknownPattern = 18;
constexpr uint32_t kNoLine = 0, kSolidLine = 1;
constexpr int64_t kEmuPerPoint = 12700;
// From this compatibility version on, a text of blanks makes no text drawing.
constexpr int32_t kBlankTextsDropVersion = 80314;

struct Geometry {
    uint32_t type;
    bool rectangle;  // its text keeps its own alignment
};

// The names are matched exactly, so an empty or other preset gives none and the shape makes no
// drawing. A polygon takes the rectangle's drawing type but not its flag, so its text is centred
// like an ellipse's.
std::optional<Geometry> geometryOf(std::u16string_view prst)
{
    if (prst == u"rect") return Geometry{kRectangleDrawing, true};
    if (prst == u"ellipse") return Geometry{kEllipseDrawing, false};
    if (prst == u"line") return Geometry{kLineDrawing, false};
    if (prst == u"polygon") return Geometry{kRectangleDrawing, false};
    return std::nullopt;
}

// Many presets share one code: "pct50" and "pct30" both give 2. A name that is not in the table
// gives kUnknownPattern, which the callers test for and do not store in a format.
uint32_t patternFromPreset(std::u16string_view name)
{
    static const std::pair<std::u16string_view, uint32_t> kPatterns[] = {
        {u"pct70", 1}, {u"pct75", 1}, {u"pct80", 1}, {u"pct90", 1}, {u"pct30", 2}, {u"pct40", 2}, {u"pct50", 2}, {u"pct60", 2},
        {u"pct5", 3}, {u"pct10", 3}, {u"pct20", 3}, {u"pct25", 3}, {u"divot", 3}, {u"diagBrick", 4}, {u"horzBrick", 4},
        {u"weave", 5}, {u"plaid", 5}, {u"shingle", 5}, {u"ltVert", 6}, {u"vert", 6}, {u"dkVert", 6}, {u"dashVert", 6},
        {u"ltHorz", 7}, {u"horz", 7}, {u"dkHorz", 7}, {u"dashHorz", 7}, {u"zigZag", 7}, {u"wave", 7}, {u"dnDiag", 8},
        {u"upDiag", 9}, {u"smCheck", 10}, {u"lgCheck", 10}, {u"trellis", 11}, {u"dkDnDiag", 12}, {u"dkUpDiag", 13},
        {u"ltDnDiag", 14}, {u"dashUpDiag", 14}, {u"ltUpDiag", 15}, {u"dashDnDiag", 15}, {u"dotGrid", 16}, {u"dotDmnd", 16},
        {u"smGrid", 16}, {u"lgGrid", 16}, {u"openDmnd", 16}, {u"solidDmnd", 16}, {u"smConfetti", 17}, {u"lgConfetti", 17},
        {u"sphere", 17}};
    for (const auto& [preset, code] : kPatterns)
        if (preset == name) return code;
    return kUnknownPattern;
}

// The two spellings of a true XML Schema boolean. An absent attribute is an empty text here and so
// counts as not set.
bool isSet(std::u16string_view flag) { return flag == u"1" || flag == u"true"; }

// An empty text is blank too, since all_of holds for an empty range. Tabs and other white space
// count as content.
bool isBlank(const std::u16string& text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\n'; });
}

// Works on one sheet and keeps nothing of its own but the reference to it, so the DrawingSheet
// must outlive the converter. Results go to the document and to the sheet's outcome.
class Converter {
public:
    explicit Converter(DrawingSheet& sheet) : sheet_(sheet) {}

    void importShape(const Shape& shape, const excel::DrawingAnchor& anchor);
    void importPicture(const Picture& picture, const excel::DrawingAnchor& anchor);
    void importGroup(const GroupShape& group, const excel::DrawingAnchor& anchor);

private:
    core::ComPtr<DrawingItem> newDrawing(uint32_t type);
    // The colour's index in the document's pool; none when it names no colour.
    std::optional<uint32_t> colorIndex(const excel::ColorChoice& color);
    void setColor(CellFormat& format, int property, const excel::ColorChoice& color);
    void applyFill(CellFormat& format, const ShapeProperties& properties);
    CellFormat shapeFormat(const Shape& shape);
    CellFormat pictureFormat(const Picture& picture);
    void setLine(CellFormat& format, uint32_t type, int64_t width);
    // The shape's drawing, with its text as a group [shape, text]; none for a geometry that makes none.
    core::ComPtr<DrawingItem> shapeDrawing(const Shape& shape, const CellFormat& format);
    core::ComPtr<DrawingItem> textDrawing(const TextBody& body, int32_t styleTextColor, bool rectangle);
    core::ComPtr<DrawingItem> pictureDrawing(const Picture& picture);
    // The group's drawing with its members placed in its own coordinate space.
    core::ComPtr<DrawingItem> groupDrawing(const GroupShape& group);
    // The anchor's area at document rows, the sheet's extent grown to cover it.
    std::optional<CellArea> sheetArea(const excel::DrawingAnchor& anchor);
    void insert(DrawingItem& drawing)
    {
        sheet_.document.insertDrawing(&drawing, nullptr, true);
        sheet_.outcome.empty = false;
    }

    DrawingSheet& sheet_;
};

core::ComPtr<DrawingItem> Converter::newDrawing(uint32_t type)
{
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(&sheet_.document, type);
    return drawing;
}

std::optional<uint32_t> Converter::colorIndex(const excel::ColorChoice& color)
{
    // Theme colours are looked up through the callback because the colour record holds just a
    // slot; the workbook's colours know its value.
    const std::optional<uint32_t> rgb = color.resolve([&](uint32_t slot) {
        return sheet_.colors.rgbOf(excel::StyleColor{excel::StyleColor::Kind::Theme, slot, 0});
    });
    if (!rgb) return std::nullopt;
    // The value is packed as 0xRRGGBB and each cast keeps the low byte: 0x1F497D gives red 31,
    // green 73 and blue 125. A negative index from the pool is passed on as no colour.
    const int32_t index = sheet_.document.addColor(core::Color(uint8_t(*rgb >> 16), uint8_t(*rgb >> 8), uint8_t(*rgb)));
    return index >= 0 ? std::optional<uint32_t>(uint32_t(index)) : std::nullopt;
}

// A colour that cannot be resolved leaves the property untouched. The layering relies on this: a
// style's colour set earlier stays when the object's own colour yields nothing.
void Converter::setColor(CellFormat& format, int property, const excel::ColorChoice& color)
{
    if (const std::optional<uint32_t> index = colorIndex(color)) format.setProperty(property, *index);
}

// The fill of a shape, picture or group: none (nothing painted), a solid colour, a pattern or
// the first colour of a gradient; a picture fill or none given leaves the format as it is.
void Converter::applyFill(CellFormat& format, const ShapeProperties& properties)
{
    if (properties.noFill) {
        // The back colour may already hold the style's fill, so it has to be removed as well as
        // the pattern switched off.
        format.resetProperty(kPropBackColor);
        format.setProperty(kPropPattern, kNoPattern);
    } else if (properties.kinds & FillKinds::Solid) {
        setColor(format, kPropBackColor, properties.solidFill);
    } else if (properties.kinds & FillKinds::Pattern) {
        const uint32_t pattern = patternFromPreset(properties.pattFill.prst);
        // An unknown preset sets no pattern, yet its two colours are still taken, so the shape
        // keeps at least its background colour.
        if (pattern != kUnknownPattern) format.setProperty(kPropPattern, pattern);
        setColor(format, kPropPatternColor, properties.pattFill.fgClr);
        setColor(format, kPropBackColor, properties.pattFill.bgClr);
    } else if ((properties.kinds & FillKinds::Gradient) && !properties.gsLst.empty()) {
        setColor(format, kPropBackColor, properties.gsLst.front().color);
    }
}

void Converter::setLine(CellFormat& format, uint32_t type, int64_t width)
{
    // The width is brought into 0 to 65535 before it is narrowed; a negative width becomes 0 and a
    // huge one 65535 instead of wrapping round.
    const uint32_t held = uint32_t(std::clamp<int64_t>(width, 0, 0xFFFF));
    excel::setDrawingOutline(format, sheet_.document, core::Y4Line(type, held, core::kDrawingLineStyleClass));
}

// The width in whole points, halves rounded up: 9525 EMU is 0.75 points and gives 1, 19050 EMU is
// 1.5 points and gives 2. A line without a width gets the caller's default, 2 for shapes and 1 for
// pictures.
int64_t lineWidthOf(const LineProperties& line, int64_t absent)
{
    if (line.w.empty()) return absent;
    return int64_t(std::floor(double(leadingWhole(line.w)) / kEmuPerPoint + 0.5));
}

// Hands set the line's colour: of its solid fill, its pattern's foreground or its first gradient
// stop; nothing when it has none.
void applyLineColor(const LineProperties& line, const std::function<void(const excel::ColorChoice&)>& set)
{
    if (line.kinds & FillKinds::Solid)
        set(line.solidFill);
    else if (line.kinds & FillKinds::Pattern)
        set(line.pattFill.fgClr);
    else if ((line.kinds & FillKinds::Gradient) && !line.gsLst.empty())
        set(line.gsLst.front().color);
}

CellFormat Converter::shapeFormat(const Shape& shape)
{
    CellFormat format;
    const ShapeStyle* style = shape.style ? &*shape.style : nullptr;
    // A fill reference of index 0 stands for no fill.
    if (style && style->fillRef.present && leadingWhole(style->fillRef.idx) != 0) setColor(format, kPropBackColor, style->fillRef.color);
    // The style's colours are only a base. They have to be set before the shape's own fill and
    // line, which overwrite them where they name a colour.
    if (style && style->lnRef.present) setColor(format, kPropBorderColor, style->lnRef.color);
    if (style && style->fontRef.present) setColor(format, kPropTextColor, style->fontRef.color);
    applyFill(format, shape.spPr);
    // A shape without a line element still gets an outline: solid, of width 2, in the style's line
    // colour if that was set above.
    if (!shape.spPr.line) {
        setLine(format, kSolidLine, 2);
        return format;
    }
    const LineProperties& line = *shape.spPr.line;
    // An explicit "no fill" wins over whatever else the line holds, so its colour and dash are not
    // looked at; the width is still kept.
    if (line.noFill) {
        setLine(format, kNoLine, lineWidthOf(line, 2));
        return format;
    }
    // A line's pattern replaces the fill's.
    if ((line.kinds & FillKinds::Pattern) && !(line.kinds & FillKinds::Solid)) {
        const uint32_t pattern = patternFromPreset(line.pattFill.prst);
        if (pattern != kUnknownPattern) format.setProperty(kPropPattern, pattern);
    }
    applyLineColor(line, [&](const excel::ColorChoice& color) { setColor(format, kPropBorderColor, color); });
    setLine(format, excel::drawingLineKindFromDash(line.prstDash), lineWidthOf(line, 2));
    return format;
}

CellFormat Converter::pictureFormat(const Picture& picture)
{
    CellFormat format;
    applyFill(format, picture.spPr);
    // Unlike a shape, a picture without a line element has no outline at all. A line element
    // without a width gives it width 1.
    if (!picture.spPr.line) {
        setLine(format, kNoLine, 0);
        return format;
    }
    const LineProperties& line = *picture.spPr.line;
    applyLineColor(line, [&](const excel::ColorChoice& color) { setColor(format, kPropBorderColor, color); });
    setLine(format, line.noFill ? kNoLine : excel::drawingLineKindFromDash(line.prstDash), lineWidthOf(line, 1));
    return format;
}

core::ComPtr<DrawingItem> Converter::textDrawing(const TextBody& body, int32_t styleTextColor, bool rectangle)
{
    // The compatibility version decides where the line breaks go. Paragraphs "A" and "B" give
    // "A\nB" in the new layout and "A\nB\n" in the old one, where the last paragraph is closed
    // too.
    const bool newLayout = getCompatibilityVersion() >= kBlankTextsDropVersion;
    std::u16string text;
    for (size_t i = 0; i < body.paragraphs.size(); ++i) {
        if (newLayout && i > 0) text += u'\n';
        for (const TextRun& run : body.paragraphs[i].runs) text += run.text;
        if (!newLayout) text += u'\n';
    }
    // The caller takes null as a shape without text and returns the bare shape instead of a group.
    // In the old layout a blank text still makes a text drawing.
    if (newLayout && isBlank(text)) return nullptr;

    CellFormat format;
    if (styleTextColor >= 0) format.setProperty(kPropTextColor, uint32_t(styleTextColor));
    // The text drawing lies over its shape, so it gets neither outline nor pattern of its own.
    setLine(format, kNoLine, 0);
    format.setProperty(kPropPattern, kNoPattern);
    // DrawingML counts angles in 60000ths of a degree; dividing by 6000 leaves tenths of a degree,
    // so 5400000 becomes 900, a quarter turn.
    format.setProperty(kPropTextOrientation, uint32_t(leadingWhole(body.rot) / 6000));
    uint32_t vertical = kAlignTop;
    if (body.anchor == u"ctr") vertical = kAlignMiddle;
    else if (body.anchor == u"b") vertical = kAlignBottom;
    uint32_t horizontal = uint32_t(kAlignLeft);
    core::Y4LogFont font;
    // The whole text has one format, taken from the first run of the first paragraph, with the
    // alignment from that paragraph. Later runs add their characters but not their properties.
    // When the first paragraph has no run, the font stays at its defaults even if a later
    // paragraph has one.
    if (!body.paragraphs.empty()) {
        const TextParagraph& first = body.paragraphs.front();
        if (!first.runs.empty()) {
            const RunProperties& run = first.runs.front().properties;
            // The size is in hundredths of a point and the font height in tenths: 1100, an 11
            // point font, becomes 110.
            if (!run.sz.empty()) font.height = leadingWhole(run.sz) / 10;
            if (isSet(run.i)) font.italic = 1;
            if (!run.u.empty() && run.u != u"none") font.underline = 1;
            if (isSet(run.b)) font.weight = core::kBoldFontWeight;
            if (run.hasLatin) {
                // Both are signed bytes in DrawingML: their low 8 bits are the log font's byte.
                if (!run.charset.empty()) font.charSet = uint8_t(leadingWhole(run.charset));
                if (!run.pitchFamily.empty()) font.pitchAndFamily = uint8_t(leadingWhole(run.pitchFamily));
                // A typeface that begins with a plus, such as "+mn-lt", refers to a theme font and
                // is no face name, so the default face stays.
                if (!run.typeface.empty() && run.typeface.front() != u'+') font.setFaceName(run.typeface);
            }
            // Comes after the style's text colour so that the run's own colour replaces it; an
            // unresolved one leaves the style's in place.
            if (run.hasSolidFill) setColor(format, kPropTextColor, run.solidFill);
        }
        if (first.algn == u"ctr") horizontal = uint32_t(kAlignCenter);
        else if (first.algn == u"r") horizontal = uint32_t(kAlignRight);
        else if (first.algn == u"just") horizontal = uint32_t(kAlignJustify);
    }
    // Catches a size of 0, a negative one and one too small to survive the division by 10, such as
    // 5.
    if (font.height <= 0) font.height = core::kDefaultFontSize;
    format.setProperty(kPropFont, uint32_t(sheet_.document.addFont(core::Font(font))));
    // Only a rectangle aligns its text as the body says; other shapes centre it.
    format.setProperty(kPropHorizontalAlignment, rectangle ? horizontal : uint32_t(kAlignCenter));
    format.setProperty(kPropVerticalAlignment, rectangle ? vertical : kAlignMiddle);

    core::ComPtr<DrawingItem> drawing = newDrawing(kTextDrawing);
    // Without the text interface the drawing is still made and formatted, but holds no text.
    if (sheet_.texts) {
        core::LocalWString local;
        sheet_.texts->setLocalText(local, text);
        drawing->setText(local);
    }
    drawing->getContent().setFormatIndex(uint64_t(sheet_.document.addFormat(format)));
    return drawing;
}

// From the group's origin to its far corner in group units, without offsets. Shape and text both
// get this area, so they cover each other and the group exactly.
const CellArea kWholeGroup{{0, 0, 0, 0}, {kGroupPlaceUnits, kGroupPlaceUnits, 0, 0}};

core::ComPtr<DrawingItem> Converter::shapeDrawing(const Shape& shape, const CellFormat& format)
{
    const std::optional<Geometry> geometry = geometryOf(shape.spPr.prst);
    if (!geometry) return nullptr;
    core::ComPtr<DrawingItem> drawing = newDrawing(geometry->type);
    drawing->getContent().setFormatIndex(uint64_t(sheet_.document.addFormat(format)));
    // A body whose paragraphs hold no run needs no text drawing, so the shape is returned alone.
    if (!shape.txBody || !shape.txBody->hasRun()) return drawing;
    std::optional<uint32_t> styleText;
    if (shape.style && shape.style->fontRef.present) styleText = colorIndex(shape.style->fontRef.color);
    // Colour indexes are not negative, so -1 can stand for a style without a usable text colour.
    core::ComPtr<DrawingItem> text = textDrawing(*shape.txBody, styleText ? int32_t(*styleText) : -1, geometry->rectangle);
    if (!text) return drawing;
    // The caller places whatever is returned here. With a text that is the group, so the shape's
    // position applies to both members at once.
    core::ComPtr<DrawingItem> group = newDrawing(kGroupDrawing);
    drawing->setAnchor(kWholeGroup);
    text->setAnchor(kWholeGroup);
    group->addChild(*drawing);
    group->addChild(*text);
    return group;
}

core::ComPtr<DrawingItem> Converter::pictureDrawing(const Picture& picture)
{
    core::ComPtr<DrawingItem> drawing = newDrawing(kPictureDrawing);
    const auto image = sheet_.images.find(picture.embed);
    // A picture without an id, or with an id that has no image, still becomes a drawing with its
    // place and format; it just gets no picture.
    if (!picture.embed.empty() && image != sheet_.images.end()) {
        try {
            const core::Y4Picture made = core::Y4Picture::fromBytes(image->second);
            drawing->setPictureId(sheet_.document.addPictureFromValue(core::Value(core::create_picture_value(made).get())));
        } catch (const core::Exception&) {
            // An image the picture factory cannot read leaves the drawing without a picture.
        }
    }
    drawing->getContent().setFormatIndex(uint64_t(sheet_.document.addFormat(pictureFormat(picture))));
    return drawing;
}

core::ComPtr<DrawingItem> Converter::groupDrawing(const GroupShape& group)
{
    core::ComPtr<DrawingItem> drawing = newDrawing(kGroupDrawing);
    // The group's fill is not painted by the group drawing itself. It is kept for those member
    // shapes that ask for it.
    CellFormat groupFill;
    applyFill(groupFill, group.grpSpPr);
    const Transform2D& space = group.grpSpPr.xfrm;
    const auto place = [&](DrawingItem& member, const Transform2D& xfrm, bool flips) {
        CellArea rect = childRectInGroup(space, xfrm);
        // A flipped member has its corners exchanged along that axis, so the first column may
        // exceed the second. This tells a line that rises from one that falls.
        if (flips && isSet(xfrm.flipH)) std::swap(rect.first.column, rect.second.column);
        if (flips && isSet(xfrm.flipV)) std::swap(rect.first.row, rect.second.row);
        member.setAnchor(rect);
        drawing->addChild(member);
    };
    for (const Shape& shape : group.shapes) {
        CellFormat format = shapeFormat(shape);
        // Copied over the finished shape format, so the group's fill also wins over a fill from
        // the shape's style. Properties the group's fill does not set keep the shape's values.
        if (shape.spPr.grpFill)
            for (const int property : {kPropPattern, kPropBackColor, kPropPatternColor}) {
                uint32_t value = 0;
                if (groupFill.getProperty(property, value)) format.setProperty(property, value);
            }
        if (core::ComPtr<DrawingItem> member = shapeDrawing(shape, format)) place(*member, shape.spPr.xfrm, true);
    }
    for (const Picture& picture : group.pictures) place(*pictureDrawing(picture), picture.spPr.xfrm, false);
    // Members are added by kind: shapes first, then pictures, then inner groups. The recursion
    // builds an inner group completely before it is placed in this one.
    for (const GroupShape& inner : group.groups) {
        core::ComPtr<DrawingItem> member = groupDrawing(inner);
        // A group in which no member made a drawing is dropped, as importGroup does for the
        // outermost one.
        if (!member->getChildren().empty()) place(*member, inner.grpSpPr.xfrm, false);
    }
    return drawing;
}

std::optional<CellArea> Converter::sheetArea(const excel::DrawingAnchor& anchor)
{
    // Absolute anchors give distances and need the layouter to find their cells. Without it the
    // drawing is still inserted, but gets no anchor and leaves the extent alone.
    if (anchor.kind == excel::DrawingAnchor::Kind::Absolute && !sheet_.layouter) return std::nullopt;
    CellArea area = anchor.toCellArea(sheet_.layouter);
    SheetOutcome& outcome = sheet_.outcome;
    // The extent stays within the sheet however far a corner lies.
    const auto within = [](int32_t at, uint32_t count) { return std::clamp<int32_t>(at, 0, int32_t(count) - 1); };
    // The extent is counted in the sheet's own rows, so this must come before the row offset is
    // added below. Both corners are looked at.
    for (const CellCorner& corner : {area.first, area.second}) {
        outcome.maxColumn = std::max(outcome.maxColumn, within(corner.column, kMaxSheetColumns));
        outcome.lastRow = std::max(outcome.lastRow, within(corner.row, kMaxSheetRows));
    }
    // Summed in 64 bits, so that a far row plus the offset cannot overflow before it is clamped.
    for (CellCorner* corner : {&area.first, &area.second})
        corner->row = int32_t(std::clamp<int64_t>(int64_t{corner->row} + sheet_.rowOffset, 0, INT32_MAX));
    return area;
}

void Converter::importShape(const Shape& shape, const excel::DrawingAnchor& anchor)
{
    core::ComPtr<DrawingItem> drawing = shapeDrawing(shape, shapeFormat(shape));
    // Leaves before sheetArea, so a shape that makes no drawing does not grow the sheet's extent.
    if (!drawing) return;
    if (std::optional<CellArea> area = sheetArea(anchor)) {
        // An offset belongs to its column or row, so the two are exchanged together. When the
        // shape is grouped with its text, the group carries the flipped corners.
        if (isSet(shape.spPr.xfrm.flipH)) std::swap(area->first.column, area->second.column), std::swap(area->first.columnOffset, area->second.columnOffset);
        if (isSet(shape.spPr.xfrm.flipV)) std::swap(area->first.row, area->second.row), std::swap(area->first.rowOffset, area->second.rowOffset);
        drawing->setAnchor(*area);
    }
    insert(*drawing);
}

void Converter::importPicture(const Picture& picture, const excel::DrawingAnchor& anchor)
{
    core::ComPtr<DrawingItem> drawing = pictureDrawing(picture);
    if (const std::optional<CellArea> area = sheetArea(anchor)) drawing->setAnchor(*area);
    insert(*drawing);
}

void Converter::importGroup(const GroupShape& group, const excel::DrawingAnchor& anchor)
{
    // The members are in place before the group is inserted, so that they are numbered with it.
    core::ComPtr<DrawingItem> drawing = groupDrawing(group);
    if (drawing->getChildren().empty()) return;
    if (const std::optional<CellArea> area = sheetArea(anchor)) drawing->setAnchor(*area);
    insert(*drawing);
}

}  // namespace

// With the group's space at 1000 and 4000 wide, a member at 2000 and 1000 wide runs from (2000 -
// 1000) * 10000 / 4000 = 2500 to (3000 - 1000) * 10000 / 4000 = 5000. A member that starts before
// the origin gets negative places.
CellArea childRectInGroup(const Transform2D& space, const Transform2D& child)
{
    const auto share = [](int64_t at, int64_t origin, int64_t extent) -> int32_t {
        if (extent == 0) return 0;
        const double v = std::trunc(double(at - origin) * kGroupPlaceUnits / double(extent));
        // A double outside the range of int32_t has no defined conversion, so the value is clamped
        // first.
        return int32_t(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
    };
    const int64_t x0 = leadingWhole(space.chOffX), y0 = leadingWhole(space.chOffY);
    const int64_t cx0 = leadingWhole(space.chExtCx), cy0 = leadingWhole(space.chExtCy);
    const int64_t x = leadingWhole(child.offX), y = leadingWhole(child.offY);
    const int64_t cx = leadingWhole(child.extCx), cy = leadingWhole(child.extCy);
    return {{share(x, x0, cx0), share(y, y0, cy0), 0, 0}, {share(x + cx, x0, cx0), share(y + cy, y0, cy0), 0, 0}};
}

// Makes at most one top-level drawing, since the three kinds exclude each other here.
void importDrawing(DrawingSheet& sheet, const AnchoredDrawing& drawing)
{
    Converter converter(sheet);
    if (drawing.shape) converter.importShape(*drawing.shape, drawing.anchor);
    else if (drawing.picture) converter.importPicture(*drawing.picture, drawing.anchor);
    else if (drawing.group) converter.importGroup(*drawing.group, drawing.anchor);
}

}  // namespace tabra::xlsx
