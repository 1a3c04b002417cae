#pragma once
// The Word document exporter, made by class identifier. Exporting with nothing to export raises
// TabraException (IDS_TABRAEXCEPTION_EXPORT_NODATA).
#include <string>

#include "core/Com.h"
#include "core/Stream.h"
#include "model/interface/ExportDocuments.h"

namespace tabra {

inline constexpr GUID kDocxExporterClassId = core::guid("{9E0B6BE6-85CE-434E-8E56-F9B12F3FB476}");

struct IDocxExporter : IUnknown {
    static constexpr GUID iid = core::guid("{855EDD4F-E4FA-43B8-A6CB-76459F8B60A5}");

    virtual void addDocument(ITabraDocument* document, ITabraLayouter* layouter) = 0;
    // fileName: a file-system path.
    virtual void exportToFile(const std::u16string& fileName) = 0;
    virtual void exportToStream(core::IFile* stream) = 0;
    virtual void setDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters) = 0;

protected:
    ~IDocxExporter() = default;
};

}  // namespace tabra
