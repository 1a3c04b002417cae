/*
 * Reads a whole spreadsheet document from a list stream into an existing document object. The read
 * method takes the items in strict stream order, each step starting where the previous one
 * stopped, with the version read first deciding which items are present. Formats, fonts, colours
 * and pictures follow the rows, cells and drawings that refer to them by index, so those indexes
 * are collected with their stream offsets and checked once everything has been read. The
 * dictionaries then replace the document's pools at unchanged positions, which keeps the stored
 * indexes valid. Links from notes and bound ranges are handed back to the caller, who resolves
 * them.
 */
#include "model/liststream/DocumentListReader.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "core/TypeDomain.h"
#include "model/area/NamedAreas.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/format/CellFormatHolder.h"
#include "model/format/CellFormatStream.h"
#include "model/merge/MergedAreaLists.h"
#include "model/sheet/GroupNode.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/table/EmbeddedTable.h"
#include "model/undo/DrawingSnapshots.h"

namespace tabra {

namespace {

// The oldest layout this reader takes. Older streams carry the header and footer in forms this
// reader does not know (before 1.0.21 partly in the byte stream beneath the list stream) and are
// refused as unreadable.
constexpr FormatVersion kOldestReadVersion{1, 0, 27};
// Versions from which the later items are carried.
constexpr FormatVersion kGroupColorValuesVersion{1, 0, 28};  // as colours after the pictures, until 1.0.30
constexpr FormatVersion kSaveViewSettingsVersion{1, 0, 29};
constexpr FormatVersion kColorDictionaryVersion{1, 0, 30};  // colour ids and dictionary; the parts applied
constexpr FormatVersion kEmbeddedTablesVersion{8, 0, 0};
constexpr FormatVersion kDistributedKeyVersion{8, 1, 2};
constexpr FormatVersion kViewSettingsAlwaysFirstVersion{8, 1, 3};
constexpr FormatVersion kViewSettingsLastVersion{8, 1, 4};
constexpr FormatVersion kStyleColorsVersion{8, 1, 5};
constexpr FormatVersion kMaskStringsVersion{8, 1, 6};
constexpr FormatVersion kFixedBackgroundVersion{8, 1, 9};
constexpr FormatVersion kTextDirectionVersion{8, 1, 11};

// Must stay noreturn: the digit lambda in decodeHexKey ends in this call without returning a
// value.
[[noreturn]] void streamFault(const std::u16string& what, uint64_t at) { throw core::ListStreamException(what, at); }

// A stream index: raises unless index < count.
uint64_t checkedIndex(uint64_t index, uint64_t count, std::u16string_view what, uint64_t at)
{
    checkStreamIndex(index, count, what, at);
    return index;
}

// Reads a u64 count and as many values.
template <class T, class Read>
std::vector<T> readValues(core::ListInStream& in, Read read)
{
    // The count comes from the stream and is not used to reserve memory, so the vector grows just
    // as values are read.
    std::vector<T> values;
    for (uint64_t n = in.getUInt64(); n > 0; --n) values.push_back(read(in));
    return values;
}

core::LocalWString readLocalString(core::ListInStream& in)
{
    core::LocalWString text;
    text.deserialize(in);
    return text;
}

core::Color readColor(core::ListInStream& in)
{
    core::Color color;
    core::from_stream(in, color);
    return color;
}

// The look-up index of a pool read in full: the first position of each value.
template <class Index, class List>
Index firstPositions(const List& items)
{
    // emplace leaves an existing entry alone, so a repeated value keeps its first position: the
    // items A, B, A give A at 0 and B at 1. The list itself keeps the duplicate, because stored
    // indexes may point at position 2.
    Index index;
    for (size_t i = 0; i < items.size(); ++i) index.emplace(items[i], core::narrow<int32_t>(i));
    return index;
}

// Turns pairs of digits into bytes, high half first, in either letter case: "1fA0" becomes 0x1F,
// 0xA0. An empty text gives an empty key; an odd length or another character raises a fault at the
// given offset.
ByteString decodeHexKey(const std::u16string& text, uint64_t at)
{
    const auto digit = [&](char16_t c) -> uint8_t {
        if (c >= u'0' && c <= u'9') return static_cast<uint8_t>(c - u'0');
        if (c >= u'a' && c <= u'f') return static_cast<uint8_t>(c - u'a' + 10);
        if (c >= u'A' && c <= u'F') return static_cast<uint8_t>(c - u'A' + 10);
        streamFault(u"the distributed key is not hexadecimal", at);
    };
    if (text.size() % 2 != 0) streamFault(u"the distributed key has an odd number of digits", at);
    ByteString key;
    for (size_t i = 0; i < text.size(); i += 2) key.push_back(static_cast<uint8_t>(digit(text[i]) << 4 | digit(text[i + 1])));
    return key;
}

}  // namespace

// The reader takes items through in_ and whole records through context_. Both work on the same
// list stream, so the two kinds of call can be mixed but not reordered.
DocumentListReader::DocumentListReader(SheetDocument& document, IStreamContext& context)
    : document_(document), context_(context), in_(context.listIn())
{
}

// The order of the calls up to the end of the list is the stream format itself. The steps after it
// depend on each other too: the indexes are checked before the pools are replaced, and the
// drawings and the default format are settled when the pools are in place.
StreamedDocumentLinks DocumentListReader::read(int nesting)
{
    in_.getBeginOfList();
    readVersion();
    readLanguages();
    // Clearing waits until the version has been accepted, so a stream refused for its version
    // leaves the content as it was.
    document_.clearContent();
    readPageParts();
    readRows();
    document_.sheetSets_.defaultSet()->load(context_);
    // A negative count from the stream is taken as 0.
    document_.rows_.setUsedRowCount(std::max(in_.getInt(), 0));
    readColumnSets();
    readDrawings();
    readGroups();
    readPageBreaks();
    readPrintSetup();
    readBoundRanges();
    readFormats();
    readDictionaries();
    readViewSettings();
    readEmbeddedTables();
    readLaterItems(nesting);
    // Passes over whatever a later writer appended, so that the end of the list is found, also for
    // a nested document inside a longer stream.
    in_.skipListContent();
    in_.getEndOfList();
    checkIndexes();
    applyDictionaries();
    // Until here the settings hold the stream's version, which readVersion put there for the time
    // of reading. From now on the document counts as one of the current version.
    document_.settings_.formatVersion = kCurrentFormatVersion;
    settleDrawings();
    document_.areaFormats_.defaultIndex() = document_.setDefaultFormat(defaultFormat_);
    return links_;
}

void DocumentListReader::readVersion()
{
    version_.versionMajor = in_.getUShort();
    version_.versionMinor = in_.getUShort();
    version_.revision = in_.getUShort();
    // Major and minor version are compared, the revision is not: a stream with a higher revision
    // is accepted, and items it adds at the end are skipped. The document's version is set after
    // both checks have passed.
    if (version_.versionMajor > kCurrentFormatVersion.versionMajor ||
        (version_.versionMajor == kCurrentFormatVersion.versionMajor && version_.versionMinor > kCurrentFormatVersion.versionMinor))
        throw core::FileException(SheetDocument::kFileVersionTooNew, {}, 0, {},
                                  core::string_printf("the list stream's version %u.%u.%u is newer than this reader's",
                                                      version_.versionMajor, version_.versionMinor, version_.revision));
    if (version_ < kOldestReadVersion)
        throw core::FileException(core::FileException::kWrongFormat, {}, 0, {},
                                  core::string_printf("list streams before version 1.0.27 cannot be read (this one is %u.%u.%u)",
                                                      version_.versionMajor, version_.versionMinor, version_.revision));
    colorDictionary_ = version_ >= kColorDictionaryVersion;
    document_.settings_.formatVersion = version_;
}

void DocumentListReader::readLanguages()
{
    SheetDocument& d = document_;
    // Without languages assigned from outside, the document takes over those of the stream.
    // Otherwise the assigned ones win, and the stream's are read into a separate object. A
    // single-language stream has its language paired with the document's current one in the
    // context; several languages are merged in. This has to come before the first text is read.
    if (!d.languages_.assigned()) {
        d.languages_.settings()->deserialize(in_);
        d.languages_.followSettings();
        return;
    }
    const core::ComPtr<LanguageSettings> streamLanguages = createLanguageSettings();
    streamLanguages->deserialize(in_);
    d.languages_.settings()->assign(*d.languages_.assigned());
    if (streamLanguages->isSingleLanguage())
        context_.setLanguagePair(streamLanguages->getCurrentLanguage(), d.languages_.current());
    else d.languages_.settings()->mergeLanguages(*streamLanguages);
}

// The default format, the line pool, the background picture, the header and footer parts, the
// template mode and the step direction.
void DocumentListReader::readPageParts()
{
    SheetDocument& d = document_;
    // Kept in a member for now, since its indexes refer to dictionaries that come much later; read
    // makes it the document's default at the very end.
    CellFormat::readListStream(context_, defaultFormat_);
    d.formatStore_.pools().lines().replaceItems({});
    // Unlike the other pools, the lines are read straight into the document here, which is why
    // checkIndexes takes their number from the document's pool.
    d.readLinePool(context_);
    if (in_.getBool()) core::from_stream(in_, d.settings_.backgroundPicture);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        // Streams before 1.0.30 carry the parts, but they are not applied.
        ContentRecord header;
        ContentRecord footer;
        ContentRecord::readListStream(context_, colorDictionary_ ? d.print_.setup().headerPart(part) : header);
        ContentRecord::readListStream(context_, colorDictionary_ ? d.print_.setup().footerPart(part) : footer);
    }
    d.settings_.templateMode = in_.getBool();
    d.properties_.stepDirection = static_cast<uint32_t>(in_.getInt());
}

