/*
 * Loads a document by reading into a scratch document and taking its content over once the whole
 * read has succeeded. readElements walks the children and readElement sends each to a member
 * function by its name, while finish does the work that needs all elements: the format lookup, the
 * areas of embedded tables and the nesting of groups. The scratch document shares the target's
 * default column set, so a failed read has to restore that object. Elements refer back to earlier
 * ones, above all to column sets, so their order in the form matters. An original sheet runs the
 * same reader on a document of its own.
 */
#include "model/zedo/ZedoDocumentReader.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/Color.h"
#include "core/HexText.h"
#include "core/ListStream.h"
#include "core/Narrow.h"
#include "core/Picture.h"
#include "core/PrintSettings.h"
#include "core/TypeIds.h"
#include "model/area/NamedAreas.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatHolder.h"
#include "model/merge/MergeEntry.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageCodeVersion.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/table/EmbeddedTable.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoEnumNames.h"
#include "model/zedo/ZedoLimits.h"
#include "model/zedo/ZedoPrintSettings.h"
#include "model/zedo/ZedoSerializerAccess.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

constexpr int32_t kMaxRowIndex = SheetDocument::kMaxRowIndex;
constexpr int32_t kMaxColumnIndex = SheetDocument::kMaxColumnIndex;
constexpr std::u16string_view kHeaderPartElements[] = {u"leftHeader", u"centerHeader", u"rightHeader"};
constexpr std::u16string_view kFooterPartElements[] = {u"leftFooter", u"centerFooter", u"rightFooter"};

// A row or column number a cell may have.
void checkLine(std::u16string_view element, int64_t line, int64_t maximum)
{
    if (line < 0 || line > maximum) throw makeInvalidValueError(element, core::Numeric(line).toString());
}

// The bounds of an area or a merge: a side is a line or -1 (open).
void checkSide(std::u16string_view element, int32_t side, int32_t maximum)
{
    if (side < AreaRef::kOpenSide || side > maximum) throw makeInvalidValueError(element, core::Numeric(side).toString());
}

// The serializer gives the element as a record, which the list stream decodes into a Value. A
// record that does not decode raises ListStreamException, which readScratch turns into an invalid
// value error.
template <class Pool, class Value>
void appendRecord(Pool& pool, ReadSource& source, const GUID& typeId)
{
    core::ListInStream in(source.serializer.readRecord(source.reader, typeId));
    Value value;
    core::from_stream(in, value);
    pool.append(value);
}


// The sides of an area read: rows and columns a cell may have, or open.
void checkAreaSides(std::u16string_view element, const AreaRef& area)
{
    for (const int32_t side : {area.top(), area.bottom()}) checkSide(element, side, kMaxRowIndex);
    for (const int32_t side : {area.left(), area.right()}) checkSide(element, side, kMaxColumnIndex);
}

}  // namespace

void ZedoDocumentReader::read(SheetDocument& document, IUnknown* serializer, xml2::IXmlReader* reader, bool applyKey, bool allRows)
{
    if (!reader) throw makeInvalidValueError(u"reader");
    const core::ComPtr<::zedo::IZedoSerializer> values = serializerOf(serializer);
    const core::ComPtr<ColumnSet> defaultBefore = ColumnSet::create();
    // This copy has to be taken before readScratch, which clears the default column set that both
    // documents share.
    defaultBefore->copyStateFrom(*document.sheetSets_.defaultSet());
    const core::ComPtr<ITabraDocument> scratch = readScratch(document, *values, *reader, applyKey, allRows, *defaultBefore);
    // Reached only when the read has succeeded. The scratch pointer lives to the end of this
    // method, so the reference stays valid while content is moved out of it.
    takeOver(document, dynamic_cast<SheetDocument&>(*scratch));
    // Comes last, so that what the takeover itself marks does not count as a change.
    document.changes_.reset();
}

