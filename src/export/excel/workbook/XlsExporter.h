#pragma once
// The XLS workbook exporter: a component object that takes documents, each with its two
// layouters, and writes them as the sheets of one BIFF8 workbook in the "Workbook" stream of a
// compound file. The file reaches its path only when it is complete.
#include <vector>

#include "core/Com.h"
#include "model/interface/IXlsExporter.h"

namespace tabra {

class XlsExporter : public core::ObjectRoot, public IXlsExporter {
public:
    static constexpr GUID kClassId = kXlsExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXlsExporter>(this, iid); }

    void addDocument(ITabraDocument* document, ITabraLayouter* layouter, ITabraLayouter* secondLayouter) override;
    void exportTo(core::ComPtr<IUnknown>& result, const core::URL& url) override;
    void setDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                      const ExportLayouterList& layouters, const ExportLayouterList& secondLayouters) override;

private:
    struct Sheet {
        core::ComPtr<ITabraDocument> document;
        core::ComPtr<ITabraLayouter> layouter;
        core::ComPtr<ITabraLayouter> secondLayouter;
        std::u16string name;
    };
    std::vector<Sheet> sheets_;
    // Set while the exporter holds one document added alone.
    bool singleDocument_ = true;
};

}  // namespace tabra