void DocumentListReader::readRows()
{
    for (uint64_t rowCount = in_.getUInt64(); rowCount > 0; --rowCount) {
        const int32_t row = in_.getInt();
        // The offset is noted before the index is read, so that a fault found much later by
        // checkIndexes can still name the place in the stream.
        const uint64_t at = in_.offset();
        const uint64_t formatId = in_.getUInt64();
        // A row with a negative number is dropped, but its format index and its cells are still
        // read, as the stream position must move past them.
        if (row >= 0) {
            bool created = false;
            *document_.rows_.getOrAddRow(row, created) = static_cast<int64_t>(formatId);
            formatIds_.emplace_back(formatId, at);
        }
        readRowCells(row);
    }
}

void DocumentListReader::readRowCells(int32_t row)
{
    RowStorage& rows = document_.rows_;
    for (uint64_t cellCount = in_.getUInt64(); cellCount > 0; --cellCount) {
        const int32_t column = in_.getInt();
        ContentRecord properties;
        const uint64_t cellAt = in_.offset();
        ContentRecord::readListStream(context_, properties);
        // The test stands after the record has been read for the same reason: skipping earlier
        // would leave the stream in the middle of the cell.
        if (row < 0 || column < 0) continue;
        // A row number that occurs twice adds to the cells already there; for a column that occurs
        // twice, the later properties replace the earlier ones.
        CellVector* cells = rows.findCells(row);
        if (!cells) cells = &rows.addCells(row);
        CellRecord& cell = cells->getOrAdd(column);
        cell.properties = properties;
        formatIds_.emplace_back(properties.getFormatIndex(), cellAt);
        if (properties.hasProperty(ContentRecord::kNote)) links_.notedCells.push_back({column, row});
    }
}

