// Pages painted apart on the export's workers, and their adoption in page order by the export's
// painter: fonts and glyphs are registered as painting the page here would have registered them,
// so the file does not depend on which worker painted which page when.
#include <climits>
#include <map>
#include <set>
#include <string_view>

#include "export/pdf/PdfPagePainter.h"
#include "pdf/PdfWriterText.h"

namespace tabra {

namespace {

// adoptPage renumbers fonts and nothing else, so a page that uses an image, pattern, form field or
// other numbered resource could not be carried into another painter; takePageApart drops such a
// page.
bool usesOnlyFonts(const PDFPageResources& page) noexcept
{
    return page.imagesUsed.empty() && page.patternsUsed.empty() && page.colorSpacesUsed.empty() &&
           page.shadingPatternsUsed.empty() && page.softMasksUsed.empty() && page.groupsUsed.empty() &&
           page.formFieldNames.empty() && page.alphaStates.empty();
}

// The content with every font marker "/<marker><number>" replaced by the adopted font's name.
std::string renamedFonts(const std::string& content, const std::map<int32_t, std::string>& names)
{
    const std::string marker = "/" + pdf::escapeNameW(std::u16string(pdf::kDetachedFontNamePrefix) + u"F");
    std::string out;
    out.reserve(content.size());
    size_t from = 0;
    for (size_t at = content.find(marker); at != std::string::npos; at = content.find(marker, from)) {
        out.append(content, from, at - from);
        size_t end = at + marker.size();
        int32_t number = 0;
        // Reads the whole run of digits, so font 12 is not taken for font 1 followed by a 2. The
        // bound keeps the sum within 32 bits: the largest number still extended is 214748363,
        // which gives at most 2147483639.
        while (end < content.size() && content[end] >= '0' && content[end] <= '9' && number < INT32_MAX / 10)
            number = number * 10 + (content[end++] - '0');
        out += '/';
        // Throws std::out_of_range if the content names a font without an entry in the detached
        // cache.
        out += names.at(number);
        from = end;
    }
    out.append(content, from, std::string::npos);
    return out;
}

}  // namespace

// Puts page, fonts, clip and origin back to empty but leaves the text angle, size and
// justification values of earlier work in place. The two OnPage flags tell whether such a value
// was set by this page or is left over.
void PDFPagePainter::beginPageApart()
{
    pages_.clear();
    fonts_ = pdf::PdfFontCache();
    fonts_.setResourceNamePrefix(pdf::kDetachedFontNamePrefix);
    fonts_.setDocumentIndex(documentIndex_);
    currentFontNumber_ = -1;
    pageGivenUp_ = false;
    fontSelectedOnPage_ = false;
    justifiedOnPage_ = false;
    clipStack_.clear();
    origin_ = core::kEmptyPoint;
    clipRect_ = core::kEmptyRect;
    simpleClip_ = core::kEmptyRect;
}

// Text state runs on from page to page, and a page painted apart cannot know what the page before
// it left. Reading the font before one was selected here, or the justification before it was set
// here, therefore gives the page up.
void PDFPagePainter::noteCarriedTextRead(bool justification) noexcept
{
    if (paintsApart_ && (!fontSelectedOnPage_ || (justification && !justifiedOnPage_))) pageGivenUp_ = true;
}

// Callers return at once on true, leaving the drawing out. That is harmless only because the page
// is marked here and takePageApart then hands out nothing.
bool PDFPagePainter::givesUpApart() noexcept
{
    if (paintsApart_) pageGivenUp_ = true;
    return paintsApart_;
}

bool PDFPagePainter::atCleanPageBoundary() const noexcept
{
    return clipStack_.empty() && origin_ == core::kEmptyPoint && clipRect_ == core::kEmptyRect &&
           simpleClip_ == core::kEmptyRect;
}

std::optional<pdf::DetachedPage> PDFPagePainter::takePageApart()
{
    if (!paintsApart_ || pages_.empty()) return std::nullopt;
    pdf::DetachedPage detached;
    detached.page = std::move(pages_.back());
    // Cleared before the checks, so a page that was given up does not stay behind in this painter.
    pages_.clear();
    if (pageGivenUp_ || !usesOnlyFonts(detached.page) || !atCleanPageBoundary()) return std::nullopt;
    detached.fonts = std::move(fonts_);
    // A moved-from cache has no dependable content, hence the new one. It lacks the detached name
    // prefix until beginPageApart sets it again.
    fonts_ = pdf::PdfFontCache();
    pdf::DetachedTextState& end = detached.end;
    if (fontSelectedOnPage_) {
        end.font = currentFont_;
        end.fontKey = currentFontKey_;
        end.fontNumber = currentFontNumber_;
        end.angle = textAngle_;
        end.height = textHeight_;
        end.size = textSize_;
        end.simulatedBold = simulatedBold_;
    }
    end.justified = justifiedOnPage_;
    end.justifyExtra = justifyExtra_;
    end.justifyBreaks = justifyBreaks_;
    return detached;
}

// Only a font that both caches hold can conflict; one not registered here yet is free to come in.
// Nothing is changed, and adoptPage merges without repeating this test, so ask here first.
bool PDFPagePainter::canAdopt(const pdf::DetachedPage& detached) const
{
    for (const auto& [number, entry] : detached.fonts.entries()) {
        const std::optional<int32_t> adopted = fonts_.find(entry.font);
        if (adopted && !pdf::glyphTextsAgree(fonts_.entries().at(*adopted), entry)) return false;
    }
    return true;
}

void PDFPagePainter::adoptPage(pdf::DetachedPage detached)
{
    std::map<int32_t, int32_t> numbers;
    std::map<int32_t, std::string> names;
    for (const auto& [number, entry] : detached.fonts.entries()) {
        // The detached number means nothing in this cache, so both maps are keyed by it: one leads
        // to the number here, the other to the name written into the content.
        const int32_t adopted = fonts_.registerFont(entry.font);
        pdf::FontCacheEntry& into = fonts_.entry(adopted);
        pdf::mergeGlyphs(into, entry);
        numbers.emplace(number, adopted);
        names.emplace(number, pdf::escapeNameW(into.name));
    }
    PDFPageResources& page = detached.page;
    page.content = renamedFonts(page.content, names);
    // Built as a new set because the two numberings overlap: with 0 becoming 3 and 3 becoming 0,
    // replacing in place would mix up old and new numbers.
    std::set<int32_t> fontsUsed;
    for (int32_t number : page.fontsUsed) fontsUsed.insert(numbers.at(number));
    page.fontsUsed = std::move(fontsUsed);
    pages_.push_back(std::move(page));

    const pdf::DetachedTextState& end = detached.end;
    // What the page left selected becomes current for the pages after it, as if it had been
    // painted here. A page that selected no font leaves the earlier selection standing.
    if (end.fontNumber >= 0) {
        currentFont_ = end.font;
        currentFontKey_ = end.fontKey;
        currentFontNumber_ = numbers.at(end.fontNumber);
        textAngle_ = end.angle;
        textHeight_ = end.height;
        textSize_ = end.size;
        simulatedBold_ = end.simulatedBold;
    }
    if (end.justified) {
        justifyExtra_ = end.justifyExtra;
        justifyBreaks_ = end.justifyBreaks;
    }
}

}  // namespace tabra
