// The three-way merge on small documents built in the test: rows and cells by the rule (deletions
// win, insertions stand at their place, the third version prevails), formats property by property,
// settings, named and merged areas, groups and drawings, and the inputs left as they were.
#include <gtest/gtest.h>

#include <array>

#include "MergeDocuments.h"
#include "core/Font.h"
#include "model/area/NamedAreas.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDocumentOperations.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra::test {
namespace {

// Every text in the grid is distinct, a letter for the row and a digit for the column, so a
// misplaced cell can be told from its text. The helpers below count rows and columns from zero:
// row 1, column 3 is "b4".
const Grid kBase{
    {u"a1", u"a2", u"a3", u"a4"},
    {u"b1", u"b2", u"b3", u"b4"},
    {u"c1", u"c2", u"c3", u"c4"},
    {u"d1", u"d2", u"d3", u"d4"},
};

// Takes the grid by value, so kBase stays as it is and calls can be nested. The row and the column
// must exist already, since neither index is checked.
Grid edited(Grid grid, size_t row, size_t column, const std::u16string& text)
{
    grid[row][column] = text;
    return grid;
}
// The row must exist. In nested calls it counts in the grid the inner call returns: once a row is
// inserted at 1, the base's row 3 has to be removed as row 4.
Grid without(Grid grid, size_t row)
{
    grid.erase(grid.begin() + static_cast<std::ptrdiff_t>(row));
    return grid;
}
// The new row goes in front of the given one. A row equal to the grid's size is allowed and
// appends, as with(kBase, 4, x) does. The inserted row may be shorter than the others.
Grid with(Grid grid, size_t row, std::vector<std::u16string> inserted)
{
    grid.insert(grid.begin() + static_cast<std::ptrdiff_t>(row), std::move(inserted));
    return grid;
}

// The base comes last because it alone has a default: a case that lists four values starts from
// kBase, and only a case with a base of its own names a fifth.
struct GridCase {
    const char* name;
    Grid second;
    Grid third;
    Grid expected;
    Grid base = kBase;
};

class DocumentMergerTest : public MergeTest {};

TEST_F(DocumentMergerTest, RowsAndCellsFollowTheRule)
{
    const std::vector<std::u16string> x{u"x1", u"x2", u"x3", u"x4"};
    const std::vector<std::u16string> y{u"y1", u"y2", u"y3", u"y4"};
    // Empties "b2" and "c1", so two neighbouring rows have a gap at different places.
    const Grid gaps = edited(edited(kBase, 1, 1, u""), 2, 0, u"");
    // Where both versions insert at one place, the expected grid is built with the second's row in
    // the outer call: inserting y at 2 and then x at 2 leaves x before y. A cell that both
    // versions changed makes its row one cell longer, so "a3" and "a4" move one column to the
    // right there.
    const GridCase cases[] = {
        {"identical inputs", kBase, kBase, kBase},
        {"each version edits a cell of one row", edited(kBase, 1, 0, u"S"), edited(kBase, 1, 3, u"T"),
         edited(edited(kBase, 1, 0, u"S"), 1, 3, u"T")},
        {"the second deletes a row the third edits", without(kBase, 2), edited(kBase, 2, 1, u"T"), without(kBase, 2)},
        {"the third deletes a row the second edits", edited(kBase, 2, 1, u"S"), without(kBase, 2), without(kBase, 2)},
        {"a row inserted by the second stands at its place", with(kBase, 1, x), kBase, with(kBase, 1, x)},
        {"a row inserted by the third, another row deleted by the second", without(kBase, 3), with(kBase, 1, y),
         without(with(kBase, 1, y), 4)},
        {"one row inserted by both at one place is written once", with(kBase, 2, x), with(kBase, 2, x),
         with(kBase, 2, x)},
        {"different rows inserted at one place: the second's first", with(kBase, 2, x), with(kBase, 2, y),
         with(with(kBase, 2, y), 2, x)},
        {"a cell both versions changed gives both cells, the second's first",
         edited(kBase, 0, 1, u"S"),
         edited(kBase, 0, 1, u"T"),
         {{u"a1", u"S", u"T", u"a3", u"a4"}, kBase[1], kBase[2], kBase[3]}},
        {"rows added at the end by both interleave", with(kBase, 4, x), with(kBase, 4, y),
         with(with(kBase, 4, y), 4, x)},
        {"places empty in every version stay empty", with(gaps, 3, x), gaps, with(gaps, 3, x), gaps},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = gridDocument(c.base);
        const auto second = gridDocument(c.second);
        const auto third = gridDocument(c.third);
        const auto result = merge(*base, *second, *third);
        ASSERT_TRUE(result);
        // Compared as printed text, so that a failure shows both grids whole.
        EXPECT_EQ(printed(gridOf(*result)), printed(c.expected));
    }
}

// A font is reached in two steps: the document's pool gives it an index, and the cell's format
// holds that index as its kPropFont value. The index therefore has a meaning only within this
// document.
void setFont(ITabraDocument& document, int32_t row, int32_t column, int32_t height)
{
    core::Font font;
    font.logFont().height = height;
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    // Works on a copy, which is then added as a format and assigned to this cell by its index.
    // Other cells that use the old index keep their look, and the properties this cell already had
    // are carried over.
    CellFormat format = *document.getFormat(cell.owner()->getFormatIndex());
    format.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(font)));
    cell.owner()->setFormatIndex(static_cast<uint64_t>(document.addFormat(format)));
}

