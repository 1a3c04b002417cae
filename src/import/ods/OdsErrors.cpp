/*
 * Leaves the exception's URL empty, since the stream is not known at this point.
 */
#include "import/ods/OdsErrors.h"

#include "core/Exception.h"

namespace tabra::ods {

void raiseWrongFormat(int line, std::u16string text)
{
    throw core::FileException(core::FileException::kWrongFormat, u"ImportODS", line, u"", std::move(text));
}

}  // namespace tabra::ods
