#pragma once
// Reading helpers shared by the list-stream forms of the drawing values.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/ListStream.h"

namespace core::value_stream {

// Raises ListStreamException: "<value>: <problem>" at the given byte offset.
[[noreturn]] void fail(std::string_view value, std::string_view problem, uint64_t at);

// An integer that must fit a byte field.
uint8_t getByte(ListInStream& in, std::string_view value, std::string_view field);

// An unsigned integer that must be one of the known values; names the field when not.
uint32_t getEnumerated(ListInStream& in, std::string_view value, std::string_view field, std::initializer_list<uint32_t> known);

// Ends a value's list: skips the items a later writer may have added, then the end of list.
void endValueList(ListInStream& in);

}  // namespace core::value_stream
