#pragma once
// The XLS workbook exporter, made by class identifier. Every document comes with a layouter and a
// second layouter that carries the layout flag. Exporting with no document raises TabraException
// (IDS_TABRAEXCEPTION_EXPORT_NODATA).
#include "core/Com.h"
#include "core/Url.h"
#include "model/interface/ExportDocuments.h"

namespace tabra {

inline constexpr GUID kXlsExporterClassId = core::guid("{CC710AD1-2A0B-46B4-AABB-FD5541418F50}");

struct IXlsExporter : IUnknown {
    static constexpr GUID iid = core::guid("{DA8820CC-14F3-4AC7-A4DF-34FD41E67C50}");

    virtual void addDocument(ITabraDocument* document, ITabraLayouter* layouter, ITabraLayouter* secondLayouter) = 0;
    // Writes the workbook file; result receives the exporter's answer (may stay null).
    virtual void exportTo(core::ComPtr<IUnknown>& result, const core::URL& url) = 0;
    virtual void setDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                              const ExportLayouterList& layouters, const ExportLayouterList& secondLayouters) = 0;

protected:
    ~IXlsExporter() = default;
};

}  // namespace tabra
