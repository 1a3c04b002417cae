#pragma once
// Attaching the row source of a distributed document, and suspending change tracking.
#include <cstdint>

#include "core/Com.h"

namespace tabra {

struct IDocumentChangeSource : IUnknown {
    static constexpr GUID iid = core::guid("{62090866-97E5-4D84-A79D-14AE6391020B}");

    // source answers the row-source interface, the link interface, or both (model/sheet/RowSource.h).
    virtual void attachChangeSource(IUnknown* source) = 0;
    // Answers 0 and does nothing else.
    virtual int32_t reservedChangeSourceSlot() = 0;
    virtual void registerWithLinkFactory() = 0;
    virtual void suspendChangeTracking() = 0;
    virtual void resumeChangeTracking() = 0;

protected:
    ~IDocumentChangeSource() = default;
};

}  // namespace tabra
