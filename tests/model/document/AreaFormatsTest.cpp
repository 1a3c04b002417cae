// Formats, fonts and border frames applied to areas of every kind, read back as the effective
// format of the cells; and the page flags of rows and columns.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Font.h"
#include "core/Stream.h"
#include "core/Value.h"
#include "model/ColumnSetTestDocument.h"
#include "model/RecordingAttachedView.h"
#include "model/content/FormatPairView.h"
#include "model/sheet/EditLimits.h"

namespace tabra {
namespace {

using test::formatWith;

// Drives a sheet document through edits of whole areas and reads the result back cell by cell. The
// fixture's helpers wrap a format and a property mask into one edit call, then answer either the
// effective format, which exists even where no cell does, or the cell's own stored format. Many
// tests check both, because an area edit may land in the default format, in row or column entries,
// or in cells it creates. Later tests cover fonts, outlines and text conversion, and a derived
// fixture covers page flags kept in row and column entries. Tests that need a fresh or special
// document replace the fixture's one before they add cells.
constexpr uint64_t kBackColorBit = propertyBit(kPropBackColor);

// The helpers work on the inherited document member, so a test that assigns a new document to it
// redirects them all; row, column and format pointers taken earlier belong to the old document.
class AreaFormatsTest : public test::ColumnSetFixture {
protected:
    // The effective value of the property at the cell, or nothing.
    std::optional<uint32_t> effective(int32_t row, int32_t column, int property)
    {
        // An absent property becomes nullopt rather than zero, so a test can tell a removed
        // property from one stored as 0.
        CellFormat out;
        document->getEffectiveCellFormat(row, column, out, false, false);
        uint32_t value = 0;
        if (!out.getProperty(property, value)) return std::nullopt;
        return value;
    }
    void apply(const AreaRef& area, const CellFormat& source, uint64_t mask, bool fillOnly = false)
    {
        // The null content half means that only format properties can be applied through this
        // helper; a test that also copies content has to call applyFormatToArea itself.
        document->applyFormatToArea(area, FormatPairView(nullptr, &source), mask, fillOnly, false);
    }
    void setCellFormat(int32_t row, int32_t column, const CellFormat& format)
    {
        // The reference is bound to the stored cell by getOrAddCell, so the assignment replaces
        // that cell's whole format and leaves its content alone. applyRecordFormat comes last
        // because it hands the changed record back to the document.
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.format() = format;
        document->applyRecordFormat(cell);
    }
    // The cell's own format, or nothing when the cell does not exist.
    std::optional<CellFormat> cellFormat(int32_t row, int32_t column)
    {
        // Returns a copy, so the result stays usable after later edits. A cell that merely
        // inherits a colour from its row or column yields nullopt here although effective()
        // reports the colour.
        FormatPairView cell;
        if (!document->findCell(row, column, cell)) return std::nullopt;
        return *cell.second();
    }
    static AreaRef rectangle(int32_t top, int32_t left, int32_t bottom, int32_t right, ColumnSet* set = nullptr)
    {
        // The corners are passed on as given, without sorting, which lets a test hand over a
        // bottom that lies above the top.
        return AreaRef::makeRect(top, left, bottom, right, AreaOwner(set));
    }
};

TEST_F(AreaFormatsTest, EveryAreaKindReachesItsCells)
{
    // Reached and existing cells are listed apart because a cell can show a format without being
    // stored, and be stored without being in the area.
    struct Case {
        const char* what;
        AreaRef area;
        // Cells of the 4 x 4 probe grid (row * 4 + column) whose effective backColor becomes 5.
        std::vector<int> reached;
        // Cells that exist afterwards.
        std::vector<int> existing;
    };
    // In the columns case, column 1 covers cells 1, 5, 9 and 13. Rows 0 to 2 exist, so cells 1, 5
    // and 9 are created beside the diagonal 0, 5, 10; row 3 does not exist, so cell 13 shows the
    // colour through the column format alone. The rectangle creates its missing cells 1 and 4,
    // while the rows and whole-document cases create none.
    const Case cases[] = {
        {"whole document", AreaRef(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {0, 5, 10}},
        {"rows", rows(1, 2), {4, 5, 6, 7, 8, 9, 10, 11}, {0, 5, 10}},
        {"columns", columns(1, 1, nullptr), {1, 5, 9, 13}, {0, 1, 5, 9, 10}},
        {"rectangle", rectangle(0, 0, 1, 1), {0, 1, 4, 5}, {0, 1, 4, 5, 10}},
        {"rectangle bounds in either order", rectangle(1, 1, 0, 0), {0, 1, 4, 5}, {0, 1, 4, 5, 10}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty document, since formats left by the previous area would
        // count as reached cells.
        document = test::newDocument();
        // Cells on the diagonal of rows 0 to 2; row 3 does not exist.
        for (int i = 0; i < 3; ++i) addCell(i, i);
        apply(c.area, formatWith(kPropBackColor, 5), kBackColorBit);
        // Probes the whole grid, so a cell wrongly touched fails as surely as one missed. Cell 6,
        // for example, is row 1, column 2.
        for (int cell = 0; cell < 16; ++cell) {
            const int32_t row = cell / 4;
            const int32_t column = cell % 4;
            const bool reached = std::find(c.reached.begin(), c.reached.end(), cell) != c.reached.end();
            EXPECT_EQ(effective(row, column, kPropBackColor), reached ? std::optional<uint32_t>(5) : std::nullopt)
                << c.what << " cell " << row << "," << column;
            const bool exists = std::find(c.existing.begin(), c.existing.end(), cell) != c.existing.end();
            EXPECT_EQ(cellFormat(row, column).has_value(), exists) << c.what << " cell " << row << "," << column;
        }
    }
}

// Runs three edits in sequence on one cell with colour 3 and one without. Each step relies on the
// state the step before left behind.
TEST_F(AreaFormatsTest, SelectedPropertyMissingFromTheSourceIsRemovedUnlessFillOnly)
{
    setCellFormat(0, 0, formatWith(kPropBackColor, 3));
    addCell(0, 1);
    const CellFormat empty;
    // With fillOnly, a property that the source lacks removes nothing, so the 3 survives and the
    // second cell stays without a colour.
    apply(rectangle(0, 0, 0, 1), empty, kBackColorBit, true);
    EXPECT_EQ(effective(0, 0, kPropBackColor), 3u);
    EXPECT_EQ(effective(0, 1, kPropBackColor), std::nullopt);

    // fillOnly writes only where the property is absent: the 3 is kept and the empty cell takes 9.
    apply(rectangle(0, 0, 0, 1), formatWith(kPropBackColor, 9), kBackColorBit, true);
    EXPECT_EQ(effective(0, 0, kPropBackColor), 3u);
    EXPECT_EQ(effective(0, 1, kPropBackColor), 9u);

    // Without fillOnly the mask decides: the bit is selected and the source has no value, so the
    // colour is removed from both cells, including the 9 just filled in.
    apply(rectangle(0, 0, 0, 1), empty, kBackColorBit);
    EXPECT_EQ(effective(0, 0, kPropBackColor), std::nullopt);
    EXPECT_EQ(effective(0, 1, kPropBackColor), std::nullopt);
}

// The source carries both colours but the mask names only the text colour, so the 9 must not
// replace the background 3.
TEST_F(AreaFormatsTest, UnselectedPropertiesStay)
{
    CellFormat own = formatWith(kPropBackColor, 3);
    own.setProperty(kPropTextColor, 4);
    setCellFormat(0, 0, own);
    CellFormat source = formatWith(kPropTextColor, 8);
    source.setProperty(kPropBackColor, 9);
    apply(rectangle(0, 0, 0, 0), source, propertyBit(kPropTextColor));
    EXPECT_EQ(effective(0, 0, kPropBackColor), 3u);
    EXPECT_EQ(effective(0, 0, kPropTextColor), 8u);
}

// Only row 4 exists beforehand, with one cell. Rows 3 and 5 have to come into being without cells,
// which raises the used row count to 6, the last index 5 plus one.
TEST_F(AreaFormatsTest, RowsAreaMakesItsRowsAndChangesOnlyExistingCells)
{
    addCell(4, 2);
    apply(rows(3, 5), formatWith(kPropBackColor, 5), kBackColorBit);
    for (int32_t row = 3; row <= 5; ++row) {
        int64_t* index = nullptr;
        ASSERT_TRUE(document->findRow(row, index)) << row;
        // A row's index entry packs its properties into one 64-bit integer, which propertyOf
        // unpacks; the cast gives it the unsigned form it reads.
        EXPECT_EQ(propertyOf(static_cast<uint64_t>(*index), kPropBackColor), 5) << row;
        CellVector* cells = nullptr;
        EXPECT_TRUE(document->getRowCells(row, cells)) << row;
    }
    EXPECT_EQ(cellFormat(4, 2)->storedValue(kPropBackColor), 5u);
    EXPECT_FALSE(cellFormat(3, 0).has_value());
    EXPECT_EQ(document->getUsedRowCount(), 6);
}

// Rows 0 and 2 exist, but only row 2 belongs to the set being formatted. That separates a row of
// another set, an existing row of this set, and row 3, which is in the set but not yet made.
TEST_F(AreaFormatsTest, ColumnsAreaChangesOnlyItsColumnSet)
{
    addCell(0, 0);
    addCell(2, 0);
    core::ComPtr<ColumnSet> own = setOfRows(2, 3);
    apply(columns(1, 1, own.get()), formatWith(kPropBackColor, 5), kBackColorBit);
    const CellFormat* format = nullptr;
    // The format is stored under the set and the column index together, so the same index under
    // the null set must still find nothing.
    EXPECT_TRUE(document->findColumnFormat(own.get(), 1, format));
    EXPECT_FALSE(document->findColumnFormat(nullptr, 1, format));
    // The existing row of the set gets the cell; a row of another set, or one that does not exist, none.
    ASSERT_TRUE(cellFormat(2, 1).has_value());
    EXPECT_EQ(cellFormat(2, 1)->storedValue(kPropBackColor), 5u);
    EXPECT_FALSE(cellFormat(0, 1).has_value());
    EXPECT_FALSE(cellFormat(3, 1).has_value());
    // Row 3 has no cell to carry the colour, so the 5 can come only from the set's column format.
    EXPECT_EQ(effective(3, 1, kPropBackColor), 5u);
    EXPECT_EQ(effective(0, 1, kPropBackColor), std::nullopt);
}

// Column 2 and row 1 receive sizes of their own first, since the edit has to overwrite existing
// entries as well as the defaults.
TEST_F(AreaFormatsTest, SizesOnTheWholeDocumentGoToDefaultColumnsAndRowsButNoCell)
{
    setColumnWidth(nullptr, 2, 30);
    setRowHeight(1, 20);
    addCell(1, 1);
    CellFormat sizes = formatWith(kPropHeight, 40);
    sizes.setProperty(kPropWidth, 80);
    sizes.setProperty(kPropBackColor, 5);
    apply(AreaRef(), sizes, propertyBit(kPropHeight) | propertyBit(kPropWidth) | kBackColorBit);

    const CellFormat& defaults = document->getDefaultFormatRecord();
    EXPECT_TRUE(defaults.hasProperty(kPropHeight));
    EXPECT_TRUE(defaults.hasProperty(kPropWidth));
    int64_t* entry = nullptr;
    ASSERT_TRUE(document->findColumnEntry(nullptr, 2, entry));
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(*entry), kPropWidth), 80);
    // propertyOf answers -1 for a property that the entry does not hold: a column takes the width
    // and not the height.
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(*entry), kPropHeight), -1);
    int64_t* row = nullptr;
    ASSERT_TRUE(document->findRow(1, row));
    // On the whole document an existing row takes both sizes, 40 and 80; a row touched by a
    // rectangle takes the height only.
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(*row), kPropHeight), 40);
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(*row), kPropWidth), 80);
    const CellFormat cell = *cellFormat(1, 1);
    EXPECT_FALSE(cell.hasProperty(kPropHeight));
    EXPECT_FALSE(cell.hasProperty(kPropWidth));
    EXPECT_EQ(cell.storedValue(kPropBackColor), 5u);
}

