#include "export/excel/writer/XlsSizeError.h"

#include "model/common/TabraException.h"
#include "model/services/ResourceText.h"

namespace tabra {

void throwXlsSizeError()
{
    throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_EXCEL_MAXSIZE"));
}

}  // namespace tabra
