#pragma once
// The host's control of change tracking: stopping it (everything counts as changed), resetting it
// (nothing changed), and the Changes form that carries what changed to another copy.
#include "core/Com.h"

namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace tabra {

struct IDocumentChangeTracking : IUnknown {
    static constexpr GUID iid = core::guid("{24B8D664-0BEC-472B-AC70-D20363F8B705}");

    virtual void stopChangeTracking() = 0;
    virtual void resetChangeTracking() = 0;
    // The serializer, the contexts and the enclosing property (may be null) are the platform's.
    virtual void writeChangesZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context, IUnknown* property) = 0;
    virtual void readChangesZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* context) = 0;
    virtual bool supportsChangesForm() = 0;

protected:
    ~IDocumentChangeTracking() = default;
};

}  // namespace tabra
