#pragma once
// An image of the document: a complete copy made while the document's lock is held.
#include "core/Com.h"

namespace tabra {

struct ITabraDocument;

struct IDocumentPictureSource : IUnknown {
    static constexpr GUID iid = core::guid("{099EDA64-C2A5-11D4-9438-004095E12FC7}");

    virtual core::ComPtr<ITabraDocument> collectPicture() = 0;

protected:
    ~IDocumentPictureSource() = default;
};

}  // namespace tabra
