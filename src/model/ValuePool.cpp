/*
 * Guards the value pools: growth past the limit throws, while a bad index is only traced and
 * replaced by a fallback.
 */
#include "model/ValuePool.h"

#include <string>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/TabraException.h"
#include "model/TraceEvent.h"

namespace tabra {

void checkPoolRoom(size_t size, size_t count, const char16_t* name)
{
    // Testing count first keeps the subtraction from wrapping, as size + count could. With a limit
    // of 100 and count 30, size 70 passes and 71 throws.
    if (count > kMaxPoolEntries || size > kMaxPoolEntries - count)
        throw TabraException(TabraException::kFailure,
                             core::string_printf("the %s pool exceeds its limit of %zu entries", name, kMaxPoolEntries));
}

// The fallback is returned unchecked, so it must suit the caller even when the pool is empty.
int32_t checkedPoolIndex(int64_t index, size_t poolSize, int32_t fallback, std::u16string_view faultName) noexcept
{
    if (index >= 0 && static_cast<uint64_t>(index) < poolSize) return static_cast<int32_t>(index);
    traceSheetError(faultName);
    return fallback;
}

int32_t readPoolIndex(core::ListInStream& in, size_t poolSize, int32_t fallback, std::u16string_view faultName)
{
    return checkedPoolIndex(in.getInt64(), poolSize, fallback, faultName);
}

}  // namespace tabra
