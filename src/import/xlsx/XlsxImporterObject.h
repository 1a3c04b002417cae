#pragma once
// The registered class of the XLSX importer, which the document makes by class identifier.
#include "core/Com.h"
#include "model/interface/IXlsxImporter.h"

namespace tabra::xlsx {

class XlsxImporterObject : public core::ObjectRoot, public IXlsxImporter {
public:
    static constexpr GUID kClassId = kXlsxImporterClassId;
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXlsxImporter>(this, iid); }
    void importPackage(core::IByteStream* stream, ITabraDocument* document, uint64_t options) override;
};

}  // namespace tabra::xlsx
