/*
 * Sets up the ZIP exception with its class id, and copies it by its own type, so clone and rethrow
 * do not slice it.
 */
#include "ext/Zip.h"

namespace ext {

ZIP64Exception::ZIP64Exception() : core::Exception(kClassId, {}) {}
ZIP64Exception::ZIP64Exception(std::u16string message, std::shared_ptr<const core::Exception> inner)
    : core::Exception(kClassId, std::move(message), std::move(inner))
{
}
std::shared_ptr<const core::Exception> ZIP64Exception::clone() const { return std::make_shared<ZIP64Exception>(*this); }
void ZIP64Exception::rethrow() const { throw ZIP64Exception(*this); }

}  // namespace ext
