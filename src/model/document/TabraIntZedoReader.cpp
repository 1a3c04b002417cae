// The document's ZEDO form, read element by element into a scratch document; a read that
// succeeds moves the scratch document's content in, one that fails leaves this document as it
// was. Elements may come in any order, but a column set is named only by the columns elements
// read before, the n-th format element is format n - 1 and the n-th embedded table table n, which
// the one named item of that number places.
#include <algorithm>
#include <limits>
#include <set>

#include "core/Color.h"
#include "core/HexText.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/PrintSettings.h"
#include "core/TypeIds.h"
#include "model/area/NamedAreas.h"
#include "model/document/TabraInt.h"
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

namespace tabra {

namespace {

using zedo::makeInvalidValueError;
using zedo::readBoolean;
using zedo::readInt32;
using zedo::readText;

// The position in these arrays is the part index that headerPart and footerPart take: 0 left, 1
// center, 2 right. readZedoElements runs over them up to PrintSetup::kPartCount, so both must hold
// at least that many names, in that order.
constexpr std::u16string_view kHeaderPartElements[] = {u"leftHeader", u"centerHeader", u"rightHeader"};
constexpr std::u16string_view kFooterPartElements[] = {u"leftFooter", u"centerFooter", u"rightFooter"};

// A row or column number a cell may have.
void checkLine(std::u16string_view element, int64_t line, int64_t maximum)
{
    // Both numbers are 64-bit so that a limit one past the last row, as the height element needs,
    // is compared without overflow.
    if (line < 0 || line > maximum) throw makeInvalidValueError(element, core::Numeric(line).toString());
}

// The bounds of an area or a merge: a side is a line or -1 (open).
void checkSide(std::u16string_view element, int32_t side, int32_t maximum)
{
    // With kOpenSide at -1, a side of -1 or 0 passes and -2 is refused. Whether open sides come in
    // matching pairs is not checked here; the merge branch does that itself.
    if (side < AreaRef::kOpenSide || side > maximum) throw makeInvalidValueError(element, core::Numeric(side).toString());
}

// Reads one pooled value through its record form: the serializer turns the element into list
// stream bytes for the given type, and those bytes fill a default-made value. Records are appended
// in the order read, without a search for an equal one, so a value's place in the pool follows
// from the file. A record that does not parse throws a ListStreamException, which readZedoScratch
// turns into an invalid value error.
template <class Pool, class Value>
void appendRecord(Pool& pool, zedo::ReadSource& source, const GUID& typeId)
{
    core::ListInStream in(source.serializer.readRecord(source.reader, typeId));
    Value value;
    core::from_stream(in, value);
    pool.append(value);
}

}  // namespace

// Works in two stages: readZedoScratch may throw and restores the default column set itself, and
// only after it has returned does takeOverZedoRead touch the rest of this document. The change
// record is reset last, so that it does not report the takeover as a change.
void TabraInt::readZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* /*context*/, bool applyKey, bool allRows)
{
    if (!reader) throw makeInvalidValueError(u"reader");
    const core::ComPtr<::zedo::IZedoSerializer> values = zedo::serializerOf(serializer);
    // The default set's state is copied before the read, because the scratch document writes into
    // that very set and a failure has to put the old state back.
    const core::ComPtr<ColumnSet> defaultBefore = ColumnSet::create();
    defaultBefore->copyStateFrom(*sheetSets_.defaultSet());
    const core::ComPtr<ITabraDocument> scratch = readZedoScratch(*values, *reader, applyKey, allRows, *defaultBefore);
    takeOverZedoRead(dynamic_cast<TabraInt&>(*scratch));
    changes_.reset();
}

