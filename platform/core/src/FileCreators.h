#pragma once
// The creators of the file and stream classes, for the registration of the file services.
#include "core/Com.h"

namespace core {

HRESULT create_memory_stream_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_stream_compressor_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_inflate_stream_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_stream_opener_object(IUnknown* outer, const IID& iid, void** out) noexcept;

}  // namespace core
