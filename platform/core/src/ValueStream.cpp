/*
 * Reads small fields from a list stream and reports numbers out of range as a ListStreamException
 * naming the value, the field and the byte offset.
 */
#include "ValueStream.h"

#include <string>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core::value_stream {

// Must not return, since getEnumerated ends with this call and has no result to give after it.
void fail(std::string_view value, std::string_view problem, uint64_t at)
{
    std::string message(value);
    message += ": ";
    message += problem;
    message += " at byte " + std::to_string(at);
    throw ListStreamException(utf8_to_utf16(message), at);
}

uint8_t getByte(ListInStream& in, std::string_view value, std::string_view field)
{
    // Taken before the read, so that the error points at the number and not past it.
    uint64_t at = in.offset();
    uint32_t number = in.getUInt();
    if (number > 0xFF) fail(value, std::string(field) + " " + std::to_string(number) + " does not fit a byte", at);
    return static_cast<uint8_t>(number);
}

uint32_t getEnumerated(ListInStream& in, std::string_view value, std::string_view field, std::initializer_list<uint32_t> known)
{
    uint64_t at = in.offset();
    uint32_t number = in.getUInt();
    for (uint32_t k : known)
        if (number == k) return number;
    fail(value, "unknown " + std::string(field) + " " + std::to_string(number), at);
}

void endValueList(ListInStream& in)
{
    // Entries left in the list are skipped, so a list with additional fields at its end can still
    // be read.
    in.skipListContent();
    in.getEndOfList();
}

}  // namespace core::value_stream
