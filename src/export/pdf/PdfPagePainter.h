#pragma once
// The PDF page painter: the paint target of the PDF export. The content painter paints every
// printed sheet into it; each sheet becomes a page record with its content-stream text and the
// resources that text names. The painter writes no PDF object: after painting, the exporter
// writes the images, patterns, colour spaces, gradients, groups and fonts it collected.
//
// Coordinates come in device units (1/600 inch on the export road, y growing downwards) and go
// out in points, y growing upwards from the page's bottom edge, x mirrored for right-to-left
// documents. The painter keeps the stroke and fill colours, the line width and the dash kind last
// written, and writes them again only when they change; clip levels restore them with "Q".
//
// The object and its coordinates, colours and clips are in PdfPagePainter.cpp; fills, lines and
// borders in PdfPagePainterLines.cpp; hatch and custom patterns and gradients in
// PdfPagePainterPatterns.cpp; pictures and images in PdfPagePainterImages.cpp; text in
// PdfPagePainterText.cpp, formatted text in PdfPagePainterFormattedText.cpp and form fields in
// PdfPagePainterFields.cpp; painting pages apart on the export's workers and adopting them in
// PdfPagePainterApart.cpp.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Graphics.h"
#include "core/Kerning.h"
#include "export/pdf/PdfDetachedPage.h"
#include "export/pdf/PdfFontCache.h"
#include "export/pdf/PdfFormattedText.h"
#include "export/pdf/PdfImages.h"
#include "export/pdf/PdfPageRecord.h"
#include "export/pdf/PdfTextObjects.h"
#include "export/pdf/PdfTextRuns.h"
#include "export/pdf/PdfTilingPattern.h"
#include "image/PictureImage.h"
#include "layout/graphics/IGraphicsContext.h"
#include "layout/painter/IPaintTarget.h"
#include "layout/painter/IPdfFieldTarget.h"
#include "model/format/FormattedLines.h"
#include "model/format/FormattedTextRun.h"
#include "pdf/PdfFormFields.h"

namespace tabra {

struct IMeasureContext;
struct IPaginator;
struct ITabraDocument;
struct ITabraLayouter;
struct ZoomScale;

// The colour space that uncoloured tiling patterns are painted through, by its id.
inline constexpr uint32_t kPatternColorSpaceId = 7;
// Dash kind of the solid line.
inline constexpr int32_t kSolidDashKind = 1;

class PDFPagePainter : public core::ObjectRoot, public IPaintTarget, public IPdfFieldTarget {
public:
    // A colour space the pages name: resource name and the definition written as its object.
    struct ColorSpaceEntry {
        std::u16string name;
        std::string definition;
    };
    // A gradient fill registered for a content stream: written as a shading pattern and, when it
    // is not opaque, as a soft mask of the box.
    struct GradientEntry {
        std::string patternName;
        GradientDesc gradient;
        PageBox box;
        std::string maskName;  // empty for an opaque gradient
    };
    // What pushClip saves and popClip restores.
    struct ClipLevel {
        core::Point origin;
        core::Rect clipRect;
        uint32_t strokeColor = 0;
        uint32_t fillColor = 0;
        double lineWidth = 0;
        int32_t dashKind = kSolidDashKind;
    };
    // A device rectangle on the page, in points: x1 <= x2 whatever the direction, y1 the upper
    // edge and y2 the lower one.
    struct PageRect {
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
    };

    // referenceContext measures text and places images; may be null (nothing is measured then).
    explicit PDFPagePainter(core::ComPtr<core::IGraphicsContext> referenceContext = nullptr);
    ~PDFPagePainter() override;
    // A new counted painter.
    static core::ComPtr<PDFPagePainter> create(core::ComPtr<core::IGraphicsContext> referenceContext = nullptr);

    // One count and one answer for both interfaces (core::Object implements them).
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IPaintTarget, IPdfFieldTarget>(this, iid);
    }

