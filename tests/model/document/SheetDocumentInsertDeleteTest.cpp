// Inserting and deleting areas: cells, merged and named areas, groups, page breaks, drawings,
// the print area and the repeated lines before and after each operation; an insertion undone
// by the matching deletion; the blocks of the vertical and horizontal operations; the band of a
// rectangle pushed into rows of another column set; and undo records made before any change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/PrintSettings.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/DocumentState.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/GroupTree.h"
#include "model/undo/IChangeLog.h"

namespace tabra {
namespace {

using core::Rect;

// An area of a sheet description: its kind and inclusive bounds (open sides -1).
struct Area {
    // Table doubles as "no area set": build() sets no print area for it, and read() leaves this
    // default when the document reports a Table area, so a Sheet without a print area compares
    // equal.
    AreaKind kind = AreaKind::Table;
    Rect bounds{-1, -1, -1, -1};
    friend bool operator==(const Area&, const Area&) = default;
};
// The open sides are -1 because describe() compares with normalizedRect(), which gives -1 for the
// sides that whole rows leave open.
Area rowsOf(int32_t top, int32_t bottom) { return {AreaKind::Rows, {-1, top, -1, bottom}}; }
Area columnsOf(int32_t left, int32_t right) { return {AreaKind::Columns, {left, -1, right, -1}}; }
// Takes the column first, in the order of Rect, while AreaRef::makeRect takes the row first:
// rectOf(3, 2, 4, 2) is the same area as makeRect(2, 3, 2, 4).
Area rectOf(int32_t left, int32_t top, int32_t right, int32_t bottom) { return {AreaKind::Rectangle, {left, top, right, bottom}}; }

// What a test sets up and expects of a document, all in the default column set.
struct Sheet {
    std::map<std::pair<int32_t, int32_t>, std::u16string> cells;  // (row, column) -> text
    // Compared in order, so an expected value lists its merges as read() sorts them, from top to
    // bottom.
    std::vector<Rect> merges;                                      // merged rectangles, inclusive
    std::map<std::u16string, Area> names;
    // Groups, page breaks and drawings are compared in the order in which the document hands them
    // out; read() does not sort them, so expected values must follow that order.
    std::vector<std::pair<int32_t, int32_t>> rowGroups;            // begin, end
    std::vector<std::pair<int32_t, int32_t>> columnGroups;
    std::vector<int32_t> rowBreaks;
    std::vector<int32_t> columnBreaks;
    std::vector<Rect> drawings;                                    // cell corners, offsets 0
    Area printArea;
    std::pair<int32_t, int32_t> repeatRows{0, 0};
    std::pair<int32_t, int32_t> repeatColumns{0, 0};
    // Compares every structure at once, so a case also fails when an operation touches something
    // it should have left alone.
    friend bool operator==(const Sheet&, const Sheet&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
std::ostream& operator<<(std::ostream& out, const Area& a) { return out << static_cast<int>(a.kind) << a.bounds; }
// A failed comparison of two sheets prints both through this operator, one line for each kind of
// structure, so the part that differs can be found by eye.
std::ostream& operator<<(std::ostream& out, const Sheet& s)
{
    out << "\n  cells:";
    for (const auto& [at, text] : s.cells) out << " (" << at.first << "," << at.second << ")" << core::utf16_to_utf8(text);
    out << "\n  merges:";
    for (const Rect& r : s.merges) out << " " << r;
    out << "\n  names:";
    for (const auto& [name, area] : s.names) out << " " << core::utf16_to_utf8(name) << "=" << area;
    out << "\n  groups:";
    for (const auto& [b, e] : s.rowGroups) out << " r" << b << ".." << e;
    for (const auto& [b, e] : s.columnGroups) out << " c" << b << ".." << e;
    out << "\n  breaks:";
    for (int32_t p : s.rowBreaks) out << " r" << p;
    for (int32_t p : s.columnBreaks) out << " c" << p;
    out << "\n  drawings:";
    for (const Rect& r : s.drawings) out << " " << r;
    return out << "\n  print " << s.printArea << " repeat rows " << s.repeatRows.first << ".." << s.repeatRows.second
               << " columns " << s.repeatColumns.first << ".." << s.repeatColumns.second << "\n";
}

// Keeps the kinds of the records asked for; refuses one kind, as a log without that record
// class does, before it keeps anything of it.
class FakeChangeLog : public core::ObjectRoot, public IChangeLog {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IChangeLog>(this, iid); }

    // Static because the log is made through the registered creator and not by the test, which
    // reads and sets these without holding the object. They outlive a test, so the undo fixture
    // resets both.
    static inline std::vector<int32_t> kinds;
    // With -1 nothing the tests record is refused.
    static inline int32_t refusedKind = -1;

    void setDocument(ITabraDocument*) override {}
    // The flag serves isRecording() alone. keep() does not look at it, so a record made outside
    // begin() and endRecording() would show up in kinds too.
    void begin(uint32_t, IStepView*) override { recording_ = true; }
    void endRecording() override { recording_ = false; }
    bool isRecording() override { return recording_; }
    uint32_t getId() override { return 1; }
    void setName(const std::u16string&) override {}
    std::u16string& getName(std::u16string& out) override { return out; }
    // The record functions drop their arguments and pass on the kind: the tests check which
    // records are made and in what order, not what they hold.
    void record(int32_t kind, const AreaRef&, uint32_t, uint32_t) override { keep(kind); }
    void recordNamedAreaChange(int32_t kind, const std::u16string&, const NamedAreaRef&) override { keep(kind); }
    void recordGroupingChange(int32_t kind, uint32_t) override { keep(kind); }
    void recordObjectChange(uint32_t kind, IUnknown*) override { keep(static_cast<int32_t>(kind)); }
    void recordKind12(uint32_t kind, const MergeEntry&) override { keep(static_cast<int32_t>(kind)); }
    void recordViewIndexState(uint32_t kind, uint32_t) override { keep(static_cast<int32_t>(kind)); }
    void recordKind32(int32_t kind, uint32_t, uint32_t) override { keep(kind); }
    void recordDrawingGrouping(int32_t kind, const DrawingList&, DrawingItem*) override { keep(kind); }
    // Has no kind to keep, so such a record leaves no trace in the lists the tests expect.
    void recordViewObject(IUnknown*) override {}
    void recordKind11(int32_t kind, uint32_t) override { keep(kind); }
    void recordKind53(int32_t kind, EmbeddedTable*) override { keep(kind); }
    // Replays nothing, so undo() cannot be tested with this log. The tests that undo use the base
    // fixture, which leaves the document's own log in place.
    void replayRecords(IStepView*) override {}
    void rebindRecords(const UndoHistoryRemap&) override {}
    void visitFormatIndexes(const FormatIndexVisit&) override {}
    void serialize(IStreamContext*) override {}
    void deserialize(IStreamContext*) override {}

private:
    static void keep(int32_t kind)
    {
        // Thrown out of the middle of the document's operation, the exception shows whether
        // anything had been changed before the record was asked for.
        if (kind == refusedKind) throw core::Exception(u"refused");
        kinds.push_back(kind);
    }
    bool recording_ = false;
};

class SheetDocumentInsertDeleteTest : public testing::Test {
protected:
    // The classes are registered before the document is made. Every test gets a process, a
    // document and a default column set of its own.
    SheetDocumentInsertDeleteTest()
    {
        core::register_print_settings(process_.process());
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        document = test::newDocument();
        set = document->getDefaultColumnSet();
    }

    // Turns a description into an area of the given column set. Rect holds left, top, right,
    // bottom, so the bounds are reordered here for makeRect, which wants top, left, bottom, right.
    AreaRef areaOf(const Area& a, const core::ComPtr<ColumnSet>& owner) const
    {
        switch (a.kind) {
        case AreaKind::Rows: return AreaRef(a.bounds.top, a.bounds.bottom, owner);
        case AreaKind::Columns: return AreaRef::makeColumns(a.bounds.left, a.bounds.right, owner);
        case AreaKind::Rectangle: return AreaRef::makeRect(a.bounds.top, a.bounds.left, a.bounds.bottom, a.bounds.right, owner);
        case AreaKind::Table: break;
        }
        // A default-made AreaRef has no bounds and stands for the whole table, so the owner is all
        // that needs setting.
        AreaRef table;
        table.setOwner(owner);
        return table;
    }
    AreaRef areaOf(const Area& a) const { return areaOf(a, set); }
    // The owner is dropped, so a Sheet cannot tell areas of two column sets apart. Tests with a
    // second set compare positions and must know for themselves whose they are.
    static Area describe(const AreaRef& area)
    {
        Rect r = area.normalizedRect();
        return {area.kind(), r};
    }

