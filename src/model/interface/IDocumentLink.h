#pragma once
// Linking another document to this one, and a number the host keeps with the link.
#include <cstdint>

#include "core/Com.h"

namespace tabra {

// An object that stands for a document answers this with the document it links in its place.
struct ILinkedDocumentSource : IUnknown {
    static constexpr GUID iid = core::guid("{BB21345D-2D2F-4A47-8B04-176E5D875BD9}");

    // The object to link, or null.
    virtual core::ComPtr<IUnknown> getLinkedDocument() = 0;

protected:
    ~ILinkedDocumentSource() = default;
};

struct IDocumentLink : IUnknown {
    static constexpr GUID iid = core::guid("{A6FC5DCB-73F3-4FA5-A94E-375F5C1DEF54}");

    // Links the object's document (its main document interface), or what the object answers as
    // ILinkedDocumentSource in its place; the object linked before is let go. A null object, or
    // one that is no document, unlinks.
    virtual void linkDocument(IUnknown* object) = 0;
    virtual core::ComPtr<IUnknown> getLinkedObject() = 0;
    virtual bool isLinked() = 0;
    virtual void setLinkInt(int32_t value) = 0;
    virtual int32_t getLinkInt() = 0;

protected:
    ~IDocumentLink() = default;
};

}  // namespace tabra
