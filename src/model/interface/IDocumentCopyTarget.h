#pragma once
// Registration of service objects that are handed on to embedded objects. Embedded objects of
// drawings that want the document's services answer it too.
#include "core/Com.h"

namespace tabra {

struct IDocumentCopyTarget : IUnknown {
    static constexpr GUID iid = core::guid("{3D66048F-819E-4BD0-B50B-F963E0F0B668}");

    // object may be null.
    virtual void registerService(IUnknown* object, const GUID& key) = 0;

protected:
    ~IDocumentCopyTarget() = default;
};

}  // namespace tabra
