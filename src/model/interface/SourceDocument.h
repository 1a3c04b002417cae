#pragma once
// The document an operation takes its content from (output, copies, imports of formats).
#include "core/Exception.h"

namespace tabra {

struct ITabraDocument;

// None raises core::IllegalArgumentException naming the operation.
inline ITabraDocument& requireSourceDocument(ITabraDocument* source, const char16_t* operation)
{
    if (!source) throw core::IllegalArgumentException(u"source", u"tabra", operation, u"a source document is required");
    return *source;
}

}  // namespace tabra