    // Writing a cell also raises the used row count to take its row in: after setText(9, 0, ...)
    // the document has 10 used rows. Several tests write an "end" cell for this effect.
    void setText(int32_t row, int32_t column, std::u16string_view text)
    {
        ContentRecord content;
        content.setTextString(text);
        document->setCellContent(row, column, content);
    }
    // Type and anchor are set before the item is attached. The returned reference keeps the item
    // alive for the test even after the document has dropped it.
    core::ComPtr<DrawingItem> addDrawing(const Rect& cells, uint32_t type = 1)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, type);
        item->setAnchor(CellArea::fromRect(cells));
        document->attachDrawing(item.get());
        return item;
    }

    // Adds to what the document already holds and clears nothing, so a test may write cells or
    // assign column sets first. It returns void because ASSERT_TRUE can be used in void functions
    // alone.
    void build(const Sheet& sheet)
    {
        for (const auto& [at, text] : sheet.cells) setText(at.first, at.second, text);
        for (const Rect& r : sheet.merges) document->mergeArea(MergeEntry(r, MergeEntry::kMerge, set));
        for (const auto& [name, area] : sheet.names)
            ASSERT_TRUE(document->addNamedArea(name, NamedAreaRef(areaOf(area)), 0, nullptr));
        // The second argument of groupArea chooses the tree: false groups rows, true groups
        // columns.
        for (const auto& [b, e] : sheet.rowGroups) document->groupArea(AreaRef(b, e, set), false, 0);
        for (const auto& [b, e] : sheet.columnGroups) document->groupArea(AreaRef::makeColumns(b, e, set), true, 0);
        PageBreakList rowBreaks, columnBreaks;
        for (int32_t p : sheet.rowBreaks) rowBreaks.push_back({p, set});
        for (int32_t p : sheet.columnBreaks) columnBreaks.push_back({p, set});
        // Vertical page breaks are the positions in the rows and horizontal ones those in the
        // columns. read() pairs them the same way, and swapping the two setters would exchange
        // rowBreaks and columnBreaks.
        document->setVerticalPageBreaks(rowBreaks);
        document->setHorizontalPageBreaks(columnBreaks);
        for (const Rect& r : sheet.drawings) addDrawing(r);
        if (sheet.printArea.kind != AreaKind::Table) document->setPrintArea(areaOf(sheet.printArea));
        // The range 0..0 stands for no repeated lines, so these calls can be made for a Sheet that
        // names none.
        document->setRepeatRowsBegin(sheet.repeatRows.first);
        document->setRepeatRowsEnd(sheet.repeatRows.second);
        document->setRepeatColumnsBegin(sheet.repeatColumns.first);
        document->setRepeatColumnsEnd(sheet.repeatColumns.second);
    }

    // Reads the document back into the form build() takes, so that build() followed by read()
    // gives the same Sheet when its lists are in the order described there.
    Sheet read()
    {
        Sheet sheet;
        for (const auto& [row, format] : document->getRowMap()) {
            CellVector* cells = nullptr;
            // Rows without cells in memory are left out, so a row that has just a format does not
            // show in a Sheet. cellStatesOf() below tells such rows apart.
            if (!document->getRowCells(row, cells) || !cells) continue;
            // Each cell gets an entry, even one without text: a cell made only to carry a format
            // is read as an empty string, and expected values must list it.
            for (const CellRecord& cell : cells->records())
                static_cast<SheetDocument&>(*document).getText(sheet.cells[{row, cell.column}], cell.properties);
        }
        MergeList merges;
        document->getMergedRectangles(merges);
        for (const MergeEntry& entry : merges) sheet.merges.push_back(entry.rect);
        // Operations may take merges out and put them back, which can change their order in the
        // list. Sorting makes the comparison independent of that.
        std::sort(sheet.merges.begin(), sheet.merges.end(), rectLess);
        for (const auto& [name, ref] : document->getNamedAreas())
            if (ref.kind == NamedAreaRef::kArea) sheet.names[name] = describe(ref.area);
        for (const RefPtr<GroupNode>& node : document->getRowGroups().nodes()) sheet.rowGroups.emplace_back(node->begin, node->end);
        for (const RefPtr<GroupNode>& node : document->getColumnGroups().nodes())
            sheet.columnGroups.emplace_back(node->begin, node->end);
        for (const PageBreak& b : document->getVerticalPageBreaks()) sheet.rowBreaks.push_back(b.position);
        for (const PageBreak& b : document->getHorizontalPageBreaks()) sheet.columnBreaks.push_back(b.position);
        for (const core::ComPtr<DrawingItem>& d : document->getDrawings()) {
            CellArea a = d->getAnchor();
            // Works on the copy, so the drawing's own anchor is untouched. Normalizing gives the
            // corners in one order whichever way the drawing was anchored.
            CellArea::normalize(a);
            sheet.drawings.push_back({a.first.column, a.first.row, a.second.column, a.second.row});
        }
        AreaRef printArea;
        document->getPrintArea(printArea);
        // A Table area here means that no print area is set; the default of Sheet stands for the
        // same.
        if (printArea.kind() != AreaKind::Table) sheet.printArea = describe(printArea);
        sheet.repeatRows = {document->getRepeatRowsBegin(), document->getRepeatRowsEnd()};
        sheet.repeatColumns = {document->getRepeatColumnsBegin(), document->getRepeatColumnsEnd()};
        return sheet;
    }

    // Declared first, so it is constructed before the document and the column set and destroyed
    // after them.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    core::ComPtr<ColumnSet> set;
};

// ---- Insertion and deletion over every structure ------------------------------------------

struct ShiftCase {
    const char* name;
    Sheet before;
    // A function and not a ready area, because the table of cases is built before any document
    // exists; the column set that owns the area is passed in when the case runs. The insertion of
    // whole columns passes true for the vertical argument and still expects a shift to the right:
    // for whole columns insertArea goes by the kind of area.
    std::function<void(ITabraDocument&, const AreaOwner&)> operation;
    Sheet after;
};

// Makes GoogleTest show the name of a failing case instead of the contents of the whole struct.
void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.name; }

class ShiftCaseTest : public SheetDocumentInsertDeleteTest, public testing::WithParamInterface<ShiftCase> {};

// In the deletion of rows 5 to 6, the named rows 4 to 8 shrink to 4 to 6, rows 6 to 9 become 5 to
// 7, rows 3 to 5 end at 4, and rows 5 to 6 lose their name. A drawing corner is treated
// differently: a drawing over rows 3 to 6 ends on row 5, the first row after the gap has closed.
// The breaks at 5 and 6 become a single one at 5.
TEST_P(ShiftCaseTest, GivesTheExpectedDocument)
{
    const ShiftCase& c = GetParam();
    build(c.before);
    // For a rectangle, an area moves if it fits inside the band that shifts. Inserting one column
    // at rows 1 to 2 moves the name on rows 1 to 2 from columns 3 to 4 to columns 4 to 5, while
    // the name on rows 0 to 3 stays, since it reaches beyond those rows.
    c.operation(*document, set);
    EXPECT_EQ(read(), c.after);
}