core::ComPtr<ITabraDocument> ZedoDocumentReader::readScratch(SheetDocument& document, ::zedo::IZedoSerializer& values,
                                                            xml2::IXmlReader& reader, bool applyKey, bool allRows,
                                                            const ColumnSet& defaultBefore)
{
    const core::ComPtr<ITabraDocument> scratch = SheetDocument::newEmptyDocument();
    SheetDocument& read = dynamic_cast<SheetDocument&>(*scratch);
    read.pictures_.assignContext(document.pictures_.context());
    // readCell files a t or tf text under the current language of the document being read, so the
    // scratch document needs the language before the first element.
    read.languages_.current() = document.languages_.current();
    // Without applyKey, readKey ignores the form's key and the scratch document carries the key of
    // the target. It must be set before the rows, because placeRows asks whether there is a key.
    if (!applyKey) read.setDistributedKey(document.getDistributedKey());
    // The scratch document reads into the document's default column set, the object the
    // document's areas are owned by; a failed read puts its fields back.
    document.shareDefaultColumnSet(read);
    const core::ComPtr<ColumnSet> empty = ColumnSet::create();
    empty->setUuid(core::kUUIDNull);
    // The fields are overwritten but the object stays the same, so areas owned by it keep their
    // owner. Starting from an empty state keeps old column data from surviving where the form
    // gives none.
    document.sheetSets_.defaultSet()->copyStateFrom(*empty);
    ReadSource source{read, values, reader};
    // The inner block translates exceptions and the outer one restores the document. Because they
    // are nested, a translated exception passes through abandonStreamedRead just as an untouched
    // one does.
    try {
        try {
            ZedoDocumentReader(read, source, applyKey, allRows).readElements();
        } catch (const xml2::XMLReaderException&) {
            throw;
        } catch (const xml2::XMLException& error) {
            throw wrapReadError(error);
        } catch (const core::ListStreamException& error) {
            // A value's record form that does not read.
            throw makeInvalidValueError({}, {}, error.clone());
        }
    } catch (...) {
        document.abandonStreamedRead(read, defaultBefore);
        throw;
    }
    return scratch;
}

void ZedoDocumentReader::takeOver(SheetDocument& document, SheetDocument& read)
{
    // Fetched before the takeover, which may move the print setup out of the scratch document, and
    // set again after it.
    const uint32_t outputMode = read.print_.setup().outputMode();
    document.takeOverStreamedContent(read);
    document.cellObjects_ = std::move(read.cellObjects_);
    document.print_.setup().setOutputMode(outputMode);
    document.languages_.takeCode(read.languages_.code(), read.languages_.hasCode());
    document.settings_.totalsBelow = read.settings_.totalsBelow;
    document.settings_.totalsRight = read.settings_.totalsRight;
    document.properties_.protection = read.properties_.protection;
    document.properties_.usedFileName = read.properties_.usedFileName;
    document.settings_.nextInsertionRow = read.settings_.nextInsertionRow;
    document.settings_.nextInsertionColumn = read.settings_.nextInsertionColumn;
    // The links name drawings by id, so they are resolved only after the drawings have reached the
    // document.
    document.linkStreamedObjects(read.zedoLinks_);
}

ZedoDocumentReader::ZedoDocumentReader(SheetDocument& document, ReadSource& source, bool applyKey, bool allRows)
    : document_(document), source_(source), reader_(source.reader), applyKey_(applyKey), allRows_(allRows)
{
}

void ZedoDocumentReader::skipBetweenElements()
{
    // Without this, whitespace or a comment between two elements would be taken for an element by
    // the loop in readElements.
    while (reader_.nodeType() == xml2::XmlNodeType::Whitespace || reader_.nodeType() == xml2::XmlNodeType::Comment)
        nextContent(reader_);
}

void ZedoDocumentReader::readElements()
{
    // These are the values for a form that leaves out defaultFormatIndex or textDirection.
    document_.areaFormats_.defaultIndex() = 0;
    document_.settings_.textDirection = 0;
    skipBetweenElements();
    // Stops on the parent's end element and leaves it to the caller to step past it. Each read
    // method has to consume its element completely, or the next pass would start in the middle of
    // it.
    while (reader_.nodeType() != xml2::XmlNodeType::EndElement) {
        readElement(currentElement(reader_));
        skipBetweenElements();
    }
    finish();
}

