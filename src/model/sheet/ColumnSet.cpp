/*
 * Keeps column formats in a map sorted by column number and moves them through list streams.
 * Writing replaces each pool index by a stream id from the context. Reading leaves those ids in
 * the same fields, so remapFormats has to run before they can serve as pool indexes. Streams
 * before 1.0.21 hold whole formats instead, which are pooled during the read and come out as pool
 * indexes at once.
 */
#include "model/sheet/ColumnSet.h"

#include "core/ListStream.h"
#include "model/format/CellFormat.h"
#include "model/services/ServiceAccess.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// Streams older than this carry whole cell formats in place of format ids.
constexpr FormatVersion kFormatIdsVersion{1, 0, 21};

// Reads a whole cell format and answers its index in the document's format pool.
uint64_t readPooledFormat(IStreamContext& context)
{
    CellFormat format;
    CellFormat::readListStream(context, format);
    return static_cast<uint64_t>(context.document().addFormat(format));
}

}  // namespace

HRESULT ColumnSet::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<ColumnSet>(outer, iid, out);
}

core::ComPtr<ColumnSet> ColumnSet::create()
{
    core::ComPtr<IColumnSet> set;
    HRESULT hr = core::create_plain<ColumnSet>(IColumnSet::iid, set.putVoid());
    // Whatever the failing code was, the caller sees std::bad_alloc.
    if (failed(hr)) throw std::bad_alloc();
    return from(set.get());
}

core::ComPtr<IUnknown> createColumnSet() { return createByIds(ColumnSet::kClassId, IColumnSet::iid); }

core::ComPtr<ColumnSet> ColumnSet::from(IUnknown* object) noexcept
{
    core::ComPtr<IColumnSet> set = core::query<IColumnSet>(object);
    // Only this class answers IColumnSet.
    return core::ComPtr<ColumnSet>(static_cast<ColumnSet*>(set.get()));
}

void* ColumnSet::findInterface(const IID& iid) noexcept
{
    // The marker interface has the IUnknown operations only, so the IColumnSet table serves it.
    if (iid == kMarkerIid) return static_cast<IUnknown*>(static_cast<IColumnSet*>(this));
    return core::findIn<IColumnSet>(this, iid);
}

HRESULT ColumnSet::finalConstruct()
{
    newUuid();
    return S_OK;
}

bool ColumnSet::setColumnCount(int32_t n)
{
    if (n == columnCount_) return false;
    columnCount_ = n;
    return true;
}

bool ColumnSet::ensureColumnCount(int32_t n)
{
    if (n <= columnCount_) return false;
    columnCount_ = n;
    return true;
}

void ColumnSet::newUuid() { uuid_ = core::create_UUID(); }

void ColumnSet::copyStateFrom(const ColumnSet& other)
{
    columnCount_ = other.columnCount_;
    defaultFormat_ = other.defaultFormat_;
    // The identifier is copied as well, so the two sets cannot be told apart by it until one gets
    // a new one through newUuid.
    uuid_ = other.uuid_;
    mark_ = other.mark_;
    columns_ = other.columns_;
}

void ColumnSet::save(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    out.putLong(columnCount_);
    out.putUInt64(context.objectId(defaultFormat_));
    out.putGUID(uuid_);
    out.putUInt64(columns_.size());
    for (const auto& [column, format] : columns_) {
        out.putLong(column);
        out.putUInt64(context.objectId(format));
    }
    out.putEndOfList();
}

void ColumnSet::load(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    in.getBeginOfList();
    const bool withFormatIds = context.document().getFormatVersion() >= kFormatIdsVersion;
    columnCount_ = in.getLong();
    defaultFormat_ = withFormatIds ? in.getUInt64() : readPooledFormat(context);
    uuid_ = in.getGUID();
    const int32_t count = in.getInt();
    // The old entries go only here; a stream that fails earlier leaves them in place beside the
    // head fields already read.
    columns_.clear();
    // Every entry takes items of the stream, so a hostile count ends at the stream's end.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t column = in.getLong();
        const uint64_t format = withFormatIds ? in.getUInt64() : readPooledFormat(context);
        // insert keeps an existing entry, so the first of two entries for a column wins: column 3
        // with format 5, then column 3 with format 9, stays at 5.
        insert(column, format);
    }
    if (withFormatIds) in.skipListContent();
    in.getEndOfList();
}

void ColumnSet::remapFormats(const std::vector<uint64_t>& table)
{
    auto remap = [&table](uint64_t& format) {
        // With the table {4, 0, 7}, format 2 becomes 7 and format 3, past the end, stays 3. The
        // result is not marked as mapped, so a second run would look it up again as if it were an
        // id.
        if (format < table.size()) format = table[format];
    };
    remap(defaultFormat_);
    for (auto& entry : columns_) remap(entry.second);
}

}  // namespace tabra