// Inserting rows 5 to 6 moves what starts at row 5 or below by two: cell b goes from row 5 to 7
// and the named rows 5 to 9 to 7 to 11. What spans the gap grows, as the merge over rows 3 to 6
// does to 3 to 8. A break at the insertion row stays at 5, while the one at 8 goes to 10.
const ShiftCase kShiftCases[] = {
    {"insert rows",
     {.cells = {{{4, 0}, u"a"}, {{5, 0}, u"b"}, {{9, 1}, u"c"}},
      .merges = {{2, 3, 3, 6}, {0, 5, 1, 6}},
      .names = {{u"Above", rowsOf(1, 4)}, {u"Across", rowsOf(3, 6)}, {u"Below", rowsOf(5, 9)}, {u"Rect", rectOf(0, 5, 1, 6)}},
      .rowGroups = {{2, 4}, {5, 9}},
      .rowBreaks = {3, 5, 8},
      .drawings = {{0, 5, 1, 6}, {0, 1, 1, 2}},
      .printArea = rowsOf(5, 9),
      .repeatRows = {5, 6}},
     [](ITabraDocument& d, const AreaOwner& s) { d.insertArea(AreaRef(5, 6, s), true, true, 0); },
     {.cells = {{{4, 0}, u"a"}, {{7, 0}, u"b"}, {{11, 1}, u"c"}},
      .merges = {{2, 3, 3, 8}, {0, 7, 1, 8}},
      .names = {{u"Above", rowsOf(1, 4)}, {u"Across", rowsOf(3, 8)}, {u"Below", rowsOf(7, 11)}, {u"Rect", rectOf(0, 7, 1, 8)}},
      // A group that starts at the first inserted row takes the new rows in.
      .rowGroups = {{2, 4}, {5, 11}},
      .rowBreaks = {3, 5, 10},
      .drawings = {{0, 7, 1, 8}, {0, 1, 1, 2}},
      .printArea = rowsOf(7, 11),
      .repeatRows = {7, 8}}},
    {"delete rows",
     {.cells = {{{4, 0}, u"a"}, {{5, 0}, u"b"}, {{7, 0}, u"c"}, {{9, 1}, u"d"}},
      .merges = {{0, 5, 1, 6}, {2, 4, 3, 8}, {0, 6, 0, 7}, {4, 8, 5, 9}},
      .names = {{u"Inside", rowsOf(5, 6)},
                {u"Over", rowsOf(4, 8)},
                {u"From", rowsOf(6, 9)},
                {u"Into", rowsOf(3, 5)},
                {u"Before", rowsOf(1, 2)}},
      .rowGroups = {{3, 10}, {4, 5}, {5, 6}},
      .rowBreaks = {3, 5, 6, 9},
      .drawings = {{0, 5, 1, 6}, {0, 8, 1, 9}, {0, 3, 1, 6}},
      .printArea = rowsOf(5, 6),
      .repeatRows = {6, 9}},
     [](ITabraDocument& d, const AreaOwner& s) { d.deleteArea(AreaRef(5, 6, s), true, true); },
     {.cells = {{{4, 0}, u"a"}, {{5, 0}, u"c"}, {{7, 1}, u"d"}},
      // The merge left with one cell is not put back.
      .merges = {{2, 4, 3, 6}, {4, 6, 5, 7}},
      .names = {{u"Before", rowsOf(1, 2)}, {u"From", rowsOf(5, 7)}, {u"Into", rowsOf(3, 4)}, {u"Over", rowsOf(4, 6)}},
      .rowGroups = {{3, 8}, {4, 4}},
      .rowBreaks = {3, 5, 7},
      .drawings = {{0, 6, 1, 7}, {0, 3, 1, 5}},
      .repeatRows = {5, 7}}},
    {"delete rows holding the repeated rows",
     {.repeatRows = {5, 6}, .repeatColumns = {1, 2}},
     [](ITabraDocument& d, const AreaOwner& s) { d.deleteArea(AreaRef(4, 7, s), true, true); },
     {.repeatRows = {0, 0}, .repeatColumns = {1, 2}}},
    {"insert columns",
     {.cells = {{{0, 1}, u"a"}, {{0, 3}, u"b"}},
      .merges = {{3, 0, 4, 1}},
      .names = {{u"Columns", columnsOf(3, 4)}, {u"Rect", rectOf(3, 0, 4, 1)}, {u"Left", columnsOf(0, 1)}},
      .columnGroups = {{2, 4}, {5, 6}},
      .columnBreaks = {2, 4},
      .drawings = {{3, 0, 4, 1}},
      .printArea = columnsOf(2, 3),
      .repeatColumns = {3, 4}},
     [](ITabraDocument& d, const AreaOwner& s) { d.insertArea(AreaRef::makeColumns(2, 3, s), true, true, 0); },
     {.cells = {{{0, 1}, u"a"}, {{0, 5}, u"b"}},
      .merges = {{5, 0, 6, 1}},
      .names = {{u"Columns", columnsOf(5, 6)}, {u"Left", columnsOf(0, 1)}, {u"Rect", rectOf(5, 0, 6, 1)}},
      .columnGroups = {{2, 6}, {7, 8}},
      .columnBreaks = {2, 6},
      .drawings = {{5, 0, 6, 1}},
      .printArea = columnsOf(4, 5),
      .repeatColumns = {5, 6}}},
    {"delete columns",
     {.cells = {{{0, 1}, u"a"}, {{0, 2}, u"x"}, {{0, 5}, u"b"}},
      .merges = {{5, 0, 6, 1}, {2, 1, 3, 1}},
      .names = {{u"Columns", columnsOf(5, 6)}, {u"Gone", rectOf(2, 0, 3, 4)}},
      .columnGroups = {{2, 6}},
      .columnBreaks = {2, 3, 6},
      .drawings = {{5, 0, 6, 1}},
      .printArea = rectOf(2, 0, 3, 9),
      .repeatColumns = {2, 3}},
     [](ITabraDocument& d, const AreaOwner& s) { d.deleteArea(AreaRef::makeColumns(2, 3, s), false, true); },
     {.cells = {{{0, 1}, u"a"}, {{0, 3}, u"b"}},
      .merges = {{3, 0, 4, 1}},
      .names = {{u"Columns", columnsOf(3, 4)}},
      .columnGroups = {{2, 4}},
      .columnBreaks = {2, 4},
      .drawings = {{3, 0, 4, 1}},
      .repeatColumns = {0, 0}}},
    {"insert a rectangle shifting right",
     {.cells = {{{1, 0}, u"left"}, {{1, 2}, u"moves"}, {{3, 2}, u"below"}},
      .merges = {{2, 1, 3, 2}, {2, 3, 3, 3}},
      .names = {{u"InRows", rectOf(3, 1, 4, 2)}, {u"Taller", rectOf(3, 0, 4, 3)}},
      .drawings = {{2, 1, 3, 2}}},
     [](ITabraDocument& d, const AreaOwner& s) { d.insertArea(AreaRef::makeRect(1, 1, 2, 1, s), false, true, 0); },
     {.cells = {{{1, 0}, u"left"}, {{1, 3}, u"moves"}, {{3, 2}, u"below"}},
      .merges = {{3, 1, 4, 2}, {2, 3, 3, 3}},
      .names = {{u"InRows", rectOf(4, 1, 5, 2)}, {u"Taller", rectOf(3, 0, 4, 3)}},
      .drawings = {{3, 1, 4, 2}}}},
    {"delete a rectangle shifting up",
     {.cells = {{{1, 1}, u"gone"}, {{3, 1}, u"up"}, {{3, 4}, u"stays"}},
      .merges = {{1, 3, 2, 4}},
      .names = {{u"Below", rectOf(1, 3, 2, 5)}, {u"Wider", rectOf(0, 3, 4, 5)}}},
     [](ITabraDocument& d, const AreaOwner& s) { d.deleteArea(AreaRef::makeRect(1, 1, 2, 2, s), true, true); },
     {.cells = {{{1, 1}, u"up"}, {{3, 4}, u"stays"}},
      .merges = {{1, 1, 2, 2}},
      .names = {{u"Below", rectOf(1, 1, 2, 3)}, {u"Wider", rectOf(0, 3, 4, 5)}}}},
};