void ZedoDocumentReader::readElement(const std::u16string& name)
{
    using Read = void (ZedoDocumentReader::*)(std::u16string_view);
    // One method serves several elements and tells them apart by the name it is given. In many of
    // them the last name is the plain else case: a new name sent to readFlag without a branch of
    // its own would set protection.
    static constexpr std::pair<std::u16string_view, Read> kElements[] = {
        {u"distributedKey", &ZedoDocumentReader::readKey},
        {u"languageSettings", &ZedoDocumentReader::readLanguages},
        {u"languageCode", &ZedoDocumentReader::readLanguages},
        {u"columns", &ZedoDocumentReader::readColumnSet},
        {u"rowsItem", &ZedoDocumentReader::readRowsItem},
        {u"isCompactMode", &ZedoDocumentReader::readCompactMode},
        {u"originalSheet", &ZedoDocumentReader::readCompactMode},
        {u"drawing", &ZedoDocumentReader::readPictures},
        {u"picture", &ZedoDocumentReader::readPictures},
        {u"backPicture", &ZedoDocumentReader::readPictures},
        {u"groupsBackColor", &ZedoDocumentReader::readGroupOrHeaderColor},
        {u"groupsColor", &ZedoDocumentReader::readGroupOrHeaderColor},
        {u"headersBackColor", &ZedoDocumentReader::readGroupOrHeaderColor},
        {u"headersColor", &ZedoDocumentReader::readGroupOrHeaderColor},
        {u"fixedBackground", &ZedoDocumentReader::readFlag},
        {u"templateMode", &ZedoDocumentReader::readFlag},
        {u"totalsRight", &ZedoDocumentReader::readFlag},
        {u"totalsBelow", &ZedoDocumentReader::readFlag},
        {u"saveViewSettings", &ZedoDocumentReader::readFlag},
        {u"readOnly", &ZedoDocumentReader::readFlag},
        {u"protection", &ZedoDocumentReader::readFlag},
        {u"stepDirection", &ZedoDocumentReader::readChoice},
        {u"output", &ZedoDocumentReader::readChoice},
        {u"textDirection", &ZedoDocumentReader::readChoice},
        {u"defaultFormatIndex", &ZedoDocumentReader::readNumber},
        {u"height", &ZedoDocumentReader::readNumber},
        {u"vgLevels", &ZedoDocumentReader::readNumber},
        {u"vgRows", &ZedoDocumentReader::readNumber},
        {u"nextInsertionRow", &ZedoDocumentReader::readNumber},
        {u"nextInsertionCol", &ZedoDocumentReader::readNumber},
        {u"vg", &ZedoDocumentReader::readGroupElement},
        {u"hg", &ZedoDocumentReader::readGroupElement},
        {u"verticalPageBreak", &ZedoDocumentReader::readPageBreakElement},
        {u"horizontalPageBreak", &ZedoDocumentReader::readPageBreakElement},
        {u"merge", &ZedoDocumentReader::readMergeElement},
        {u"verticalUnmerge", &ZedoDocumentReader::readMergeElement},
        {u"horizontalUnmerge", &ZedoDocumentReader::readMergeElement},
        {u"namedItem", &ZedoDocumentReader::readNamedItemElement},
        {u"printSettingsName", &ZedoDocumentReader::readPrintSetup},
        {u"printSettings", &ZedoDocumentReader::readPrintSetup},
        {u"usedFileName", &ZedoDocumentReader::readPrintSetup},
        {u"printArea", &ZedoDocumentReader::readPrintAreas},
        {u"repeatRows", &ZedoDocumentReader::readPrintAreas},
        {u"repeatColumns", &ZedoDocumentReader::readPrintAreas},
        {u"drawingDataSource", &ZedoDocumentReader::readDataSource},
        {u"embeddedTable", &ZedoDocumentReader::readTableOrView},
        {u"viewSettings", &ZedoDocumentReader::readTableOrView},
        {u"line", &ZedoDocumentReader::readPoolEntry},
        {u"font", &ZedoDocumentReader::readPoolEntry},
        {u"format", &ZedoDocumentReader::readPoolEntry},
    };
    for (const auto& [element, read] : kElements)
        if (element == name) return (this->*read)(name);
    // The six header and footer names are not in the table, so a name not found there is tried as
    // one of them and refused if it is none.
    readPagePart(name);
}