// Goes the way of setFont for properties whose value is complete in itself. The cell is created if
// it does not exist, and successive calls on one cell add up, because each starts from the cell's
// current format.
void setProperty(ITabraDocument& document, int32_t row, int32_t column, int property, uint32_t value)
{
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    CellFormat format = *document.getFormat(cell.owner()->getFormatIndex());
    format.setProperty(property, value);
    cell.owner()->setFormatIndex(static_cast<uint64_t>(document.addFormat(format)));
}

// Not a pure read: asking for a cell the document lacks adds it. The result refers to the
// document's own format and is not a copy of it.
const CellFormat& cellFormat(ITabraDocument& document, int32_t row, int32_t column)
{
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    return *document.getFormat(cell.owner()->getFormatIndex());
}

TEST_F(DocumentMergerTest, FormatsMergePropertyByPropertyAndFontsByValue)
{
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(kBase);
    const auto third = gridDocument(kBase);
    // Another font first, so that the pools of the inputs number their fonts differently.
    setFont(*third, 3, 3, 300);
    // At cell 0, 0 the second changes only the font and the third only the alignment, so the
    // merged format must hold a property from each.
    setFont(*second, 0, 0, 180);
    setProperty(*third, 0, 0, kPropHorizontalAlignment, 2);
    setProperty(*second, 1, 1, kPropHorizontalAlignment, 1);
    setProperty(*third, 1, 1, kPropHorizontalAlignment, 2);
    // The base and the second agree on this property and the third lacks it, which makes its
    // absence a change by the third.
    setProperty(*base, 2, 2, kPropVerticalAlignment, 1);
    setProperty(*second, 2, 2, kPropVerticalAlignment, 1);
    const auto result = merge(*base, *second, *third);
    ASSERT_TRUE(result);
    const CellFormat& first = cellFormat(*result, 0, 0);
    // Must hold before the next check: without the property, propertyOr would fall back to 0 and
    // the height would be read from whatever font has that index.
    ASSERT_TRUE(first.hasProperty(kPropFont));
    // The index is resolved in the result's own pool and the height compared, not the index
    // itself, since the second's number for this font need not be the result's.
    EXPECT_EQ(result->getFont(first.propertyOr(kPropFont, 0)).logFont().height, 180);
    EXPECT_EQ(first.propertyOr(kPropHorizontalAlignment, 0), 2u);
    // Changed in both: the third version's.
    EXPECT_EQ(cellFormat(*result, 1, 1).propertyOr(kPropHorizontalAlignment, 0), 2u);
    // Absent in the third, present in the base: a removal, whatever the second holds.
    EXPECT_FALSE(cellFormat(*result, 2, 2).hasProperty(kPropVerticalAlignment));
}

