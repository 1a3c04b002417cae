// The compact document of fixtures: bands that fit are copied with their widths, wider bands are
// rearranged into lines of column groups with separator rows, and the expected layout follows
// from the minimal widths that the measuring context gives the fixture's texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/ColorContrast.h"
#include "layout/compact/CompactColors.h"
#include "layout/compact/CompactColumnHues.h"
#include "layout/compact/CompactDocumentBuilder.h"
#include "layout/compact/CompactTestSupport.h"
#include "model/PictureValueStub.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/CellArea.h"
#include "model/pool/PictureHolder.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra {
namespace {

using test::CompactDocumentTest;

constexpr uint32_t kSourceWidth = 200;

// Rows of the given number of columns whose texts all break into the same longest word "wxyz",
// so that every column has one minimal width: "wxyz-<row><column>".
std::u16string evenText(int32_t rows, int32_t columns)
{
    std::u16string text;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            if (column) text += u'\t';
            text += u"wxyz-" + core::utf8_to_utf16(std::to_string(row) + std::to_string(column));
        }
        text += u'\n';
    }
    return text;
}

std::string textsOf(int32_t row, int32_t first, int32_t last)
{
    std::string out;
    for (int32_t column = first; column <= last; ++column)
        out += (column == first ? " " : "\t") + std::string("wxyz-") + std::to_string(row) + std::to_string(column);
    return out;
}

std::string widthsOf(const std::vector<int32_t>& widths)
{
    std::string out = std::to_string(widths.size()) + " |";
    for (const int32_t width : widths) out += " " + std::to_string(width);
    return out + " |";
}

core::ComPtr<ITabraDocument> compact(ITabraDocument& source, int32_t width, int32_t mode)
{
    return CompactDocumentBuilder(&source, width, mode).build();
}

TEST_F(CompactDocumentTest, BandsThatFitAreCopiedWithNewColumnSetsAndTheirWidths)
{
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(3, 6).c_str(), 6, kSourceWidth);
    for (const int32_t mode : {0, 1, 2, 3}) {
        const core::ComPtr<ITabraDocument> result = compact(*source, 6 * kSourceWidth, mode);
        ASSERT_TRUE(result);
        EXPECT_EQ(dump(*result), dump(*source)) << mode;
        const GUID set = result->getColumnSetOfRow(0)->getUuid();
        EXPECT_NE(set, GUID{});
        EXPECT_NE(set, source->getColumnSetOfRow(0)->getUuid());
        // The text placement of every copied cell.
        CellFormat format;
        result->getEffectiveCellFormat(2, 5, format, false, false);
        uint32_t placement = 0;
        EXPECT_TRUE(format.getProperty(kPropTextPlacement, placement));
        EXPECT_EQ(placement, CompactDocumentBuilder::kPlacedTextPlacement);
    }
}

TEST_F(CompactDocumentTest, AWideBandIsLaidOutInLinesWithASeparatorBelowEachRow)
{
    // Six columns of minimal width m in a width of 4m: two lines of three (-m² - m²) beat any other
    // breaking.
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(2, 6).c_str(), 6, kSourceWidth);
    const int32_t m = measuredWidth(*source, u"wxyz");
    ASSERT_GT(m, 0);
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    const std::string line = widthsOf({m, m, m});
    const std::string separator = widthsOf({3 * m}) + " ";
    const std::vector<std::string> expected = {
        line + textsOf(0, 0, 2), line + textsOf(0, 3, 5), separator,
        line + textsOf(1, 0, 2), line + textsOf(1, 3, 5), separator,
    };
    EXPECT_EQ(dump(*result), expected);
    for (const int32_t row : {2, 5}) {
        EXPECT_EQ(result->getRowHeight(row), static_cast<int32_t>(CompactDocumentBuilder::kSeparatorHeight));
        CellFormat format;
        result->getEffectiveCellFormat(row, 0, format, false, false);
        uint32_t color = 0;
        ASSERT_TRUE(format.getProperty(kPropBackColor, color));
        EXPECT_EQ(result->getColor(static_cast<int32_t>(color)), core::Color::fromRgb(CompactDocumentBuilder::kSeparatorColor));
    }
    // The lines have column sets of their own.
    EXPECT_NE(result->getColumnSetOfRow(0), result->getColumnSetOfRow(1));
    EXPECT_EQ(result->getColumnSetOfRow(0), result->getColumnSetOfRow(3));
}

