// The document's view settings record: read as a copy, replaced as a whole.
#include "model/document/TabraInt.h"

namespace tabra {

void TabraInt::getViewSettings(ViewSettings& out)
{
    out = viewSettings_;
}

void TabraInt::setViewSettings(const ViewSettings& settings)
{
    // Only the frozen rows and columns change the document; the rest is how it is shown.
    if (settings.fixedColumn != viewSettings_.fixedColumn || settings.fixedRow != viewSettings_.fixedRow) markChanged(kMarkChanged);
    viewSettings_ = settings;
}

}  // namespace tabra
