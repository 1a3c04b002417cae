/*
 * Exercises the collection that maps names, compared without regard to case, to the rows, columns,
 * rectangles or drawings they designate. Setting or erasing a name has to keep several views in
 * step: the index from records to names, the shared list of names, and the level index that nests
 * row and column areas. The first two are checked right after a change, while the level index is
 * dropped by a change and built again when its items are next asked for. Changes can also be
 * reported to a recorder, whose log shows what was removed and stored, and in which order.
 */
#include "model/area/NamedAreas.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/drawing/DrawingItem.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

// Whole rows without an owner. The top row serves in the tests as a mark that tells records apart.
NamedAreaRef rows(int32_t first, int32_t last) { return NamedAreaRef(AreaRef(first, last, nullptr)); }

// Collects the names in the collection's own order, so a comparison checks the order as well.
std::vector<std::u16string> namesOf(const NamedAreas& areas)
{
    std::vector<std::u16string> names;
    for (const auto& entry : areas) names.push_back(entry.first);
    return names;
}

// One reported change: kind 29 stands for a record stored under the name, 30 for one removed from
// it. The top row tells which record was meant.
struct RecordedChange {
    int32_t kind;
    std::u16string name;
    int32_t top;
    friend bool operator==(const RecordedChange&, const RecordedChange&) = default;
};

// Keeps the changes in the order they arrive, since the tests compare the whole sequence.
class ChangeLog final : public NamedAreaChangeRecorder {
public:
    std::vector<RecordedChange> changes;
    void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry) override
    {
        changes.push_back({kind, name, entry.area.top()});
    }
};

TEST(NamedAreasTest, NamesAreFoundWithoutRegardToCase)
{
    NamedAreas areas;
    areas.set(u"Header", rows(0, 1), NamePolicy::Replace, nullptr);
    areas.set(u"Шапка", rows(2, 3), NamePolicy::Replace, nullptr);
    struct Case {
        const char16_t* name;
        int32_t top;
    };
    const Case cases[] = {{u"Header", 0}, {u"HEADER", 0}, {u"header", 0}, {u"Шапка", 2}, {u"ШАПКА", 2}, {u"шапка", 2}};
    for (const Case& c : cases) {
        auto it = areas.find(c.name);
        ASSERT_NE(it, areas.end());
        EXPECT_EQ(it->second.area.top(), c.top);
    }
    EXPECT_EQ(areas.find(u"Шапк"), areas.end());
    // Setting under another spelling replaces the same entry.
    areas.set(u"HEADER", rows(5, 6), NamePolicy::Replace, nullptr);
    // The count stays at 2 because the other spelling met the existing entry and replaced its
    // record.
    EXPECT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas.find(u"header")->second.area.top(), 5);
}

// Erasing must clear the map and the record index together, or findByArea would still lead to a
// name that is gone. The second call returns false, as the name no longer exists.
TEST(NamedAreasTest, EraseRemovesTheNameAndItsIndexEntry)
{
    NamedAreas areas;
    areas.set(u"Итог", rows(4, 4), NamePolicy::Replace, nullptr);
    areas.set(u"Other", rows(7, 8), NamePolicy::Replace, nullptr);
    EXPECT_TRUE(areas.erase(u"ИТОГ"));
    EXPECT_FALSE(areas.erase(u"итог"));
    EXPECT_EQ(areas.find(u"Итог"), areas.end());
    EXPECT_EQ(areas.findByArea(rows(4, 4)), areas.index().end());
    EXPECT_EQ(areas.index().size(), 1u);
}

// A free name comes back unchanged. For a taken one the digits at its end are cut off, and the
// result is the remaining stem with one more than the largest number any name with that stem
// carries. Area5 beside Area7 gives Area8, not Area6, and a name without digits counts as 0, so
// Area gives Area1. Only the last run of digits counts: R2C3 becomes R2C4. The stems are compared
// without regard to case, so total2 raises Total to Total3, while Totals has another stem and is
// ignored. The result keeps the spelling asked for.
TEST(NamedAreasTest, UniqueNamesCountOnFromTheLargestTakenNumber)
{
    struct Case {
        std::vector<std::u16string> taken;
        std::u16string name;
        std::u16string unique;
    };
    const Case cases[] = {
        {{u"Area"}, u"Area", u"Area1"},
        {{u"Area", u"Area7"}, u"Area", u"Area8"},
        {{u"Area5", u"Area7"}, u"Area5", u"Area8"},
        {{u"Total", u"total2", u"Totals"}, u"Total", u"Total3"},
        {{u"R2C3"}, u"R2C3", u"R2C4"},
        {{u"Area0"}, u"Area0", u"Area1"},
        {{u"Отчет", u"ОТЧЕТ4"}, u"отчет", u"отчет5"},
        {{u"Other"}, u"Free", u"Free"},
        {{u"42"}, u"42", u"43"},
    };
    for (const Case& c : cases) {
        NamedAreas areas;
        for (const std::u16string& name : c.taken) areas.set(name, rows(0, 0), NamePolicy::Replace, nullptr);
        EXPECT_EQ(areas.makeUniqueName(c.name), c.unique);
    }
}

