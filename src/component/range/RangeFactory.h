#pragma once
// The outer object through which scripts receive ranges: it aggregates one range (made through
// the process by its class identifier, so that range extensions take part) and holds the counted
// reference to the range's document. Every other interface request goes to the range.
//
//   core::ComPtr<RangeFactory> factory = createRangeObject();
//   factory->bind(document, area, true);
//   value = core::query<core::IValue>(factory.get());
#include "component/range/RangeRecordInterfaces.h"
#include "core/Com.h"
#include "model/area/AreaRef.h"

namespace tabra {

struct ITabraDocument;
struct ITabraDocumentHandle;
class SpreadsheetDocumentRange;

class RangeFactory : public core::ObjectRoot, public IUnknown {
public:
    static constexpr GUID kClassId = core::guid("{6D3E5448-12B5-42F6-994E-9A1DD9D73AF9}");

    void* findInterface(const IID& iid) noexcept override;
    // Creates the aggregated range; fails when the process cannot make it.
    HRESULT finalConstruct() override;

    // The range shows the area of the document, which the factory keeps (releasing the one held
    // before); effective is the range's effective-formats flag.
    void bind(ITabraDocument& document, const AreaRef& area, bool effective);
    // The record cursor for a data consumer of the object: when a drawing of the document holds
    // that object, a detached copy of the range (which holds its document itself); otherwise the
    // range's own cursor.
    core::ComPtr<IRangeRecordCursor> find(IUnknown* object);

    // The aggregated range.
    SpreadsheetDocumentRange& range() const noexcept { return *range_; }

private:
    // Declared before the range so that the range goes first and leaves the document's live ranges
    // while the document is still held.
    core::ComPtr<ITabraDocument> document_;
    core::ComPtr<IUnknown> inner_;
    SpreadsheetDocumentRange* range_ = nullptr;
};

// A new factory with its range, not yet bound; null when it cannot be made.
core::ComPtr<RangeFactory> createRangeObject();
// A new stand-alone range, final-constructed, with one reference; null when it cannot be made.
core::ComPtr<ITabraDocumentHandle> newRangeObject();
// The range behind a handle that newRangeObject made.
SpreadsheetDocumentRange& rangeOf(ITabraDocumentHandle& made) noexcept;

}  // namespace tabra
