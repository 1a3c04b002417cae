/*
 * Selects fonts, measures text and writes it as PDF text objects with underline and strikeout.
 * selectFont turns a font into a prepared key, registers it and keeps its height, exact size and
 * angle in members that the later drawing calls read, so it has to come before drawText, which
 * writes nothing without a current font. drawText then takes one of two paths by compatibility
 * version: shaped runs with kerning, or one text object in the current font. Both place their text
 * through textLine and share the font entries and justification values. Measuring goes through the
 * reference context.
 */
#include <algorithm>
#include <cmath>

#include "core/FontEmbedding.h"
#include "core/String.h"
#include "core/TextMetrics.h"
#include "core/TextShaping.h"
#include "export/pdf/PdfContentNumbers.h"
#include "export/pdf/PdfFontPreparation.h"
#include "export/pdf/PdfPagePainter.h"
#include "model/format/AbsoluteFont.h"
#include "model/measure/ZoomScale.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "pdf/PdfWriterText.h"

namespace tabra {

namespace {

// Up to this compatibility version a text is written in one text object with the current font.
constexpr int32_t kSingleRunVersion = 80307;
constexpr int32_t kUnscaledZoom = 100;
constexpr double kPointsPerInch = 72;

core::Font defaultFont()
{
    // Without an environment this is the empty font, so callers cannot count on getting a usable
    // one.
    IComponentServices* services = getTabraEnvironment();
    return services ? services->getDefaultFont() : core::Font();
}

bool isDecorated(const core::Y4LogFont& font) noexcept { return font.underline != 0 || font.strikeOut != 0; }

double points(double deviceLength) { return deviceLength / pdf::kDeviceUnitsPerPoint; }

// Begins a text object in the font at the size.
void appendFontSelection(std::string& content, const pdf::FontCacheEntry& entry, double size)
{
    // Leaves the text object open: the caller writes the position, the glyphs and the closing ET.
    content += "BT\n/";
    content += entry.escapedName;
    content += ' ';
    content += pdf::formatNumber(size);
    content += " Tf\n";
}

// Begins a marked span whose text is the given one, for the text layer in place of its glyphs'.
void beginActualText(std::string& content, std::u16string_view text)
{
    // The span is opened before BT and has to be closed by the caller with EMC after ET, so that
    // the two nest properly.
    content += "/Span <</ActualText (";
    content += pdf::utf16BeLiteral(text);
    content += ")>> BDC\n";
}

}  // namespace

void PDFPagePainter::setTextJustification(int32_t extraWidth, int32_t breakCount)
{
    // Writes nothing itself; the values are turned into spacing when writeTextRuns or
    // writeTextLegacy draws.
    justifyExtra_ = extraWidth;
    justifyBreaks_ = breakCount;
    justifiedOnPage_ = true;
}

core::Font PDFPagePainter::prepareFont(const core::Font& font, bool keepSize, double* size)
{
    const ZoomScale* scale = metrics();
    const int32_t zoom = pdf::fontPreparationZoom(resolutionY_, scale ? scale->effectiveScale : kUnscaledZoom);
    core::Font key = font;
    // An empty font becomes the default one, and a relative font is resolved against its base. The
    // second pass covers a resolution that itself ends in an empty or relative font; after that
    // the result is taken as it is.
    for (int pass = 0; pass < 2; ++pass) {
        if (key == core::Font()) key = defaultFont();
        if (key.kind() == core::kRelativeFont) resolveFont(key, key);
    }
    core::Y4LogFont& logFont = key.logFont();
    if (!keepSize) {
        // Heights as the layout measured them: a font's size word, or pixels at 96 dots per inch.
        const int32_t height = pdf::measuredFontHeight(key.size(), logFont.height);
        logFont.height = pdf::preparedFontHeight(height, logFont.orientation, zoom);
        // The exact size goes out separately, because the key holds just the prepared height.
        if (size) *size = pdf::preparedFontSize(height, zoom, resolutionY_);
    } else if (size) {
        *size = std::fabs(logFont.height * kPointsPerInch / resolutionY_);
    }
    return key;
}

void PDFPagePainter::makeFontCurrent(const core::Font& font, const core::Font& key)
{
    // The prepared keys are compared, not the fonts as given, so selecting the same font again
    // does not look up its face and OS/2 table once more. A negative number means that no font is
    // current.
    if (currentFontNumber_ >= 0 && key == currentFontKey_) return;
    currentFontNumber_ = fonts_.registerFont(key);
    fontSelectedOnPage_ = true;
    currentFont_ = font;
    currentFontKey_ = key;
    const core::Y4LogFont& logFont = key.logFont();
    const auto os2 = core::font_table(core::resolve_font_face(logFont), "OS/2");
    simulatedBold_ = os2 && pdf::simulatesBold(logFont.weight, std::span<const uint8_t>(*os2));
}

double PDFPagePainter::measuredWidthScale() const noexcept
{
    // The ratio of the exact size to the size the measured height stands for. A height of 47 at
    // 300 units per inch is 11.28 points; with an exact size of 11.25 the widths are scaled by
    // about 0.9973. A height of 0 gives 1 instead of a division by zero.
    const double measuredSize = std::fabs(textHeight_ * kPointsPerInch / resolutionY_);
    return measuredSize > 0 ? textSize_ / measuredSize : 1;
}

bool PDFPagePainter::selectFont(const core::Font& font, uint32_t color, bool keepSize, const core::Rect* clip)
{
    if (clip) {
        // Without a clip level the given rectangle alone decides.
        core::Rect visible = *clip;
        if (!clipRect_.isEmpty()) visible.intersect(clipRect_);
        // Just the vertical extent counts. The refusal comes before any change, so the previous
        // font stays current and a caller that gets false should not go on to draw.
        if (visible.bottom <= visible.top) return false;
    }
    const core::Font& given = font == core::Font() ? defaultFont() : font;
    double size = 0;
    const core::Font key = prepareFont(given, keepSize, &size);
    makeFontCurrent(font, key);
    // Set outside makeFontCurrent, which returns early for an unchanged key: two exact sizes can
    // share one prepared height and so one key.
    textAngle_ = key.logFont().orientation;
    textHeight_ = key.logFont().height;
    textSize_ = size;
    std::string& content = currentPage().content;
    setColor(color, true, content);
    if (isDecorated(key.logFont())) setColor(color, false, content);
    return true;
}

core::Font& PDFPagePainter::getCurrentFont(core::Font& out)
{
    noteCarriedTextRead(false);
    out = currentFont_;
    return out;
}

void PDFPagePainter::drawText(const char16_t* text, uint32_t length, int32_t x, int32_t y, const core::Rect*)
{
    // The caller has set the clip with setClipRect before.
    noteCarriedTextRead(true);
    // From here on a current font and at least one character are certain, which both paths rely
    // on.
    if (!text || length == 0 || currentFontNumber_ < 0) return;
    if (getCompatibilityVersion() > kSingleRunVersion)
        drawTextRuns(std::u16string_view(text, length), x, y);
    else
        writeTextLegacy(std::u16string_view(text, length), x, y);
}

void PDFPagePainter::getCurrentFontMetrics(core::FontMetrics& out)
{
    noteCarriedTextRead(false);
    if (currentFontNumber_ >= 0 && referenceContext_) referenceContext_->getFontMetrics(currentFontKey_.logFont(), out);
}

void PDFPagePainter::getFontMetrics(const core::Font& font, core::FontMetrics& out)
{
    // Answers for a font without selecting it: the font is prepared as for drawing, but the
    // current font and the page stay untouched.
    if (referenceContext_) referenceContext_->getFontMetrics(prepareFont(font, false).logFont(), out);
}

void PDFPagePainter::measureText(const char16_t* text, uint32_t length, core::Size& out)
{
    noteCarriedTextRead(false);
    // On these conditions out keeps what the caller put in it. A null text is accepted with length
    // 0.
    if (currentFontNumber_ < 0 || !referenceContext_ || (!text && length > 0)) return;
    core::Rect extent;
    // The limit keeps a huge unsigned length from turning negative in the cast: 0xFFFFFFFF becomes
    // 2147483647, not -1.
    referenceContext_->measureTextExtent(text, static_cast<int32_t>(std::min<uint32_t>(length, INT32_MAX)), 0, 0,
                                         currentFontKey_.logFont(), true, extent);
    out = {extent.width(), extent.height()};
}

const core::KerningPairs& PDFPagePainter::kerningOf(const core::FontFace& face)
{
    // One font file can hold several faces, so the index belongs to the key.
    const auto key = std::make_pair(face.file, face.index);
    auto found = kerningByFace_.find(key);
    if (found == kerningByFace_.end()) found = kerningByFace_.emplace(key, core::kerning_pairs(face)).first;
    return found->second;
}

double PDFPagePainter::textWidth(std::u16string_view text, const core::Y4LogFont& font)
{
    if (!referenceContext_ || text.empty()) return 0;
    core::Rect extent;
    referenceContext_->measureTextExtent(text.data(), static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX)), 0,
                                         0, font, true, extent);
    // In points, as measured at the font's whole height; callers multiply by measuredWidthScale to
    // match the size written.
    return points(extent.width());
}

