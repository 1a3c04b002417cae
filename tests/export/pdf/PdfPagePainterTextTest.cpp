// Text in PDF page content: text objects, kerning, justification, turned text, underline and
// strike-out, formatted text in rectangles and form fields, and whole files of painted text read
// back by the independent tools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/FileServices.h"
#include "core/Settings.h"
#include "core/TextShaping.h"
#include "core/Utf.h"
#include "export/pdf/FontFiles.h"
#include "export/pdf/PdfCatalog.h"
#include "export/pdf/PdfContentNumbers.h"
#include "export/pdf/PdfFontObjects.h"
#include "export/pdf/PdfPainterFixture.h"
#include "model/format/CellFormatProperties.h"
#include "pdf/PdfFileObjectSink.h"
#include "pdf/PdfWriterText.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

// Under this compatibility version drawText writes a whole text as one text object. The tests
// below set it to reach that path, while the others get one text object for each run.
constexpr int32_t kSingleRunVersion = 80307;

// The size is stored twice, in the logical font and in the font itself, and both are set to the
// same value. 120 tenths come out as "12.00 Tf" in the page content.
core::Font faceOf(std::u16string_view family, int32_t tenthsOfAPoint)
{
    core::Font font;
    font.setFaceName(family);
    font.logFont().height = tenthsOfAPoint;
    font.setSize(tenthsOfAPoint);
    return font;
}

core::Font arial(int32_t tenthsOfAPoint = 100) { return faceOf(u"Arial", tenthsOfAPoint); }

// The file fontconfig shows the pattern with.
std::string fcMatchFile(const std::string& pattern)
{
    return test::runCommand("fc-match -f '%{file}' '" + pattern + ":scalable=true'", nullptr);
}

std::vector<double> numbersOf(const std::string& text)
{
    std::vector<double> numbers;
    static const std::regex number("-?[0-9]+\\.[0-9]+");
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i) numbers.push_back(std::stod(i->str()));
    return numbers;
}

class PdfPagePainterTextTest : public test::PdfPainterFixture {
protected:
    // The base set-up has to run first because it provides the painter. A page is already open
    // when a test starts, so a test that calls setPaper must call beginPageState again to draw on
    // a sheet of the new size.
    void SetUp() override
    {
        PdfPainterFixture::SetUp();
        useComponentServices();  // the component's default font
        painter->beginPageState();
    }
    // The font is selected before writtenBy starts to record, so colour operators written by
    // selectFont are not in the result, only what drawText adds. The default position (600, 600)
    // is 72 points across and 24 points up on the fixture's page.
    std::string draw(std::u16string_view text, const core::Font& font = arial(), int32_t x = 600, int32_t y = 600)
    {
        EXPECT_TRUE(painter->selectFont(font, 0, false, nullptr));
        return writtenBy([&] { painter->drawText(text.data(), static_cast<uint32_t>(text.size()), x, y, nullptr); });
    }
};

TEST_F(PdfPagePainterTextTest, NothingIsDrawnWithoutAFontOrCharacters)
{
    const std::u16string text = u"abc";
    EXPECT_EQ(writtenBy([&] { painter->drawText(text.data(), 3, 0, 0, nullptr); }), "");
    // The odd starting values 7 and 5 prove that, with no font selected, measuring leaves the
    // caller's variables untouched instead of setting them to zero.
    core::Size size{7, 7};
    painter->measureText(text.data(), 3, size);
    EXPECT_EQ(size, (core::Size{7, 7}));
    core::FontMetrics metrics;
    metrics.height = 5;
    painter->getCurrentFontMetrics(metrics);
    EXPECT_EQ(metrics.height, 5);
    ASSERT_TRUE(painter->selectFont(arial(), 0, false, nullptr));
    // With a font in place it is now the length of 0 that stops the drawing, not the missing font.
    EXPECT_EQ(writtenBy([&] { painter->drawText(text.data(), 0, 0, 0, nullptr); }), "");
    painter->measureText(text.data(), 3, size);
    EXPECT_GT(size.cx, 0);
}

