#pragma once
// What scripting objects take from the document they show: its main interface, its own area
// reference and its template-parameter object (made on first request).
#include "core/Com.h"

namespace tabra {

class AreaRef;
struct ITabraDocument;

struct ITabraDocumentHandle : IUnknown {
    static constexpr GUID iid = core::guid("{0539A14A-B3BD-4991-B75C-DAD614FE3B24}");

    virtual core::ComPtr<ITabraDocument> getDocumentInterface() = 0;
    virtual void getDescriptor(AreaRef& out) = 0;
    virtual core::ComPtr<IUnknown> getTemplateParameterObject() = 0;

protected:
    ~ITabraDocumentHandle() = default;
};

}  // namespace tabra