INSTANTIATE_TEST_SUITE_P(Structures, ShiftCaseTest, testing::ValuesIn(kShiftCases),
                         [](const testing::TestParamInfo<ShiftCase>& p) {
                             std::string name = p.param.name;
                             // Parameterized test names may hold letters, digits and underscores,
                             // so "insert rows" becomes insert_rows. The names must stay different
                             // from one another after this.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// ---- An insertion undone by the matching deletion -----------------------------------------

TEST_F(SheetDocumentInsertDeleteTest, DeletingWhatWasInsertedGivesTheDocumentBack)
{
    // Structures start, end and lie across the edges of the blocks below, so that an insertion
    // moves some, stretches others and leaves the rest. The matching deletion has to reverse all
    // three effects.
    const Sheet sheet{.cells = {{{0, 0}, u"a"}, {{2, 1}, u"b"}, {{3, 3}, u"c"}, {{5, 2}, u"d"}, {{8, 4}, u"e"}},
                      .merges = {{1, 2, 2, 3}, {3, 5, 4, 6}},
                      .names = {{u"Rows", rowsOf(2, 6)},
                                {u"Columns", columnsOf(1, 3)},
                                {u"Rect", rectOf(1, 2, 2, 4)},
                                {u"Far", rectOf(3, 6, 4, 8)}},
                      .rowGroups = {{2, 4}, {5, 8}},
                      .columnGroups = {{1, 2}, {3, 4}},
                      .rowBreaks = {2, 6},
                      .columnBreaks = {1, 3},
                      .drawings = {{1, 2, 3, 4}, {0, 6, 1, 8}},
                      .printArea = rectOf(0, 1, 4, 7),
                      .repeatRows = {2, 3},
                      .repeatColumns = {1, 2}};
    build(sheet);
    const test::DocumentState state = test::stateOf(*document);
    // Shows first that build() and read() agree on this sheet; otherwise the comparisons in the
    // loop would say nothing about the operations.
    ASSERT_EQ(read(), sheet);
    struct Block {
        const char* name;
        AreaRef area;
        // Gives the direction of the shift. The last two blocks are the same rectangle, pushed to
        // the right and then down.
        bool vertical;
    } blocks[] = {
        {"rows at the top", AreaRef(0, 1, set), true},
        {"rows inside", AreaRef(2, 3, set), true},
        {"rows at the end", AreaRef(8, 9, set), true},
        {"columns", AreaRef::makeColumns(1, 2, set), false},
        {"rectangle to the right", AreaRef::makeRect(2, 1, 3, 2, set), false},
        {"rectangle down", AreaRef::makeRect(2, 1, 3, 2, set), true},
    };
    // All blocks run on one document, so each starts from what the insertion and deletion before
    // it gave back.
    for (const Block& b : blocks) {
        document->insertArea(b.area, b.vertical, true, 0);
        // Guards against an insertion that does nothing, with which the comparison after the
        // deletion would pass without testing anything.
        EXPECT_NE(read(), sheet) << b.name;
        // The insertion opened the new lines at the area itself, so deleting the same area takes
        // out exactly those lines.
        document->deleteArea(b.area, b.vertical, true);
        EXPECT_EQ(read(), sheet) << b.name;
        // The document state is compared for cells and rows as well, since a Sheet holds texts and
        // leaves out rows without cells. The other parts of the state are not compared here.
        EXPECT_EQ(test::stateOf(*document).cells, state.cells) << b.name;
        EXPECT_EQ(test::stateOf(*document).rows, state.rows) << b.name;
    }
}

// ---- Rows with and without cells in memory ------------------------------------------------

// Each row's cells as the document hands them out: "none" when it has none in memory, else the
// texts of its cells (an empty vector gives "").
std::map<int32_t, std::string> cellStatesOf(ITabraDocument& document)
{
    std::map<int32_t, std::string> states;
    for (const auto& [row, entry] : document.getRowMap()) {
        CellVector* cells = nullptr;
        // A false result means the row is in the map, by its format for instance, but has no cell
        // vector.
        if (!document.getRowCells(row, cells)) {
            states[row] = "none";
            continue;
        }
        // Indexing creates the entry at once, so a row whose vector is empty is recorded as "" and
        // stays distinct from "none".
        std::string& texts = states[row];
        for (const CellRecord& cell : cells->records()) {
            std::u16string text;
            static_cast<SheetDocument&>(document).getText(text, cell.properties);
            // The separator follows every text, so a cell with empty text gives ";" and differs
            // from having no cell.
            texts += core::utf16_to_utf8(text) + ";";
        }
    }
    return states;
}

// Rows 1 and 7 with cells, row 3 with a format of its own and no cells, row 5 with an empty vector.
class SheetDocumentRowCellStatesTest : public SheetDocumentInsertDeleteTest {
protected:
    SheetDocumentRowCellStatesTest()
    {
        setText(1, 0, u"a");
        setText(7, 1, u"b");
        // Row 3 enters the row map through its format alone; writing any cell to it would give it
        // a vector.
        CellFormat tall;
        tall.setProperty(kPropHeight, 80);
        *document->getOrAddRow(3) = document->addFormat(tall);
        // Writing a cell and removing it leaves the vector behind without cells, a state that a
        // row never written to does not have.
        setText(5, 2, u"gone");
        document->removeCell(5, 2);
    }
};

TEST_F(SheetDocumentRowCellStatesTest, ShiftedRowsKeepTheirCellsAndUndoGivesEveryRowBack)
{
    const std::map<int32_t, std::string> before = cellStatesOf(*document);
    // Checks that the fixture really produced the three states, on which all cases below depend.
    ASSERT_EQ(before, (std::map<int32_t, std::string>{{1, "a;"}, {3, "none"}, {5, ""}, {7, "b;"}}));
    const test::DocumentState stateBefore = test::stateOf(*document);
    // The blocks are placed around the existing rows 1, 3, 5 and 7. Row 0 is not in the map, so
    // deleting it moves the others up by one and takes no row out.
    const struct {
        const char* name;
        bool insert;
        int32_t first, last;
    } cases[] = {
        {"insert above every row", true, 0, 1},
        {"insert between rows", true, 4, 5},
        {"insert at the empty row", true, 5, 5},
        {"delete a missing row", false, 0, 0},
        {"delete a row with cells", false, 1, 2},
        {"delete the row without cells", false, 3, 3},
        {"delete the empty row", false, 4, 5},
    };
    // Each case is an undo step of its own with a new number, so one undo() takes back just that
    // case.
    uint32_t stepId = 0;
    for (const auto& c : cases) {
        const int32_t n = c.last - c.first + 1;
        const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
        step->begin(++stepId, nullptr);
        if (c.insert)
            document->insertArea(AreaRef(c.first, c.last, set), true, true, 0);
        else
            document->deleteArea(AreaRef(c.first, c.last, set), true, true);
        step->endRecording();
        const std::map<int32_t, std::string> after = cellStatesOf(*document);
        // True for the rows whose own content the operation takes away; the others must be found
        // again at their new place.
        const auto deleted = [&](int32_t row) { return !c.insert && row >= c.first && row <= c.last; };
        for (const auto& [row, state] : before) {
            if (deleted(row)) continue;
            // Inserting rows 4 to 5 leaves row 3 in place and sends row 5 to 7 and row 7 to 9.
            // Deleting rows 1 to 2 sends row 3 to 1, 5 to 3 and 7 to 5.
            const int32_t now = row < c.first ? row : c.insert ? row + n : row - n;
            const auto found = after.find(now);
            // A row that has gone gives "missing", which differs from "none", the text for a row
            // that is there without cells.
            EXPECT_EQ(found == after.end() ? "missing" : found->second, state) << c.name << ": row " << row;
        }
        // The next case starts from the restored document, so an incomplete undo would also
        // disturb the cases after it.
        document->undo(nullptr);
        // The rows that moved come back as they were; a deleted row comes back with its cells,
        // and one whose vector was empty may come back with none.
        const std::map<int32_t, std::string> undone = cellStatesOf(*document);
        // Makes "none" and "" equal. It is applied to deleted rows alone; the rows that merely
        // moved are compared strictly.
        const auto cellsOf = [](const std::string& state) { return state == "none" ? std::string() : state; };
        for (const auto& [row, state] : before) {
            const auto found = undone.find(row);
            ASSERT_NE(found, undone.end()) << c.name << ": row " << row;
            EXPECT_EQ(deleted(row) ? cellsOf(found->second) : found->second, deleted(row) ? cellsOf(state) : state)
                << c.name << ": row " << row;
        }
        // The loop above looks up the rows that were there before; the count catches rows that the
        // undo left over in addition.
        EXPECT_EQ(undone.size(), before.size()) << c.name;
        EXPECT_EQ(test::stateOf(*document), stateBefore) << c.name;
    }
}

// The cells of a row stay where they are in memory while inserted and deleted rows move it.
TEST_F(SheetDocumentRowCellStatesTest, AMovedRowKeepsItsCellVector)
{
    // The address of the vector is compared, not its contents: a copy with equal cells would fail.
    // Row 7 goes to 9 when two rows open at the top.
    CellVector* given = nullptr;
    ASSERT_TRUE(document->getRowCells(7, given));
    document->insertArea(AreaRef(0, 1, set), true, true, 0);
    CellVector* moved = nullptr;
    ASSERT_TRUE(document->getRowCells(9, moved));
    EXPECT_EQ(moved, given);
    // Rows 2 to 3 now hold old row 1, which had moved to 3, so this deletion takes out a row with
    // cells while old row 7 returns from 9 to 7.
    document->deleteArea(AreaRef(2, 3, set), true, true);
    ASSERT_TRUE(document->getRowCells(7, moved));
    EXPECT_EQ(moved, given);
    // Its cell in column 1 must still be found through the same address.
    ASSERT_NE(moved->find(1), nullptr);
}

// ---- The vertical and horizontal operations -----------------------------------------------

TEST_F(SheetDocumentInsertDeleteTest, InsertingRowsAtTheAreaFormatsThemLikeTheRowAfter)
{
    setText(5, 0, u"b");
    CellFormat look;
    look.setProperty(kPropHorizontalAlignment, 2u);
    look.setProperty(kPropHeight, 40u);
    look.setProperty(kPropProtection, 1u);  // not taken by new cells
    // Starts empty; getOrAddCell points it at the cell. The format is then replaced in the
    // reference, and applyRecordFormat puts it into the document.
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 5, 0);
    cell.format() = look;
    document->applyRecordFormat(cell);
    document->setRowFormat(6, look);

    // With true the rows open at the area itself: rows 5 and 6 are new, old row 5 moves to 7 and
    // old row 6 to 8. The new rows take their look from old row 5, which now follows them.
    document->insertAreaVertically(AreaRef(5, 6, set), true);
    const Sheet sheet = read();
    EXPECT_EQ(sheet.cells.at({7, 0}), u"b");
    for (int32_t row : {5, 6}) {
        // Here second() gives the format of the cell found and first() its content: the new cells
        // take over the look of the row, but not its text.
        FormatPairView made;
        ASSERT_TRUE(document->findCell(row, 0, made)) << row;
        uint32_t value = 0;
        EXPECT_TRUE(made.second()->getProperty(kPropHorizontalAlignment, value)) << row;
        EXPECT_EQ(value, 2u) << row;
        EXPECT_FALSE(made.second()->hasProperty(kPropProtection)) << row;
        EXPECT_TRUE(made.first()->getLocalString().content().empty()) << row;
    }

    // Below the area: rows 9 and 10 open and take the formats of row 8, the old row 6.
    document->insertAreaVertically(AreaRef(7, 8, set), false);
    EXPECT_EQ(read().cells.at({7, 0}), u"b");
    for (int32_t row : {9, 10}) {
        CellFormat format;
        document->getRowFormat(row, format);
        uint32_t value = 0;
        EXPECT_TRUE(format.getProperty(kPropHeight, value)) << row;
        EXPECT_EQ(value, 40u) << row;
    }
    // Rows 0 to 6 were in use before, seven in all, and each of the two insertions adds two.
    EXPECT_EQ(document->getUsedRowCount(), 11);
}

TEST_F(SheetDocumentInsertDeleteTest, InsertingColumnsFormatsThemLikeTheColumnBefore)
{
    CellFormat look;
    look.setProperty(kPropHorizontalAlignment, 3u);
    document->setColumnFormat(1, set.get(), look);
    setText(0, 1, u"a");
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 1);
    cell.format().setProperty(kPropVerticalAlignment, 1u);
    document->applyRecordFormat(cell);

    // With false the new column opens after the area, so column 1 keeps its place and serves as
    // the model for column 2.
    document->insertAreaHorizontally(AreaRef::makeColumns(1, 1, set), false);  // opens column 2
    // The new cell is there because the cell beside it has a format of its own to pass on; its
    // text stays empty.
    EXPECT_EQ(read().cells, (std::map<std::pair<int32_t, int32_t>, std::u16string>{{{0, 1}, u"a"}, {{0, 2}, u""}}));
    CellFormat column;
    document->getColumnFormat(2, set.get(), column);
    uint32_t value = 0;
    EXPECT_TRUE(column.getProperty(kPropHorizontalAlignment, value));
    EXPECT_EQ(value, 3u);
    FormatPairView made;
    ASSERT_TRUE(document->findCell(0, 2, made));
    EXPECT_TRUE(made.second()->getProperty(kPropVerticalAlignment, value));
    EXPECT_EQ(value, 1u);
}

