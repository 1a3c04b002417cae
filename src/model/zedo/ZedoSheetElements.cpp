// The elements of the sheet's structure: column sets, row and column groups, merged areas, named
// areas of cells, the areas of bound ranges and the language settings.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Guid.h"
#include "core/Narrow.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/LanguageSettings.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoEnumNames.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

void writeNumber(const WriteTarget& target, std::u16string_view element, int64_t value)
{
    writeNumberElement(target.writer, element, core::Numeric(value));
}

// A null id writes nothing. The readers below start from kUUIDNull, so a missing element reads
// back as the null id.
void writeColumnSetId(const WriteTarget& target, const GUID& id)
{
    if (id != core::kUUIDNull) target.serializer.writeUuid(target.writer, ::zedo::kSpreadsheetNamespace, u"columnsID", id);
}

// The declared types of named items.
constexpr std::u16string_view kNamedCellsType = u"NamedItemCells";
constexpr std::u16string_view kNamedTableAreaType = u"NamedItemEmbeddedTable";
constexpr std::u16string_view kNamedDrawingType = u"NamedItemDrawing";

// A "columnsID" text; one that is not an identifier raises the XML read error.
GUID readColumnSetId(xml2::IXmlReader& reader)
{
    GUID id = core::kUUIDNull;
    if (!core::parse_guid(readText(reader), id)) throw makeReadError();
    return id;
}

}  // namespace

// Formats go out as the numbers target.pools gives them, not as the indexes the set holds. The
// set's own id and default format are left out when null or 0, while the size is written even when
// it is 0.
void writeColumns(const WriteTarget& target, const ColumnSet& set)
{
    startElement(target.writer, u"columns");
    if (set.getUuid() != core::kUUIDNull) target.serializer.writeUuid(target.writer, ::zedo::kSpreadsheetNamespace, u"id", set.getUuid());
    if (set.getDefaultFormat() != 0)
        writeNumberElement(target.writer, u"formatIndex", core::Numeric(target.pools.format(set.getDefaultFormat())));
    writeNumber(target, u"size", set.getColumnCount());
    // Only the columns the set lists get an item, and their format is written even when it is 0,
    // unlike the default format above.
    for (const auto& [column, format] : set.columns()) {
        startElement(target.writer, u"columnsItem");
        writeNumber(target, u"index", column);
        startElement(target.writer, u"column");
        writeNumberElement(target.writer, u"formatIndex", core::Numeric(target.pools.format(format)));
        target.writer.endElement();
        target.writer.endElement();
    }
    target.writer.endElement();
}

// Fills the set as the children arrive, so an error halfway leaves the earlier values in place.
// The format numbers are stored as read; nothing here maps them back from the numbers
// writeColumns() put out. A handler returns false for a name it does not know and leaves that
// element to readChildren().
void readColumns(const ReadSource& source, ColumnSet& set)
{
    xml2::IXmlReader& reader = source.reader;
    readChildren(reader, [&](std::u16string_view name) {
        if (name == u"id")
            set.setUuid(readColumnSetId(reader));
        else if (name == u"formatIndex")
            set.setDefaultFormat(static_cast<uint64_t>(readInt32(reader)));
        else if (name == u"size") {
            const int32_t count = readPosition(reader);
            // readPosition() lets negative numbers through, so the sign is checked here, before
            // the count reaches the set.
            if (count < 0) throw makeInvalidValueError(name, core::Numeric(count).toString());
            set.setColumnCount(count);
        } else if (name == u"columnsItem") {
            // Both start at 0 for each item: one without an index speaks for column 0, and one
            // without a column element gives format 0.
            int32_t column = 0;
            uint64_t format = 0;
            readChildren(reader, [&](std::u16string_view item) {
                if (item == u"index")
                    column = readPosition(reader);
                else if (item == u"column")
                    readChildren(reader, [&](std::u16string_view field) {
                        if (field != u"formatIndex") return false;
                        format = readUInt64(reader);
                        return true;
                    });
                else
                    return false;
                return true;
            });
            // Checked and stored only after the item's children are read, so index and column may
            // come in either order.
            if (column < 0) throw makeInvalidValueError(name, core::Numeric(column).toString());
            set.formatOf(column) = format;
        } else
            return false;
        return true;
    });
}

