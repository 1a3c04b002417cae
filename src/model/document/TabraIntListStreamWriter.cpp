// The document list of a whole document: the items in their stored order, then the dictionaries
// of the formats and pool values that the items referred to by stream id.
#include <algorithm>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/TypeDomain.h"
#include "model/area/NamedAreas.h"
#include "model/document/TabraInt.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/merge/MergedAreaLists.h"
#include "model/services/TraceEvent.h"
#include "model/sheet/GroupNode.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamDictionaries.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

namespace {

// The position of the set among the sets, -1 when it is not one of them.
int32_t positionOf(const std::vector<core::ComPtr<ColumnSet>>& sets, const ColumnSet* set)
{
    // Compares the objects themselves, not their content: two sets with equal columns count as
    // two.
    const auto it = std::find_if(sets.begin(), sets.end(), [&](const core::ComPtr<ColumnSet>& s) { return s.get() == set; });
    return it == sets.end() ? -1 : static_cast<int32_t>(it - sets.begin());
}

}  // namespace

// The counterpart of readDocumentList; an item added, dropped or moved here needs the same change
// there, bound to a version. Writing the items fills the id tables of the context, and the
// dictionaries are written from those tables, so no dictionary may come before the last item that
// refers to it. saveToListStream holds the document lock around the call.
void TabraInt::writeDocumentList(StreamContext& context)
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    out.putUShort(kCurrentFormatVersion.versionMajor);
    out.putUShort(kCurrentFormatVersion.versionMinor);
    out.putUShort(kCurrentFormatVersion.revision);
    languageSettings_->serialize(out);
    CellFormat::writeListStream(context, getDefaultFormatRecord());

    // Lines are written as the whole pool in pool order, not only those in use, and they precede
    // the rows and formats.
    out.putBeginOfList();
    out.putUInt(static_cast<uint32_t>(pools_.lines().size()));
    for (const core::Y4Line& line : pools_.lines().items()) core::to_stream(out, line);
    out.putEndOfList();

    out.putBool(!backgroundPicture_.isEmpty());
    if (!backgroundPicture_.isEmpty()) core::to_stream(out, backgroundPicture_);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        ContentRecord::writeListStream(context, printSetup_.headerPart(part));
        ContentRecord::writeListStream(context, printSetup_.footerPart(part));
    }
    out.putBool(isTemplateMode());
    out.putInt(static_cast<int32_t>(getStepDirection()));

    out.putUInt64(rows_.rowMap().size());
    for (const auto& [row, entry] : rows_.rowMap()) {
        out.putInt(row);
        // The pool index is replaced by a stream id. The formats themselves follow much later, in
        // the order of these ids.
        out.putUInt64(context.objectId(static_cast<uint64_t>(entry.formatIndex)));
        const CellVector* cells = rows_.findCells(row);
        if (!cells) {
            out.putInt(0);
            continue;
        }
        out.putUInt64(cells->records().size());
        for (const CellRecord& cell : cells->records()) {
            out.putInt(cell.column);
            ContentRecord::writeListStream(context, cell.properties);
        }
    }
    sheetSets_.defaultSet()->save(context);
    out.putInt(usedRowCount_);

    // Collects each set once, in the order in which the rows first use it. If rows 2, 5 and 9 use
    // A, B and A, the list is A, B and the rows get positions 0, 1 and 0.
    std::vector<core::ComPtr<ColumnSet>> sets;
    for (const auto& [row, set] : sheetSets_.rowMap())
        if (set && positionOf(sets, set.get()) < 0) sets.push_back(set);
    out.putUInt64(sets.size());
    for (const core::ComPtr<ColumnSet>& set : sets) set->save(context);
    out.putUInt64(sheetSets_.rowMap().size());
    for (const auto& [row, set] : sheetSets_.rowMap()) {
        out.putInt(row);
        out.putUInt64(static_cast<uint64_t>(std::max(positionOf(sets, set.get()), 0)));
    }

    out.putULong(drawings_.maxId());
    // Control drawings are left out. The count and the loop below must use this same test, or the
    // reader would look for the wrong number of drawings.
    const auto written = [](const core::ComPtr<DrawingItem>& d) { return d->getDrawingType() != kControlDrawing; };
    out.putUInt64(static_cast<uint64_t>(std::count_if(drawings_.list().begin(), drawings_.list().end(), written)));
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list())
        if (written(drawing)) drawing->writeListStream(context);

    for (GroupTree* tree : {&groups_.rows(), &groups_.columns()}) {
        out.putUInt64(tree->size());
        for (const RefPtr<GroupNode>& node : tree->nodes()) {
            GroupNode::writeListStream(context, *node, false);
            // A set that is not in the list is written as -1, which the reader takes for the
            // default set.
            out.putInt(positionOf(sets, node->columnSet.get()));
        }
    }
    out.putUInt64(printSetup_.verticalPageBreaks().size());
    for (const PageBreak& pageBreak : printSetup_.verticalPageBreaks()) out.putInt(pageBreak.position);
    // Collected first because the count precedes the items and some breaks are dropped: a break is
    // kept only if its set is used by a row or is the default set. A break without a set counts as
    // one of the default set.
    std::vector<std::pair<int32_t, int32_t>> horizontal;
    for (const PageBreak& pageBreak : printSetup_.horizontalPageBreaks()) {
        const ColumnSet& set = sheetSets_.orDefault(pageBreak.columnSet.get());
        const int32_t position = positionOf(sets, &set);
        if (position >= 0 || &set == sheetSets_.defaultSet().get()) horizontal.emplace_back(pageBreak.position, position);
    }
    out.putInt(static_cast<int32_t>(horizontal.size()));
    for (const auto& [position, set] : horizontal) {
        out.putInt(position);
        out.putInt(set);
    }
    writeAreaList(context, merges_);
    writeAreaSet(context, merges_, MergedLineStore::Rows);
    writeAreaSet(context, merges_, MergedLineStore::Columns);
    NamedAreas::writeListStream(context, namedAreas_);
    out.putString(printSetup_.name());
    if (const core::ComPtr<core::IListStreamPersist> settings = core::query<core::IListStreamPersist>(printSetup_.settings().get()))
        settings->persistSave(out, false);
    else {
        // An empty list keeps the place of the settings, so that the reader finds one item here in
        // either case.
        out.putBeginOfList();
        out.putEndOfList();
    }
    putSettingsItem(context, printSetup_.printArea());
    out.putLong(printSetup_.repeatedRows().begin);
    out.putLong(printSetup_.repeatedRows().end);
    out.putLong(printSetup_.repeatedColumns().begin);
    out.putLong(printSetup_.repeatedColumns().end);
    // Only a set other than the default is named, and by its id, so the reader can find it among
    // the sets it has read.
    const core::ComPtr<ColumnSet> repeatSet = sheetSets_.repeatColumnsSet();
    const bool ownRepeatSet = repeatSet != sheetSets_.defaultSet();
    out.putBool(ownRepeatSet);
    if (ownRepeatSet) out.putGUID(repeatSet->getUuid());

    out.putUInt64(ranges_.bindingCount());
    for (uint64_t index = 0; index < ranges_.bindingCount(); ++index) {
        // A range that is bound to no drawing is written with drawing id 0.
        out.putULong(ranges_.drawingIdOf(index).value_or(0));
        putSettingsItem(context, boundRangeArea(index));
    }
    // Mapping these colours enters them in the colour dictionary, so this has to stay before that
    // dictionary is written. The order of the four must match the reader's.
    for (int32_t color : {groupsBackColor_, groupsColor_, headersBackColor_, headersColor_})
        out.putInt(static_cast<int32_t>(context.mapValue(kPropBorderColor, color, false)));

    // Writing the formats maps their pool values, so the formats come before the value
    // dictionaries.
    const std::vector<int64_t> formatKeys = keysInIdOrder(context.objectIdTable(), 0);
    // The format with id 0 is not written, since the reader supplies it. Four keys give a count of
    // 3, for the ids 1 to 3.
    out.putInt(static_cast<int32_t>(formatKeys.size() - 1));
    for (size_t id = 1; id < formatKeys.size(); ++id) {
        const auto index = static_cast<uint64_t>(formatKeys[id]);
        // A bad index still writes a format, an empty one; leaving it out would shift the ids of
        // all formats after it.
        if (index >= formats_.size()) {
            traceSheetError(u"format index out of bounds");
            CellFormat::writeListStream(context, CellFormat());
        } else {
            CellFormat::writeListStream(context, *getFormat(index));
        }
    }
    // For view, the host's view may replace each font, colour and value type. A picture reference
    // stays a reference: the rendering a view would embed is an object the stream cannot carry.
    IAttachedView* presenter = context.isForView() ? hostView() : nullptr;
    // The dictionaries have no names in the stream, so the order of these calls is what tells them
    // apart. The view changes the local font, which is then written.
    writeDictionary(context, kPropFont, [&](core::ListOutStream& o, int32_t i) {
        core::Font font = getFont(static_cast<uint64_t>(i));
        if (presenter) presenter->substituteFont(font);
        core::to_stream(o, font);
    });
    writeDictionary(context, kPropFormat, [&](core::ListOutStream& o, int32_t i) {
        core::LocalWString text;
        getFormatString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    writeDictionary(context, kPropValueType, [&](core::ListOutStream& o, int32_t i) {
        core::TypeDomainPattern pattern = getTypePattern(i);
        if (presenter) presenter->substituteTypePattern(pattern);
        pattern.serialize(o);
    });
    writeDictionary(context, kPropControlType, [&](core::ListOutStream& o, int32_t i) { o.putGUID(getControlTypeId(i)); });
    writeDictionary(context, kPropBorderColor, [&](core::ListOutStream& o, int32_t i) {
        core::Color color = getColor(i);
        if (presenter) presenter->substituteColor(color);
        core::to_stream(o, color);
    });
    // Pictures follow in the order of their ids. One that is missing is written as an empty
    // picture, so the others keep their numbers.
    out.putUInt64(context.idTable().size());
    for (int64_t number : keysInIdOrder(context.idTable(), 1)) {
        const core::ComPtr<PictureHolder> holder = getPicture(static_cast<uint64_t>(number));
        core::to_stream(out, holder && holder->picture() ? *holder->picture() : core::Y4Picture());
    }

    out.putBool(getSaveViewSettings());
    // The read-only flag and the view settings go out together, at one of two places: here if they
    // are to be saved with the document, otherwise further down. The flag just written tells the
    // reader which.
    const auto writeViewSettings = [&] {
        out.putBool(getReadOnly());
        putSettingsRecord(context, views_.settings());
    };
    if (getSaveViewSettings()) writeViewSettings();
    // Tables get their ids while the named areas are written.
    out.putUInt64(context.remapTable().size());
    for (int64_t number : keysInIdOrder(context.remapTable(), 1)) {
        const core::ComPtr<EmbeddedTable> table = embeddedTables_.at(static_cast<uint64_t>(number));
        // A table that cannot be copied is written as false and the name of its area, by which the
        // reader removes the named area. The entry still counts, so the numbers of the other
        // tables hold.
        const bool saved = canSaveEmbeddedTable(static_cast<uint64_t>(number));
        out.putBool(saved);
        if (saved)
            table->writeListStream(context);
        else
            out.putString(table ? table->getAreaName() : std::u16string());
    }
    out.putString(u"");
    if (!getSaveViewSettings()) writeViewSettings();
    // The list of style colours, written with no entries; the reader looks for the list itself
    // from version 8.1.5 on.
    out.putBeginOfList();
    out.putUInt64(0);
    out.putEndOfList();
    // Its ids come from the formats, so it has to follow them, although it stands apart from the
    // other dictionaries.
    writeDictionary(context, kPropMask, [&](core::ListOutStream& o, int32_t i) {
        core::LocalWString text;
        getMaskString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    out.putBool(getFixedBackground());
    // Tells the reader that no base sheet follows. The number after it is read and dropped.
    out.putBool(false);
    out.putInt(0);
    const core::ComPtr<core::IListStreamPersist> original =
        compactMode_ ? core::query<core::IListStreamPersist>(originalSheet_.get()) : nullptr;
    // The original sheet is written only in compact mode and only if it can persist itself. The 1
    // makes the reader expect a complete nested document list next.
    out.putInt(original ? 1 : 0);
    if (original) original->persistSave(out, false);
    // The last item; the reader looks for it directly after the original sheet.
    out.putUInt(textDirection_);
    out.putEndOfList();
}

}  // namespace tabra
