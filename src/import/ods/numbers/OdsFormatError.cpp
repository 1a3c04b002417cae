/*
 * Joins the resource's wrong-format message with the given text in parentheses, or leaves it alone
 * for an empty text, and throws it as a FileException.
 */
#include "import/ods/numbers/OdsFormatError.h"

#include "core/Exception.h"
#include "model/common/ResourceText.h"

namespace tabra::ods {

void raiseOdsFormatError(int line, std::u16string text)
{
    std::u16string message = loadResourceString("IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT");
    if (!text.empty()) message += u" (" + text + u")";
    throw core::FileException(core::FileException::kWrongFormat, u"ImportODS", line, u"", std::move(message));
}

}  // namespace tabra::ods