void ZedoDocumentReader::readKey(std::u16string_view)
{
    // The text is read even when the key is not applied, since the reader has to move past the
    // element. Text that does not decode as hex leaves the key as it was.
    const std::u16string text = readText(reader_);
    ByteString key;
    if (applyKey_ && core::hex_bin(text, key)) document_.setDistributedKey(key);
}

void ZedoDocumentReader::readLanguages(std::u16string_view name)
{
    SheetDocument& d = document_;
    if (name == u"languageSettings") {
        readLanguageSettings(source_, *d.languages_.settings());
        d.languages_.followSettings();
    } else {
        // The second argument says whether the document counts as having a language code of its
        // own; under an older compatibility version the code is taken without that.
        d.languages_.takeCode(readText(reader_), getCompatibilityVersion() > kLanguageCodeVersion);
    }
}

// The first columns element is the default column set.
void ZedoDocumentReader::readColumnSet(std::u16string_view)
{
    const core::ComPtr<ColumnSet>& defaultSet = document_.sheetSets_.defaultSet();
    // The default set is filled in place, because the target document shares that very object;
    // each further columns element gets a new set.
    const core::ComPtr<ColumnSet> set = defaultColumnsRead_ ? ColumnSet::create() : defaultSet;
    readColumns(source_, *set);
    defaultColumnsRead_ = true;
    // The id is known only after readColumns. Rows, groups, breaks and areas look sets up in this
    // map as they are read, so the columns elements have to come before them.
    sets_[set->getUuid()] = set;
}

void ZedoDocumentReader::readCompactMode(std::u16string_view name)
{
    if (name == u"isCompactMode") document_.settings_.compactMode = readBoolean(reader_);
    else document_.settings_.originalSheet = readOriginalSheet();
}

void ZedoDocumentReader::readPictures(std::u16string_view name)
{
    SheetDocument& d = document_;
    if (name == u"drawing") {
        const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        readDrawing(source_, *drawing, 0);
        // Keeps the highest id seen, for finish to hand to the document: drawings with ids 5, 9
        // and 7 give 9.
        maxDrawingId_ = std::max(maxDrawingId_, drawing->getId());
        d.attachDrawing(drawing.get());
    } else if (name == u"picture") {
        const core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(readPicture(source_), d.pictures_.context().get());
        d.addPicture(holder.get());
    } else {
        core::ListInStream in(source_.serializer.readRecord(reader_, core::kPictureTypeId));
        core::from_stream(in, d.settings_.backgroundPicture);
    }
}

void ZedoDocumentReader::readGroupOrHeaderColor(std::u16string_view name)
{
    SheetDocument& d = document_;
    core::ListInStream in(source_.serializer.readRecord(reader_, core::kColorTypeId));
    core::Color color;
    core::from_stream(in, color);
    // The settings hold an index into the document's colors and not the color itself, so the color
    // is added first.
    const int32_t index = d.addColor(color);
    (name == u"groupsBackColor"    ? d.settings_.groupsBackColor
     : name == u"groupsColor"      ? d.settings_.groupsColor
     : name == u"headersBackColor" ? d.settings_.headersBackColor
                                   : d.settings_.headersColor) = index;
}

void ZedoDocumentReader::readFlag(std::u16string_view name)
{
    SheetDocument& d = document_;
    DocumentProperties& properties = d.properties_;
    bool& flag = name == u"fixedBackground"    ? properties.fixedBackground
                 : name == u"templateMode"     ? d.settings_.templateMode
                 : name == u"totalsRight"      ? d.settings_.totalsRight
                 : name == u"totalsBelow"      ? d.settings_.totalsBelow
                 : name == u"saveViewSettings" ? properties.saveViewSettings
                 : name == u"readOnly"         ? properties.readOnly
                                               : properties.protection;
    flag = readBoolean(reader_);
}

void ZedoDocumentReader::readChoice(std::u16string_view name)
{
    SheetDocument& d = document_;
    if (name == u"stepDirection")
        d.properties_.stepDirection = static_cast<uint32_t>(readEnumElement(reader_, stepDirections()));
    else if (name == u"output")
        d.print_.setup().setOutputMode(static_cast<uint32_t>(readEnumElement(reader_, outputModes())));
    else d.settings_.textDirection = static_cast<uint32_t>(readEnumElement(reader_, textDirections()));
}

