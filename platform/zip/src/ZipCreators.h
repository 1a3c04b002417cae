#pragma once
// The creators of the ZIP classes, for the registration of the ZIP services.
#include "core/Com.h"

namespace ext {

HRESULT create_zip_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_zip_packer_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_package_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept;

}  // namespace ext