// The rectangle covers one row and two columns, none of which exist. The edit makes the row and
// column entries but no cells, because with sizes alone selected there is nothing for a cell to
// hold.
TEST_F(AreaFormatsTest, SizesOnARectangleGoToItsRowsAndColumns)
{
    CellFormat sizes = formatWith(kPropHeight, 40);
    sizes.setProperty(kPropWidth, 80);
    apply(rectangle(2, 3, 2, 4), sizes, propertyBit(kPropHeight) | propertyBit(kPropWidth));
    int64_t* row = nullptr;
    ASSERT_TRUE(document->findRow(2, row));
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(*row), kPropHeight), 40);
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(*row), kPropWidth), -1);
    for (int32_t column : {3, 4}) {
        int64_t* entry = nullptr;
        ASSERT_TRUE(document->findColumnEntry(nullptr, column, entry)) << column;
        EXPECT_EQ(propertyOf(static_cast<uint64_t>(*entry), kPropWidth), 80) << column;
        EXPECT_EQ(propertyOf(static_cast<uint64_t>(*entry), kPropHeight), -1) << column;
    }
    EXPECT_FALSE(cellFormat(2, 3).has_value());
}

// Both cells start with the same control, but only the second already has control type 2. The edit
// changes the type of the first and so drops its control; for the second nothing changes and the
// control stays.
TEST_F(AreaFormatsTest, ChangedControlTypeDropsTheCellsControl)
{
    ContentRecord content;
    content.setControl(core::create_memory_stream({'c', 't', 'l'}).get());
    document->setCellContent(0, 0, content);
    document->setCellContent(0, 1, content);
    setCellFormat(0, 1, formatWith(kPropControlType, 2));
    apply(rectangle(0, 0, 0, 1), formatWith(kPropControlType, 2), propertyBit(kPropControlType));
    FormatPairView cell;
    ASSERT_TRUE(document->findCell(0, 0, cell));
    EXPECT_FALSE(cell.first()->hasProperty(ContentRecord::kControl));
    ASSERT_TRUE(document->findCell(0, 1, cell));
    EXPECT_TRUE(cell.first()->hasProperty(ContentRecord::kControl));
}