TEST_F(SheetDocumentInsertDeleteTest, DeletingRowsLowersTheUsedRowCountByTheUsedRowsDeleted)
{
    setText(9, 0, u"last");
    // The cell in row 9 makes 10 used rows, and both deleted rows are among them, so 8 remain.
    document->deleteAreaVertically(AreaRef(5, 6, set));
    // Cells moved wholesale: everything changed, no list of changed cells.
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_TRUE(document->getChangedCells().empty());
    EXPECT_EQ(document->getUsedRowCount(), 8);
    EXPECT_EQ(read().cells.at({7, 0}), u"last");
    // The area reaches far past the used rows. Of rows 6 to 20 just 6 and 7 are in use, so the
    // count falls by 2 to 6 and not by 15.
    document->deleteAreaVertically(AreaRef(6, 20, set));
    EXPECT_EQ(document->getUsedRowCount(), 6);
}

TEST_F(SheetDocumentInsertDeleteTest, VerticalShiftsOfColumnsAreMadeOfTheRunsOfTheirColumnSet)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    // Makes 10 used rows. With rows 2, 3 and 6 given to the other set, the default set is left
    // with the runs 0 to 1, 4 to 5 and 7 to 9.
    setText(9, 0, u"end");
    for (int32_t row : {2, 3, 6}) document->setColumnSetOfRow(row, other);
    const AreaRef columns = AreaRef::makeColumns(0, 1, set);
    const auto rowsOfParts = [](const std::vector<AreaRef>& parts) {
        std::vector<std::pair<int32_t, int32_t>> rows;
        for (const AreaRef& part : parts) rows.emplace_back(part.top(), part.bottom());
        return rows;
    };
    auto* self = static_cast<SheetDocument*>(document.get());
    // The runs come from the bottom up. Opening rows for a lower run does not move the runs above
    // it, so the parts still to be handled keep their row numbers.
    EXPECT_EQ(rowsOfParts(self->splitForVerticalShift(columns, true)),
              (std::vector<std::pair<int32_t, int32_t>>{{7, 9}, {4, 5}, {0, 1}}));
    // With false each part is the block of equal height right below its run: for rows 7 to 9 that
    // is 10 to 12, for 4 to 5 it is 6 to 7.
    EXPECT_EQ(rowsOfParts(self->splitForVerticalShift(columns, false)),
              (std::vector<std::pair<int32_t, int32_t>>{{10, 12}, {6, 7}, {2, 3}}));
    EXPECT_EQ(rowsOfParts(self->splitForVerticalShift(AreaRef::makeColumns(0, 0, other), true)),
              (std::vector<std::pair<int32_t, int32_t>>{{6, 6}, {2, 3}}));
    // A rectangle becomes whole columns for a horizontal shift, its rows being dropped. Asked for
    // the block after columns 2 to 4, the result is the three columns 5 to 7.
    const AreaRef horizontal = self->blockForHorizontalShift(AreaRef::makeRect(1, 2, 3, 4, set), false);
    EXPECT_EQ(horizontal.kind(), AreaKind::Columns);
    EXPECT_EQ(horizontal.normalizedRect(), (Rect{5, -1, 7, -1}));
}

