// A drawing as the children of a "drawing" element: its type, identifier, format, text, typed
// value, detail parameter and value, placement, sizing, place in the drawing order, nested
// drawings, embedded object and picture; and a picture of the pool as a "picture" element.
#include <string>

#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "core/Value.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoEnumNames.h"
#include "model/zedo/ZedoText.h"
#include "model/zedo/ZedoVersions.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

using Props = ContentRecord;

// Serves both directions, code to name and name to code. An embedded object is written under the
// code its getScriptDrawingType gives, which is why charts and the like have entries beside the
// plain kinds. Control is listed although hasForm turns it down: a control that is read is thus
// recognised first and then refused with its name in the error.
const EnumNameTable& drawingTypes()
{
    static const EnumNameTable table(u"SpreadsheetDocumentDrawingType",
                                     {{kLineDrawing, u"Line"},
                                      {kRectangleDrawing, u"Rectangle"},
                                      {kTextDrawing, u"Text"},
                                      {kObjectDrawing, u"Object"},
                                      {kPictureDrawing, u"Picture"},
                                      {kCommentDrawing, u"Comment"},
                                      {kEllipseDrawing, u"Ellipse"},
                                      {kGroupDrawing, u"Group"},
                                      {kControlDrawing, u"Control"},
                                      {100, u"Chart"},
                                      {101, u"GanttChart"},
                                      {102, u"PivotChart"},
                                      {103, u"Dendrogram"},
                                      {104, u"GeographicalSchema"}});
    return table;
}

// The kinds written and read: controls have no form.
bool hasForm(uint32_t kind) noexcept { return kind != kControlDrawing && kind >= kLineDrawing && kind <= kLastDrawingType; }

// The refusal check, the writer and the reader all ask here, so they agree on which kinds may have
// an "object" element.
bool holdsObject(uint32_t kind) noexcept { return kind == kObjectDrawing || kind == kEmbeddedObjectDrawing; }

// The embedded object of an object drawing as a value; Undefined when the drawing has none.
core::Value objectValueOf(const DrawingItem& drawing)
{
    const core::ComPtr<IUnknown> object = drawing.getDataSource();
    if (!object) return {};
    return core::Value(core::query<core::IValue>(object.get()).get());
}

// Whether the embedded object is a value object of a type with a form.
bool objectHasForm(const DrawingItem& drawing)
{
    const core::Value object = objectValueOf(drawing);
    return object.isObject() && hasValueForm(object);
}

// The kind of a type code read: the scripting types of embedded objects (charts and the like)
// are embedded objects.
uint32_t kindOfTypeCode(int32_t code) noexcept
{
    // Which scripting type it was is not kept: a chart becomes a plain kEmbeddedObjectDrawing, and
    // writeDrawing asks the drawing for its script type again.
    const auto type = static_cast<uint32_t>(code);
    return type >= kChartScriptType && type <= kGeographicalSchemaScriptType ? kEmbeddedObjectDrawing : type;
}

// Ties an element name to one number of the anchor: second picks the end corner instead of the
// begin corner, and field is the member within that corner. Writer and reader walk the same table,
// so a row added here is both written and read.
struct PlacementField {
    std::u16string_view element;
    bool second;
    int32_t CellCorner::*field;
};
// The order of the rows is the order in which the elements are written; reading goes by name. For
// example, "endColumnOffset" has second set and so stands for anchor.second.columnOffset.
constexpr PlacementField kPlacement[] = {
    {u"beginRow", false, &CellCorner::row},          {u"beginRowOffset", false, &CellCorner::rowOffset},
    {u"endRow", true, &CellCorner::row},             {u"endRowOffset", true, &CellCorner::rowOffset},
    {u"beginColumn", false, &CellCorner::column},    {u"beginColumnOffset", false, &CellCorner::columnOffset},
    {u"endColumn", true, &CellCorner::column},       {u"endColumnOffset", true, &CellCorner::columnOffset},
};

// A missing format, or one that does not set the fill type, counts as no parameter. The answer
// decides whether writeDrawing puts the text into "parameter" or "text".
bool showsParameter(const CellFormat* format)
{
    uint32_t fill = 0;
    return format && format->getProperty(kPropFillType, fill) && fill == kFillParameter;
}

}  // namespace

