// Pages painted apart and adopted in page order give the pages and fonts that painting them in
// order on one painter gives, whatever order they were painted apart in; pages that reach other
// resources or the text state of the page before are given up and painted by the adopter.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "export/pdf/PdfPainterFixture.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// Sizes are tenths of a point, so 100 is a 10 point font. The size goes into both the logical font
// and the font object, which keeps the two in step.
core::Font face(const char16_t* name, int32_t tenthsOfAPoint, int32_t weight = 400, bool italic = false)
{
    core::Font font;
    font.setFaceName(name);
    font.logFont().height = tenthsOfAPoint;
    font.logFont().weight = weight;
    font.logFont().italic = italic;
    font.setSize(tenthsOfAPoint);
    return font;
}

// Every line starts at x = 600 device units, which is one inch at the 600 dots per inch set in
// newPainter.
void text(PDFPagePainter& painter, std::u16string_view line, int32_t y)
{
    painter.drawText(line.data(), static_cast<uint32_t>(line.size()), 600, y, nullptr);
}

// One step of the painting scenario. Its calls may depend on the state the step before left
// behind, and givenUp tells whether takePageApart is expected to return nothing for it.
struct Page {
    const char* name;
    bool givenUp;  // when painted apart
    std::function<void(PDFPagePainter&)> paint;
};

// The order matters: later pages lean on fonts, justification and clips of earlier ones, and the
// tests pick pages by position, such as the last two. The list is built once, so references to its
// pages stay valid between calls.
const std::vector<Page>& pages()
{
    static const std::vector<Page> list = {
        {"two fonts", false,
         [](PDFPagePainter& p) {
             // Setting the justification and the font before any text makes a page independent of
             // the one before it, which painting it apart requires.
             p.setTextJustification(0, 0);
             p.selectFont(face(u"Arial", 100), 0, false, nullptr);
             text(p, u"Hello world", 600);
             p.selectFont(face(u"Arial", 100, 700), 0x0000FF, false, nullptr);
             text(p, u"Привет мир", 900);
         }},
        {"scripts, a new size of a known font, justification", false,
         [](PDFPagePainter& p) {
             p.setTextJustification(0, 0);
             // Bold Arial was used at 100 on the page before. Font heights are compared as well,
             // so the result must not depend on which size was painted first.
             p.selectFont(face(u"Arial", 140, 700), 0, false, nullptr);
             text(p, u"abc \u05D0\u05D1\u05D2 \u0645\u0631\u062D\u0628\u0627", 600);
             // The 2 matches the two spaces in the line drawn below.
             p.setTextJustification(240, 2);
             p.selectFont(face(u"Liberation Serif", 100, 400, true), 0, false, nullptr);
             text(p, u"spread out words", 1200);
         }},
        {"only fonts of earlier pages, new glyphs", false,
         [](PDFPagePainter& p) {
             p.setTextJustification(0, 0);
             // This font is already known from the first page, so adopting the page has to add its
             // new glyphs to an existing entry.
             p.selectFont(face(u"Arial", 100), 0, false, nullptr);
             text(p, u"Quartz jumps", 600);
         }},
        {"text with the justification of the page before", true,
         [](PDFPagePainter& p) {
             // The justification is not set here. Even though the page before left it at 0, 0, a
             // page painted apart cannot know that and is given up.
             p.selectFont(face(u"Arial", 100), 0, false, nullptr);
             text(p, u"spread as before", 600);
         }},
        {"text in the font of the page before", true,
         [](PDFPagePainter& p) { text(p, u"carried", 600); }},
        {"a hatch fill", true, [](PDFPagePainter& p) { p.fillRect({600, 600, 1800, 1800}, 0x0000FF, 0xFFFFFF, 3); }},
        {"a form field", true,
         [](PDFPagePainter& p) {
             p.selectFont(face(u"Arial", 120), 0, false, nullptr);
             p.addFormField(u"name", u"value", {600, 600, 1800, 800}, face(u"Arial", 120), 0, 0);
         }},
        {"formatted text", true,
         [](PDFPagePainter& p) {
             CellFormat format;
             format.setProperty(kPropHorizontalAlignment, 2);
             p.drawTextInRect(u"ab<font Liberation Serif>cd</>", format, {600, 600, 3000, 1200});
         }},
        {"a clip left open", true,
         [](PDFPagePainter& p) {
             const core::Rect clip{0, 0, 3000, 3000};
             // Nothing pops this clip, so it is still open when the next page begins.
             p.pushClip(nullptr, &clip);
             p.selectFont(face(u"Arial", 100), 0, false, nullptr);
             text(p, u"clipped", 600);
         }},
        {"after the open clip, text in the font of the page before", true,
         [](PDFPagePainter& p) { text(p, u"again", 900); }},
        {"a page of its own after pages given up", false,
         [](PDFPagePainter& p) {
             // Both settings are made again, so the page can be painted apart whatever the
             // given-up pages before it left behind.
             p.setTextJustification(0, 0);
             p.selectFont(face(u"Liberation Serif", 100, 400, true), 0, false, nullptr);
             text(p, u"last words", 600);
         }},
        // U+0378 and U+0379 are no characters: every face draws them with its missing glyph.
        {"a character no face has", false,
         [](PDFPagePainter& p) {
             p.setTextJustification(0, 0);
             p.selectFont(face(u"Arial", 100), 0, false, nullptr);
             text(p, u"a\u0378", 600);
         }},
        {"another one, which the missing glyph of the page before does not show", false,
         [](PDFPagePainter& p) {
             // takePageApart hands this page over, since the clash shows only at adoption: the
             // adopter's missing glyph already stands for U+0378, and here it would stand for
             // U+0379. canAdopt then refuses, and the adopter paints the page itself.
             p.setTextJustification(0, 0);
             p.selectFont(face(u"Arial", 100), 0, false, nullptr);
             text(p, u"b\u0379", 600);
         }},
    };
    return list;
}