TEST_F(PdfPagePainterTextTest, TheCompatibilityVersionChoosesOneOrSeveralTextObjects)
{
    // Latin followed by Hebrew changes direction, which splits the text into at least two runs.
    // Each run is a text object of its own, with as many "ET" as "BT".
    const std::u16string text = u"abc \u05D0\u05D1\u05D2";
    const std::string runs = draw(text, arial(120));
    EXPECT_GE(test::countOf(runs, "BT\n"), 2u) << runs;
    EXPECT_EQ(test::countOf(runs, "BT\n"), test::countOf(runs, "ET\n"));
    // drawText follows the setting in force at the time of the call, so the same painter and page
    // can show both paths.
    core::settings().setCompatibilityVersion(kSingleRunVersion);
    const std::string single = draw(text, arial(120));
    EXPECT_EQ(test::countOf(single, "BT\n"), 1u) << single;
    EXPECT_EQ(test::countOf(single, " Tf\n"), 1u);
    // One code of two bytes for each character: its glyph, as the run path writes it, so that texts
    // of both paths share the font's codes.
    const core::FontFace face = core::resolve_font_face(painter->fonts().entries().at(1).font.logFont());
    std::string codes;
    for (char16_t c : text) codes += pdf::glyphCodeEscapes(core::nominal_glyph(face, c));
    // The glyphs stand in one string in the order of the characters, Hebrew included, with no
    // adjustments in between. An extra number or a reordered run would break this match.
    EXPECT_NE(single.find("[(" + codes + ")] TJ\nET\n"), std::string::npos) << single;
    EXPECT_NE(single.find("BT\n/F1 12.00 Tf\n"), std::string::npos) << single;
}

TEST_F(PdfPagePainterTextTest, KerningMatchesTheShaperOfTheFontInterop)
{
    // hb-shape gives the advance of "A" before "V" with and without the font's kerning.
    const std::string file = fcMatchFile("Liberation Sans");
    // Takes the first "+number" of the hb-shape output, which is the advance of the first glyph.
    // If nothing matches it returns -1. The two assertions below catch that for either call, since
    // kerned must be above 0 and plain above kerned.
    auto advanceOfA = [&](const std::string& features) {
        const std::string shaped =
            test::runCommand("hb-shape --no-glyph-names --no-clusters " + features + " '" + file + "' AV", nullptr);
        std::smatch m;
        if (!std::regex_search(shaped, m, std::regex("\\+([0-9]+)"))) return -1;
        return std::stoi(m[1].str());
    };
    const int kerned = advanceOfA("");
    const int plain = advanceOfA("--features=-kern");
    ASSERT_GT(kerned, 0);
    ASSERT_LT(kerned, plain) << "A and V are kerned in Liberation Sans";
    const std::string text = draw(u"AV");
    // TJ adjustments are thousandths of the font size and a positive one moves the next glyph to
    // the left. The font has 2048 units to the em, so a kerning of 152 units, for example, would
    // be written as 152 x 1000 / 2048 = 74.22.
    EXPECT_NE(text.find(pdf::formatBytes(")%.2f(", (plain - kerned) * 1000.0 / 2048)), std::string::npos) << text;
    // Two glyphs are four octal bytes in a single string. A kerning number would have to split the
    // string in two, and the pattern would no longer match.
    EXPECT_TRUE(std::regex_search(draw(u"AA"), std::regex("\\[\\((\\\\[0-7]{3}){4}\\)\\] TJ")))
        << "no adjustment without a kerning pair";
}

