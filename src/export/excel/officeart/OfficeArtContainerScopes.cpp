/*
 * Puts off a container's header until there is content and rewrites it at the end with the counted
 * length.
 */
#include "export/excel/officeart/OfficeArtContainerScopes.h"

#include "core/Narrow.h"

namespace tabra {

void OfficeArtOptionalContainerScope::writeHeaderOnce()
{
    if (hasContent) return;
    // Assigned, not added, so that a reused scope counts afresh.
    total = kOfficeArtHeaderSize;
    header.write(stream());
    hasContent = true;
}

void OfficeArtOptionalContainerScope::end()
{
    if (!hasContent) return;
    header.lengthOverride = core::narrow<int32_t>(total - kOfficeArtHeaderSize);
    header.rewriteInPlace(stream());
}

}  // namespace tabra
