// Rows without a fixed height take the height of their content: fonts, texts of several lines and
// merged areas that share their height out over the rows they cover.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/FontResolver.h"
#include "core/LocalWString.h"
#include "core/Utf.h"
#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/LayouterFixture.h"
#include "layout/layouter/MergedBlockFill.h"
#include "model/area/AreaRef.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormatRef.h"
#include "model/format/CellPictureCodes.h"
#include "model/measure/MeasureContext.h"
#include "support/CommandOutput.h"
#include "support/HbShape.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

// The rows rise together from the lowest until their sum reaches the content. {20, 50} for 100
// lifts the first row to 50 and leaves the second alone; for 120 both go on to 60. No row is
// lowered, so {100} stays for a content of 50.
TEST(MergedBlockFillTest, RowsGrowFromTheLowestUpToTheirMaxima)
{
    const struct {
        // A maximum of 0 sets no limit and -1 keeps the row at its height. With {0, 40} for 100
        // the second row stops at 40 and the first takes the other 60; with {40, 40} the sum stays
        // at 80, short of the content.
        std::vector<int32_t> heights, maxima;
        // Wider than a height: a content of 2^40 still ends at 2147483647, the largest value an
        // int32_t holds.
        int64_t content;
        // What an even split leaves over goes to the first row: 100 over three rows is 34, 33, 33.
        std::vector<int32_t> filled;
    } cases[] = {
        {{30, 30}, {0, 0}, 100, {50, 50}},
        {{30, 30}, {0, 40}, 100, {60, 40}},
        {{30, 30}, {40, 40}, 100, {40, 40}},
        {{30, 30, 30}, {0, 0, 0}, 100, {34, 33, 33}},
        {{20, 50}, {0, 0}, 100, {50, 50}},
        {{20, 50}, {0, 0}, 120, {60, 60}},
        {{30, 45}, {0, -1}, 100, {55, 45}},
        {{100}, {0}, 50, {100}},
        {{0, 0}, {-1, -1}, 100, {0, 0}},
        {{2147483600}, {0}, int64_t{1} << 40, {2147483647}},
    };
    for (const auto& c : cases) EXPECT_EQ(fillMergedBlock(c.heights, c.maxima, c.content), c.filled) << c.content;
}

// Gives the tests below a cell with a text and the height they expect of its font.
// lineHeightOfPoints depends on the order of its integer steps: 12 points are 16 pixels, 16 * 4 /
// 3 is cut to 21 whole pixels, and those are 63 document units. Multiplying by 3 before the
// division would give 64.
class LayouterRowContentTest : public test::LayouterFixture {
public:
    // A cell with a text in a font of the face and size (tenths of a point).
    void putText(int32_t row, int32_t column, std::u16string_view text, int32_t size, std::u16string_view face = u"")
    {
        core::Font font;
        // An empty face leaves the font the face name it was constructed with.
        if (!face.empty()) font.setFaceName(face);
        font.setSize(size);
        // The ref starts out empty and getOrAddCell points it at the cell's record. The format is
        // edited through the ref, so applyRecordFormat has to follow the last property set.
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.owner()->setText(core::LocalWString(u"#", text));
        cell.format().setProperty(kPropFont, static_cast<uint32_t>(document->addFont(font)));
        document->applyRecordFormat(cell);
    }
    // The height of a line of the font in document units at 96 dpi: 4/3 of its pixel size.
    static int32_t lineHeightOfPoints(int32_t points) { return (points * 96 / 72) * 4 / 3 * 3; }
};

// The text is wider than its column but not wrapped, so it counts as one line. The row takes the
// larger of that line and the height of an empty row, and the row below it stays as it was.
TEST_F(LayouterRowContentTest, SingleLineTextsRaiseTheRowToTheirFontsLine)
{
    const struct {
        int32_t points;
        int32_t height;
    } cases[] = {{9, 48}, {12, 63}, {18, 96}, {36, 192}};
    for (const auto& c : cases) {
        bind();
        const int32_t empty = layouter->rowHeight(1);
        putText(1, 2, u"one line of text that is wider than its cell", c.points * 10);
        // The height of row 1 was already asked for while the row was empty, so it is invalidated
        // before it is read again with the text.
        layouter->invalidateRows(1, 1, true);
        // Ties the literal heights to the helper that later tests rely on: 9 points are 12 pixels,
        // a line of 16 pixels, 48 units.
        EXPECT_EQ(c.height, lineHeightOfPoints(c.points));
        EXPECT_EQ(layouter->rowHeight(1), std::max(c.height, empty)) << c.points;
        EXPECT_EQ(layouter->rowHeight(2), empty);
    }
}

TEST_F(LayouterRowContentTest, ACellBeyondTheLastMeasuredColumnIsRefused)
{
    for (const bool wrapped : {false, true}) {
        bind();
        putText(1, kLastLaidOutLine, u"last", 120);
        putText(2, kLastLaidOutLine + 1, wrapped ? u"two\nlines" : u"one line", 120);
        // A text in the last permitted column still measures. One column further the text can be
        // put, and the exception comes when the height of its row is asked for, for one line as
        // for two.
        EXPECT_GT(layouter->rowHeight(1), 0);
        EXPECT_THROW(layouter->rowHeight(2), TabraLayouterException) << wrapped;
    }
}

