/*
 * Checks AreaRef itself: how its constructors set kind and bounds, how it shares its owner, how it
 * orders and compares bounds, and how it is written to and read from a list stream. Bounds are
 * kept as given, and only the normalizing and comparing functions sort them. The stream holds an
 * identifier for the owner, which the caller supplies when writing and receives when reading. The
 * last tests feed the reader longer, malformed and shortened items to fix what it skips and what
 * it rejects.
 */
#include "model/area/AreaRef.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/AreaTestSupport.h"

namespace tabra {
namespace {

using core::Rect;
using test::makeOwner;
using test::referenceCount;

constexpr int32_t kOpen = AreaRef::kOpenSide;

// Expected values in the order left, top, right, bottom, which differs from the rows-first
// arguments of makeRect.
struct Fields {
    AreaKind kind;
    int32_t left, top, right, bottom;
};

// Compares the stored sides without sorting them, so a constructor that swapped reversed bounds
// would fail.
void expectFields(const AreaRef& area, const Fields& f, const char* name)
{
    EXPECT_EQ(area.kind(), f.kind) << name;
    EXPECT_EQ(area.left(), f.left) << name;
    EXPECT_EQ(area.top(), f.top) << name;
    EXPECT_EQ(area.right(), f.right) << name;
    EXPECT_EQ(area.bottom(), f.bottom) << name;
}

TEST(AreaRefTest, ConstructorsSetKindAndBoundsWithOpenSides)
{
    const AreaOwner owner = makeOwner();
    struct Case {
        const char* name;
        AreaRef area;
        Fields expected;
    };
    // Starts as columns with an owner, so the call below has a kind, bounds and an owner to clear.
    AreaRef empty = AreaRef::makeColumns(1, 2, owner);
    empty.setEmptyRectangle();
    // Starts as a rectangle because setOwner does more than set the owner: it also turns the area
    // into the whole table with all sides open.
    AreaRef table = AreaRef::makeRect(1, 2, 3, 4, nullptr);
    table.setOwner(owner);
    const Case cases[] = {
        {"default", AreaRef(), {AreaKind::Table, kOpen, kOpen, kOpen, kOpen}},
        {"rows", AreaRef(9, 3, owner), {AreaKind::Rows, kOpen, 9, kOpen, 3}},
        {"columns", AreaRef::makeColumns(4, 2, owner), {AreaKind::Columns, 4, kOpen, 2, kOpen}},
        // makeRect takes rows before columns.
        {"rectangle", AreaRef::makeRect(1, 2, 3, 4, owner), {AreaKind::Rectangle, 2, 1, 4, 3}},
        {"rectangle from rect", AreaRef::makeRectFrom(Rect{2, 1, 4, 3}, owner), {AreaKind::Rectangle, 2, 1, 4, 3}},
        {"empty rectangle", empty, {AreaKind::Rectangle, 0, 0, 0, 0}},
        {"setOwner", table, {AreaKind::Table, kOpen, kOpen, kOpen, kOpen}},
    };
    for (const auto& c : cases)
        expectFields(c.area, c.expected, c.name);
    EXPECT_FALSE(empty.getOwner());
    EXPECT_EQ(table.getOwner(), owner);
}

TEST(AreaRefTest, OwnerIsSharedByCopiesAndTakenOverFromAHolder)
{
    AreaOwner holder = makeOwner();
    // A plain pointer that adds no reference, so the count can still be read once the holder has
    // been moved from.
    IUnknown* const object = holder.get();
    {
        // Moving hands over the holder's reference: the holder ends up empty and the count stays
        // at 1. A copy would have made it 2.
        const AreaRef area = AreaRef::makeColumns(0, 3, std::move(holder));
        EXPECT_FALSE(holder);
        EXPECT_EQ(referenceCount(object), 1u);
        AreaRef copy = area;
        EXPECT_EQ(referenceCount(object), 2u);
        EXPECT_TRUE(copy.hasSameOwner(area));
        {
            // getOwner returns a reference of its own, hence 3. The inner block releases it before
            // the next count.
            const AreaOwner taken = copy.getOwner();
            EXPECT_EQ(referenceCount(object), 3u);
        }
        // Unlike setOwner, rebindOwner keeps kind and bounds, and here it only gives up the copy's
        // reference.
        copy.rebindOwner(nullptr);
        EXPECT_EQ(referenceCount(object), 1u);
        EXPECT_EQ(copy.kind(), AreaKind::Columns);
        EXPECT_EQ(copy.right(), 3);
        // Takes a reference before the area goes out of scope. Otherwise the last one would go
        // with it, and the count below would read a destroyed object.
        holder = area.getOwner();
    }
    EXPECT_EQ(referenceCount(object), 1u);
}

TEST(AreaRefTest, IndexesFollowTheKind)
{
    struct Case {
        const char* name;
        AreaRef area;
        // First and last follow the stored order, min and max are sorted.
        int32_t first, last, min, max;
    };
    // A rectangle is indexed by its columns, not its rows: makeRect(0, 7, 9, 1) has first 7 and
    // last 1, with rows 0 and 9 playing no part.
    const Case cases[] = {
        {"rows use top and bottom", AreaRef(9, 3, nullptr), 9, 3, 3, 9},
        {"columns use left and right", AreaRef::makeColumns(2, 5, nullptr), 2, 5, 2, 5},
        {"rectangles use left and right", AreaRef::makeRect(0, 7, 9, 1, nullptr), 7, 1, 1, 7},
        {"the whole table", AreaRef(), kOpen, kOpen, kOpen, kOpen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.area.firstIndex(), c.first) << c.name;
        EXPECT_EQ(c.area.lastIndex(), c.last) << c.name;
        EXPECT_EQ(c.area.minIndex(), c.min) << c.name;
        EXPECT_EQ(c.area.maxIndex(), c.max) << c.name;
    }
}

TEST(AreaRefTest, NormalizedOrdersBoundsAndKeepsOpenSidesAndOwner)
{
    const AreaOwner owner = makeOwner();
    struct Case {
        const char* name;
        AreaRef area;
        Fields expected;
        Rect rect;
    };
    // Each axis is sorted on its own: rows 8 and 1 with columns 6 and 2 become left 2, top 1,
    // right 6, bottom 8. Open sides must stay open and not be swapped with a real bound.
    const Case cases[] = {
        {"rows", AreaRef(9, 3, owner), {AreaKind::Rows, kOpen, 3, kOpen, 9}, {kOpen, 3, kOpen, 9}},
        {"columns", AreaRef::makeColumns(5, 2, owner), {AreaKind::Columns, 2, kOpen, 5, kOpen}, {2, kOpen, 5, kOpen}},
        {"rectangle", AreaRef::makeRect(8, 6, 1, 2, owner), {AreaKind::Rectangle, 2, 1, 6, 8}, {2, 1, 6, 8}},
        {"the whole table", AreaRef(), {AreaKind::Table, kOpen, kOpen, kOpen, kOpen}, {kOpen, kOpen, kOpen, kOpen}},
    };
    for (const auto& c : cases) {
        const AreaRef normalized = c.area.normalized();
        expectFields(normalized, c.expected, c.name);
        EXPECT_TRUE(normalized.hasSameOwner(c.area)) << c.name;
        EXPECT_EQ(c.area.normalizedRect(), c.rect) << c.name;
    }
}

TEST(AreaRefTest, EqualsComparesByKind)
{
    const AreaOwner one = makeOwner();
    const AreaOwner other = makeOwner();
    AreaRef tableOne, tableOther;
    tableOne.setOwner(one);
    tableOther.setOwner(other);
    struct Case {
        const char* name;
        AreaRef a, b;
        bool equal;
    };
    // The owner counts only for columns and rectangles. Tables and rows are equal whatever their
    // owners, so code that cares about the owner there has to use hasSameOwner as well.
    const Case cases[] = {
        {"tables, whatever the owners", tableOne, tableOther, true},
        {"rows in either order, whatever the owners", AreaRef(9, 3, one), AreaRef(3, 9, other), true},
        {"other rows", AreaRef(3, 9, one), AreaRef(3, 8, one), false},
        {"columns in either order", AreaRef::makeColumns(5, 1, one), AreaRef::makeColumns(1, 5, one), true},
        {"columns with different owners", AreaRef::makeColumns(1, 5, one), AreaRef::makeColumns(1, 5, other), false},
        {"rectangles by corners in any order", AreaRef::makeRect(1, 2, 3, 4, one), AreaRef::makeRect(3, 4, 1, 2, one),
         true},
        {"rectangles with different owners", AreaRef::makeRect(1, 2, 3, 4, one), AreaRef::makeRect(1, 2, 3, 4, other),
         false},
        {"rectangles apart", AreaRef::makeRect(1, 2, 3, 4, one), AreaRef::makeRect(1, 2, 3, 5, one), false},
        {"different kinds", AreaRef(1, 5, one), AreaRef::makeColumns(1, 5, one), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AreaRef::equals(c.a, c.b), c.equal) << c.name;
        // Checked with the operands exchanged too, as the result must not depend on their order.
        EXPECT_EQ(AreaRef::equals(c.b, c.a), c.equal) << c.name;
    }
}

// ---- list-stream item ------------------------------------------------------------------------

constexpr GUID kColumnSetId = core::guid("{0B7C5D2E-1234-4D7E-9A1F-6E3F2A510C1B}");

// Returns the bytes of one item. The identifier is passed in separately, so areas without an owner
// can be written with any identifier.
std::vector<uint8_t> written(const AreaRef& area, const GUID& ownerId)
{
    core::ListOutStream out;
    area.writeListItem(out, ownerId);
    return out.take();
}

TEST(AreaRefTest, ListItemRoundTripsKindBoundsAndOwnerId)
{
    // The rectangle has both ends of the 32-bit range and reversed columns, neither of which may
    // be altered on the way.
    const AreaRef areas[] = {AreaRef(), AreaRef(7, 2, nullptr), AreaRef::makeColumns(3, 0, nullptr),
                             AreaRef::makeRect(-5, 2147483647, 4, -2147483647 - 1, nullptr)};
    for (const AreaRef& area : areas) {
        for (const GUID& id : {core::kUUIDNull, kColumnSetId}) {
            core::ListInStream in(written(area, id));
            // Differs from both identifiers under test, so a reader that leaves it unset is
            // noticed even for the null one.
            GUID readId = core::guid("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
            const AreaRef read = AreaRef::readListItem(in, readId);
            EXPECT_EQ(readId, id);
            expectFields(read, {area.kind(), area.left(), area.top(), area.right(), area.bottom()}, "round trip");
            EXPECT_FALSE(read.getOwner());
            // The closing mark must have been consumed too, or whatever follows the item would be
            // misread.
            EXPECT_TRUE(in.atEnd());
        }
    }
}

TEST(AreaRefTest, ListItemLayoutIsKindBoundsAndIdInOneList)
{
    core::ListOutStream out;
    AreaRef::makeRect(1, 2, 3, 4, nullptr).writeListItem(out, kColumnSetId);
    core::ListInStream in(out.take());
    in.getBeginOfList();
    // Kind 3 is the rectangle. The bounds follow as left, top, right, bottom, so makeRect(1, 2, 3,
    // 4) is stored as 2, 1, 4, 3. Changing this order would make existing streams read back
    // wrongly.
    EXPECT_EQ(in.getInt(), 3);
    EXPECT_EQ(in.getLong(), 2);
    EXPECT_EQ(in.getLong(), 1);
    EXPECT_EQ(in.getLong(), 4);
    EXPECT_EQ(in.getLong(), 3);
    EXPECT_EQ(in.getGUID(), kColumnSetId);
    in.getEndOfList();
    EXPECT_TRUE(in.atEnd());
}

TEST(AreaRefTest, ListItemReaderSkipsItemsOfANewerWriter)
{
    core::ListOutStream out;
    out.putBeginOfList();
    out.putInt(2);
    for (int32_t bound : {4, -1, 6, -1})
        out.putLong(bound);
    out.putGUID(kColumnSetId);
    // Extra items after the identifier have to be skipped up to the end of the item's own list.
    out.putString(u"more");
    // A nested list has its own end mark. A reader that stopped at the first end mark would leave
    // the outer one in the stream.
    out.putBeginOfList();
    out.putBool(true);
    out.putEndOfList();
    out.putEndOfList();
    // Lies after the list; reading it back as 99 shows that the reader stopped exactly at the
    // item's end.
    out.putInt(99);
    core::ListInStream in(out.take());
    GUID id;
    const AreaRef read = AreaRef::readListItem(in, id);
    expectFields(read, {AreaKind::Columns, 4, -1, 6, -1}, "newer writer");
    EXPECT_EQ(in.getInt(), 99);
}

using StreamWriter = std::function<void(core::ListOutStream&)>;

// Writes an item that is complete in everything but possibly the kind, so a rejection can only
// come from the kind.
void putItem(core::ListOutStream& out, int32_t kind)
{
    out.putBeginOfList();
    out.putInt(kind);
    for (int i = 0; i < 4; ++i)
        out.putLong(0);
    out.putGUID(kColumnSetId);
    out.putEndOfList();
}

TEST(AreaRefTest, ListItemReaderRejectsMalformedStreams)
{
    struct Case {
        const char* name;
        StreamWriter write;
    };
    // The valid kinds are 0 to 3, so 4 and -1 are the nearest values outside. The other cases have
    // a wrong item type, a bound too large, or an item missing.
    const Case cases[] = {
        {"kind above the last", [](core::ListOutStream& out) { putItem(out, 4); }},
        {"negative kind", [](core::ListOutStream& out) { putItem(out, -1); }},
        {"not a list", [](core::ListOutStream& out) { out.putInt(3); }},
        {"kind as a string",
         [](core::ListOutStream& out) {
             out.putBeginOfList();
             out.putString(u"3");
             out.putEndOfList();
         }},
        {"bound out of 32-bit range",
         [](core::ListOutStream& out) {
             out.putBeginOfList();
             out.putInt(3);
             // The shift is done in 64 bits, since shifting a 32-bit int by 40 is undefined.
             out.putInt64(int64_t{1} << 40);
             out.putEndOfList();
         }},
        {"list ends before the id",
         [](core::ListOutStream& out) {
             // Kind and all four bounds are valid here, so only the missing identifier can cause
             // the error.
             out.putBeginOfList();
             out.putInt(1);
             for (int i = 0; i < 4; ++i)
                 out.putLong(0);
             out.putEndOfList();
         }},
    };
    for (const auto& c : cases) {
        core::ListOutStream out;
        c.write(out);
        core::ListInStream in(out.take());
        GUID id;
        EXPECT_THROW(AreaRef::readListItem(in, id), core::ListStreamException) << c.name;
    }
}

TEST(AreaRefTest, ListItemReaderNamesTheOffsetOfABadKind)
{
    core::ListOutStream out;
    putItem(out, 7);
    core::ListInStream in(out.take());
    GUID id;
    // Caught by hand rather than with EXPECT_THROW because the offset and message are examined as
    // well.
    try {
        AreaRef::readListItem(in, id);
        FAIL() << "kind 7 was accepted";
    } catch (const core::ListStreamException& e) {
        // The offset points to where the bad kind begins, not to the position after it was read.
        EXPECT_EQ(e.offset(), 1u);  // just after the begin of list
        EXPECT_NE(e.message().find(u"area kind 7"), std::u16string::npos);
    }
}

TEST(AreaRefTest, ListItemReaderRejectsEveryTruncation)
{
    const std::vector<uint8_t> bytes = written(AreaRef::makeRect(1, 2, 3, 4, nullptr), kColumnSetId);
    // Tries each proper prefix, from no bytes at all to one byte short. The full length is left
    // out because it is a valid item.
    for (size_t size = 0; size < bytes.size(); ++size) {
        core::ListInStream in(bytes.data(), size);
        GUID id;
        EXPECT_THROW(AreaRef::readListItem(in, id), core::ListStreamException) << "cut at " << size;
    }
}

}  // namespace
}  // namespace tabra