PDFPagePainter::TextLine PDFPagePainter::textLine(const core::Font& font, int32_t x, int32_t y)
{
    core::Y4LogFont logFont = font.logFont();
    logFont.height = textHeight_;
    const core::TextMetrics text = core::measure_text_metrics(logFont);
    const double ascent = points(text.ascent);
    const double descent = points(text.descent);
    double underlineOffset = descent;
    double underlineThickness = 0.5;
    if (isDecorated(logFont) && referenceContext_) {
        core::FontMetrics metrics;
        referenceContext_->getFontMetrics(logFont, metrics);
        underlineOffset = points(metrics.underlineOffset);
        underlineThickness = points(metrics.underlineThickness);
    }
    return {pdf::TextFrame(pageX(x), pageY(y), ascent, textAngle_),
            pdf::textDecoration(ascent, descent, underlineOffset, underlineThickness)};
}

void PDFPagePainter::writeDecorations(std::string& content, const TextLine& line, const core::Y4LogFont& font,
                                      double advance, double width)
{
    // These are path operators, which may not stand inside a text object, so callers come here
    // after ET.
    if (font.underline)
        content += line.frame.line(line.decoration.underlineDepth, line.decoration.underlineWidth, advance, width);
    if (font.strikeOut) content += line.frame.line(line.decoration.strikeDepth, pdf::kStrikeOutWidth, advance, width);
}

