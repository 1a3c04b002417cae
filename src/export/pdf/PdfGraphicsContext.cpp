/*
 * Turns drawing calls into content-stream operators. Paths and clips gather in content_, while
 * texts, which the page painter writes, gather apart in captured_; finishInto appends both to the
 * target record, either the painter's current page or a nested context's own. Each clip opens two
 * q levels, and resetClip or restoreState closes them with two Q, so the brackets stay balanced.
 * After finishInto, write drops whatever it is given.
 */
#include "export/pdf/PdfGraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "core/Exception.h"
#include "core/String.h"
#include "export/pdf/PdfGraphicsContextObject.h"
#include "export/pdf/PdfPagePainter.h"
#include "layout/graphics/GraphicsPath.h"
#include "layout/graphics/TextInRect.h"
#include "model/services/ServiceAccess.h"

namespace tabra::pdf {

namespace {

constexpr char16_t kComponent[] = u"pdf";
// A colour value no colour has: the page painter writes the next colour whatever it is.
constexpr uint32_t kForcedColor = 0x1000000;

[[noreturn]] void refuse(const char16_t* argument, const char16_t* operation, std::u16string message)
{
    throw core::IllegalArgumentException(argument, kComponent, operation, std::move(message));
}

}  // namespace

// Points are row vectors, so t acts first and u second. Scaling by 2 and then moving by 10 gives
// dx 10; moving by 10 and then scaling by 2 gives dx 20.
GraphicsTransform thenTransform(const GraphicsTransform& t, const GraphicsTransform& u)
{
    return {t.m11 * u.m11 + t.m12 * u.m21,        t.m11 * u.m12 + t.m12 * u.m22,
            t.m21 * u.m11 + t.m22 * u.m21,        t.m21 * u.m12 + t.m22 * u.m22,
            t.dx * u.m11 + t.dy * u.m21 + u.dx,   t.dx * u.m12 + t.dy * u.m22 + u.dy};
}

// The square root of the absolute determinant, one factor for pen widths even when the axes
// differ: scales of 2 and 8 give 4. Mirroring does not make it negative.
float transformScale(const GraphicsTransform& t) { return std::sqrt(std::fabs(t.m11 * t.m22 - t.m21 * t.m12)); }

PdfGraphicsContext::PdfGraphicsContext(core::ComPtr<core::IGraphicsContext> reference) : reference_(std::move(reference))
{
}

// ---- Reference operations ------------------------------------------------------------------------

// A PDF context draws into content streams, not into a picture: its picture is empty.
void PdfGraphicsContext::getPictureInFormat(core::Y4Picture& out, int32_t /*format*/) { out = core::Y4Picture(); }
void PdfGraphicsContext::getPicture(core::Y4Picture& out) { out = core::Y4Picture(); }

// Fonts are resolved and measured by the reference context alone; the world transform and the
// clips of this context play no part.
void PdfGraphicsContext::resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t resolution,
                                        IUnknown* styleSource, const core::CompositeID& styleEntry,
                                        int32_t scalePercent, double pointSize, bool flag)
{
    reference_->resolveLogFont(font, out, resolution, styleSource, styleEntry, scalePercent, pointSize, flag);
}

void PdfGraphicsContext::getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out)
{
    reference_->getFontMetrics(font, out);
}

void PdfGraphicsContext::measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y,
                                           const core::Y4LogFont& font, bool kerning, core::Rect& out)
{
    reference_->measureTextExtent(text, count, x, y, font, kerning, out);
}

// PDF output is drawn as the reader renders it: render modes change nothing.
void PdfGraphicsContext::setRenderMode(int32_t /*mode*/) {}
void PdfGraphicsContext::setBackgroundMode(int32_t mode) { backgroundMode_ = mode; }
int32_t PdfGraphicsContext::getBackgroundMode() { return backgroundMode_; }

uint8_t* PdfGraphicsContext::beginPixelAccess(core::Size& size)
{
    // There are no pixels behind a content stream, so the caller gets an empty size with the null
    // pointer.
    size = {0, 0};
    return nullptr;
}
void PdfGraphicsContext::endPixelAccess() {}

// ---- Attaching and finishing -----------------------------------------------------------------------

void PdfGraphicsContext::attachToPage(PDFPagePainter& painter)
{
    painter_ = core::ComPtr<PDFPagePainter>(&painter);
    nested_ = false;
    captured_.clear();
    // Set after painter_, because deviceToPoints reads the painter for the page's offset and
    // direction.
    base_ = deviceToPoints();
}

void PdfGraphicsContext::attachAsNested(PDFPagePainter& painter)
{
    painter_ = core::ComPtr<PDFPagePainter>(&painter);
    nested_ = true;
    captured_.clear();
    // Only the answer of getBaseTransform becomes the identity; pageX, pageY and deviceToPoints
    // still go through the painter.
    base_ = GraphicsTransform();
}