// The set merged for rows of sets of their own starts as a copy of the merged default set: it has
// the default's column formats past its own columns.
TEST_F(DocumentMergerTest, ASetMergedForRowsStartsFromTheMergedDefaultSet)
{
    std::array<core::ComPtr<ITabraDocument>, 3> inputs;
    for (core::ComPtr<ITabraDocument>& input : inputs) {
        input = gridDocument(kBase);
        CellFormat aligned;
        aligned.setProperty(kPropHorizontalAlignment, 2u);
        // Column 6 lies past the four columns of the grid, so the format can only come from the
        // column definitions and not from a cell.
        input->setColumnFormat(6, nullptr, aligned);
        const core::ComPtr<ColumnSet> own = ColumnSet::create();
        // Row 1 leaves the default set for a new set that is given no column formats here. What
        // the merged set knows of column 6 must therefore come from the default set.
        input->setColumnSetOfRow(1, own);
    }
    const auto result = merge(*inputs[0], *inputs[1], *inputs[2]);
    ASSERT_TRUE(result);
    const core::ComPtr<ColumnSet> merged = result->getColumnSetOfRow(1);
    // If the row had ended up on the default set itself, the checks below would compare that set
    // with itself and prove nothing.
    ASSERT_NE(merged, result->getDefaultColumnSet());
    CellFormat format;
    EXPECT_EQ(result->getColumnFormat(6, nullptr, format).propertyOr(kPropHorizontalAlignment, 0), 2u);
    // Looks in the set directly, so the column must be an entry of this set and not merely
    // something getColumnFormat can answer.
    ASSERT_NE(merged->find(6), merged->end());
    EXPECT_EQ(result->getColumnFormat(6, merged.get(), format).propertyOr(kPropHorizontalAlignment, 0), 2u);
    EXPECT_EQ(merged->getColumnCount(), result->getDefaultColumnSet()->getColumnCount());
}

// One setting as a pair of functions: set writes the value numbered by which (0 for the base, 1
// for the second, 2 for the third), and read returns it as text, so that settings of different
// types go through one comparison. Both are plain function pointers, so the lambdas given for them
// cannot capture anything.
struct SettingCase {
    const char* name;
    void (*set)(IDocumentOperations&, int which);
    std::string (*read)(IDocumentOperations&);
};

// A setter should give different values for 0, 1 and 2 where the setting has that many: Copies
// becomes 1, 2 and 3. ShowGrid and PageOrientation have two values here, so 1 and 2 write the same
// one, and these entries show that a change arrives but not whose it was.
const SettingCase kSettings[] = {
    {"ShowGrid", [](IDocumentOperations& o, int w) { o.setShowGrid(w != 0); }, [](IDocumentOperations& o) { return std::to_string(o.getShowGrid()); }},
    {"Copies", [](IDocumentOperations& o, int w) { o.setCopies(1 + w); }, [](IDocumentOperations& o) { return std::to_string(o.getCopies()); }},
    {"PageOrientation", [](IDocumentOperations& o, int w) { o.setPageOrientation(w == 0 ? 0 : 1); },
     [](IDocumentOperations& o) { return std::to_string(o.getPageOrientation()); }},
    {"PrinterName", [](IDocumentOperations& o, int w) { o.setPrinterName(w == 0 ? u"" : w == 1 ? u"one" : u"two"); },
     [](IDocumentOperations& o) {
         const std::u16string name = o.getPrinterName();
         // Narrows each UTF-16 unit to one char, which keeps the text intact only for ASCII names
         // such as those set above.
         return std::string(name.begin(), name.end());
     }},
    {"margins", [](IDocumentOperations& o, int w) { o.setPageMargin({1000 + w, 1000, 1000, 1000}); },
     [](IDocumentOperations& o) { return std::to_string(o.getPageMargin().left); }},
    {"FixedTop", [](IDocumentOperations& o, int w) { o.setFixedTop(w); }, [](IDocumentOperations& o) { return std::to_string(o.getFixedTop()); }},
};

TEST_F(DocumentMergerTest, EachSettingTakesTheChangedValueAndTheThirdsWhenBothChanged)
{
    // which version changed it (1 second, 2 third, 3 both), and the value expected.
    const struct {
        // Read as two bits: 1 stands for the second and 2 for the third, so 3 sets both. The
        // expected number is the one handed to the setter, hence {3, 2} says that the third's
        // value stands.
        int changedIn;
        int expected;
    } rules[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}};
    for (const SettingCase& setting : kSettings) {
        for (const auto& rule : rules) {
            SCOPED_TRACE(std::string(setting.name) + " changed in " + std::to_string(rule.changedIn));
            const auto base = newDocument();
            const auto second = newDocument();
            const auto third = newDocument();
            // The expected value is also written to a document and read back, so anything a
            // document does to a value on the way affects both sides of the comparison alike.
            const auto expected = newDocument();
            // All three inputs get value 0 explicitly, so a version differs from the base only
            // where the rule changes it below.
            for (const auto& document : {base, second, third}) setting.set(*core::query<IDocumentOperations>(document), 0);
            if (rule.changedIn & 1) setting.set(*core::query<IDocumentOperations>(second), 1);
            if (rule.changedIn & 2) setting.set(*core::query<IDocumentOperations>(third), 2);
            setting.set(*core::query<IDocumentOperations>(expected), rule.expected);
            const auto result = merge(*base, *second, *third);
            EXPECT_EQ(setting.read(*core::query<IDocumentOperations>(result)), setting.read(*core::query<IDocumentOperations>(expected)));
        }
    }
}