TEST_F(AreaFormatsTest, ContentBitsReachCellsButNotThoseOfColumnsAreas)
{
    ContentRecord content;
    content.setValue(core::Value(core::Numeric(7)));
    const CellFormat format = formatWith(kPropBackColor, 5);
    // Content bits share the 64-bit mask with the format properties and sit above them, hence the
    // shift. The widening to uint64_t must come before the shift, or high bits could be lost.
    const uint64_t valueBit = uint64_t{ContentRecord::bit(ContentRecord::kValue)} << kContentMaskShift;
    // The columns area fills cells only in rows that exist, so this cell gives it a target whose
    // value can be checked as untouched.
    addCell(0, 3);
    document->applyFormatToArea(rectangle(0, 0, 0, 1), FormatPairView(&content, &format), valueBit | kBackColorBit, false, false);
    document->applyFormatToArea(columns(3, 3, nullptr), FormatPairView(&content, &format), valueBit | kBackColorBit, false, false);
    FormatPairView cell;
    for (int32_t column : {0, 1}) {
        ASSERT_TRUE(document->findCell(0, column, cell)) << column;
        EXPECT_TRUE(cell.first()->hasProperty(ContentRecord::kValue)) << column;
    }
    ASSERT_TRUE(document->findCell(0, 3, cell));
    EXPECT_FALSE(cell.first()->hasProperty(ContentRecord::kValue));
    EXPECT_EQ(cell.second()->storedValue(kPropBackColor), 5u);
}