bool PdfGraphicsContext::finishInto()
{
    if (finished_) return false;
    // The clips were opened inside the context's own bracket, so they close first. finished_ is
    // set only after both writes, since write ignores text once it is set.
    resetClip();
    write(" Q Q ");
    finished_ = true;
    PDFPageResources* record = targetRecord();
    if (!record) return false;
    record->content += content_;
    // The texts follow the closed brackets, so they are drawn on top of the context's own paths
    // and images, whatever the order of the calls was.
    record->content += captured_;
    content_.clear();
    captured_.clear();
    return true;
}

// ---- Styles and coordinates --------------------------------------------------------------------------

// One graphics state per name: an alpha whose whole percentage is named already takes that state,
// so that a resource dictionary never lists a name twice.
AlphaNamer PdfGraphicsContext::alphaNamer()
{
    // The function holds this and so must not outlive the context. It looks up the record at each
    // call, so a state is listed where the content will go; without a record the name is answered
    // but listed nowhere.
    return [this](double alpha) {
        PDFPageResources* record = targetRecord();
        if (!transparencyAllowed()) return std::string();
        const std::string name = alphaStateName(alpha);
        if (!record) return name;
        for (const auto& [value, named] : record->alphaStates)
            if (named == name) return name;
        // The map is keyed by the alpha, so its own uniqueness does not stop two close alphas from
        // sharing a name; the loop above does. Values over 1 are stored as 1.
        record->alphaStates.emplace(std::min(alpha, 1.0), name);
        return name;
    };
}

// Without a painter there is no PDF/A level to keep to, so transparency counts as allowed.
bool PdfGraphicsContext::transparencyAllowed() { return !painter_ || painter_->pdfaLevel() != kOpaquePdfaLevel; }

PdfPaintStyle PdfGraphicsContext::penStyle(const GraphicsPen& pen) { return lineStyle(pen, alphaNamer()); }
PdfPaintStyle PdfGraphicsContext::fillStyle(IGraphicsBrush& brush) { return brushStyle(brush, alphaNamer()); }

std::string PdfGraphicsContext::point(double x, double y) { return contentNumber(pageX(x)) + " " + contentNumber(pageY(y)); }

// Asked anew at each use rather than kept, so a context on a page follows the painter's current
// page. Null means the context is not attached, and callers must test for it.
PDFPageResources* PdfGraphicsContext::targetRecord()
{
    if (nested_) return &own_;
    return painter_ ? &painter_->currentPage() : nullptr;
}

double PdfGraphicsContext::pageX(double x) { return painter_ ? painter_->pageX(x) : x * kPointsPerUnit; }
// Device y grows downwards and PDF y upwards, hence the minus when no painter places the page.
double PdfGraphicsContext::pageY(double y) { return painter_ ? painter_->pageY(y) : -y * kPointsPerUnit; }

void PdfGraphicsContext::write(const std::string& text)
{
    // finishInto has already closed the brackets, so an operator added later would stand outside
    // them.
    if (!finished_) content_ += text;
}

// Mirrored with the page of a right-to-left document, so that gradients, patterns and groups stay
// on the shapes they fill.
GraphicsTransform PdfGraphicsContext::deviceToPoints()
{
    const bool mirrored = painter_ && painter_->isRightToLeft();
    // The offsets come from pageX(0) and pageY(0), the mapping that places the path points. The
    // two have to agree, or patterns would shift against the shapes they fill.
    return {float(mirrored ? -kPointsPerUnit : kPointsPerUnit), 0, 0, float(-kPointsPerUnit), float(pageX(0)),
            float(pageY(0))};
}

// ---- Transforms --------------------------------------------------------------------------------------

void PdfGraphicsContext::setTransform(const GraphicsTransform& transform)
{
    // Checked before world_ is touched, so a transform refused by an exception leaves the context
    // as it was.
    checkWorldTransform(transform, kComponent, u"setTransform");
    world_ = transform;
    // worldScale_ is kept for pen widths and has to be renewed whenever world_ changes.
    worldScale_ = transformScale(world_);
}

void PdfGraphicsContext::multiplyTransform(const GraphicsTransform& transform)
{
    // The new transform acts before the one in force: with a move by 10 in world_, multiplying by
    // a scale of 2 leaves dx at 10. The product is what gets checked, since two finite transforms
    // can overflow together.
    const GraphicsTransform product = thenTransform(transform, world_);
    checkWorldTransform(product, kComponent, u"multiplyTransform");
    world_ = product;
    worldScale_ = transformScale(world_);
}

