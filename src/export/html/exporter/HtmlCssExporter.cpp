/*
 * Takes in the settings of an export before it is written and gives back its results. Most
 * settings are stored in state_, while the document, the layouter and the output target go on to
 * HtmlWriterBase. The black-and-white setting also has to reach the drawing renderer behind the
 * painter. Order matters in two places: setWebViewParameters looks at the mode already set, and
 * setVisibleWidth needs the document and layouter from a setOutput call, plus the font scaling
 * flag when row groups are counted.
 */
#include "export/html/exporter/HtmlCssExporter.h"

#include <algorithm>
#include <cmath>

#include "core/Environment.h"
#include "core/Exception.h"
#include "export/html/css/FontScale.h"
#include "layout/render/IDrawingRenderer.h"
#include "model/common/TabraException.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra {

namespace {

constexpr uint32_t kWebClientMode = 2;
constexpr int32_t kEnlargedButtonBase = 15;
constexpr int32_t kButtonBase = 20;

}  // namespace

HRESULT HtmlCssExporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<HtmlCssExporter>(outer, iid, out);
}

void HtmlCssExporter::chooseOutput(bool inlineStyles, bool noFillerColumn)
{
    state_.inlineStyles = inlineStyles;
    state_.noFillerColumn = noFillerColumn;
}

void HtmlCssExporter::setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream,
                                      bool inlineStyles, bool noFillerColumn)
{
    chooseOutput(inlineStyles, noFillerColumn);
    HtmlWriterBase::setOutputStream(document, layouter, stream);
}

void HtmlCssExporter::setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path,
                                    bool inlineStyles, bool noFillerColumn)
{
    chooseOutput(inlineStyles, noFillerColumn);
    HtmlWriterBase::setOutputPath(document, layouter, path);
}

void HtmlCssExporter::setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url,
                                   bool inlineStyles, bool noFillerColumn)
{
    chooseOutput(inlineStyles, noFillerColumn);
    HtmlWriterBase::setOutputUrl(document, layouter, url);
}

void HtmlCssExporter::setOutputText(ITabraDocument* document, ITabraLayouter* layouter, std::u16string* text,
                                    uint64_t maxUtf8Bytes, bool inlineStyles, bool noFillerColumn)
{
    // The check comes before anything is stored, so a refused call leaves the earlier options as
    // they were.
    if (!text) throw core::IllegalArgumentException(u"text", u"tabra", u"setOutputText", u"no text to write into");
    chooseOutput(inlineStyles, noFillerColumn);
    HtmlWriterBase::setOutputText(document, layouter, *text, maxUtf8Bytes);
}

void HtmlCssExporter::setMode(uint32_t mode) { state_.mode = mode; }

void HtmlCssExporter::setRendererBlackAndWhite(bool blackAndWhite)
{
    // A painter that does not offer IDrawingRenderer is left as it is, without an error.
    if (const core::ComPtr<IDrawingRenderer> renderer = core::query<IDrawingRenderer>(drawingPainter_.get()))
        renderer->setBlackAndWhite(blackAndWhite);
}

void HtmlCssExporter::setWebViewParameters(const HtmlWebViewParameters& p)
{
    // The area and the scaling flag are kept twice. The row walk and groupButtonSize read these
    // members and not the parameters stored in the state, so both must be set together.
    outputArea_ = p.area;
    noFontScaling_ = p.noFontScaling;
    state_.webView = p;
    // The renderer hears of the setting here only if the mode is already the web client's; a later
    // setMode does not pass it on.
    if (state_.mode == kWebClientMode) setRendererBlackAndWhite(p.blackAndWhite);
}

void HtmlCssExporter::setPictureOptions(bool convertPictures, bool imagesInFilesFolder)
{
    state_.convertPictures = convertPictures;
    state_.imagesInFilesFolder = imagesInFilesFolder;
}

void HtmlCssExporter::getSavedPictures(std::vector<core::Y4Picture>& out)
{
    // Whatever out held is replaced, unless it is the state's own list, which needs no copying.
    if (&out != &state_.images.savedPictures) out = state_.images.savedPictures;
}

void HtmlCssExporter::getWebViewResults(HtmlWebViewResults& out)
{
    out.rowList = state_.webView.rowList;
    out.detailValues = state_.detailValues;
    out.chartSvgs = state_.chartSvgs;
    out.fixedBackgroundUrl = state_.fixedBackgroundUrl;
    out.fixedBackgroundOffset = state_.fixedBackgroundOffset;
    out.renderedHeight = state_.renderedHeight;
}

void HtmlCssExporter::setPageSizeLimit(int32_t maxWidth, int32_t maxHeight)
{
    state_.maxPageWidth = maxWidth;
    state_.maxPageHeight = maxHeight;
}

int32_t HtmlCssExporter::groupButtonSize()
{
    core::IPlatformEnvironment* environment = getPlatformEnvironment();
    const bool enlarged = environment && isOneOf8_16_32(static_cast<uint32_t>(environment->getInterfaceVariant()));
    if (!enlarged) return kButtonBase;
    const double factor = html::enlargementFactor(environment->getInterfaceVariant(), noFontScaling_);
    // Adding 0.5 before floor rounds to the nearest pixel: a factor of 1.25 makes 18.75 and so 19,
    // and a factor of 1 leaves 15.
    return static_cast<int32_t>(std::floor(kEnlargedButtonBase * factor + 0.5));
}

void HtmlCssExporter::setVisibleWidth(int32_t width, int32_t x, bool withRowGroups, bool withGroupArea, bool withRowHeaders)
{
    state_.visibleWidth = width;
    state_.visibleX = x;
    // A width of -1 is recorded, but the layouter keeps the extent it had.
    if (width == -1) return;
    int32_t value = width;
    if (withRowGroups) {
        int32_t levels = 0;
        // Levels count from 0, so the deepest one plus 1 is the number of button columns. Nodes
        // down to level 2 with buttons of 20 take 60 off, and a width of 800 becomes 740. Without
        // nodes nothing is taken off.
        for (const RefPtr<GroupNode>& node : document_->getRowGroups().nodes()) levels = std::max(levels, node->level + 1);
        value -= levels * groupButtonSize();
    }
    if (withGroupArea) value -= layouter_->getColumnGroupAreaSize().cx;
    if (withRowHeaders) {
        const core::Point origin = layouter_->getDataAreaOrigin();
        // The origin lies beyond both group areas as well as the headers, so the two are
        // subtracted to leave the headers' share. An origin at 100 with areas of 30 and 20 takes
        // 50 off; the group areas have flags of their own.
        value -= origin.x - layouter_->getRowGroupAreaSize().cx - layouter_->getColumnGroupAreaSize().cx;
    }
    layouter_->setVisibleExtent(value);
}

void HtmlCssExporter::setBlackAndWhite(bool blackAndWhite)
{
    state_.webView.blackAndWhite = blackAndWhite;
    // Unlike setWebViewParameters, this reaches the renderer in any mode.
    setRendererBlackAndWhite(blackAndWhite);
}

}  // namespace tabra