TEST_F(DocumentMergerTest, APageSizeChangedOnlyInWidthKeepsTheOtherParts)
{
    const auto base = newDocument();
    const auto second = newDocument();
    const auto third = newDocument();
    std::u16string name;
    core::Numeric width;
    core::Numeric height;
    // Reads the name and both sizes from a new document, so that the parts a version does not
    // change can be passed back exactly as the base has them.
    core::query<IDocumentOperations>(base)->getPageSize(name, width, height);
    core::query<IDocumentOperations>(second)->setPageSize(name, width, core::Numeric(250));
    // Each version changes one dimension: the second the height to 250, the third the width to
    // 200. Taking the page size as one value would lose one of the two, while the merge by parts
    // gives 200 by 250.
    core::query<IDocumentOperations>(third)->setPageSize(name, core::Numeric(200), height);
    const auto result = merge(*base, *second, *third);
    std::u16string resultName;
    core::Numeric resultWidth;
    core::Numeric resultHeight;
    core::query<IDocumentOperations>(result)->getPageSize(resultName, resultWidth, resultHeight);
    EXPECT_EQ(resultWidth, core::Numeric(200));
    EXPECT_EQ(resultHeight, core::Numeric(250));
}

TEST_F(DocumentMergerTest, APrintAreaComparesByItsBoundsAndARemovalWins)
{
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(kBase);
    const auto third = gridDocument(kBase);
    const AreaRef area = AreaRef::makeRect(0, 0, 2, 2, nullptr);
    base->setPrintArea(area);
    second->setPrintArea(area);
    third->setPrintArea(area);
    // Equal bounds count as unchanged: the second's new area stands.
    second->setPrintArea(AreaRef::makeRect(1, 1, 3, 3, nullptr));
    AreaRef merged;
    merge(*base, *second, *third)->getPrintArea(merged);
    EXPECT_EQ(merged.normalizedRect(), (core::Rect{1, 1, 3, 3}));
    // Now the third has no print area while the second still has its changed one, so a removal
    // meets a change, and the removal must win.
    third->clearPrintArea();
    merge(*base, *second, *third)->getPrintArea(merged);
    // The variable still holds the rectangle of the first merge, so this also shows that the
    // second call overwrote it. With no print area left, the area read back is the whole table.
    EXPECT_EQ(merged.kind(), AreaKind::Table);
}

TEST_F(DocumentMergerTest, ExtensionMethodZeroGivesACopyOfTheThirdVersion)
{
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(edited(kBase, 0, 0, u"S"));
    const auto third = gridDocument(edited(kBase, 1, 0, u"T"));
    // With 0 in the third version the merge does not combine anything: the second's "S" must be
    // missing from the result, and only the third's "T" shows.
    core::query<IDocumentLink>(third)->setLinkInt(0);
    const auto result = merge(*base, *second, *third);
    ASSERT_TRUE(result);
    // The result has to be a document of its own, so that changing it later does not change the
    // input.
    EXPECT_NE(result.get(), third.get());
    EXPECT_EQ(printed(gridOf(*result)), printed(edited(kBase, 1, 0, u"T")));
    EXPECT_EQ(core::query<IDocumentLink>(result)->getLinkInt(), 0);
    // The same inputs with the value 1. Only the value carried into the result is checked here,
    // not the grid.
    core::query<IDocumentLink>(third)->setLinkInt(1);
    EXPECT_EQ(core::query<IDocumentLink>(merge(*base, *second, *third))->getLinkInt(), 1);
}