// The size of the order list is taken before the index is appended, so it is the count of entries
// met so far. With first 1, the indexes 7, 3, 7 give 1, 2, 1 and the order becomes 7, 3; an index
// met before keeps its number. When indexes are kept, nothing is recorded and the order stays
// empty.
uint32_t PoolNumbering::number(Numbers& numbers, uint64_t index, uint64_t first)
{
    if (keep_) return static_cast<uint32_t>(index);
    const auto [it, added] = numbers.numbers.try_emplace(index, first + numbers.order.size());
    if (added) numbers.order.push_back(index);
    return static_cast<uint32_t>(it->second);
}

// Format 0 is answered before number is called, so it never enters the order. Index 5, met first,
// becomes 1 in a compacted write and stays 5 otherwise.
uint64_t PoolNumbering::format(uint64_t index) { return keep_ || index == 0 ? index : number(formats_, index, 1); }

// Asking for a number also registers the entry: 9, 4, 9 give 1, 2, 1 and met() then holds 9, 4.
// Ask only for what is to be written, and use met() only once every element that may ask has been
// written.
uint64_t WriteNumbering::numberOf(uint64_t number)
{
    if (number == 0) return 0;
    const auto [it, added] = numbers_.try_emplace(number, order_.size() + 1);
    if (added) order_.push_back(number);
    return it->second;
}

// Walks the drawing and, through the recursion, its nested drawings without writing anything, and
// throws at the first part that has no form. A normal return means that the whole tree passed.
void refuseUnwrittenDrawing(const DrawingItem& drawing)
{
    // A control needs the host's control extension; an embedded object is written as a value of
    // its type, which the ZEDO factory must know.
    const uint32_t kind = drawing.getDrawingType();
    // An object drawing that has no object passes; writeDrawing then leaves its "object" element
    // out.
    const bool objectWithoutForm = holdsObject(kind) && drawing.getDataSource() && !objectHasForm(drawing);
    if (!hasForm(kind) || objectWithoutForm) throwNotImplemented(u"writeZEDO drawing of an object or a control");
    const ContentRecord& content = drawing.getContent();
    // A control or a note refuses the drawing by its mere presence, a typed value or a value only
    // when hasValueForm turns it down. Each value is fetched only after its property is known to
    // be set.
    if (content.hasProperty(Props::kControl) || content.hasProperty(Props::kNote) ||
        (content.hasProperty(Props::kTypedValue) && !hasValueForm(content.getTypedValue().value())) ||
        (content.hasProperty(Props::kValue) && !hasValueForm(content.getValue())))
        throwNotImplemented(u"writeZEDO drawing value");
    for (const core::ComPtr<DrawingItem>& member : drawing.getChildren()) refuseUnwrittenDrawing(*member);
}

