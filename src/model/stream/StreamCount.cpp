/*
 * Notes the offset before reading, so that the error for a negative count points at the count and
 * not behind it.
 */
#include "model/stream/StreamCount.h"

#include "core/ListStream.h"
#include "core/String.h"

namespace tabra {

int32_t getStreamCount(core::ListInStream& in, const char* what)
{
    const uint64_t at = in.offset();
    const int32_t count = in.getInt();
    if (count < 0) core::throw_list_stream_error(core::string_printf("%s count %d is negative", what, count), at);
    return count;
}

}  // namespace tabra