// Sets Area to row 9 while it already designates rows 1..2. Replace reports the removal, then the
// new record. RenameExisting frees the name first, stores the old record as Area1, and only then
// stores the new one. RenameNew leaves the old entry alone and puts the new record under Area1.
// KeepExisting stores and reports nothing.
TEST(NamedAreasTest, PoliciesForATakenName)
{
    struct Case {
        NamePolicy policy;
        bool stored;
        std::vector<std::u16string> names;
        int32_t topOfName;  // what "Area" designates afterwards
        std::vector<RecordedChange> changes;
    };
    const Case cases[] = {
        {NamePolicy::Replace, true, {u"Area"}, 9, {{30, u"Area", 1}, {29, u"Area", 9}}},
        {NamePolicy::RenameExisting, true, {u"Area", u"Area1"}, 9, {{30, u"Area", 1}, {29, u"Area1", 1}, {29, u"Area", 9}}},
        {NamePolicy::RenameNew, true, {u"Area", u"Area1"}, 1, {{29, u"Area1", 9}}},
        {NamePolicy::KeepExisting, false, {u"Area"}, 1, {}},
    };
    for (const Case& c : cases) {
        NamedAreas areas;
        // The starting entry is set without a recorder, so the log holds just the second call.
        areas.set(u"Area", rows(1, 2), NamePolicy::Replace, nullptr);
        ChangeLog log;
        auto [entry, stored] = areas.set(u"Area", rows(9, 9), c.policy, &log);
        EXPECT_EQ(stored, c.stored);
        // The returned iterator points to the entry that was stored, even under a changed name,
        // and to the existing entry if nothing was stored.
        EXPECT_EQ(entry->second.area.top(), c.stored ? 9 : 1);
        EXPECT_EQ(namesOf(areas), c.names);
        EXPECT_EQ(areas.find(u"Area")->second.area.top(), c.topOfName);
        EXPECT_EQ(log.changes, c.changes);
        EXPECT_EQ(areas.index().size(), areas.size());
    }
}

// The policies differ only when the name is taken; here each one stores the record and reports a
// single change.
TEST(NamedAreasTest, AFreeNameIsStoredAndRecordedUnderEveryPolicy)
{
    for (const NamePolicy policy : {NamePolicy::Replace, NamePolicy::RenameExisting, NamePolicy::RenameNew, NamePolicy::KeepExisting}) {
        NamedAreas areas;
        ChangeLog log;
        EXPECT_TRUE(areas.set(u"Free", rows(3, 4), policy, &log).second);
        EXPECT_EQ(log.changes, (std::vector<RecordedChange>{{29, u"Free", 3}}));
    }
}

// Renaming moves the old record to Area1, and the record index must move with it; a stale index
// entry would lead to Area, which now holds row 9.
TEST(NamedAreasTest, FindByItemFollowsARenamedRecord)
{
    NamedAreas areas;
    areas.set(u"Area", rows(1, 2), NamePolicy::Replace, nullptr);
    areas.set(u"Area", rows(9, 9), NamePolicy::RenameExisting, nullptr);
    auto moved = areas.findByItem(rows(2, 1));  // the same rows given the other way round
    ASSERT_NE(moved, areas.end());
    EXPECT_EQ(moved->first, u"Area1");
    EXPECT_EQ(areas.findByItem(rows(5, 6)), areas.end());
}

