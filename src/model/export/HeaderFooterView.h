#pragma once
// The page header or footer of a document as the exporters read it: its three
// parts' texts and the left part's font, read straight from the document. Nothing is changed
// through it; its change operations do nothing.
#include "core/Com.h"
#include "model/interface/IHeaderFooter.h"

namespace tabra {

struct ITabraDocument;

core::ComPtr<IHeaderFooter> makeHeaderFooterView(ITabraDocument& document, bool header);

}  // namespace tabra