    // ---- Set by the exporter for each document (not counted) -------------------------------------
    void setDocument(ITabraDocument* document) noexcept { document_ = document; }
    void setPaginator(IPaginator* paginator) noexcept { paginator_ = paginator; }
    void setLayouter(ITabraLayouter* layouter) noexcept { layouter_ = layouter; }
    void setMeasureContext(IMeasureContext* context) noexcept { measureContext_ = context; }
    void setResolution(int32_t horizontal, int32_t vertical) noexcept;
    void setBlackAndWhite(bool on) noexcept { blackAndWhite_ = on; }
    void setDocumentIndex(int32_t index) noexcept;
    void setRightToLeft(bool on) noexcept { rightToLeft_ = on; }
    // Handed to the picture service with every picture made into an image; the exporter sets it.
    void setPictureServiceFlag(bool flag) noexcept { pictureServiceFlag_ = flag; }
    // 0 plain PDF, 1 to 3 PDF/A; level 1 allows no transparency.
    void setPdfaLevel(int32_t level) noexcept { pdfaLevel_ = level; }

    ITabraDocument* document() const noexcept { return document_; }
    bool blackAndWhite() const noexcept { return blackAndWhite_; }
    int32_t documentIndex() const noexcept { return documentIndex_; }
    int32_t pdfaLevel() const noexcept { return pdfaLevel_; }
    core::IGraphicsContext* referenceContext() const noexcept { return referenceContext_.get(); }
    const std::u16string& resourceNamePrefix() const noexcept { return resourceNamePrefix_; }

    // ---- What the exporter writes after painting -------------------------------------------------
    std::vector<PDFPageResources>& pages() noexcept { return pages_; }
    const std::map<uint32_t, pdf::ImageResource>& images() const noexcept { return images_; }
    const std::map<uint64_t, CustomPatternDesc>& patterns() const noexcept { return patterns_; }
    const std::map<uint32_t, ColorSpaceEntry>& colorSpaces() const noexcept { return colorSpaces_; }
    const std::map<std::string, GradientEntry>& gradients() const noexcept { return gradients_; }
    const std::map<std::string, PDFPageResources>& groups() const noexcept { return groups_; }

    // ---- The fonts the exporter writes after painting ---------------------------------------------
    const pdf::PdfFontCache& fonts() const noexcept { return fonts_; }

    // ---- Pages painted apart (PdfPagePainterApart.cpp) ---------------------------------------------
    // A painter that paints apart paints each page on its own, for the export's painter to adopt
    // in page order: every page starts with fonts of its own and the clip and text state of a
    // fresh page. A page that reaches any other resource (pictures, images, patterns, gradients,
    // groups, colour spaces, fields, prefixed names), draws formatted text or reads the text
    // state of the page before it is given up: the export's painter paints it again itself.
    void setPaintsApart(bool on) noexcept { paintsApart_ = on; }
    // The page painted last, taken from the painter; none when it was given up.
    std::optional<pdf::DetachedPage> takePageApart();
    // Whether the clip state is that of a fresh page, which pages painted apart start from.
    bool atCleanPageBoundary() const noexcept;
    // Whether the page's glyphs show the texts here that they show in its own fonts: where one
    // does not, the page's text layer was decided otherwise than this painter decides it.
    bool canAdopt(const pdf::DetachedPage& detached) const;
    // Appends a page painted apart as if this painter had painted it: its fonts and glyphs are
    // registered in the page's order of first use, its font names replaced, and its final text
    // state becomes this painter's.
    void adoptPage(pdf::DetachedPage detached);

    // ---- Content streams and coordinates ---------------------------------------------------------
    // The record the drawing operations write into: the last page. Raises core::Exception before
    // the first beginPageState.
    PDFPageResources& currentPage();
    // A device x or y on the current page, in points rounded to hundredths.
    double pageX(double x);
    double pageY(double y);
    PageRect pageRect(const core::Rect& rect);
    // Writes the colour into content when it differs from the stroke (isFill false) or fill colour
    // in force, as red, green and blue from 0 to 1 and " SCN" or " scn".
    void setColor(uint32_t color, bool isFill, std::string& content);
    // "x y w h re W n" of the device rectangle, into the current page.
    void writeClipRect(const core::Rect& rect);
    // Device units per image pixel: effective zoom x horizontal resolution / (96 x 100).
    float scaleFactor();

