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
    const std::tuple<const core::LocalWString*, const char16_t*, const char16_t*> cases[] = {
        {&both, u"ru", u"Привет"},   {&both, u"RU", u"Привет"}, {&both, u"en", u"Hi"},
        {&both, u"#", u"Hi"},        {&both, u"", u"Параметр"}, {&russianOnly, u"en", u""},
        {&russianOnly, u"#", u""},   {&russianOnly, u"Ru", u"Привет"},
    };
    for (const auto& [s, key, expected] : cases)
        EXPECT_EQ(s->getString(key), expected) << core::narrow_utf8(key);
    EXPECT_EQ(both.find(u"en"), nullptr);
    ASSERT_NE(both.find(u"RU"), nullptr);
    EXPECT_EQ(*both.find(u"RU"), u"Привет");
}

TEST(LocalWString, SetStringKeepsPlaceAndRemovesEmptyTexts)
{
    core::LocalWString s = make({{u"ru", u"один"}, {u"en", u"one"}, {u"de", u"eins"}});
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
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_NE(a, c);  // texts compare with case
    EXPECT_NE(a, d);
    EXPECT_NE(d, a);
    EXPECT_NE(a.hash(), c.hash());
    EXPECT_EQ(core::LocalWString().hash(), core::LocalWString().hash());
}

TEST(LocalWString, CompareExtOverALanguageSet)
{
    const core::LocalWString a = make({{u"ru", u"Да"}, {u"en", u"Yes"}});
    const core::LocalWString b = make({{u"ru", u"Да"}, {u"en", u"Yeah"}});
    const core::LocalWString c = make({{u"ru", u"Да"}});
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

}  // namespace
