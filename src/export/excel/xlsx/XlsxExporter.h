#pragma once
// The XLSX package exporter: a component object that takes documents, each with its two
// layouters, and writes them as the sheets of one SpreadsheetML workbook, an Open Packaging
// Conventions package, into a file (replaced only when the package is complete) or a stream.
// Exporting with no document raises TabraException (IDS_TABRAEXCEPTION_EXPORT_NODATA); a sheet
// past 16,384 columns or 1,048,576 rows the Excel export's size error; a package that cannot be
// written core::FileException with code kWriteFailed.
#include <string>
#include <vector>

#include "core/Com.h"
#include "model/interface/IXlsxExporter.h"

namespace tabra {

class ZipPackage;

class XlsxExporter : public core::ObjectRoot, public IXlsxExporter {
public:
    static constexpr GUID kClassId = kXlsxExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXlsxExporter>(this, iid); }

    void addDocument(ITabraDocument* document, ITabraLayouter* layouter, ITabraLayouter* secondLayouter) override;
    void exportToFile(core::ComPtr<IUnknown>& result, const core::URL& url) override;
    void exportToStream(core::ComPtr<IUnknown>& result, core::IFile* stream) override;
    void setDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                      const ExportLayouterList& layouters, const ExportLayouterList& secondLayouters) override;

private:
    struct Sheet {
        core::ComPtr<ITabraDocument> document;
        core::ComPtr<ITabraLayouter> layouter;
        core::ComPtr<ITabraLayouter> secondLayouter;
        std::u16string name;
    };

    void checkSheets() const;
    ZipPackage makePackage();

    std::vector<Sheet> sheets_;
};

}  // namespace tabra
