#pragma once
// What a caller of the HTML writers hands them to turn a picture into the URL under which its
// web client fetches it, when the document has no link factory of its own.
#include <string>

#include "core/Com.h"
#include "core/ScriptingInterfaces.h"

namespace tabra {

struct IPictureUrlProvider : IUnknown {
    static constexpr GUID iid = core::guid("{6B0E7A52-93C4-4F0B-A8E1-2D5C7F3B9A14}");

    // The URL of a picture value (or of a value with a MIME type); providerId is the writer's
    // picture provider identifier, handed on unchanged. An empty text writes no reference.
    virtual std::u16string pictureUrl(core::IValue& picture, const GUID& providerId) = 0;

protected:
    ~IPictureUrlProvider() = default;
};

}  // namespace tabra