// The caller starts and ends the element around these children. Writing has a side effect on the
// target: formats and pictures named here are registered in its numberings, so the lists of
// entries met are complete only after the drawings are done.
void writeDrawing(const WriteTarget& target, const DrawingItem& drawing, uint32_t runningNumber)
{
    xml2::IXmlWriter& writer = target.writer;
    const uint32_t kind = drawing.getDrawingType();
    const ContentRecord& content = drawing.getContent();
    // Has to come before the first element, or a refusal would leave a half-written drawing
    // behind. Nested calls repeat the check for their own part of the tree.
    refuseUnwrittenDrawing(drawing);

    const int32_t compatibility = getCompatibilityVersion();
    // The code written can differ from the kind. An embedded object goes out under its script
    // type, and a comment goes out as Text while the compatibility version is below
    // kCommentTypeVersion, so that it is read back as a text drawing.
    const uint32_t typeCode = kind == kEmbeddedObjectDrawing ? drawing.getScriptDrawingType()
                              : kind == kCommentDrawing && compatibility < kCommentTypeVersion ? kTextDrawing
                                                                                              : kind;
    writeEnumElement(writer, u"drawingType", drawingTypes(), static_cast<int32_t>(typeCode));
    writeNumberElement(writer, u"id", core::Numeric(drawing.getId()));
    writeNumberElement(writer, u"formatIndex", core::Numeric(target.pools.format(content.getFormatIndex())));
    if (content.hasProperty(Props::kText)) {
        // The lookup needs the document's own format index, not the number just written, which can
        // be another one in a compacted write.
        if (showsParameter(target.document.getFormat(content.getFormatIndex())))
            writeTextElement(writer, u"parameter", content.getTextString());
        else
            target.serializer.writeMultilingual(writer, ::zedo::kSpreadsheetNamespace, u"text", content.getLocalString());
    }
    if (content.hasProperty(Props::kTypedValue)) writeValueElement(target, u"value", content.getTypedValue().value());
    if (content.hasProperty(Props::kDetailParameter))
        writeTextElement(writer, u"detailParameter", content.getDetailParameter());
    if (content.hasProperty(Props::kValue)) writeValueElement(target, u"detailValue", content.getValue());
    const CellArea anchor = drawing.getAnchor();
    for (const PlacementField& f : kPlacement)
        writeNumberElement(writer, f.element, core::Numeric((f.second ? anchor.second : anchor.first).*f.field));
    writeBooleanElement(writer, u"autoSize", drawing.getAutoSize());
    writeEnumElement(writer, u"pictureSize", pictureSizes(), static_cast<int32_t>(drawing.getPictureSizeMode()));
    // Above kRowRunsVersion the element holds the running number, and a nested drawing, which is
    // passed 0, gets none. At that version or below, each drawing, nested ones too, gets its list
    // position instead.
    if (compatibility > kRowRunsVersion) {
        if (runningNumber != 0) writeNumberElement(writer, u"zOrder", core::Numeric(runningNumber));
    } else {
        writeNumberElement(writer, u"zOrder", core::Numeric(drawing.getListPosition()));
    }
    for (const core::ComPtr<DrawingItem>& member : drawing.getChildren()) {
        startElement(writer, u"nestedDrawing");
        writeDrawing(target, *member, 0);
        writer.endElement();
    }
    if (holdsObject(kind) && drawing.getDataSource()) writeValueElement(target, u"object", objectValueOf(drawing));
    if (kind == kPictureDrawing) {
        // The picture is looked up before a number is asked for, so an identifier without a
        // picture is written as 0 and does not take a place in the numbering.
        const bool held = target.document.getPicture(drawing.getPictureId()) != nullptr;
        writeNumberElement(writer, u"pictureIndex", core::Numeric(held ? target.pictures.numberOf(drawing.getPictureId()) : 0));
    }
}