class PdfPagePainterApartTest : public test::PdfPainterFixture {
protected:
    void SetUp() override
    {
        PdfPainterFixture::SetUp();
        useComponentServices();
        setPaper(4800, 4800);
    }
    // Painters made here share the document, paginator and layouter, but each collects its own
    // pages and fonts, so their output can be compared.
    core::ComPtr<PDFPagePainter> newPainter()
    {
        core::ComPtr<PDFPagePainter> made = PDFPagePainter::create(createMeasureGraphics());
        made->setDocument(document.get());
        made->setPaginator(paginator.get());
        made->setLayouter(layouter.get());
        made->setMeasureContext(layouter->getMeasureContext());
        made->setResolution(600, 600);
        made->setPictureServiceFlag(true);
        return made;
    }
    // The size checks are assertions because the loops below index by the expected sizes. A
    // failing one leaves this function but not the test that called it.
    static void expectSameOutput(PDFPagePainter& expected, PDFPagePainter& actual)
    {
        ASSERT_EQ(actual.pages().size(), expected.pages().size());
        for (size_t i = 0; i < expected.pages().size(); ++i) {
            EXPECT_EQ(actual.pages()[i].content, expected.pages()[i].content) << pages()[i].name;
            EXPECT_EQ(actual.pages()[i].fontsUsed, expected.pages()[i].fontsUsed) << pages()[i].name;
            EXPECT_EQ(actual.pages()[i].patternsUsed, expected.pages()[i].patternsUsed) << pages()[i].name;
            EXPECT_EQ(actual.pages()[i].formFieldNames, expected.pages()[i].formFieldNames) << pages()[i].name;
        }
        const auto& want = expected.fonts().entries();
        const auto& got = actual.fonts().entries();
        ASSERT_EQ(got.size(), want.size());
        // Fonts are compared under their numbers: the same set of fonts numbered in another order
        // would fail, since page contents refer to them by number.
        for (const auto& [number, entry] : want) {
            const pdf::FontCacheEntry& other = got.at(number);
            EXPECT_EQ(other.name, entry.name);
            EXPECT_TRUE(other.font == entry.font) << number;
            EXPECT_EQ(other.font.logFont().height, entry.font.logFont().height) << number;
            EXPECT_EQ(other.glyphs, entry.glyphs) << number;
            EXPECT_EQ(other.codes, entry.codes) << number;
            EXPECT_EQ(other.unicode, entry.unicode) << number;
        }
        EXPECT_EQ(actual.patterns().size(), expected.patterns().size());
        EXPECT_EQ(actual.formFields().size(), expected.formFields().size());
    }
};

