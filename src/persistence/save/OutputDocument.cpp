/*
 * Settles which document is written, in two steps: a compact one is replaced by its original
 * sheet, then a null pointer by a new document.
 */
#include "persistence/save/OutputDocument.h"

#include "model/common/TabraException.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

core::ComPtr<ITabraDocument> resolveDocumentForOutput(ITabraDocument* document)
{
    core::ComPtr<ITabraDocument> resolved(document);
    if (resolved && resolved->isCompactMode()) {
        resolved = resolved->getOriginalSheet();
        // Has to be checked here, or the null pointer would fall through to the creation of an
        // empty document below.
        if (!resolved)
            throw TabraException(TabraException::kExportError,
                                 u"the document is shown in compact mode and its original sheet cannot be had");
    }
    if (resolved) return resolved;
    core::ComPtr<IUnknown> made = createTabraDocument();
    resolved = core::query<ITabraDocument>(made.get());
    if (!resolved) throw TabraException(TabraException::kExportError, u"no empty document can be made to save");
    return resolved;
}

}  // namespace tabra
