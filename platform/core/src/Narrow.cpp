/*
 * Throws NarrowingError for a value that does not fit an integer type; signed and unsigned values
 * have separate overloads so that each prints correctly over its full range before the shared
 * thrower builds the message.
 */
#include "core/Narrow.h"

#include <string>

namespace core::detail {

namespace {

[[noreturn]] void throwFor(const std::string& value, int bits, bool isSigned)
{
    throw NarrowingError("the value " + value + " does not fit in " + (isSigned ? "a signed " : "an unsigned ") +
                         std::to_string(bits) + "-bit integer");
}

}  // namespace

void throwNarrowingError(std::intmax_t value, int bits, bool isSigned)
{
    throwFor(std::to_string(value), bits, isSigned);
}

void throwNarrowingError(std::uintmax_t value, int bits, bool isSigned)
{
    throwFor(std::to_string(value), bits, isSigned);
}

}  // namespace core::detail
