#include "model/pool/ValuePool.h"

#include <string>

#include "core/Exception.h"
#include "core/String.h"
#include "model/common/TabraException.h"

namespace tabra {

void checkPoolRoom(size_t size, size_t count, const char16_t* name)
{
    if (count > kMaxPoolEntries || size > kMaxPoolEntries - count)
        throw TabraException(TabraException::kFailure,
                             core::string_printf("the %s pool exceeds its limit of %zu entries", name, kMaxPoolEntries));
}

void throwPoolIndexOutOfRange(const char16_t* name, int64_t index)
{
    throw core::IllegalArgumentException(
        u"index", u"tabra", u"SheetDocument",
        core::string_printf("%d is out of range for the %s pool", index, name));
}

}  // namespace tabra