TEST_F(CompactDocumentTest, TheWidthUseDecidesHowShortLinesAreWidened)
{
    // Five columns of m in 4m: lines of three and of two; only ReduceToMinimumOnExcess (and the
    // automatic use, which is the same) widens the short line to the widest one.
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(1, 5).c_str(), 5, kSourceWidth);
    const int32_t m = measuredWidth(*source, u"wxyz");
    const struct {
        int32_t mode;
        std::vector<int32_t> secondLine;
    } cases[] = {{0, {2 * m, m}}, {1, {m, m}}, {2, {2 * m, m}}, {3, {m, m}}};
    for (const auto& c : cases) {
        const std::vector<std::string> rows = dump(*compact(*source, 4 * m, c.mode));
        ASSERT_EQ(rows.size(), 3u) << c.mode;
        EXPECT_EQ(rows[0], widthsOf({m, m, m}) + textsOf(0, 0, 2)) << c.mode;
        EXPECT_EQ(rows[1], widthsOf(c.secondLine) + textsOf(0, 3, 4)) << c.mode;
    }
}

TEST_F(CompactDocumentTest, FrozenRowsEndWhereTheirLastRowLanded)
{
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(3, 6).c_str(), 6, kSourceWidth);
    ViewSettings view;
    source->getViewSettings(view);
    view.fixedRow = 1;
    source->setViewSettings(view);
    const int32_t m = measuredWidth(*source, u"wxyz");
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    result->getViewSettings(view);
    EXPECT_EQ(view.fixedRow, 2);
    EXPECT_EQ(result->getUsedRowCount(), 9);
}

TEST_F(CompactDocumentTest, ARowWithATallMergedAreaGivesBlocksOfItsHeight)
{
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(3, 6).c_str(), 6, kSourceWidth);
    source->mergeCells(AreaRef::makeRect(0, 0, 2, 0, source->getDefaultColumnSet()));
    const int32_t m = measuredWidth(*source, u"wxyz");
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    // Two lines of three rows each, then one separator.
    EXPECT_EQ(result->getUsedRowCount(), 7);
    core::Rect merged;
    ASSERT_TRUE(result->findMergedAreaAtCell(1, 0, merged));
    EXPECT_EQ(merged, (core::Rect{0, 0, 0, 2}));
    EXPECT_EQ(textAt(*result, 0, 0), u"wxyz-00");
    EXPECT_EQ(textAt(*result, 2, 1), u"wxyz-21");
    EXPECT_EQ(textAt(*result, 5, 2), u"wxyz-25");
}

TEST_F(CompactDocumentTest, AGroupThatCannotFitMakesNoReductionAPlainCopy)
{
    // A heading over columns 0..9 of eleven binds ten columns of m; split in its middle it still
    // needs 5m, more than 4m. A group of five columns under a heading fits once split.
    const struct {
        int32_t columns;
        int32_t headingLast;
        bool plainCopy;
    } cases[] = {{11, 9, true}, {6, 4, false}};
    for (const auto& c : cases) {
        const core::ComPtr<ITabraDocument> source = documentOf(evenText(2, c.columns).c_str(), c.columns, kSourceWidth);
        source->mergeCells(AreaRef::makeRect(0, 0, 0, c.headingLast, source->getDefaultColumnSet()));
        source->groupArea(AreaRef(0, 1, nullptr), false, 0);
        const int32_t m = measuredWidth(*source, u"wxyz");
        const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 3);
        EXPECT_EQ(dump(*result) == dump(*source), c.plainCopy) << c.columns;
        if (!c.plainCopy) continue;
        // The copy has groups of its own.
        ASSERT_EQ(result->getRowGroups().size(), 1u);
        EXPECT_NE(result->getRowGroups().nodes()[0].get(), source->getRowGroups().nodes()[0].get());
        EXPECT_EQ(result->getRowGroups().nodes()[0]->end, 1);
        core::Rect merged;
        ASSERT_TRUE(result->findMergedAreaAtCell(0, 3, merged));
        EXPECT_EQ(merged, (core::Rect{0, 0, c.headingLast, 0}));
        // Any other width use rearranges the band.
        EXPECT_NE(dump(*compact(*source, 4 * m, 2)), dump(*source));
    }
}