TEST_F(SheetDocumentInsertDeleteTest, InsertingColumnsLeavesTheRowsOfOtherColumnSetsAlone)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    // Row 2 belongs to the other set, and so do the group, the named area and the page break
    // below. All start at column 3, behind the insertion point, and would move by two if the owner
    // were not looked at.
    document->setColumnSetOfRow(2, other);
    setText(0, 3, u"moves");
    setText(2, 3, u"stays");
    document->groupArea(AreaRef::makeColumns(3, 4, other), true, 0);
    ASSERT_TRUE(document->addNamedArea(u"Other", NamedAreaRef(AreaRef::makeRect(2, 3, 2, 4, other)), 0, nullptr));
    document->setHorizontalPageBreaks({{3, other}});

    document->insertAreaHorizontally(AreaRef::makeColumns(1, 2, set), true);
    // The Sheet does not show owners, so unchanged positions are the evidence that the structures
    // of the other set were passed over.
    const Sheet sheet = read();
    EXPECT_EQ(sheet.cells, (std::map<std::pair<int32_t, int32_t>, std::u16string>{{{0, 5}, u"moves"}, {{2, 3}, u"stays"}}));
    EXPECT_EQ(sheet.columnGroups, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}}));
    EXPECT_EQ(sheet.names.at(u"Other"), rectOf(3, 2, 4, 2));
    EXPECT_EQ(sheet.columnBreaks, std::vector<int32_t>{3});
}

TEST_F(SheetDocumentInsertDeleteTest, ColumnsWithoutAnOwnerAreThoseOfTheDefaultColumnSet)
{
    build({.cells = {{{0, 2}, u"x"}}, .names = {{u"Columns", columnsOf(2, 3)}}, .repeatColumns = {2, 3}});
    const int32_t columns = set->getColumnCount();
    CellFormat wide;
    wide.setProperty(kPropWidth, 90u);
    // Marks the last column by its width, so that the test can follow it when the columns move.
    document->setColumnFormat(columns - 1, set.get(), wide);
    // A null owner stands for the default column set here, so the result must be the same as if
    // set had been passed.
    document->insertArea(AreaRef::makeColumns(0, 0, nullptr), false, true, 0);
    // One column more, its last column still the wide one.
    EXPECT_EQ(set->getColumnCount(), columns + 1);
    EXPECT_EQ(document->getColumnWidth(columns, set.get()), 90);
    const Sheet sheet = read();
    EXPECT_EQ(sheet.cells.at({0, 3}), u"x");
    EXPECT_EQ(sheet.names.at(u"Columns"), columnsOf(3, 4));
    EXPECT_EQ(sheet.repeatColumns, std::make_pair(3, 4));
}

// ---- A rectangle pushed into rows of another column set -----------------------------------

TEST_F(SheetDocumentInsertDeleteTest, ARectangleShiftedDownStopsAtRowsOfAnotherColumnSet)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    // With rows 10 to 12 in the other set, the band that can shift below row 8 ends at row 9.
    for (int32_t row = 10; row <= 12; ++row) document->setColumnSetOfRow(row, other);
    // Makes 13 used rows. The count must still be 13 afterwards, since cells shift inside the band
    // and no row is opened.
    setText(12, 5, u"end");
    setText(8, 0, u"moves");
    setText(9, 0, u"pushed out");
    setText(10, 0, u"other set");
    document->mergeArea(MergeEntry({0, 8, 1, 9}, MergeEntry::kMerge, set));
    const core::ComPtr<DrawingItem> pushed = addDrawing({0, 9, 1, 9});
    ASSERT_TRUE(document->addNamedArea(u"Cut", NamedAreaRef(AreaRef::makeRect(8, 0, 9, 1, set)), 0, nullptr));
    ASSERT_TRUE(document->addNamedArea(u"Out", NamedAreaRef(AreaRef::makeRect(9, 0, 9, 1, set)), 0, nullptr));

    // One row opens in columns 0 to 1: row 8 moves to 9, and what was in row 9 has no place left
    // before row 10 and is dropped.
    document->insertArea(AreaRef::makeRect(8, 0, 8, 1, set), true, true, 0);
    const Sheet sheet = read();
    EXPECT_EQ(sheet.cells, (std::map<std::pair<int32_t, int32_t>, std::u16string>{
                               {{9, 0}, u"moves"}, {{10, 0}, u"other set"}, {{12, 5}, u"end"}}));
    EXPECT_EQ(document->getUsedRowCount(), 13);
    // The merge would reach into the other set's rows: cut to one row, it is no merge any more.
    EXPECT_TRUE(sheet.merges.empty());
    EXPECT_TRUE(sheet.drawings.empty());
    // "Cut" covered rows 8 to 9 and would cover 9 to 10; its part in row 9 is kept. "Out" would
    // lie wholly in row 10, so its name goes.
    EXPECT_EQ(sheet.names, (std::map<std::u16string, Area>{{u"Cut", rectOf(0, 9, 1, 9)}}));
}

TEST_F(SheetDocumentInsertDeleteTest, FromItsVersionOnAShiftInsideARectangleUnmergesWhatItWouldCut)
{
    core::register_core_services(process_.process());
    // The compatibility version is a setting outside the document, so it is put back at the end of
    // the test.
    const int32_t saved = core::settings().compatibilityVersion();
    setText(3, 0, u"first");
    // Covers columns 0 to 1, of which just column 1 lies in the shifted rectangle, so moving the
    // cells would tear it apart.
    const MergeEntry cut({0, 3, 1, 4}, MergeEntry::kMerge, set);
    const MergeEntry whole({1, 6, 2, 6}, MergeEntry::kMerge, set);
    const AreaRef rect = AreaRef::makeRect(3, 1, 3, 2, set);
    // Tries the last version with the older behaviour and the first with the newer one, to pin the
    // exact boundary.
    for (const int32_t version : {SheetDocument::kUnmergeStraddlingVersion - 1, SheetDocument::kUnmergeStraddlingVersion}) {
        core::settings().setCompatibilityVersion(version);
        // Replaces the whole list, so both passes start from the same two merges whatever the pass
        // before did to them.
        document->setMerges({cut, whole});
        document->insertArea(rect, true, true, 0);
        const bool unmerges = version >= SheetDocument::kUnmergeStraddlingVersion;
        // The merge over the rectangle's left edge stays as it is, or is unmerged; the one inside
        // its columns moves down with the cells.
        EXPECT_EQ(read().merges, unmerges ? (std::vector<Rect>{{1, 7, 2, 7}}) : (std::vector<Rect>{{0, 3, 1, 4}, {1, 7, 2, 7}}))
            << version;
        EXPECT_EQ(read().cells.at({3, 0}), u"first") << version;
        // Takes the shift back, so the cells are in their first places for the second pass.
        document->deleteArea(rect, true, true);
    }
    core::settings().setCompatibilityVersion(saved);
}

// ---- Whole documents, controls, refused areas ---------------------------------------------

TEST_F(SheetDocumentInsertDeleteTest, DeletingTheWholeDocumentEmptiesGroupsPageBreaksAndColumnSets)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    document->setColumnSetOfRow(3, other);
    setText(3, 7, u"x");
    setText(1, 2, u"y");
    // Adds to the cells and the column set assigned above, so the deletion also meets a row of a
    // second column set.
    build({.names = {{u"Rows", rowsOf(1, 2)}}, .rowGroups = {{1, 2}}, .columnGroups = {{0, 1}}, .rowBreaks = {2}, .columnBreaks = {1}});
    AreaRef table;
    table.setOwner(set);
    // The whole table goes, rows and columns alike: the result equals an empty Sheet, and both the
    // used row count and the column count fall to 0.
    document->deleteArea(table, true, true);
    EXPECT_EQ(read(), Sheet{});
    EXPECT_EQ(document->getUsedRowCount(), 0);
    EXPECT_EQ(set->getColumnCount(), 0);
}

