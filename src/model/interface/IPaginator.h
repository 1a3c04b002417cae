#pragma once
// The paginator of a printing layout: it breaks a document into pages in the device units of a
// layouter. The layout layer makes it; the document and its views only hand it on. Its operations
// come with the layout layer.
#include "core/Com.h"

namespace tabra {

struct IPaginator : IUnknown {
    static constexpr GUID iid = core::guid("{3187EFD0-BE35-4856-A13D-D45A54FC165E}");

protected:
    ~IPaginator() = default;
};

}  // namespace tabra