TEST_F(PdfPagePainterTextTest, JustifiedSpacesWidenTheRunsThatFollow)
{
    // 120 extra device units are shared among 3 break characters, 40 for each. The text has only
    // two spaces, so two of the three shares are used and the adjustment is expected twice.
    painter->setTextJustification(120, 3);
    ASSERT_TRUE(painter->selectFont(arial(120), 0, false, nullptr));
    const std::u16string first = u"a b ";
    const std::u16string text = first + u"\u05D0\u05D1";
    const std::string written =
        writtenBy([&] { painter->drawText(text.data(), static_cast<uint32_t>(text.size()), 600, 600, nullptr); });
    EXPECT_EQ(test::countOf(written, ")-400.00("), 2u) << written;  // (120 / 3) / 8.33333333 / 12 x 1000
    core::Size size;
    painter->measureText(first.data(), static_cast<uint32_t>(first.size()), size);
    std::smatch m;
    const std::regex td("([0-9.]+) ([0-9.]+) Td\n");
    std::vector<double> xs;
    // Collects the x of each "Td", which places the start of a run: first the Latin one, then the
    // Hebrew one.
    for (std::sregex_iterator i(written.begin(), written.end(), td), end; i != end; ++i) xs.push_back(std::stod((*i)[1]));
    ASSERT_EQ(xs.size(), 2u) << written;
    EXPECT_NEAR(xs[1], xs[0] + size.cx / pdf::kDeviceUnitsPerPoint + 2 * 4.5, 0.011) << written;

    painter->setTextJustification(0, 0);
    // Widening a space is a negative adjustment, so ")-" finds it. A kerning that pulls glyphs
    // together is positive and would not be mistaken for it.
    EXPECT_EQ(draw(text).find(")-"), std::string::npos);
    painter->setTextJustification(120, 0);  // no break characters: nothing to spread over
    EXPECT_EQ(draw(text).find(")-"), std::string::npos);
}

TEST_F(PdfPagePainterTextTest, UnderlinesLieBelowTheBaselineAndStrikeOutsAbove)
{
    core::Font underlined = arial();
    underlined.logFont().underline = 1;
    const std::string text = draw(u"Under", underlined);
    const size_t et = text.find("ET\n");
    ASSERT_NE(et, std::string::npos) << text;
    // The line is drawn after the text object has ended, because path operators are not allowed
    // between "BT" and "ET". Its own "q" and "Q" keep the line width from reaching later drawing.
    const std::string line = text.substr(et + 3);
    EXPECT_EQ(line.rfind("q\n", 0), 0u) << line;
    EXPECT_NE(line.find(" l S\nQ\n"), std::string::npos) << line;
    // The text up to "Td" ends with the x and y of the baseline's start, so these are the last two
    // numbers whatever comes before them.
    const std::vector<double> position = numbersOf(text.substr(0, text.find(" Td\n")));
    const std::vector<double> under = numbersOf(line);
    ASSERT_EQ(under.size(), 5u) << line;  // width, x1, y1, x2, y2
    const double baseline = position.back();
    // Page y grows upwards, so a line below the baseline has the smaller y. Equal y at both ends
    // makes it level, and it starts at the x of the text.
    EXPECT_LT(under[2], baseline);
    EXPECT_EQ(under[2], under[4]);
    EXPECT_EQ(under[1], position[position.size() - 2]);
    EXPECT_GT(under[3], under[1]);

    core::Font struck = arial();
    struck.logFont().strikeOut = 1;
    const std::string strike = draw(u"Strike", struck);
    const std::string strikeLine = strike.substr(strike.find("ET\n") + 3);
    EXPECT_EQ(strikeLine.rfind("q\n0.50 w ", 0), 0u) << strikeLine;
    EXPECT_GT(numbersOf(strikeLine)[2], numbersOf(strike.substr(0, strike.find(" Td\n"))).back());
    // Underlined or struck-out text strokes its lines in its own colour.
    ASSERT_TRUE(painter->selectFont(struck, 0x0000FF, false, nullptr));
    // The whole page content is searched because selectFont writes the colours itself, before any
    // text is drawn. Glyphs are filled but the strike-out is stroked, so the font's colour is
    // needed for both.
    EXPECT_NE(painter->currentPage().content.find("1.00 0.00 0.00 scn\n1.00 0.00 0.00 SCN\n"), std::string::npos);
}

TEST_F(PdfPagePainterTextTest, TurnedTextRunsAlongItsBaseline)
{
    core::Font turned = arial();
    // Orientation is in tenths of a degree, so 900 is a quarter turn anticlockwise. The text
    // matrix cos, sin, -sin, cos then becomes 0 1 -1 0, which the pattern below looks for.
    turned.logFont().orientation = 900;
    const std::string text = draw(u"abc \u05D0\u05D1", turned);
    const std::regex tm("0\\.00 1\\.00 -1\\.00 0\\.00 ([0-9.]+) ([0-9.]+) Tm \n");
    std::vector<std::pair<double, double>> origins;
    for (std::sregex_iterator i(text.begin(), text.end(), tm), end; i != end; ++i)
        origins.push_back({std::stod((*i)[1]), std::stod((*i)[2])});
    // There is one matrix for each run. Along a baseline that points up the page, the second run
    // keeps the x of the first and has a larger y.
    ASSERT_EQ(origins.size(), 2u) << text;
    EXPECT_EQ(origins[0].first, origins[1].first) << "the second run starts straight above the first";
    EXPECT_GT(origins[1].second, origins[0].second);
}

