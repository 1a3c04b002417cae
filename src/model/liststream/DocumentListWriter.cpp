/*
 * Puts a whole sheet document into a list stream as one list, in a fixed sequence of sections.
 * Sections refer to shared things by number: rows, colours and formats ask the stream context for
 * ids, and the formats and value dictionaries written later come from the tables the context has
 * filled by then. Column sets are numbered here instead, in sets_, which is collected while they
 * are written and searched by later sections. A section that hands out numbers therefore has to
 * run before the one that writes the table behind them.
 */
#include "model/liststream/DocumentListWriter.h"

#include <algorithm>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/Narrow.h"
#include "core/TypeDomain.h"
#include "model/area/NamedAreas.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/merge/MergedAreaLists.h"
#include "model/services/TraceEvent.h"
#include "model/sheet/GroupNode.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamDictionaries.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

// The stream is taken from the context, so the context must already have its output attached, as
// DocumentListStream::save does before it constructs the writer.
DocumentListWriter::DocumentListWriter(SheetDocument& document, StreamContext& context)
    : document_(document), context_(context), out_(context.listOut())
{
}

void DocumentListWriter::write()
{
    out_.putBeginOfList();
    writeVersionAndLanguages();
    writePageParts();
    writeRows();
    // This fills sets_, so it has to precede the groups and page breaks. Before it runs,
    // positionOf answers -1 for each set, and their references would lose the set they belong to.
    writeColumnSets();
    writeDrawings();
    writeGroups();
    writePageBreaks();
    writePrintSetup();
    writeBoundRanges();
    // Writing the formats maps their pool values, so the formats come before the value
    // dictionaries.
    writeFormats();
    writeDictionaries();
    writeEmbeddedTables();
    writeLaterItems();
    out_.putEndOfList();
}

// Finds a set by object identity, not by content, in a linear search of sets_. The result is -1
// for a set that is not listed, which includes null and a default set that no row refers to.
int32_t DocumentListWriter::positionOf(const ColumnSet* set) const
{
    const auto it = std::find_if(sets_.begin(), sets_.end(), [&](const core::ComPtr<ColumnSet>& s) { return s.get() == set; });
    return it == sets_.end() ? -1 : static_cast<int32_t>(it - sets_.begin());
}

// The version comes ahead of the other sections because the reader chooses the forms of those
// sections by it.
void DocumentListWriter::writeVersionAndLanguages()
{
    out_.putUShort(kCurrentFormatVersion.versionMajor);
    out_.putUShort(kCurrentFormatVersion.versionMinor);
    out_.putUShort(kCurrentFormatVersion.revision);
    document_.languages_.settings()->serialize(out_);
}

// The default format, the line pool, the background picture, the header and footer parts, the
// template mode and the step direction.
void DocumentListWriter::writePageParts()
{
    SheetDocument& d = document_;
    CellFormat::writeListStream(context_, d.getDefaultFormatRecord());
    out_.putBeginOfList();
    // The line pool goes out whole and in pool order. It has no part in writeDictionaries, where
    // the values are written by id.
    out_.putUInt(static_cast<uint32_t>(d.formatStore_.pools().lines().size()));
    for (const core::Y4Line& line : d.formatStore_.pools().lines().items()) core::to_stream(out_, line);
    out_.putEndOfList();

    // The flag tells the reader whether a picture follows, so the flag and the condition on the
    // next line must stay the same test.
    out_.putBool(!d.settings_.backgroundPicture.isEmpty());
    if (!d.settings_.backgroundPicture.isEmpty()) core::to_stream(out_, d.settings_.backgroundPicture);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        ContentRecord::writeListStream(context_, d.print_.setup().headerPart(part));
        ContentRecord::writeListStream(context_, d.print_.setup().footerPart(part));
    }
    out_.putBool(d.isTemplateMode());
    out_.putInt(static_cast<int32_t>(d.getStepDirection()));
}

