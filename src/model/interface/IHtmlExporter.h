#pragma once
// The CSS (HTML 4) exporter and the HTML 5 exporter, made by class identifier. The caller
// chooses the output first (a stream, a path or a URL, with the document and its layouter), then
// sets options and writes. Stream output starts with the UTF-8 signature; pictures go beside a
// file output as "image%03i.<ext>", numbered from the image counter, which carries over from one
// write to the next. The operations keep their table order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Picture.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "core/Value.h"
#include "model/interface/ExportDocuments.h"
#include "model/interface/HtmlPageOffsets.h"
#include "model/interface/IPictureUrlProvider.h"

namespace tabra {

inline constexpr GUID kHtmlCssExporterClassId = core::guid("{4E2EBF17-0252-4D66-B1E1-96B45B2FA93C}");
inline constexpr GUID kHtml5ExporterClassId = core::guid("{D72571B8-50B6-4103-B4ED-BCFA3E01589B}");

// One clickable area of a chart that the web client shows: a polygon, the value it stands for
// (a detail or a hyperlink) and its tooltip.
struct HtmlChartHotArea {
    std::vector<core::Point> polygon;
    core::Value value;
    std::u16string tooltip;
};
using HtmlChartHotAreas = std::map<uint32_t, std::vector<HtmlChartHotArea>>;

// A chart written as SVG in the web-client form, handed back to the host.
struct HtmlChartSvg {
    std::u16string svg;
    core::ComPtr<IUnknown> chart;
    bool hasDetails = false;
};
using HtmlChartSvgs = std::map<uint32_t, HtmlChartSvg>;

// A page break of the web-client form: its position and, for a column break, its column set row.
struct HtmlPageBreak {
    int32_t position = 0;
    int32_t columnSetRow = 0;
};

// The parameters of the web-client form (mode 2), in the host's argument order. area is in cells
// (left, top, right, bottom; right -1: open to the right); the rows from -1 on mean "as the
// writer chooses".
struct HtmlWebViewParameters {
    core::Rect area{};
    int32_t lastRow = 0;
    int32_t columnSetRow = -1;
    int32_t headerRow = -1;
    bool columnGroups = false;
    bool rowGroups = false;
    uint32_t clientKind = 0;
    bool noFontScaling = false;
    bool bodyStaticFix = false;
    bool fullSizeWrapper = false;
    HtmlChartHotAreas chartHotAreas;
    std::vector<int32_t> rowList;
    int32_t scrollTop = 0;
    uint32_t zoomPercent = 100;
    bool rowNameIndicators = false;
    bool columnNameIndicators = false;
    bool nameIndicators = false;
    bool areaNameIndicators = false;
    uint32_t detailsCursorOnly = 0;
    bool gridLines = false;
    bool headers = false;
    bool columnHeaders = false;
    bool rowHeaders = false;
    bool comments = false;
    bool blackAndWhite = false;
    bool givenPageBreaks = false;
    std::vector<HtmlPageBreak> rowBreaks;
    std::vector<HtmlPageBreak> columnBreaks;
};

// What the web-client form hands back after a write.
struct HtmlWebViewResults {
    std::vector<int32_t> rowList;
    std::vector<core::Value> detailValues;
    HtmlChartSvgs chartSvgs;
    std::u16string fixedBackgroundUrl;
    core::Point fixedBackgroundOffset{};
    uint32_t renderedHeight = 0;
};

struct IHtmlExporter : IUnknown {
    static constexpr GUID iid = core::guid("{0CBCEE57-4F99-4740-81D3-4D0F82E21B7E}");