TEST_F(PdfPagePainterApartTest, AdoptedPagesAreThoseOfOnePainterWhateverTheOrderTheyWerePaintedIn)
{
    // The fixture's painter sets the standard: one painter, all pages in order, with state carried
    // from page to page.
    for (const Page& page : pages()) {
        painter->beginPageState();
        page.paint(*painter);
    }
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "painted apart last page first" : "painted apart in order");
        core::ComPtr<PDFPagePainter> apart = newPainter();
        apart->setPaintsApart(true);
        std::vector<std::optional<pdf::DetachedPage>> painted(pages().size());
        for (size_t k = 0; k < pages().size(); ++k) {
            // There are 13 pages, so k = 0 means page 12 when reversed and page 0 otherwise.
            // Results are stored under i, which puts them back into page order for the adopter.
            const size_t i = reversed ? pages().size() - 1 - k : k;
            apart->beginPageState();
            pages()[i].paint(*apart);
            // The page has to be taken before the next beginPageState. An empty result marks a
            // page that was given up.
            painted[i] = apart->takePageApart();
            EXPECT_EQ(!painted[i].has_value(), pages()[i].givenUp) << pages()[i].name;
        }
        // Whether handed over or given up, no page stays behind in the painter that paints apart.
        EXPECT_TRUE(apart->pages().empty());
        core::ComPtr<PDFPagePainter> adopter = newPainter();
        for (size_t i = 0; i < pages().size(); ++i) {
            // The test for a value comes first because canAdopt dereferences it. The boundary
            // check covers what the adopter itself still carries, such as the clip left open by an
            // earlier page.
            if (painted[i] && adopter->atCleanPageBoundary() && adopter->canAdopt(*painted[i])) {
                // The page is moved out, which is fine as each index is visited once per round.
                adopter->adoptPage(std::move(*painted[i]));
                continue;
            }
            // Pages that cannot be adopted are painted here, where the state of the page before is
            // at hand.
            adopter->beginPageState();
            pages()[i].paint(*adopter);
        }
        expectSameOutput(*painter, *adopter);
    }
}

TEST_F(PdfPagePainterApartTest, APageWhoseGlyphsShowOtherTextsHereIsNotAdopted)
{
    painter->beginPageState();
    // end()[-2] is the last page but one, so this and back() depend on the two missing-glyph pages
    // staying at the end of the list.
    pages().end()[-2].paint(*painter);  // the missing glyph shows U+0378 here
    core::ComPtr<PDFPagePainter> apart = newPainter();
    apart->setPaintsApart(true);
    apart->beginPageState();
    pages().back().paint(*apart);  // and U+0379 on the page painted apart
    const std::optional<pdf::DetachedPage> other = apart->takePageApart();
    ASSERT_TRUE(other);
    EXPECT_FALSE(painter->canAdopt(*other)) << "its text layer would read U+0378";
    apart->beginPageState();
    pages().end()[-2].paint(*apart);
    const std::optional<pdf::DetachedPage> same = apart->takePageApart();
    ASSERT_TRUE(same);
    // The same painter accepts a page whose missing glyph also shows U+0378, so the refusal above
    // came from the differing text and not from the missing glyph.
    EXPECT_TRUE(painter->canAdopt(*same));
}

TEST_F(PdfPagePainterApartTest, APainterThatDoesNotPaintApartHasNoPageToHandOver)
{
    painter->beginPageState();
    pages()[0].paint(*painter);
    // Without setPaintsApart(true) nothing is handed over, and the page stays in the painter's own
    // list.
    EXPECT_FALSE(painter->takePageApart().has_value());
    EXPECT_EQ(painter->pages().size(), 1u);
}

}  // namespace
}  // namespace tabra
