#include "model/document/SheetDocumentBases.h"

#include "core/Utf.h"
#include "model/common/TabraException.h"

namespace tabra {

void SheetDocumentBases::notImplemented(const char* operation)
{
    throw TabraException(TabraException::kFailure, u"not implemented: " + core::utf8_to_utf16(operation));
}

}  // namespace tabra