void DocumentListWriter::writeRows()
{
    RowStorage& rows = document_.rows_;
    out_.putUInt64(rows.rowMap().size());
    for (const auto& [row, entry] : rows.rowMap()) {
        out_.putInt(row);
        // The row carries a stream id in place of the format's pool index. Asking for it also
        // enters the format in objectIdTable(), from which writeFormats later takes the formats to
        // write.
        out_.putUInt64(context_.objectId(static_cast<uint64_t>(entry.formatIndex)));
        const CellVector* cells = rows.findCells(row);
        if (!cells) {
            out_.putInt(0);
            continue;
        }
        out_.putUInt64(cells->records().size());
        for (const CellRecord& cell : cells->records()) {
            out_.putInt(cell.column);
            ContentRecord::writeListStream(context_, cell.properties);
        }
    }
}

// The default column set with the used row count, then the sets of the rows.
void DocumentListWriter::writeColumnSets()
{
    SheetColumnSets& sheetSets = document_.sheetSets_;
    sheetSets.defaultSet()->save(context_);
    out_.putInt(document_.rows_.usedRowCount());

    // Each distinct non-null set is listed once, in the order the row map first meets it. With row
    // 2 on set A, row 5 on B and row 7 on A, sets_ becomes A, B and the pairs written below are
    // (2, 0), (5, 1) and (7, 0).
    for (const auto& [row, set] : sheetSets.rowMap())
        if (set && positionOf(set.get()) < 0) sets_.push_back(set);
    out_.putUInt64(sets_.size());
    for (const core::ComPtr<ColumnSet>& set : sets_) set->save(context_);
    out_.putUInt64(sheetSets.rowMap().size());
    for (const auto& [row, set] : sheetSets.rowMap()) {
        out_.putInt(row);
        // positionOf gives -1 for a row entry with a null set. The maximum turns that into 0,
        // since the cast to unsigned would otherwise make it 18446744073709551615.
        out_.putUInt64(static_cast<uint64_t>(std::max(positionOf(set.get()), 0)));
    }
}

void DocumentListWriter::writeDrawings()
{
    SheetDrawings& drawings = document_.drawings_.items();
    out_.putULong(drawings.maxId());
    // Control drawings are left out. The count and the loop below share this one test so that the
    // number announced matches the drawings that follow: five drawings with two controls among
    // them give a count of 3.
    const auto written = [](const core::ComPtr<DrawingItem>& d) { return d->getDrawingType() != kControlDrawing; };
    out_.putUInt64(static_cast<uint64_t>(std::count_if(drawings.list().begin(), drawings.list().end(), written)));
    for (const core::ComPtr<DrawingItem>& drawing : drawings.list())
        if (written(drawing)) DrawingItemStream::writeListStream(context_, *drawing);
}

void DocumentListWriter::writeGroups()
{
    // The row tree goes first, then the column tree, each with its own count. Nothing in the
    // stream marks which tree is which, so the order is part of the format.
    for (GroupTree* tree : {&document_.groups_.trees().rows(), &document_.groups_.trees().columns()}) {
        out_.putUInt64(tree->size());
        for (const RefPtr<GroupNode>& node : tree->nodes()) {
            GroupNode::writeListStream(context_, *node, false);
            // -1 is written for a node whose set is null or not in sets_.
            out_.putInt(positionOf(node->columnSet.get()));
        }
    }
}

void DocumentListWriter::writePageBreaks()
{
    PrintSetup& print = document_.print_.setup();
    SheetColumnSets& sheetSets = document_.sheetSets_;
    out_.putUInt64(print.verticalPageBreaks().size());
    for (const PageBreak& pageBreak : print.verticalPageBreaks()) out_.putInt(pageBreak.position);
    // The breaks are gathered first because some are dropped, and the count has to be written
    // before the breaks that remain.
    std::vector<std::pair<int32_t, int32_t>> horizontal;
    for (const PageBreak& pageBreak : print.horizontalPageBreaks()) {
        const ColumnSet& set = sheetSets.orDefault(pageBreak.columnSet.get());
        const int32_t position = positionOf(&set);
        // A break is kept when its set is in sets_ or is the default set, which is written as -1
        // if no row lists it. For breaks at 5 on an unlisted default set, at 10 on sets_[0] and at
        // 20 on some other unlisted set, the stream gets a count of 2, then (5, -1) and (10, 0).
        if (position >= 0 || &set == sheetSets.defaultSet().get()) horizontal.emplace_back(pageBreak.position, position);
    }
    out_.putInt(core::narrow<int32_t>(horizontal.size()));
    for (const auto& [position, set] : horizontal) {
        out_.putInt(position);
        out_.putInt(set);
    }
}

