#pragma once
// The document that a save writes: the given one, its original sheet when it is shown in compact
// mode, or a new empty document when none is given. A document in compact mode whose original
// sheet cannot be had raises rather than being saved as an empty document.
#include "core/Com.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

core::ComPtr<ITabraDocument> resolveDocumentForOutput(ITabraDocument* document);

}  // namespace tabra