void PDFPagePainter::drawTextRuns(std::u16string_view text, int32_t x, int32_t y)
{
    if (const size_t end = text.find(u'\0'); end != std::u16string_view::npos) text = text.substr(0, end);
    // Tested again, since cutting at a leading null character can leave nothing.
    if (text.empty() || currentFontNumber_ < 0) return;
    const auto base = rightToLeft_ ? pdf::TextDirection::rightToLeft : pdf::TextDirection::leftToRight;
    std::vector<pdf::PdfTextRun> runs = pdf::makeTextRuns(text, base, fonts_, currentFontKey_);
    writeTextRuns(x, y, runs);
}

void PDFPagePainter::writeTextRuns(int32_t x, int32_t y, const std::vector<pdf::PdfTextRun>& runs)
{
    if (runs.empty()) return;
    // Taken once from the current font, so runs in other fonts share its baseline and decoration
    // depths.
    const TextLine line = textLine(currentFontKey_, x, y);
    const double size = textFontSize();
    const double widthScale = measuredWidthScale();
    const pdf::RunJustification justification = pdf::runJustification(justifyExtra_, justifyBreaks_, size);
    PDFPageResources& page = currentPage();
    std::string& content = page.content;
    double advance = 0;
    // The runs stay in their stored order; the indexes give their order on the page, in which
    // advance adds up.
    for (size_t index : pdf::visualRunOrder(runs)) {
        const pdf::PdfTextRun& run = runs[index];
        if (run.glyphs.empty()) continue;
        pdf::FontCacheEntry& entry = fonts_.entry(run.fontNumber);
        if (simulatedBold_) content += pdf::simulatedBoldPrologue(fillColor_);
        page.fontsUsed.insert(run.fontNumber);
        if (run.needsActualText) beginActualText(content, run.text);
        appendFontSelection(content, entry, size);
        core::Y4LogFont runFont = run.font.logFont();
        runFont.height = textHeight_;
        const double width = textWidth(run.text, runFont) * widthScale;
        content += line.frame.position(advance);
        // Filled by kernedString with the run's extra width. With a width of 30 and a spacing of 2
        // the next run starts 32 further along.
        double spacing = 0;
        content += "[(";
        content += pdf::kernedString(run, entry, size, justification, kerningOf(run.face), spacing);
        content += ")] TJ\nET\n";
        if (run.needsActualText) content += "EMC\n";
        writeDecorations(content, line, runFont, advance, width);
        advance += width + spacing;
    }
}