void ZedoDocumentReader::readNumber(std::u16string_view name)
{
    SheetDocument& d = document_;
    if (name == u"defaultFormatIndex") {
        d.areaFormats_.defaultIndex() = readInt32(reader_);
    } else if (name == u"height") {
        const int32_t height = readPosition(reader_);
        // The height is a count, so it may be one more than the highest row index: if that index
        // were 99, 100 would pass and 101 would be refused. The sum is done in 64 bits so that it
        // cannot overflow.
        checkLine(name, height, kMaxRowIndex + int64_t{1});
        d.rows_.setUsedRowCount(height);
    } else if (name == u"nextInsertionRow") {
        d.settings_.nextInsertionRow = readInt32(reader_);
    } else if (name == u"nextInsertionCol") {
        d.settings_.nextInsertionColumn = readInt32(reader_);
    } else {
        // The value is dropped, but it must be read to move the reader on.
        readInt32(reader_);  // vgLevels and vgRows follow from the groups and rows
    }
}

core::ComPtr<ColumnSet> ZedoDocumentReader::setOrDefault(const GUID& id) const
{
    // An id that no set has been read for, the null id included, falls back to the default set and
    // raises no error.
    const auto it = sets_.find(id);
    return it != sets_.end() ? it->second : document_.sheetSets_.defaultSet();
}

void ZedoDocumentReader::readGroupElement(std::u16string_view name)
{
    RefPtr<GroupNode> node(new GroupNode());
    GUID setId = core::kUUIDNull;
    readGroup(source_, *node, setId);
    const int64_t maximum = name == u"vg" ? kMaxRowIndex : kMaxColumnIndex;
    checkLine(name, node->begin, maximum);
    checkLine(name, node->end, maximum);
    // A group of a single line, with equal bounds, is allowed. The bounds are checked before the
    // node enters the tree.
    if (node->end < node->begin) throw makeInvalidValueError(name, core::Numeric(node->end).toString());
    // The set has to be assigned before the node is moved into the tree. Its nesting is worked out
    // later, in finish.
    node->columnSet = setOrDefault(setId);
    (name == u"vg" ? document_.groups_.trees().rows() : document_.groups_.trees().columns()).insert(std::move(node));
}

void ZedoDocumentReader::readPageBreakElement(std::u16string_view name)
{
    PageBreak pageBreak;
    GUID setId = core::kUUIDNull;
    readPageBreak(source_, pageBreak.position, setId);
    checkLine(name, pageBreak.position, kMaxRowIndex);
    pageBreak.columnSet = setOrDefault(setId);
    PrintSetup& print = document_.print_.setup();
    (name == u"verticalPageBreak" ? print.verticalPageBreaks() : print.horizontalPageBreaks()).push_back(pageBreak);
}

void ZedoDocumentReader::readMergeElement(std::u16string_view name)
{
    MergeEntry entry;
    entry.kind = name == u"merge"             ? MergeEntry::kMerge
                 : name == u"verticalUnmerge" ? MergeEntry::kVerticalUnmerge
                                              : MergeEntry::kHorizontalUnmerge;
    GUID setId = core::kUUIDNull;
    readMerge(source_, entry, setId);
    for (const int32_t side : {entry.rect.top, entry.rect.bottom}) checkSide(name, side, kMaxRowIndex);
    for (const int32_t side : {entry.rect.left, entry.rect.right}) checkSide(name, side, kMaxColumnIndex);
    // Open sides come in pairs. A merge of whole columns with top and bottom both -1, left 2 and
    // right 4 passes, while top -1 with bottom 5 is refused.
    if ((entry.rect.top == AreaRef::kOpenSide) != (entry.rect.bottom == AreaRef::kOpenSide) ||
        (entry.rect.left == AreaRef::kOpenSide) != (entry.rect.right == AreaRef::kOpenSide) ||
        entry.rect.bottom < entry.rect.top || entry.rect.right < entry.rect.left)
        throw makeInvalidValueError(name);
    // A merge with definite rows takes the column set of its top row, and the id read with it is
    // ignored; the id counts only for a merge open in its rows. The rowsItem of that top row must
    // therefore be read before the merge.
    entry.columnSet =
        entry.rect.top != AreaRef::kOpenSide ? document_.getColumnSetOfRow(entry.rect.top) : setOrDefault(setId);
    document_.merges_.stores().add(entry);
}