TEST_F(PdfPagePainterTextTest, ABoldFaceIsNotSimulatedBold)
{
    core::Font bold = arial();
    bold.logFont().weight = 700;
    const std::string text = draw(u"Bold", bold);
    // "Tr" sets the text rendering mode, which is how a regular face could be thickened by
    // stroking its outlines. A family with a real bold file must not get it.
    EXPECT_EQ(text.find(" Tr\n"), std::string::npos) << text;
    // Entries are ordered by their number, so the last one is the font just drawn. Its file must
    // be the one fontconfig names for the bold face, not the regular file with a bold flag.
    const pdf::FontCacheEntry& entry = painter->fonts().entries().rbegin()->second;
    EXPECT_EQ(entry.font.logFont().weight, 700);
    EXPECT_EQ(core::resolve_font_face(entry.font.logFont()).file, fcMatchFile("Liberation Sans:bold"));
}

TEST_F(PdfPagePainterTextTest, AFontIsSelectedOnlyWhereTheClipLeavesRoom)
{
    ASSERT_TRUE(painter->selectFont(arial(100), 0, false, nullptr));
    const core::Rect clip{0, 0, 600, 300};
    painter->pushClip(nullptr, &clip);
    const core::Rect outside{0, 400, 600, 500};
    // The rectangle (y 400 to 500) and the clip (y 0 to 300) do not meet, so the selection is
    // refused. The font selected before stays current, as the check after this shows.
    EXPECT_FALSE(painter->selectFont(arial(200), 0x00FF00, false, &outside));
    core::Font current;
    EXPECT_EQ(painter->getCurrentFont(current), arial(100));
    const core::Rect inside{0, 100, 600, 200};
    EXPECT_TRUE(painter->selectFont(arial(200), 0, false, &inside));
    EXPECT_EQ(painter->getCurrentFont(current), arial(200));
    painter->popClip();
    // A rectangle without height leaves no room even when no clip is set, so it is refused as
    // well.
    const core::Rect flat{0, 100, 600, 100};
    EXPECT_FALSE(painter->selectFont(arial(300), 0, false, &flat));
    EXPECT_TRUE(painter->selectFont(arial(300), 0, false, &outside)) << "without a clip level the rectangle decides";
}

TEST_F(PdfPagePainterTextTest, SizesAndResourcesFollowTheFont)
{
    const std::string nine = draw(u"x", arial(90));
    const std::string twelve = draw(u"x", arial(120));
    EXPECT_NE(nine.find("/F1 9.00 Tf\n"), std::string::npos) << nine;  // 75 device units
    EXPECT_NE(twelve.find("/F1 12.00 Tf\n"), std::string::npos) << twelve;
    // The font resource depends on the face and not on the size: 9 and 12 points share F1, while
    // the bold face has its own file and becomes F2.
    core::Font bold = arial(120);
    bold.logFont().weight = 700;
    EXPECT_NE(draw(u"x", bold).find("/F2 12.00 Tf\n"), std::string::npos);
    EXPECT_EQ(painter->currentPage().fontsUsed, (std::set<int32_t>{1, 2}));
    // The face Arial stands for is drawn with the same resource.
    EXPECT_NE(draw(u"x", faceOf(u"Liberation Sans", 120)).find("/F1 12.00 Tf\n"), std::string::npos);
}

