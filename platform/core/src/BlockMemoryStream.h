#pragma once
// A memory stream held in blocks of a fixed size: it grows without moving the bytes it holds and
// keeps no room beyond its last block, so a large one takes little more than its own bytes, also
// while it grows. A temporary file keeps its bytes in one until they move on into a file.
#include "core/Com.h"
#include "core/Stream.h"

namespace core {

ComPtr<IByteStream> create_block_memory_stream();

}  // namespace core
