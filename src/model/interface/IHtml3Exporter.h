#pragma once
// The HTML 3 exporter, made by class identifier.
#include "core/Com.h"
#include "core/Url.h"
#include "model/interface/ExportDocuments.h"

namespace tabra {

inline constexpr GUID kHtml3ExporterClassId = core::guid("{F8C06484-8388-49AD-821C-05BD123F7EBF}");

struct IHtml3Exporter : IUnknown {
    static constexpr GUID iid = core::guid("{1A2F9B98-2832-44A9-8CEE-5E7BB683B0D0}");

    virtual void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url) = 0;
    // The savers pass false and null.
    virtual void write(bool flag, IUnknown* target) = 0;

protected:
    ~IHtml3Exporter() = default;
};

}  // namespace tabra