// Writes the fields into the element the caller has opened; it starts no element of its own around
// them. Only a column group names its column set, even if a row group should hold one.
void writeGroup(const WriteTarget& target, const GroupNode& group, bool isRowGroup)
{
    if (!isRowGroup && group.columnSet) writeColumnSetId(target, group.columnSet->getUuid());
    writeNumber(target, u"b", group.begin);
    // The end is left out for a group of one line, as readGroup() sets both ends from "b": a group
    // on 5 writes b 5 alone, one on 5 to 8 writes b 5 and e 8.
    if (group.end != group.begin) writeNumber(target, u"e", group.end);
    if (!group.name.empty()) target.serializer.writeMultilingual(target.writer, ::zedo::kSpreadsheetNamespace, u"t", group.name);
    // The element holds the opposite of collapsed, and readGroup() negates it back. An expanded
    // group writes nothing, so the reader relies on the group it is given being expanded already.
    if (group.collapsed) writeBooleanElement(target.writer, u"o", false);
    writeEnumElement(target.writer, u"g", groupHeaderPlacements(), group.headerPlacement);
}

// The column set comes back as an id, null when the element is missing, and the caller has to find
// the set for it. Fields without an element keep the values the group came with.
void readGroup(const ReadSource& source, GroupNode& group, GUID& columnSetId)
{
    xml2::IXmlReader& reader = source.reader;
    columnSetId = core::kUUIDNull;
    readChildren(reader, [&](std::u16string_view name) {
        // "b" sets both ends, so "e" has to come after it: with e 8 read first, a later b 5 would
        // put the end back to 5. writeGroup() keeps that order.
        if (name == u"columnsID")
            columnSetId = readColumnSetId(reader);
        else if (name == u"b")
            group.begin = group.end = readPosition(reader);
        else if (name == u"e")
            group.end = readPosition(reader);
        else if (name == u"t")
            group.name = source.serializer.readMultilingual(reader);
        else if (name == u"o")
            group.collapsed = !readBoolean(reader);
        else if (name == u"g")
            group.headerPlacement = readEnumElement(reader, groupHeaderPlacements());
        else
            return false;
        return true;
    });
}

// Like writeGroup(), writes into an element the caller has opened. Row and column go first because
// readMerge() builds the far sides from them.
void writeMergeArea(const WriteTarget& target, const MergeEntry& entry)
{
    writeNumber(target, u"r", entry.rect.top);
    writeNumber(target, u"c", entry.rect.left);
    // Height and width are distances to the last line, not counts of lines, as readMerge() adds
    // them to the first: r 2 with h 2 covers rows 2 to 4. A distance of 0 is left out.
    if (entry.height() != 0) writeNumber(target, u"h", entry.height());
    if (entry.width() != 0) writeNumber(target, u"w", entry.width());
    // Only an area whose top is kAllLines names a column set; for other areas the reader hands
    // back the null id.
    if (entry.rect.top == MergeEntry::kAllLines && entry.columnSet) writeColumnSetId(target, entry.columnSet->getUuid());
}

// Returns the column set as an id for the caller to resolve, and null when there is none.
void readMerge(const ReadSource& source, MergeEntry& entry, GUID& columnSetId)
{
    xml2::IXmlReader& reader = source.reader;
    columnSetId = core::kUUIDNull;
    readChildren(reader, [&](std::u16string_view name) {
        // "r" and "c" set both sides to the same line, and "h" and "w" then count on from top and
        // left. Each must therefore come before its extent, or it would undo it. The sums are
        // taken in 64 bits so that they cannot overflow before core::saturate narrows them.
        if (name == u"r")
            entry.rect.top = entry.rect.bottom = readPosition(reader);
        else if (name == u"c")
            entry.rect.left = entry.rect.right = readPosition(reader);
        else if (name == u"h")
            entry.rect.bottom = core::saturate<int32_t>(int64_t{entry.rect.top} + readPosition(reader));
        else if (name == u"w")
            entry.rect.right = core::saturate<int32_t>(int64_t{entry.rect.left} + readPosition(reader));
        else if (name == u"columnsID")
            columnSetId = readColumnSetId(reader);
        else
            return false;
        return true;
    });
}

void writePageBreak(const WriteTarget& target, const PageBreak& pageBreak)
{
    writeNumber(target, u"position", pageBreak.position);
    // A break without a column set writes no id, which readPageBreak() hands back as the null id.
    if (pageBreak.columnSet) writeColumnSetId(target, pageBreak.columnSet->getUuid());
}