// Builds the scratch document, lends it this document's picture context, language and default
// column set, and runs the element loop on it. On failure the lent set is restored before the
// error goes on to the caller.
core::ComPtr<ITabraDocument> TabraInt::readZedoScratch(::zedo::IZedoSerializer& values, xml2::IXmlReader& reader,
                                                     bool applyKey, bool allRows, const ColumnSet& defaultBefore)
{
    const core::ComPtr<ITabraDocument> scratch = newEmptyDocument();
    TabraInt& read = dynamic_cast<TabraInt&>(*scratch);
    read.pictureContext_ = pictureContext_;
    read.currentLanguage_ = currentLanguage_;
    // Without applyKey the key in the text is ignored and this document's own key holds. It must
    // be in place before the elements are read, since readZedoRowsItem asks for it when it decides
    // whether a row without cells gets an empty cell record.
    if (!applyKey) read.setDistributedKey(getDistributedKey());
    // The scratch document reads into this document's default column set, the object this
    // document's areas are owned by; a failed read puts its fields back.
    shareDefaultColumnSet(read);
    // The shared set is blanked in place, with a null id, so that columns of the old content do
    // not mix with those about to be read.
    const core::ComPtr<ColumnSet> empty = ColumnSet::create();
    empty->setUuid(core::kUUIDNull);
    sheetSets_.defaultSet()->copyStateFrom(*empty);
    zedo::ReadSource source{read, values, reader};
    // Two nested blocks are needed because a handler's throw is not caught by its sibling
    // handlers: the inner block settles the error's form, and the outer one restores the column
    // set for every error, converted or not.
    try {
        try {
            // Reader errors are let through unchanged by the first handler; it has to stand before
            // the one for XMLException, which would wrap them if it caught them first.
            read.readZedoElements(source, applyKey, allRows);
        } catch (const xml2::XMLReaderException&) {
            throw;
        } catch (const xml2::XMLException& error) {
            throw zedo::wrapReadError(error);
        } catch (const core::ListStreamException& error) {
            // A value's record form that does not read.
            throw makeInvalidValueError({}, {}, error.clone());
        }
    } catch (...) {
        abandonZedoRead(read, defaultBefore);
        throw;
    }
    return scratch;
}

// The scratch document first gets a default set of its own, so that it no longer shares this
// document's. The old fields are then copied back into the same object, which keeps areas that are
// owned by it valid.
void TabraInt::abandonZedoRead(TabraInt& read, const ColumnSet& defaultBefore)
{
    read.sheetSets_.replaceDefaultSet(ColumnSet::create());
    sheetSets_.defaultSet()->copyStateFrom(defaultBefore);
}

// Moves the result over in three steps: the content shared with other streamed forms, then the
// fields listed here one by one, then the links. A new document field that the ZEDO form reads
// needs a line here unless takeOverStreamedContent already carries it, or the value read is lost
// with the scratch document.
void TabraInt::takeOverZedoRead(TabraInt& read)
{
    // Taken out before the content moves, so that the value does not depend on what the takeover
    // leaves in the scratch document's print setup.
    const uint32_t outputMode = read.printSetup_.outputMode();
    takeOverStreamedContent(read);
    cellObjects_ = std::move(read.cellObjects_);
    printSetup_.setOutputMode(outputMode);
    languageCode_ = read.languageCode_;
    hasLanguageCode_ = read.hasLanguageCode_;
    totalsBelow_ = read.totalsBelow_;
    totalsRight_ = read.totalsRight_;
    properties_.protection = read.properties_.protection;
    properties_.usedFileName = read.properties_.usedFileName;
    nextInsertionRow_ = read.nextInsertionRow_;
    nextInsertionColumn_ = read.nextInsertionColumn_;
    // Comes last, because the drawings and areas the links name have to be in this document by
    // then.
    linkStreamedObjects(read.zedoLinks_);
}