    // ---- Paint target ----------------------------------------------------------------------------
    IPaginator* getPaginator() override { return paginator_; }
    ITabraLayouter* getLayouter() override { return layouter_; }
    IMeasureContext* getMeasureContext() override { return measureContext_; }
    void beginPaint(const core::Rect&, int32_t, int32_t) override {}
    void reservedA() override {}
    void setTextJustification(int32_t extraWidth, int32_t breakCount) override;
    void beginDrawing() override {}
    void drawGridLine(int32_t, int32_t, int32_t, int32_t) override {}
    void fillRect(const core::Rect& rect, uint32_t patternColor, uint32_t backColor, uint32_t pattern) override;
    void fillCellBackground(const CellFormat& format, const core::Rect& rect, bool skipPatternOnly) override;
    void drawMarkLine(int32_t, int32_t, int32_t, uint32_t, bool) override {}
    void drawLine(const core::Rect& rect, const core::Y4Line& line, uint32_t color) override;
    void drawPolyline(const core::Point* points, uint32_t count) override;
    void drawEllipse(const CellFormat& format, const core::Rect& rect, const core::Y4Line& line, uint32_t lineColor,
                     uint32_t fillColor) override;
    void drawCellBorders(const CellFormat& format, const core::Rect& rect) override;
    void drawImageDefault(IUnknown* image, core::Point position, core::Size size, core::Point sourceOrigin,
                          core::Size sourceSize) override;
    void drawPicture(IUnknown* holder, const CellFormat& format, const core::Rect& rect, const core::Rect& clipRect,
                     uint32_t backColor) override;
    void drawFrame(const core::Y4Line& line, const core::Rect& rect, uint32_t sides, uint32_t color) override;
    void drawShape(const core::Rect&, uint32_t) override {}

    // Text output (PdfPagePainterText.cpp).
    bool selectFont(const core::Font& font, uint32_t color, bool keepSize, const core::Rect* clip) override;
    core::Font& getCurrentFont(core::Font& out) override;
    void drawText(const char16_t* text, uint32_t length, int32_t x, int32_t y, const core::Rect* clip) override;
    void drawTextInRect(const std::u16string& text, const CellFormat& format, const core::Rect& rect) override;
    void getCurrentFontMetrics(core::FontMetrics& out) override;
    void getFontMetrics(const core::Font& font, core::FontMetrics& out) override;
    void measureText(const char16_t* text, uint32_t length, core::Size& out) override;

    // ---- Text state and form fields (PdfPagePainterText.cpp, PdfPagePainterFields.cpp) -----------
    void addFormField(const std::u16string& name, const std::u16string& value, const core::Rect& rect,
                      const core::Font& font, uint32_t color, uint32_t flags) override;
    // The fields of every page painted so far, by name.
    const std::map<std::u16string, PDFFormField>& formFields() const noexcept { return formFields_; }
    // The font as measured and cached: absolute, and unless keepSize with its height in device
    // units; size, when given, receives the point size its text is set at.
    core::Font prepareFont(const core::Font& font, bool keepSize, double* size = nullptr);
    // The run path of drawText, which formatted text takes whatever the compatibility version.
    void drawTextRuns(std::u16string_view text, int32_t x, int32_t y);

    void setClipRect(const core::Rect& rect) override;
    void clearClipRect() override;
    void pushClip(const core::Point* origin, const core::Rect* rect) override;
    void popClip() override;
    void endCellText() override {}
    uint32_t mapTextColor(uint32_t color) override { return color; }
    void beginPaintJob() override {}
    void endPaintJob() override {}
    int32_t hostExtras(const core::Rect&, int32_t) override { return 0; }
    void beginPageState() override;
    void endPageState() override {}
    void setResourceNamePrefix(const std::u16string& prefix) override;
    bool isRightToLeft() override { return rightToLeft_; }

