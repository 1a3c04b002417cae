/*
 * Turns formats, records, drawings, areas and other parts of one document into ComparedPart
 * values, which hold numbered properties as bytes and nested parts as members. The constructor
 * first walks the document and gives each column set a row and each drawing that is not a control
 * a place. The describing methods then write these numbers in place of pointers and ids, and look
 * up pool indexes to write the values behind them. Most build on formatAt, record or columnSetKey,
 * and the methods for drawings and groups call themselves for their children.
 */
#include "model/peer/PartDescriber.h"

#include <functional>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/Narrow.h"
#include "core/Picture.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"

namespace tabra {

namespace {

using services::ComparedPart;

// What stands for a column set: the first row that has it, or one of these.
constexpr int32_t kDefaultSetRow = -1;
// Both values are negative and differ from the default set's -1, so none of the three can be
// mistaken for a row number.
constexpr int32_t kNoSetRow = -2;
constexpr int32_t kUnboundSetRow = -3;
// The place of a name's drawing that the document does not have.
constexpr int32_t kNoDrawingPlace = -1;

// Content record properties are numbered after the format's, and so is a column entry's column.
constexpr uint32_t kContentPropertyBase = 48;
// The first number after the format's own, 42 when those run from 0 to 41. It stays below the
// content record's numbers, which start at 48.
constexpr uint32_t kColumnProperty = kCellFormatPropertyCount;

// The numbers of the other parts' properties.
enum PartProperty : uint32_t {
    // These start at 0 and so overlap the format's numbers. A part must not mix the two in one
    // property map, which is why drawing packs its content record into the single property
    // kContent.
    kKind,
    kBounds,
    kColumnSet,
    kAnchor,
    kContent,
    kPicture,
    kSizing,
    kFlag,
    kDrawingPlace,
    kLevel,
    kName,
    kCollapsed,
    kHeaderPlacement,
    kPosition,
};

// Gives each property a stream of its own, so its bytes do not depend on what was written before
// it. A callback that writes nothing leaves the property present but empty.
template <typename Write>
std::vector<uint8_t> bytes(Write write)
{
    core::ListOutStream out;
    write(out);
    return out.take();
}

// The fixed order of left, top, right, bottom is part of the compared form: area and mergeEntry
// both rely on it for their bounds.
void putRect(core::ListOutStream& out, const core::Rect& rect)
{
    for (int32_t side : {rect.left, rect.top, rect.right, rect.bottom}) out.putInt(side);
}

// A part whose members are the given parts.
template <typename Items, typename Describe>
void addMembers(ComparedPart& out, const Items& items, Describe describe)
{
    for (const auto& item : items) out.members.push_back(describe(*item));
}

}  // namespace

ComparedPart PartDescriber::format(const CellFormat& format)
{
    ComparedPart out;
    addFormatProperties(out, format);
    return out;
}

// The index belongs to this document's pool and is not written out, so equal formats at index 3
// here and index 9 in another document get the same description.
ComparedPart PartDescriber::formatAt(uint64_t index) { return format(*document_.getFormat(index)); }

void PartDescriber::addFormatProperties(ComparedPart& out, const CellFormat& format)
{
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        // An unset property is left out and not written as zero, so a format that sets a property
        // to 0 is described differently from one that does not set it.
        if (!format.hasProperty(n)) continue;
        // The stored number is a pool index for some properties and the value itself for others.
        // The signed form serves those lookups below that take a signed index.
        const uint32_t stored = format.storedValue(n);
        const auto index = static_cast<int32_t>(stored);
        out.properties[static_cast<uint32_t>(n)] = bytes([&](core::ListOutStream& s) {
            switch (n) {
            // The font is resolved from the whole format and not looked up by the stored number,
            // so the description holds the resulting font.
            case kPropFont: {
                core::Font font;
                document_.resolveCellFont(format, font);
                core::to_stream(s, font);
                break;
            }
            case kPropLeftBorder:
            case kPropTopBorder:
            case kPropRightBorder:
            case kPropBottomBorder: core::to_stream(s, document_.getLine(index)); break;
            case kPropBorderColor:
            case kPropTextColor:
            case kPropBackColor:
            case kPropPatternColor: core::to_stream(s, document_.getColor(index)); break;
            case kPropValueType: document_.getTypePattern(index).serialize(s); break;
            case kPropFormat:
            case kPropEditFormat: {
                core::LocalWString text;
                document_.getFormatString(text, stored).serialize(s);
                break;
            }
            case kPropMask: {
                core::LocalWString text;
                document_.getMaskString(text, stored).serialize(s);
                break;
            }
            case kPropControlType: s.putGUID(document_.getControlTypeId(index)); break;
            case kPropPicIndex: {
                // When the pool gives no picture for the index, the property stays in the part
                // with no bytes, which keeps it apart from a format without a picture property.
                const core::ComPtr<PictureHolder> picture = document_.getPicture(stored);
                if (picture) core::to_stream(s, *picture->picture());
                break;
            }
            // Properties without a case of their own are written as the plain stored number. A new
            // property that holds a pool index needs its own case above, or documents with
            // different pools would compare by index.
            default: s.putUInt(stored);
            }
        });
    }
}