TEST_F(PdfPagePainterTextTest, TextIsSetAtTheFontsSizeNotAtItsRoundedDeviceHeight)
{
    const struct {
        int32_t tenths, orientation;
        const char* size;
    } cases[] = {
        {110, 0, "11.00"},   // 91.67 device units, measured at 92 (11.04 points)
        {80, 0, "8.00"},     // 66.67 units, measured at 67
        {105, 0, "10.50"},
        {110, 900, "11.00"}, // turned: 15 pixels at 96 dots per inch, 94 device units
    };
    for (const auto& c : cases) {
        core::Font font = arial(c.tenths);
        font.logFont().orientation = c.orientation;
        font.logFont().escapement = c.orientation;
        const std::string text = draw(u"x", font);
        // The leading space pins the start of the number, so "8.00" cannot match the end of
        // "18.00". A size taken from the rounded height would read 11.04 for 92 units, or 11.28
        // for the turned text's 94.
        EXPECT_NE(text.find(std::string(" ") + c.size + " Tf\n"), std::string::npos) << c.tenths << " " << text;
    }
}

TEST_F(PdfPagePainterTextTest, FormattedTextIsAlignedAndDrawnPieceByPiece)
{
    core::settings().setCompatibilityVersion(kSingleRunVersion);
    // The fixture's page is only 600 units wide, so the rectangle, which reaches to x = 3000,
    // needs a larger sheet and a new page.
    setPaper(4800, 4800);
    painter->beginPageState();
    CellFormat format;
    format.setProperty(kPropHorizontalAlignment, 2);
    const core::Rect rect{600, 600, 3000, 1200};
    // The font tag changes the family in the middle of the text, which cuts it into two pieces.
    // Each piece gets a background rectangle and a text object of its own.
    const std::string text = writtenBy(
        [&] { painter->drawTextInRect(u"ab<font Liberation Serif>cd</>", format, rect); });
    EXPECT_EQ(test::countOf(text, " re B\n"), 2u) << text;
    EXPECT_EQ(test::countOf(text, "BT\n"), 2u) << text;
    // The run path writes glyph identifiers whatever the version.
    const core::FontFace face = core::resolve_font_face(painter->fonts().entries().begin()->second.font.logFont());
    EXPECT_NE(text.find("[(" + pdf::glyphCodeEscapes(core::nominal_glyph(face, u'a'))), std::string::npos) << text;
    EXPECT_EQ(text.find("[(\\000\\001"), std::string::npos) << text;
    // Right-aligned: the second piece ends at the rectangle's right edge.
    const std::regex background("([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) re B\n");
    std::vector<std::vector<double>> boxes;
    for (std::sregex_iterator i(text.begin(), text.end(), background), end; i != end; ++i)
        boxes.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4])});
    ASSERT_EQ(boxes.size(), 2u) << text;
    EXPECT_NEAR(boxes[1][0] - 0.375 + boxes[1][2], painter->pageX(rect.right), 0.011);
    EXPECT_NEAR(boxes[0][0] + boxes[0][2] + 0.375, boxes[1][0] - 0.375, 0.011);
    // The rectangle has its top and bottom both at 600, so it has no height and the line cannot
    // fit in it.
    EXPECT_EQ(writtenBy([&] { painter->drawTextInRect(u"below", format, {600, 600, 3000, 600}); }).find("BT"),
              std::string::npos)
        << "a line outside the rectangle is not drawn";
}