void ZedoDocumentReader::readNamedItemElement(std::u16string_view name)
{
    std::u16string itemName;
    NamedAreaRef item;
    readNamedItem(source_, sets_, itemName, item);
    // Other kinds of item carry no area to check.
    if (item.kind == NamedAreaRef::kArea) checkAreaSides(name, item.area);
    if (itemName.empty()) throw makeInvalidValueError(name);
    // A later item of the same name replaces the earlier one.
    document_.namedAreas_.items().set(itemName, item, NamePolicy::Replace, nullptr);
}

void ZedoDocumentReader::readPrintSetup(std::u16string_view name)
{
    PrintSetup& print = document_.print_.setup();
    if (name == u"printSettingsName") {
        print.name() = readText(reader_);
    } else if (name == u"printSettings") {
        // The settings object is created when it is first needed and fetched again afterwards, as
        // creating it may have yielded none.
        if (!print.settings()) print.createSettings();
        const core::ComPtr<core::IPrintSettings> settings = print.settings();
        if (!settings) throw makeInvalidValueError(name);
        zedo::readPrintSettings(reader_, *settings);
    } else {
        document_.properties_.usedFileName = readText(reader_);
    }
}

void ZedoDocumentReader::readPrintAreas(std::u16string_view name)
{
    const AreaRef area = readAreaElement(source_, sets_);
    checkAreaSides(name, area);
    PrintSetup& print = document_.print_.setup();
    if (name == u"printArea") {
        print.printArea() = area;
    } else if (name == u"repeatRows") {
        // Just the two sides that matter are kept: rows 2 to 4 give the pair 2 and 4, whatever
        // columns the area names.
        print.repeatedRows() = {area.top(), area.bottom()};
    } else {
        print.repeatedColumns() = {area.left(), area.right()};
        // The repeated columns are stored as bare numbers, so the column set they count in is
        // recorded apart. The default set needs no record.
        if (const core::ComPtr<ColumnSet> set = ColumnSet::from(area.getOwner().get()))
            if (set != document_.sheetSets_.defaultSet()) document_.sheetSets_.setRepeatColumnsSet(set);
    }
}

void ZedoDocumentReader::readDataSource(std::u16string_view name)
{
    uint32_t drawingId = 0;
    AreaRef area;
    readDrawingDataSource(source_, sets_, drawingId, area);
    checkAreaSides(name, area);
    // Only the pair of drawing id and area is noted here, so the element may come before or after
    // its drawing; linkStreamedObjects receives the pairs later.
    document_.zedoLinks_.boundRanges.emplace_back(drawingId, area);
}

void ZedoDocumentReader::readTableOrView(std::u16string_view name)
{
    if (name == u"embeddedTable") {
        // The order of reading is kept, as placeEmbeddedTables later finds a table by the number
        // in a named item.
        document_.embeddedTables_.list().push_back(readEmbeddedTable(source_));
    } else {
        // Read into fresh settings and then assigned whole, so that a field the element lacks gets
        // its default and not an earlier value.
        ViewSettings settings;
        zedo::readViewSettings(source_, sets_, settings);
        document_.hostLinks_.views().settings() = settings;
    }
}

void ZedoDocumentReader::readPoolEntry(std::u16string_view name)
{
    DocumentPools& pools = document_.formatStore_.pools();
    if (name == u"line") {
        appendRecord<decltype(pools.lines()), core::Y4Line>(pools.lines(), source_, core::kLineTypeId);
    } else if (name == u"font") {
        appendRecord<decltype(pools.fonts()), core::Font>(pools.fonts(), source_, core::kFontTypeId);
    } else {
        CellFormat format;
        readFormat(source_, format);
        // The first format becomes index 0, the index that readElements also sets as the default,
        // so it must have an empty mask. A first entry that sets something is refused.
        if (formats_.empty() && format.mask() != 0) throw makeInvalidValueError(name);
        // Formats gather here and reach the document's store only in finish, where the lookup is
        // built with them.
        formats_.push_back(makeRef<CellFormatHolder>(format));
    }
}