// First come the sets themselves, then pairs of row and set position. The sets stay in sets_,
// because groups and horizontal page breaks further on refer to them by the same positions through
// setAt.
void DocumentListReader::readColumnSets()
{
    for (uint64_t n = in_.getUInt64(); n > 0; --n) {
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        set->load(context_);
        sets_.push_back(set);
    }
    for (uint64_t n = in_.getUInt64(); n > 0; --n) {
        const int32_t row = in_.getInt();
        const uint64_t at = in_.offset();
        // The position is stored unsigned, so a value with all 64 bits set turns into -1 here and
        // means the default set.
        const core::ComPtr<ColumnSet> set = setAt(static_cast<int64_t>(in_.getUInt64()), at);
        if (row >= 0) document_.sheetSets_.assign(row, set);
    }
}

// Answers the default set for -1 and otherwise the set at that position in sets_, so it can be
// used once readColumnSets has filled them. Another negative number turns into a huge unsigned one
// and is refused: -2 becomes 18446744073709551614, which is beyond any count.
core::ComPtr<ColumnSet> DocumentListReader::setAt(int64_t position, uint64_t at)
{
    if (position == -1) return document_.sheetSets_.defaultSet();
    return sets_.at(checkedIndex(static_cast<uint64_t>(position), sets_.size(), u"column set", at));
}

