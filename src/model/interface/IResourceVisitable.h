#pragma once
// An object whose pooled resources a host visitor may see or convert in place, one kind at a
// time: the document, and the documents nested in it (behind cell controls and as data sources of
// drawings), so that a visit reaches a whole tree of documents.
#include "core/Com.h"

namespace tabra {

struct IResourceVisitable : IUnknown {
    static constexpr GUID iid = core::guid("{21B0E690-F3B8-4C04-BF23-C52D13FEF6EB}");

    // kind: the identifier of a visitor interface (IResourceVisitors.h); a kind the object does
    // not keep, or one the visitor does not answer, is passed over.
    virtual void visitResourcesOfKind(IUnknown* visitor, const GUID& kind) = 0;
    virtual void convertResourcesOfKind(IUnknown* visitor, const GUID& kind) = 0;

protected:
    ~IResourceVisitable() = default;
};

}  // namespace tabra
