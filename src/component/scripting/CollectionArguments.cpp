/*
 * Turns one script argument into a checked zero-based position below a collection's count.
 */
#include "component/scripting/CollectionArguments.h"

#include "core/ArgumentErrors.h"
#include "core/Value.h"

namespace tabra {

size_t collectionPosition(const core::ArgumentList& arguments, int n, size_t count)
{
    const auto index = static_cast<size_t>(n);
    if (index >= arguments.size() || !arguments[index] || !arguments[index]->isNumber()) core::parameter_type_mismatch(n);
    const core::Numeric position = arguments[index]->getNumeric().floor();
    // The floor is already taken, so with count 3 an argument of 2.9 gives 2, while -0.5 has
    // become -1 and is refused.
    if (position.sign() < 0 || position >= core::Numeric(static_cast<uint64_t>(count))) core::collect_error_bad_index();
    return static_cast<size_t>(position.toInt64());
}

}  // namespace tabra