void DocumentListReader::readDrawings()
{
    document_.drawings_.items().setMaxId(in_.getULong());
    for (uint64_t n = in_.getUInt64(); n > 0; --n) {
        const uint64_t at = in_.offset();
        core::ComPtr<DrawingItem> drawing = readDrawing(context_);
        document_.attachDrawing(drawing.get());
        // Kept with its offset because the drawing's format and picture indexes cannot be checked
        // before those dictionaries are read. The move comes last, after attachDrawing has used
        // the pointer.
        drawingOffsets_.emplace_back(std::move(drawing), at);
    }
}

void DocumentListReader::readGroups()
{
    for (GroupTree* tree : {&document_.groups_.trees().rows(), &document_.groups_.trees().columns()}) {
        std::vector<RefPtr<GroupNode>> nodes;
        for (uint64_t n = in_.getUInt64(); n > 0; --n) {
            RefPtr<GroupNode> node(new GroupNode());
            GroupNode::readListStream(context_, *node, false);
            const uint64_t at = in_.offset();
            // The set is filled in before the duplicates are removed below, so the nodes are
            // complete when they are compared.
            node->columnSet = setAt(in_.getInt(), at);
            nodes.push_back(node);
        }
        // std::unique drops equal neighbours, so nodes with the same begin must first stand
        // together. Begins 5, 2, 5 become 2, 5, 5, and if the last two nodes are equal, one of
        // them stays.
        std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a->begin < b->begin; });
        nodes.erase(std::unique(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return GroupNode::equals(*a, *b); }),
                    nodes.end());
        for (RefPtr<GroupNode>& node : nodes) tree->insert(std::move(node));
    }
    // Runs once, after both the row and the column tree have been filled.
    document_.groups_.linkHierarchy();
}

void DocumentListReader::readPageBreaks()
{
    // Vertical breaks carry just a position and belong to the default column set; horizontal ones
    // also carry the position of a set, with -1 for the default.
    PrintSetup& print = document_.print_.setup();
    for (uint64_t n = in_.getUInt64(); n > 0; --n)
        print.verticalPageBreaks().push_back({in_.getInt(), document_.sheetSets_.defaultSet()});
    for (int32_t n = getStreamCount(in_, "horizontal page break"); n > 0; --n) {
        const int32_t position = in_.getInt();
        const uint64_t at = in_.offset();
        print.horizontalPageBreaks().push_back({position, setAt(in_.getInt(), at)});
    }
}

// The merged areas, the named areas and the print setup with its areas.
void DocumentListReader::readPrintSetup()
{
    SheetDocument& d = document_;
    readAreaList(context_, d.merges_.stores());
    readAreaSet(context_, d.merges_.stores(), MergedLineStore::Rows);
    readAreaSet(context_, d.merges_.stores(), MergedLineStore::Columns);
    NamedAreas::readListStream(context_, d.namedAreas_.items());
    PrintSetup& print = d.print_.setup();
    print.setName(in_.getString());
    print.createSettings();
    // A settings object that cannot read itself from a list stream still has its item in the
    // stream, which is then skipped to reach the print area.
    if (const auto settings = core::query<core::IListStreamPersist>(print.settings().get()))
        settings->loadFromListStream(in_);
    else
        in_.skipItem();
    getSettingsItem(context_, print.printArea());
    print.repeatedRows().begin = in_.getLong();
    print.repeatedRows().end = in_.getLong();
    print.repeatedColumns().begin = in_.getLong();
    print.repeatedColumns().end = in_.getLong();
    if (in_.getBool()) {
        const GUID id = in_.getGUID();
        // The set is named by its identifier here, not by its position, and an identifier the
        // document does not know falls back to the default set.
        const core::ComPtr<ColumnSet> set = d.findColumnSetById(id);
        d.sheetSets_.setRepeatColumnsSet(set ? set : d.sheetSets_.defaultSet());
    }
}