// The position keeps the caller's value when its element is missing, whereas the id is reset
// first, so a value left from an earlier break cannot carry over.
void readPageBreak(const ReadSource& source, int32_t& position, GUID& columnSetId)
{
    xml2::IXmlReader& reader = source.reader;
    columnSetId = core::kUUIDNull;
    readChildren(reader, [&](std::u16string_view name) {
        if (name == u"position")
            position = readPosition(reader);
        else if (name == u"columnsID")
            columnSetId = readColumnSetId(reader);
        else
            return false;
        return true;
    });
}

// All four sides are written for every kind of area, including sides that the kind does not use;
// readAreaElement() picks the ones that matter by the type.
void writeAreaElement(const WriteTarget& target, std::u16string_view localName, const AreaRef& area)
{
    startElement(target.writer, localName);
    writeEnumElement(target.writer, u"type", cellAreaTypes(), static_cast<int32_t>(area.kind()));
    writeNumber(target, u"beginRow", area.top());
    writeNumber(target, u"endRow", area.bottom());
    writeNumber(target, u"beginColumn", area.left());
    writeNumber(target, u"endColumn", area.right());
    // Only an owner that is a column set adds an id. For an area with another owner, or with a
    // null id, the reader falls back to the document's default column set.
    if (const core::ComPtr<ColumnSet> set = ColumnSet::from(area.getOwner().get())) writeColumnSetId(target, set->getUuid());
    target.writer.endElement();
}

// Gathers all the values before building the area, since the kind decides which sides are used and
// the owner needs the id. The children may therefore come in any order.
AreaRef readAreaElement(const ReadSource& source, const ColumnSetsById& sets)
{
    xml2::IXmlReader& reader = source.reader;
    int32_t kind = 0;
    // A side without an element stays open.
    int32_t top = AreaRef::kOpenSide, bottom = AreaRef::kOpenSide, left = AreaRef::kOpenSide, right = AreaRef::kOpenSide;
    GUID setId = core::kUUIDNull;
    readChildren(reader, [&](std::u16string_view name) {
        if (name == u"type")
            kind = readEnumElement(reader, cellAreaTypes());
        else if (name == u"beginRow")
            top = readPosition(reader);
        else if (name == u"endRow")
            bottom = readPosition(reader);
        else if (name == u"beginColumn")
            left = readPosition(reader);
        else if (name == u"endColumn")
            right = readPosition(reader);
        else if (name == u"columnsID")
            setId = readColumnSetId(reader);
        else
            return false;
        return true;
    });
    // An id that sets does not hold is no error: the area goes to the alias of the document's
    // default column set.
    const auto found = sets.find(setId);
    const AreaOwner owner = found != sets.end() ? AreaOwner(found->second) : AreaOwner(source.document.getDefaultColumnSetAlias());
    // Rows take only top and bottom, and columns only left and right; the other sides read are
    // dropped.
    switch (kind) {
    case static_cast<int32_t>(AreaKind::Rows): return AreaRef(top, bottom, owner);
    case static_cast<int32_t>(AreaKind::Columns): return AreaRef::makeColumns(left, right, owner);
    case static_cast<int32_t>(AreaKind::Rectangle): return AreaRef::makeRect(top, left, bottom, right, owner);
    // Any other kind gives a default-built area that has only its owner, whatever sides were read.
    default: {
        AreaRef table;
        table.setOwner(owner);
        return table;
    }
    }
}

void writeNamedItem(const WriteTarget& target, std::u16string_view name, const NamedAreaRef& item)
{
    // The type is settled before the element is started, so an item that has no form leaves
    // nothing behind. That covers other kinds and flags, and an embedded table that
    // isWrittenTable() turns down.
    std::u16string_view type;
    if (item.kind == NamedAreaRef::kDrawing)
        type = kNamedDrawingType;
    else if (item.kind == NamedAreaRef::kArea && item.flag == NamedAreaRef::kOrdinaryArea)
        type = kNamedCellsType;
    else if (item.kind == NamedAreaRef::kArea && item.flag == NamedAreaRef::kEmbeddedTableArea &&
             isWrittenTable(target.document, item.id))
        type = kNamedTableAreaType;
    else
        return;
    startTypedElement(target.writer, u"namedItem", type);
    writeTextElement(target.writer, u"name", name);
    if (type == kNamedDrawingType) {
        writeNumberElement(target.writer, u"drawingID", core::Numeric(item.id));
    } else {
        // A table's id is replaced by the number target.tables gives it, while a drawing keeps its
        // own id. The area comes first for both kinds of cell areas.
        writeAreaElement(target, u"area", item.area);
        if (type == kNamedTableAreaType)
            writeNumberElement(target.writer, u"embeddedTableID", core::Numeric(target.tables.numberOf(item.id)));
    }
    target.writer.endElement();
}

