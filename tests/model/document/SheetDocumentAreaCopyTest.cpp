// An area copied into another document: the target is emptied and gets the area's cells at its
// origin, the pools (formats shared, or copied where they show a picture), column sets, merged
// areas, named areas, page breaks, groups, header and footer and drawings; the source stays as it
// was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/DrawingDocumentFixture.h"
#include "model/PictureValueStub.h"
#include "model/area/AreaRef.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/pool/PictureHolder.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra {
namespace {

// Builds a source document with three cells and a separate target, copies areas between them and
// reads the target back. Each test adds the structure it is about to the source, copies, and then
// checks two things: positions, which move by the area's first row and column, and object
// identity, which tells shared records from copies. The parameterised suite covers cell positions
// for all four kinds of area, and the other tests pick the kind whose rule they need. A copy
// empties the target first, so some tests copy into the same target twice. Several tests end by
// checking that the source kept its own objects and indexes.
class SheetDocumentAreaCopyTest : public test::DrawingDocumentFixture {
protected:
    SheetDocumentAreaCopyTest()
    {
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<SheetDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        // Takes over the reference that create_plain handed out; adding another one here would
        // leak the document.
        target = core::ComPtr<ITabraDocument>::adopt(main);
        document->getDefaultColumnSet()->setColumnCount(6);
        // Cells at (2,1), (3,2) and (4,4); used rows 0..5.
        putText(2, 1, u"r2c1");
        putText(3, 2, u"r3c2");
        putText(4, 4, u"r4c4");
        // Row 5 and column 5 hold no cell, so the used size of 6 by 6 is larger than the filled
        // part and a copy has to carry the row count itself.
        document->setUsedRowCount(6);
    }

    void putText(int32_t row, int32_t column, std::u16string_view text)
    {
        CellFormatRef handle(nullptr, nullptr);
        document->getOrAddCell(handle, row, column);
        handle.owner()->setTextString(text);
    }
    // The cell's text, or "-" when the document has no such cell.
    static std::u16string textAt(ITabraDocument& in, int32_t row, int32_t column)
    {
        CellVector* cells = nullptr;
        if (!in.getRowCells(row, cells) || !cells) return u"-";
        const CellRecord* cell = cells->find(column);
        // A cell that exists without text gives an empty string, not "-", so tests can tell a
        // blank cell made by the copy from one that was never created.
        return cell ? cell->properties.getTextString() : u"-";
    }
    static std::vector<std::u16string> allTexts(ITabraDocument& in, int32_t rows, int32_t columns)
    {
        std::vector<std::u16string> texts;
        // Row by row, so an expected list reads as the rows one after another.
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t column = 0; column < columns; ++column) texts.push_back(textAt(in, row, column));
        return texts;
    }
    static uint32_t horizontalAlignmentAt(ITabraDocument& in, int32_t row, int32_t column)
    {
        CellVector* cells = nullptr;
        EXPECT_TRUE(in.getRowCells(row, cells) && cells);
        const CellRecord* cell = cells ? cells->find(column) : nullptr;
        EXPECT_NE(cell, nullptr);
        // Reads the format record the cell itself points to, without looking at the column's
        // format. A missing cell is reported above and yields 0 instead of a null access.
        return cell ? in.getFormat(cell->properties.getFormatIndex())->storedValue(kPropHorizontalAlignment) : 0;
    }
    // Two pictures in the source's pool; the index of the second, the one to show.
    uint32_t addTwoPictures()
    {
        // The first picture is there to push the second to a later index. A target that takes only
        // the second numbers it differently, so an index copied without translation is noticed.
        document->addPictureFromValue(test::pictureValueOf(core::Y4Picture::fromUrl(u"file:///first.png")));
        return document->addPictureFromValue(test::pictureValueOf(core::Y4Picture::fromUrl(u"file:///second.png")));
    }
    // Takes row before column (top, left, bottom, right), while core::Rect is written left, top,
    // right, bottom. Rows 3 to 3 and columns 2 to 3 are rectangle(3, 2, 3, 3) here but Rect{2, 3,
    // 3, 3}.
    AreaRef rectangle(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return AreaRef::makeRect(top, left, bottom, right, document->getDefaultColumnSet());
    }
    std::vector<MergeEntry> targetMerges()
    {
        MergeList merges;
        target->getMergedRectangles(merges);
        return merges;
    }

    core::ComPtr<ITabraDocument> target;
};