TEST_F(DocumentMergerTest, ASecondMergeOnOneMergerEqualsAFreshOnesAndTheInputsStayAsTheyWere)
{
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(with(kBase, 1, {u"x1", u"x2"}));
    const auto third = gridDocument(without(edited(kBase, 3, 2, u"T"), 0));
    // Cells the other inputs lack: a merge that added cells would show in the counts.
    auto merger = process.createObject<IDocumentMerger>(kDocumentMergerClassId);
    // Gathers what a merge could disturb in an input into one text: the change state, the number
    // of used rows, the cells and the column count of row 0. An edit that left the cells alone
    // would still show in one of the other parts.
    const auto state = [](ITabraDocument& d) {
        return std::to_string(d.getChangeState()) + "/" + std::to_string(d.getUsedRowCount()) + "/" + printed(gridOf(d)) + "/" +
               std::to_string(d.getColumnCountOfRow(0));
    };
    const std::string before = state(*base) + state(*second) + state(*third);
    const auto first = core::query<ITabraDocument>(merger->merge(base.get(), second.get(), third.get()));
    // The same merger object runs again, so anything it kept from the first run would show here.
    // The first result is compared only after this call, which also shows that the second run left
    // it alone.
    const auto again = core::query<ITabraDocument>(merger->merge(base.get(), second.get(), third.get()));
    const auto fresh = merge(*base, *second, *third);
    EXPECT_EQ(printed(gridOf(*again)), printed(gridOf(*fresh)));
    EXPECT_EQ(printed(gridOf(*first)), printed(gridOf(*fresh)));
    // The inserted row moves the base's row 3 to 4, so the third's edit is placed at row 4, and
    // row 0 is removed last so that these numbers hold. What remains is the new row followed by
    // the rows of b, c and d.
    EXPECT_EQ(printed(gridOf(*fresh)), printed(without(edited(with(kBase, 1, {u"x1", u"x2"}), 4, 2, u"T"), 0)));
    EXPECT_EQ(state(*base) + state(*second) + state(*third), before);
}

bool hasName(ITabraDocument& document, std::u16string_view name, NamedAreaRef& out) { return document.findNamedArea(name, out); }

TEST_F(DocumentMergerTest, NamedRectanglesAreRelocatedAndARemovalByTheThirdWins)
{
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(with(kBase, 0, {u"x1", u"x2", u"x3", u"x4"}));
    const auto third = gridDocument(kBase);
    // Names a rectangle of two rows from top, in columns 1 to 2. A failing ASSERT leaves only this
    // lambda, not the test, and requires the lambda to return nothing.
    const auto name = [](ITabraDocument& d, std::u16string_view n, int32_t top) {
        ASSERT_TRUE(d.addNamedArea(n, NamedAreaRef(AreaRef::makeRect(top, 1, top + 1, 2, nullptr)), 0, nullptr));
    };
    // Both have "Kept" (the third's stands), the second added "Added", the third removed "Gone".
    name(*base, u"Kept", 1);
    // The second has a new row on top, so its row 2 is the base's row 1. "Kept" here, like "Gone"
    // at row 3 below, is the base's area in the second's own numbering and not a change.
    name(*second, u"Kept", 2);
    name(*third, u"Kept", 1);
    name(*base, u"Gone", 2);
    name(*second, u"Gone", 3);
    name(*second, u"Added", 3);
    const auto result = merge(*base, *second, *third);
    NamedAreaRef found;
    ASSERT_TRUE(hasName(*result, u"Kept", found));
    // The third version's rows 1 and 2 are the result's 2 and 3 below the second's new row.
    EXPECT_EQ(found.area.normalizedRect(), (core::Rect{1, 2, 2, 3}));
    // The third adds and removes no rows, so the result is numbered like the second, and "Added"
    // keeps its rows 3 to 4. The rectangle lists left, top, right, bottom, while makeRect takes
    // the row before the column.
    ASSERT_TRUE(hasName(*result, u"Added", found));
    EXPECT_EQ(found.area.normalizedRect(), (core::Rect{1, 3, 2, 4}));
    EXPECT_FALSE(hasName(*result, u"Gone", found));
}

