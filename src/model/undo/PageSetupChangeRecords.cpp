/*
 * Undoes and redoes page setup changes by exchange: apply reads the document's present state,
 * writes the held state into the document and keeps what it read for the next call. The present
 * state has to be read first, since the setters overwrite it. In the stream, values are identified
 * by position alone, so writeItems and readItems of a record must keep the same order. The header
 * and footer parts hold format indexes, which have to be updated through rebind or
 * visitFormatIndexes when formats are renumbered.
 */
#include "model/undo/PageSetupChangeRecords.h"

#include <utility>

#include "core/ListStream.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/ViewSettings.h"
#include "model/stream/StreamContext.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

namespace {

// The slot that stays empty.
constexpr int32_t kEmptySlot = -1;

// The print setting of each slot; slot 15 stays empty.
constexpr std::array<int32_t, PrintSettingsChangeRecord::kSlotCount> kSlotSettings = {
    kPrintPaper,          kPrintPageOrientation, kPrintScale,          kPrintCollate,       kPrintCopies,
    kPrintPerPage,        kPrintTopMargin,       kPrintLeftMargin,     kPrintBottomMargin,  kPrintRightMargin,
    kPrintHeaderSize,     kPrintFooterSize,      kPrintFitToPage,      kPrintBlackAndWhite, kPrintPaperSource,
    kEmptySlot,           kPrintPageWidth,       kPrintPageHeight,     kPrintDuplexType,    kPrintPagePlacementAlternation,
    kPrintPrinterName,    kPrintAccuracy,        kPrintFirstPageNumber};

}  // namespace

// ---- Print settings ------------------------------------------------------------------------

int32_t PrintSettingsChangeRecord::settingOfSlot(size_t slot) noexcept
{
    // An index past the table gives the same -1 as slot 15, so the results for 23 and 15 cannot be
    // told apart.
    return slot < kSlotSettings.size() ? kSlotSettings[slot] : kEmptySlot;
}

PrintSettingsChangeRecord::PrintSettingsChangeRecord(ITabraDocument& document)
    : ChangeRecord(kChangePrintSettings, kRecordPrintSettings, false)
{
    // Slot 15 is skipped and keeps its default value, yet it still takes up a place in the stream.
    for (size_t i = 0; i < kSlotCount; ++i)
        if (kSlotSettings[i] != kEmptySlot) document.getPrintSetting(slots_[i], kSlotSettings[i]);
}

bool PrintSettingsChangeRecord::apply(ITabraDocument& document)
{
    const PrintSettingsChangeRecord current(document);
    // A record read in the first form holds 20 slots: this pass sets 0 to 19 except 15 and leaves
    // the printer name, accuracy and first page number untouched.
    for (size_t i = 0; i < heldSlots_; ++i)
        if (kSlotSettings[i] != kEmptySlot) document.setPrintSetting(kSlotSettings[i], slots_[i]);
    slots_ = current.slots_;
    // The snapshot filled the slots up to 23, so from here on the record restores the last three
    // settings too and is written with revision 1.
    heldSlots_ = kSlotCount;
    toggleApplied();
    return isApplied();
}

void PrintSettingsChangeRecord::writeItems(IStreamContext& context) const
{
    // The number of values written must match formRevision, 20 for revision 0 and 23 for revision
    // 1, because no count is written here.
    for (size_t i = 0; i < heldSlots_; ++i) core::GenericValue(slots_[i]).serialize(context.listOut());
}

void PrintSettingsChangeRecord::readItems(IStreamContext& context)
{
    heldSlots_ = readRevision() < kWidenedRevision ? kFirstFormSlotCount : kSlotCount;
    for (size_t i = 0; i < kSlotCount; ++i) {
        // A fresh value for each slot, so slots 20 to 22 of a first-form record become empty
        // instead of keeping earlier contents.
        core::GenericValue read;
        if (i < heldSlots_) read.deserialize(context.listIn());
        slots_[i] = read;
    }
}

// ---- Print area ----------------------------------------------------------------------------

PrintAreaChangeRecord::PrintAreaChangeRecord(int32_t kind, ITabraDocument& document) : ChangeRecord(kind, kRecordPrintArea)
{
    document.getPrintArea(area_);
}

bool PrintAreaChangeRecord::apply(ITabraDocument& document)
{
    AreaRef current;
    document.getPrintArea(current);
    // The held area may have been read from a stream, so it is bound to this document before it is
    // set.
    document.bindAreaToDocument(area_);
    document.setPrintArea(area_);
    area_ = std::move(current);
    return isApplied();
}

void PrintAreaChangeRecord::writeItems(IStreamContext& context) const { putSettingsItem(context, area_); }

void PrintAreaChangeRecord::readItems(IStreamContext& context) { getSettingsItem(context, area_); }

// ---- Repeated rows and columns -------------------------------------------------------------