TEST_F(CompactDocumentTest, TheGroupStartingALaterLineTakesTheIndentOfTheRowsFirstCell)
{
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(1, 6).c_str(), 6, kSourceWidth);
    CellFormat indented;
    indented.setProperty(kPropIndent, 2);
    const ContentRecord none;
    source->applyFormatToArea(AreaRef::makeRect(0, 0, 0, 0, source->getDefaultColumnSet()), FormatPairView(&none, &indented),
                              propertyBit(kPropIndent), false, false);
    const int32_t m = measuredWidth(*source, u"wxyz");
    // The indent widens the first column: the breaking follows from the measured widths.
    const std::vector<int32_t> widths = {measuredWidth(*source, u"wxyz", 2), m, m, m, m, m};
    const auto breaking = OptimalPartitionBuilder::evaluateCombination(widths, 4 * m);
    ASSERT_EQ(breaking.breaks.size(), 1u);
    const int32_t second = breaking.breaks[0];
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    const auto indentAt = [&](int32_t row, int32_t column) {
        CellFormat format;
        result->getEffectiveCellFormat(row, column, format, false, false);
        uint32_t indent = 0;
        format.getProperty(kPropIndent, indent);
        return indent;
    };
    EXPECT_EQ(indentAt(0, 0), 2u);
    for (int32_t column = 1; column < second; ++column) EXPECT_EQ(indentAt(0, column), 0u) << column;
    // Only the group that starts the line takes the row's indent.
    for (int32_t column = second; column < 6; ++column) {
        EXPECT_EQ(textAt(*result, 1, column - second), core::utf8_to_utf16("wxyz-0" + std::to_string(column)));
        EXPECT_EQ(indentAt(1, column - second), column == second ? 2u : 0u) << column;
    }
}

TEST_F(CompactDocumentTest, GroupsFollowTheirRowsAndColumnsToWhereTheyLanded)
{
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(2, 6).c_str(), 6, kSourceWidth);
    source->groupArea(AreaRef(0, 1, nullptr), false, 0);
    source->groupArea(AreaRef::makeColumns(3, 5, source->getDefaultColumnSet()), true, 0);
    ASSERT_EQ(source->getRowGroups().size(), 1u);
    ASSERT_EQ(source->getColumnGroups().size(), 1u);
    source->collapseGroup(false, 0, false);
    const int32_t m = measuredWidth(*source, u"wxyz");
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    // Both source rows and the separators below them.
    ASSERT_EQ(result->getRowGroups().size(), 1u);
    EXPECT_EQ(result->getRowGroups().nodes()[0]->begin, 0);
    EXPECT_EQ(result->getRowGroups().nodes()[0]->end, 5);
    // Collapsed in the source, collapsed in the result: the separator rows are hidden with it.
    EXPECT_TRUE(result->isGroupCollapsed(false, 0));
    EXPECT_TRUE(result->isRowHidden(2));
    EXPECT_TRUE(result->isRowHidden(5));
    EXPECT_FALSE(result->isGroupCollapsed(true, 0));
    // Columns 3..5 went to the second line, to its columns 0..2.
    ASSERT_EQ(result->getColumnGroups().size(), 1u);
    const GroupNode& columns = *result->getColumnGroups().nodes()[0];
    EXPECT_EQ(columns.begin, 0);
    EXPECT_EQ(columns.end, 2);
    EXPECT_EQ(columns.columnSet, result->getColumnSetOfRow(1));
}

TEST_F(CompactDocumentTest, ALineWiderThanTheWidthIsNarrowedOnlyWhenAlwaysReducing)
{
    // Ten columns under a heading need 5m even when split; the eleventh goes on a line of its own.
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(2, 11).c_str(), 11, kSourceWidth);
    source->mergeCells(AreaRef::makeRect(0, 0, 0, 9, source->getDefaultColumnSet()));
    const int32_t m = measuredWidth(*source, u"wxyz");
    const struct {
        int32_t mode;
        std::vector<int32_t> splitLine;
        std::vector<int32_t> lastLine;
    } cases[] = {
        // The last column gives up what the line has beyond 4m.
        {1, {m, m, m, m, 0}, {m}},
        // Short lines grow to the widest line.
        {2, {m, m, m, m, m}, {5 * m}},
    };
    for (const auto& c : cases) {
        const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, c.mode);
        // The heading row: its split line in two rows, then the eleventh column, then a separator.
        ASSERT_GE(result->getUsedRowCount(), 4) << c.mode;
        EXPECT_EQ(dump(*result)[0].substr(0, widthsOf(c.splitLine).size()), widthsOf(c.splitLine)) << c.mode;
        EXPECT_EQ(dump(*result)[2].substr(0, widthsOf(c.lastLine).size()), widthsOf(c.lastLine)) << c.mode;
        EXPECT_EQ(textAt(*result, 2, 0), u"wxyz-010") << c.mode;
    }
}