// Covers too many rows, a negative start, too many cells (10,000 by 10,000 is 100 million) and too
// many columns. The checks at the end show that the refusal came before any row was made or change
// recorded.
TEST_F(AreaFormatsTest, HugeAreasAreRefusedBeforeAnyChange)
{
    const CellFormat source = formatWith(kPropBackColor, 5);
    resetChanges();
    EXPECT_THROW(apply(rows(0, SheetDocument::kMaxRowIndex), source, kBackColorBit), core::IllegalArgumentException);
    EXPECT_THROW(apply(rows(-3, 2), source, kBackColorBit), core::IllegalArgumentException);
    EXPECT_THROW(apply(rectangle(0, 0, 9999, 9999), source, kBackColorBit), core::IllegalArgumentException);
    EXPECT_THROW(apply(columns(0, SheetDocument::kMaxColumnIndex, nullptr), source, kBackColorBit), core::IllegalArgumentException);
    EXPECT_THROW(document->applyFontToArea(rectangle(0, 0, 9999, 9999), core::Font(), core::kFontWeight),
                 core::IllegalArgumentException);
    EXPECT_EQ(document->getUsedRowCount(), 0);
    EXPECT_EQ(document->getChangeState(), 0u);
}

TEST_F(AreaFormatsTest, ColumnsAreaRefusesMoreCellsThanOneEditMakes)
{
    // Integer division rounds down, so one more row puts rows times columns above the cell limit.
    // With limits of 1000 cells and 300 lines, for instance, it gives 4 rows, and 4 times 300 is
    // 1200. The column count itself stays at the line limit, so the cell count is what exceeds.
    const int32_t rowsOfSet = static_cast<int32_t>(kMaxCellsPerEdit / kMaxLinesPerEdit) + 1;
    for (int32_t row = 0; row < rowsOfSet; ++row) addCell(row, 0);
    const AreaRef area = columns(0, static_cast<int32_t>(kMaxLinesPerEdit) - 1, nullptr);
    EXPECT_THROW(apply(area, formatWith(kPropBackColor, 5), kBackColorBit), core::IllegalArgumentException);
    EXPECT_THROW(document->applyFontToArea(area, core::Font(), core::kFontWeight), core::IllegalArgumentException);
    const CellFormat* format = nullptr;
    // The column format would be stored even without cells, so its absence shows that nothing was
    // applied before the exception.
    EXPECT_FALSE(document->findColumnFormat(nullptr, 0, format));
}

