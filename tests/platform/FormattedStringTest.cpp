/*
 * Exercises the markup parser, the encoder and decoder of marked-up text, and the string class
 * that stores one text per language with a flag saying whether the texts are markup. Parsing runs
 * over a table of inputs and expected elements, built with small helpers so that each row shows
 * just what it sets. The class tests then move from reading texts, through the two kinds of
 * comparison and the hash, to the list stream format. Damaged streams are made by cutting a good
 * one short.
 */
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/FormattedString.h"
#include "core/ListStream.h"
#include "core/Utf.h"

namespace {

// Passing std::nullopt leaves that attribute unset, which is what the parser gives text with no
// enclosing tag for it. In the table, y after the inner font tag closes keeps size 12 but has no
// face.
core::FmtStyle style(std::optional<std::u16string> face, std::optional<int> size = std::nullopt)
{
    core::FmtStyle s;
    s.faceName = std::move(face);
    s.size = size;
    return s;
}

core::FmtElement text(std::u16string t, core::FmtStyle s = {})
{
    core::FmtElement e;
    e.text = std::move(t);
    e.style = std::move(s);
    return e;
}

// A count of zero or less gives an empty string.
std::u16string repeat(std::u16string_view piece, int times)
{
    std::u16string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The whole vector is compared, so the number of elements and their order matter as well as their
// text and style.
struct MarkupCase {
    std::u16string markup;
    std::vector<core::FmtElement> expected;
};

// An empty input, or a tag pair with nothing inside, still gives one element with empty text,
// never an empty vector. Neighbouring runs of equal style are joined, as with x and y both in face
// A. A tag left open styles the rest of the text. Entities are decoded inside a tag's argument
// too, so a face name can hold a closing bracket. In the last row the first kFmtMaxDepth tags are
// accepted and the 3 after them become text ahead of x.
const MarkupCase kMarkupCases[] = {
    {u"", {text(u"")}},
    {u"plain", {text(u"plain")}},
    {u"<font Arial>abc</>", {text(u"abc", style(u"Arial"))}},
    {u"<font Times New Roman><fontsize 12>Итог</></>", {text(u"Итог", style(u"Times New Roman", 12))}},
    {u"<fontsize 12><font Arial>x</>y</>z",
     {text(u"x", style(u"Arial", 12)), text(u"y", style(std::nullopt, 12)), text(u"z")}},
    {u"a<font Arial>b</>c", {text(u"a"), text(u"b", style(u"Arial")), text(u"c")}},
    {u"<font A>x</><font A>y</>", {text(u"xy", style(u"A"))}},
    {u"<font A></>", {text(u"")}},
    {u"a &lt;b&gt; &amp; c", {text(u"a <b> & c")}},
    {u"&foo; & x &lt", {text(u"&foo; & x &lt")}},
    {u"<font A&gt;B>x</>", {text(u"x", style(u"A>B"))}},
    {u"<fontsize -5>x", {text(u"x", style(std::nullopt, -5))}},
    // Not markup: kept as text.
    {u"<b>bold</b>", {text(u"<b>bold</b>")}},
    {u"</>x", {text(u"</>x")}},
    {u"<font >x", {text(u"<font >x")}},
    {u"<font Arial", {text(u"<font Arial")}},
    {u"<FONT Arial>x", {text(u"<FONT Arial>x")}},
    {u"<fontsize abc>x</>", {text(u"<fontsize abc>x</>")}},
    {u"<fontsize 99999>x", {text(u"<fontsize 99999>x")}},
    {u"<fontsize 1 2>x", {text(u"<fontsize 1 2>x")}},
    {u"<font " + std::u16string(core::kFmtMaxTagLength + 1, u'a') + u">x",
     {text(u"<font " + std::u16string(core::kFmtMaxTagLength + 1, u'a') + u">x")}},
    // Open tags beyond the depth limit are text.
    {repeat(u"<fontsize 1>", core::kFmtMaxDepth + 3) + u"x",
     {text(repeat(u"<fontsize 1>", 3) + u"x", style(std::nullopt, 1))}},
};

TEST(FormattedMarkup, Parse)
{
    for (const MarkupCase& c : kMarkupCases) {
        // The last rows are generated and long, so the trace shows just the first 80 UTF-16 units.
        SCOPED_TRACE(core::narrow_utf8(c.markup.substr(0, 80)));
        std::vector<core::FmtElement> elements = core::create_fmt_string(c.markup, core::kFmtMarkup);
        EXPECT_EQ(elements, c.expected);
        // The helpers set neither the kind nor the colours, so the comparison above can at most
        // show that they equal the defaults. These checks state what the values are.
        for (const core::FmtElement& e : elements) {
            EXPECT_EQ(e.kind, core::FmtElement::Text);
            EXPECT_EQ(e.style.textColor.kind, core::FmtColor::kNone);
            EXPECT_EQ(e.style.backColor.kind, core::FmtColor::kNone);
        }
    }
}

TEST(FormattedMarkup, WithoutTheMarkupFlagTheTextIsPlain)
{
    // With no flags both the tags and the entity stay as written, in one unstyled element.
    EXPECT_EQ(core::create_fmt_string(u"<font A>x &amp;</>", 0), (std::vector{text(u"<font A>x &amp;</>")}));
}

TEST(FormattedMarkup, EncodedTextShowsItself)
{
    const std::u16string texts[] = {u"",    u"plain", u"a<b>c", u"<font Arial>x</>", u"&lt; & &amp;",
                                    u"</>", u"Ёлка > 5"};
    for (const std::u16string& t : texts) {
        // The encoded form must give the original text back by both routes: the decoder, and the
        // parser with markup on, which has to find one unstyled element. The samples include text
        // that already looks like tags and entities, so encoding must escape the ampersand as well
        // as the brackets.
        std::u16string markup = core::encode_to_formatted_string(t);
        EXPECT_EQ(core::decode_formatted_string(markup), t) << core::narrow_utf8(t);
        EXPECT_EQ(core::create_fmt_string(markup, core::kFmtMarkup), (std::vector{text(t)}));
    }
    EXPECT_EQ(core::encode_to_formatted_string(u"a<b>&c"), u"a&lt;b&gt;&amp;c");
    // Decoding also drops real tags, so it reverses the encoder but the encoder cannot restore
    // what it dropped.
    EXPECT_EQ(core::decode_formatted_string(u"<font Arial><fontsize 12>Да</></> и нет"), u"Да и нет");
}

TEST(FormattedString, PlainAndFormattedReading)
{
    // A string built from text alone stores it under the key "#", as the getPureData check below
    // shows, and is not formatted.
    core::FormattedString plain(u"a<b");
    EXPECT_FALSE(plain.getFormatted());
    EXPECT_EQ(plain.getString(u"ru"), u"a<b");  // the language-neutral text
    EXPECT_EQ(plain.getPureString(u"ru"), u"a<b");
    EXPECT_EQ(plain.getPureData(), core::LocalWString(u"#", u"a<b"));

    core::FormattedString formatted;
    formatted.setString(u"ru", u"<font Arial>Да</> &amp; нет");
    formatted.setString(u"en", u"<fontsize 10>Yes</>");
    formatted.setFormatted(true);
    EXPECT_EQ(formatted.getString(u"ru"), u"<font Arial>Да</> &amp; нет");
    // Language keys match without regard to case, so RU finds the text stored under ru.
    EXPECT_EQ(formatted.getPureString(u"RU"), u"Да & нет");
    // There is neither a de text nor a "#" text to fall back on, so the result is empty, not the
    // text of another language.
    EXPECT_EQ(formatted.getPureString(u"de"), u"");
    core::LocalWString pure;
    pure.setString(u"ru", u"Да & нет");
    pure.setString(u"en", u"Yes");
    EXPECT_EQ(formatted.getPureData(), pure);
    // getData hands out the stored markup, while getPureData above has the tags removed and
    // entities decoded for both languages.
    EXPECT_EQ(formatted.getData().getString(u"en"), u"<fontsize 10>Yes</>");
    EXPECT_FALSE(formatted.empty());
    EXPECT_TRUE(core::FormattedString().empty());
}

TEST(FormattedString, NormalizingAPlainTextKeepsWhatItShows)
{
    core::FormattedString s(core::LocalWString(u"ru", u"1 < 2 & 3 > 2"), false);
    // This is a copy on purpose: the loop replaces texts in s, so it must not walk the content
    // that it is changing.
    const core::LocalWString plainTexts = s.getData();
    for (const core::LocalWString::Entry& e : plainTexts.content())
        s.setString(e.first, core::encode_to_formatted_string(e.second));
    // The flag goes on once the texts are encoded, so the stored entities are decoded on reading
    // and the visible text comes out as before.
    s.setFormatted(true);
    EXPECT_EQ(s.getPureString(u"ru"), u"1 < 2 & 3 > 2");
}

TEST(FormattedString, CompareExt)
{
    // An empty key set stands for all languages, not for none.
    const core::LocaleKeySet all;
    const core::FormattedString plain(core::LocalWString(u"ru", u"a<b"), false);
    const core::FormattedString escaped(core::LocalWString(u"ru", u"a&lt;b"), true);
    const core::FormattedString styled(core::LocalWString(u"ru", u"<font A>a&lt;b</>"), true);
    core::LocalWString twoLanguages(u"ru", u"a<b");
    twoLanguages.setString(u"en", u"x");
    const core::FormattedString plain2(twoLanguages, false);
    // compareExt looks at what is shown: a raw bracket in a plain string equals an escaped one in
    // a formatted string. A differing style, or a language that one side lacks, makes them
    // unequal.
    EXPECT_TRUE(plain.compareExt(escaped, all));
    EXPECT_TRUE(escaped.compareExt(plain, all));
    EXPECT_FALSE(plain.compareExt(styled, all));
    EXPECT_FALSE(plain.compareExt(plain2, all));
    // Naming a key limits the comparison to it, so the extra en text no longer counts. The key's
    // case does not matter here either.
    EXPECT_TRUE(plain.compareExt(plain2, core::LocaleKeySet{u"RU"}));
    EXPECT_TRUE(escaped.compareExt(plain2, core::LocaleKeySet{u"ru"}));
    EXPECT_FALSE(plain == escaped);  // == compares what is stored
}

TEST(FormattedString, MarkupHashIsTheSameForStringsThatCompareEqualOverEveryKey)
{
    // The strings differ in the case of a key, in the order in which languages were added, and in
    // plain against escaped storage. None of these may change the hash when the comparison over
    // all keys calls two strings equal.
    const core::LocaleKeySet all;
    core::LocalWString upperKey(u"RU", u"a&lt;b");
    upperKey.setString(u"en", u"x");
    core::LocalWString otherOrder(u"en", u"x");
    otherOrder.setString(u"ru", u"a<b");
    const core::FormattedString strings[] = {
        core::FormattedString(core::LocalWString(u"ru", u"a<b"), false),
        core::FormattedString(core::LocalWString(u"ru", u"a&lt;b"), true),
        core::FormattedString(core::LocalWString(u"Ru", u"a&lt;b"), true),
        core::FormattedString(upperKey, true),
        core::FormattedString(otherOrder, false),
        core::FormattedString(u"a<b"),
        core::FormattedString(),
    };
    // The check runs one way: equal strings must share a hash, but unequal strings may do so too,
    // so nothing is asserted for them.
    for (const core::FormattedString& a : strings)
        for (const core::FormattedString& b : strings)
            if (a.compareExt(b, all)) {
                EXPECT_EQ(a.markupHash(), b.markupHash());
            }
    // These two pairs must compare equal, which ensures that the loop above tests more than each
    // string against itself.
    EXPECT_TRUE(strings[0].compareExt(strings[2], all));
    EXPECT_TRUE(strings[3].compareExt(strings[4], all));
}

// Besides returning the copy, this checks that the reader consumed all the bytes, so leftover data
// fails the test even when the value came back right.
core::FormattedString roundTrip(const core::FormattedString& s)
{
    core::ListOutStream out;
    s.serialize(out);
    core::ListInStream in(out.take());
    core::FormattedString read;
    read.deserialize(in);
    EXPECT_TRUE(in.atEnd());
    return read;
}

TEST(FormattedString, ListStreamRoundTrip)
{
    core::LocalWString texts(u"ru", u"<font Arial>Да</>");
    texts.setString(u"en", u"Yes");
    // The last two cases hold the same texts and differ just in the flag, so markup is carried
    // through the stream both as markup and as plain text.
    const core::FormattedString cases[] = {
        core::FormattedString(),
        core::FormattedString(u"plain"),
        core::FormattedString(texts, true),
        core::FormattedString(texts, false),
    };
    for (const core::FormattedString& s : cases)
        EXPECT_EQ(roundTrip(s), s);
}

TEST(FormattedString, ReaderSkipsUnknownItemsAndRefusesDamage)
{
    // The list is written by hand in the order the reader expects: the flag, then the texts, then
    // one item it does not know. The reader must pass over that item and still find the end of the
    // list.
    core::ListOutStream out;
    out.putBeginOfList();
    out.putBool(true);
    core::LocalWString(u"#", u"<fontsize 9>x</>").serialize(out);
    out.putString(u"a later field");
    out.putEndOfList();
    std::vector<uint8_t> bytes = out.take();
    {
        core::ListInStream in(bytes.data(), bytes.size());
        core::FormattedString s;
        s.deserialize(in);
        EXPECT_TRUE(s.getFormatted());
        EXPECT_EQ(s.getPureString(u"#"), u"x");
    }
    // All the cuts lose at least the last byte, so no prefix holds a complete list. They cover an
    // empty stream, a break near the start, one in the middle and one just before the end.
    for (size_t cut : {size_t{0}, size_t{1}, size_t{2}, bytes.size() / 2, bytes.size() - 1}) {
        core::FormattedString s(u"before");
        core::ListInStream in(bytes.data(), cut);
        EXPECT_THROW(s.deserialize(in), core::ListStreamException) << cut;
        // A failed read must leave the target as it was, so deserialize may not store a part
        // before the whole list has been read.
        EXPECT_EQ(s, core::FormattedString(u"before"));
    }
}

}  // namespace
