#pragma once
// The counts of the undo history's list-stream form: written as unsigned numbers, read as
// signed 32-bit numbers; a negative count is a fault of the stream.
#include <cstdint>

namespace core {
class ListInStream;
}

namespace tabra {

// Reads a count; a negative one raises core::ListStreamException naming what it counts.
int32_t getStreamCount(core::ListInStream& in, const char* what);

}  // namespace tabra