RepeatAreaChangeRecord::RepeatAreaChangeRecord(int32_t kind, ITabraDocument& document)
    : ChangeRecord(kind, kRecordRepeatArea), repeat_(repeatOf(document))
{
}

RepeatAreaChangeRecord::Repeat RepeatAreaChangeRecord::repeatOf(ITabraDocument& document)
{
    return Repeat{document.getRepeatRowsBegin(), document.getRepeatRowsEnd(), document.getRepeatColumnsBegin(),
                  document.getRepeatColumnsEnd(), document.getRepeatColumnsColumnSet()};
}

bool RepeatAreaChangeRecord::apply(ITabraDocument& document)
{
    Repeat current = repeatOf(document);
    // Must precede setRepeatColumnsColumnSet, which is handed the same held reference.
    document.resolveColumnSet(repeat_.columnSet);
    document.setRepeatRowsBegin(repeat_.rowsBegin);
    document.setRepeatRowsEnd(repeat_.rowsEnd);
    document.setRepeatColumnsBegin(repeat_.columnsBegin);
    document.setRepeatColumnsEnd(repeat_.columnsEnd);
    document.setRepeatColumnsColumnSet(repeat_.columnSet);
    repeat_ = std::move(current);
    return isApplied();
}

void RepeatAreaChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putLong(repeat_.rowsBegin);
    out.putLong(repeat_.rowsEnd);
    out.putLong(repeat_.columnsBegin);
    out.putLong(repeat_.columnsEnd);
    // A missing set is written as the null id, which readItems answers with the reading document's
    // default set.
    out.putGUID(repeat_.columnSet ? repeat_.columnSet->getUuid() : core::kUUIDNull);
}

void RepeatAreaChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    repeat_.rowsBegin = in.getLong();
    repeat_.rowsEnd = in.getLong();
    repeat_.columnsBegin = in.getLong();
    repeat_.columnsEnd = in.getLong();
    const GUID setId = in.getGUID();
    StreamDocument& document = context.document();
    repeat_.columnSet = setId == core::kUUIDNull ? nullptr : document.findColumnSetById(setId);
    // Covers both the null id and an id that the reading document does not know.
    if (!repeat_.columnSet) repeat_.columnSet = document.getDefaultColumnSet();
}

// ---- Header and footer ---------------------------------------------------------------------

HeaderFooterChangeRecord::HeaderFooterChangeRecord(ITabraDocument& document)
    : ChangeRecord(kChangeHeaderFooter, kRecordHeaderFooter, false)
{
    for (size_t i = 0; i < kPartCount; ++i) {
        headers_[i] = document.getHeaderPartAt(i);
        footers_[i] = document.getFooterPartAt(i);
    }
}

bool HeaderFooterChangeRecord::apply(ITabraDocument& document)
{
    toggleApplied();
    const HeaderFooterChangeRecord current(document);
    for (size_t i = 0; i < kPartCount; ++i) {
        // The format is looked up by the part's index at this moment, so the index must be valid
        // in the document's current pool; rebind and visitFormatIndexes exist to keep it up to
        // date.
        CellFormatRef header(&headers_[i], document.getFormat(headers_[i].getFormatIndex()));
        document.setHeaderPartFromCell(i, header);
        CellFormatRef footer(&footers_[i], document.getFormat(footers_[i].getFormatIndex()));
        document.setFooterPartFromCell(i, footer);
    }
    headers_ = current.headers_;
    footers_ = current.footers_;
    return isApplied();
}

void HeaderFooterChangeRecord::rebind(const UndoHistoryRemap& table)
{
    for (Parts* parts : {&headers_, &footers_})
        for (ContentRecord& part : *parts) part.setFormatIndex(table.formatIndex(part.getFormatIndex()));
}

void HeaderFooterChangeRecord::visitFormatIndexes(const FormatIndexVisit& visit)
{
    for (Parts* parts : {&headers_, &footers_}) {
        for (ContentRecord& part : *parts) {
            // The index goes through a local that the visitor may change by reference; storing it
            // back is what makes the new number stick.
            uint64_t index = part.getFormatIndex();
            visit(index);
            part.setFormatIndex(index);
        }
    }
}

void HeaderFooterChangeRecord::writeItems(IStreamContext& context) const
{
    // Header and footer alternate, left header, left footer, centre header and so on, and
    // readItems relies on that order.
    for (size_t i = 0; i < kPartCount; ++i) {
        ContentRecord::writeListStream(context, headers_[i]);
        ContentRecord::writeListStream(context, footers_[i]);
    }
}

void HeaderFooterChangeRecord::readItems(IStreamContext& context)
{
    for (size_t i = 0; i < kPartCount; ++i) {
        // Reading starts from an empty record, so nothing of an earlier part remains.
        headers_[i] = ContentRecord();
        ContentRecord::readListStream(context, headers_[i]);
        footers_[i] = ContentRecord();
        ContentRecord::readListStream(context, footers_[i]);
    }
}

}  // namespace tabra
