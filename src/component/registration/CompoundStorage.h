#pragma once
// The compound-file class: holds one storage (none at creation), released at destruction.
#include "model/interface/ICompoundStorage.h"

namespace tabra {

class CompoundStorage : public core::ObjectRoot, public ICompoundStorage {
public:
    static constexpr GUID kClassId = core::guid("{81FC114C-977E-43A7-A08D-0E9A20C17177}");

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICompoundStorage>(this, iid); }

    HRESULT create(uint32_t mode, const char16_t* path) override;
    HRESULT writeClass(const GUID& clsid) override;
    core::IStorage* storage() override { return storage_.get(); }
    HRESULT createStream(uint32_t mode, const char16_t* name, ICompoundStream** out) override;
    HRESULT commit(uint32_t flags) override;
    HRESULT open(uint32_t mode, const char16_t* path) override;
    HRESULT openStream(uint32_t mode, const char16_t* name, ICompoundStream** out) override;

private:
    core::ComPtr<core::IStorage> storage_;
};

// A new compound-file object of the current process; null without a process or when it makes none.
core::ComPtr<ICompoundStorage> createCompoundStorage();

}  // namespace tabra