TEST_F(DocumentMergerTest, NamedRowSectionsMergeAndAddedOnesStand)
{
    Grid body = kBase;
    body.push_back({u"e1", u"e2", u"e3", u"e4"});
    body.push_back({u"f1", u"f2", u"f3", u"f4"});
    const auto base = gridDocument(body);
    const auto second = gridDocument(edited(body, 1, 0, u"S"));
    const auto third = gridDocument(body);
    // An AreaRef of two numbers is a section of whole rows, from top to bottom inclusive. The cell
    // the second edits, row 1, lies inside "Head", so the merge has to work within a named section
    // too.
    for (const auto& d : {base, second, third}) ASSERT_TRUE(d->addNamedArea(u"Head", NamedAreaRef(AreaRef(0, 1, nullptr)), 0, nullptr));
    // The second adds a section of its own below.
    ASSERT_TRUE(second->addNamedArea(u"Tail", NamedAreaRef(AreaRef(4, 5, nullptr)), 0, nullptr));
    const auto result = merge(*base, *second, *third);
    EXPECT_EQ(printed(gridOf(*result)), printed(edited(body, 1, 0, u"S")));
    NamedAreaRef found;
    ASSERT_TRUE(hasName(*result, u"Head", found));
    EXPECT_EQ(found.area.top(), 0);
    EXPECT_EQ(found.area.bottom(), 1);
    ASSERT_TRUE(hasName(*result, u"Tail", found));
    EXPECT_EQ(found.area.top(), 4);
    EXPECT_EQ(found.area.bottom(), 5);
}

TEST_F(DocumentMergerTest, ANameBothVersionsAddedIsGivenOnceByTheRule)
{
    const std::vector<std::u16string> x{u"x1", u"x2", u"x3", u"x4"};
    const std::vector<std::u16string> y{u"y1", u"y2", u"y3", u"y4"};
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(with(kBase, 0, x));
    const auto third = gridDocument(with(kBase, 4, y));
    // The same four base rows in each document: the second's new row on top makes them rows 1 to 4
    // there, while in the base and the third they are rows 0 to 3.
    for (const auto& d : {base, second, third}) ASSERT_TRUE(d->addNamedArea(u"Body", NamedAreaRef(AreaRef(d == second ? 1 : 0, d == second ? 4 : 3, nullptr)), 0, nullptr));
    // Each version names its new row "New", and a rectangle "Box" of its own.
    ASSERT_TRUE(second->addNamedArea(u"New", NamedAreaRef(AreaRef(0, 0, nullptr)), 0, nullptr));
    ASSERT_TRUE(third->addNamedArea(u"New", NamedAreaRef(AreaRef(4, 4, nullptr)), 0, nullptr));
    ASSERT_TRUE(second->addNamedArea(u"Box", NamedAreaRef(AreaRef::makeRect(1, 0, 1, 0, nullptr)), 0, nullptr));
    ASSERT_TRUE(third->addNamedArea(u"Box", NamedAreaRef(AreaRef::makeRect(3, 1, 3, 1, nullptr)), 0, nullptr));
    const auto result = merge(*base, *second, *third);
    // Both new rows stand; the name goes to the third version's.
    EXPECT_EQ(printed(gridOf(*result)), printed(with(with(kBase, 4, y), 0, x)));
    NamedAreaRef found;
    ASSERT_TRUE(hasName(*result, u"New", found));
    // The result holds x, the four base rows and then y, so the third's new row, its own row 4, is
    // row 5. Had the second's claim to the name won, it would be row 0.
    EXPECT_EQ(found.area.top(), 5);
    EXPECT_EQ(found.area.bottom(), 5);
    ASSERT_TRUE(hasName(*result, u"Box", found));
    // The third's box at row 3, column 1 moves down one row with its cell. The second's box would
    // have been at row 1, column 0.
    EXPECT_EQ(found.area.normalizedRect(), (core::Rect{1, 4, 1, 4}));
}

TEST_F(DocumentMergerTest, TheThirdsMergedAreasMoveWithTheirCellsAndShrinkOrGo)
{
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(with(kBase, 0, {u"x1", u"x2", u"x3", u"x4"}));
    const auto third = gridDocument(kBase);
    third->mergeArea(MergeEntry(core::Rect{0, 1, 1, 2}, MergeEntry::kMerge, nullptr));
    // Only the second's: not in the result.
    second->mergeArea(MergeEntry(core::Rect{2, 3, 3, 3}, MergeEntry::kMerge, nullptr));
    const auto result = merge(*base, *second, *third);
    MergeList merges;
    result->getMergedRectangles(merges);
    ASSERT_EQ(merges.size(), 1u);
    // Columns 0 to 1 stay, and rows 1 to 2 become 2 to 3 below the second's new row.
    EXPECT_EQ(merges[0].rect, (core::Rect{0, 2, 1, 3}));
    // The area was given without a column set and is read back with the default set named
    // explicitly, so a comparison with null would fail here.
    EXPECT_EQ(merges[0].columnSet, result->getDefaultColumnSet());
}