// Elements may come in any order, so everything is gathered in locals and applied after the last
// child, when the kind is known. An element that is missing leaves the initial value of its local.
void readDrawing(const ReadSource& source, DrawingItem& drawing, int depth)
{
    // The nesting comes from the input, so this bounds the recursion. A depth equal to
    // kMaxGroupDepth is still read; one more is refused before any child is looked at.
    if (depth > DrawingItem::kMaxGroupDepth) throw makeInvalidValueError(u"nestedDrawing");
    xml2::IXmlReader& reader = source.reader;
    ContentRecord content;
    CellArea anchor;
    // A drawing without a "drawingType" element becomes a rectangle.
    uint32_t kind = kRectangleDrawing;
    uint32_t id = 0;
    uint64_t pictureId = 0;
    uint32_t pictureSize = 0;
    bool autoSize = false;
    core::Value object;
    std::vector<core::ComPtr<DrawingItem>> members;
    readChildren(reader, [&](std::u16string_view name) {
        if (name == u"drawingType") {
            // The name is only a view and reading the value moves the reader on, so a copy is kept
            // for the error below.
            const std::u16string element(name);
            kind = kindOfTypeCode(readEnumElement(reader, drawingTypes()));
            if (!hasForm(kind)) throw makeInvalidValueError(element, drawingTypes().nameByCode(static_cast<int32_t>(kind)).value_or(u""));
            return true;
        }
        if (name == u"id") {
            id = static_cast<uint32_t>(readUInt64(reader));
        } else if (name == u"formatIndex") {
            content.setFormatIndex(readUInt64(reader));
        } else if (name == u"parameter") {
            content.setTextString(readText(reader));
        } else if (name == u"text") {
            content.setText(source.serializer.readMultilingual(reader));
        } else if (name == u"textString") {
            // A plain string holds no language of its own and is stored under the document's
            // current one. writeDrawing does not produce this element; it writes "parameter" or
            // "text".
            core::LocalWString text;
            text.setString(source.document.getCurrentLanguage(), readText(reader));
            content.setText(text);
        } else if (name == u"detailParameter") {
            content.setDetailParameter(readText(reader));
        } else if (name == u"value") {
            core::TypedValue value;
            value.assign(readValueElement(source));
            content.setTypedValue(&value);
        } else if (name == u"detailValue") {
            content.setValue(readValueElement(source));
        } else if (name == u"autoSize") {
            autoSize = readBoolean(reader);
        } else if (name == u"pictureSize") {
            pictureSize = static_cast<uint32_t>(readEnumElement(reader, pictureSizes()));
        } else if (name == u"zOrder") {
            // Read only to get past the element; the number is dropped and does not place the
            // drawing.
            readUInt64(reader);
        } else if (name == u"pictureIndex") {
            // Kept for now whatever the kind is, as the type may still follow; only a picture
            // drawing takes it over below.
            pictureId = readUInt64(reader);
        } else if (name == u"object") {
            object = readValueElement(source);
        } else if (name == u"nestedDrawing") {
            core::ComPtr<DrawingItem> member = DrawingItem::create();
            // The member is read completely here but waits in the list, because its parent is not
            // initialized until all children are read.
            readDrawing(source, *member, depth + 1);
            members.push_back(std::move(member));
        } else {
            for (const PlacementField& f : kPlacement) {
                if (name != f.element) continue;
                CellCorner& corner = f.second ? anchor.second : anchor.first;
                corner.*f.field = readPosition(reader);
                return true;
            }
            // No branch has consumed the element; false leaves it to readChildren to deal with.
            return false;
        }
        return true;
    });
    // The drawing is touched for the first time here, so an error thrown while the children are
    // read leaves it as it was passed in.
    drawing.initialize(&source.document, kind);
    drawing.getContent() = std::move(content);
    drawing.setAnchor(anchor);
    drawing.setId(id);
    drawing.setAutoSize(autoSize);
    drawing.setPictureSizeMode(pictureSize);
    if (kind == kPictureDrawing) drawing.setPictureId(pictureId);
    // An object of a value without an object is dropped.
    if (holdsObject(kind) && object.getIValue()) drawing.setDataSource(object.getIValue());
    // Only a group takes its members; under any other kind the nested drawings are read and then
    // let go.
    if (kind == kGroupDrawing)
        for (const core::ComPtr<DrawingItem>& member : members) drawing.addChild(*member);
}

// Two elements of the same name are nested: the outer "picture" holds the index and an inner
// "picture" record. The picture is first streamed into memory, and the resulting list is written
// as a record of type kPictureTypeId.
void writePicture(const WriteTarget& target, int64_t index, const core::Y4Picture& picture)
{
    startElement(target.writer, u"picture");
    writeNumberElement(target.writer, u"index", core::Numeric(index));
    core::ListOutStream out;
    core::to_stream(out, picture);
    target.serializer.writeRecord(target.writer, ::zedo::kSpreadsheetNamespace, u"picture", core::kPictureTypeId, out.take());
    target.writer.endElement();
}

// Undoes writePicture but gives back the picture alone: the index is read and dropped, so a caller
// has to number pictures by itself. Without an inner "picture" record the result is a
// default-constructed picture.
core::Y4Picture readPicture(const ReadSource& source)
{
    core::Y4Picture picture;
    readChildren(source.reader, [&](std::u16string_view name) {
        if (name == u"index") {
            readNumeric(source.reader);
        } else if (name == u"picture") {
            core::ListInStream in(source.serializer.readRecord(source.reader, core::kPictureTypeId));
            core::from_stream(in, picture);
        } else {
            return false;
        }
        return true;
    });
    return picture;
}

}  // namespace tabra::zedo