// One kind of area with the expected result. The points hold x as the column and y as the row, the
// reverse of the (row, column) notation for cells: source cell (2,1) left in place is {1, 2}.
struct KindCase {
    const char* name;
    // A function and not a ready AreaRef, because the area needs the column set of a document that
    // does not exist until the fixture has been built.
    AreaRef (*area)(ITabraDocument&);
    // Where the source's cells (2,1), (3,2) and (4,4) are in the target; {-1, -1} when not there.
    core::Point at21, at32, at44;
    // The used row count expected in the target: the height of a rows or rectangle area, and the
    // source's 6 for the whole table and for columns.
    int32_t usedRows;
};

class AreaKindCopyTest : public SheetDocumentAreaCopyTest, public testing::WithParamInterface<KindCase> {};

TEST_P(AreaKindCopyTest, TheAreaStartsAtTheTargetsOriginAndTheSourceStaysAsItWas)
{
    const KindCase& c = GetParam();
    const std::vector<std::u16string> sourceBefore = allTexts(*document, 6, 6);
    // Gives the target more rows than any case expects and a cell at its origin, so leftovers of
    // the old content would show in the checks below.
    target->setUsedRowCount(40);
    target->getOrAddRowCells(0).getOrAdd(0).properties.setTextString(u"before");
    document->copyAreaToDocument(target.get(), c.area(*document));
    const std::pair<core::Point, std::u16string> expected[] = {{c.at21, u"r2c1"}, {c.at32, u"r3c2"}, {c.at44, u"r4c4"}};
    for (const auto& [at, text] : expected) {
        if (at.x < 0) continue;
        EXPECT_EQ(textAt(*target, at.y, at.x), text) << c.name;
    }
    int found = 0;
    // Counts the source's texts over a region larger than the source. Together with the position
    // checks this catches a cell copied twice or one from outside the area.
    for (const std::u16string& text : allTexts(*target, 10, 10)) found += text == u"r2c1" || text == u"r3c2" || text == u"r4c4";
    int wanted = 0;
    for (const auto& [at, text] : expected) wanted += at.x >= 0;
    EXPECT_EQ(found, wanted) << c.name;
    EXPECT_EQ(target->getUsedRowCount(), c.usedRows) << c.name;
    EXPECT_NE(textAt(*target, 0, 0), u"before") << c.name;
    EXPECT_EQ(allTexts(*document, 6, 6), sourceBefore) << c.name;
}

// Only the directions an area bounds are shifted. Cell (3,2) goes to row 3 - 2 = 1 and keeps
// column 2 for rows 2 to 3; it keeps row 3 and goes to column 2 - 1 = 1 for columns 1 to 2; the
// rectangle shifts both and gives (1,1). Cell (4,4) lies outside all three.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AreaKindCopyTest,
    testing::Values(
        KindCase{"table", [](ITabraDocument&) { return AreaRef(); }, {1, 2}, {2, 3}, {4, 4}, 6},
        KindCase{"rows", [](ITabraDocument& d) { return AreaRef(2, 3, d.getDefaultColumnSet()); }, {1, 0}, {2, 1}, {-1, -1}, 2},
        KindCase{"columns", [](ITabraDocument& d) { return AreaRef::makeColumns(1, 2, d.getDefaultColumnSet()); },
                 {0, 2}, {1, 3}, {-1, -1}, 6},
        KindCase{"rectangle", [](ITabraDocument& d) { return AreaRef::makeRect(2, 1, 3, 2, d.getDefaultColumnSet()); },
                 {0, 0}, {1, 1}, {-1, -1}, 2}),
    [](const testing::TestParamInfo<KindCase>& kind) { return std::string(kind.param.name); });

TEST_F(SheetDocumentAreaCopyTest, EveryCellOfARectangleExistsInTheTargetWithItsEffectiveFormat)
{
    CellFormat centred;
    centred.setProperty(kPropHorizontalAlignment, 2);
    document->setColumnFormat(2, document->getDefaultColumnSet().get(), centred);
    document->copyAreaToDocument(target.get(), rectangle(2, 1, 3, 2));
    // Three columns are read from an area two wide, so each row ends in "-". The empty strings are
    // (2,2) and (3,1), which had no record in the source and were created by the copy.
    EXPECT_EQ(allTexts(*target, 2, 3), (std::vector<std::u16string>{u"r2c1", u"", u"-", u"", u"r3c2", u"-"}));
    // (2,2) had no cell record: its copy carries the column's format.
    EXPECT_EQ(horizontalAlignmentAt(*target, 0, 1), 2u);
    // This cell comes from column 1, which has no alignment; the format of column 2 must not
    // spread over the rectangle.
    EXPECT_EQ(horizontalAlignmentAt(*target, 0, 0), 0u);
    EXPECT_EQ(target->getColumnCountOfRow(0), 2u);
}