// Only the attributes named in the mask are taken from the given font; the rest comes from each
// target. The cell with its own font keeps that face and the other keeps the default face, while
// both become weight 700.
TEST_F(AreaFormatsTest, FontAttributesJoinEachTargetsOwnFont)
{
    core::Font face;
    face.setFaceName(u"Own Face");
    setCellFormat(1, 1, formatWith(kPropFont, static_cast<uint32_t>(document->addFont(face))));
    addCell(1, 2);
    core::Font bold;
    bold.setFaceName(u"Ignored Face");
    bold.logFont().weight = 700;
    document->applyFontToArea(rectangle(1, 1, 1, 2), bold, core::kFontWeight);
    for (int32_t column : {1, 2}) {
        core::Font out;
        document->getEffectiveCellFont(1, column, out);
        EXPECT_EQ(out.logFont().weight, 700) << column;
        EXPECT_EQ(out.faceName(), column == 1 ? u"Own Face" : core::Font().faceName()) << column;
    }
    const uint64_t before = static_cast<uint64_t>(document->getFonts().size());
    // An empty attribute mask changes nothing: no font joins the table and the default format
    // gains no font property.
    document->applyFontToArea(AreaRef(), bold, 0);
    EXPECT_EQ(document->getFonts().size(), before);
    EXPECT_FALSE(document->getDefaultFormatRecord().hasProperty(kPropFont));
}

TEST_F(AreaFormatsTest, FontOnRowsAndColumnsGoesToTheirFormats)
{
    core::Font italic;
    italic.logFont().italic = 1;
    document->applyFontToArea(rows(0, 0), italic, core::kFontItalic);
    document->applyFontToArea(columns(3, 3, nullptr), italic, core::kFontItalic);
    // Cell (5, 3) has no row, so its italic comes from the column format, while (5, 0) below lies
    // in neither area and stays upright.
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{5, 3}}) {
        core::Font out;
        document->getEffectiveCellFont(row, column, out);
        EXPECT_EQ(out.logFont().italic, 1) << row << "," << column;
    }
    core::Font plain;
    document->getEffectiveCellFont(5, 0, plain);
    EXPECT_EQ(plain.logFont().italic, 0);
}

