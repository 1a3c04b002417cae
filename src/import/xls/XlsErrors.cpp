/*
 * Joins a resource text and an optional detail into the message of a FileException and throws it;
 * the two public functions differ only in the text they name.
 */
#include "import/xls/XlsErrors.h"

#include "core/Exception.h"
#include "model/common/ResourceText.h"

namespace tabra::xls {

namespace {

// A missing file carries the code kWrongFormat too, so only the text sets the two failures apart.
[[noreturn]] void raise(const char* textId, XlsFailureLine line, std::u16string_view detail, std::u16string_view url)
{
    std::u16string text = loadResourceString(textId);
    if (!detail.empty()) text += u": " + std::u16string(detail);
    throw core::FileException(core::FileException::kWrongFormat, u"ImportXLS", line, std::u16string(url), text);
}

}  // namespace

void raiseWrongFormat(XlsFailureLine line, std::u16string_view detail, std::u16string_view url)
{
    raise("IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT", line, detail, url);
}

void raiseFileNotFound(XlsFailureLine line, std::u16string_view detail, std::u16string_view url)
{
    raise("IDS_TABRAEXCEPTION_IMPORT_FILE_NOT_FOUND", line, detail, url);
}

}  // namespace tabra::xls