TEST_F(SheetDocumentAreaCopyTest, ARowsCopyLeavesOutCellsBeyondTheColumnsOfTheirRowsSet)
{
    const core::ComPtr<ColumnSet> narrow = ColumnSet::create();
    // Three columns are indexes 0 to 2, so the text at (3,2) is in the last column that still
    // belongs to the row, and index 4 lies outside.
    narrow->setColumnCount(3);
    document->setColumnSetOfRow(3, narrow);
    // A cell beyond the set's count, as a reader may leave it.
    document->getOrAddRowCells(3).getOrAdd(4).properties.setTextString(u"beyond");
    document->copyAreaToDocument(target.get(), AreaRef(2, 3, document->getDefaultColumnSet()));
    EXPECT_EQ(textAt(*target, 1, 2), u"r3c2");
    EXPECT_EQ(textAt(*target, 1, 4), u"-");
    // The row keeps its own column set, found in the target by its identifier.
    const core::ComPtr<ColumnSet> copied = target->getColumnSetOfRow(1);
    EXPECT_EQ(copied->getUuid(), narrow->getUuid());
    // Same identifier but another object: the target must not hold on to the source's column set,
    // or a later change in one document would reach the other.
    EXPECT_NE(copied.get(), narrow.get());
    EXPECT_EQ(target->getColumnSetOfRow(0).get(), target->getDefaultColumnSet().get());
}

TEST_F(SheetDocumentAreaCopyTest, ACopiedCellHasANoteObjectOfItsOwn)
{
    ContentRecord note;
    note.setNote(core::LocalWString(u"#", u"look"));
    document->setCellContent(2, 1, note);
    CellVector* sourceCells = nullptr;
    ASSERT_TRUE(document->getRowCells(2, sourceCells) && sourceCells);
    const ContentRecord& noted = sourceCells->find(1)->properties;
    ASSERT_NE(ContentRecord::getObject(noted), nullptr);
    // Runs once with whole rows and once with a rectangle, since both kinds must give the cell its
    // own note. The second copy empties what the first one left.
    for (const AreaRef& area : {AreaRef(2, 3, document->getDefaultColumnSet()), rectangle(2, 1, 3, 2)}) {
        document->copyAreaToDocument(target.get(), area);
        CellVector* cells = nullptr;
        ASSERT_TRUE(target->getRowCells(0, cells) && cells);
        // A rows copy keeps column 1, while the rectangle starts at column 1 and moves the cell to
        // column 0.
        const CellRecord* copied = cells->find(area.kind() == AreaKind::Rows ? 1 : 0);
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->properties.getNote().getString(u"#"), u"look");
        INoteObject* copiedNote = ContentRecord::getObject(copied->properties);
        EXPECT_NE(copiedNote, nullptr);
        EXPECT_NE(copiedNote, ContentRecord::getObject(noted));
    }
}

TEST_F(SheetDocumentAreaCopyTest, ColumnSetsKeepTheirOwnDefaultFormat)
{
    CellFormat wide;
    wide.setProperty(kPropWidth, 150);
    const auto wideIndex = static_cast<uint64_t>(document->addFormat(wide));
    document->getDefaultColumnSet()->setDefaultFormat(wideIndex);
    const core::ComPtr<ColumnSet> own = ColumnSet::create();
    own->setColumnCount(6);
    own->setDefaultFormat(wideIndex);
    document->setColumnSetOfRow(3, own);
    document->copyAreaToDocument(target.get(), rectangle(2, 1, 3, 2));
    // The source's index can be compared directly because, with no pictures involved, a format has
    // the same index in both documents.
    EXPECT_EQ(target->getDefaultColumnSet()->getDefaultFormat(), wideIndex);
    EXPECT_EQ(target->getColumnSetOfRow(1)->getDefaultFormat(), wideIndex);
}