// A header or footer part; any other element is refused.
void ZedoDocumentReader::readPagePart(std::u16string_view name)
{
    for (uint32_t index = 0; index < PrintSetup::kPartCount; ++index) {
        for (const bool header : {true, false}) {
            if (name != (header ? kHeaderPartElements[index] : kFooterPartElements[index])) continue;
            ContentRecord& content =
                header ? document_.print_.setup().headerPart(index) : document_.print_.setup().footerPart(index);
            // Cleared first, so a repeated element replaces the part and does not mix with what
            // was read before.
            content = ContentRecord();
            readCell(source_, content);
            return;
        }
    }
    throw makeMissingElementError(name);
}

void ZedoDocumentReader::finish()
{
    SheetDocument& d = document_;
    // A form without formats leaves the store as it stands.
    if (!formats_.empty()) {
        FormatSet lookup;
        // The items keep the order of the form, because the format indexes read with rows and
        // cells count in that order. The lookup leads from a format back to its index.
        for (size_t i = 0; i < formats_.size(); ++i) lookup.emplace(formats_[i], core::narrow<int32_t>(i));
        d.formatStore_.formats().replaceItems(formats_);
        d.formatStore_.formats().replaceLookup(lookup);
    }
    // Done after all elements, so a table and the named item that places it may come in either
    // order.
    placeEmbeddedTables();
    nestGroups(d.groups_.trees().rows().nodes(), true);
    nestGroups(d.groups_.trees().columns().nodes(), false);
    d.sheetSets_.invalidateSummary();
    d.setMaxDrawingId(maxDrawingId_);
}

void ZedoDocumentReader::placeEmbeddedTables()
{
    std::set<uint64_t> placed;
    for (const auto& [name, item] : document_.namedAreas_.items()) {
        if (item.kind != NamedAreaRef::kArea || item.flag != NamedAreaRef::kEmbeddedTableArea) continue;
        const core::ComPtr<EmbeddedTable> table = document_.embeddedTables_.at(item.id);
        // Each table may have one area at most. If two named items both hold table 1, the second
        // insert fails and the read is refused, as it is for a number without a table.
        if (!table || !placed.insert(item.id).second)
            throw makeInvalidValueError(u"embeddedTableID", core::Numeric(item.id).toString());
        table->setAreaName(name);
    }
}

core::ComPtr<ITabraDocument> ZedoDocumentReader::readOriginalSheet()
{
    // An original sheet holds no original sheet of its own: nesting deeper is refused.
    if (source_.documentDepth + 1 >= SheetDocument::kMaxNestedDocuments) throw makeInvalidValueError(u"originalSheet");
    const core::ComPtr<ITabraDocument> sheet = SheetDocument::newEmptyDocument();
    SheetDocument& original = dynamic_cast<SheetDocument&>(*sheet);
    original.pictures_.assignContext(document_.pictures_.context());
    // The nested source names the inner document as its target while sharing the serializer and
    // the reader, so cells and drawings land in the inner sheet. The raised depth is what the
    // check above compares.
    ReadSource nested{original, source_.serializer, source_.reader, source_.documentDepth + 1};
    // An original sheet element without children gives an empty sheet. Otherwise readElements
    // stops on the end element and nextChild steps past it.
    if (enterChildren(source_.reader)) {
        ZedoDocumentReader(original, nested, applyKey_, allRows_).readElements();
        nextChild(source_.reader);
    }
    // The inner sheet does not go through takeOver, so its links are resolved and its change marks
    // cleared here.
    original.linkStreamedObjects(original.zedoLinks_);
    original.changes_.reset();
    return sheet;
}