TEST_F(CompactDocumentTest, PicturesBesideTextsGoAboveOrBelowThem)
{
    process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(1, 6).c_str(), 6, kSourceWidth);
    const uint32_t picture = source->addPictureFromValue(test::pictureValueOf(core::Y4Picture::fromUrl(u"file:///p.png")));
    ASSERT_NE(picture, 0u);
    // Columns 3, 4 and 5 go to the second line: a stretched picture, one at the left, one at the right.
    const struct {
        int32_t column;
        uint32_t sizeMode;
        uint32_t horizontal;
        uint32_t vertical;
        uint32_t textPosition;
    } cases[] = {
        {3, kSizeModeStretch, kAlignLeft, kAlignBottom, kTextPositionFromAlignment},
        {4, kSizeModeFit, kAlignLeft, kAlignTop, kTextBelow},
        {5, kSizeModeFit, kAlignRight, kAlignBottom, kTextAbove},
    };
    for (const auto& c : cases) {
        CellFormat format;
        format.setProperty(kPropPicIndex, picture);
        format.setProperty(kPropPictureSizeMode, c.sizeMode);
        format.setProperty(kPropPicHorizontalAlignment, c.horizontal);
        const ContentRecord none;
        source->applyFormatToArea(AreaRef::makeRect(0, c.column, 0, c.column, source->getDefaultColumnSet()),
                                  FormatPairView(&none, &format),
                                  propertyBit(kPropPicIndex) | propertyBit(kPropPictureSizeMode) |
                                      propertyBit(kPropPicHorizontalAlignment),
                                  false, false);
    }
    const int32_t m = measuredWidth(*source, u"wxyz");
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    for (const auto& c : cases) {
        CellFormat format;
        result->getEffectiveCellFormat(1, c.column - 3, format, false, false);
        uint32_t vertical = kAlignBottom;
        uint32_t position = kTextPositionFromAlignment;
        format.getProperty(kPropPicVerticalAlignment, vertical);
        format.getProperty(kPropTextPosition, position);
        EXPECT_TRUE(format.hasProperty(kPropPicIndex)) << c.column;
        EXPECT_EQ(vertical, c.vertical) << c.column;
        EXPECT_EQ(position, c.textPosition) << c.column;
    }
}

TEST_F(CompactDocumentTest, ADrawingHoldsItsColumnsAndRowsTogether)
{
    process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(2, 6).c_str(), 6, kSourceWidth);
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kRectangleDrawing);
    drawing->setAnchor(CellArea{{1, 0, 0, 0}, {2, 1, 0, 0}});
    source->insertDrawing(drawing.get(), nullptr, true);
    OptimalPartitionBuilder search(source.get(), 100);
    const OptimalPartitionBuilder::Groups groups = search.buildColumnsTree(core::Rect{0, 0, 5, 1});
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[1]->first, 1);
    EXPECT_EQ(groups[1]->last, 2);
    EXPECT_TRUE(groups[1]->hasDrawings);

    // Widths m, 2m, m, m, m in 4m: lines of 3m and 3m. Both rows make one block, as the drawing
    // reaches the second row.
    const int32_t m = measuredWidth(*source, u"wxyz");
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    EXPECT_EQ(result->getUsedRowCount(), 5);
    ASSERT_EQ(result->getDrawings().size(), 1u);
    const CellArea anchor = result->getDrawings().front()->getAnchor();
    EXPECT_EQ(anchor.first, (CellCorner{1, 0, 0, 0}));
    EXPECT_EQ(anchor.second, (CellCorner{2, 1, 0, 0}));
    EXPECT_EQ(textAt(*result, 1, 2), u"wxyz-12");
    EXPECT_EQ(textAt(*result, 3, 0), u"wxyz-13");
    EXPECT_EQ(textAt(*result, 2, 2), u"wxyz-05");

    // Over the whole width the drawing leaves one group with nothing to choose: one line.
    drawing->setAnchor(CellArea{{0, 0, 0, 0}, {5, 0, 0, 0}});
    source->invalidateDrawingIndex();
    const OptimalPartitionBuilder::Groups whole = search.buildColumnsTree(core::Rect{0, 0, 5, 1});
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_TRUE(whole[0]->hasDrawings);
    EXPECT_EQ(OptimalPartitionBuilder::listOptions(*whole[0]), std::vector<int32_t>{-1});
    const core::ComPtr<ITabraDocument> oneLine = compact(*source, 4 * m, 2);
    EXPECT_EQ(oneLine->getUsedRowCount(), 2);
    EXPECT_EQ(oneLine->getColumnCountOfRow(0), 6u);
}