GraphicsTransform PdfGraphicsContext::getTransform() { return world_; }
GraphicsTransform PdfGraphicsContext::getBaseTransform() { return base_; }
double PdfGraphicsContext::unitsPerPoint() { return kDeviceUnitsPerPoint; }

// ---- Clipping and the state stack ----------------------------------------------------------------------

void PdfGraphicsContext::setClip(IGraphicsPath& path, int32_t /*combineMode*/)
{
    // Tested before anything is written, so a refused clip leaves the stream and the clip list
    // unchanged.
    if (int32_t(clips_.size()) >= kMaxGraphicsClips)
        refuse(u"path", u"setClip", u"clips nest at most " + core::string_ito(kMaxGraphicsClips) + u" deep");
    // The path is placed by the world transform of this moment; later changes of world_ do not
    // move the clip.
    core::ComPtr<IGraphicsPath> placed = placedPath(path, world_);
    ClipEntry entry;
    // A fresh number tells this clip from others set at the same depth, which is what restoreState
    // compares.
    entry.number = ++lastClipNumber_;
    // W, or W* for even-odd, intersects the path with the clip in force, and n ends the path
    // without painting it. The q before and the q after are why each clip is closed by two Q. The
    // text is kept in the entry so that restoreState can write it again.
    entry.text = " q " + buildPath(*placed) + (path.getFillMode() == kFillEvenOdd ? " W* n q " : " W n q ");
    write(entry.text);
    clipNumber_ = entry.number;
    clips_.push_back(std::move(entry));
}

void PdfGraphicsContext::setClipRect(const core::Rect& r, int32_t combineMode)
{
    core::ComPtr<IGraphicsPath> path = createGraphicsPath();
    path->setFillMode(kFillWinding);
    path->addLine(core::Point{r.left, r.top}, core::Point{r.right, r.top});
    path->addLine(core::Point{r.right, r.top}, core::Point{r.right, r.bottom});
    path->addLine(core::Point{r.right, r.bottom}, core::Point{r.left, r.bottom});
    path->addLine(core::Point{r.left, r.bottom}, core::Point{r.left, r.top});
    path->closeFigure();
    // Going through setClip applies the world transform, so under a rotation the clip is the
    // turned rectangle and not its bounds.
    setClip(*path, combineMode);
}

void PdfGraphicsContext::resetClip()
{
    // Closes the clips set before the last saveState as well; the copy in the saved state lets
    // restoreState bring them back.
    for (size_t i = 0; i < clips_.size(); ++i) write(" Q Q ");
    clips_.clear();
    clipNumber_ = 0;
}

void PdfGraphicsContext::saveState()
{
    checkStateDepth(states_.size(), kComponent);
    // The whole clip list is copied, not just the number, because a resetClip after the save would
    // lose the operators needed to set the clips again.
    states_.push_back({world_, worldScale_, clipNumber_, clips_});
}

// Closes the clips set since the save, or, after a resetClip, sets the saved clips again.
void PdfGraphicsContext::restoreState()
{
    // A restore without a matching save is ignored.
    if (states_.empty()) return;
    SavedState saved = std::move(states_.back());
    states_.pop_back();
    world_ = saved.world;
    worldScale_ = saved.worldScale;
    clipNumber_ = saved.clipNumber;
    // With clips 1 and 2 at the save and 3 and 4 set since, 4 and 3 are closed and the loop stops
    // at 2. If the saved clip is no longer in the list, as after a resetClip, the loop closes all
    // that are there.
    while (!clips_.empty() && clips_.back().number != clipNumber_) {
        clips_.pop_back();
        write(" Q Q ");
    }
    // An empty list with saved clips means they were reset since the save. Their texts hold paths
    // already placed, so they are written as they are, outermost first.
    if (clips_.empty() && !saved.clips.empty()) {
        for (const ClipEntry& entry : saved.clips) write(entry.text);
        clips_ = std::move(saved.clips);
    }
}

// ---- Text --------------------------------------------------------------------------------------------

namespace {

// Keeps the page's content and fonts aside while the page painter writes a text elsewhere, and
// puts them back however the call ends.
class PageOutputAside {
public:
    explicit PageOutputAside(PDFPageResources& page)
        : page_(page), content_(std::move(page.content)), fonts_(std::move(page.fontsUsed))
    {
        // A moved-from string or set has no promised content, so both are emptied explicitly
        // before the painter writes.
        page.content.clear();
        page.fontsUsed.clear();
    }
    PageOutputAside(const PageOutputAside&) = delete;
    PageOutputAside& operator=(const PageOutputAside&) = delete;
    ~PageOutputAside()
    {
        page_.content = std::move(content_);
        // The content is put back but the fonts are merged, so fonts used by a text drawn on a
        // page stay listed there. Those removed by takeFonts are not.
        page_.fontsUsed.merge(fonts_);
    }
    // The fonts the text used and not the page before it.
    std::set<int32_t> takeFonts()
    {
        std::set<int32_t> used = std::move(page_.fontsUsed);
        // Emptied so that the destructor does not list a nested context's fonts on the page as
        // well.
        page_.fontsUsed.clear();
        return used;
    }

private:
    PDFPageResources& page_;
    std::string content_;
    std::set<int32_t> fonts_;
};

}  // namespace

