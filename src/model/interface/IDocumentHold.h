#pragma once
// The document's hold count, which showing the document consults.
#include "core/Com.h"

namespace tabra {

struct IDocumentHold : IUnknown {
    static constexpr GUID iid = core::guid("{18190604-6CBB-4900-8E8E-E1DB1904DE8E}");

    // raise: the count goes up by one; otherwise down by one, and at 0 it stays 0.
    virtual void hold(bool raise) = 0;
    virtual bool isHeld() = 0;

protected:
    ~IDocumentHold() = default;
};

}  // namespace tabra
