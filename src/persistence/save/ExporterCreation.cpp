/*
 * Raises the error for createExporter; with "PDF" it reads "no exporter for PDF is registered in
 * this process".
 */
#include "persistence/save/ExporterCreation.h"

#include <string>

#include "model/common/TabraException.h"

namespace tabra {

void raiseNoExporter(std::u16string_view fileType)
{
    throw TabraException(TabraException::kExportError,
                         u"no exporter for " + std::u16string(fileType) + u" is registered in this process");
}

}  // namespace tabra
