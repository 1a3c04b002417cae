#pragma once
// The compound-file stream class: holds one stream (none at creation), released at destruction.
#include "model/interface/ICompoundStorage.h"

namespace tabra {

class CompoundStorageStream : public core::ObjectRoot, public ICompoundStream {
public:
    static constexpr GUID kClassId = core::guid("{23A839B4-038C-4F1D-BF47-469FB89D5EE7}");

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICompoundStream>(this, iid); }

    void attach(IUnknown* object) override;
    void attachAlias(IUnknown* object) override { attach(object); }
    HRESULT write(const void* data, uint32_t count, uint32_t* written) override;
    HRESULT seek(int64_t move, uint32_t origin, uint64_t* newPosition) override;
    HRESULT read(void* buffer, uint32_t count, uint32_t* read) override;
    HRESULT seekAlias(int64_t move, uint32_t origin, uint64_t* newPosition) override { return seek(move, origin, newPosition); }

private:
    core::ComPtr<core::IStream> stream_;
};

}  // namespace tabra
