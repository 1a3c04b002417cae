#pragma once
// The document's hold count, which showing the document consults. Its identifier is that of the
// modified mark (IDocumentModified), which the document answers: callers reach it by the class.
#include "core/Com.h"

namespace tabra {

struct IDocumentHold : IUnknown {
    static constexpr GUID iid = core::guid("{DDE7D312-CC25-4241-B664-7CE53B6EA0E5}");

    // raise: the count goes up by one; otherwise down by one, and at 0 it stays 0.
    virtual void hold(bool raise) = 0;
    virtual bool isHeld() = 0;

protected:
    ~IDocumentHold() = default;
};

}  // namespace tabra