// The bound ranges, then from 1.0.30 the group and header colours as colour ids.
void DocumentListReader::readBoundRanges()
{
    for (uint64_t n = in_.getUInt64(); n > 0; --n) {
        // The drawing is noted by its stream id. If settleDrawings later finds that id twice, the
        // first drawing keeps it, so the link goes to that one.
        const uint32_t drawingId = in_.getULong();
        AreaRef area;
        getSettingsItem(context_, area);
        links_.boundRanges.emplace_back(drawingId, area);
    }
    SheetDocument& d = document_;
    if (colorDictionary_)
        for (int32_t* color : {&d.settings_.groupsBackColor, &d.settings_.groupsColor, &d.settings_.headersBackColor,
                               &d.settings_.headersColor}) {
            // A pointer to the setting is kept, not the value: checkIndexes reads the id through
            // it once the number of colours is known.
            colorIds_.emplace_back(color, in_.offset());
            *color = in_.getInt();
        }
}

void DocumentListReader::readFormats()
{
    // Position 0 is an empty format that the stream does not contain, so the first format read
    // gets index 1. With three formats in the stream the list has four entries: index 3 is
    // accepted, 4 is refused. formatOffsets_ runs parallel and gets a 0 to match.
    formats_ = FormatList{RefPtr<CellFormatHolder>(new CellFormatHolder(CellFormat()))};
    formatOffsets_ = {0};
    for (int32_t n = getStreamCount(in_, "format"); n > 0; --n) {
        formatOffsets_.push_back(in_.offset());
        CellFormat format;
        CellFormat::readListStream(context_, format);
        formats_.emplace_back(new CellFormatHolder(format));
    }
}

// The value dictionaries: fonts, format strings, value types, control types, colours and
// pictures; before 1.0.30 the group and header colours as colours after them.
void DocumentListReader::readDictionaries()
{
    fonts_ = readValues<core::Font>(in_, [](core::ListInStream& i) {
        core::Font font;
        core::from_stream(i, font);
        return font;
    });
    formatStrings_ = readValues<core::LocalWString>(in_, readLocalString);
    patterns_ = readValues<core::TypeDomainPattern>(in_, [](core::ListInStream& i) {
        core::TypeDomainPattern pattern;
        pattern.deserialize(i);
        return pattern;
    });
    controlTypes_ = readValues<GUID>(in_, [](core::ListInStream& i) { return i.getGUID(); });
    if (colorDictionary_) colors_ = readValues<core::Color>(in_, readColor);
    pictures_ = readValues<core::Y4Picture>(in_, [](core::ListInStream& i) {
        core::Y4Picture picture;
        core::from_stream(i, picture);
        return picture;
    });
    SheetDocument& d = document_;
    // Applies to 1.0.28 and 1.0.29. The colours go directly into the document's pool, and the
    // settings receive their pool indexes. A 1.0.27 stream has no such items, and the settings are
    // left alone.
    if (!colorDictionary_ && version_ >= kGroupColorValuesVersion)
        for (int32_t* color : {&d.settings_.groupsBackColor, &d.settings_.groupsColor, &d.settings_.headersBackColor,
                               &d.settings_.headersColor})
            *color = d.addColor(readColor(in_));
}

// The view settings where they come first: when the document saves them, and always in 8.1.3.
void DocumentListReader::readViewSettings()
{
    // The version test must come first: an older stream has no flag, and reading one would consume
    // the next item. With the flag false, an 8.1.3 stream has its settings read here, an 8.1.4
    // stream in readLaterItems, and an 8.1.2 stream not at all.
    saveViewSettings_ = version_ >= kSaveViewSettingsVersion && in_.getBool();
    if (saveViewSettings_ || version_ == kViewSettingsAlwaysFirstVersion) readViewSettingsItem();
    document_.properties_.saveViewSettings = saveViewSettings_;
}