TEST_F(PdfPagePainterTextTest, FormFieldsTakeTheCurrentFontAndTheLastRecordOfAName)
{
    ASSERT_TRUE(painter->selectFont(arial(120), 0, false, nullptr));
    // The font passed here has 20 points, but the appearance checked below says 12.00: the
    // painter's selected font is used, so one has to be selected before fields are added.
    painter->addFormField(u"Имя", u"first", {600, 600, 1800, 800}, arial(200), 0x0000FF, 2);
    painter->addFormField(u"Имя", u"second", {0, 0, 600, 800}, arial(200), 0x00FF00, 6);
    painter->addFormField(u"Фамилия", u"", {0, 0, 600, 800}, arial(200), 0, 0);
    ASSERT_EQ(painter->formFields().size(), 2u) << "names that narrow alike stay apart";
    // The second call with the same name replaced value, colour, flags and rectangle together.
    // Nothing of the first record remains.
    const PDFFormField& field = painter->formFields().at(u"Имя");
    EXPECT_EQ(field.value, u"second");
    EXPECT_EQ(field.defaultAppearance, "/F1 12.00 Tf 0.00 1.00 0.00 rg");
    EXPECT_EQ(field.flags, 6u);
    EXPECT_DOUBLE_EQ(field.left, 0);
    // Field edges are page coordinates. The rectangle {0, 0, 600, 800} covers the whole page, so
    // its top is 96 and its bottom 0.
    EXPECT_DOUBLE_EQ(field.top, 96);
    EXPECT_DOUBLE_EQ(field.right, 72);
    EXPECT_DOUBLE_EQ(field.bottom, 0);
    EXPECT_EQ(painter->currentPage().formFieldNames, (std::set<std::u16string>{u"Имя", u"Фамилия"}));
    painter->addFormField(u"red", u"", {0, 0, 1, 1}, arial(), 0x0000FF, 0);
    EXPECT_EQ(painter->formFields().at(u"red").defaultAppearance, "/F1 12.00 Tf 1.00 0.00 0.00 rg");
    void* target = nullptr;
    ASSERT_EQ(painter->QueryInterface(IPdfFieldTarget::iid, &target), S_OK);
    // A successful QueryInterface adds a reference that the caller has to give back. The void
    // pointer may only be cast to the interface that was asked for.
    static_cast<IPdfFieldTarget*>(target)->Release();
}

TEST_F(PdfPagePainterTextTest, ExtremeSizesAndPositionsStayWithinBounds)
{
    CellFormat format;
    format.setProperty(kPropVerticalAlignment, 24);
    // The first rectangle lies at the far end of the coordinate range, the second is wider than an
    // int32_t can express (INT32_MAX - INT32_MIN overflows), and the third is empty.
    for (const core::Rect& rect : {core::Rect{INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX},
                                   core::Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, core::Rect{0, 0, 0, 0}})
        painter->drawTextInRect(u"<fontsize 4096>huge</> and <fontsize -4096>negative</>\nnext", format, rect);
    // INT32_MIN has no positive counterpart in 32 bits, so code that takes the absolute height
    // needs care with it. Selecting the font has to succeed for each of these heights.
    for (int32_t height : {INT32_MIN, INT32_MAX, -1, 1}) {
        core::Font font = arial();
        font.logFont().height = height;
        font.setSize(height);
        EXPECT_TRUE(painter->selectFont(font, 0, false, nullptr)) << height;
        const std::u16string text = u"AV \u05D0";
        painter->drawText(text.data(), static_cast<uint32_t>(text.size()), INT32_MAX, INT32_MIN, nullptr);
    }
    // A negative number of breaks comes with the lowest possible extra width. Little is asserted
    // here: the point is that the calls return and the page has content.
    painter->setTextJustification(INT32_MIN, -1);
    const std::u16string text = u"a b c";
    painter->drawText(text.data(), static_cast<uint32_t>(text.size()), 0, 0, nullptr);
    EXPECT_FALSE(painter->currentPage().content.empty());
}

// A file of the painter's first page with its fonts.
std::string writePaintedFile(PDFPagePainter& painter, core::IByteStream* out)
{
    pdf::PDFWriterState state;
    pdf::writeFileHeader(out, 0);
    pdf::PdfFileObjectSink sink(state, out);
    // Fonts are written first because the page's resources need their object numbers. The returned
    // map leads from the painter's font number to the number of the object in the file.
    const std::map<int32_t, int32_t> fonts = pdf::writeFonts(sink, painter.fonts(), 1, 0);
    const pdf::CatalogNumbers catalog = pdf::writeCatalog(state, out, {});
    const uint32_t tree = pdf::beginNewObject(state, out, "Pages");
    // The page is named before it exists, as tree + 1. This holds only while no other object
    // number is taken between the two beginNewObject calls.
    pdf::writeFormatted(out, "/Kids [ %u 0 R ]\n/Count 1\n", tree + 1);
    pdf::endObject(out);
    // The last page is written, the one that drawing goes to. A test that changed the paper has an
    // empty first page, which is left out, and so the page count is fixed at 1.
    const PDFPageResources& page = painter.pages().back();
    const uint32_t pageNumber = pdf::beginNewObject(state, out, "Page");
    pdf::writeFormatted(out, "/Parent %u 0 R\n/MediaBox [0 0 %.2f %.2f]\n/Contents %u 0 R\n/Resources << /Font <<", tree,
                        page.width, page.height, pageNumber + 1);
    // Only fonts the page has used are listed, under the names its content refers to. A used font
    // that was not written makes at() throw instead of leaving a dangling name.
    for (int32_t number : page.fontsUsed)
        pdf::writeFormatted(out, " /%s %d 0 R", pdf::escapeNameW(painter.fonts().entries().at(number).name).c_str(),
                            fonts.at(number));
    pdf_write_bytes(out, " >> >>\n");
    pdf::endObject(out);
    // This must be the next number taken after the page's own, since "/Contents" already points to
    // pageNumber + 1. Taking it in a statement of its own also keeps it clear of the unspecified
    // order in which call arguments are evaluated.
    const uint32_t content = state.takeObjectNumber();
    pdf::writeContentStream(state, out, content, state.takeObjectNumber(), page.content);
    // The table lists where each object starts, so it comes after all of them. Its own position
    // goes into the trailer, where readers begin.
    const uint64_t xref = pdf::writeXrefTable(state, out);
    pdf::writeTrailer(out, xref, catalog.catalogNumber, 0, 0, state.nextObjectNumber);
    return {};
}