void PDFPagePainter::writeTextLegacy(std::u16string_view text, int32_t x, int32_t y)
{
    PDFPageResources& page = currentPage();
    pdf::FontCacheEntry& entry = fonts_.entry(currentFontNumber_);
    page.fontsUsed.insert(currentFontNumber_);
    const core::FontFace face = core::resolve_font_face(currentFontKey_.logFont());
    std::vector<uint16_t> glyphs;
    uint16_t spaceGlyph = 0;
    // Turns false once a glyph's registration reports a mismatch. The call stands before && so
    // that later glyphs are still registered after that.
    bool agrees = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint16_t glyph = core::nominal_glyph(face, text[i]);
        glyphs.push_back(glyph);
        // Glyph identifiers as codes, as the run path writes them: the two paths share font entries
        // (formatted text takes the run path), and position codes could name another glyph's code.
        agrees = pdf::registerGlyph(entry, glyph, pdf::GlyphCodeRule::identity, text.substr(i, 1)) && agrees;
        if (text[i] == u' ') spaceGlyph = glyph;
    }
    const double size = textFontSize();
    std::string& content = page.content;
    if (!agrees) beginActualText(content, text);
    appendFontSelection(content, entry, size);
    const TextLine line = textLine(currentFontKey_, x, y);
    const core::Y4LogFont& font = currentFontKey_.logFont();
    // Measured for decorations alone; writeDecorations does not use the width otherwise.
    const double width = isDecorated(font) ? textWidth(text, font) * measuredWidthScale() : 0;
    content += line.frame.position(0);
    const double justify = pdf::legacyJustification(justifyExtra_, justifyBreaks_, size);
    content += "[(";
    for (uint16_t glyph : glyphs) {
        // TJ subtracts its numbers in thousandths of the font size, so the minus sign widens: 250
        // at size 12 adds 3 points before the space. Glyph 0 is left out, because it stands for
        // any character the font lacks.
        if (justify != 0 && glyph == spaceGlyph && spaceGlyph != 0) content += ")-" + pdf::formatNumber(justify) + "(";
        pdf::appendGlyphCodeEscapes(content, pdf::glyphCode(entry, glyph));
    }
    content += ")] TJ\nET\n";
    if (!agrees) content += "EMC\n";
    writeDecorations(content, line, font, 0, width);
}

}  // namespace tabra