// Starts from the record's format and adds its own properties from 48 upwards, so property 2 of
// the record becomes number 50 and cannot overwrite one of the format's.
ComparedPart PartDescriber::record(const ContentRecord& record)
{
    ComparedPart out = formatAt(record.getFormatIndex());
    for (int k = 0; k < ContentRecord::kPropertyCount; ++k) {
        if (!record.hasProperty(k)) continue;
        out.properties[kContentPropertyBase + static_cast<uint32_t>(k)] = bytes([&](core::ListOutStream& s) {
            switch (k) {
            case ContentRecord::kTypedValue: record.getTypedValue().serialize(s); break;
            case ContentRecord::kValue: core::GenericValue(record.getValue()).serialize(s); break;
            case ContentRecord::kDetailParameter: s.putString(record.getDetailParameter()); break;
            case ContentRecord::kText: record.getFormattedText().serialize(s); break;
            case ContentRecord::kNote: record.getNote().serialize(s); break;
            case ContentRecord::kPictureParameter: s.putString(record.getPictureParameter()); break;
            // Control data is compared by its presence.
            default: break;
            }
        });
    }
    return out;
}

PartDescriber::PartDescriber(ITabraDocument& document) : document_(document)
{
    // The default set goes in first. try_emplace does not replace an existing entry, so a default
    // set that also appears in the row map keeps -1, and a set met at rows 3 and 7 keeps 3.
    firstRows_.emplace(document.getDefaultColumnSet().get(), kDefaultSetRow);
    for (const auto& [row, set] : document.getColumnSetMap()) firstRows_.try_emplace(set.get(), row);
    // Depth first, members after their group, controls left out as the drawings' comparison does.
    const std::function<void(const DrawingItem&)> place = [&](const DrawingItem& drawing) {
        // A control returns before it is numbered and before its children are visited, so it
        // leaves no gap in the places of the drawings after it.
        if (drawing.getDrawingType() == kControlDrawing) return;
        // The map's size before the insertion is the next free place. A group with two members
        // followed by a single drawing gives 0 for the group, 1 and 2 for the members and 3 for
        // the last.
        drawingPlaces_.try_emplace(drawing.getId(), core::narrow<int32_t>(drawingPlaces_.size()));
        for (const auto& member : drawing.getChildren()) place(*member);
    };
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) place(*drawing);
}

// Pointers of two documents can never match, so the set is written as a number: -2 for null, -3
// for a set the constructor did not meet, otherwise its row or -1 for the default set.
std::vector<uint8_t> PartDescriber::columnSetKey(const ColumnSet* set)
{
    return bytes([&](core::ListOutStream& s) {
        if (!set) return s.putInt(kNoSetRow);
        const auto found = firstRows_.find(set);
        s.putInt(found == firstRows_.end() ? kUnboundSetRow : found->second);
    });
}

ComparedPart PartDescriber::area(const AreaRef& area)
{
    ComparedPart out;
    out.properties[kKind] = bytes([&](core::ListOutStream& s) { s.putInt(static_cast<int32_t>(area.kind())); });
    out.properties[kBounds] = bytes([&](core::ListOutStream& s) {
        putRect(s, {area.left(), area.top(), area.right(), area.bottom()});
    });
    // The area's owner is turned into a column set first; when that gives null, the key is the one
    // for no set.
    out.properties[kColumnSet] = columnSetKey(ColumnSet::from(area.getOwner().get()).get());
    return out;
}

ComparedPart PartDescriber::columnSet(ColumnSet& set)
{
    ComparedPart out;
    // The default format is always the first member and the column entries follow, so a set with
    // two entries gives three members.
    out.members.push_back(formatAt(set.getDefaultFormat()));
    for (auto it = set.begin(); it != set.end(); ++it) {
        ComparedPart entry = formatAt(it->second);
        // The column is added to the entry's format properties, so the same format on column 5 and
        // on column 6 gives different parts.
        entry.properties[kColumnProperty] = bytes([&](core::ListOutStream& s) { s.putInt(it->first); });
        out.members.push_back(std::move(entry));
    }
    return out;
}