class PdfPaintedTextInteropTest : public PdfPagePainterTextTest {
protected:
    void SetUp() override
    {
        PdfPagePainterTextTest::SetUp();
        core::register_file_services(*core::current_process());  // the stream compressor
    }
    std::string paintedFile(const std::vector<std::u16string>& lines)
    {
        std::vector<std::pair<std::u16string, core::Font>> fontLines;
        for (const std::u16string& line : lines) fontLines.emplace_back(line, arial(120));
        return paintedFile(fontLines);
    }
    // A file of one page with each text on a line of its own in its font.
    std::string paintedFile(const std::vector<std::pair<std::u16string, core::Font>>& lines)
    {
        // Lines are 600 units, or one inch, apart and start one inch down. Ten lines reach y =
        // 6000, so the caller must first set paper tall enough for its list.
        int32_t y = 600;
        for (const auto& [line, font] : lines) {
            draw(line, font, 600, y);
            y += 600;
        }
        const core::ComPtr<core::IByteStream> out = core::create_memory_stream();
        writePaintedFile(*painter, out.get());
        // After writing, the stream's position is the file's size. It has to be read before the
        // seek back to the start, which read_all needs to see the file from its first byte.
        const uint64_t size = pdf::streamPosition(out.get());
        out->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*out, size + 1);
        const std::string path =
            core::narrow(folder.path()) + "/painted-" + std::to_string(::getpid()) + ".pdf";
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before a tool is started on the path.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    core::TempFolder folder;
};

