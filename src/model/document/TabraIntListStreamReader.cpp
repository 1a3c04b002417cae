// Reading the document list of a whole document into this document: the items in their stored
// order with the forms of the stream's version, then the pools replaced by the dictionaries, so
// that every stream id read before is a pool index. Every index the stream gives is checked
// against what the stream holds, and every count is read item by item, so that a hostile count
// ends at the stream's end instead of allocating for it.
#include <algorithm>
#include <map>
#include <vector>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/String.h"
#include "core/TypeDomain.h"
#include "model/area/NamedAreas.h"
#include "model/document/TabraInt.h"
#include "model/format/CellFormatHolder.h"
#include "model/format/CellFormatStream.h"
#include "model/merge/MergedAreaLists.h"
#include "model/range/IRangeListener.h"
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
// From this version a flag after the pictures says whether view settings are saved. Older streams
// have no such flag and count as false.
constexpr FormatVersion kSaveViewSettingsVersion{1, 0, 29};
constexpr FormatVersion kColorDictionaryVersion{1, 0, 30};  // colour ids and dictionary; the parts applied
constexpr FormatVersion kEmbeddedTablesVersion{8, 0, 0};
constexpr FormatVersion kDistributedKeyVersion{8, 1, 2};
// Streams of exactly this version carry the view settings right after the flag, whatever the flag
// says.
constexpr FormatVersion kViewSettingsAlwaysFirstVersion{8, 1, 3};
constexpr FormatVersion kViewSettingsLastVersion{8, 1, 4};
constexpr FormatVersion kStyleColorsVersion{8, 1, 5};
constexpr FormatVersion kMaskStringsVersion{8, 1, 6};
constexpr FormatVersion kFixedBackgroundVersion{8, 1, 9};
constexpr FormatVersion kTextDirectionVersion{8, 1, 11};

// Marked noreturn so that a lambda with a return type, such as the digit reader below, may end in
// it without returning a value.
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
    std::vector<T> values;
    // The count only drives the loop. Do not use it to reserve memory, since it has not been
    // checked against anything.
    for (uint64_t n = in.getUInt64(); n > 0; --n) values.push_back(read(in));
    return values;
}

core::LocalWString readLocalString(core::ListInStream& in)
{
    core::LocalWString text;
    text.deserialize(in);
    return text;
}

// The look-up index of a pool read in full: the first position of each value.
template <class Index, class List>
Index firstPositions(const List& items)
{
    Index index;
    // emplace keeps the entry that is already there, so for items A, B, A the index holds A at 0
    // and B at 1. Position 2 stays reachable by its id, but a look-up by value gives 0.
    for (size_t i = 0; i < items.size(); ++i) index.emplace(items[i], static_cast<int32_t>(i));
    return index;
}

// Two digits make one byte, the high half first, in either letter case: "3F" gives 3 * 16 + 15 =
// 63. Faults are reported at the offset of the whole text, not of the single digit.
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