// A 5 by 5 block gets all four borders with value 1, then rows 1 to 3 of columns 1 and 2 are
// outlined with a left border of 2 only. The two cases differ in what happens to the three sides
// the source lacks.
TEST_F(AreaFormatsTest, OutlineDrawsTheFrameAndRemovesSidesTheBordersLack)
{
    CellFormat all;
    for (int border : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder}) all.setProperty(border, 1);
    const uint64_t borderBits =
        propertyBit(kPropLeftBorder) | propertyBit(kPropTopBorder) | propertyBit(kPropRightBorder) | propertyBit(kPropBottomBorder);
    const CellFormat left = formatWith(kPropLeftBorder, 2);
    struct Case {
        const char* what;
        bool givenSidesOnly;
        std::optional<uint32_t> otherSides;
    };
    for (const Case& c : {Case{"other sides removed", false, std::nullopt}, Case{"given sides only", true, 1u}}) {
        document = test::newDocument();
        apply(rectangle(0, 0, 4, 4), all, borderBits);
        document->outlineArea(rectangle(1, 1, 3, 2), left, c.givenSidesOnly, false);
        for (int32_t row = 1; row <= 3; ++row) EXPECT_EQ(effective(row, 1, kPropLeftBorder), 2u) << c.what << row;
        // Column 2 is inside the frame, so its left border keeps the 1; only the outer edge of the
        // area is redrawn.
        EXPECT_EQ(effective(2, 2, kPropLeftBorder), 1u) << c.what;
        for (int32_t column = 1; column <= 2; ++column) {
            EXPECT_EQ(effective(1, column, kPropTopBorder), c.otherSides) << c.what << column;
            EXPECT_EQ(effective(3, column, kPropBottomBorder), c.otherSides) << c.what << column;
            EXPECT_EQ(effective(2, column, kPropTopBorder), 1u) << c.what << column;
        }
        for (int32_t row = 1; row <= 3; ++row) EXPECT_EQ(effective(row, 2, kPropRightBorder), c.otherSides) << c.what << row;
        // The cell above the frame keeps its bottom border even when the top border of the cell
        // below it is removed: each side belongs to its own cell.
        EXPECT_EQ(effective(0, 1, kPropBottomBorder), 1u) << c.what;
    }
}

// The probed cells do not exist, so the borders must come from row and column formats. Only the
// outer lines of the area carry them: row 2 of rows 2 to 4, and columns 1 and 3 of columns 1 to 3.
TEST_F(AreaFormatsTest, OutlineOfRowsAndColumnsUsesTheirFormats)
{
    const CellFormat top = formatWith(kPropTopBorder, 3);
    document->outlineArea(rows(2, 4), top, true, false);
    EXPECT_EQ(effective(2, 7, kPropTopBorder), 3u);
    EXPECT_EQ(effective(3, 7, kPropTopBorder), std::nullopt);
    CellFormat sides = formatWith(kPropLeftBorder, 4);
    sides.setProperty(kPropRightBorder, 5);
    document->outlineArea(columns(1, 3, nullptr), sides, true, false);
    EXPECT_EQ(effective(9, 1, kPropLeftBorder), 4u);
    EXPECT_EQ(effective(9, 3, kPropRightBorder), 5u);
    EXPECT_EQ(effective(9, 2, kPropLeftBorder), std::nullopt);
    // The whole document has no frame.
    resetChanges();
    document->outlineArea(AreaRef(), sides, false, false);
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_EQ(effective(0, 0, kPropLeftBorder), std::nullopt);
}

