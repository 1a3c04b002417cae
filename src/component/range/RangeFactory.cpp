/*
 * Creates range objects, either stand-alone or aggregated inside a RangeFactory, and installs the
 * function through which the document model makes its own. The factory is the outer object: it
 * answers IUnknown itself and passes other queries to the inner range. Its finalConstruct must
 * succeed before bind or find is called, because both use the range pointer set there.
 */
#include "component/range/RangeFactory.h"

#include "component/range/SpreadsheetDocumentRange.h"
#include "component/registration/ClassRecord.h"
#include "core/Process.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra {

namespace {

// Accepts an outer object, which RangeFactory::finalConstruct needs in order to aggregate a range.
HRESULT createRange(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<SpreadsheetDocumentRange>(outer, iid, out);
}

// The maker the document uses for its own ranges (bound ranges, selections, named areas): a
// stand-alone range of the document, registered as a live range so that the document's closing
// reaches it.
core::ComPtr<IUnknown> makeDocumentRange(ITabraDocument& document, const AreaRef& area)
{
    const core::ComPtr<ITabraDocumentHandle> range = newRangeObject();
    if (!range) return nullptr;
    rangeOf(*range).bind(document, area, true);
    return core::ComPtr<IUnknown>(range.get());
}

// Installed before the host calls anything, like the class records.
struct MakerInstallation {
    MakerInstallation() noexcept { setRangeObjectMaker(&makeDocumentRange); }
};
// Exists only for its constructor, which sets the maker during static initialization.
const MakerInstallation gMaker;

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(SpreadsheetDocumentRange::kClassId, &createRange, core::SharingKind::Ordinary),
    makeClassRecord(RangeFactory::kClassId, &core::creator_plain_only<RangeFactory>, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

void* RangeFactory::findInterface(const IID& iid) noexcept
{
    // COM identity requires one IUnknown for the whole aggregate, so this query must not be passed
    // to the inner range.
    if (iid == IUnknown::iid) return static_cast<IUnknown*>(this);
    return inner_ ? core::find_in_inner(inner_.get(), iid) : nullptr;
}

HRESULT RangeFactory::finalConstruct()
{
    core::ZOKA_Process* process = core::current_process();
    IUnknown* inner = nullptr;
    if (!process || !process->createAggregated(SpreadsheetDocumentRange::kClassId, this, &inner)) return E_FAIL;
    // The reference received from createAggregated is taken over without counting again; a second
    // count would keep the range from being freed.
    inner_ = core::ComPtr<IUnknown>::adopt(inner);
    core::ComPtr<IAreaFormat> format;
    if (failed(inner->QueryInterface(IAreaFormat::iid, format.putVoid())) || !format) return E_FAIL;
    // Kept as a plain pointer, valid while inner_ holds the range. A counted one would count the
    // factory itself and keep it alive forever.
    range_ = static_cast<SpreadsheetDocumentRange*>(format.get());
    // The query counted this factory, the range's outer object; its reference goes with format.
    return S_OK;
}

void RangeFactory::bind(ITabraDocument& document, const AreaRef& area, bool effective)
{
    range_->bind(document, area, effective);
    document_ = &document;
}

core::ComPtr<IRangeRecordCursor> RangeFactory::find(IUnknown* object)
{
    // The fallback result: the factory's own range serves when there is no document or object, no
    // drawing matches, or no copy can be made.
    const core::ComPtr<IRangeRecordCursor> own(static_cast<IRangeRecordCursor*>(range_));
    ITabraDocument* document = range_->document();
    if (!document || !object) return own;
    // Objects are compared by their IUnknown, since pointers to different interfaces of one object
    // may differ.
    const core::ComPtr<IUnknown> identity = core::query<IUnknown>(object);
    for (const core::ComPtr<DrawingItem>& drawing : document->getDrawings()) {
        if (!drawing || core::query<IUnknown>(drawing->getDataSource().get()) != identity) continue;
        const core::ComPtr<ITabraDocumentHandle> copy = newRangeObject();
        if (!copy) return own;
        SpreadsheetDocumentRange& copied = rangeOf(*copy);
        copied.copyDetachedFrom(*range_);
        // The returned pointer takes its own reference before copy goes out of scope, so the new
        // range survives the return.
        return core::ComPtr<IRangeRecordCursor>(static_cast<IRangeRecordCursor*>(&copied));
    }
    return own;
}

core::ComPtr<RangeFactory> createRangeObject()
{
    core::ComPtr<IUnknown> made;
    if (failed(core::create_plain<RangeFactory>(IUnknown::iid, made.putVoid()))) return nullptr;
    // The cast holds because findInterface answers IUnknown with the factory's own pointer, not
    // the inner range's.
    return core::ComPtr<RangeFactory>(static_cast<RangeFactory*>(made.get()));
}

core::ComPtr<ITabraDocumentHandle> newRangeObject()
{
    core::ComPtr<ITabraDocumentHandle> made;
    if (failed(core::create_plain<SpreadsheetDocumentRange>(ITabraDocumentHandle::iid, made.putVoid()))) return nullptr;
    return made;
}

SpreadsheetDocumentRange& rangeOf(ITabraDocumentHandle& made) noexcept
{
    // The cast is unchecked, so pass only handles of SpreadsheetDocumentRange objects, such as
    // those from newRangeObject.
    return static_cast<SpreadsheetDocumentRange&>(made);
}

}  // namespace tabra