    uint32_t registerCustomPattern(const CustomPatternDesc& pattern, bool addToCurrent) override;
    void registerGradient(const GradientDesc& gradient, const PageBox& box, std::string& patternName,
                          std::string& maskName) override;
    void registerGradientForPage(const GradientDesc& gradient, std::string& patternName, std::string& maskName) override;
    void registerGroup(const PDFPageResources& content, std::string& name) override;
    PageBox getPageBox() override { return currentPage().box(); }
    int32_t drawImageTransformed(IUnknown* image, core::Point sourceOrigin, core::Size sourceSize,
                                 const AffineMatrix& matrix, std::string& content, bool addToCurrent,
                                 bool deviceUnits) override;
    int32_t drawImage(IUnknown* image, core::Point position, core::Size size, core::Point sourceOrigin,
                      core::Size sourceSize, std::string& content, bool addToCurrent, bool deviceUnits) override;

    // ---- Hatch patterns (PdfPagePainterPatterns.cpp) ---------------------------------------------
    // Builds and keeps the hatch pattern of the fill-pattern index from the fill-pattern picture;
    // false, keeping nothing, when there is no picture for it.
    bool makeHatchPattern(uint32_t index);
    // The pattern colour space, registered on first use.
    const ColorSpaceEntry& patternColorSpace();

private:
    // Painting apart: the start of each page, the record of a read of text state the page did not
    // set (justification too when asked), and giving the page up (true while painting apart).
    void beginPageApart();
    void noteCarriedTextRead(bool justification) noexcept;
    bool givesUpApart() noexcept;

    const ZoomScale* metrics();
    int32_t effectiveZoom();
    int32_t deviceResolutionX();

    // Fills, lines and borders (PdfPagePainterLines.cpp).
    // A document colour resolved against the style design; fallback when it gives no RGB value.
    uint32_t resolveColor(core::Color color, uint32_t fallback);
    // The format's colour property, or the default when it is absent or black and white is on.
    uint32_t formatColor(const CellFormat& format, int property, bool defaultIsBackground);
    // A line's width in points at the current zoom.
    double lineWidthOf(const core::Y4Line& line);
    // Writes the width and the dash of the line kind where they differ from those in force.
    void setPen(double width, int32_t kind);
    void writeSegment(double x1, double y1, double x2, double y2);
    void writeEllipsePath(const core::Rect& rect);
    // The uncoloured pattern fill "q /CS cs r g b /P scn <path> Q" of the hatch pattern index.
    void writePatternFill(uint32_t index, uint32_t color, const std::string& path);
    // Whether the hatch pattern of the index exists or can be made.
    bool hatchPatternReady(uint32_t index);
    void drawBorderLine(const core::Rect& segment, const core::Y4Line& line, uint32_t color, bool farSide);

    // Pictures and images (PdfPagePainterImages.cpp).
    // A picture of the pool is extracted once per document however often it is placed.
    struct PictureKey {
        int32_t documentIndex = 0;
        uint64_t pictureId = 0;
        friend auto operator<=>(const PictureKey&, const PictureKey&) = default;
    };
    // An image the graphics context hands over, and the part of it that is placed; the map holds
    // the image so that its address names no other image while the painter lives.
    struct ImageKey {
        core::ComPtr<IUnknown> image;
        core::Rect source;
        friend bool operator<(const ImageKey& a, const ImageKey& b) noexcept
        {
            return std::tuple(a.image.get(), a.source.left, a.source.top, a.source.right, a.source.bottom) <
                   std::tuple(b.image.get(), b.source.left, b.source.top, b.source.right, b.source.bottom);
        }
    };
    void appendClipRect(std::string& content, const core::Rect& rect);
    // The extracted image stored under a new number with the next image name.
    uint32_t addImage(pdf::ImageResource entry);
    // The image of a picture of the document's pool; null when there is none to draw.
    core::ComPtr<image::IPictureImage> pictureImage(const core::Y4Picture& picture);
    // The number of the image's part, extracting it on first use; -1 without pixels.
    int32_t imageNumberOf(IUnknown* image, core::Point sourceOrigin, core::Size sourceSize);
    void placeImage(uint32_t number, const core::Rect& rect, uint32_t sizeMode, std::string& content, bool addToPage,
                    bool deviceUnits);
    void drawImageAt(const core::Rect& rect, const pdf::ImageResource& entry, std::string& content, bool deviceUnits);