// Runs as one loop over sibling elements and stops on the parent's end element without passing it,
// which is left to the caller. Each branch has to consume its element, or the loop would meet the
// same one again. What depends on several elements, such as the format lookup, table placement and
// group nesting, waits until the loop is done.
void TabraInt::readZedoElements(zedo::ReadSource& source, bool applyKey, bool allRows)
{
    xml2::IXmlReader& reader = source.reader;
    // Both start from 0, so a text that lacks these elements gives 0 and not a value the new
    // document was made with.
    defaultFormatIndex_ = 0;
    textDirection_ = 0;
    zedo::ColumnSetsById sets;
    uint32_t maxDrawingId = 0;
    bool defaultColumnsRead = false;
    FormatList formats;
    RunCounts runs;
    // An id that no columns element has given so far is not an error here: the item falls to the
    // default set. For this reason a columns element has to precede the items that name it.
    const auto setOrDefault = [&](const GUID& id) {
        const auto it = sets.find(id);
        return it != sets.end() ? it->second : sheetSets_.defaultSet();
    };

    // The loop below reads element names only, so whitespace and comments are skipped here before
    // the first element and again at the end of each round.
    while (reader.nodeType() == xml2::XmlNodeType::Whitespace || reader.nodeType() == xml2::XmlNodeType::Comment)
        zedo::nextContent(reader);
    while (reader.nodeType() != xml2::XmlNodeType::EndElement) {
        const std::u16string name = zedo::currentElement(reader);
        if (name == u"distributedKey") {
            const std::u16string text = readText(reader);
            ByteString key;
            // The text is read even when the key is not applied, to move the reader on. Text that
            // is not valid hex leaves the key as it is.
            if (applyKey && core::hex_bin(text, key)) setDistributedKey(key);
        } else if (name == u"languageSettings") {
            zedo::readLanguageSettings(source, *languageSettings_);
            currentLanguage_ = languageSettings_->getCurrentLanguage();
        } else if (name == u"languageCode") {
            languageCode_ = readText(reader);
            hasLanguageCode_ = getCompatibilityVersion() > kLanguageCodeVersion;
        } else if (name == u"columns") {
            // The first columns element fills the default set in place, and each later one makes a
            // set of its own. With three such elements, the second and third become additional
            // sets. The default set is entered under its id only after the read, as the id comes
            // from the element.
            if (!defaultColumnsRead) {
                zedo::readColumns(source, *sheetSets_.defaultSet());
                defaultColumnsRead = true;
                sets[sheetSets_.defaultSet()->getUuid()] = sheetSets_.defaultSet();
            } else {
                const core::ComPtr<ColumnSet> set = ColumnSet::create();
                zedo::readColumns(source, *set);
                sets[set->getUuid()] = set;
            }
        } else if (name == u"rowsItem") {
            readZedoRowsItem(source, sets, allRows, runs);
        } else if (name == u"isCompactMode") {
            compactMode_ = readBoolean(reader);
        } else if (name == u"originalSheet") {
            originalSheet_ = readZedoOriginalSheet(source, applyKey, allRows);
        } else if (name == u"drawing") {
            const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
            zedo::readDrawing(source, *drawing, 0);
            // The highest id seen is passed to setMaxDrawingId after the loop; with ids 4, 9 and 2
            // that is 9. With no drawings it stays 0.
            maxDrawingId = std::max(maxDrawingId, drawing->getId());
            attachDrawing(drawing.get());
        } else if (name == u"picture") {
            const core::ComPtr<PictureHolder> holder = PictureHolder::create();
            holder->setPicture(zedo::readPicture(source), pictureContext_.get());
            addPicture(holder.get());
        } else if (name == u"backPicture") {
            core::ListInStream in(source.serializer.readRecord(reader, core::kPictureTypeId));
            core::from_stream(in, backgroundPicture_);
        } else if (name == u"groupsBackColor" || name == u"groupsColor" || name == u"headersBackColor" ||
                   name == u"headersColor") {
            core::ListInStream in(source.serializer.readRecord(reader, core::kColorTypeId));
            core::Color color;
            core::from_stream(in, color);
            // The document's fields hold a color pool index and not the color, so the color is
            // added first and its index goes to the field that the element name selects.
            const int32_t index = addColor(color);
            (name == u"groupsBackColor" ? groupsBackColor_
             : name == u"groupsColor"   ? groupsColor_
             : name == u"headersBackColor" ? headersBackColor_
                                           : headersColor_) = index;
        } else if (name == u"fixedBackground") {
            properties_.fixedBackground = readBoolean(reader);
        } else if (name == u"templateMode") {
            templateMode_ = readBoolean(reader);
        } else if (name == u"totalsRight") {
            totalsRight_ = readBoolean(reader);
        } else if (name == u"totalsBelow") {
            totalsBelow_ = readBoolean(reader);
        } else if (name == u"saveViewSettings") {
            properties_.saveViewSettings = readBoolean(reader);
        } else if (name == u"readOnly") {
            properties_.readOnly = readBoolean(reader);
        } else if (name == u"protection") {
            properties_.protection = readBoolean(reader);
        } else if (name == u"stepDirection") {
            properties_.stepDirection = static_cast<uint32_t>(zedo::readEnumElement(reader, zedo::stepDirections()));
        } else if (name == u"output") {
            printSetup_.setOutputMode(static_cast<uint32_t>(zedo::readEnumElement(reader, zedo::outputModes())));
        } else if (name == u"textDirection") {
            textDirection_ = static_cast<uint32_t>(zedo::readEnumElement(reader, zedo::textDirections()));
        } else if (name == u"defaultFormatIndex") {
            defaultFormatIndex_ = readInt32(reader);
        } else if (name == u"height") {
            const int32_t height = zedo::readPosition(reader);
            // The height is a count of rows and not a row number, so it may be one more than the
            // highest row index.
            checkLine(name, height, kMaxRowIndex + int64_t{1});
            usedRowCount_ = height;
        } else if (name == u"vgLevels" || name == u"vgRows") {
            // The value is not kept; reading it only moves the reader past the element.
            readInt32(reader);
        } else if (name == u"nextInsertionRow") {
            nextInsertionRow_ = readInt32(reader);
        } else if (name == u"nextInsertionCol") {
            nextInsertionColumn_ = readInt32(reader);
        } else if (name == u"vg" || name == u"hg") {
            RefPtr<GroupNode> node(new GroupNode());
            GUID setId = core::kUUIDNull;
            zedo::readGroup(source, *node, setId);
            // A vg group spans rows and an hg group spans columns, so the limit follows the name.
            // Begin and end are both included: 5 to 5 is a group of one line, while 5 to 4 is
            // refused.
            const int64_t maximum = name == u"vg" ? kMaxRowIndex : kMaxColumnIndex;
            checkLine(name, node->begin, maximum);
            checkLine(name, node->end, maximum);
            if (node->end < node->begin) throw makeInvalidValueError(name, core::Numeric(node->end).toString());
            node->columnSet = setOrDefault(setId);
            (name == u"vg" ? groups_.rows() : groups_.columns()).insert(std::move(node));
        } else if (name == u"verticalPageBreak" || name == u"horizontalPageBreak") {
            PageBreak pageBreak;
            GUID setId = core::kUUIDNull;
            zedo::readPageBreak(source, pageBreak.position, setId);
            checkLine(name, pageBreak.position, kMaxRowIndex);
            pageBreak.columnSet = setOrDefault(setId);
            (name == u"verticalPageBreak" ? printSetup_.verticalPageBreaks() : printSetup_.horizontalPageBreaks())
                .push_back(pageBreak);
        } else if (name == u"merge" || name == u"verticalUnmerge" || name == u"horizontalUnmerge") {
            MergeEntry entry;
            entry.kind = name == u"merge"             ? MergeEntry::kMerge
                         : name == u"verticalUnmerge" ? MergeEntry::kVerticalUnmerge
                                                      : MergeEntry::kHorizontalUnmerge;
            GUID setId = core::kUUIDNull;
            zedo::readMerge(source, entry, setId);
            for (const int32_t side : {entry.rect.top, entry.rect.bottom}) checkSide(name, side, kMaxRowIndex);
            for (const int32_t side : {entry.rect.left, entry.rect.right}) checkSide(name, side, kMaxColumnIndex);
            // Open sides must come in pairs: top and bottom both -1 leave the rows open, but top 2
            // with bottom -1 is refused. Closed sides must be in order, so top 5 with bottom 3
            // fails as well. This runs after checkSide, which has ruled out values below -1.
            if ((entry.rect.top == AreaRef::kOpenSide) != (entry.rect.bottom == AreaRef::kOpenSide) ||
                (entry.rect.left == AreaRef::kOpenSide) != (entry.rect.right == AreaRef::kOpenSide) ||
                entry.rect.bottom < entry.rect.top || entry.rect.right < entry.rect.left)
                throw makeInvalidValueError(name);
            // A merge with closed rows takes the column set of its top row, whatever id it
            // carries, so the rowsItem that assigns a set to that row must have been read. Only a
            // merge with open rows uses the id.
            entry.columnSet = entry.rect.top != AreaRef::kOpenSide ? getColumnSetOfRow(entry.rect.top) : setOrDefault(setId);
            merges_.add(entry);
        } else if (name == u"namedItem") {
            std::u16string itemName;
            NamedAreaRef item;
            zedo::readNamedItem(source, sets, itemName, item);
            // The sides are checked only for items that are areas; for other kinds the area member
            // carries nothing to check.
            if (item.kind == NamedAreaRef::kArea) {
                for (const int32_t side : {item.area.top(), item.area.bottom()}) checkSide(name, side, kMaxRowIndex);
                for (const int32_t side : {item.area.left(), item.area.right()}) checkSide(name, side, kMaxColumnIndex);
            }
            if (itemName.empty()) throw makeInvalidValueError(name);
            namedAreas_.set(itemName, item, NamePolicy::Replace, nullptr);
        } else if (name == u"printSettingsName") {
            printSetup_.name() = readText(reader);
        } else if (name == u"printSettings") {
            // Settings are made on demand and fetched again afterwards; if there are still none,
            // the element is refused, as readPrintSettings needs an object to fill.
            if (!printSetup_.settings()) printSetup_.createSettings();
            const core::ComPtr<core::IPrintSettings> settings = printSetup_.settings();
            if (!settings) throw makeInvalidValueError(name);
            zedo::readPrintSettings(reader, *settings);
        } else if (name == u"usedFileName") {
            properties_.usedFileName = readText(reader);
        } else if (name == u"printArea" || name == u"repeatRows" || name == u"repeatColumns") {
            const AreaRef area = zedo::readAreaElement(source, sets);
            for (const int32_t side : {area.top(), area.bottom()}) checkSide(name, side, kMaxRowIndex);
            for (const int32_t side : {area.left(), area.right()}) checkSide(name, side, kMaxColumnIndex);
            if (name == u"printArea") {
                printSetup_.printArea() = area;
            } else if (name == u"repeatRows") {
                // Only one pair of sides counts for each kind of repeat: top and bottom for rows,
                // left and right for columns. For columns the owning set matters too, as a column
                // number has a meaning only within its set; it is noted when it is not the default
                // one.
                printSetup_.repeatedRows() = {area.top(), area.bottom()};
            } else {
                printSetup_.repeatedColumns() = {area.left(), area.right()};
                if (const core::ComPtr<ColumnSet> set = ColumnSet::from(area.getOwner().get()))
                    if (set != sheetSets_.defaultSet()) sheetSets_.setRepeatColumnsSet(set);
            }
        } else if (name == u"drawingDataSource") {
            uint32_t drawingId = 0;
            AreaRef area;
            zedo::readDrawingDataSource(source, sets, drawingId, area);
            for (const int32_t side : {area.top(), area.bottom()}) checkSide(name, side, kMaxRowIndex);
            for (const int32_t side : {area.left(), area.right()}) checkSide(name, side, kMaxColumnIndex);
            // The range is only collected here, because the drawing with this id may come later in
            // the text. linkStreamedObjects receives the list after the read.
            zedoLinks_.boundRanges.emplace_back(drawingId, area);
        } else if (name == u"embeddedTable") {
            // Tables are kept in the order read, since a named item refers to its table by number.
            embeddedTables_.list().push_back(zedo::readEmbeddedTable(source));
        } else if (name == u"viewSettings") {
            ViewSettings settings;
            zedo::readViewSettings(source, sets, settings);
            views_.settings() = settings;
        } else if (name == u"line") {
            appendRecord<decltype(pools_.lines()), core::Y4Line>(pools_.lines(), source, core::kLineTypeId);
        } else if (name == u"font") {
            appendRecord<decltype(pools_.fonts()), core::Font>(pools_.fonts(), source, core::kFontTypeId);
        } else if (name == u"format") {
            CellFormat format;
            zedo::readFormat(source, format);
            // The first format read becomes format 0 and must have an empty mask, that is, set no
            // property.
            if (formats.empty() && format.mask() != 0) throw makeInvalidValueError(name);
            // Formats are gathered in a local list and equal ones are not merged, so each keeps
            // the number that rows and cells refer to.
            formats.push_back(makeRef<CellFormatHolder>(format));
        } else {
            bool part = false;
            // Names not matched so far are compared with the header and footer parts. The break
            // leaves only the inner loop, and the part flag ends the outer one. A name that fits
            // none of them is an error and is not skipped.
            for (uint32_t index = 0; index < PrintSetup::kPartCount && !part; ++index) {
                for (const bool header : {true, false}) {
                    if (name != (header ? kHeaderPartElements[index] : kFooterPartElements[index])) continue;
                    ContentRecord& content = header ? printSetup_.headerPart(index) : printSetup_.footerPart(index);
                    // The part is cleared first, so that a repeated element replaces the earlier
                    // content and does not add to it.
                    content = ContentRecord();
                    zedo::readCell(source, content);
                    part = true;
                    break;
                }
            }
            if (!part) throw zedo::makeMissingElementError(name);
        }
        while (reader.nodeType() == xml2::XmlNodeType::Whitespace || reader.nodeType() == xml2::XmlNodeType::Comment)
            zedo::nextContent(reader);
    }
    // A text without format elements leaves the formats of the new document in place. Otherwise
    // list and lookup are replaced together, as the lookup's numbers are positions in this list.
    if (!formats.empty()) {
        FormatSet lookup;
        for (size_t i = 0; i < formats.size(); ++i) lookup.emplace(formats[i], static_cast<int32_t>(i));
        formats_.replaceItems(formats);
        formats_.replaceLookup(lookup);
    }
    // Has to wait for the end of the loop, because a named item may come before or after the table
    // it places.
    placeZedoEmbeddedTables();
    nestGroups(groups_.rows().nodes(), true);
    nestGroups(groups_.columns().nodes(), false);
    // Column sets and row assignments were written directly during the read, so a summary made
    // earlier may no longer fit them.
    sheetSets_.invalidateSummary();
    setMaxDrawingId(maxDrawingId);
}