void DocumentListReader::readViewSettingsItem()
{
    document_.properties_.readOnly = in_.getBool();
    // The record is read over a copy of the present settings, and the result is handed to the
    // document as a whole.
    ViewSettings settings = document_.hostLinks_.views().settings();
    getSettingsRecord(context_, settings);
    document_.setViewSettings(settings);
}

void DocumentListReader::readEmbeddedTables()
{
    SheetDocument& d = document_;
    for (uint64_t n = version_ >= kEmbeddedTablesVersion ? in_.getUInt64() : 0; n > 0; --n) {
        // A false flag stands for a table that is not there: its named area, read earlier with the
        // print setup, is removed, and an empty entry holds its place so that the tables after it
        // keep their positions.
        if (!in_.getBool()) {
            d.removeNamedArea(in_.getString());
            d.embeddedTables_.list().emplace_back();
            continue;
        }
        core::ComPtr<EmbeddedTable> table = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
        if (!table) d.notImplemented("embedded tables without their class");
        // The owner is set before the table reads its content.
        table->setOwner(&d);
        table->readListStream(context_);
        d.embeddedTables_.list().push_back(table);
    }
}

// Overwrites single entries of the colour dictionary by id, so it has to run before
// applyDictionaries copies the colours into the pool. With 8 colours, id 7 is replaced and id 8
// raises a fault.
void DocumentListReader::readStyleColors()
{
    in_.getBeginOfList();
    for (uint64_t n = in_.getUInt64(); n > 0; --n) {
        const uint64_t at = in_.offset();
        const uint64_t id = checkedIndex(in_.getUInt64(), colors_.size(), u"style colour", at);
        core::from_stream(in_, colors_[id]);
    }
    in_.skipListContent();
    in_.getEndOfList();
}

// The items of later versions, then the optional items of later writers.
void DocumentListReader::readLaterItems(int nesting)
{
    // Each item up to the background flag is present from a fixed version on. The ones after that
    // are optional and are announced by a comma, so they are tested by getComma and not by the
    // version.
    SheetDocument& d = document_;
    if (version_ >= kDistributedKeyVersion) {
        const uint64_t at = in_.offset();
        d.setDistributedKey(decodeHexKey(in_.getString(), at));
    }
    if (version_ >= kViewSettingsLastVersion && !saveViewSettings_) readViewSettingsItem();
    if (version_ >= kStyleColorsVersion) readStyleColors();
    if (version_ >= kMaskStringsVersion) maskStrings_ = readValues<core::LocalWString>(in_, readLocalString);
    if (version_ >= kFixedBackgroundVersion) d.properties_.fixedBackground = in_.getBool();

    if (in_.getComma() && in_.getBool()) in_.skipItem();  // the base sheet is not kept
    // This number is read to move past it and is not used.
    if (in_.getComma()) in_.getInt();
    if (in_.getComma() && in_.getInt() == 1) {
        // Checked before the nested document is created, as each level of nesting is another
        // recursion through readStream.
        if (nesting >= SheetDocument::kMaxNestedDocuments) streamFault(u"documents nested too deep", in_.offset());
        const core::ComPtr<ITabraDocument> original = SheetDocument::newEmptyDocument();
        // The nested document reads through a context of its own, bound to it, and keeps what it reads.
        SheetDocument& nested = dynamic_cast<SheetDocument&>(*original);
        // The nested reader takes its own list, from begin to end, out of the same stream, so the
        // next item here is the text direction. Its links are resolved at once and do not mix with
        // those of the outer document.
        nested.linkStreamedObjects(readStream(nested, in_, nesting + 1));
        d.restoreCompactMode(original);
    }
    // Without the item, streams before 8.1.11 get direction 0, while later ones leave the
    // document's value as it is.
    if (in_.getComma()) d.settings_.textDirection = in_.getUInt();
    else if (version_ < kTextDirectionVersion) d.settings_.textDirection = 0;
}

