#pragma once
// The XLSX package exporter, made by class identifier. Every document comes with a layouter and a
// second layouter that carries the layout flag.
#include "core/Com.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ExportDocuments.h"

namespace tabra {

inline constexpr GUID kXlsxExporterClassId = core::guid("{5EC85F78-ED49-4F2E-BA8C-3471F083DC0E}");

struct IXlsxExporter : IUnknown {
    static constexpr GUID iid = core::guid("{CF76DDE1-194E-4345-85D4-4B57917E8382}");

    virtual void addDocument(ITabraDocument* document, ITabraLayouter* layouter, ITabraLayouter* secondLayouter) = 0;
    // Write the package; result receives the exporter's answer (may stay null).
    virtual void exportToFile(core::ComPtr<IUnknown>& result, const core::URL& url) = 0;
    virtual void exportToStream(core::ComPtr<IUnknown>& result, core::IFile* stream) = 0;
    virtual void setDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                              const ExportLayouterList& layouters, const ExportLayouterList& secondLayouters) = 0;

protected:
    ~IXlsxExporter() = default;
};

}  // namespace tabra
