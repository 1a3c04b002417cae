#include "export/html/exporter/Html5Exporter.h"

#include "model/common/TabraException.h"

namespace tabra {

HRESULT Html5Exporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<Html5Exporter>(outer, iid, out);
}

bool Html5Exporter::writeDocument(HtmlPageOffsets*)
{
    throw TabraException(TabraException::kFailure, u"not implemented: writing an HTML 5 page");
}

}  // namespace tabra
