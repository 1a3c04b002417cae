/*
 * Checks the defaults, equality, hashing and list-stream form of Y4Line and Y4Border. Values are
 * written with to_stream, read back with from_stream and compared with operator==, so the round
 * trips rest on the equality tests. Damaged input is built from bad values, hand-written items or
 * cut streams, and has to raise ListStreamException. The hand-written list near the end also fixes
 * the item order of a line: value kind, type, width, style class, inset, style item.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Exception.h"
#include "core/Line.h"
#include "core/ListStream.h"

namespace {

using core::Y4Border;
using core::Y4Line;

TEST(LineTest, DefaultLineIsNoLineOfTheCellLineClass)
{
    Y4Line line;
    EXPECT_EQ(line.valueKind, core::kPlainLine);
    EXPECT_EQ(line.type, 0u);
    EXPECT_EQ(line.width, 1u);
    EXPECT_EQ(line.styleClass, core::guid("{F527DC88-1D39-40B3-BCBB-D98B690EAD68}"));
    EXPECT_EQ(line.inset, 0u);
    EXPECT_EQ(line.styleItem, core::kNullCompositeID);
    EXPECT_EQ(Y4Line(0, 1, core::kDefaultLineStyleClass), line);
}

TEST(LineTest, EveryFieldTakesPartInEquality)
{
    // Each entry moves one field away from its default value. A field added to the line needs its
    // own entry here to be covered.
    const std::function<void(Y4Line&)> changes[] = {
        [](Y4Line& l) { l.valueKind = core::kStyleLine; },
        [](Y4Line& l) { l.type = 3; },
        [](Y4Line& l) { l.width = 2; },
        [](Y4Line& l) { l.styleClass = core::kDrawingLineStyleClass; },
        [](Y4Line& l) { l.inset = 1; },
        [](Y4Line& l) { l.styleItem = core::CompositeID(-5); },
    };
    for (const auto& change : changes) {
        Y4Line changed;
        change(changed);
        EXPECT_NE(changed, Y4Line());
        // Stricter than a hash contract, which allows collisions: a hash that left out one of
        // these fields would give both lines the same value and fail here.
        EXPECT_NE(changed.hash(), Y4Line().hash());
    }
    EXPECT_EQ(Y4Line(1, 2, core::kDrawingLineStyleClass).hash(), Y4Line(1, 2, core::kDrawingLineStyleClass).hash());
}

TEST(LineTest, BorderEquality)
{
    Y4Border border(3, 2, core::kDefaultLineStyleClass);
    EXPECT_EQ(border, Y4Border(3, 2, core::kDefaultLineStyleClass));
    EXPECT_NE(border, Y4Border(3, 2, core::kControlsBordersClass));
    Y4Border style = border;
    style.valueKind = core::kStyleLine;
    style.styleItem = core::CompositeID(-11);
    EXPECT_NE(style, border);
    EXPECT_EQ(Y4Border().styleClass, core::kUUIDNull);
}

template <class T>
T roundTrip(const T& value)
{
    core::ListOutStream out;
    core::to_stream(out, value);
    core::ListInStream in(out.data().data(), out.data().size());
    T read;
    core::from_stream(in, read);
    // Bytes left over would mean that from_stream read fewer items than to_stream wrote, which
    // comparing the values could miss.
    EXPECT_TRUE(in.atEnd());
    return read;
}

TEST(LineTest, ListStreamRoundTrips)
{
    Y4Line line(6, 3, core::kDrawingLineStyleClass, 1);
    line.valueKind = core::kStyleLine;
    line.styleItem = core::CompositeID(-11, core::kDrawingLineStyleClass, false);
    EXPECT_EQ(roundTrip(line), line);
    EXPECT_EQ(roundTrip(Y4Line()), Y4Line());

    Y4Border border(3, 4, core::kGroupBoxBordersClass);
    EXPECT_EQ(roundTrip(border), border);
    EXPECT_EQ(roundTrip(Y4Border()), Y4Border());
}

template <class T>
void expectRejected(const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes);
    T value;
    EXPECT_THROW(core::from_stream(in, value), core::ListStreamException);
}

TEST(LineTest, CorruptedStreamsAreRejected)
{
    // An unknown value kind.
    for (bool border : {false, true}) {
        core::ListOutStream out;
        if (border) {
            Y4Border value;
            value.valueKind = 2;
            core::to_stream(out, value);
            expectRejected<Y4Border>(out.data());
        } else {
            Y4Line value;
            value.valueKind = 7;
            core::to_stream(out, value);
            expectRejected<Y4Line>(out.data());
        }
    }
    // A width that does not fit 32 bits.
    core::ListOutStream out;
    out.putBeginOfList();
    out.putUInt(0);
    out.putUInt(1);
    // 2^32 is one more than the largest 32-bit value, 4294967295, so a plain narrowing cast would
    // turn the width into 0.
    out.putUInt64(uint64_t(1) << 32);
    out.putEndOfList();
    expectRejected<Y4Line>(out.data());
    // Every truncation of a valid line.
    core::ListOutStream valid;
    core::to_stream(valid, Y4Line(1, 1, core::kDefaultLineStyleClass));
    // The loop stops one byte short of the full size, because the whole stream is valid and would
    // not raise.
    for (size_t n = 0; n < valid.data().size(); ++n)
        expectRejected<Y4Line>(std::vector<uint8_t>(valid.data().begin(), valid.data().begin() + long(n)));
}

TEST(LineTest, UnknownTrailingItemsAreSkipped)
{
    core::ListOutStream out;
    out.putBeginOfList();
    out.putUInt(0);
    out.putUInt(2);
    out.putUInt(1);
    out.putGUID(core::kDrawingLineStyleClass);
    out.putUInt(0);
    core::to_stream(out, core::kNullCompositeID);
    // Two items follow the six that make up a line; the reader has to pass over them without
    // letting them alter the fields.
    out.putString(u"spacing colour");
    out.putInt(0x00FF00);
    out.putEndOfList();
    core::ListInStream in(out.data().data(), out.data().size());
    Y4Line line;
    core::from_stream(in, line);
    EXPECT_EQ(line, Y4Line(2, 1, core::kDrawingLineStyleClass));
}

}  // namespace
