#pragma once
// The registered class of the ODS importer, which the document makes by class identifier.
#include "core/Com.h"
#include "model/interface/IOdsImporter.h"

namespace tabra::ods {

class OdsImporterObject : public core::ObjectRoot, public IOdsImporter {
public:
    static constexpr GUID kClassId = kOdsImporterClassId;
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IOdsImporter>(this, iid); }
    void importPackage(core::IByteStream* stream, ITabraDocument* document, uint64_t options) override;
    void pastePackage(core::IByteStream* stream, ITabraDocument* document, std::u16string_view range) override;
};

}  // namespace tabra::ods
