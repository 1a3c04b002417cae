#pragma once
// The Word document exporter: a component object that takes documents, each with its layouter,
// and writes them as the sections of one WordprocessingML package, into a stream or over a file.
// Every document is checked against the size a section takes before anything is written; the
// package's parts are made in memory and packed, so that a failed export leaves a file at the
// target as it was.
#include <vector>

#include "core/Com.h"
#include "export/docx/WordSectionRecord.h"
#include "model/interface/IDocxExporter.h"

namespace tabra {

class ZipPackage;

class DocxExporter : public core::ObjectRoot, public IDocxExporter {
public:
    static constexpr GUID kClassId = kDocxExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocxExporter>(this, iid); }

    void addDocument(ITabraDocument* document, ITabraLayouter* layouter) override;
    void exportToFile(const std::u16string& fileName) override;
    void exportToStream(core::IFile* stream) override;
    void setDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters) override;

private:
    void checkSizes();
    ZipPackage makePackage();

    std::vector<WordSectionRecord> sections_;
    // The number of the next table, counted over the sections of every export since the
    // documents were given.
    int32_t tableCounter_ = 0;
};

}  // namespace tabra