TEST_F(PdfPaintedTextInteropTest, LatinCyrillicHebrewAndArabicReadBackWithEmbeddedSubsets)
{
    setPaper(4800, 3600);
    painter->beginPageState();
    const std::string path = paintedFile({u"Hello, World AV", u"Привет, мир", u"שלום עולם", u"مرحبا بالعالم"});
    // Starting from -1 means that a status which was never set cannot pass for success.
    int status = -1;
    const std::string check = test::runCommand("qpdf --check " + path, &status);
    EXPECT_EQ(status, 0) << check;
    const std::string fonts = test::runCommand("(pdffonts " + path + " 2>/dev/null)", &status);
    ASSERT_EQ(status, 0) << fonts;
    std::istringstream rows(fonts);
    std::string row;
    int fontRows = 0;
    while (std::getline(rows, row)) {
        // Skips the heading, the ruler and other kinds of font. In the rows that remain, the three
        // "yes" columns stand for embedded, subset and a Unicode map, and the name starts with a
        // subset tag of six letters and a plus.
        if (row.find("CID TrueType") == std::string::npos) continue;
        ++fontRows;
        EXPECT_TRUE(std::regex_search(row, std::regex("Identity-H +yes +yes +yes "))) << row;
        EXPECT_TRUE(std::regex_search(row, std::regex("^[A-Z]{6}\\+"))) << row;
    }
    EXPECT_GE(fontRows, 2) << fonts;  // Liberation Sans, and a face with Arabic
    EXPECT_EQ(fonts.find("Type 1"), std::string::npos) << fonts;
    const std::string text = test::runCommand("(pdftotext -enc UTF-8 " + path + " - 2>/dev/null)", &status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(text.find("Hello, World AV"), std::string::npos) << text;
    EXPECT_NE(text.find("Привет, мир"), std::string::npos) << text;
    // pdftotext may give right-to-left text in reading order or in visual order, so either
    // spelling is accepted.
    EXPECT_TRUE(text.find("שלום") != std::string::npos || text.find("םולש") != std::string::npos) << text;
    EXPECT_TRUE(text.find("مرحبا") != std::string::npos || text.find("ابحرم") != std::string::npos) << text;
}

TEST_F(PdfPaintedTextInteropTest, LigaturesAndSixScriptsReadBackWithOneFontFilePerFaceAtTheirSize)
{
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    // Two faces that are not installed: both stand for the face fontconfig falls back to.
    ASSERT_EQ(pdf::test::corpusFace(u"Tabra Missing Alpha"), pdf::test::corpusFace(u"Tabra Missing Beta"));
    setPaper(4800, 9600);
    painter->beginPageState();
    // The first four texts are full of ff, fi, fl and ffi, which a font may draw as one glyph but
    // which must read back as separate letters. Every entry has the same size, which the last
    // check relies on.
    const std::vector<std::pair<std::u16string, core::Font>> lines = {
        {u"field office fluffy waffle", faceOf(u"DejaVu Sans", 110)},
        {u"affluent officer flies baffled", faceOf(u"DejaVu Serif", 110)},
        {u"fine flow", faceOf(u"Tabra Missing Alpha", 110)},
        {u"final offer", faceOf(u"Tabra Missing Beta", 110)},
        {u"Quarterly report", arial(110)},
        {u"Отчёт за квартал", arial(110)},
        {u"דוח רבעוני", arial(110)},
        {u"تقرير ربع سنوي", arial(110)},
        {u"Summe 1 234,50 €", arial(110)},
        {u"日本語のテキスト", arial(110)},  // no face of the corpus has these: the missing glyph
    };
    const std::string path = paintedFile(lines);
    int status = -1;
    const std::string text = test::runCommand("(pdftotext -enc UTF-8 " + path + " - 2>/dev/null)", &status);
    ASSERT_EQ(status, 0);
    for (const auto& [line, font] : lines) {
        // Reversing by UTF-16 unit is enough here, as none of these texts has a surrogate pair.
        // The Japanese line is checked too, so even characters drawn with the missing glyph must
        // keep their text.
        std::u16string reversed(line.rbegin(), line.rend());
        const bool found = text.find(core::utf16_to_utf8(line)) != std::string::npos ||
                           text.find(core::utf16_to_utf8(reversed)) != std::string::npos;
        EXPECT_TRUE(found) << core::utf16_to_utf8(line) << " in\n" << text;
    }
    const std::string probe = std::string(TABRA_SOURCE_DIR) + "/tests/export/pdf/pdf_font_probe.py";
    const std::string fonts = test::runCommand("/usr/bin/python3 " + probe + " " + path, &status);
    ASSERT_EQ(status, 0) << fonts;
    // Each face once: no PostScript name after two subset tags.
    std::set<std::string> names;
    static const std::regex baseFont("\"/[A-Z]{6}\\+([^\"]+)\"");
    size_t count = 0;
    // The loop counts every tagged name, while the set keeps each name once without its tag. A
    // face embedded twice would have two tags but one name, and the set would be smaller than the
    // count.
    for (std::sregex_iterator i(fonts.begin(), fonts.end(), baseFont), end; i != end; ++i, ++count)
        names.insert((*i)[1].str());
    EXPECT_GE(count, 3u) << fonts;
    EXPECT_EQ(names.size(), count) << fonts;
    // The number of font files must equal the number of tagged names, so no face shares a file or
    // brings a second one. The only size found must be 11.0, not the 11.04 of a rounded height.
    EXPECT_NE(fonts.find("\"fontFiles\": " + std::to_string(count) + ","), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("\"sizes\": [11.0]"), std::string::npos) << fonts;
}

}  // namespace
}  // namespace tabra
