#pragma once
// The registered class of the XLS importer, which the document makes by class identifier.
#include "core/Com.h"
#include "model/interface/IXlsImporter.h"

namespace tabra::xls {

class XlsImporterObject : public core::ObjectRoot, public IXlsImporter {
public:
    static constexpr GUID kClassId = kXlsImporterClassId;
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXlsImporter>(this, iid); }
    void importFile(std::u16string_view path, ITabraDocument* document, uint64_t options) override;
    void importStorage(core::IStorage* storage, ITabraDocument* document, uint64_t options, const core::Rect& target,
                       IXlsCellTexts* texts) override;
};

}  // namespace tabra::xls