// Gives each table the name of the area that places it. An item whose number has no table is
// refused, and so is a second item for the same table: with two items of number 2, the second
// insert into the set reports a duplicate and the read fails. A table that no item names passes
// without an error.
void TabraInt::placeZedoEmbeddedTables()
{
    std::set<uint64_t> placed;
    for (const auto& [name, item] : namedAreas_) {
        if (item.kind != NamedAreaRef::kArea || item.flag != NamedAreaRef::kEmbeddedTableArea) continue;
        const core::ComPtr<EmbeddedTable> table = embeddedTables_.at(item.id);
        if (!table || !placed.insert(item.id).second)
            throw makeInvalidValueError(u"embeddedTableID", core::Numeric(item.id).toString());
        table->setAreaName(name);
    }
}

// Reads the nested sheet with the same serializer and reader, but into a new document and one
// level deeper. That document is filled directly and not through a scratch one, since an error
// fails the outer read, which drops it.
core::ComPtr<ITabraDocument> TabraInt::readZedoOriginalSheet(zedo::ReadSource& source, bool applyKey, bool allRows)
{
    // An original sheet holds no original sheet of its own: nesting deeper is refused.
    if (source.documentDepth + 1 >= kMaxNestedDocuments) throw makeInvalidValueError(u"originalSheet");
    const core::ComPtr<ITabraDocument> sheet = newEmptyDocument();
    TabraInt& original = dynamic_cast<TabraInt&>(*sheet);
    original.pictureContext_ = pictureContext_;
    zedo::ReadSource nested{original, source.serializer, source.reader, source.documentDepth + 1};
    // When there are no children to enter, the sheet stays empty. Otherwise readZedoElements stops
    // on the end element, and nextChild moves past it so that the outer loop can go on.
    if (zedo::enterChildren(source.reader)) {
        original.readZedoElements(nested, applyKey, allRows);
        zedo::nextChild(source.reader);
    }
    // No takeover follows for an original sheet, so it links its own drawings and resets its own
    // change record here.
    original.linkStreamedObjects(original.zedoLinks_);
    original.changes_.reset();
    return sheet;
}