TEST_F(LayouterRowContentTest, ATextIsMeasuredInTheLanguageTheDocumentShows)
{
    bind();
    const std::u16string current = document->getCurrentLanguage();
    // Reuses cell (0, 0) for each text, so the heights differ by the text alone. The row is
    // invalidated because the previous call has already measured it.
    const auto rowHeightOf = [this](const core::LocalWString& text) {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, 0, 0);
        cell.owner()->setText(text);
        cell.format().setProperty(kPropTextPlacement, 0);
        document->applyRecordFormat(cell);
        layouter->invalidateRows(0, 0, true);
        return layouter->rowHeight(0);
    };
    const int32_t oneLine = rowHeightOf(core::LocalWString(u"#", u"one"));
    const int32_t twoLines = rowHeightOf(core::LocalWString(u"#", u"one\ntwo"));
    // The two heights are the yardsticks for the cases below; were they equal, no case could tell
    // which text was measured.
    ASSERT_GT(twoLines, oneLine);
    // The constructor stores the first key and setString adds the second. Both orders of the texts
    // are tried, so neither taking the first key nor taking the tallest text would pass.
    const auto twoKeys = [](std::u16string_view firstKey, std::u16string_view first, std::u16string_view secondKey,
                            std::u16string_view second) {
        core::LocalWString text(firstKey, first);
        text.setString(secondKey, second);
        return text;
    };
    // One key stays in the record's inline form, two go to its full form: both read the same way.
    const struct {
        core::LocalWString text;
        bool twoLinesShown;
    } cases[] = {
        {core::LocalWString(current, u"one\ntwo"), true},
        {core::LocalWString(u"zz-other", u"one\ntwo"), false},
        {twoKeys(u"zz-other", u"one\ntwo", current, u"one"), false},
        {twoKeys(u"zz-other", u"one", current, u"one\ntwo"), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(rowHeightOf(cases[i].text), cases[i].twoLinesShown ? twoLines : oneLine) << i;
}

TEST_F(LayouterRowContentTest, FixedHeightsAndMaximaLimitTheContent)
{
    // A positive attribute fixes the height, below the content (30) as well as above it (300). A
    // negative one is a maximum: -60 cuts the 192 units of the 36 point line to 60, while -300
    // leaves them as they are.
    const struct {
        int32_t attribute;
        int32_t height;
    } cases[] = {{30, 30}, {-60, 60}, {-300, lineHeightOfPoints(36)}, {300, 300}};
    for (const auto& c : cases) {
        bind();
        putText(0, 0, u"big", 360);
        setRowHeight(0, c.attribute);
        EXPECT_EQ(layouter->rowHeight(0), c.height) << c.attribute;
        EXPECT_EQ(layouter->naturalRowHeight(0), c.height) << c.attribute;
    }
}

TEST_F(LayouterRowContentTest, TextsOfSeveralLinesAreMeasuredInterop)
{
    TABRA_REQUIRE_ORACLE("fc-match");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const std::string file = test::commandOutput("fc-match -f '%{file}' 'Liberation Sans'");
    ASSERT_FALSE(file.empty()) << "fc-match found no Liberation Sans";
    bind();
    // The platform measures with the face fontconfig chooses.
    core::Font font;
    font.setFaceName(u"Liberation Sans");
    font.setSize(120);
    const core::Y4LogFont& logFont = static_cast<MeasureContext*>(measure.get())->cachedLogFont(font);
    // The expected metrics are read from this file, so they hold only if the measuring context
    // resolves the font to the same one.
    ASSERT_EQ(core::resolve_font_face(logFont).file, file);
    // The face's line spacing at 16 pixels (12 points at 96 dpi) as FreeType reads the face at
    // 2048 pixels: ascent, descent and line gap, each rounded to pixels.
    const std::string metrics = test::commandOutput(
        "/usr/bin/python3 -c \"from PIL import ImageFont; f = ImageFont.truetype('" + file +
        "', 2048); print(f.font.ascent, f.font.descent, max(0, f.font.height - f.font.ascent - f.font.descent))\"");
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t gap = 0;
    ASSERT_EQ(std::sscanf(metrics.c_str(), "%d %d %d", &ascent, &descent, &gap), 3) << metrics;
    // Rounds to the nearest pixel: 1000 units give 17024 / 2048, cut to 8, for an exact 7.8.
    // Ascent, descent and gap are rounded one by one before they are added, which can differ from
    // rounding their sum.
    const auto pixels = [](int32_t units) { return (units * 16 + 1024) / 2048; };
    const int32_t lineSpacing = pixels(ascent) + pixels(descent) + pixels(gap);
    for (const int32_t lines : {2, 3, 5}) {
        bind();
        std::u16string text = u"line";
        for (int32_t i = 1; i < lines; ++i) text += u"\nline";
        putText(0, 0, text, 120, u"Liberation Sans");
        // The first line is a line of the font; every further one adds the face's line spacing.
        const int32_t expected = (lineHeightOfPoints(12) / 3 + (lines - 1) * lineSpacing) * 3;
        EXPECT_EQ(layouter->rowHeight(0), expected) << lines;
        // Without a picture the text is measured whichever side of a picture it would take.
        for (const uint32_t position : {kTextLeft, kTextRight}) {
            CellFormatRef cell(nullptr, nullptr);
            document->getOrAddCell(cell, 0, 0);
            cell.format().setProperty(kPropTextPosition, position);
            document->applyRecordFormat(cell);
            layouter->invalidateRows(0, 0, false);
            EXPECT_EQ(layouter->rowHeight(0), expected) << lines << " " << position;
        }
    }
}

TEST_F(LayouterRowContentTest, TurnedTextsAreAsHighAsTheirWidthInterop)
{
    TABRA_REQUIRE_ORACLE("fc-match");
    TABRA_REQUIRE_ORACLE("hb-shape");
    const std::string file = test::commandOutput("fc-match -f '%{file}' 'Liberation Sans'");
    ASSERT_FALSE(file.empty()) << "fc-match found no Liberation Sans";
    const std::u16string text = u"Turned upright";
    // 16 pixels are the 12 points of the text at 96 dpi, so the shaped width can be compared with
    // the row's height in pixels.
    const std::optional<int32_t> width = test::hbShapeWidth(file, 16, text);
    ASSERT_TRUE(width) << "hb-shape measured nothing";
    bind();
    putText(0, 0, text, 120, u"Liberation Sans");
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 0);
    // Measured before the text is turned: the height of its straight line bounds the margins
    // allowed further down.
    const int32_t straight = layouter->rowHeight(0);
    cell.format().setProperty(kPropTextOrientation, 900);
    document->applyRecordFormat(cell);
    layouter->invalidateRows(0, 0, true);
    // Standing upright the text needs its width (and its margins, less than a line) in height.
    const int32_t turned = layouter->rowHeight(0) / 3;
    EXPECT_GE(turned, *width);
    EXPECT_LT(turned, *width + straight / 3);
}

