#include "model/undo/ColumnSetsChangeRecord.h"

#include <set>
#include <utility>

#include "core/ListStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

namespace {

// Every property of a column's format.
constexpr uint64_t kAllColumnProperties = 0xFFFFFFFFFFFF;

// A copy within the document: the same format indexes.
core::ComPtr<ColumnSet> copyOf(ITabraDocument& document, ColumnSet* set)
{
    return document.createColumnSetCopy(set, nullptr, kAllColumnProperties, false);
}

void writeSets(IStreamContext& context, const std::map<int32_t, core::ComPtr<ColumnSet>>& sets)
{
    core::ListOutStream& out = context.listOut();
    out.putUInt64(sets.size());
    for (const auto& [key, set] : sets) {
        out.putInt(key);
        set->save(context);
    }
}

// Reads a set; a set with an identifier read before in the same record is that earlier object.
core::ComPtr<ColumnSet> readSet(IStreamContext& context, std::map<GUID, core::ComPtr<ColumnSet>>& seen)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    set->load(context);
    return seen.try_emplace(set->getUuid(), set).first->second;
}

void readSets(IStreamContext& context, std::map<GUID, core::ComPtr<ColumnSet>>& seen,
              std::map<int32_t, core::ComPtr<ColumnSet>>& sets)
{
    core::ListInStream& in = context.listIn();
    sets.clear();
    // Every entry takes items of the stream, so a hostile count ends at the stream's end.
    for (int32_t n = getStreamCount(in, "column-set"); n > 0; --n) {
        const int32_t key = in.getInt();
        sets[key] = readSet(context, seen);
    }
}

}  // namespace

ColumnSetsChangeRecord::ColumnSetsChangeRecord(ITabraDocument& document) : ChangeRecord(kChangeColumnSets, kRecordColumnSets)
{
    takeFrom(document);
}

void ColumnSetsChangeRecord::takeFrom(ITabraDocument& document)
{
    default_ = copyOf(document, document.getDefaultColumnSet().get());
    default_->setUuid(core::kUUIDNull);
    rowSets_ = document.getColumnSetMap();
    copies_.clear();
    for (const auto& [key, set] : rowSets_) copies_[key] = copyOf(document, set.get());
}

bool ColumnSetsChangeRecord::apply(ITabraDocument& document)
{
    ColumnSetsChangeRecord current(document);
    document.recordChangeKind(1);
    document.copyColumnSetFromDocument(document.getDefaultColumnSet().get(), default_.get(), nullptr, kAllColumnProperties, false);
    document.setColumnSets(rowSets_);
    // A record read from a stream may hold a set itself as its copy; copying it onto itself
    // leaves it as it is.
    for (const auto& [key, set] : document.getColumnSetMap()) {
        auto copy = copies_.find(key);
        if (copy != copies_.end()) document.copyColumnSetFromDocument(set.get(), copy->second.get(), nullptr, kAllColumnProperties, false);
    }
    default_ = std::move(current.default_);
    copies_ = std::move(current.copies_);
    rowSets_ = std::move(current.rowSets_);
    toggleApplied();
    return isApplied();
}

void ColumnSetsChangeRecord::rebind(const UndoHistoryRemap& table)
{
    // Sets read from one record may be shared between the copies and the map: each once.
    std::set<ColumnSet*> sets{default_.get()};
    for (const auto& [key, set] : copies_) sets.insert(set.get());
    for (const auto& [key, set] : rowSets_) sets.insert(set.get());
    for (ColumnSet* set : sets) {
        set->setDefaultFormat(table.formatIndex(set->getDefaultFormat()));
        for (auto& [column, format] : *set) format = table.formatIndex(format);
    }
}

void ColumnSetsChangeRecord::visitFormatIndexes(const FormatIndexVisit& visit)
{
    // The sets of the map are the document's own (or held as copies too): only the copies.
    std::set<ColumnSet*> sets{default_.get()};
    for (const auto& [key, set] : copies_) sets.insert(set.get());
    for (ColumnSet* set : sets) {
        uint64_t format = set->getDefaultFormat();
        visit(format);
        set->setDefaultFormat(format);
        for (auto& [column, columnFormat] : *set) visit(columnFormat);
    }
}

void ColumnSetsChangeRecord::writeItems(IStreamContext& context) const
{
    default_->save(context);
    writeSets(context, copies_);
    writeSets(context, rowSets_);
}

void ColumnSetsChangeRecord::readItems(IStreamContext& context)
{
    std::map<GUID, core::ComPtr<ColumnSet>> seen;
    default_ = readSet(context, seen);
    readSets(context, seen, copies_);
    readSets(context, seen, rowSets_);
}

}  // namespace tabra