TEST_F(SheetDocumentInsertDeleteTest, AControlInADeletedAreaSurvivesIt)
{
    // Both drawings have the same anchor inside the deleted rows, so the drawing type is all that
    // can make the difference.
    const core::ComPtr<DrawingItem> control = addDrawing({0, 5, 1, 6}, kControlDrawing);
    const core::ComPtr<DrawingItem> picture = addDrawing({0, 5, 1, 6});
    document->deleteAreaVertically(AreaRef(4, 7, set));
    ASSERT_EQ(document->getDrawings().size(), 1u);
    EXPECT_EQ(document->getDrawings().front(), control);
}

TEST_F(SheetDocumentInsertDeleteTest, AreasOutsideTheSheetAndInsertionsPastItsEndAreRefused)
{
    // Puts text in the row before the last index. One more row would still fit above it, but the
    // two inserted below would push it past the end.
    setText(SheetDocument::kMaxRowIndex - 1, 0, u"last");
    const Sheet before = read();
    EXPECT_THROW(document->insertArea(AreaRef(5, 6, set), true, true, 0), core::IllegalArgumentException);
    // A negative bound is refused in an area of rows, although -1 marks an open side in the
    // rectangles that describe() reads.
    EXPECT_THROW(document->deleteArea(AreaRef(-1, 6, set), true, true), core::IllegalArgumentException);
    EXPECT_THROW(document->insertArea(AreaRef::makeColumns(0, SheetDocument::kMaxColumnIndex, set), false, true, 0),
                 core::IllegalArgumentException);
    // A refusal must come before any change, so the sheet is exactly as before after all three
    // attempts.
    EXPECT_EQ(read(), before);
}

TEST_F(SheetDocumentInsertDeleteTest, AHugeUsedRowCountIsNotWalkedRowByRow)
{
    // Raises the count without making any rows. Work that goes through every used row would make
    // this test far too slow to pass unnoticed.
    document->setUsedRowCount(SheetDocument::kMaxRowIndex);
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    document->setColumnSetOfRow(20, other);
    setText(6, 0, u"down");
    setText(30, 0, u"below the other set");
    const AreaRef rect = AreaRef::makeRect(5, 0, 5, 1, set);
    // Asks beforehand, on the same area, whether rows may open. insertArea then shifts just the
    // rectangle's own cells.
    EXPECT_TRUE(document->canInsertAreaVertically(rect, true));
    document->insertArea(rect, true, true, 0);
    // Row 19 would be pushed into row 20 of the other set: the band ends there.
    EXPECT_EQ(read().cells, (std::map<std::pair<int32_t, int32_t>, std::u16string>{{{7, 0}, u"down"},
                                                                                    {{30, 0}, u"below the other set"}}));
    document->deleteArea(rect, true, true);
    EXPECT_EQ(read().cells.at({6, 0}), u"down");
    // Neither shifting cells within the band nor shifting them back changes the count.
    EXPECT_EQ(document->getUsedRowCount(), SheetDocument::kMaxRowIndex);
    // Rows cannot open: the used rows would pass the sheet's end.
    EXPECT_THROW(document->insertAreaVertically(AreaRef::makeColumns(0, 0, set), true), core::IllegalArgumentException);
}

TEST_F(SheetDocumentInsertDeleteTest, CellsPastALoweredColumnCountAreNotPushedPastTheLastColumn)
{
    setText(0, 1000, u"far");
    // The count says one column while a cell sits at column 1000, so the limit has to be checked
    // against the cell itself.
    document->setColumnCountOfRow(0, 1);
    const Sheet before = read();
    // The widest block that the cell still fits after, and one column more.
    const int32_t fits = SheetDocument::kMaxColumnIndex - 1001;
    for (const AreaRef& block : {AreaRef::makeRect(0, 0, 0, fits + 1, set), AreaRef::makeColumns(0, fits + 1, set)}) {
        EXPECT_THROW(document->insertArea(block, false, true, 0), core::IllegalArgumentException);
        EXPECT_EQ(read(), before);
    }
    document->insertArea(AreaRef::makeRect(0, 0, 0, fits, set), false, true, 0);
    EXPECT_EQ(read().cells,
              (std::map<std::pair<int32_t, int32_t>, std::u16string>{{{0, SheetDocument::kMaxColumnIndex}, u"far"}}));
    // The cell now sits on the last index, so the count is raised again from 1 to one more than
    // that index.
    EXPECT_EQ(set->getColumnCount(), SheetDocument::kMaxColumnIndex + 1);
}

TEST_F(SheetDocumentInsertDeleteTest, AMergePushedToTheSheetsEndRaisesTheColumnCountAsFarAsItGoes)
{
    // The merge lies past the lowered count; moved to the last index, the count follows it there.
    document->mergeArea(MergeEntry({1000, 0, 1002, 0}, MergeEntry::kMerge, set));
    document->setColumnCountOfRow(0, 1);
    // The block has kMaxColumnIndex - 1001 columns, so the merge's first column goes from 1000 to
    // kMaxColumnIndex - 1 and its second to the last column.
    document->insertArea(AreaRef::makeRect(0, 0, 0, SheetDocument::kMaxColumnIndex - 1002, set), false, true, 0);
    EXPECT_EQ(set->getColumnCount(), INT32_MAX);
}