TEST_F(SheetDocumentAreaCopyTest, AColumnsCopyGivesTheTargetsDefaultSetTheColumnsFromTheFirstOn)
{
    CellFormat wide;
    wide.setProperty(kPropWidth, 200);
    document->setColumnFormat(3, document->getDefaultColumnSet().get(), wide);
    document->copyAreaToDocument(target.get(), AreaRef::makeColumns(2, 4, document->getDefaultColumnSet()));
    const core::ComPtr<ColumnSet> set = target->getDefaultColumnSet();
    // Source column 3 becomes column 3 - 2 = 1. The assertion guards the iterator, which is
    // dereferenced next.
    ASSERT_NE(set->find(1), set->end());
    EXPECT_EQ(target->getFormat(set->find(1)->second)->storedValue(kPropWidth), 200u);
    EXPECT_GE(target->getDefaultColumnSet()->getColumnCount(), 3);
    // Rows are not bounded by a columns area, so (4,4) keeps row 4 and moves to column 4 - 2 = 2.
    EXPECT_EQ(textAt(*target, 4, 2), u"r4c4");
}

TEST_F(SheetDocumentAreaCopyTest, WithoutPicturesTheTargetSharesTheFormatRecords)
{
    CellFormat centred;
    centred.setProperty(kPropHorizontalAlignment, 2);
    const int32_t index = document->addFormat(centred);
    document->copyAreaContentToDocument(target.get(), AreaRef());
    // Compares pointers, not contents: both pools refer to the same record, so a change made in
    // place to such a record would show in both documents.
    EXPECT_EQ(target->getFormat(static_cast<uint64_t>(index)), document->getFormat(static_cast<uint64_t>(index)));
    EXPECT_EQ(target->getColors().size(), document->getColors().size());
}

TEST_F(SheetDocumentAreaCopyTest, WithPicturesTheFormatsThatShowOneAreCopiedWithTheTargetsPicture)
{
    const uint32_t shown = addTwoPictures();
    CellFormat withPicture;
    withPicture.setProperty(kPropPicIndex, shown);
    CellFormat missingPicture;
    // The pool holds two pictures, so index 9 refers to none of them.
    missingPicture.setProperty(kPropPicIndex, 9);
    CellFormat plain;
    plain.setProperty(kPropHorizontalAlignment, 2);
    const auto pictureIndex = static_cast<uint64_t>(document->addFormat(withPicture));
    const auto missingIndex = static_cast<uint64_t>(document->addFormat(missingPicture));
    const auto plainIndex = static_cast<uint64_t>(document->addFormat(plain));

    document->copyAreaContentToDocument(target.get(), AreaRef());

    EXPECT_EQ(target->getFormat(plainIndex), document->getFormat(plainIndex));
    const CellFormat& copied = *target->getFormat(pictureIndex);
    // Needs a record of its own, because the picture has another index in the target; rewriting a
    // shared record would make the source show the wrong picture.
    EXPECT_NE(&copied, document->getFormat(pictureIndex));
    ASSERT_TRUE(copied.hasProperty(kPropPicIndex));
    // The target's pool holds only the picture shown.
    EXPECT_EQ(copied.picIndex(), 1u);
    const core::ComPtr<PictureHolder> picture = target->getPicture(copied.picIndex());
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture->picture(), *document->getPicture(shown)->picture());
    // A picture index that leads nowhere is dropped in the copy. Carried over as 9, it could come
    // to mean some picture added to the target later.
    EXPECT_FALSE(target->getFormat(missingIndex)->hasProperty(kPropPicIndex));
    EXPECT_EQ(document->getFormat(pictureIndex)->picIndex(), shown);
}

TEST_F(SheetDocumentAreaCopyTest, NamedAreasInsideARectangleMoveToTheOriginAndOnesThatStickOutStayBehind)
{
    document->getNamedAreas().set(u"inside", NamedAreaRef(rectangle(3, 2, 3, 3)), NamePolicy::Replace, nullptr);
    // Starts at row 1, one row above the area, so it is only partly inside and is left out as a
    // whole instead of being clipped.
    document->getNamedAreas().set(u"across", NamedAreaRef(rectangle(1, 2, 3, 3)), NamePolicy::Replace, nullptr);
    document->copyAreaToDocument(target.get(), rectangle(2, 1, 4, 4));
    NamedAreas& names = target->getNamedAreas();
    EXPECT_EQ(names.find(u"across"), names.end());
    const auto inside = names.find(u"inside");
    ASSERT_NE(inside, names.end());
    // Row 3 and columns 2 to 3, less the origin (2,1), give row 1 and columns 1 to 2.
    EXPECT_EQ(inside->second.area.normalizedRect(), (core::Rect{1, 1, 2, 1}));
    // The owner is rebound as well; a name still owned by the source's column set would point into
    // the other document.
    EXPECT_EQ(inside->second.area.getOwner().get(), static_cast<IUnknown*>(target->getDefaultColumnSet().get()));
    EXPECT_NE(document->getNamedAreas().find(u"across"), document->getNamedAreas().end());
}