    core::ComPtr<core::IGraphicsContext> referenceContext_;
    ITabraDocument* document_ = nullptr;
    IPaginator* paginator_ = nullptr;
    ITabraLayouter* layouter_ = nullptr;
    IMeasureContext* measureContext_ = nullptr;
    int32_t resolutionX_ = 600;
    int32_t resolutionY_ = 600;
    bool blackAndWhite_ = false;
    std::vector<PDFPageResources> pages_;

    // Text state (PdfPagePainterText.cpp): the fonts the pages use and the pending justification.
    pdf::PdfFontCache fonts_;
    int32_t justifyExtra_ = 0;
    int32_t justifyBreaks_ = 0;
    // The font as the caller selected it, its prepared key and resource number (-1 before the
    // first selectFont), its angle in tenths of a degree, its height in device units, the point
    // size its text is set at, and whether its bold is simulated.
    core::Font currentFont_;
    core::Font currentFontKey_;
    int32_t currentFontNumber_ = -1;
    int32_t textAngle_ = 0;
    int32_t textHeight_ = 0;
    double textSize_ = 0;
    bool simulatedBold_ = false;
    std::map<std::pair<std::string, int32_t>, core::KerningPairs> kerningByFace_;
    std::map<std::u16string, PDFFormField> formFields_;
    // The formatting of the last piece of formatted text drawn.
    FormattedTextRun currentRun_;

    // Where a line of text lies on the page and how it is decorated.
    struct TextLine {
        pdf::TextFrame frame;
        pdf::TextDecoration decoration;
    };
    void makeFontCurrent(const core::Font& font, const core::Font& key);
    double textFontSize() const noexcept { return textSize_; }
    // What widths measured at the device height are multiplied by to be those of the text size.
    double measuredWidthScale() const noexcept;
    const core::KerningPairs& kerningOf(const core::FontFace& face);
    // The width of the text in the font, in points.
    double textWidth(std::u16string_view text, const core::Y4LogFont& font);
    TextLine textLine(const core::Font& font, int32_t x, int32_t y);
    void writeDecorations(std::string& content, const TextLine& line, const core::Y4LogFont& font, double advance,
                          double width);
    void writeTextRuns(int32_t x, int32_t y, const std::vector<pdf::PdfTextRun>& runs);
    void writeTextLegacy(std::u16string_view text, int32_t x, int32_t y);
    // Formatted text in a rectangle (PdfPagePainterFormattedText.cpp).
    core::Size measureMarkup(std::u16string_view markup);
    void drawFormattedLine(const FormattedLine& line, core::Rect box);
    void paintPieceBackground(int32_t width, const core::Rect& box, bool first, bool last);
    void drawFormattedPiece(const FormattedPiece& piece, int32_t width, const core::Rect& box);

    // Images by number; both de-duplication maps hand out numbers from one counter.
    std::map<uint32_t, pdf::ImageResource> images_;
    std::map<PictureKey, uint32_t> pictureNumbers_;
    std::map<ImageKey, uint32_t> imageNumbers_;
    uint32_t nextImageNumber_ = 0;
    uint32_t imageNameCount_ = 0;

    std::map<uint64_t, CustomPatternDesc> patterns_;

    uint32_t strokeColor_ = 0;
    uint32_t fillColor_ = 0;
    double lineWidth_ = 0;
    int32_t dashKind_ = kSolidDashKind;
    core::Point origin_;
    core::Rect clipRect_;
    std::vector<ClipLevel> clipStack_;
    core::Rect simpleClip_;

    std::map<uint32_t, ColorSpaceEntry> colorSpaces_;
    uint32_t nextColorSpaceNumber_ = 0;
    int32_t documentIndex_ = 0;
    std::map<std::string, GradientEntry> gradients_;
    std::map<std::string, PDFPageResources> groups_;
    uint64_t nextCustomPattern_ = kFirstCustomPattern - 1;
    bool pictureServiceFlag_ = false;
    int32_t pdfaLevel_ = 0;
    std::u16string resourceNamePrefix_;
    bool rightToLeft_ = false;

    bool paintsApart_ = false;
    bool pageGivenUp_ = false;
    bool fontSelectedOnPage_ = false;
    bool justifiedOnPage_ = false;
};

}  // namespace tabra
