/*
 * Checks how a colour packs its channels, how its kinds differ, how colours and composite
 * identifiers compare and hash, and how a colour is written to and read from a list stream. The
 * stream tests share two helpers: colorStream frames hand-written items as a list, and readColor
 * reads one colour and checks that nothing is left over. Damaged items must raise
 * ListStreamException, while extra items at the end of a list are skipped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/ListStream.h"

namespace {

using core::Color;
using core::CompositeID;

// The channels 0x12, 0x34 and 0x56 pack to 0x563412, the reverse of the usual web notation. The
// identifier of an RGB colour carries the same number, cast to a signed integer.
TEST(ColorTest, ChannelsHaveRedInTheLowestByte)
{
    struct Case {
        uint8_t r, g, b;
        uint32_t rgb;
    };
    const Case cases[] = {
        {0, 0, 0, 0x000000}, {0xFF, 0, 0, 0x0000FF}, {0, 0xFF, 0, 0x00FF00}, {0, 0, 0xFF, 0xFF0000}, {0x12, 0x34, 0x56, 0x563412},
    };
    for (const Case& c : cases) {
        Color color(c.r, c.g, c.b);
        EXPECT_EQ(color.rgb(), c.rgb);
        EXPECT_EQ(color.red(), c.r);
        EXPECT_EQ(color.green(), c.g);
        EXPECT_EQ(color.blue(), c.b);
        EXPECT_EQ(Color::fromRgb(c.rgb), color);
        EXPECT_EQ(color.id(), CompositeID(static_cast<int32_t>(c.rgb)));
    }
}

TEST(ColorTest, Kinds)
{
    struct Case {
        const char* name;
        Color color;
        Color::ColorKind kind;
        bool set;
        uint32_t rgb;
    };
    // Whether a colour is set does not follow from its RGB number alone: black is 0 and set, an
    // RGB colour may be unset, and a style colour is set although its RGB number reads as
    // kUnsetRgb.
    const Case cases[] = {
        {"default", Color(), Color::kAutoColor, false, Color::kUnsetRgb},
        {"automatic", Color(Color::kAutoColor, core::kNullCompositeID), Color::kAutoColor, false, Color::kUnsetRgb},
        {"black", Color(0, 0, 0), Color::kRgbColor, true, 0},
        {"unset RGB", Color::fromRgb(Color::kUnsetRgb), Color::kRgbColor, false, Color::kUnsetRgb},
        {"style back colour", Color(CompositeID(core::kStyleColorBack)), Color::kStyleColor, true, Color::kUnsetRgb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.color.kind(), c.kind);
        EXPECT_EQ(c.color.isSet(), c.set);
        EXPECT_EQ(c.color.rgb(), c.rgb);
    }
    EXPECT_EQ(Color(), Color(Color::kAutoColor, core::kNullCompositeID));
    EXPECT_EQ(Color(CompositeID(-10)).id().number, -10);
}

TEST(ColorTest, CompositeIdentifiers)
{
    EXPECT_EQ(CompositeID(), core::kNullCompositeID);
    // The flag defaults to true, so a default identifier is number 0 with the null GUID and a true
    // flag.
    EXPECT_EQ(core::kNullCompositeID, CompositeID(0, core::kUUIDNull, true));
    EXPECT_NE(core::kInvalidY4StyleEntryId, core::kNullCompositeID);
    const GUID id = core::guid("{B7438842-27CC-42A3-846F-2250CD9C1BC3}");
    // The number compares first and as a signed value, then the GUID, with the null GUID lowest,
    // and the flag last, with false before true.
    EXPECT_LT(CompositeID(-1), CompositeID(0));
    EXPECT_LT(CompositeID(5), CompositeID(5, id));
    EXPECT_LT(CompositeID(5, id, false), CompositeID(5, id, true));
    EXPECT_EQ(CompositeID(5, id).hash(), CompositeID(5, id).hash());
    EXPECT_NE(CompositeID(5, id), CompositeID(5, id, false));
}

TEST(ColorTest, OrderingServesAnOrderedIndex)
{
    // Kind first: every RGB colour sorts before every style colour, which sorts before automatic.
    EXPECT_LT(Color(0xFF, 0xFF, 0xFF), Color(CompositeID(-11)));
    EXPECT_LT(Color(CompositeID(-11)), Color());
    EXPECT_LT(Color(1, 0, 0), Color(2, 0, 0));
    std::map<Color, int> index;
    index[Color(1, 2, 3)] = 0;
    index[Color(CompositeID(-10))] = 1;
    index[Color()] = 2;
    // Equal to the first key, so this replaces the value 0 with 3 and the map keeps three entries.
    index[Color(1, 2, 3)] = 3;
    EXPECT_EQ(index.size(), 3u);
    EXPECT_EQ(index[Color(1, 2, 3)], 3);
    EXPECT_EQ(Color(1, 2, 3).hash(), Color::fromRgb(0x030201).hash());
}

// Reading must use up the whole stream: a colour that is right but leaves items behind would spoil
// whatever is read next.
Color readColor(const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes);
    Color color;
    core::from_stream(in, color);
    EXPECT_TRUE(in.atEnd());
    return color;
}

TEST(ColorTest, ListStreamRoundTrip)
{
    const Color colors[] = {
        Color(), Color(0x12, 0x34, 0x56), Color::fromRgb(Color::kUnsetRgb),
        Color(CompositeID(-24, core::guid("{F527DC88-1D39-40B3-BCBB-D98B690EAD68}"), false)),
    };
    for (const Color& color : colors) {
        core::ListOutStream out;
        core::to_stream(out, color);
        EXPECT_EQ(readColor(out.data()), color);
    }
}

// Adds the begin and end marks of the list, so in the cases below the fault lies in the items and
// not in the frame.
std::vector<uint8_t> colorStream(const std::function<void(core::ListOutStream&)>& content)
{
    core::ListOutStream out;
    out.putBeginOfList();
    content(out);
    out.putEndOfList();
    return out.take();
}

TEST(ColorTest, CorruptedStreamsAreRejected)
{
    struct Case {
        const char* name;
        std::function<void(core::ListOutStream&)> content;
    };
    // The first item is the kind. The stray byte case gives an RGB colour the number 0x12000000,
    // which has bits above the 24 that hold the channels. The flag case writes the integer 1 where
    // a bool belongs, and a number is not accepted in its place.
    const Case cases[] = {
        {"unknown kind", [](auto& o) { o.putUInt(2); core::to_stream(o, CompositeID()); }},
        {"stray high byte", [](auto& o) { o.putUInt(0); core::to_stream(o, CompositeID(0x12000000)); }},
        {"identifier not a list", [](auto& o) { o.putUInt(0); o.putInt(5); }},
        {"flag not a bool", [](auto& o) {
             o.putUInt(3);
             o.putBeginOfList();
             o.putInt(-10);
             o.putGUID(core::kUUIDNull);
             o.putInt(1);
             o.putEndOfList();
         }},
        {"empty", [](auto&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = colorStream(c.content);
        core::ListInStream in(bytes);
        Color color;
        EXPECT_THROW(core::from_stream(in, color), core::ListStreamException);
    }
}

TEST(ColorTest, UnknownTrailingItemsAreSkipped)
{
    // Extra items stand at both levels: a string at the end of the inner identifier list and a
    // double at the end of the colour's own list. Both must be passed over, or readColor would not
    // find the stream at its end.
    std::vector<uint8_t> bytes = colorStream([](core::ListOutStream& o) {
        o.putUInt(3);
        o.putBeginOfList();
        o.putInt(-11);
        o.putGUID(core::kUUIDNull);
        o.putBool(true);
        o.putString(u"later");
        o.putEndOfList();
        o.putDouble(1.5);
    });
    EXPECT_EQ(readColor(bytes), Color(CompositeID(-11)));
}

}  // namespace