// One rowsItem: its rows, each with the row's format, column set and cells; a run of rows counts
// against the limits of the whole read.
void ZedoDocumentReader::readRowsItem(std::u16string_view)
{
    RowsItem item;
    readChildren(reader_, [&](std::u16string_view name) {
        // The index sets both ends, so a single row needs no indexTo. An indexTo has to follow the
        // index, or the index would overwrite it.
        if (name == u"index")
            item.first = item.last = readPosition(reader_);
        else if (name == u"indexTo")
            item.last = readPosition(reader_);
        else if (name == u"row")
            readChildren(reader_, [&](std::u16string_view field) { return readRowField(field, item); });
        else
            return false;
        return true;
    });
    checkLine(u"rowsItem", item.first, kMaxRowIndex);
    // A last row before the first, such as 10 to 7, is read as row 10 alone.
    if (item.last < item.first) item.last = item.first;
    checkLine(u"rowsItem", item.last, kMaxRowIndex);
    // A run makes one record per row: its rows count against one limit for the whole read.
    runs_.rows += int64_t{item.last} - item.first;
    // Only rows beyond the first of a run are counted: rows 10 to 14 add 4. With 3 cells in each,
    // the cell count below grows by 12.
    if (runs_.rows > kMaxRunRows) throw makeInvalidValueError(u"indexTo", core::Numeric(item.last).toString());
    runs_.cells += (int64_t{item.last} - item.first) * static_cast<int64_t>(item.cells.records().size());
    // Both limits are checked before placeRows, so a short form naming a huge run fails before its
    // rows are created.
    if (runs_.cells > kMaxRunCells) throw makeInvalidValueError(u"indexTo", core::Numeric(item.last).toString());
    placeRows(item);
}

bool ZedoDocumentReader::readRowField(std::u16string_view field, RowsItem& item)
{
    if (field == u"columnsID") {
        if (!core::parse_guid(readText(reader_), item.setId)) throw makeReadError();
    } else if (field == u"formatIndex") {
        item.format = readInt32(reader_);
    } else if (field == u"empty") {
        item.empty = readBoolean(reader_);
    } else if (field == u"c") {
        // A cell without its own i follows the last one: after column 4 it goes to column 5, and
        // the first cell of a row goes to column 0.
        int32_t column = item.cells.empty() ? 0 : item.cells.records().back().column + 1;
        ContentRecord content;
        readChildren(reader_, [&](std::u16string_view part) {
            if (part == u"i")
                column = readPosition(reader_);
            else if (part == u"c")
                readCell(source_, content);
            else
                return false;
            return true;
        });
        // Checked after the children are read, so it covers a column that was counted on as well
        // as one given by i.
        checkLine(field, column, kMaxColumnIndex);
        // If a column comes twice, the later content replaces the earlier.
        item.cells.getOrAdd(column).properties = std::move(content);
    } else {
        return false;
    }
    return true;
}

void ZedoDocumentReader::placeRows(const RowsItem& item)
{
    SheetDocument& d = document_;
    // A row gets a cell list, possibly an empty one, if it has cells, if it is marked empty, or if
    // all rows are read and no distributed key is set. Any other row gets only its format and
    // stays without a list, which findCells callers such as ZedoChangesReader::applyCells treat
    // differently from an empty one.
    const bool withCells = (allRows_ && !d.hasDistributedKey()) || !item.cells.empty() || item.empty;
    const auto set = sets_.find(item.setId);
    // Counted in 64 bits, so the step past the last row cannot overflow.
    for (int64_t r = item.first; r <= item.last; ++r) {
        const int32_t row = static_cast<int32_t>(r);
        d.rows_.rowMap()[row].formatIndex = item.format;
        if (withCells) {
            d.rows_.eraseRow(row);
            // Erasing the row also drops the format index set above, so it is set again.
            d.rows_.rowMap()[row].formatIndex = item.format;
            CellVector& target = d.rows_.addCells(row);
            // Copied and not moved, because all rows of the run are filled from the same item.
            target.records() = item.cells.records();
            // Every note read is placed at its cell and registered; the rows of a run get note
            // objects of their own.
            for (CellRecord& record : target.records())
                if (ContentRecord::getObject(record.properties)) d.registerCellObject(record.properties, row, record.column);
        }
        // Only a set other than the default is entered. A row whose id matches no set read so far
        // gets no entry.
        if (set != sets_.end() && set->second != d.sheetSets_.defaultSet()) d.sheetSets_.rowMap()[row] = set->second;
    }
}

}  // namespace tabra::zedo