// The merged areas, the named areas and the print setup with its areas.
void DocumentListWriter::writePrintSetup()
{
    SheetDocument& d = document_;
    writeAreaList(context_, d.merges_.stores());
    writeAreaSet(context_, d.merges_.stores(), MergedLineStore::Rows);
    writeAreaSet(context_, d.merges_.stores(), MergedLineStore::Columns);
    NamedAreas::writeListStream(context_, d.namedAreas_.items());
    PrintSetup& print = d.print_.setup();
    out_.putString(print.name());
    if (const core::ComPtr<core::IListStreamPersist> settings = core::query<core::IListStreamPersist>(print.settings().get()))
        settings->persistSave(out_, false);
    else {
        // Settings that cannot save themselves to a list stream still take up their place as an
        // empty list, so that the print area after them is found where the reader expects it.
        out_.putBeginOfList();
        out_.putEndOfList();
    }
    putSettingsItem(context_, print.printArea());
    out_.putLong(print.repeatedRows().begin);
    out_.putLong(print.repeatedRows().end);
    out_.putLong(print.repeatedColumns().begin);
    out_.putLong(print.repeatedColumns().end);
    const core::ComPtr<ColumnSet> repeatSet = d.sheetSets_.repeatColumnsSet();
    const bool ownRepeatSet = repeatSet != d.sheetSets_.defaultSet();
    out_.putBool(ownRepeatSet);
    // The set is named by its GUID and not by a position, so it need not be among sets_. The
    // default set needs no name, as the flag alone tells it.
    if (ownRepeatSet) out_.putGUID(repeatSet->getUuid());
}

// The bound ranges, then the group and header colours as colour ids.
void DocumentListWriter::writeBoundRanges()
{
    SheetDocument& d = document_;
    out_.putUInt64(d.namedAreas_.ranges().bindingCount());
    for (uint64_t index = 0; index < d.namedAreas_.ranges().bindingCount(); ++index) {
        // A binding without a drawing is written with drawing id 0.
        out_.putULong(d.namedAreas_.ranges().drawingIdOf(index).value_or(0));
        putSettingsItem(context_, d.namedAreas_.boundRangeArea(index));
    }
    // These colours share the kPropBorderColor ids with the formats, so they have to be mapped
    // before writeDictionaries writes that colour dictionary. The order of the four is fixed, as
    // they carry no labels.
    for (int32_t color :
         {d.settings_.groupsBackColor, d.settings_.groupsColor, d.settings_.headersBackColor, d.settings_.headersColor})
        out_.putInt(static_cast<int32_t>(context_.mapValue(kPropBorderColor, color, false)));
}

void DocumentListWriter::writeFormats()
{
    SheetDocument& d = document_;
    // The list of formats is settled here, before the first one is written, so whatever refers to
    // a format by id must have asked for that id by now.
    const std::vector<int64_t> formatKeys = keysInIdOrder(context_.objectIdTable(), 0);
    // Slot 0 is not written, so the count is one less than the size and the loop starts at 1. With
    // four slots the count is 3 and ids 1, 2 and 3 follow. The list must hold at least slot 0, or
    // the subtraction would wrap.
    out_.putInt(static_cast<int32_t>(formatKeys.size() - 1));
    for (size_t id = 1; id < formatKeys.size(); ++id) {
        const auto index = static_cast<uint64_t>(formatKeys[id]);
        // A negative key becomes a very large number in the cast above, so this one comparison
        // catches it as well. An empty format takes the place of a bad index, because skipping it
        // would shift the ids after it and break the count.
        if (index >= d.formatStore_.formats().size()) {
            traceSheetError(u"format index out of bounds");
            CellFormat::writeListStream(context_, CellFormat());
        } else {
            CellFormat::writeListStream(context_, *d.getFormat(index));
        }
    }
}

