#pragma once
// The legacy HTML 3 exporter, made by class identifier: one page of TABLE, TR and TD tags with
// FONT runs, merged areas as spans and drawings as pictures in "<page name>_files" beside a file
// page. The operations keep their table order.
#include <string>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ExportDocuments.h"
#include "model/interface/HtmlPageOffsets.h"

namespace tabra {

inline constexpr GUID kHtml3ExporterClassId = core::guid("{F8C06484-8388-49AD-821C-05BD123F7EBF}");

struct IHtml3Exporter : IUnknown {
    static constexpr GUID iid = core::guid("{1A2F9B98-2832-44A9-8CEE-5E7BB683B0D0}");

    // The output: a caller's stream (no picture files are written then), a file path or a URL.
    virtual void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream) = 0;
    virtual void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path) = 0;
    virtual void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url) = 0;
    // Writes the page and closes the output. fragment: the table between the fragment comments;
    // offsets (stream output only) receives the positions of the page and of the fragment.
    virtual void write(bool fragment, HtmlPageOffsets* offsets) = 0;

protected:
    ~IHtml3Exporter() = default;
};

}  // namespace tabra