ComparedPart PartDescriber::drawing(DrawingItem& drawing)
{
    ComparedPart out;
    out.properties[kKind] = bytes([&](core::ListOutStream& s) { s.putUInt(drawing.getDrawingType()); });
    out.properties[kAnchor] = bytes([&](core::ListOutStream& s) {
        // Two corners of four fields each, so eight integers in a fixed order, offsets included.
        const CellArea anchor = drawing.getAnchor();
        for (const CellCorner& corner : {anchor.first, anchor.second})
            for (int32_t field : {corner.column, corner.row, corner.columnOffset, corner.rowOffset}) s.putInt(field);
    });
    ComparedPart content = record(drawing.getContent());
    // The record's properties are written one after another, each as its number and then its
    // bytes. The number has to be there to tell which property the bytes belong to.
    out.properties[kContent] = bytes([&](core::ListOutStream& s) {
        for (const auto& [number, value] : content.properties) {
            s.putUInt(number);
            s.putBinary(value.data(), value.size());
        }
    });
    // The picture's content is written and not its id, which counts only in this document's pool.
    // Other types of drawing get no picture property at all.
    if (drawing.getDrawingType() == kPictureDrawing) {
        const core::ComPtr<PictureHolder> picture = document_.getPicture(drawing.getPictureId());
        out.properties[kPicture] = bytes([&](core::ListOutStream& s) {
            if (picture) core::to_stream(s, *picture->picture());
        });
    }
    out.properties[kSizing] = bytes([&](core::ListOutStream& s) {
        s.putBool(drawing.getAutoSize());
        s.putUInt(drawing.getPictureSizeMode());
    });
    // Calls this method again for each child, so a group inside a group becomes members within
    // members.
    addMembers(out, drawing.getChildren(), [this](DrawingItem& member) { return this->drawing(member); });
    return out;
}

// Gives -1 for an id that is not in the document and also for a control, since the constructor
// gives controls no place.
int32_t PartDescriber::drawingPlace(uint64_t id) const
{
    const auto found = drawingPlaces_.find(id);
    return found == drawingPlaces_.end() ? kNoDrawingPlace : found->second;
}

// Extends the description of the plain area, so the kind and bounds set there stay. The entry's
// own kind goes into kFlag together with its flag, because kKind already holds the area's kind.
ComparedPart PartDescriber::namedArea(const NamedAreaRef& entry)
{
    ComparedPart out = area(entry.area);
    out.properties[kFlag] = bytes([&](core::ListOutStream& s) {
        s.putUInt(entry.kind);
        s.putUInt(entry.flag);
    });
    // A drawing by its place among the drawings, not by its id, which a copy gives afresh.
    if (entry.kind == NamedAreaRef::kDrawing)
        out.properties[kDrawingPlace] = bytes([&](core::ListOutStream& s) { s.putInt(drawingPlace(entry.id)); });
    return out;
}

ComparedPart PartDescriber::mergeEntry(const MergeEntry& entry)
{
    ComparedPart out;
    out.properties[kBounds] = bytes([&](core::ListOutStream& s) { putRect(s, entry.rect); });
    out.properties[kKind] = bytes([&](core::ListOutStream& s) { s.putInt(entry.kind); });
    // An entry without a column set is in the default set.
    out.properties[kColumnSet] =
        columnSetKey(entry.columnSet ? entry.columnSet.get() : document_.getDefaultColumnSet().get());
    return out;
}

// Describes the node and, through the recursion at the end, the whole tree below it, so a
// difference in a deep child shows in the description of the root.
ComparedPart PartDescriber::group(const GroupNode& node)
{
    ComparedPart out;
    out.properties[kBounds] = bytes([&](core::ListOutStream& s) {
        s.putInt(node.begin);
        s.putInt(node.end);
    });
    out.properties[kLevel] = bytes([&](core::ListOutStream& s) { s.putInt(node.level); });
    // A node without a column set gets the key for none, -2. This differs from mergeEntry, where a
    // missing set stands for the default one.
    out.properties[kColumnSet] = columnSetKey(node.columnSet.get());
    out.properties[kName] = bytes([&](core::ListOutStream& s) { node.name.serialize(s); });
    out.properties[kCollapsed] = bytes([&](core::ListOutStream& s) { s.putBool(node.collapsed); });
    out.properties[kHeaderPlacement] = bytes([&](core::ListOutStream& s) { s.putInt(node.headerPlacement); });
    addMembers(out, node.children(), [this](const GroupNode& child) { return group(child); });
    return out;
}

// The column set is part of the description, so breaks at the same position in two different sets
// are told apart.
ComparedPart PartDescriber::pageBreak(const PageBreak& pageBreak)
{
    ComparedPart out;
    out.properties[kPosition] = bytes([&](core::ListOutStream& s) { s.putInt(pageBreak.position); });
    out.properties[kColumnSet] = columnSetKey(pageBreak.columnSet.get());
    return out;
}

}  // namespace tabra
