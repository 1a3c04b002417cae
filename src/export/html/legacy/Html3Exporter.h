#pragma once
// The legacy HTML 3 writer: one TABLE of TD cells, texts in FONT runs, merged areas as COLSPAN and
// ROWSPAN, a width row wherever the column set changes, drawings as pictures saved into the
// folder beside the page, and the document's background picture as the BODY background. To a
// stream it can mark the table as a fragment and report the byte positions of page and fragment.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "export/html/writer/HtmlWriterBase.h"
#include "model/interface/CellArea.h"
#include "model/interface/IHtml3Exporter.h"

namespace tabra {

class CellVector;
class DrawingItem;
class LegacyPictureFiles;
struct IDocumentText;

class Html3Exporter : public core::ObjectRoot, public HtmlWriterBase, public IHtml3Exporter {
public:
    static constexpr GUID kClassId = kHtml3ExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IHtml3Exporter>(this, iid); }

    void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream) override
    {
        HtmlWriterBase::setOutputStream(document, layouter, stream);
    }
    void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path) override
    {
        HtmlWriterBase::setOutputPath(document, layouter, path);
    }
    void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url) override
    {
        HtmlWriterBase::setOutputUrl(document, layouter, url);
    }
    void write(bool fragment, HtmlPageOffsets* offsets) override;

private:
    // The state of one write.
    struct Page;

    void writeHead();
    // The BODY opening; true when it names a background picture.
    bool writeBodyStart(Page& page);
    void writeRows(Page& page, bool bordered);
    void writeWidthRow(int32_t row, int32_t columnCount);
    // The cells of row r; answers nothing, moves along the row by spans.
    void writeRow(Page& page, int32_t row, int32_t columnCount);
    void writeDrawingCell(Page& page, const CellArea& area);
    void writeDrawingPicture(Page& page, DrawingItem& drawing);
    // The drawings not yet handled whose normalised area begins at the cell.
    std::vector<DrawingItem*> drawingsAt(Page& page, int32_t row, int32_t column);
    std::u16string cellText(Page& page, int32_t row, int32_t column);
};

}  // namespace tabra
