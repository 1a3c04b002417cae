#pragma once
// The file-type table as the component answers it to callers outside it (IFileTypeCatalog): the
// host and the static-functions service make one by its class identifier.
#include "core/Com.h"
#include "model/interface/IFileTypeCatalog.h"

namespace tabra {

class FileTypeCatalog : public core::ObjectRoot, public IFileTypeCatalog {
public:
    static constexpr GUID kClassId = kFileTypeCatalogClassId;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IFileTypeCatalog>(this, iid); }

    size_t fileTypeCount() override;
    bool fileTypeAt(size_t index, FileTypeFacts& out) override;
    int32_t fileTypeCodeOfName(std::u16string_view name) override;
};

}  // namespace tabra
