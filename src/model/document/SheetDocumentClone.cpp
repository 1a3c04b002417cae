// The copy of the whole document (model/edit/DocumentClone.h), made under the document's lock.
#include <mutex>

#include "model/document/SheetDocument.h"
#include "model/edit/DocumentClone.h"

namespace tabra {

core::ComPtr<IUnknown> SheetDocument::clone()
{
    const std::lock_guard lock(documentLock_);
    return cloneDocument(*this, getLinkInt());
}

}  // namespace tabra