TEST(NamedAreasTest, RecordsEqualWithoutTheirIdsHashEqually)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    core::ComPtr<IUnknown> owner = core::query<IUnknown>(set.get());
    NamedAreaRef a(AreaRef::makeRect(1, 2, 3, 4, owner));
    // The same rectangle given from its opposite corners. Both equality and hash have to use the
    // ordered bounds.
    NamedAreaRef b(AreaRef::makeRect(3, 4, 1, 2, owner));
    a.id = 5;
    b.id = 6;
    EXPECT_TRUE(NamedAreaRef::equals(a, b));
    // Equal records must hash alike, or a hashed lookup could miss a record that is present. The
    // ids 5 and 6 differ and must therefore stay out of the hash of an area.
    EXPECT_EQ(a.hash(), b.hash());
    // K + A + 7L + 3T + 11R + 5B + 3F with L=2, T=1, R=4, B=3.
    EXPECT_EQ(a.hash(), 1u + 3u + 14u + 3u + 44u + 15u);
    // The flag is part of an area record's identity, so an embedded table never equals an ordinary
    // area with the same bounds.
    b.flag = NamedAreaRef::kEmbeddedTableArea;
    EXPECT_FALSE(NamedAreaRef::equals(a, b));

    NamedAreaRef drawing;
    drawing.kind = NamedAreaRef::kDrawing;
    drawing.id = 7;
    // For a drawing the hash is its kind, 2, plus three times its id, 7. The flag plays no part in
    // its equality.
    EXPECT_EQ(drawing.hash(), 2u + 21u);
    NamedAreaRef sameDrawing = drawing;
    sameDrawing.flag = 3;
    EXPECT_TRUE(NamedAreaRef::equals(drawing, sameDrawing));
    EXPECT_FALSE(NamedAreaRef::equals(drawing, a));
}

TEST(NamedAreasTest, ADrawingRecordCarriesTheDrawingsId)
{
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->setId(12);
    NamedAreaRef ref(*drawing);
    EXPECT_EQ(ref.kind, NamedAreaRef::kDrawing);
    EXPECT_EQ(ref.id, 12u);
    EXPECT_EQ(ref.flag, 0u);
}

TEST(NamedAreasTest, ADefaultRecordDesignatesNothing)
{
    const NamedAreaRef none;
    EXPECT_EQ(none.kind, NamedAreaRef::kNone);
    EXPECT_EQ(none.flag, 0u);
    EXPECT_EQ(none.id, 0u);
    EXPECT_EQ(none.area.kind(), AreaKind::Rectangle);
    EXPECT_EQ(none.area.normalizedRect(), (core::Rect{0, 0, 0, 0}));
    EXPECT_FALSE(none.area.getOwner());
    // The bounds and owner are the same here, so it is the kind that keeps a record of nothing
    // apart from a real area at the first cell.
    EXPECT_FALSE(NamedAreaRef::equals(none, NamedAreaRef(AreaRef::makeRect(0, 0, 0, 0, nullptr))));
}

// Repeated calls return the same list object. A change of names leaves that object untouched and
// makes the next call build another, so a holder can go on reading its list while the collection
// changes.
TEST(NamedAreasTest, TheNameListIsSharedUntilTheNamesChange)
{
    NamedAreas areas;
    areas.set(u"b", rows(0, 0), NamePolicy::Replace, nullptr);
    areas.set(u"A", rows(1, 1), NamePolicy::Replace, nullptr);
    RefPtr<NameList> first = areas.nameList();
    EXPECT_EQ(first->names, (std::vector<std::u16string>{u"A", u"b"}));
    EXPECT_EQ(areas.nameList(), first);
    areas.set(u"C", rows(2, 2), NamePolicy::Replace, nullptr);
    RefPtr<NameList> second = areas.nameList();
    EXPECT_NE(second, first);
    EXPECT_EQ(first->names.size(), 2u);  // the holder keeps what it has
    EXPECT_EQ(second->names.size(), 3u);
}

TEST(NamedAreasTest, EveryChangeClearsTheSpanIndex)
{
    NamedAreas areas;
    // The index is built before each change, so that the checks show the change itself clearing
    // it.
    areas.rebuildItemIndex();
    areas.set(u"a", rows(0, 0), NamePolicy::KeepExisting, nullptr);
    EXPECT_FALSE(areas.isSpanIndexBuilt());
    areas.rebuildItemIndex();
    areas.erase(u"A");
    EXPECT_FALSE(areas.isSpanIndexBuilt());
}

// The level index as (name, level) in list order.
std::vector<std::pair<std::u16string, uint32_t>> levelsOf(const NamedAreas::IndexList& list)
{
    std::vector<std::pair<std::u16string, uint32_t>> out;
    for (const NamedAreas::IndexEntry& entry : list) out.emplace_back(entry.name, entry.ref.level);
    return out;
}

