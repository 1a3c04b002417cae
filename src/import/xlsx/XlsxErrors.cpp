#include "import/xlsx/XlsxErrors.h"

#include "core/Exception.h"

namespace tabra::xlsx {

void raiseWrongFormat(int line) { raiseWrongFormat(line, u""); }

void raiseWrongFormat(int line, std::u16string text)
{
    throw core::FileException(core::FileException::kWrongFormat, u"ImportXlsX", line, u"", std::move(text));
}

}  // namespace tabra::xlsx