TEST_F(CompactDocumentTest, CellsReachTheEdgesOfTheirSplitGroupAndOfTheirLine)
{
    // A heading over columns 0..4 of six in 4m splits before column 2 (the first of the two equal
    // splits): columns 0..1 above 2..4, column 5 beside them.
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(2, 6).c_str(), 6, kSourceWidth);
    source->mergeCells(AreaRef::makeRect(0, 0, 0, 4, source->getDefaultColumnSet()));
    const int32_t m = measuredWidth(*source, u"wxyz");
    const core::ComPtr<ITabraDocument> result = compact(*source, 4 * m, 2);
    const struct {
        int32_t row;
        int32_t column;
        core::Rect merged;
    } cases[] = {
        // The heading on both lines of the group, each as wide as the group.
        {0, 0, {0, 0, 2, 0}},
        {1, 0, {0, 1, 2, 1}},
        // The group beside it reaches the bottom of the line.
        {0, 3, {3, 0, 3, 1}},
        // Below the separator: the last cell of the group's first line reaches the group's edge.
        {3, 1, {1, 3, 2, 3}},
        {3, 3, {3, 3, 3, 4}},
    };
    for (const auto& c : cases) {
        core::Rect merged;
        ASSERT_TRUE(result->findMergedAreaAtCell(c.row, c.column, merged)) << c.row << " " << c.column;
        EXPECT_EQ(merged, c.merged) << c.row << " " << c.column;
    }
    EXPECT_EQ(textAt(*result, 3, 1), u"wxyz-11");
    EXPECT_EQ(textAt(*result, 4, 2), u"wxyz-14");
    EXPECT_EQ(textAt(*result, 3, 3), u"wxyz-15");
}

TEST_F(CompactDocumentTest, RefusesWidthsAndModesOutsideTheirRange)
{
    const core::ComPtr<ITabraDocument> source = documentOf(evenText(1, 2).c_str(), 2, kSourceWidth);
    EXPECT_THROW(CompactDocumentBuilder(source.get(), -1, 0), core::IllegalArgumentException);
    EXPECT_THROW(CompactDocumentBuilder(source.get(), 100, 4), core::IllegalArgumentException);
    EXPECT_THROW(CompactDocumentBuilder(source.get(), 100, -1), core::IllegalArgumentException);
    EXPECT_FALSE(CompactDocumentBuilder(nullptr, 100, 0).build());
    // A band too wide to rearrange.
    const core::ComPtr<ITabraDocument> wide = documentOf(evenText(1, 2).c_str(), 2, kSourceWidth);
    wide->getDefaultColumnSet()->setColumnCount(CompactDocumentBuilder::kMaxRearrangedColumns + 1);
    EXPECT_THROW(compact(*wide, 100, 0), core::IllegalArgumentException);
    // No used rows give an empty result.
    const core::ComPtr<ITabraDocument> empty = test::newDocument();
    EXPECT_EQ(compact(*empty, 100, 0)->getUsedRowCount(), 0);
}


// ---- Text colours of rearranged bands -----------------------------------------------------------

// The text colour of the cell's own format.
std::optional<uint32_t> ownTextColor(ITabraDocument& document, int32_t row, int32_t column)
{
    FormatPairView cell;
    uint32_t index = 0;
    if (!document.findCell(row, column, cell) || !cell.second() || !cell.second()->getProperty(kPropTextColor, index))
        return std::nullopt;
    return document.getColor(static_cast<int32_t>(index)).rgb();
}