void DocumentListWriter::writeDictionaries()
{
    SheetDocument& d = document_;
    // For view, the host's view may replace each font, colour and value type. A picture reference
    // stays a reference: the rendering a view would embed is an object the stream cannot carry.
    IAttachedView* presenter = context_.isForView() ? d.hostView() : nullptr;
    // The callback receives an index into the document's pool, not the stream id, and writes that
    // one value. The presenter is null when the stream is not for view, and the document's own
    // value is then written.
    writeDictionary(context_, kPropFont, [&](core::ListOutStream& o, int64_t i) {
        core::Font font = d.getFont(static_cast<uint64_t>(i));
        if (presenter) presenter->substituteFont(font);
        core::to_stream(o, font);
    });
    writeDictionary(context_, kPropFormat, [&](core::ListOutStream& o, int64_t i) {
        core::LocalWString text;
        d.getFormatString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    writeDictionary(context_, kPropValueType, [&](core::ListOutStream& o, int64_t i) {
        core::TypeDomainPattern pattern = d.getTypePattern(core::narrow<int32_t>(i));
        if (presenter) presenter->substituteTypePattern(pattern);
        pattern.serialize(o);
    });
    writeDictionary(context_, kPropControlType, [&](core::ListOutStream& o, int64_t i) {
        o.putGUID(d.getControlTypeId(core::narrow<int32_t>(i)));
    });
    writeDictionary(context_, kPropBorderColor, [&](core::ListOutStream& o, int64_t i) {
        core::Color color = d.getColor(core::narrow<int32_t>(i));
        if (presenter) presenter->substituteColor(color);
        core::to_stream(o, color);
    });
    out_.putUInt64(context_.idTable().size());
    for (int64_t number : keysInIdOrder(context_.idTable(), 1)) {
        const core::ComPtr<PictureHolder> holder = d.getPicture(static_cast<uint64_t>(number));
        // A number with no holder or no picture still writes an empty picture, so that the count
        // above holds and later pictures keep their ids.
        core::to_stream(out_, holder && holder->picture() ? *holder->picture() : core::Y4Picture());
    }
}

// The view settings with the read-only flag.
void DocumentListWriter::writeViewSettings()
{
    out_.putBool(document_.getReadOnly());
    putSettingsRecord(context_, document_.hostLinks_.views().settings());
}

// The embedded tables, which got their ids while the named areas were written; the view settings
// come before them when the document saves them, else after.
void DocumentListWriter::writeEmbeddedTables()
{
    SheetDocument& d = document_;
    // This flag tells the reader on which side of the tables the view settings lie, so both calls
    // of writeViewSettings must follow the same value.
    out_.putBool(d.getSaveViewSettings());
    if (d.getSaveViewSettings()) writeViewSettings();
    out_.putUInt64(context_.remapTable().size());
    for (int64_t number : keysInIdOrder(context_.remapTable(), 1)) {
        const core::ComPtr<EmbeddedTable> table = d.embeddedTables_.at(static_cast<uint64_t>(number));
        // The flag selects what follows: the table itself, or just its area name.
        // canSaveEmbeddedTable has to be false for a number without a table, since the saving
        // branch uses the pointer unchecked while the other writes an empty name for null.
        const bool saved = d.canSaveEmbeddedTable(static_cast<uint64_t>(number));
        out_.putBool(saved);
        if (saved)
            table->writeListStream(context_);
        else
            out_.putString(table ? table->getAreaName() : std::u16string());
    }
    out_.putString(u"");
    if (!d.getSaveViewSettings()) writeViewSettings();
}

// The style colours (none), the mask strings, the fixed background, then the optional items:
// no base sheet, the original sheet of compact mode and the text direction.
void DocumentListWriter::writeLaterItems()
{
    SheetDocument& d = document_;
    out_.putBeginOfList();
    out_.putUInt64(0);
    out_.putEndOfList();
    // The masks have their own dictionary here, after the tables, and not beside the others in
    // writeDictionaries. Moving it there would change the stream's layout.
    writeDictionary(context_, kPropMask, [&](core::ListOutStream& o, int64_t i) {
        core::LocalWString text;
        d.getMaskString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    out_.putBool(d.getFixedBackground());
    out_.putBool(false);
    out_.putInt(0);
    // The original sheet is considered only in compact mode. One that does not offer
    // IListStreamPersist yields null and is counted as 0, so the text direction follows directly.
    const core::ComPtr<core::IListStreamPersist> original =
        d.settings_.compactMode ? core::query<core::IListStreamPersist>(d.settings_.originalSheet.get()) : nullptr;
    out_.putInt(original ? 1 : 0);
    if (original) original->persistSave(out_, false);
    out_.putUInt(d.settings_.textDirection);
}

}  // namespace tabra
