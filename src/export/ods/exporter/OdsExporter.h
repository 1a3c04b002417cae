#pragma once
// The OpenDocument spreadsheet exporter: a component object that takes documents, each with the
// layouter that measures it, as the sheets of one package (package/OdsPackage.h); with no sheet
// the export raises the no-data error.
#include <vector>

#include "core/Com.h"
#include "export/ods/exporter/XmlWriterSlot.h"
#include "export/ods/package/ManifestEntry.h"
#include "export/ods/sheet/SheetData.h"
#include "model/interface/IOdsExporter.h"

namespace tabra::ods {

class OdsExporter : public core::ObjectRoot, public IOdsExporter {
public:
    static constexpr GUID kClassId = kOdsExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IOdsExporter>(this, iid); }

    // Sheet i shows document i with layouter i, numbered i + 1, named by name i made a valid
    // sheet name.
    void setSheets(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                   const ExportLayouterList& layouters) override;
    // Appends the document as sheet 1 "Sheet1", named without a sheet number.
    void addSheet(ITabraDocument* document, ITabraLayouter* layouter) override;
    void exportToFile(const std::u16string& fileName) override;
    void exportToStream(core::IFile* stream) override;

    const std::vector<SheetData>& sheets() const noexcept { return sheets_; }
    const std::vector<core::ComPtr<ITabraLayouter>>& layouters() const noexcept { return layouters_; }
    bool singleSheet() const noexcept { return singleSheet_; }

private:
    // Destroyed from the last: the writers (their open elements first), the manifest, the
    // layouters, then the sheets.
    std::vector<SheetData> sheets_;
    std::vector<core::ComPtr<ITabraLayouter>> layouters_;
    std::vector<ManifestEntry> manifest_;
    XmlWriterSlot contentWriter_;
    XmlWriterSlot stylesWriter_;
    XmlWriterSlot fontsWriter_;
    XmlWriterSlot settingsWriter_;
    XmlWriterSlot manifestWriter_;
    bool singleSheet_ = true;
};

}  // namespace tabra::ods