TEST_F(SheetDocumentInsertDeleteTest, WhatAnInsertionPushesOverTheSheetsEndIsCutThereUnlessNothingOfItWouldStay)
{
    constexpr int32_t kLast = SheetDocument::kMaxColumnIndex;
    const Sheet merge{.merges = {{1000, 0, 1002, 0}}};
    const Sheet named{.names = {{u"Edge", rectOf(1000, 0, 1002, 0)}}};
    const struct {
        const char* what;
        Sheet before;
        // The column on which the structure's first column, 1000, is to land; the width of the
        // block is worked out from it.
        int32_t firstColumnLandsOn;
        std::optional<Sheet> after;  // none: refused
    } cases[] = {
        {"a merge keeping two columns", merge, kLast - 1, Sheet{.merges = {{kLast - 1, 0, INT32_MAX, 0}}}},
        {"a merge keeping one column", merge, kLast, std::nullopt},
        {"a named area keeping a column", named, kLast, Sheet{.names = {{u"Edge", rectOf(kLast, 0, INT32_MAX, 0)}}}},
        {"a named area pushed wholly past the end", named, INT32_MAX, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case gets a new document, since an insertion this wide leaves the old one unfit for
        // the next case.
        document = test::newDocument();
        set = document->getDefaultColumnSet();
        build(c.before);
        document->setColumnCountOfRow(0, 1);
        const Sheet before = read();
        // Columns 0 to X - 1001 are X - 1000 columns, so column 1000 lands on X.
        const AreaRef block = AreaRef::makeRect(0, 0, 0, c.firstColumnLandsOn - 1001, set);
        if (!c.after) {
            EXPECT_THROW(document->insertArea(block, false, true, 0), core::IllegalArgumentException) << c.what;
            EXPECT_EQ(read(), before) << c.what;
            continue;
        }
        document->insertArea(block, false, true, 0);
        EXPECT_EQ(read(), *c.after) << c.what;
    }
}

TEST_F(SheetDocumentInsertDeleteTest, TheWholeSheetOfRowsOpensInAnEmptySheet)
{
    build({.rowBreaks = {3}});
    // A page break alone does not make rows used, which leaves room for the full number of rows.
    ASSERT_EQ(document->getUsedRowCount(), 0);
    // Opens kMaxRowIndex + 1 rows at once. The break at row 3 would land beyond the last index.
    document->insertArea(AreaRef(0, SheetDocument::kMaxRowIndex, set), true, true, 0);
    EXPECT_EQ(document->getUsedRowCount(), SheetDocument::kMaxRowIndex + 1);
    // Breaks stop at the last index instead of wrapping around.
    EXPECT_EQ(read().rowBreaks, std::vector<int32_t>{INT32_MAX});
    // Every row is in use now, so not even one more can open.
    EXPECT_THROW(document->insertArea(AreaRef(0, 0, set), true, true, 1), core::IllegalArgumentException);
}

TEST_F(SheetDocumentInsertDeleteTest, AnEmbeddedTableMustKeepItsSizeWhenAShiftReachesIt)
{
    // The table covers rows 3 to 5 and columns 0 to 3. It is put straight into the list of named
    // areas, because the checks below go by the flag of the reference.
    NamedAreaRef table(AreaRef::makeRect(3, 0, 5, 3, set));
    table.flag = NamedAreaRef::kEmbeddedTableArea;
    document->getNamedAreas().set(u"Table1", table, NamePolicy::Replace, nullptr);
    // Whole rows move the table as one.
    EXPECT_TRUE(document->canInsertAreaVertically(AreaRef(2, 4, set), true));
    EXPECT_TRUE(document->canDeleteAreaVertically(AreaRef(0, 1, set)));
    // Rows inside it, or a rectangle over part of its columns, would change its size.
    EXPECT_FALSE(document->canInsertAreaVertically(AreaRef(4, 4, set), true));
    EXPECT_FALSE(document->canShiftArea(AreaRef::makeRect(2, 1, 4, 2, set), 1));
    // Shifted vertically, a rectangle opens whole rows.
    EXPECT_TRUE(document->canInsertAreaVertically(AreaRef::makeRect(1, 1, 1, 2, set), true));
    // A horizontal deletion takes whole columns, so column 1 would be cut out of the table.
    EXPECT_FALSE(document->canDeleteAreaHorizontally(AreaRef::makeRect(4, 1, 4, 1, set)));
    // Column 4 is the first one to the right of the table; a column opened there leaves it
    // untouched.
    EXPECT_TRUE(document->canInsertAreaHorizontally(AreaRef::makeRect(3, 4, 5, 4, set), true));
}

// ---- Undo records come before the changes -------------------------------------------------

class SheetDocumentInsertDeleteUndoTest : public SheetDocumentInsertDeleteTest {
protected:
    SheetDocumentInsertDeleteUndoTest()
    {
        // Registered under the class id of the change log, the fake is what beginUndoRecord()
        // hands out in these tests.
        process_.process().registerClass({.clsid = kChangeLogClassId, .creator = core::creator_plain_or_aggregated<FakeChangeLog>});
        FakeChangeLog::kinds.clear();
        FakeChangeLog::refusedKind = -1;
    }
};

TEST_F(SheetDocumentInsertDeleteUndoTest, RecordsEveryChangeOfADeletion)
{
    build({.cells = {{{7, 0}, u"c"}},
           .merges = {{0, 8, 1, 9}},
           .names = {{u"Over", rowsOf(4, 8)}},
           .rowGroups = {{3, 9}},
           .rowBreaks = {8},
           .drawings = {{0, 8, 1, 9}},
           .printArea = rowsOf(6, 9),
           .repeatRows = {6, 7}});
    // Recording starts after build(), so the list holds the records of the deletion alone.
    document->beginUndoRecord()->begin(1, nullptr);
    document->deleteArea(AreaRef(5, 6, set), true, true);
    // Groups and page breaks before the cells: undoing the cells' deletion moves them again.
    EXPECT_EQ(FakeChangeLog::kinds, (std::vector<int32_t>{16, 28, kChangeAreaDeleted, 22, kChangeNamedAreaChanged,
                                                          kChangePrintArea, kChangeRepeatArea, kChangeMergeRemoved,
                                                          kChangeMergeAdded}));
}

TEST_F(SheetDocumentInsertDeleteUndoTest, RecordsTheCellsAndAreasABandPushesOut)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    for (int32_t row = 10; row <= 12; ++row) document->setColumnSetOfRow(row, other);
    setText(12, 5, u"end");
    document->mergeArea(MergeEntry({0, 8, 1, 9}, MergeEntry::kMerge, set));
    addDrawing({0, 9, 1, 9});
    // "Cut" keeps one row in the band and so gives a change, while "Out" is pushed out completely
    // and gives a removal.
    build({.names = {{u"Cut", rectOf(0, 8, 1, 9)}, {u"Out", rectOf(0, 9, 1, 9)}}});
    document->beginUndoRecord()->begin(1, nullptr);
    document->insertArea(AreaRef::makeRect(8, 0, 8, 1, set), true, true, 0);
    // The drawing and the merge are recorded as removed before the insertion itself. No
    // kChangeMergeAdded follows, because the cut merge is not put back.
    EXPECT_EQ(FakeChangeLog::kinds, (std::vector<int32_t>{kChangeDrawingRemoved, kChangeMergeRemoved, 2, kChangeAreaInserted,
                                                          kChangeNamedAreaChanged, kChangeNamedAreaRemoved}));
}

TEST_F(SheetDocumentInsertDeleteUndoTest, ARefusedRecordLeavesTheDocumentAsItWas)
{
    const Sheet sheet{.cells = {{{5, 0}, u"b"}},
                      .merges = {{0, 5, 1, 6}},
                      .names = {{u"Below", rowsOf(5, 9)}},
                      .rowGroups = {{5, 9}},
                      .rowBreaks = {8},
                      .drawings = {{0, 5, 1, 6}},
                      .printArea = rowsOf(5, 9),
                      .repeatRows = {5, 6}};
    build(sheet);
    // The used row count is not part of a Sheet and has to be compared separately.
    const int32_t used = document->getUsedRowCount();
    document->beginUndoRecord()->begin(1, nullptr);
    // The kinds belong to different structures, so the refusal comes at different points of the
    // insertion. Converting the constants to int32_t gives the list one element type, which the
    // loop needs.
    for (int32_t refused : {int32_t{kChangeNamedAreaChanged}, int32_t{kChangeMergeRemoved}, 16, int32_t{kChangeAreaInserted}}) {
        FakeChangeLog::refusedKind = refused;
        // One document serves all passes: if a refused insertion had changed anything, the next
        // pass would fail as well.
        EXPECT_THROW(document->insertArea(AreaRef(5, 6, set), true, true, 0), core::Exception) << refused;
        EXPECT_EQ(read(), sheet) << refused;
        EXPECT_EQ(document->getUsedRowCount(), used) << refused;
    }
}

TEST_F(SheetDocumentInsertDeleteUndoTest, ADrawingPushedPastTheLastColumnRefusesTheInsertionBeforeAnyRecord)
{
    // The drawing ends on a column's first line: it asks the sheet for columns up to the one before.
    const int32_t end = static_cast<int32_t>(kMaxLinesPerEdit) - 2;
    build({.cells = {{{0, 3}, u"moves"}},
           .merges = {{2, 0, 3, 0}},
           .names = {{u"Right", rectOf(2, 0, 4, 1)}},
           .drawings = {{end - 1, 0, end, 1}}});
    const Sheet before = read();
    document->beginUndoRecord()->begin(1, nullptr);
    // Tries whole columns and a rectangle. The rectangle covers rows 0 to 1, the rows of the
    // drawing, so the drawing would move in both cases.
    for (const AreaRef& block : {AreaRef::makeColumns(0, 2, set), AreaRef::makeRect(0, 0, 1, 2, set)}) {
        // The message is checked besides the type, because other refusals throw the same
        // exception.
        try {
            document->insertArea(block, false, true, 0);
            ADD_FAILURE() << "inserted";
        } catch (const core::IllegalArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find("push columns past the last column"), std::string::npos) << e.what();
        }
        EXPECT_EQ(read(), before);
        // An empty list shows that the limit was checked before the first record was made, not
        // merely before the first change.
        EXPECT_TRUE(FakeChangeLog::kinds.empty());
    }
    // Kept where they stay, the drawings do not hold the insertion back; two columns fit.
    document->insertArea(AreaRef::makeColumns(0, 2, set), false, false, 0);
    document->insertArea(AreaRef::makeColumns(0, 1, set), false, true, 0);
    EXPECT_EQ(read().drawings, (std::vector<Rect>{{end + 1, 0, end + 2, 1}}));
}

}  // namespace
}  // namespace tabra