// Areas are taken by their first row, and each one enclosed by another gets the level below it.
// Here 0..9, given backwards, encloses 2..3, which gets level 1. The list is ordered by level
// first and by position within a level, so 12..15 at level 0 comes before 2..3.
TEST(NamedAreasTest, TheLevelIndexNestsEnclosedAreasAndFollowsEndedOnes)
{
    NamedAreas areas;
    areas.set(u"a", rows(12, 15), NamePolicy::Replace, nullptr);
    areas.set(u"b", rows(2, 3), NamePolicy::Replace, nullptr);
    areas.set(u"c", rows(9, 0), NamePolicy::Replace, nullptr);
    using Levels = std::vector<std::pair<std::u16string, uint32_t>>;
    // 12..15 begins after 0..9 ends: it is no longer nested and follows 0..9 directly.
    EXPECT_EQ(levelsOf(areas.rowItems()), (Levels{{u"c", 0}, {u"a", 0}, {u"b", 1}}));
    // Asking for the items has built the index. The level count is the deepest level plus one.
    EXPECT_TRUE(areas.isSpanIndexBuilt());
    EXPECT_EQ(areas.rowLevelCount(), 2);

    // Three deep, with a sibling at the middle level; equal starts put the larger span first.
    areas.set(u"d", rows(2, 2), NamePolicy::Replace, nullptr);
    // Both 2..3 and 2..2 begin at row 2; with the larger one first, 2..2 nests inside it at level
    // 2, while 5..7 is a sibling at level 1.
    areas.set(u"e", rows(5, 7), NamePolicy::Replace, nullptr);
    EXPECT_FALSE(areas.isSpanIndexBuilt());
    EXPECT_EQ(levelsOf(areas.rowItems()), (Levels{{u"c", 0}, {u"a", 0}, {u"b", 1}, {u"e", 1}, {u"d", 2}}));
    EXPECT_EQ(areas.rowLevelCount(), 3);
}

// Nesting is worked out for each column set separately. Columns 1..2 get level 1 in the first set,
// inside 0..9, but level 0 in the second, where nothing encloses them. The level count is that of
// the deepest set, not a sum: 2 levels and 1 level give 2.
TEST(NamedAreasTest, ColumnAreasAreIndexedByColumnSetAndRectanglesNotAtAll)
{
    core::ComPtr<ColumnSet> first = ColumnSet::create();
    core::ComPtr<ColumnSet> second = ColumnSet::create();
    NamedAreas areas;
    areas.set(u"wide", NamedAreaRef(AreaRef::makeColumns(0, 9, first)), NamePolicy::Replace, nullptr);
    areas.set(u"narrow", NamedAreaRef(AreaRef::makeColumns(1, 2, first)), NamePolicy::Replace, nullptr);
    areas.set(u"other", NamedAreaRef(AreaRef::makeColumns(1, 2, second)), NamePolicy::Replace, nullptr);
    areas.set(u"block", NamedAreaRef(AreaRef::makeRect(0, 0, 5, 5, first)), NamePolicy::Replace, nullptr);
    using Levels = std::vector<std::pair<std::u16string, uint32_t>>;
    const IUnknown* firstOwner = AreaOwner(first).get();
    const IUnknown* secondOwner = AreaOwner(second).get();
    EXPECT_EQ(levelsOf(areas.itemsForKey(NamedAreas::keyOf(firstOwner))), (Levels{{u"wide", 0}, {u"narrow", 1}}));
    EXPECT_EQ(levelsOf(areas.itemsForKey(NamedAreas::keyOf(secondOwner))), (Levels{{u"other", 0}}));
    EXPECT_TRUE(areas.itemsForKey(NamedAreas::keyOf(nullptr)).empty());
    EXPECT_TRUE(areas.rowItems().empty());
    EXPECT_EQ(areas.columnLevelCount(), 2);
    EXPECT_EQ(areas.rowLevelCount(), 0);
}

// A drawing record may have an area set on it directly, but a copy takes only what designates the
// drawing and leaves area and owner at their defaults.
TEST(NamedAreasTest, ACopiedDrawingRecordCarriesNoArea)
{
    NamedAreaRef source;
    source.kind = NamedAreaRef::kDrawing;
    source.id = 4;
    source.area = AreaRef(1, 2, ColumnSet::create());
    const NamedAreaRef copy(source);
    EXPECT_EQ(copy.id, 4u);
    EXPECT_EQ(copy.area.kind(), AreaKind::Rectangle);
    EXPECT_FALSE(copy.area.getOwner());
    // The target starts with an area of its own, which shows that assignment also clears the old
    // bounds and doesn't merely skip copying the area.
    NamedAreaRef assigned(AreaRef(3, 4, nullptr));
    assigned = source;
    EXPECT_EQ(assigned.kind, NamedAreaRef::kDrawing);
    EXPECT_EQ(assigned.area.normalizedRect(), core::Rect{});
    // An area record copies its area with its owner.
    const NamedAreaRef areaRecord(AreaRef::makeColumns(1, 2, source.area.getOwner()));
    EXPECT_EQ(NamedAreaRef(areaRecord).area.getOwner(), source.area.getOwner());
}

}  // namespace
}  // namespace tabra
