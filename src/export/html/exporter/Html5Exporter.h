#pragma once
// The HTML 5 writer object: the CSS writer with its own exporter interface, which it answers
// alone (not the CSS writer's). It writes the table layout in every mode (no other layout is
// defined for it): a plain style sheet, the CSS writer's rows and cells, rotated texts turned by
// CSS transforms, and every drawing of the document in a positioned DIV after the table, as
// inline SVG where the drawing renderer gives one, else as an IMG of its picture.
#include "export/html/exporter/HtmlCssExporter.h"

namespace tabra {

class Html5Exporter : public HtmlCssExporter, public IHtml5Exporter {
public:
    static constexpr GUID kClassId = kHtml5ExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IHtml5Exporter>(this, iid); }

    bool writeDocument(HtmlPageOffsets* offsets) override;
    void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream, bool inlineStyles,
                         bool noFillerColumn) override
    {
        HtmlCssExporter::setOutputStream(document, layouter, stream, inlineStyles, noFillerColumn);
    }
    void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path, bool inlineStyles,
                       bool noFillerColumn) override
    {
        HtmlCssExporter::setOutputPath(document, layouter, path, inlineStyles, noFillerColumn);
    }
    void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url, bool inlineStyles,
                      bool noFillerColumn) override
    {
        HtmlCssExporter::setOutputUrl(document, layouter, url, inlineStyles, noFillerColumn);
    }
    using HtmlCssExporter::setMode;
    void setMode(uint8_t mode) override { HtmlCssExporter::setMode(uint32_t{mode}); }
    void setPictureOptions(bool convertPictures, bool imagesInFilesFolder) override
    {
        HtmlCssExporter::setPictureOptions(convertPictures, imagesInFilesFolder);
    }
    void setImageUrlPrefix(const std::u16string& prefix) override { HtmlCssExporter::setImageUrlPrefix(prefix); }
    void setPictureProviderId(const GUID& id) override { HtmlCssExporter::setPictureProviderId(id); }
    void setPictureUrlProvider(IPictureUrlProvider* provider) override { HtmlCssExporter::setPictureUrlProvider(provider); }
    void getSavedPictures(std::vector<core::Y4Picture>& out) override { HtmlCssExporter::getSavedPictures(out); }
    void setCompactOutput(bool compact) override { HtmlCssExporter::setCompactOutput(compact); }
    void setFileName(const std::u16string& name) override { HtmlCssExporter::setFileName(name); }
    void setFolderPath(const std::u16string& path) override { HtmlCssExporter::setFolderPath(path); }
    void setImageCounter(int64_t next) override { HtmlCssExporter::setImageCounter(next); }
    int64_t getImageCounter() override { return HtmlCssExporter::getImageCounter(); }

protected:
    PositionedText writePositionedText(CssPage& page, const html::HtmlCellEntry& entry, bool bottomBorder) override;

private:
    void writeHtml5Head(CssPage& page);
    // skipRowsWithoutHeight: a row whose row style has the height 0 writes neither row nor cells.
    void writeHtml5Rows(CssPage& page, bool skipRowsWithoutHeight);
    // The rows of a band's run of one column set: the band's rows and the section's columns.
    struct SectionRows {
        int32_t bandFirstRow = 0;
        int32_t bandEndRow = 0;
        int32_t sectionFirst = 0;
        int32_t sectionEnd = 0;
        bool skipRowsWithoutHeight = false;
    };
    // One row with its cells and the filler cell.
    void writeHtml5Row(CssPage& page, CssRowBuffer& buffer, const SectionRows& rows, int32_t row);
    bool rowStyleHasNoHeight(int32_t row);
    // The column widths of a section; its end column.
    int32_t writeSectionColumns(CssPage& page, int32_t row, int32_t firstColumn, int32_t columnBand);
    void writeDrawings(CssPage& page);
};

}  // namespace tabra