// Reads the items in exactly the order writeDocumentList puts them, with detours for older
// versions. This document is changed from the start, so a raise part-way leaves it half read;
// loadFromListStream therefore calls this on a scratch document. Noted cells and bound ranges need
// the finished document, so they are returned as links for linkStreamedObjects.
StreamedDocumentLinks TabraInt::readDocumentList(IStreamContext& context, int nesting)
{
    core::ListInStream& in = context.listIn();
    StreamedDocumentLinks links;
    in.getBeginOfList();
    FormatVersion version;
    version.versionMajor = in.getUShort();
    version.versionMinor = in.getUShort();
    version.revision = in.getUShort();
    // Only a higher major or minor version is refused. A higher revision of the same minor version
    // is read, and the items it adds at the end are passed over by skipListContent.
    if (version.versionMajor > kCurrentFormatVersion.versionMajor ||
        (version.versionMajor == kCurrentFormatVersion.versionMajor && version.versionMinor > kCurrentFormatVersion.versionMinor))
        throw core::FileException(kFileVersionTooNew, {}, 0, {},
                                  core::string_printf("the list stream's version %u.%u.%u is newer than this reader's",
                                                      version.versionMajor, version.versionMinor, version.revision));
    if (version < kOldestReadVersion)
        throw core::FileException(core::FileException::kWrongFormat, {}, 0, {},
                                  core::string_printf("list streams before version 1.0.27 cannot be read (this one is %u.%u.%u)",
                                                      version.versionMajor, version.versionMinor, version.revision));
    // Before 1.0.30 colours travel inside the formats, straight into the colour pool.
    const bool colorDictionary = version >= kColorDictionaryVersion;
    // The document carries the stream's version while its items are read, and gets the current
    // version once the pools are in place.
    formatVersion_ = version;

    // Without assigned languages the stream's settings become the document's. With assigned ones
    // the stream's are read into a separate object, because the item has to be consumed either
    // way. A stream with a single language then only gives the context a language pair to go by,
    // while one with several is merged into the assigned set.
    if (!assignedLanguageSettings_) {
        languageSettings_->deserialize(in);
        currentLanguage_ = languageSettings_->getCurrentLanguage();
    } else {
        const core::ComPtr<LanguageSettings> streamLanguages = createLanguageSettings();
        streamLanguages->deserialize(in);
        languageSettings_->assign(*assignedLanguageSettings_);
        if (streamLanguages->isSingleLanguage())
            context.setLanguagePair(streamLanguages->getCurrentLanguage(), currentLanguage_);
        else
            languageSettings_->mergeLanguages(*streamLanguages);
    }
    // Must come before the first content item: all that is read from here on is added to the
    // emptied document.
    clearContent();

    // Kept local until the end, because its pool indexes refer to dictionaries that come much
    // later in the stream.
    CellFormat defaultFormat;
    CellFormat::readListStream(context, defaultFormat);
    // The lines have no dictionary of their own at the end. The pool is filled here, and its size
    // is later the bound for the line indexes of the formats.
    pools_.lines().replaceItems({});
    readLinePool(context);
    if (in.getBool()) core::from_stream(in, backgroundPicture_);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        // Streams before 1.0.30 carry the parts, but they are not applied.
        ContentRecord header;
        ContentRecord footer;
        // For an old stream the two locals take the records, which still have to be read to reach
        // the next item.
        ContentRecord::readListStream(context, colorDictionary ? printSetup_.headerPart(part) : header);
        ContentRecord::readListStream(context, colorDictionary ? printSetup_.footerPart(part) : footer);
    }
    templateMode_ = in.getBool();
    properties_.stepDirection = static_cast<uint32_t>(in.getInt());

    // Format ids of the rows and cells, checked once the format dictionary is read.
    std::vector<std::pair<uint64_t, uint64_t>> formatIds;  // id, offset
    // A row's format id goes into the row unchecked, since the number of formats is not known yet.
    // Each id is noted with its offset, so that a bad one can still be reported where it stood.
    for (uint64_t rowCount = in.getUInt64(); rowCount > 0; --rowCount) {
        const int32_t row = in.getInt();
        const uint64_t at = in.offset();
        const uint64_t formatId = in.getUInt64();
        // A negative row is not stored, but its format id and cells are still read to keep the
        // stream in step.
        if (row >= 0) {
            bool created = false;
            *rows_.getOrAddRow(row, created) = static_cast<int64_t>(formatId);
            formatIds.emplace_back(formatId, at);
        }
        for (uint64_t cellCount = in.getUInt64(); cellCount > 0; --cellCount) {
            const int32_t column = in.getInt();
            ContentRecord properties;
            const uint64_t cellAt = in.offset();
            ContentRecord::readListStream(context, properties);
            // This test stands after the record has been read; skipping earlier would leave the
            // stream in the middle of the cell.
            if (row < 0 || column < 0) continue;
            CellVector* cells = rows_.findCells(row);
            if (!cells) cells = &rows_.addCells(row);
            CellRecord& cell = cells->getOrAdd(column);
            cell.properties = properties;
            formatIds.emplace_back(properties.getFormatIndex(), cellAt);
            // Column comes first in a cell position, unlike the order of the arguments of
            // getCellObject.
            if (properties.hasProperty(ContentRecord::kNote)) links.notedCells.push_back({column, row});
        }
    }
    // Loaded into the existing object, not replaced by a new one: loadFromListStream shares this
    // very object with the document it loads for.
    sheetSets_.defaultSet()->load(context);
    usedRowCount_ = std::max(in.getInt(), 0);

    std::vector<core::ComPtr<ColumnSet>> sets;
    for (uint64_t n = in.getUInt64(); n > 0; --n) {
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        set->load(context);
        sets.push_back(set);
    }
    // Position -1 stands for the default set, which is not in the list. Other values must lie in
    // the list: with three sets, 0 to 2 are accepted, and -2 turns into a huge unsigned number and
    // is refused.
    const auto setAt = [&](int64_t position, uint64_t at) {
        if (position == -1) return sheetSets_.defaultSet();
        return sets.at(checkedIndex(static_cast<uint64_t>(position), sets.size(), u"column set", at));
    };
    for (uint64_t n = in.getUInt64(); n > 0; --n) {
        const int32_t row = in.getInt();
        const uint64_t at = in.offset();
        // The position is stored unsigned here, so the default set appears as
        // 18446744073709551615, which the cast turns back into -1.
        const core::ComPtr<ColumnSet> set = setAt(static_cast<int64_t>(in.getUInt64()), at);
        if (row >= 0) sheetSets_.assign(row, set);
    }

    drawings_.setMaxId(in.getULong());
    for (uint64_t n = in.getUInt64(); n > 0; --n) attachDrawing(readDrawing(context).get());

    // Rows first, then columns, as they are written. The nodes of a tree are collected before any
    // is inserted, so that they can be put in order and repeated ones dropped.
    for (GroupTree* tree : {&groups_.rows(), &groups_.columns()}) {
        std::vector<RefPtr<GroupNode>> nodes;
        for (uint64_t n = in.getUInt64(); n > 0; --n) {
            RefPtr<GroupNode> node(new GroupNode());
            GroupNode::readListStream(context, *node, false);
            const uint64_t at = in.offset();
            node->columnSet = setAt(in.getInt(), at);
            nodes.push_back(node);
        }
        // unique compares neighbours only, so the sort has to come first. Begins 5, 2, 5 become 2,
        // 5, 5, and the last node goes if it equals the one before it. Nodes with the same begin
        // keep their stream order.
        std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a->begin < b->begin; });
        nodes.erase(std::unique(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return GroupNode::equals(*a, *b); }),
                    nodes.end());
        for (RefPtr<GroupNode>& node : nodes) tree->insert(std::move(node));
    }
    // Runs once, after both trees have received their nodes.
    groups_.linkHierarchy();

    // A vertical break is stored as a bare position and is given the default column set;
    // horizontal breaks carry a set position of their own.
    for (uint64_t n = in.getUInt64(); n > 0; --n) printSetup_.verticalPageBreaks().push_back({in.getInt(), sheetSets_.defaultSet()});
    for (int32_t n = getStreamCount(in, "horizontal page break"); n > 0; --n) {
        const int32_t position = in.getInt();
        const uint64_t at = in.offset();
        printSetup_.horizontalPageBreaks().push_back({position, setAt(in.getInt(), at)});
    }
    readAreaList(context, merges_);
    readAreaSet(context, merges_, MergedLineStore::Rows);
    readAreaSet(context, merges_, MergedLineStore::Columns);
    NamedAreas::readListStream(context, namedAreas_);
    printSetup_.setName(in.getString());
    // The settings object has to exist before it can read its item. If it cannot load from a list
    // stream, the item is skipped whole so that the print area is found next.
    printSetup_.createSettings();
    if (const auto settings = core::query<core::IListStreamPersist>(printSetup_.settings().get()))
        settings->loadFromListStream(in);
    else
        in.skipItem();
    getSettingsItem(context, printSetup_.printArea());
    printSetup_.repeatedRows().begin = in.getLong();
    printSetup_.repeatedRows().end = in.getLong();
    printSetup_.repeatedColumns().begin = in.getLong();
    printSetup_.repeatedColumns().end = in.getLong();
    // This set is named by its id rather than its position. An id that no column set has falls
    // back to the default set.
    if (in.getBool()) {
        const GUID id = in.getGUID();
        const core::ComPtr<ColumnSet> set = findColumnSetById(id);
        sheetSets_.setRepeatColumnsSet(set ? set : sheetSets_.defaultSet());
    }

    // The ranges are not created here; drawing id and area are only noted, and linkStreamedObjects
    // binds them when drawings and cells are in place.
    for (uint64_t n = in.getUInt64(); n > 0; --n) {
        const uint32_t drawingId = in.getULong();
        AreaRef area;
        getSettingsItem(context, area);
        links.boundRanges.emplace_back(drawingId, area);
    }
    // Holds pointers to the four colour fields with the offset of each id, because the colour
    // dictionary that bounds them is read later.
    std::vector<std::pair<int32_t*, uint64_t>> colorIds;
    if (colorDictionary)
        for (int32_t* color : {&groupsBackColor_, &groupsColor_, &headersBackColor_, &headersColor_}) {
            colorIds.emplace_back(color, in.offset());
            *color = in.getInt();
        }

    // The stream does not carry format 0, so it is supplied here and the first stored format gets
    // id 1. With two stored formats the list has three entries, and id 3 is refused. The offsets
    // start with a filler to stay parallel to the list.
    FormatList formats{RefPtr<CellFormatHolder>(new CellFormatHolder(CellFormat()))};
    std::vector<uint64_t> formatOffsets{0};
    for (int32_t n = getStreamCount(in, "format"); n > 0; --n) {
        formatOffsets.push_back(in.offset());
        CellFormat format;
        CellFormat::readListStream(context, format);
        formats.emplace_back(new CellFormatHolder(format));
    }
    const FontList fonts = readValues<core::Font>(in, [](core::ListInStream& i) {
        core::Font font;
        core::from_stream(i, font);
        return font;
    });
    const StringList formatStrings = readValues<core::LocalWString>(in, readLocalString);
    const TypePatternList patterns = readValues<core::TypeDomainPattern>(in, [](core::ListInStream& i) {
        core::TypeDomainPattern pattern;
        pattern.deserialize(i);
        return pattern;
    });
    const GuidList controlTypes = readValues<GUID>(in, [](core::ListInStream& i) { return i.getGUID(); });
    const auto readColor = [](core::ListInStream& i) {
        core::Color color;
        core::from_stream(i, color);
        return color;
    };
    // Without a dictionary this list stays empty, and the colours are already in the pool.
    ColorList colors = colorDictionary ? readValues<core::Color>(in, readColor) : ColorList();
    const std::vector<core::Y4Picture> pictures = readValues<core::Y4Picture>(in, [](core::ListInStream& i) {
        core::Y4Picture picture;
        core::from_stream(i, picture);
        return picture;
    });
    // Applies to 1.0.28 and 1.0.29, where the four colours are stored as values and addColor turns
    // each into a pool index. In 1.0.27 they are absent and the fields keep what they have.
    if (!colorDictionary && version >= kGroupColorValuesVersion)
        for (int32_t* color : {&groupsBackColor_, &groupsColor_, &headersBackColor_, &headersColor_})
            *color = addColor(readColor(in));

    // The version test must stay on the left: it keeps the flag from being read out of a stream
    // that has none.
    const bool saveViewSettings = version >= kSaveViewSettingsVersion && in.getBool();
    // The record is read over a copy of the present settings and then set as a whole. The
    // read-only flag travels with it, so it is stored wherever the view settings are.
    const auto readViewSettings = [&] {
        properties_.readOnly = in.getBool();
        ViewSettings settings = views_.settings();
        getSettingsRecord(context, settings);
        setViewSettings(settings);
    };
    if (saveViewSettings || version == kViewSettingsAlwaysFirstVersion) readViewSettings();
    properties_.saveViewSettings = saveViewSettings;

    for (uint64_t n = version >= kEmbeddedTablesVersion ? in.getUInt64() : 0; n > 0; --n) {
        // A false flag marks a table that could not be saved. Its named area is removed, but an
        // empty entry is added so that later tables keep their numbers: a third table still takes
        // the third place when the second is missing.
        if (!in.getBool()) {
            removeNamedArea(in.getString());
            embeddedTables_.list().emplace_back();
            continue;
        }
        core::ComPtr<EmbeddedTable> table = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
        if (!table) notImplemented("embedded tables without their class");
        // The owner is set before the table reads its content from the stream.
        table->setOwner(this);
        table->readListStream(context);
        embeddedTables_.list().push_back(table);
    }
    if (version >= kDistributedKeyVersion) {
        const uint64_t at = in.offset();
        setDistributedKey(decodeHexKey(in.getString(), at));
    }
    if (version >= kViewSettingsLastVersion && !saveViewSettings) readViewSettings();
    // Pairs of colour id and colour that overwrite dictionary entries. This has to happen before
    // the colours and their look-up index go into the pool. Anything after the pairs in this list
    // is passed over.
    if (version >= kStyleColorsVersion) {
        in.getBeginOfList();
        for (uint64_t n = in.getUInt64(); n > 0; --n) {
            const uint64_t at = in.offset();
            const uint64_t id = checkedIndex(in.getUInt64(), colors.size(), u"style colour", at);
            core::from_stream(in, colors[id]);
        }
        in.skipListContent();
        in.getEndOfList();
    }
    const StringList maskStrings = version >= kMaskStringsVersion ? readValues<core::LocalWString>(in, readLocalString) : StringList();
    if (version >= kFixedBackgroundVersion) properties_.fixedBackground = in.getBool();

    // The optional items of later writers.
    if (in.getComma() && in.getBool()) in.skipItem();  // the base sheet is not kept
    // Read only to get past it; the value is not used.
    if (in.getComma()) in.getInt();
    if (in.getComma() && in.getInt() == 1) {
        // The document that loadFromListStream reads has nesting 0 and each original inside it one
        // more. The limit bounds the recursion before another document is made.
        if (nesting >= kMaxNestedDocuments) streamFault(u"documents nested too deep", in.offset());
        const core::ComPtr<ITabraDocument> original = newEmptyDocument();
        // The nested document reads through a context of its own, bound to it, and keeps what it reads.
        TabraInt& nested = dynamic_cast<TabraInt&>(*original);
        // The nested document is read in full before its links are made, and it makes them on
        // itself, not on the outer document.
        nested.linkStreamedObjects(nested.readStream(in, nesting + 1));
        restoreCompactMode(original);
    }
    // A stored value wins. If it is missing, a stream before 8.1.11 sets 0, while a later one
    // leaves the direction that was there before the read.
    if (in.getComma())
        textDirection_ = in.getUInt();
    else if (version < kTextDirectionVersion)
        textDirection_ = 0;
    // Lets a later revision append items: whatever still stands in the list is skipped.
    in.skipListContent();
    in.getEndOfList();

    // The pools become the dictionaries; every index read before must lie in them.
    FormatPoolSizes sizes;
    // The bounds come from the dictionaries just read, except for lines, and for colours before
    // 1.0.30, which are already in their pools.
    sizes.fonts = fonts.size();
    sizes.lines = pools_.lines().size();
    sizes.colors = colorDictionary ? colors.size() : pools_.colors().size();
    sizes.valueTypes = patterns.size();
    sizes.formatStrings = formatStrings.size();
    sizes.controlTypes = controlTypes.size();
    sizes.maskStrings = maskStrings.size();
    sizes.pictures = pictures.size();
    // Starts at 1, as format 0 was made here and not read.
    for (size_t id = 1; id < formats.size(); ++id) checkPoolIndexes(formats[id]->format(), sizes, formatOffsets[id]);
    checkPoolIndexes(defaultFormat, sizes, 0);
    // Id 0 passes even when the stream holds no formats, because the supplied format fills that
    // place.
    for (const auto& [id, at] : formatIds) checkStreamIndex(id, formats.size(), u"format", at);
    // Colour id 0 is let through when the dictionary is empty. Otherwise the id must lie in it:
    // with three colours, 3 is refused, and so is a negative id, which becomes a huge unsigned
    // one.
    for (const auto& [color, at] : colorIds)
        if (*color != 0 || !colors.empty()) checkStreamIndex(static_cast<uint64_t>(*color), colors.size(), u"colour", at);

    // Replacing the pools waits until every check above has passed. The order of the dictionaries
    // is kept, so that stream ids serve as pool indexes unchanged.
    formats_.replaceItems(formats);
    formats_.replaceLookup(firstPositions<FormatSet>(formats));
    setFonts(fonts);
    setFormatStrings(formatStrings);
    setFormatStringIndex(firstPositions<StringIndex>(formatStrings));
    setTypePatterns(patterns);
    setControlTypeIds(controlTypes);
    // For older streams the colour pool already holds what the formats and the four colour fields
    // refer to, so it must not be replaced by the empty list.
    if (colorDictionary) {
        setColors(colors);
        setColorIndex(firstPositions<ColorIndex>(colors));
    }
    setMaskStrings(maskStrings);
    setMaskStringIndex(firstPositions<StringIndex>(maskStrings));
    for (const core::Y4Picture& picture : pictures) {
        const core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(picture, pictureContext_.get());
        addPicture(holder.get());
    }

    formatVersion_ = kCurrentFormatVersion;
    // Drawing ids must be unique. The first pass finds the highest id, the second gives each
    // repeated one a new id above it: ids 4, 7, 4 with a stored maximum of 5 become 4, 7, 8, and
    // the maximum becomes 8. The first holder keeps its id.
    std::vector<uint32_t> seen;
    uint32_t highest = drawings_.maxId();
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list()) {
        attachServicesToDrawing(drawing.get());
        highest = std::max(highest, drawing->getId());
    }
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list()) {
        if (std::find(seen.begin(), seen.end(), drawing->getId()) != seen.end()) drawing->setId(++highest);
        seen.push_back(drawing->getId());
    }
    drawings_.setMaxId(highest);
    // Drawings may have changed their ids just above, so cached look-ups by id are dropped.
    drawings_.clearIdCache();
    // Only now do the pool indexes in the default format point at the values the stream meant.
    defaultFormatIndex_ = setDefaultFormat(defaultFormat);
    return links;
}

// To be called when the content is in its final document: loadFromListStream calls it after taking
// the content over, a nested document directly after its read.
void TabraInt::linkStreamedObjects(const StreamedDocumentLinks& links)
{
    // The call is made for its effect; the object it returns is not used here.
    for (const CellPosition& cell : links.notedCells) getCellObject(cell.row, cell.column);
    // Held until every binding is made.
    std::vector<core::ComPtr<IUnknown>> ranges;
    for (const auto& [drawingId, area] : links.boundRanges) ranges.push_back(createBoundRange(area));
    // Ranges and links run in parallel, so index i means the same binding in both. A range whose
    // drawing is not found, or is not an embedded object, gets no drawing id.
    for (size_t i = 0; i < ranges.size(); ++i) {
        const uint32_t drawingId = links.boundRanges[i].first;
        const DrawingItem* drawing = findDrawingById(drawingId);
        if (drawing && drawing->getDrawingType() == kEmbeddedObjectDrawing)
            setBoundRangeDrawingId(core::query<IRangeListener>(ranges[i].get()).get(), drawingId);
    }
}

}  // namespace tabra