TEST_F(LayouterRowContentTest, WrappedTextsGrowAsTheirColumnsNarrow)
{
    bind();
    const std::u16string text = u"words that wrap in a narrow column and fit on a line in a wide one";
    putText(0, 0, text, 120, u"Liberation Sans");
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 0);
    cell.format().setProperty(kPropTextPlacement, 3);
    document->applyRecordFormat(cell);
    std::vector<int32_t> heights;
    // From the widest column to the narrowest, so each entry of heights has to exceed the one
    // before it; the first is a single line.
    for (const uint32_t width : {1600u, 160u, 80u}) {
        setColumnFormat(defaultSet(), 0, {{kPropWidth, width}});
        // A wrapped text's height depends on the width of its column, so the cached columns are
        // dropped along with the row's height.
        layouter->clearColumnCaches();
        layouter->invalidateRows(0, 0, false);
        heights.push_back(layouter->rowHeight(0));
    }
    EXPECT_EQ(heights[0], lineHeightOfPoints(12));
    EXPECT_GT(heights[1], heights[0]);
    EXPECT_GT(heights[2], heights[1]);
    // A fill type other than 0 keeps the text on one line.
    cell.format().setProperty(kPropFillType, 1);
    document->applyRecordFormat(cell);
    layouter->invalidateRows(0, 0, false);
    EXPECT_EQ(layouter->rowHeight(0), lineHeightOfPoints(12));
}

TEST_F(LayouterRowContentTest, MergedAreasShareTheirHeightOverTheirRows)
{
    // With both rows free they share the content about evenly. With row 5 fixed at 45 it keeps
    // that height and row 4 takes the rest.
    for (const bool secondFixed : {false, true}) {
        bind();
        putText(4, 1, u"a\nb\nc\nd\ne\nf", 120);
        if (secondFixed) setRowHeight(5, 45);
        document->mergeCells(AreaRef::makeRect(4, 1, 5, 2, AreaOwner()));
        // Lays the same six lines out directly with the 12 point font that putText gives the cell.
        // The height comes back in pixels and is multiplied by 3 to compare with the rows.
        const core::Rect merged = measure->layoutText(u"a\nb\nc\nd\ne\nf", {0, 0, 1000, 0}, [] {
            core::Font font;
            font.setSize(120);
            return font;
        }(), 0, 0, true, 0);
        const int32_t content = merged.height() * 3;
        const int32_t first = layouter->rowHeight(4);
        const int32_t second = layouter->rowHeight(5);
        EXPECT_GE(first + second, content) << secondFixed;
        // Six units are two pixels, one of rounding for each of the two rows.
        EXPECT_LE(first + second, content + 6) << secondFixed;
        if (secondFixed)
            EXPECT_EQ(second, 45);
        else
            EXPECT_NEAR(first, second, 3);
        // The rows around the merged area keep the height of an empty row.
        EXPECT_EQ(layouter->rowHeight(3), layouter->rowHeight(7));
        EXPECT_LT(layouter->rowHeight(3), first);
    }
}

}  // namespace
}  // namespace tabra
