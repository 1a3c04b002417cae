#pragma once
// The CSS writer object: the exporter interface over the writer base and its state. Its
// document walk writes an HTML 4.0 table page, a page of positioned row layers or the web
// client's form; until that walk is there, writeDocument raises "not implemented", and the class
// is not registered.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "export/html/exporter/HtmlCssWriterState.h"
#include "export/html/writer/HtmlWriterBase.h"
#include "model/interface/IHtmlExporter.h"

namespace tabra {

class HtmlCssExporter : public core::ObjectRoot, public HtmlWriterBase, public IHtmlExporter {
public:
    static constexpr GUID kClassId = kHtmlCssExporterClassId;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IHtmlExporter>(this, iid); }

    const HtmlCssWriterState& state() const noexcept { return state_; }

    bool writeDocument(HtmlPageOffsets* offsets) override;
    void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream, bool inlineStyles,
                         bool noFillerColumn) override;
    void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path, bool inlineStyles,
                       bool noFillerColumn) override;
    void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url, bool inlineStyles,
                      bool noFillerColumn) override;
    void setSeanceId(const GUID& id) override { state_.seanceId = id; }
    void setMode(uint32_t mode) override;
    void setWebViewParameters(const HtmlWebViewParameters& parameters) override;
    void setPictureOptions(bool convertPictures, bool imagesInFilesFolder) override;
    void setImageUrlPrefix(const std::u16string& prefix) override { state_.imageUrlPrefix = prefix; }
    void setPictureProviderId(const GUID& id) override { state_.pictureProviderId = id; }
    void setPictureUrlProvider(IPictureUrlProvider* provider) override { state_.pictureUrlProvider = provider; }
    void getSavedPictures(std::vector<core::Y4Picture>& out) override;
    void setCompactOutput(bool compact) override { HtmlWriterBase::setCompactOutput(compact); }
    void setKeepSvgPictures(bool keep) override { state_.keepSvgPictures = keep; }
    bool getKeepSvgPictures() override { return state_.keepSvgPictures; }
    void getWebViewResults(HtmlWebViewResults& out) override;
    void setBaseUrlSuffix(const std::u16string& suffix) override { state_.baseUrlSuffix = suffix; }
    uint32_t getRenderedHeight() override { return state_.renderedHeight; }
    void setPageSizeLimit(int32_t maxWidth, int32_t maxHeight) override;
    core::Size getPageSize() override { return {state_.pageWidth, state_.pageHeight}; }
    void setVisibleWidth(int32_t width, int32_t x, bool withRowGroups, bool withGroupArea, bool withRowHeaders) override;
    void setFileName(const std::u16string& name) override { state_.fileName = name; }
    void setFolderPath(const std::u16string& path) override { state_.folderPath = path; }
    void setImageCounter(int64_t next) override { state_.images.nextNumber = next; }
    int64_t getImageCounter() override { return state_.images.nextNumber; }
    void setBlackAndWhite(bool blackAndWhite) override;

    // The size of one grouping level's button in pixels: 20, or 15 in the enlarged interface
    // variants (8, 16, 32), there 19 unless font scaling is off.
    int32_t groupButtonSize();

protected:
    HtmlCssWriterState state_;

private:
    void chooseOutput(bool inlineStyles, bool noFillerColumn);
    void setRendererBlackAndWhite(bool blackAndWhite);
};

}  // namespace tabra
