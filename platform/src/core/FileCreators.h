#pragma once
// The creators of the file, stream and ZIP classes, for the registration of the file services.
#include "core/Com.h"

namespace core {

HRESULT create_memory_stream_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_stream_compressor_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_inflate_stream_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_stream_opener_object(IUnknown* outer, const IID& iid, void** out) noexcept;

}  // namespace core

namespace ext {

HRESULT create_zip_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_zip_packer_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_package_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept;

}  // namespace ext
