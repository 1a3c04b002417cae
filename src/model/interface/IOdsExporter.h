#pragma once
// The OpenDocument spreadsheet exporter, made by class identifier. Exporting with no sheet raises
// TabraException (IDS_TABRAEXCEPTION_EXPORT_NODATA).
#include <string>

#include "core/Com.h"
#include "core/Stream.h"
#include "model/interface/ExportDocuments.h"

namespace tabra {

inline constexpr GUID kOdsExporterClassId = core::guid("{EFAAD21C-024A-4350-904C-049ED44A20B8}");

struct IOdsExporter : IUnknown {
    static constexpr GUID iid = core::guid("{073BC191-9BB9-4DF1-AC4D-C941E1DDB17A}");

    virtual void addSheet(ITabraDocument* document, ITabraLayouter* layouter) = 0;
    // fileName: a file-system path.
    virtual void exportToFile(const std::u16string& fileName) = 0;
    virtual void exportToStream(core::IFile* stream) = 0;
    virtual void setSheets(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                           const ExportLayouterList& layouters) = 0;

protected:
    ~IOdsExporter() = default;
};

}  // namespace tabra