// Every index read before must lie in the dictionaries.
void DocumentListReader::checkIndexes()
{
    FormatPoolSizes sizes;
    sizes.fonts = fonts_.size();
    sizes.lines = document_.formatStore_.pools().lines().size();
    // Streams without a colour dictionary have put their colours into the document's pool while
    // being read, so the indexes are measured against that pool.
    sizes.colors = colorDictionary_ ? colors_.size() : document_.formatStore_.pools().colors().size();
    sizes.valueTypes = patterns_.size();
    sizes.formatStrings = formatStrings_.size();
    sizes.controlTypes = controlTypes_.size();
    sizes.maskStrings = maskStrings_.size();
    sizes.pictures = pictures_.size();
    // Starts at 1 because the empty format at 0 was not read from the stream.
    for (size_t id = 1; id < formats_.size(); ++id) checkPoolIndexes(formats_[id]->format(), sizes, formatOffsets_[id]);
    checkPoolIndexes(defaultFormat_, sizes, 0);
    for (const auto& [id, at] : formatIds_) checkStreamIndex(id, formats_.size(), u"format", at);
    for (const auto& [drawing, at] : drawingOffsets_)
        DrawingItemStream::checkStreamIndexes(*drawing, formats_.size(), pictures_.size(), at);
    // Colour id 0 is let through when the dictionary is empty, the one case in which an id has
    // nothing to point at. A negative id becomes a huge unsigned number and is refused.
    for (const auto& [color, at] : colorIds_)
        if (*color != 0 || !colors_.empty()) checkStreamIndex(static_cast<uint64_t>(*color), colors_.size(), u"colour", at);
}

// The pools become the dictionaries.
void DocumentListReader::applyDictionaries()
{
    SheetDocument& d = document_;
    // List and look-up are replaced together: the list keeps all positions, duplicates included,
    // so the indexes stored in rows and cells fit without being rewritten.
    d.formatStore_.formats().replaceItems(formats_);
    d.formatStore_.formats().replaceLookup(firstPositions<FormatSet>(formats_));
    d.setFonts(fonts_);
    d.setFormatStrings(formatStrings_);
    d.setFormatStringIndex(firstPositions<StringIndex>(formatStrings_));
    d.setTypePatterns(patterns_);
    d.setControlTypeIds(controlTypes_);
    if (colorDictionary_) {
        d.setColors(colors_);
        d.setColorIndex(firstPositions<ColorIndex>(colors_));
    }
    d.setMaskStrings(maskStrings_);
    d.setMaskStringIndex(firstPositions<StringIndex>(maskStrings_));
    // Pictures are added one by one in dictionary order, each in a holder of its own, rather than
    // as a whole list.
    for (const core::Y4Picture& picture : pictures_) {
        const core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(picture, d.pictures_.context().get());
        d.addPicture(holder.get());
    }
}

// Connects the drawings to the document's services and makes their ids unique. The first pass
// finds the highest id of all drawings, so that a new id cannot meet one further down the list.
// With a stored maximum of 5 and the ids 3, 7, 3, the highest is 7, the third drawing gets 8, and
// 8 becomes the new maximum.
void DocumentListReader::settleDrawings()
{
    SheetDrawings& drawings = document_.drawings_.items();
    std::vector<uint32_t> seen;
    uint32_t highest = drawings.maxId();
    for (const core::ComPtr<DrawingItem>& drawing : drawings.list()) {
        document_.attachServicesToDrawing(drawing.get());
        highest = std::max(highest, drawing->getId());
    }
    for (const core::ComPtr<DrawingItem>& drawing : drawings.list()) {
        if (std::find(seen.begin(), seen.end(), drawing->getId()) != seen.end()) drawing->setId(++highest);
        seen.push_back(drawing->getId());
    }
    drawings.setMaxId(highest);
    // Ids may have changed above, so look-ups remembered under the old ones must go.
    drawings.clearIdCache();
}

// Wraps the open stream in a context bound to the given document and runs one reader on it. The
// input must be attached before the reader is constructed, since its constructor already asks the
// context for the list stream. The returned links are still unresolved; the caller passes them to
// linkStreamedObjects, as readLaterItems does for a nested document.
StreamedDocumentLinks DocumentListReader::readStream(SheetDocument& document, core::ListInStream& in, int nesting)
{
    const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in);
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, &document);
    return DocumentListReader(document, *context).read(nesting);
}

}  // namespace tabra
