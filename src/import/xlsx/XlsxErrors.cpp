#include "import/xlsx/XlsxErrors.h"

#include "core/Exception.h"

namespace tabra::xlsx {

void raiseWrongFormat(int line) { throw core::FileException(core::FileException::kWrongFormat, u"ImportXlsX", line, u"", u""); }

}  // namespace tabra::xlsx