// A context on a page keeps its texts for the page's content after its own; a nested context
// keeps them, with the fonts they use, for its group. The page painter writes a colour only when
// it differs from the one in force on the page, so around a nested context's text its colours
// are forced before and restored after: the group is drawn where the page's colours are others.
template <class Call>
void PdfGraphicsContext::captureText(Call&& call)
{
    // Needs an attached painter; drawText tests for one before coming here.
    PDFPagePainter& painter = *painter_;
    PDFPageResources& page = painter.currentPage();
    PageOutputAside aside(page);
    if (!nested_) {
        call(painter);
        // Copied out before aside goes out of scope and puts the page's earlier content back.
        captured_ += page.content;
        return;
    }
    painter.pushClip(nullptr, nullptr);
    // Only a sink: the operators for the impossible colour reach no stream, while the painter
    // notes that colour as the one in force.
    std::string forced;
    painter.setColor(kForcedColor, true, forced);
    painter.setColor(kForcedColor, false, forced);
    call(painter);
    captured_ += page.content;
    // The group is drawn with the resources of own_, so the fonts have to be listed there.
    for (int32_t font : aside.takeFonts()) own_.fontsUsed.insert(font);
    page.content.clear();
    painter.popClip();  // what it writes stays aside, with the text's page content
}

void PdfGraphicsContext::drawText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                  const core::Y4LogFont& font, IGraphicsBrush& brush, bool /*flag*/)
{
    // A negative length means the text runs to its terminating null.
    checkCharacters(text, length, u"length", kComponent, u"drawText");
    // Left before the style is made, so a text that is not drawn adds no graphics state to the
    // record.
    if (!text || !painter_ || finished_) return;
    const std::u16string_view characters =
        length < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(length));
    if (characters.empty()) return;
    const PdfPaintStyle style = fillStyle(brush);
    const core::Font shown(font, true, 100);
    captureText([&](PDFPagePainter& target) {
        target.selectFont(shown, style.fillRgb, true, nullptr);
        target.drawText(characters.data(), uint32_t(characters.size()), x, y, nullptr);
    });
}

void PdfGraphicsContext::drawTextStringFlagged(const std::u16string& text, int32_t /*length*/, int32_t x, int32_t y,
                                               const core::Y4LogFont& font, IGraphicsBrush& brush)
{
    // The whole string is drawn by its own size, held within 32 bits; the length argument is not
    // read.
    drawText(text.data(), int32_t(std::min<size_t>(text.size(), INT32_MAX)), x, y, font, brush, true);
}

void PdfGraphicsContext::drawTextCStringAt(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                           const core::Y4LogFont& font, IGraphicsBrush& brush)
{
    drawText(text, length, x, y, font, brush, false);
}

void PdfGraphicsContext::drawTextInRect(const std::u16string& text, int32_t maxLength, const core::Rect& rect,
                                        const core::Y4LogFont& font, IGraphicsBrush& brush,
                                        const GraphicsTextFormat& format)
{
    drawTextLinesInRect(*this, text, maxLength, rect, font, brush, format, getCompatibilityVersion());
}

int32_t PdfGraphicsContext::measureTextInRect(const char16_t* text, int32_t count, const core::Y4LogFont& font,
                                              const GraphicsTextFormat& format, core::Rect& rect)
{
    checkCharacters(text, count, u"count", kComponent, u"measureTextInRect");
    // A null text is measured as an empty one, and a negative count reads to the terminating null.
    const std::u16string_view characters =
        !text ? std::u16string_view() : count < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(count));
    return measureTextLinesInRect(*this, characters, font, format, rect);
}

// ---- Creation ----------------------------------------------------------------------------------------

core::ComPtr<IPdfGraphicsContext> createPdfGraphicsContext(core::ComPtr<core::IGraphicsContext> reference)
{
    // Refused here because the font and measuring methods use reference_ without testing it.
    if (!reference)
        throw core::IllegalArgumentException(u"reference", kComponent, u"createPdfGraphicsContext",
                                             u"no reference context given");
    core::ComPtr<IPdfGraphicsContext> context;
    // A failure to create the object is reported as running out of memory, whatever its code.
    if (failed(core::create_plain<PdfGraphicsContext>(IPdfGraphicsContext::iid, context.putVoid(),
                                                      std::move(reference))))
        throw std::bad_alloc();
    return context;
}

}  // namespace tabra::pdf