    // Writes the document and closes the output; false when the page would exceed the page size
    // limit. offsets: null, or the positions of the page and its fragment in a caller's stream.
    virtual bool writeDocument(HtmlPageOffsets* offsets) = 0;
    // inlineStyles: no style sheet, every style inline. noFillerColumn: the table does not
    // stretch to the page width and rows get no filler cell.
    virtual void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream,
                                 bool inlineStyles, bool noFillerColumn) = 0;
    virtual void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path,
                               bool inlineStyles, bool noFillerColumn) = 0;
    virtual void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url,
                              bool inlineStyles, bool noFillerColumn) = 0;
    virtual void setSeanceId(const GUID& id) = 0;
    // 0 table layout, 1 page layout (positioned row layers, the printing form), 2 web-client form.
    virtual void setMode(uint32_t mode) = 0;
    virtual void setWebViewParameters(const HtmlWebViewParameters& parameters) = 0;
    // imagesInFilesFolder: an image reference is prefix + "_files/" + name, else prefix + "_" + name.
    virtual void setPictureOptions(bool convertPictures, bool imagesInFilesFolder) = 0;
    virtual void setImageUrlPrefix(const std::u16string& prefix) = 0;
    // Handed to the link factory or the picture URL provider with every picture.
    virtual void setPictureProviderId(const GUID& id) = 0;
    // Not counted: the caller keeps the provider alive while the writer may use it.
    virtual void setPictureUrlProvider(IPictureUrlProvider* provider) = 0;
    virtual void getSavedPictures(std::vector<core::Y4Picture>& out) = 0;
    // No line break after tags: the page comes as one line.
    virtual void setCompactOutput(bool compact) = 0;
    // False: SVG pictures are saved as PNG and charts rendered to pictures.
    virtual void setKeepSvgPictures(bool keep) = 0;
    virtual bool getKeepSvgPictures() = 0;
    virtual void getWebViewResults(HtmlWebViewResults& out) = 0;
    virtual void setBaseUrlSuffix(const std::u16string& suffix) = 0;
    virtual uint32_t getRenderedHeight() = 0;
    // -1 for no limit.
    virtual void setPageSizeLimit(int32_t maxWidth, int32_t maxHeight) = 0;
    virtual core::Size getPageSize() = 0;
    // The width the web client shows (-1: unknown) at x, less what the row groups, the group
    // area and the row headers take when they are shown.
    virtual void setVisibleWidth(int32_t width, int32_t x, bool withRowGroups, bool withGroupArea,
                                 bool withRowHeaders) = 0;
    // The output's file name and folder, for the pictures written beside it.
    virtual void setFileName(const std::u16string& name) = 0;
    virtual void setFolderPath(const std::u16string& path) = 0;
    virtual void setImageCounter(int64_t next) = 0;
    virtual int64_t getImageCounter() = 0;
    virtual void setBlackAndWhite(bool blackAndWhite) = 0;

protected:
    ~IHtmlExporter() = default;
};

// The CSS exporter with one more output: its page written straight into a text, for a caller that
// keeps the page as text; the text the stream output's UTF-8 reads back as, without the
// signature, lines ending in "\r\n".
struct IHtmlTextOutput : IHtmlExporter {
    static constexpr GUID iid = core::guid("{C83F57C5-3732-4FF4-A3E5-A0341BCB9395}");

    // As setOutputStream, into the text, which the page replaces; the writer keeps the pointer
    // until the next output choice. A page longer than maxUtf8Bytes in UTF-8 raises
    // core::IOException when it gets there.
    virtual void setOutputText(ITabraDocument* document, ITabraLayouter* layouter, std::u16string* text,
                               uint64_t maxUtf8Bytes, bool inlineStyles, bool noFillerColumn) = 0;

protected:
    ~IHtmlTextOutput() = default;
};

// The HTML 5 exporter's operations, each as the CSS exporter's of the same name.
struct IHtml5Exporter : IUnknown {
    static constexpr GUID iid = core::guid("{53C03249-3F51-4678-AAB0-18B4D3360E71}");

    virtual bool writeDocument(HtmlPageOffsets* offsets) = 0;
    virtual void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream,
                                 bool inlineStyles, bool noFillerColumn) = 0;
    virtual void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path,
                               bool inlineStyles, bool noFillerColumn) = 0;
    virtual void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url,
                              bool inlineStyles, bool noFillerColumn) = 0;
    virtual void setMode(uint8_t mode) = 0;
    virtual void setPictureOptions(bool convertPictures, bool imagesInFilesFolder) = 0;
    virtual void setImageUrlPrefix(const std::u16string& prefix) = 0;
    virtual void setPictureProviderId(const GUID& id) = 0;
    virtual void setPictureUrlProvider(IPictureUrlProvider* provider) = 0;
    virtual void getSavedPictures(std::vector<core::Y4Picture>& out) = 0;
    virtual void setCompactOutput(bool compact) = 0;
    virtual void setFileName(const std::u16string& name) = 0;
    virtual void setFolderPath(const std::u16string& path) = 0;
    virtual void setImageCounter(int64_t next) = 0;
    virtual int64_t getImageCounter() = 0;

protected:
    ~IHtml5Exporter() = default;
};

}  // namespace tabra
