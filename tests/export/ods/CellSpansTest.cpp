// The spans of a sheet: merged areas, text running right over empty neighbours, right-aligned
// and centred text running left over them, and what stops the text.
#include "export/ods/spans/CellSpans.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Line.h"
#include "export/ods/OdsSheetFixture.h"
#include "model/area/AreaRef.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using Spans = std::vector<ods::CellSpan>;
using Properties = std::initializer_list<std::pair<int, uint32_t>>;

// Fills row 0 of an eight-column sheet with texts, alignments, borders and backgrounds and
// compares the spans collected from it with the expected ones. The fixture binds the sheet and
// adds one line and one colour to its document; poolIndex puts their real indexes in place of the
// two marker constants when a format is built. spans then runs collectSpans, which leaves its
// result in sheet.grid, where findSpan looks up single cells.
constexpr uint32_t kLeft = kAlignLeft;
constexpr uint32_t kRight = kAlignRight;
// Stand-ins for the pool indexes of the fixture's border line and red colour.
constexpr uint32_t kBorderLine = 0xFFFF;
// Both markers have to differ from every ordinary value the tests set, because poolIndex replaces
// an equal value whatever property it belongs to.
constexpr uint32_t kRed = 0xFFFE;

class CellSpansTest : public test::OdsSheetFixture {
protected:
    void SetUp() override
    {
        bindSheet();
        setWidths(defaultSet(), {20, 20, 20, 20, 20, 20, 20, 20});
        // The indexes belong to the document bound above, so they are fetched anew each time SetUp
        // runs.
        line_ = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
        red_ = static_cast<uint32_t>(document->addColor(core::Color::fromRgb(0x0000FF)));
    }
    uint32_t poolIndex(uint32_t value) const { return value == kBorderLine ? line_ : value == kRed ? red_ : value; }
    // A cell of row 0 with the properties (kBorderLine naming the fixture's line) and the text.
    void cell(int32_t column, Properties properties, std::u16string_view text)
    {
        CellFormat format;
        for (auto [property, value] : properties) format.setProperty(property, poolIndex(value));
        putCell(0, column, format, text);
    }
    Spans spans()
    {
        ods::collectSpans(sheet);
        // The result is a copy, so a later collection does not change what a test already holds.
        return sheet.grid.spans;
    }

    uint32_t line_ = 0;
    uint32_t red_ = 0;
};

struct SpanCase {
    const char* name;
    // The properties are vectors because the cases are stored: the Properties alias is an
    // initializer_list, which does not own its elements and suits only an argument.
    std::vector<std::pair<int32_t, std::vector<std::pair<int, uint32_t>>>> cells;
    // Matched to cells by position, so each cell needs an entry, an empty one if it carries only a
    // format.
    std::vector<std::u16string> texts;
    // A span reads first column, first row, last column, last row, then the column and row of the
    // cell that owns the text. {2, 0, 5, 0, 5, 0} is a text in column 5 running left to column 2.
    Spans expected;
};

TEST_F(CellSpansTest, TextRunsOverEmptyNeighboursUntilSomethingStopsIt)
{
    // In the first case the text in column 2 crosses the empty columns 3 and 4 and stops before
    // the value in 5, so the span ends at 4. A background or left border on column 4 ends it at 3,
    // a right border there at 4.
    const std::vector<SpanCase> cases = {
        {"left text up to a value", {{2, {{kPropHorizontalAlignment, kLeft}}}, {5, {{kPropHorizontalAlignment, kRight}}}},
         {u"long text", u"5"}, {{2, 0, 4, 0, 2, 0}}},
        {"left text in the last column runs one column beyond", {{7, {{kPropHorizontalAlignment, kLeft}}}}, {u"end"},
         {{7, 0, 8, 0, 7, 0}}},
        {"right text runs left over the empty cells",
         {{0, {{kPropHorizontalAlignment, kRight}}}, {1, {{kPropHorizontalAlignment, kRight}}}, {5, {{kPropHorizontalAlignment, kRight}}}},
         {u"1", u"2", u"right"}, {{2, 0, 5, 0, 5, 0}}},
        {"left text before empty cells does not run left",
         {{0, {{kPropHorizontalAlignment, kRight}}}, {1, {{kPropHorizontalAlignment, kRight}}}, {5, {{kPropHorizontalAlignment, kLeft}}}},
         {u"1", u"2", u"left"}, {{5, 0, 8, 0, 5, 0}}},
        {"wrapped text stays in its cell", {{2, {{kPropHorizontalAlignment, kLeft}, {kPropTextPlacement, 3}}}}, {u"wrapped"}, {}},
        {"another background stops the text",
         {{2, {{kPropHorizontalAlignment, kLeft}}}, {4, {{kPropBackColor, kRed}}}}, {u"long text", u""}, {{2, 0, 3, 0, 2, 0}}},
        {"a right border line is the last cell reached",
         {{2, {{kPropHorizontalAlignment, kLeft}}}, {4, {{kPropRightBorder, kBorderLine}}}}, {u"long text", u""},
         {{2, 0, 4, 0, 2, 0}}},
        {"a left border line stays outside",
         {{2, {{kPropHorizontalAlignment, kLeft}}}, {4, {{kPropLeftBorder, kBorderLine}}}}, {u"long text", u""},
         {{2, 0, 3, 0, 2, 0}}},
        {"a right border line on the text keeps it in", {{2, {{kPropHorizontalAlignment, kLeft}, {kPropRightBorder, kBorderLine}}}},
         {u"long text"}, {}},
    };
    for (const SpanCase& c : cases) {
        // Starts each case on a newly bound sheet, so that cells of the case before cannot stop or
        // lengthen a text.
        SetUp();
        for (size_t i = 0; i < c.cells.size(); ++i) {
            CellFormat format;
            // Markers are resolved only now, since the cases were built before this round's SetUp
            // fetched the indexes.
            for (auto [property, value] : c.cells[i].second) format.setProperty(property, poolIndex(value));
            putCell(0, c.cells[i].first, format, c.texts[i]);
        }
        EXPECT_EQ(spans(), c.expected) << c.name;
    }
}

TEST_F(CellSpansTest, AMergedAreaIsOneSpanWhoseCellsAreNotLookedAtAgain)
{
    cell(1, {{kPropHorizontalAlignment, kLeft}}, u"merged text");
    // The rectangle is given as row, column, row, column: rows 0 to 1 and columns 1 to 3. The span
    // expected below names columns first.
    document->mergeCells(AreaRef::makeRect(0, 1, 1, 3, defaultSet()));
    EXPECT_EQ(spans(), (Spans{{1, 0, 3, 1, 1, 0}}));
    // findSpan returns the span's index in the grid, or -1 for none. All six merged cells answer
    // 0, including those in row 1, which hold no text themselves.
    for (int32_t row = 0; row <= 1; ++row)
        for (int32_t column = 1; column <= 3; ++column) EXPECT_EQ(ods::findSpan(sheet.grid, row, column), 0);
    // Column 4 is empty, but the left-aligned text does not run on past its merged area.
    EXPECT_EQ(ods::findSpan(sheet.grid, 0, 4), -1);
    EXPECT_EQ(ods::findSpan(sheet.grid, 2, 1), -1);
}

}  // namespace
}  // namespace tabra