void readNamedItem(const ReadSource& source, const ColumnSetsById& sets, std::u16string& name, NamedAreaRef& item)
{
    xml2::IXmlReader& reader = source.reader;
    // The type is an attribute of the start element, so it has to be taken before readChildren()
    // moves the reader on.
    const std::u16string type = declaredType(reader);
    if (type == kNamedCellsType || type == kNamedTableAreaType) {
        item.kind = NamedAreaRef::kArea;
        item.flag = type == kNamedCellsType ? NamedAreaRef::kOrdinaryArea : NamedAreaRef::kEmbeddedTableArea;
    } else if (type == kNamedDrawingType) {
        item.kind = NamedAreaRef::kDrawing;
    } else {
        // A missing or unknown type ends the read here, before any child is looked at.
        throw makeMissingElementError(u"namedItem " + type);
    }
    const bool tableArea = type == kNamedTableAreaType;
    // The type limits which children are accepted: a drawingID within an item of cells counts as
    // an unknown name. For a table area, item.id receives the number from the form, not the id the
    // table had when written.
    readChildren(reader, [&](std::u16string_view element) {
        if (element == u"name")
            name = readText(reader);
        else if (element == u"area" && item.kind == NamedAreaRef::kArea)
            item.area = readAreaElement(source, sets);
        else if (element == u"drawingID" && item.kind == NamedAreaRef::kDrawing)
            item.id = readUInt32(reader);
        else if (element == u"embeddedTableID" && tableArea)
            item.id = readUInt64(reader);
        else
            return false;
        return true;
    });
}

void writeDrawingDataSource(const WriteTarget& target, uint32_t drawingId, const AreaRef& area)
{
    startElement(target.writer, u"drawingDataSource");
    writeNumberElement(target.writer, u"drawingID", core::Numeric(drawingId));
    writeAreaElement(target, u"area", area);
    target.writer.endElement();
}

// A missing child leaves the caller's drawingId or area as it was, so both need a starting value.
// An area's column set is looked up in sets, which must be filled before this call.
void readDrawingDataSource(const ReadSource& source, const ColumnSetsById& sets, uint32_t& drawingId, AreaRef& area)
{
    readChildren(source.reader, [&](std::u16string_view element) {
        if (element == u"drawingID")
            drawingId = readUInt32(source.reader);
        else if (element == u"area")
            area = readAreaElement(source, sets);
        else
            return false;
        return true;
    });
}

// All texts are written even when empty, so the form does not tell an empty language from one that
// was not set.
void writeLanguageSettings(const WriteTarget& target, const LanguageSettings& settings)
{
    startElement(target.writer, u"languageSettings");
    writeTextElement(target.writer, u"currentLanguage", settings.getCurrentLanguage());
    writeTextElement(target.writer, u"defaultLanguage", settings.getDefaultLanguage());
    for (const LanguageInfo& language : settings.getLanguages()) {
        startElement(target.writer, u"languageInfo");
        writeTextElement(target.writer, u"id", language.id);
        writeTextElement(target.writer, u"code", language.code);
        writeTextElement(target.writer, u"description", language.description);
        target.writer.endElement();
    }
    target.writer.endElement();
}

void readLanguageSettings(const ReadSource& source, LanguageSettings& settings)
{
    xml2::IXmlReader& reader = source.reader;
    // Gathered here and applied after the last child. An error during the read thus leaves the
    // settings untouched, and the list is set before the current and default languages whatever
    // the order of the elements. A missing element applies an empty text or list, not the former
    // value.
    std::u16string current;
    std::u16string defaultLanguage;
    LanguageList languages;
    readChildren(reader, [&](std::u16string_view name) {
        if (name == u"currentLanguage")
            current = readText(reader);
        else if (name == u"defaultLanguage")
            defaultLanguage = readText(reader);
        else if (name == u"languageInfo") {
            // The reference stays good while the inner children are read, as nothing else is added
            // to the list until they are done.
            LanguageInfo& language = languages.emplace_back();
            readChildren(reader, [&](std::u16string_view field) {
                if (field == u"id")
                    language.id = readText(reader);
                else if (field == u"code")
                    language.code = readText(reader);
                else if (field == u"description")
                    language.description = readText(reader);
                else
                    return false;
                return true;
            });
        } else
            return false;
        return true;
    });
    settings.setLanguages(languages);
    settings.setCurrentLanguage(current);
    settings.setDefaultLanguage(defaultLanguage);
}

}  // namespace tabra::zedo