// A document whose texts in its language are those under "en" (the document's text operations
// are built elsewhere).
class EnglishTextDocument : public test::ColumnSetTestDocument {
public:
    // Writes into the caller's string and returns that same string, reading only the "en" entry of
    // the record.
    std::u16string& getText(std::u16string& out, const ContentRecord& record) override
    {
        out = record.getLocalString().getString(u"en");
        return out;
    }
    void setLocalText(core::LocalWString& target, std::u16string_view text) override
    {
        // Assigns a new object rather than setting one entry, so texts in other languages are gone
        // afterwards. The last check of the fill type test depends on this.
        target = core::LocalWString(u"en", text);
    }
};

TEST_F(AreaFormatsTest, TextFollowsTheCellIntoAndOutOfTheParameterFillType)
{
    // The derived document replaces the fixture's one because the conversion calls its two
    // overrides. create_plain hands over a reference through the raw pointer, and adopt takes it
    // over without adding another.
    ITabraDocument* main = nullptr;
    ASSERT_EQ(core::create_plain<EnglishTextDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
    document = core::ComPtr<ITabraDocument>::adopt(main);
    core::LocalWString text(u"en", u"Total");
    text.setString(u"ru", u"Итого");
    ContentRecord content;
    content.setText(text);
    document->setCellContent(0, 0, content);
    const auto cellText = [&] {
        FormatPairView cell;
        EXPECT_TRUE(document->findCell(0, 0, cell));
        return cell.first()->getLocalString();
    };

    // Fill type 1 turns the localised text into a plain string, the "en" text as getText gives it;
    // the Russian text has no place in it.
    apply(rectangle(0, 0, 0, 0), formatWith(kPropFillType, 1), propertyBit(kPropFillType));
    EXPECT_EQ(cellFormat(0, 0)->fillType(), 1u);
    FormatPairView cell;
    ASSERT_TRUE(document->findCell(0, 0, cell));
    EXPECT_EQ(cell.first()->getTextString(), u"Total");
    // Staying a parameter changes no text.
    apply(rectangle(0, 0, 0, 0), formatWith(kPropFillType, 1), propertyBit(kPropFillType));
    ASSERT_TRUE(document->findCell(0, 0, cell));
    EXPECT_EQ(cell.first()->getTextString(), u"Total");

    // Leaving type 1 rebuilds a localised text from the plain string through setLocalText. Only
    // "en" comes back, which is why the comparison is with a one-language text.
    apply(rectangle(0, 0, 0, 0), formatWith(kPropFillType, 2), propertyBit(kPropFillType));
    EXPECT_EQ(cellText(), core::LocalWString(u"en", u"Total"));
}

// ---- Page flags ------------------------------------------------------------------------------

class PageFlagsTest : public AreaFormatsTest {
protected:
    // A row keeps its page flags in the width property, which is otherwise a size of columns.
    void setRowFlags(int32_t row, uint32_t flags) { document->setRowFormat(row, formatWith(kPropWidth, flags)); }
};

// The answers are 0 for no line, 1 for all that count and 2 for mixed. Rows without flags before
// the first flagged row are skipped, so {none, top} gives 1, while {top, none} gives 2.
TEST_F(PageFlagsTest, ReadingAgreesOverTheRowsOrAnswersMixed)
{
    struct Case {
        const char* what;
        std::vector<std::optional<uint32_t>> rows;  // the width of rows 0.., nothing: no row
        uint32_t pageTop;
    };
    const Case cases[] = {
        {"no row has page flags, then page top", {std::nullopt, kPageTop}, 1},
        {"page top, then no page flags", {kPageTop, std::nullopt}, 2},
        {"page top, then another flag only", {kPageTop, kPageBottom}, 2},
        {"all page top", {kPageTop | kStayWithNext, kPageTop}, 1},
        {"none page top", {kPageBottom, 0u}, 0},
        {"no rows", {std::nullopt, std::nullopt}, 0},
    };
    for (const Case& c : cases) {
        document = test::newDocument();
        for (size_t row = 0; row < c.rows.size(); ++row)
            if (c.rows[row]) setRowFlags(static_cast<int32_t>(row), *c.rows[row]);
        EXPECT_EQ(document->getPageTop(rows(0, static_cast<int32_t>(c.rows.size()) - 1)), c.pageTop) << c.what;
    }
    // Areas other than rows or columns have no lines to ask, so a rectangle and the whole document
    // answer 2 whatever the flags are.
    EXPECT_EQ(document->getPageTop(rectangle(0, 0, 1, 1)), 2u);
    EXPECT_EQ(document->getPageBottom(AreaRef()), 2u);
}

TEST_F(PageFlagsTest, SettingAndClearingKeepsTheOtherFlags)
{
    setRowFlags(1, kStayWithNext);
    document->setPageTop(rows(0, 2), true);
    EXPECT_EQ(document->getPageTop(rows(0, 2)), 1u);
    // Row 0 now has flags because of its page top, so it counts as a row without kStayWithNext;
    // row 1 has it, and the result is mixed.
    EXPECT_EQ(document->getStayWithNext(rows(0, 2)), 2u);
    EXPECT_EQ(document->getStayWithNext(rows(1, 1)), 1u);
    document->setPageTop(rows(1, 1), false);
    EXPECT_EQ(document->getPageTop(rows(0, 2)), 2u);
    EXPECT_EQ(document->getStayWithNext(rows(1, 1)), 1u);
    // Flags are no sizes: the rows keep their heights and no cell's format shows them.
    EXPECT_EQ(document->getRowHeight(0), document->getRowHeight(5));
    EXPECT_EQ(effective(0, 0, kPropWidth), effective(5, 0, kPropWidth));
}

// Columns mirror rows: their flags live in the height, so the width stays a true size. The flags
// also belong to one column set, and the null set sees none of them.
TEST_F(PageFlagsTest, ColumnsKeepTheirFlagsInTheHeight)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 3);
    document->setPageBottom(columns(2, 3, set.get()), true);
    EXPECT_EQ(document->getPageBottom(columns(2, 3, set.get())), 1u);
    // Lines without flags before the first with flags count for nothing, after it for "mixed".
    EXPECT_EQ(document->getPageBottom(columns(1, 3, set.get())), 1u);
    EXPECT_EQ(document->getPageBottom(columns(2, 4, set.get())), 2u);
    EXPECT_EQ(document->getPageBottom(columns(2, 3, nullptr)), 0u);
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(*document->getOrAddColumnEntry(set.get(), 2)), kPropHeight),
              static_cast<int64_t>(kPageBottom));
    EXPECT_EQ(document->getColumnWidth(2, set.get()), document->getColumnWidth(7, set.get()));
    EXPECT_THROW(document->setPageTop(columns(0, SheetDocument::kMaxColumnIndex, set.get()), true), core::IllegalArgumentException);
}