// Collects one row description in local variables, checks it, and only then writes it to each row
// of the run, so that the order of the fields within the row element does not matter.
void TabraInt::readZedoRowsItem(zedo::ReadSource& source, const zedo::ColumnSetsById& sets, bool allRows, RunCounts& runs)
{
    xml2::IXmlReader& reader = source.reader;
    int32_t first = 0;
    int32_t last = 0;
    GUID setId = core::kUUIDNull;
    int64_t format = 0;
    bool empty = false;
    CellVector cells;
    // The index sets both ends of the run and indexTo then moves the last one: index 3 with
    // indexTo 7 gives rows 3 to 7, and index alone gives one row. The end therefore has to follow
    // the index. Returning false tells readChildren that a name is not known here.
    zedo::readChildren(reader, [&](std::u16string_view name) {
        if (name == u"index")
            first = last = zedo::readPosition(reader);
        else if (name == u"indexTo")
            last = zedo::readPosition(reader);
        else if (name == u"row")
            zedo::readChildren(reader, [&](std::u16string_view field) {
                if (field == u"columnsID") {
                    if (!core::parse_guid(readText(reader), setId)) throw zedo::makeReadError();
                } else if (field == u"formatIndex") {
                    format = readInt32(reader);
                } else if (field == u"empty") {
                    empty = readBoolean(reader);
                } else if (field == u"c") {
                    // A cell without a column number goes one to the right of the last record so
                    // far: after a cell in column 2 it is column 3, and the first cell starts at
                    // 0. An i element overrides this, and the check below covers both cases.
                    int32_t column = cells.empty() ? 0 : cells.records().back().column + 1;
                    ContentRecord content;
                    zedo::readChildren(reader, [&](std::u16string_view part) {
                        if (part == u"i")
                            column = zedo::readPosition(reader);
                        else if (part == u"c")
                            zedo::readCell(source, content);
                        else
                            return false;
                        return true;
                    });
                    checkLine(field, column, kMaxColumnIndex);
                    cells.getOrAdd(column).properties = std::move(content);
                } else {
                    return false;
                }
                return true;
            });
        else
            return false;
        return true;
    });
    checkLine(u"rowsItem", first, kMaxRowIndex);
    // An end before the start is not refused but makes a run of one row: index 9 with indexTo 4
    // gives row 9 only.
    if (last < first) last = first;
    checkLine(u"rowsItem", last, kMaxRowIndex);
    // A run makes one record per row: its rows count against one limit for the whole read.
    runs.rows += int64_t{last} - first;
    // The count holds the rows beyond the first, so rows 3 to 7 add 4 and a single row adds
    // nothing. Both limits are checked before any row is made, which keeps a short text from
    // asking for a huge number of records.
    if (runs.rows > zedo::kMaxRunRows) throw makeInvalidValueError(u"indexTo", core::Numeric(last).toString());
    // Cells are counted likewise: rows 3 to 7 with three cells each add 4 * 3 = 12. The product is
    // formed in 64 bits.
    runs.cells += (int64_t{last} - first) * static_cast<int64_t>(cells.records().size());
    if (runs.cells > zedo::kMaxRunCells) throw makeInvalidValueError(u"indexTo", core::Numeric(last).toString());

    // A row gets a cell record if it has cells, is marked empty, or if all rows are wanted and
    // there is no distributed key. Any other row gets only its format index, which leaves it
    // distinct from a row known to be empty.
    const bool withCells = (allRows && !hasDistributedKey()) || !cells.empty() || empty;
    const auto set = sets.find(setId);
    // The counter is 64-bit, so stepping past the last row cannot overflow whatever the row limit
    // is.
    for (int64_t r = first; r <= last; ++r) {
        const int32_t row = static_cast<int32_t>(r);
        rows_.rowMap()[row].formatIndex = format;
        if (withCells) {
            rows_.eraseRow(row);
            // The format index is set again because the entry written above may have gone with
            // eraseRow. The erase itself makes a repeated row replace the earlier one.
            rows_.rowMap()[row].formatIndex = format;
            CellVector& target = rows_.addCells(row);
            // The records are copied and not moved, as each further row of the run needs them too.
            target.records() = cells.records();
            // Every note read is placed at its cell and registered; the rows of a run get note
            // objects of their own.
            for (CellRecord& record : target.records())
                if (ContentRecord::getObject(record.properties)) registerCellObject(record.properties, row, record.column);
        }
        // A row with the default set, or with an id not read so far, gets no entry in the map.
        if (set != sets.end() && set->second != sheetSets_.defaultSet()) sheetSets_.rowMap()[row] = set->second;
    }
}

}  // namespace tabra