TEST_F(SheetDocumentAreaCopyTest, DrawingsAreMovedWithTheAreaAndKeepTheirNamesButControlsStayBehind)
{
    const core::ComPtr<DrawingItem> box = drawing(kRectangleDrawing, {{2, 3, 5, 6}, {3, 4, 7, 8}});
    document->insertDrawing(box.get(), nullptr, false);
    document->getNamedAreas().set(u"Box", NamedAreaRef(*box), NamePolicy::Replace, nullptr);
    // Anchored at the same cells as the box, so its absence from the target comes from its type
    // and not from its position.
    const core::ComPtr<DrawingItem> control = drawing(kControlDrawing, {{2, 3, 0, 0}, {3, 4, 0, 0}});
    document->insertDrawing(control.get(), nullptr, false);

    document->copyAreaToDocument(target.get(), rectangle(2, 1, 5, 4));

    ASSERT_EQ(target->getDrawings().size(), 1u);
    const DrawingItem& copy = *target->getDrawings().front();
    EXPECT_EQ(copy.getDrawingType(), kRectangleDrawing);
    // An anchor corner is column, row and two offsets inside the cell. Only the cell part moves:
    // {2, 3, 5, 6} becomes {2 - 1, 3 - 2, 5, 6} = {1, 1, 5, 6}.
    EXPECT_EQ(copy.getAnchor(), (CellArea{{1, 1, 5, 6}, {2, 2, 7, 8}}));
    EXPECT_NE(&copy, box.get());
    const core::ComPtr<DrawingItem> named = target->findDrawingByName(u"Box");
    // The name must lead to the copied drawing, not to the source's box.
    EXPECT_EQ(named.get(), &copy);
    EXPECT_EQ(box->getAnchor(), (CellArea{{2, 3, 5, 6}, {3, 4, 7, 8}}));
    EXPECT_EQ(document->getDrawings().size(), 2u);
}

TEST_F(SheetDocumentAreaCopyTest, APictureDrawingShowsTheTargetsCopyOfItsPicture)
{
    const uint32_t shown = addTwoPictures();
    const core::ComPtr<DrawingItem> picture = drawing(kPictureDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    picture->setPictureId(shown);
    document->insertDrawing(picture.get(), nullptr, false);
    document->copyAreaToDocument(target.get(), rectangle(1, 1, 3, 3));
    ASSERT_EQ(target->getDrawings().size(), 1u);
    // Looks the picture up through the copy's own id in the target's pool, so an id left over from
    // the source would find no picture or the wrong one.
    const core::ComPtr<PictureHolder> copied = target->getPicture(target->getDrawings().front()->getPictureId());
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied->picture(), *document->getPicture(shown)->picture());
}

