#pragma once
// A document's tab-separated text written as UTF-16 units (Utf16Output.h) piece by piece as it
// is made, so that a large document's text is never held whole.
#include "core/Stream.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

// Line ends are line feeds. A text beyond the document's limit raises after the pieces before.
void writeTabSeparatedUtf16(ITabraDocument& document, core::IFile& stream);

}  // namespace tabra