TEST_F(DocumentMergerTest, TheThirdsMergedAreaLosesTheRowsTheSecondDeleted)
{
    struct Case {
        const char* name;
        // In the third's own row numbers, before the deletion takes effect. The areas span columns
        // 0 to 1 throughout and differ only in their rows: {0, 2, 1, 3} covers rows 2 and 3, and
        // once row 2 is gone the base's row 3 is row 2, which leaves {0, 2, 1, 2}.
        core::Rect inThird;
        MergeList expected;
    };
    // The second deletes row 2: the rows below it move up by one.
    const Case cases[] = {
        {"an area over the deleted row and the one above keeps the row above",
         {0, 1, 1, 2},
         {MergeEntry(core::Rect{0, 1, 1, 1}, MergeEntry::kMerge, nullptr)}},
        {"an area over the deleted row and the one below keeps the row below, moved up",
         {0, 2, 1, 3},
         {MergeEntry(core::Rect{0, 2, 1, 2}, MergeEntry::kMerge, nullptr)}},
        {"an area on the deleted row alone goes", {0, 2, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = gridDocument(kBase);
        const auto second = gridDocument(without(kBase, 2));
        const auto third = gridDocument(kBase);
        third->mergeArea(MergeEntry(c.inThird, MergeEntry::kMerge, nullptr));
        const auto result = merge(*base, *second, *third);
        MergeList merges;
        result->getMergedRectangles(merges);
        // The sizes must agree before the loop indexes both lists. For the area that goes, both
        // are empty and this is the whole check.
        ASSERT_EQ(merges.size(), c.expected.size());
        for (size_t i = 0; i < merges.size(); ++i) EXPECT_EQ(merges[i].rect, c.expected[i].rect);
    }
}

TEST_F(DocumentMergerTest, GroupsMoveWithTheirRowsAndCrossingOnesOfTheSecondAreDropped)
{
    Grid body = kBase;
    body.push_back({u"e1", u"e2", u"e3", u"e4"});
    const auto base = gridDocument(body);
    const auto second = gridDocument(with(body, 0, {u"x1", u"x2", u"x3", u"x4"}));
    const auto third = gridDocument(body);
    third->groupArea(AreaRef(1, 2, nullptr), false, 0);
    // Crosses the third's group (both in their own numbering): dropped.
    second->groupArea(AreaRef(2, 4, nullptr), false, 0);
    const auto result = merge(*base, *second, *third);
    std::vector<std::pair<int32_t, int32_t>> groups;
    for (const auto& node : result->getGroupNodes(false).nodes()) groups.emplace_back(node->begin, node->end);
    ASSERT_EQ(groups.size(), 1u);
    // The third's rows 1 to 2 stand one lower under the second's new row. The second's group would
    // have kept its rows 2 to 4, as the result is numbered like the second.
    EXPECT_EQ(groups[0], std::make_pair(2, 3));
}

TEST_F(DocumentMergerTest, TheThirdsGroupLosesARowTheSecondDeleted)
{
    const auto base = gridDocument(kBase);
    const auto second = gridDocument(without(kBase, 2));
    const auto third = gridDocument(kBase);
    third->groupArea(AreaRef(1, 3, nullptr), false, 0);
    const auto result = merge(*base, *second, *third);
    std::vector<std::pair<int32_t, int32_t>> groups;
    for (const auto& node : result->getGroupNodes(false).nodes()) groups.emplace_back(node->begin, node->end);
    ASSERT_EQ(groups.size(), 1u);
    // Of the third's rows 1, 2 and 3 the second deleted row 2, so row 1 stays and row 3 moves up
    // to 2: the group shrinks by one row and does not break in two.
    EXPECT_EQ(groups[0], std::make_pair(1, 2));
}

// The rectangle lists columns before rows: {0, 3, 0, 3} is the single cell in column 0, row 3. The
// item is returned so that a caller can read its id once the document has taken it in.
core::ComPtr<DrawingItem> addDrawing(ITabraDocument& document, const core::Rect& cells)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, 1);
    item->setAnchor(CellArea::fromRect(cells));
    document.insertDrawing(item.get(), nullptr, true);
    return item;
}