TEST_F(SheetDocumentAreaCopyTest, PicturesAmongTheMembersOfAGroupAreRebasedAtEveryLevel)
{
    const uint32_t shown = addTwoPictures();
    const core::ComPtr<DrawingItem> group = drawing(kGroupDrawing, {{1, 1, 0, 0}, {3, 3, 0, 0}});
    // A group within the group puts the picture two levels down, where translating the ids of
    // direct members alone would miss it.
    const core::ComPtr<DrawingItem> inner = drawing(kGroupDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    const core::ComPtr<DrawingItem> picture = drawing(kPictureDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    picture->setPictureId(shown);
    inner->addChild(*picture);
    group->addChild(*inner);
    document->insertDrawing(group.get(), nullptr, true);
    document->copyAreaToDocument(target.get(), rectangle(0, 0, 4, 4));
    ASSERT_EQ(target->getDrawings().size(), 1u);
    const DrawingItem& copied = *target->getDrawings().front()->getChildren().at(0)->getChildren().at(0);
    EXPECT_EQ(copied.getPictureId(), 1u);
    EXPECT_EQ(*target->getPicture(copied.getPictureId())->picture(), *document->getPicture(shown)->picture());
    // The ids are changed in the copied members; the source's picture still refers to its own
    // pool.
    EXPECT_EQ(picture->getPictureId(), shown);
}

TEST_F(SheetDocumentAreaCopyTest, AnEmbeddedTableOutsideTheAreaLeavesNoNameInTheTarget)
{
    NamedAreaRef table(rectangle(4, 4, 5, 5));
    // The flag and the id turn a plain named rectangle into the entry of an embedded table. Its
    // rows 4 to 5 lie below the copied rows 0 to 3.
    table.flag = NamedAreaRef::kEmbeddedTableArea;
    table.id = 1;
    document->getNamedAreas().set(u"Table", table, NamePolicy::Replace, nullptr);
    document->copyAreaToDocument(target.get(), rectangle(0, 0, 3, 3));
    EXPECT_EQ(target->getNamedAreas().find(u"Table"), target->getNamedAreas().end());
}

TEST_F(SheetDocumentAreaCopyTest, MergesAreMovedAndWholeLineSidesStayOpen)
{
    // Marks the sides of a merge that have no bound. It is a marker and not a coordinate, so
    // shifting it along with the other sides would turn a whole-line merge into an ordinary
    // rectangle.
    constexpr int32_t kAll = MergeEntry::kAllLines;
    document->mergeArea(MergeEntry({1, 2, 2, 3}, MergeEntry::kMerge, nullptr));
    document->mergeArea(MergeEntry({kAll, 3, kAll, 3}, MergeEntry::kMerge, nullptr));
    document->copyAreaToDocument(target.get(), AreaRef(2, 4, document->getDefaultColumnSet()));
    std::vector<core::Rect> rects;
    for (const MergeEntry& entry : targetMerges()) rects.push_back(entry.rect);
    // With rows copied from 2 on, {1, 2, 2, 3} becomes {1, 0, 2, 1}, and the whole-row merge of
    // row 3 becomes row 1 with both column sides still open.
    EXPECT_EQ(rects, (std::vector<core::Rect>{{1, 0, 2, 1}, {kAll, 1, kAll, 1}}));

    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    other->setColumnCount(6);
    // Ties the set to a row of the source, so the columns copied next belong to a set that is in
    // use and is not the default one.
    document->setColumnSetOfRow(0, other);
    document->mergeArea(MergeEntry({2, kAll, 3, kAll}, MergeEntry::kMerge, other));
    document->copyAreaToDocument(target.get(), AreaRef::makeColumns(1, 4, other));
    bool found = false;
    for (const MergeEntry& entry : targetMerges())
        if (entry.shape() == MergeEntry::Shape::WholeColumns) {
            found = true;
            // Columns 2 to 3, less the first copied column 1, give 1 to 2; the row sides stay
            // open.
            EXPECT_EQ(entry.rect, (core::Rect{1, kAll, 2, kAll}));
            // The target's own set, not the source's.
            EXPECT_NE(entry.columnSet.get(), other.get());
        }
    // The checks in the loop run only for a whole-column merge, so without this the test would
    // pass if the merge were lost.
    EXPECT_TRUE(found);
}

TEST_F(SheetDocumentAreaCopyTest, TheWholeDocumentTakesItsGroupsWithTheTargetsColumnSets)
{
    document->groupArea(AreaRef(1, 3, document->getDefaultColumnSet()), false, 0);
    // Lies inside the first group, rows 1 to 3, and so becomes its child.
    document->groupArea(AreaRef(2, 2, document->getDefaultColumnSet()), false, 0);
    document->groupArea(AreaRef::makeColumns(1, 2, document->getDefaultColumnSet()), true, 0);
    document->copyAreaToDocument(target.get(), AreaRef());
    const GroupTree& rows = target->getRowGroups();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.nodes()[0]->begin, 1);
    EXPECT_EQ(rows.nodes()[0]->end, 3);
    // The parent link has to lead to the target's own node; one copied as it was would point into
    // the source's tree.
    EXPECT_EQ(rows.nodes()[1]->parent(), rows.nodes()[0].get());
    EXPECT_NE(rows.nodes()[0].get(), document->getRowGroups().nodes()[0].get());
    const GroupTree& columns = target->getColumnGroups();
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns.nodes()[0]->columnSet.get(), target->getDefaultColumnSet().get());
    EXPECT_EQ(document->getRowGroups().size(), 2u);
}

