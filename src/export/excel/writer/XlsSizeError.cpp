/*
 * Turns an exceeded workbook limit into an export exception whose message is loaded from the
 * resources.
 */
#include "export/excel/writer/XlsSizeError.h"

#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"

namespace tabra {

void throwXlsSizeError()
{
    throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_EXCEL_MAXSIZE"));
}

}  // namespace tabra