void setCellColor(ITabraDocument& document, int32_t row, int32_t column, int property, uint32_t rgb)
{
    CellFormat format;
    format.setProperty(property, static_cast<uint32_t>(document.addColor(core::Color::fromRgb(rgb))));
    const ContentRecord content;
    document.applyFormatToArea(AreaRef::makeRect(row, column, row, column, document.getColumnSetOfRow(row)),
                               FormatPairView(&content, &format), propertyBit(property), false, false);
}

// The colour a text of the hue gets on the background.
uint32_t hueText(int32_t hue, uint32_t back)
{
    return core::adjust_fore_color(back, hsvToRgb(hue, CompactColumnHues::kSaturation, CompactColumnHues::kValue),
                                   CompactDocumentBuilder::kTextContrast);
}

class CompactTextColorTest : public CompactDocumentTest {
protected:
    void SetUp() override
    {
        CompactDocumentTest::SetUp();
        source = documentOf(evenText(2, 6).c_str(), 6, kSourceWidth);
        m = measuredWidth(*source, u"wxyz");
        core::Color back;
        source->getDefaultBackColor(back);
        ASSERT_EQ(back, core::Color::fromRgb(kWhite));
    }
    // Six columns on two lines of three (targets 0, 1, 2, 0, 1, 2), a separator below each source
    // row: source row r, column c lands at row 3r + c / 3, column c % 3.
    core::ComPtr<ITabraDocument> rearranged() { return compact(*source, 4 * m, 2); }
    static int32_t rowOf(int32_t row, int32_t column) { return 3 * row + column / 3; }

    static constexpr uint32_t kWhite = 0xFFFFFF;
    core::ComPtr<ITabraDocument> source;
    int32_t m = 0;
};

TEST_F(CompactTextColorTest, EachColumnOfARearrangedBandGetsItsOwnHue)
{
    const core::ComPtr<ITabraDocument> result = rearranged();
    // The columns sharing a target column take the next hues: 0, 43, 86, then 129, 172, 215.
    const int32_t hues[] = {0, 43, 86, 129, 172, 215};
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 6; ++column) {
            const std::optional<uint32_t> color = ownTextColor(*result, rowOf(row, column), column % 3);
            ASSERT_TRUE(color) << row << "," << column;
            EXPECT_EQ(*color, hueText(hues[column], kWhite)) << row << "," << column;
            EXPECT_GE(core::contrast_ratio(*color, kWhite), CompactDocumentBuilder::kTextContrast);
        }
    // Separator rows have no text to colour.
    EXPECT_FALSE(ownTextColor(*result, 2, 0));
}

TEST_F(CompactTextColorTest, AnOwnTextColourStaysAndMovesTheHuesOffItsOwn)
{
    // The first hue's own colour is too close to itself: column 0 takes the next, and every later
    // column moves on by one with it.
    const uint32_t firstHue = hsvToRgb(0, CompactColumnHues::kSaturation, CompactColumnHues::kValue);
    setCellColor(*source, 0, 0, kPropTextColor, firstHue);
    const core::ComPtr<ITabraDocument> result = rearranged();
    EXPECT_EQ(ownTextColor(*result, 0, 0), firstHue);
    const int32_t hues[] = {43, 86, 129, 172, 215, 258};
    for (int32_t column = 0; column < 6; ++column)
        EXPECT_EQ(ownTextColor(*result, rowOf(1, column), column % 3), hueText(hues[column], kWhite)) << column;
}

TEST_F(CompactTextColorTest, ATextOnADarkBackgroundIsLightenedUntilReadable)
{
    setCellColor(*source, 1, 1, kPropBackColor, 0x000000);
    const core::ComPtr<ITabraDocument> result = rearranged();
    const std::optional<uint32_t> color = ownTextColor(*result, rowOf(1, 1), 1);
    ASSERT_TRUE(color);
    EXPECT_EQ(*color, hueText(43, 0x000000));
    EXPECT_NE(*color, hueText(43, kWhite));
    EXPECT_GE(core::contrast_ratio(*color, 0x000000), CompactDocumentBuilder::kTextContrast);
}

TEST_F(CompactTextColorTest, BandsThatFitKeepTheirTextColours)
{
    const core::ComPtr<ITabraDocument> result = compact(*source, 6 * kSourceWidth, 2);
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 6; ++column) EXPECT_FALSE(ownTextColor(*result, row, column)) << row << "," << column;
}

}  // namespace
}  // namespace tabra