TEST_F(SheetDocumentAreaCopyTest, TheWholeDocumentTakesItsPageBreaksWithTheTargetsColumnSets)
{
    const core::ComPtr<ColumnSet> own = ColumnSet::create();
    own->setColumnCount(6);
    // Gives the set a row, through which the test can find its counterpart in the target below.
    document->setColumnSetOfRow(1, own);
    document->setVerticalPageBreaks({PageBreak{3, own}});
    document->setHorizontalPageBreaks({PageBreak{2, document->getDefaultColumnSet()}, PageBreak{4, nullptr}});
    document->copyAreaToDocument(target.get(), AreaRef());
    const PageBreakList& vertical = target->getVerticalPageBreaks();
    ASSERT_EQ(vertical.size(), 1u);
    EXPECT_EQ(vertical[0].position, 3);
    EXPECT_EQ(vertical[0].columnSet.get(), target->getColumnSetOfRow(1).get());
    EXPECT_NE(vertical[0].columnSet.get(), own.get());
    const PageBreakList& horizontal = target->getHorizontalPageBreaks();
    ASSERT_EQ(horizontal.size(), 2u);
    EXPECT_EQ(horizontal[0].columnSet.get(), target->getDefaultColumnSet().get());
    // A break without a column set stays without one and is not given the default set.
    EXPECT_EQ(horizontal[1].columnSet.get(), nullptr);
    // Any other area leaves the emptied target without page breaks.
    document->copyAreaToDocument(target.get(), rectangle(0, 0, 3, 3));
    EXPECT_TRUE(target->getVerticalPageBreaks().empty());
    EXPECT_TRUE(target->getHorizontalPageBreaks().empty());
    EXPECT_EQ(document->getVerticalPageBreaks()[0].columnSet.get(), own.get());
}

TEST_F(SheetDocumentAreaCopyTest, GroupsAreCopiedOnlyWithTheWholeDocument)
{
    document->groupArea(AreaRef(1, 3, document->getDefaultColumnSet()), false, 0);
    // Rows 0 to 4 contain the whole group, so it is missing because of the kind of area and not
    // because it was cut.
    document->copyAreaToDocument(target.get(), AreaRef(0, 4, document->getDefaultColumnSet()));
    EXPECT_TRUE(target->getRowGroups().empty());
}

TEST_F(SheetDocumentAreaCopyTest, HeaderPartsTakeTheirFormatIntoTheTargetsPool)
{
    CellFormat centred;
    centred.setProperty(kPropHorizontalAlignment, 2);
    ContentRecord part;
    part.setTextString(u"page");
    part.setFormatIndex(static_cast<uint64_t>(document->addFormat(centred)));
    document->setHeaderPart(part, 1);
    // Header parts belong to no cell area, so even a small rectangle without any of the source's
    // texts takes them along.
    document->copyAreaToDocument(target.get(), rectangle(0, 0, 1, 1));
    const ContentRecord& copied = target->getHeaderPart(1);
    EXPECT_EQ(copied.getTextString(), u"page");
    // The index is resolved in the target's pool, so the format itself must have arrived there,
    // not just its number.
    EXPECT_EQ(target->getFormat(copied.getFormatIndex())->storedValue(kPropHorizontalAlignment), 2u);
}

TEST_F(SheetDocumentAreaCopyTest, BadTargetsAndAreasAreRefusedBeforeAnyChange)
{
    EXPECT_THROW(document->copyAreaToDocument(nullptr, AreaRef()), core::IllegalArgumentException);
    EXPECT_THROW(document->copyAreaToDocument(document.get(), AreaRef()), core::IllegalArgumentException);
    EXPECT_THROW(document->copyAreaContentToDocument(document.get(), AreaRef()), core::IllegalArgumentException);
    // Copying onto itself would empty the document before it is read, so the refusal has to come
    // before the target is cleared.
    EXPECT_EQ(textAt(*document, 2, 1), u"r2c1");
    target->setUsedRowCount(7);
    // The rectangle is far larger than the source. The row count of 7 afterwards shows that the
    // area is checked before the target is emptied.
    EXPECT_THROW(document->copyAreaToDocument(target.get(), rectangle(0, 0, 99999, 99999)), TabraException);
    EXPECT_EQ(target->getUsedRowCount(), 7);
}

}  // namespace
}  // namespace tabra