TEST_F(DocumentMergerTest, DrawingsDeletedByTheThirdGoAddedOnesComeEachWithItsOwnId)
{
    const auto base = gridDocument(kBase);
    addDrawing(*base, {0, 0, 1, 1});
    addDrawing(*base, {2, 2, 3, 3});
    // The versions are clones of the base and not built anew, so their drawings descend from the
    // base's and can be matched with them.
    const auto second = core::query<ITabraDocument>(core::query<ICloneable>(base)->clone());
    const auto third = core::query<ITabraDocument>(core::query<ICloneable>(base)->clone());
    // The value is set to 1 because 0 in the third would give a copy of the third alone, and the
    // second's move and addition would never be merged.
    core::query<IDocumentLink>(second)->setLinkInt(1);
    core::query<IDocumentLink>(third)->setLinkInt(1);
    // The third removes the first drawing; the second moves the second drawing and adds one.
    third->removeDrawing(third->getDrawings().front().get(), true);
    CellArea moved = second->getDrawings().back()->getAnchor();
    // Only the left edge moves, from column 2 to 1, which is the value that identifies this
    // drawing in the result.
    moved.first.column = 1;
    second->setDrawingArea(second->getDrawings().back().get(), moved);
    second->getDrawings().back()->setAnchor(moved);
    addDrawing(*second, {0, 3, 0, 3});
    const auto result = merge(*base, *second, *third);
    const DrawingList& drawings = result->getDrawings();
    // Of the base's two drawings the first is gone and the second remains, moved, and the second
    // version's new one follows it. The order matters for the checks by index below.
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0]->getAnchor().first.column, 1);
    EXPECT_EQ(drawings[1]->getAnchor().first.row, 3);
    EXPECT_NE(drawings[0]->getId(), drawings[1]->getId());
}

TEST_F(DocumentMergerTest, ASecondsNewGroupUnderAnIdTheThirdAddedStaysOutAnyOtherDrawingComesToo)
{
    // What the second adds under an id the third has used as well. The expected number counts the
    // base's drawing and the third's, plus the second's where it is let in: 2 for a group, 3 for a
    // rectangle.
    struct Case {
        const char* name;
        uint32_t type;
        int members;
        size_t expectedDrawings;
    };
    const Case cases[] = {
        {"a group without members", kGroupDrawing, 0, 2},
        {"a group with a member", kGroupDrawing, 1, 2},
        {"a rectangle", kRectangleDrawing, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = gridDocument(kBase);
        addDrawing(*base, {0, 0, 1, 1});
        const auto second = core::query<ITabraDocument>(core::query<ICloneable>(base)->clone());
        const auto third = core::query<ITabraDocument>(core::query<ICloneable>(base)->clone());
        core::query<IDocumentLink>(second)->setLinkInt(1);
        core::query<IDocumentLink>(third)->setLinkInt(1);
        // The id is read after the insertion, so that it is the one the drawing has in the third
        // version.
        const uint32_t thirdsId = addDrawing(*third, {2, 2, 3, 3})->getId();
        core::ComPtr<DrawingItem> added = DrawingItem::create();
        added->initialize(nullptr, c.type);
        added->setAnchor(CellArea::fromRect({1, 1, 2, 2}));
        // Members are attached before the group goes into the document, so the group is inserted
        // complete.
        for (int i = 0; i < c.members; ++i) {
            core::ComPtr<DrawingItem> member = DrawingItem::create();
            member->initialize(nullptr, kRectangleDrawing);
            member->setAnchor(CellArea::fromRect({1, 1, 2, 2}));
            added->addChild(*member);
        }
        second->insertDrawing(added.get(), nullptr, true);
        // The case depends on this clash: both clones start from the same base and gain one
        // drawing, which must end up with the same id. With different ids the rule under test
        // would not come into play.
        ASSERT_EQ(added->getId(), thirdsId);
        const auto result = merge(*base, *second, *third);
        const DrawingList& drawings = result->getDrawings();
        ASSERT_EQ(drawings.size(), c.expectedDrawings);
        // The drawing after the base's is the third's, recognised by its top row 2. The second's
        // starts at row 1, so it cannot have taken the third's place unnoticed.
        EXPECT_EQ(drawings[1]->getAnchor().first.row, 2);
        // Only when the second's drawing was let in is there a third entry to look at. It stands
        // last and must have kept its type.
        if (c.expectedDrawings == 3) {
            EXPECT_EQ(drawings[2]->getDrawingType(), c.type);
        }
    }
}

}  // namespace
}  // namespace tabra::test
