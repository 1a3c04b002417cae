/*
 * Builds shape and group records from drawing elements, with each read method starting on the
 * element's start tag. Attributes are read first, because the walk through the content moves the
 * reader off that tag. readShape picks the method by local name; readGroup collects members,
 * recursing through readGroupMember for nested groups, and joins their boxes into its own. The
 * methods share tableIsEmpty_, which they clear but do not set: a custom shape clears it only for
 * certain geometry types, the other kinds as soon as they are read.
 */
#include "import/ods/shapes/OdsShapeReader.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsValueParsers.h"
#include "import/ods/numbers/OdsElementContent.h"
#include "xml2/XmlReader.h"

namespace tabra::ods {

namespace {

// A length attribute in millimetres; 0 when absent or unreadable.
core::Numeric lengthOf(xml2::IXmlReader& reader, std::u16string_view name)
{
    std::u16string text;
    if (!reader.getAttribute(name, text)) return core::Numeric();
    // Absent, unreadable and true zero lengths look the same to the caller; where presence
    // matters, hasAnyAttribute has to be asked as well.
    return parseLength(text).value_or(core::Numeric());
}

// Tells presence apart from a zero length. The value itself is dropped, and the search stops at
// the first name found.
bool hasAnyAttribute(xml2::IXmlReader& reader, std::initializer_list<std::u16string_view> names)
{
    std::u16string value;
    return std::any_of(names.begin(), names.end(), [&](std::u16string_view name) { return reader.getAttribute(name, value); });
}

// Fills what all shape kinds share. Texts are kept as written and are empty when absent; only the
// two end offsets are converted to lengths here.
void readCommonAttributes(xml2::IXmlReader& reader, OdsShapeAttributes& attributes)
{
    attributes.captionId = odsAttribute(reader, u"draw:caption-id");
    attributes.classNames = odsAttribute(reader, u"draw:class-names");
    attributes.id = odsAttribute(reader, u"draw:id");
    attributes.layer = odsAttribute(reader, u"draw:layer");
    attributes.name = odsAttribute(reader, u"draw:name");
    attributes.styleName = odsAttribute(reader, u"draw:style-name");
    attributes.textStyleName = odsAttribute(reader, u"draw:text-style-name");
    attributes.transform = odsAttribute(reader, u"draw:transform");
    attributes.zIndex = odsAttribute(reader, u"draw:z-index");
    attributes.endCellAddress = odsAttribute(reader, u"table:end-cell-address");
    attributes.tableBackground = odsAttribute(reader, u"table:table-background");
    attributes.endX = lengthOf(reader, u"table:end-x");
    attributes.endY = lengthOf(reader, u"table:end-y");
}

// The common attributes with the shape's position and size.
void readBoxAttributes(xml2::IXmlReader& reader, OdsShapeAttributes& attributes)
{
    readCommonAttributes(reader, attributes);
    attributes.x = lengthOf(reader, u"svg:x");
    attributes.y = lengthOf(reader, u"svg:y");
    attributes.width = lengthOf(reader, u"svg:width");
    attributes.height = lengthOf(reader, u"svg:height");
}

// The paragraphs of the shape's content; handle reads the other children it knows and answers
// whether it did.
template <class Handle>
void readContent(xml2::IXmlReader& reader, OdsParagraphList& paragraphs, Handle handle)
{
    OdsElementContent content(reader);
    // The order of the tests matters: readChild consumes paragraphs and lists, handle sees only
    // what readChild refused, and passOver takes the rest. A handle that answers false must leave
    // the reader unmoved, or passOver would skip the wrong node.
    while (content.next())
        if (content.isStart() && !paragraphs.readChild(reader) && !handle()) content.passOver();
}

void readParagraphsOnly(xml2::IXmlReader& reader, OdsParagraphList& paragraphs)
{
    // A handle that refuses everything leaves only paragraphs, headings and lists to be read;
    // other children are passed over with their subtrees.
    readContent(reader, paragraphs, [] { return false; });
}

RefPtr<OdsImageRecord> readImage(xml2::IXmlReader& reader)
{
    RefPtr<OdsImageRecord> image = makeRef<OdsImageRecord>();
    image->filterName = odsAttribute(reader, u"draw:filter-name");
    image->actuate = odsAttribute(reader, u"xlink:actuate");
    image->href = odsAttribute(reader, u"xlink:href");
    image->show = odsAttribute(reader, u"xlink:show");
    image->type = odsAttribute(reader, u"xlink:type");
    image->xmlId = odsAttribute(reader, u"xml:id");
    // Reading the content moves the reader away from the image's start tag, so it has to come
    // after the last attribute.
    readParagraphsOnly(reader, image->paragraphs);
    return image;
}

// The size limits and the corner radius stay as text, unlike a shape's width and height, so
// whoever uses them has to parse them.
RefPtr<OdsTextBoxRecord> readTextBox(xml2::IXmlReader& reader)
{
    RefPtr<OdsTextBoxRecord> box = makeRef<OdsTextBoxRecord>();
    box->chainNextName = odsAttribute(reader, u"draw:chain-next-name");
    box->cornerRadius = odsAttribute(reader, u"draw:corner-radius");
    box->maxHeight = odsAttribute(reader, u"fo:max-height");
    box->maxWidth = odsAttribute(reader, u"fo:max-width");
    box->minHeight = odsAttribute(reader, u"fo:min-height");
    box->minWidth = odsAttribute(reader, u"fo:min-width");
    box->textId = odsAttribute(reader, u"text:id");
    readParagraphsOnly(reader, box->paragraphs);
    return box;
}

// Widens the group's box to cover one more box: a left of 10 and right of 20 joined with 5 and 12
// give 5 and 20. hasGeometry records that at least one box went in, which the parent group checks
// before using the result.
void takeIn(OdsGroupRecord& group, const OdsBox& box)
{
    group.box.left = std::min(group.box.left, box.left);
    group.box.top = std::min(group.box.top, box.top);
    group.box.right = std::max(group.box.right, box.right);
    group.box.bottom = std::max(group.box.bottom, box.bottom);
    group.hasGeometry = true;
}

// The box of a member by its attributes, for the reader on its start tag: the ends of a line
// (svg:x1 to svg:y2), or else a position and size; none for an element with neither (a title, a
// description, an event listener).
std::optional<OdsBox> memberBox(xml2::IXmlReader& reader)
{
    // One line attribute is enough to treat the member as a line; ends that are missing count as
    // 0.
    if (hasAnyAttribute(reader, {u"svg:x1", u"svg:y1", u"svg:x2", u"svg:y2"})) {
        const core::Numeric x1 = lengthOf(reader, u"svg:x1"), y1 = lengthOf(reader, u"svg:y1");
        const core::Numeric x2 = lengthOf(reader, u"svg:x2"), y2 = lengthOf(reader, u"svg:y2");
        // A line may run in either direction, so the ends are sorted: x1 = 30 and x2 = 10 give
        // left 10 and right 30.
        return OdsBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    if (!hasAnyAttribute(reader, {u"svg:x", u"svg:y", u"svg:width", u"svg:height"})) return std::nullopt;
    const core::Numeric x = lengthOf(reader, u"svg:x"), y = lengthOf(reader, u"svg:y");
    // The far edges are position plus size: x = 10 with a width of 25 gives right 35. With only a
    // size present, the box starts at 0.
    return OdsBox{x, y, x + lengthOf(reader, u"svg:width"), y + lengthOf(reader, u"svg:height")};
}

// The record held as a shape record.
template <class Record>
RefPtr<OdsShapeRecord> asShape(const RefPtr<Record>& record)
{
    return RefPtr<OdsShapeRecord>(record.get());
}

}  // namespace

// Null means the element is no shape known here and the reader has not moved, so the caller still
// has to read or skip it. A group is answered with null too and goes through readGroup instead.
RefPtr<OdsShapeRecord> OdsShapeReader::readShape(xml2::IXmlReader& reader)
{
    const std::u16string_view name = reader.localName();
    if (name == u"frame") return asShape(readFrame(reader));
    if (name == u"rect") return asShape(readRect(reader));
    if (name == u"ellipse") return asShape(readEllipse(reader));
    if (name == u"line") return asShape(readLine(reader));
    if (name == u"custom-shape") return asShape(readCustomShape(reader));
    return nullptr;
}

RefPtr<OdsFrameRecord> OdsShapeReader::readFrame(xml2::IXmlReader& reader)
{
    tableIsEmpty_ = false;
    RefPtr<OdsFrameRecord> frame = makeRef<OdsFrameRecord>();
    readBoxAttributes(reader, frame->attributes);
    frame->copyOf = odsAttribute(reader, u"draw:copy-of");
    frame->relHeight = odsAttribute(reader, u"style:rel-height");
    frame->relWidth = odsAttribute(reader, u"style:rel-width");
    // A frame's image and text box are read here, next to paragraphs directly inside the frame.
    // Each has a single place in the record, so a later one replaces an earlier one.
    readContent(reader, frame->paragraphs, [&] {
        if (reader.localName() == u"image") frame->image = readImage(reader);
        else if (reader.localName() == u"text-box") frame->textBox = readTextBox(reader);
        else return false;
        return true;
    });
    return frame;
}

// The corner radii are kept as text, while position and size are converted to lengths.
RefPtr<OdsRectRecord> OdsShapeReader::readRect(xml2::IXmlReader& reader)
{
    tableIsEmpty_ = false;
    RefPtr<OdsRectRecord> rect = makeRef<OdsRectRecord>();
    readBoxAttributes(reader, rect->attributes);
    rect->cornerRadius = odsAttribute(reader, u"draw:corner-radius");
    rect->rx = odsAttribute(reader, u"svg:rx");
    rect->ry = odsAttribute(reader, u"svg:ry");
    readParagraphsOnly(reader, rect->paragraphs);
    return rect;
}

// Angles, centre and radii are kept as text beside the box attributes; neither form is worked out
// from the other here.
RefPtr<OdsEllipseRecord> OdsShapeReader::readEllipse(xml2::IXmlReader& reader)
{
    tableIsEmpty_ = false;
    RefPtr<OdsEllipseRecord> ellipse = makeRef<OdsEllipseRecord>();
    readBoxAttributes(reader, ellipse->attributes);
    ellipse->endAngle = odsAttribute(reader, u"draw:end-angle");
    ellipse->ellipseKind = odsAttribute(reader, u"draw:kind");
    ellipse->startAngle = odsAttribute(reader, u"draw:start-angle");
    ellipse->cx = odsAttribute(reader, u"svg:cx");
    ellipse->cy = odsAttribute(reader, u"svg:cy");
    ellipse->rx = odsAttribute(reader, u"svg:rx");
    ellipse->ry = odsAttribute(reader, u"svg:ry");
    readParagraphsOnly(reader, ellipse->paragraphs);
    return ellipse;
}

RefPtr<OdsLineRecord> OdsShapeReader::readLine(xml2::IXmlReader& reader)
{
    tableIsEmpty_ = false;
    RefPtr<OdsLineRecord> line = makeRef<OdsLineRecord>();
    // A line has no position and size of its own, so the box attributes are not read.
    readCommonAttributes(reader, line->attributes);
    // The ends keep their written order and with it the line's direction; only memberBox sorts
    // them, for the group's box.
    line->x1 = lengthOf(reader, u"svg:x1");
    line->y1 = lengthOf(reader, u"svg:y1");
    line->x2 = lengthOf(reader, u"svg:x2");
    line->y2 = lengthOf(reader, u"svg:y2");
    readParagraphsOnly(reader, line->paragraphs);
    return line;
}

// Does not clear tableIsEmpty_ at the start as the other shapes do: a custom shape without a
// geometry, or with a type other than the two tested below, leaves the flag as it was.
RefPtr<OdsCustomShapeRecord> OdsShapeReader::readCustomShape(xml2::IXmlReader& reader)
{
    RefPtr<OdsCustomShapeRecord> shape = makeRef<OdsCustomShapeRecord>();
    readBoxAttributes(reader, shape->attributes);
    shape->data = odsAttribute(reader, u"draw:data");
    shape->engine = odsAttribute(reader, u"draw:engine");
    readContent(reader, shape->paragraphs, [&] {
        if (reader.localName() != u"enhanced-geometry") return false;
        // Only the type is read: equations, handles and the other children are passed over.
        shape->geometry = OdsEnhancedGeometry{odsAttribute(reader, u"draw:type")};
        // The type has to be read before the skip below, which moves the reader past the geometry
        // element.
        if (shape->geometry->type == u"rectangle" || shape->geometry->type == u"ellipse") tableIsEmpty_ = false;
        reader.skip();
        return true;
    });
    return shape;
}

// Reads a group with its members. The depth is checked before anything else, since readGroup and
// readGroupMember call each other once per nesting level and the limit bounds that recursion.
RefPtr<OdsGroupRecord> OdsShapeReader::readGroup(xml2::IXmlReader& reader, int depth)
{
    if (depth > kMaxGroupDepth) raiseWrongFormat(kLineTooDeep, u"drawing groups nested too deeply");
    // The flag is cleared for the group itself, so even a group without members counts.
    tableIsEmpty_ = false;
    RefPtr<OdsGroupRecord> group = makeRef<OdsGroupRecord>();
    group->captionId = odsAttribute(reader, u"draw:caption-id");
    group->classNames = odsAttribute(reader, u"draw:class-names");
    group->id = odsAttribute(reader, u"draw:id");
    group->name = odsAttribute(reader, u"draw:name");
    group->styleName = odsAttribute(reader, u"draw:style-name");
    group->zIndex = odsAttribute(reader, u"draw:z-index");
    group->endCellAddress = odsAttribute(reader, u"table:end-cell-address");
    group->tableBackground = odsAttribute(reader, u"table:table-background");
    // The group's own position is stored but does not enter its box, which grows from the members
    // alone.
    group->x = lengthOf(reader, u"svg:x");
    group->y = lengthOf(reader, u"svg:y");
    group->endX = lengthOf(reader, u"table:end-x");
    group->endY = lengthOf(reader, u"table:end-y");
    OdsElementContent content(reader);
    while (content.next())
        if (content.isStart()) readGroupMember(reader, *group, depth);
    return group;
}

// A member shape or nested group is read and its box taken in; any other element with a
// geometry only widens the box.
void OdsShapeReader::readGroupMember(xml2::IXmlReader& reader, OdsGroupRecord& group, int depth)
{
    if (reader.localName() == u"g") {
        // The inner group is read to its end first, because its box is complete only then. Without
        // geometry it leaves the outer box alone but is still kept. Groups and shapes go to
        // separate lists, so their order relative to each other is not kept.
        RefPtr<OdsGroupRecord> inner = readGroup(reader, depth + 1);
        if (inner->hasGeometry) takeIn(group, inner->box);
        group.groups.push_back(std::move(inner));
        return;
    }
    // The box must be taken before readShape or skip, as both move the reader off the start tag
    // that holds the attributes.
    const std::optional<OdsBox> box = memberBox(reader);
    if (RefPtr<OdsShapeRecord> shape = readShape(reader)) group.shapes.push_back(std::move(shape));
    else reader.skip();
    // This also runs for skipped elements, so a member of a kind that is not read still counts
    // towards the group's extent.
    if (box) takeIn(group, *box);
}

}  // namespace tabra::ods