TEST_F(PageFlagsTest, PageBottomOnTheLastUsedRowLeavesTheViewsAlone)
{
    // The view class has to be registered before the document is made, since the new document
    // creates its extensions from this category; the view then announces itself through last.
    process_.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                      .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                      .categories = {kDocumentExtensionCategory}});
    document = test::newDocument();
    test::RecordingAttachedView* view = test::RecordingAttachedView::last;
    ASSERT_NE(view, nullptr);
    addCell(4, 0);
    // Counts only the invalidateView calls. The starting count is read after addCell and never
    // updated, so the later expectations add up: +0, +1, +2.
    const auto invalidations = [&] { return std::count(view->calls.begin(), view->calls.end(), "invalidateView"); };
    auto before = invalidations();
    document->setPageBottom(rows(4, 4), true);
    EXPECT_EQ(invalidations(), before);
    // Row 3 has a used row after it, so its page bottom does invalidate the views, as a page top
    // does on row 4 below. The final check shows that setting that page top left the page bottom
    // of row 4 in place.
    document->setPageBottom(rows(3, 3), true);
    EXPECT_EQ(invalidations(), before + 1);
    document->setPageTop(rows(4, 4), true);
    EXPECT_EQ(invalidations(), before + 2);
    EXPECT_EQ(document->getPageBottom(rows(3, 4)), 1u);
}

}  // namespace
}  // namespace tabra
