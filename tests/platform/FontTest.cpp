/*
 * Checks the Font value type: its defaults, comparison, attribute copying and list-stream form.
 * The kChanges table pairs one edit with the bit that fonts_diff must report and drives both the
 * comparison and the copying tests. For streams, sampleFont() supplies the values, to_stream and
 * readFont() make the round trip, and fontStreamWith() rebuilds the same stream by hand so that a
 * single item can be replaced. One test compares that rebuild with the writer's bytes, which ties
 * the item numbers in the corruption cases to the real format.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "core/Exception.h"
#include "core/Font.h"
#include "core/ListStream.h"

namespace {

using core::Font;
using core::Y4LogFont;

TEST(FontTest, DefaultFontIsArialTenPoint)
{
    Font font;
    EXPECT_EQ(font.kind(), core::kLogicalFont);
    EXPECT_EQ(font.faceName(), u"Arial");
    EXPECT_EQ(font.logFont().height, 100);
    EXPECT_EQ(font.size(), 100);
    EXPECT_EQ(font.logFont().weight, core::kNormalFontWeight);
    // 34 is 0x22: variable pitch (2) with the swiss family (0x20).
    EXPECT_EQ(font.logFont().pitchAndFamily, 34);
    EXPECT_EQ(font.scale(), 100);
    EXPECT_EQ(font.presentAttributes(), core::kAllFontAttributes);
    EXPECT_EQ(font, Font());
}

TEST(FontTest, FaceNameStopsAtNulAndIsCutToTheLegacyLength)
{
    Y4LogFont lf;
    // The explicit length of 11 keeps the NUL and "Roman" in the string; without it the
    // constructor would stop at the NUL and the cut in setFaceName would go untested.
    lf.setFaceName(std::u16string(u"Times\0Roman", 11));
    EXPECT_EQ(lf.faceName(), u"Times");
    lf.setFaceName(std::u16string(40, u'x'));
    EXPECT_EQ(lf.faceName().size(), core::kMaxFaceNameLength);
}

TEST(FontTest, LogFontALayout)
{
    // Five 4-byte numbers fill offsets 0 to 19, eight single bytes 20 to 27, and the 32-byte face
    // name brings the total to 60. A field declared as long would take 8 bytes on 64-bit Linux and
    // shift everything after it.
    EXPECT_EQ(sizeof(LOGFONTA), 60u);
    EXPECT_EQ(offsetof(LOGFONTA, lfWeight), 16u);
    EXPECT_EQ(offsetof(LOGFONTA, lfItalic), 20u);
    EXPECT_EQ(offsetof(LOGFONTA, lfPitchAndFamily), 27u);
    EXPECT_EQ(offsetof(LOGFONTA, lfFaceName), 28u);
}

TEST(FontTest, ConstructionFromLogFont)
{
    Y4LogFont lf;
    lf.height = -11;
    lf.setFaceName(u"Verdana");
    Font all(lf);
    EXPECT_EQ(all.size(), -11);
    EXPECT_EQ(all.attributeMask(), core::kAllFontAttributes);
    // With false no attribute counts as set, though the values are still taken from lf; the last
    // argument is the scale.
    Font none(lf, false, 150);
    EXPECT_EQ(none.attributeMask(), 0u);
    EXPECT_EQ(none.scale(), 150);
}

// One attribute changed: the bit fonts_diff reports.
struct Change {
    const char* name;
    uint32_t bit;
    // Must move the attribute away from its default, or the two fonts compared would be equal and
    // no bit reported.
    std::function<void(Font&)> apply;
};

// Some attributes share a bit: escapement with orientation, and output precision with quality.
// Each has its own row, so a comparison that forgets one of the pair is noticed.
const Change kChanges[] = {
    {"face", core::kFontFaceName, [](Font& f) { f.setFaceName(u"Courier New"); }},
    {"height", core::kFontHeight, [](Font& f) { f.logFont().height = 120; }},
    {"weight", core::kFontWeight, [](Font& f) { f.logFont().weight = core::kBoldFontWeight; }},
    {"italic", core::kFontItalic, [](Font& f) { f.logFont().italic = 1; }},
    {"underline", core::kFontUnderline, [](Font& f) { f.logFont().underline = 1; }},
    {"strikeOut", core::kFontStrikeOut, [](Font& f) { f.logFont().strikeOut = 1; }},
    {"charSet", core::kFontCharSet, [](Font& f) { f.logFont().charSet = 204; }},
    {"escapement", core::kFontEscapement, [](Font& f) { f.logFont().escapement = 900; }},
    {"orientation", core::kFontEscapement, [](Font& f) { f.logFont().orientation = 900; }},
    {"scale", core::kFontScale, [](Font& f) { f.setScale(125); }},
    {"width", core::kFontWidth, [](Font& f) { f.logFont().width = 7; }},
    {"outPrecision", core::kFontRendering, [](Font& f) { f.logFont().outPrecision = 7; }},
    {"quality", core::kFontRendering, [](Font& f) { f.logFont().quality = 5; }},
    {"pitchAndFamily", core::kFontPitchAndFamily, [](Font& f) { f.logFont().pitchAndFamily = 49; }},
    {"styleItem", core::kFontStyleItem, [](Font& f) { f.setStyleItem(core::CompositeID(-3)); }},
    {"additionalFlag", core::kFontAdditionalFlag, [](Font& f) { f.setAdditionalFlag(true); }},
    {"kind", core::kFontKind, [](Font& f) { f.setKind(core::kAutomaticFont); }},
};

TEST(FontTest, EachAttributeChangeIsReportedByItsBit)
{
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        Font base;
        Font changed;
        change.apply(changed);
        // The result must be this bit and no other, and the same in both directions.
        EXPECT_EQ(core::fonts_diff(base, changed), change.bit);
        EXPECT_EQ(core::fonts_diff(changed, base), change.bit);
        EXPECT_NE(base, changed);
    }
}

TEST(FontTest, SizeWordTakesNoPartInEquality)
{
    Font a;
    Font b;
    // The size is stored apart from logFont().height, and only the height is compared. Equal fonts
    // must also hash alike, so the size has to stay out of the hash too.
    b.setSize(80);
    EXPECT_EQ(core::fonts_diff(a, b), 0u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
}

TEST(FontTest, UnsetAttributesOfRelativeFontsAreNotCompared)
{
    Font a;
    a.setKind(core::kRelativeFont);
    // For a relative font the mask says which attributes are set; weight is left out here, so its
    // value must affect neither equality nor the hash.
    a.setAttributeMask(core::kFontFaceName | core::kFontHeight);
    Font b = a;
    b.logFont().weight = core::kBoldFontWeight;  // not set in either
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());

    // An attribute set in just one of the two fonts counts as a difference.
    b.setAttributeMask(core::kFontFaceName | core::kFontHeight | core::kFontWeight);  // set in b only
    EXPECT_EQ(core::fonts_diff(a, b), core::kFontWeight);

    // Mask bits that stand for no attribute (a stream may carry them) change neither.
    for (uint32_t stray : {1u << 8, core::kFontKind, 1u << 31}) {
        // kFontKind is a bit that fonts_diff reports, not an attribute that can be set, so in a
        // mask it is ignored like the other stray bits.
        Font c = a;
        c.setAttributeMask(a.attributeMask() | stray);
        EXPECT_EQ(a, c) << stray;
        EXPECT_EQ(a.hash(), c.hash()) << stray;
    }
}

TEST(FontTest, CopyAttributesCopiesExactlyTheMask)
{
    Font source;
    // The source differs from a default font in every row except the kind, so whatever is copied
    // by mistake shows up as an extra bit below.
    for (const Change& change : kChanges)
        if (change.bit != core::kFontKind) change.apply(source);
    source.setSize(120);
    for (const Change& change : kChanges) {
        if (change.bit == core::kFontKind) continue;
        SCOPED_TRACE(change.name);
        Font target;
        Font::copyAttributes(target, source, change.bit);
        // The target began as a default font, so its difference from one is exactly what was
        // copied; the next check shows that the copied values are the source's.
        EXPECT_EQ(core::fonts_diff(target, Font()), change.bit);
        EXPECT_EQ(core::fonts_diff(target, source) & change.bit, 0u);
    }
    Font target;
    Font::copyAttributes(target, source, core::kFontHeight);
    // The size has no bit of its own and travels with the height.
    EXPECT_EQ(target.size(), 120);
    Font::copyAttributes(target, source, 0);
    // An empty mask copies nothing, so the height from the call before remains the only
    // difference.
    EXPECT_EQ(core::fonts_diff(target, Font()), core::kFontHeight);
}

TEST(FontTest, CopyAttributesCarriesPresence)
{
    Font source;
    source.setKind(core::kRelativeFont);
    source.setAttributeMask(core::kFontWeight);
    source.logFont().weight = core::kBoldFontWeight;
    Font target;
    target.setKind(core::kRelativeFont);
    target.setAttributeMask(core::kFontFaceName | core::kFontItalic);
    // Weight is set in the source and arrives. Italic is asked for but not set there, so the
    // target loses it. The face name lies outside the mask and stays, which leaves face name and
    // weight.
    Font::copyAttributes(target, source, core::kFontWeight | core::kFontItalic);
    EXPECT_EQ(target.attributeMask(), core::kFontFaceName | core::kFontWeight);
    EXPECT_EQ(target.logFont().weight, core::kBoldFontWeight);
}

Font sampleFont()
{
    Font font;
    font.setKind(core::kStyleFont);
    // Only two attributes are set although all the fields below get values, so the streams must
    // carry unset ones as well.
    font.setAttributeMask(core::kFontFaceName | core::kFontWeight);
    // Non-Latin letters and quotation marks check that the text survives the stream form
    // unchanged.
    font.setFaceName(u"Шрифт \"Ы\"");
    Y4LogFont& lf = font.logFont();
    lf.height = -13;
    lf.width = 3;
    lf.escapement = -900;
    lf.orientation = 450;
    lf.weight = core::kBoldFontWeight;
    // Neighbouring byte fields get different values, here 1, 2 and 3 and further down 7, 8 and 9,
    // so fields read in the wrong order do not compare equal.
    lf.italic = 1;
    lf.underline = 2;
    lf.strikeOut = 3;
    lf.charSet = 204;
    lf.outPrecision = 7;
    lf.clipPrecision = 8;
    lf.quality = 9;
    lf.pitchAndFamily = 255;
    font.setSize(-13);
    font.setScale(75);
    font.setStyleItem(core::CompositeID(-11, core::guid("{F527DC88-1D39-40B3-BCBB-D98B690EAD68}"), false));
    font.setAdditionalFlag(true);
    return font;
}

Font readFont(const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes);
    Font font;
    core::from_stream(in, font);
    // The reader must use up the whole list including its end mark, or a value following the font
    // in a stream would be misread.
    EXPECT_TRUE(in.atEnd());
    return font;
}

TEST(FontTest, ListStreamRoundTripKeepsEveryField)
{
    const Font font = sampleFont();
    core::ListOutStream out;
    core::to_stream(out, font);
    Font read = readFont(out.data());
    EXPECT_EQ(read, font);
    // Font equality passes over unset attributes and the size, so the raw fields, the mask and the
    // size need checks of their own.
    EXPECT_EQ(read.logFont(), font.logFont());  // unset attributes too
    EXPECT_EQ(read.attributeMask(), font.attributeMask());
    EXPECT_EQ(read.size(), font.size());
}

// The stream form of sampleFont() with one item replaced: items are counted from the kind (0).
std::vector<uint8_t> fontStreamWith(int item, const std::function<void(core::ListOutStream&)>& put)
{
    const Font f = sampleFont();
    const Y4LogFont& lf = f.logFont();
    // The order is the stream's own: kind 0, mask 1, height 2, face name 15, style item 18,
    // additional flag 19. Moving an entry changes which item the callers replace.
    std::vector<std::function<void(core::ListOutStream&)>> items = {
        [&](auto& o) { o.putUInt(f.kind()); },          [&](auto& o) { o.putUInt(f.attributeMask()); },
        [&](auto& o) { o.putInt(lf.height); },          [&](auto& o) { o.putInt(lf.width); },
        [&](auto& o) { o.putInt(lf.escapement); },      [&](auto& o) { o.putInt(lf.orientation); },
        [&](auto& o) { o.putInt(lf.weight); },          [&](auto& o) { o.putUInt(lf.italic); },
        [&](auto& o) { o.putUInt(lf.underline); },      [&](auto& o) { o.putUInt(lf.strikeOut); },
        [&](auto& o) { o.putUInt(lf.charSet); },        [&](auto& o) { o.putUInt(lf.outPrecision); },
        [&](auto& o) { o.putUInt(lf.clipPrecision); },  [&](auto& o) { o.putUInt(lf.quality); },
        [&](auto& o) { o.putUInt(lf.pitchAndFamily); }, [&](auto& o) { o.putString(lf.faceName()); },
        [&](auto& o) { o.putInt(f.size()); },           [&](auto& o) { o.putInt(f.scale()); },
        [&](auto& o) { core::to_stream(o, f.styleItem()); },
        [&](auto& o) { o.putBool(f.additionalFlag()); },
    };
    core::ListOutStream out;
    out.putBeginOfList();
    // An item of -1 matches no index, so put is never called and may be null. A put may also write
    // several items in place of one.
    for (int i = 0; i < int(items.size()); ++i) (i == item ? put : items[size_t(i)])(out);
    out.putEndOfList();
    return out.take();
}

TEST(FontTest, ReaderOfTheSameItemsMatchesTheWriter)
{
    core::ListOutStream out;
    core::to_stream(out, sampleFont());
    EXPECT_EQ(fontStreamWith(-1, nullptr), out.data());
}

TEST(FontTest, CorruptedStreamsAreRejected)
{
    struct Case {
        const char* name;
        int item;
        std::function<void(core::ListOutStream&)> put;
    };
    // The values sit at or beyond the edge of what is allowed: 256 is the first number too large
    // for a byte, and 32 characters are one too many for a face name with its terminator in 32
    // places.
    const Case cases[] = {
        {"unknown kind", 0, [](auto& o) { o.putUInt(9); }},
        {"negative kind", 0, [](auto& o) { o.putInt(-1); }},
        {"italic beyond a byte", 7, [](auto& o) { o.putUInt(256); }},
        {"character set beyond a byte", 10, [](auto& o) { o.putUInt(300); }},
        {"face name too long", 15, [](auto& o) { o.putString(std::u16string(32, u'a')); }},
        {"face name with NUL", 15, [](auto& o) { o.putString(std::u16string(u"a\0b", 3)); }},
        {"string for a number", 2, [](auto& o) { o.putString(u"12"); }},
        {"number for the style item", 18, [](auto& o) { o.putInt(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = fontStreamWith(c.item, c.put);
        core::ListInStream in(bytes);
        Font font;
        EXPECT_THROW(core::from_stream(in, font), core::ListStreamException);
    }
}

TEST(FontTest, TruncatedStreamIsRejectedAtEveryLength)
{
    core::ListOutStream out;
    core::to_stream(out, sampleFont());
    const std::vector<uint8_t>& bytes = out.data();
    // Lengths run from 0 to one byte short of the whole, so a stream that lacks nothing but its
    // last byte is refused too.
    for (size_t n = 0; n < bytes.size(); ++n) {
        core::ListInStream in(bytes.data(), n);
        Font font;
        EXPECT_THROW(core::from_stream(in, font), core::ListStreamException) << "length " << n;
    }
}

TEST(FontTest, UnknownTrailingItemsAreSkipped)
{
    // Item 19 is the last one. It is written again with the sample's own value, then followed by a
    // string and a nested list; the reader must step over the nested list as a whole and not take
    // its end for the font's.
    std::vector<uint8_t> bytes = fontStreamWith(19, [](core::ListOutStream& o) {
        o.putBool(true);
        o.putString(u"a later field");
        o.putBeginOfList();
        o.putInt(1);
        o.putEndOfList();
    });
    EXPECT_EQ(readFont(bytes), sampleFont());
}

}  // namespace
