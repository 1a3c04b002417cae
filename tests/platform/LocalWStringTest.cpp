/*
 * Checks LocalWString, an ordered list of language keys with their texts, first in memory and then
 * through the list stream. Keys match without regard to case, and entries keep their order, yet
 * equality and hash ignore that order. The stream tests build on these rules: deserialize has to
 * produce what setString makes of the same pairs, and on bad input it has to raise and keep the
 * old content.
 */
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/Utf.h"

namespace {

core::LocalWString make(std::initializer_list<core::LocalWString::Entry> entries)
{
    core::LocalWString s;
    for (const auto& [key, text] : entries)
        s.setString(key, text);
    return s;
}

TEST(LocalWString, GetStringFallsBackToTheNeutralText)
{
    const core::LocalWString both = make({{u"ru", u"Привет"}, {u"#", u"Hi"}, {u"", u"Параметр"}});
    const core::LocalWString russianOnly = make({{u"ru", u"Привет"}});
    // The fallback goes to the "#" text: asking for u"en" gives "Hi". The text under the empty key
    // is an entry of its own and does not serve as a fallback. Without a "#" entry a missing
    // language gives an empty string.
    const std::tuple<const core::LocalWString*, const char16_t*, const char16_t*> cases[] = {
        {&both, u"ru", u"Привет"},   {&both, u"RU", u"Привет"}, {&both, u"en", u"Hi"},
        {&both, u"#", u"Hi"},        {&both, u"", u"Параметр"}, {&russianOnly, u"en", u""},
        {&russianOnly, u"#", u""},   {&russianOnly, u"Ru", u"Привет"},
    };
    for (const auto& [s, key, expected] : cases)
        EXPECT_EQ(s->getString(key), expected) << core::narrow_utf8(key);
    // find does not fall back, so a missing language can be told from a neutral text.
    EXPECT_EQ(both.find(u"en"), nullptr);
    ASSERT_NE(both.find(u"RU"), nullptr);
    EXPECT_EQ(*both.find(u"RU"), u"Привет");
}

TEST(LocalWString, SetStringKeepsPlaceAndRemovesEmptyTexts)
{
    core::LocalWString s = make({{u"ru", u"один"}, {u"en", u"one"}, {u"de", u"eins"}});
    // A key that matches in another case replaces the text where it stands and keeps the spelling
    // ru. Removing en closes the gap, fr goes last, and the empty text for the absent xx adds
    // nothing.
    s.setString(u"RU", u"раз");
    s.setString(u"en", u"");
    s.setString(u"fr", u"un");
    s.setString(u"xx", u"");
    using Entries = std::vector<core::LocalWString::Entry>;
    EXPECT_EQ(s.content(), (Entries{{u"ru", u"раз"}, {u"de", u"eins"}, {u"fr", u"un"}}));
    EXPECT_FALSE(s.empty());
    EXPECT_TRUE(core::LocalWString(u"#", u"").empty());
    EXPECT_EQ(core::LocalWString(u"#", u"x").content().size(), 1u);
}

TEST(LocalWString, EqualityAndHashIgnoreOrderAndKeyCase)
{
    const core::LocalWString a = make({{u"ru", u"Да"}, {u"en", u"Yes"}});
    const core::LocalWString b = make({{u"EN", u"Yes"}, {u"RU", u"Да"}});
    const core::LocalWString c = make({{u"ru", u"да"}, {u"en", u"Yes"}});
    const core::LocalWString d = make({{u"ru", u"Да"}});
    EXPECT_EQ(a, b);
    // Equal strings must hash alike, so the hash has to ignore entry order and key case just as
    // equality does.
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_NE(a, c);  // texts compare with case
    EXPECT_NE(a, d);
    EXPECT_NE(d, a);
    EXPECT_NE(a.hash(), c.hash());
    EXPECT_EQ(core::LocalWString().hash(), core::LocalWString().hash());

    // Many entries: the same holds (such strings are compared through an index of their keys).
    core::LocalWString many, reversed, changed;
    // The last characters run from code 97 to 136, past the letters, and no key is the upper case
    // of another, so the 40 entries stay distinct. reversed adds the same pairs from last to first
    // with upper-case keys; changed differs in one text, that of u"langz" at i == 25.
    for (int i = 0; i < 40; ++i) {
        const std::u16string key = u"lang" + std::u16string(1, static_cast<char16_t>(u'a' + i));
        many.setString(key, u"text " + key);
        reversed.setString(core::to_upper(u"lang" + std::u16string(1, static_cast<char16_t>(u'a' + 39 - i))),
                           u"text lang" + std::u16string(1, static_cast<char16_t>(u'a' + 39 - i)));
        changed.setString(key, i == 25 ? u"other" : u"text " + key);
    }
    EXPECT_EQ(many, reversed);
    EXPECT_EQ(many.hash(), reversed.hash());
    EXPECT_TRUE(many.compareExt(reversed, {}));
    EXPECT_NE(many, changed);
    EXPECT_FALSE(changed.compareExt(many, {}));
}

TEST(LocalWString, CompareExtOverALanguageSet)
{
    const core::LocalWString a = make({{u"ru", u"Да"}, {u"en", u"Yes"}});
    const core::LocalWString b = make({{u"ru", u"Да"}, {u"en", u"Yeah"}});
    const core::LocalWString c = make({{u"ru", u"Да"}});
    // An empty key set stands for comparing the whole content, not for comparing nothing: a and b
    // differ under it.
    const core::LocaleKeySet all;
    const core::LocaleKeySet russian{u"RU"};
    const core::LocaleKeySet english{u"en"};
    EXPECT_TRUE(a.compareExt(a, all));
    EXPECT_FALSE(a.compareExt(b, all));
    EXPECT_TRUE(a.compareExt(b, russian));
    EXPECT_FALSE(a.compareExt(b, english));
    EXPECT_FALSE(a.compareExt(c, all));  // in both directions: c lacks English
    EXPECT_FALSE(c.compareExt(a, all));
    EXPECT_TRUE(c.compareExt(a, russian));
    EXPECT_FALSE(c.compareExt(a, english));  // an absent text is an empty one
    EXPECT_TRUE(core::LocalWString().compareExt(core::LocalWString(), english));
}

core::LocalWString roundTrip(const core::LocalWString& s)
{
    core::ListOutStream out;
    s.serialize(out);
    core::ListInStream in(out.take());
    core::LocalWString read;
    read.deserialize(in);
    EXPECT_TRUE(in.atEnd());
    return read;
}

TEST(LocalWString, ListStreamRoundTrip)
{
    const core::LocalWString cases[] = {
        core::LocalWString(),
        make({{u"#", u"Итого"}}),
        make({{u"ru", u"Строка\nвторая"}, {u"en", u"Line\nsecond"}, {u"", u"Parameter"}}),
        make({{u"x", std::u16string(10000, u'ж')}}),
    };
    for (const core::LocalWString& s : cases) {
        core::LocalWString read = roundTrip(s);
        EXPECT_EQ(read, s);
        EXPECT_EQ(read.content(), s.content());  // the order survives too
    }
}

TEST(LocalWString, ReaderSkipsUnknownTrailingItems)
{
    core::ListOutStream out;
    out.putBeginOfList();
    out.putUInt(1);
    out.putString(u"ru");
    out.putString(u"Да");
    // From here on the list holds more than the one counted entry: an integer and a nested list,
    // both to be skipped whole so that the caller's 5 comes next.
    out.putInt(77);
    out.putBeginOfList();
    out.putString(u"later field");
    out.putEndOfList();
    out.putEndOfList();
    out.putInt(5);  // the caller's next item
    core::ListInStream in(out.take());
    core::LocalWString s;
    s.deserialize(in);
    EXPECT_EQ(s, core::LocalWString(u"ru", u"Да"));
    EXPECT_EQ(in.getInt(), 5);
}

TEST(LocalWString, MalformedStreamsRaiseAndLeaveTheStringAlone)
{
    auto stream = [](uint32_t count, int pairs, bool close) {
        core::ListOutStream out;
        out.putBeginOfList();
        out.putUInt(count);
        for (int i = 0; i < pairs; ++i) {
            out.putString(u"k" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
            out.putString(u"text");
        }
        if (close)
            out.putEndOfList();
        return out.take();
    };
    // In the third stream both entries are complete and the failure comes after them, so the old
    // content may be replaced no earlier than after the end of the list is read.
    const std::vector<uint8_t> cases[] = {
        stream(core::LocalWString::kMaxEntries + 1, 0, true),  // over the limit
        stream(3, 2, true),                                     // fewer entries than counted
        stream(2, 2, false),                                    // cut before the end of the list
        {},                                                     // nothing at all
    };
    for (const std::vector<uint8_t>& bytes : cases) {
        core::LocalWString s(u"#", u"before");
        core::ListInStream in(bytes.data(), bytes.size());
        EXPECT_THROW(s.deserialize(in), core::ListStreamException);
        EXPECT_EQ(s, core::LocalWString(u"#", u"before"));
    }
}

// A stream read entry by entry is what setString makes of the same entries in turn: a key seen
// again (in any case) replaces the text in place and keeps its first spelling, an empty text
// removes the entry, and a key added again after its removal goes last.
TEST(LocalWString, ReadingRepeatedKeysFollowsSetString)
{
    using Entries = std::vector<std::pair<std::u16string, std::u16string>>;
    // In the second row Ru with an empty text removes ru, and rU then comes back after en, giving
    // en = b, rU = c. The third row ends up empty. Whether straße and STRASSE match is not settled
    // here; the reader just has to agree with setString.
    const Entries cases[] = {
        {{u"ru", u"a"}, {u"RU", u"b"}},
        {{u"ru", u"a"}, {u"en", u"b"}, {u"Ru", u""}, {u"rU", u"c"}},
        {{u"ru", u""}, {u"en", u"x"}, {u"EN", u""}, {u"en", u""}},
        {{u"#", u"1"}, {u"", u"2"}, {u"#", u"3"}, {u"", u""}, {u"straße", u"4"}, {u"STRASSE", u"5"}},
    };
    for (const Entries& entries : cases) {
        core::LocalWString expected;
        core::ListOutStream out;
        out.putBeginOfList();
        // The count covers the pairs written, repeats and empty texts included, not the entries
        // left in the result.
        out.putUInt(static_cast<uint32_t>(entries.size()));
        for (const auto& [key, text] : entries) {
            expected.setString(key, text);
            out.putString(key);
            out.putString(text);
        }
        out.putEndOfList();
        core::ListInStream in(out.take());
        // Starts non-empty to show that reading replaces the content instead of adding to it.
        core::LocalWString read(u"#", u"before");
        read.deserialize(in);
        EXPECT_EQ(read.content(), expected.content());
    }
}

}  // namespace
