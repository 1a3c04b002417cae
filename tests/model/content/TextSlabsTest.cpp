#include "model/content/TextSlabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Numeric.h"
#include "core/Value.h"
#include "model/content/InlineContent.h"

namespace tabra {
namespace {

uintptr_t slabOf(const void* p) { return reinterpret_cast<uintptr_t>(p) & ~uintptr_t(kTextSlabSize - 1); }

// The texts of the n-th test cell: short numbers, words and now and then a longer text.
std::u16string textNumber(size_t n)
{
    std::u16string text;
    for (const char c : std::to_string(n * 7919)) text += static_cast<char16_t>(c);
    if (n % 13 == 0) text += std::u16string(n % 300, u'\x00E9');
    return text;
}

TEST(TextSlabsTest, TextsMadeInAScopeEqualThoseMadeWithout)
{
    const std::u16string surrogates = u"\xD83D\xDE00 \xD800 \xDC00";  // a pair, then two lone halves
    struct Case {
        std::u16string text;
        bool carved;
    };
    const Case cases[] = {
        {u"", false},
        {u"x", true},
        {surrogates, true},
        {std::u16string(kMaxCarvedTextLength - 1, u'a') + u"\xD83D", true},
        {std::u16string(kMaxCarvedTextLength, u'\xFFFF'), true},
        {std::u16string(kMaxCarvedTextLength, u'\x00FF'), true},  // one byte per character
        {u"caf\x00E9 \x0100", true},                              // two bytes: U+0100
        {std::u16string(kMaxCarvedTextLength + 1, u'b'), false},
        {std::u16string(5000, u'c') + surrogates, false},
    };
    for (const Case& c : cases) {
        InlineContent plain;
        plain.setText(c.text, 7);
        const size_t before = TextSlabSource::liveSlabs();
        InlineContent carved;
        {
            TextSlabSource source;
            const TextSlabScope scope(source);
            carved.setText(c.text, 7);
            EXPECT_EQ(TextSlabSource::liveSlabs(), before + (c.carved ? 1 : 0)) << c.text.size();
        }
        EXPECT_EQ(carved.text().toString(), plain.text().toString()) << c.text.size();
        EXPECT_EQ(carved.text().toString(), c.text);
        EXPECT_EQ(carved.textKey(), plain.textKey());
        // Compared in place: a character that differs only above its low byte differs.
        EXPECT_TRUE(carved.text() == c.text);
        if (!c.text.empty()) {
            std::u16string other = c.text;
            other.back() = static_cast<char16_t>(other.back() ^ 0x100);
            EXPECT_FALSE(carved.text() == other) << c.text.size();
        }
        // A value beside the text, then the value removed again: the text stays as it was.
        carved.setValue(core::Value(core::Numeric(42)));
        EXPECT_EQ(carved.text().toString(), c.text);
        carved.setValue(core::Value());
        EXPECT_EQ(carved.text().toString(), c.text);
        carved.clear();
        EXPECT_EQ(TextSlabSource::liveSlabs(), before) << c.text.size();
    }
}

// Blocks carved one after another fill a slab to its last byte before the next slab begins; every
// block keeps its own bytes.
TEST(TextSlabsTest, BlocksFillASlabExactly)
{
    const size_t before = TextSlabSource::liveSlabs();
    for (const size_t size : {size_t(1), size_t(4), size_t(26), TextSlabSource::kMaxCarvedBytes}) {
        const size_t step = (size + 3) / 4 * 4;
        TextSlabSource source;
        std::vector<std::byte*> blocks{static_cast<std::byte*>(source.carve(size))};
        while (slabOf(blocks.back()) == slabOf(blocks.front())) blocks.push_back(static_cast<std::byte*>(source.carve(size)));
        EXPECT_EQ(TextSlabSource::liveSlabs(), before + 2) << size;
        const std::byte* last = blocks[blocks.size() - 2];
        const uintptr_t firstEnd = slabOf(blocks.front()) + kTextSlabSize;
        EXPECT_LE(reinterpret_cast<uintptr_t>(last) + step, firstEnd) << size;
        EXPECT_GT(reinterpret_cast<uintptr_t>(last) + 2 * step, firstEnd) << size;  // no room was left for one more
        if (step == 4) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(last) + step, firstEnd);
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % 4, 0u);
            if (i + 1 < blocks.size() - 1) {
                EXPECT_EQ(blocks[i + 1] - blocks[i], static_cast<ptrdiff_t>(step)) << size;
            }
            std::fill_n(blocks[i], size, static_cast<std::byte>(i));
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            EXPECT_EQ(std::count(blocks[i], blocks[i] + size, static_cast<std::byte>(i)), static_cast<ptrdiff_t>(size)) << size;
        // The first slab goes with its last block; the second stays while the source carves from it.
        for (std::byte* block : blocks) TextSlabSource::release(block);
        EXPECT_EQ(TextSlabSource::liveSlabs(), before + 1) << size;
    }
    EXPECT_EQ(TextSlabSource::liveSlabs(), before);
    TextSlabSource source;
    EXPECT_THROW(source.carve(TextSlabSource::kMaxCarvedBytes + 1), std::length_error);
    EXPECT_EQ(TextSlabSource::liveSlabs(), before);
}

// Texts made on several threads, each in a scope of its own, and released in a random order on
// other threads free every slab.
TEST(TextSlabsTest, ReleasesOnAnyThreadInAnyOrderFreeEverySlab)
{
    constexpr size_t kThreads = 4;
    constexpr size_t kTextsPerThread = 20000;
    const size_t before = TextSlabSource::liveSlabs();
    std::vector<std::vector<InlineContent>> made(kThreads);
    {
        std::vector<std::thread> makers;
        for (size_t t = 0; t < kThreads; ++t)
            makers.emplace_back([&made, t] {
                TextSlabSource source;
                const TextSlabScope scope(source);
                for (size_t i = 0; i < kTextsPerThread; ++i) made[t].emplace_back().setText(textNumber(t * kTextsPerThread + i));
            });
        for (std::thread& maker : makers) maker.join();
    }
    EXPECT_GT(TextSlabSource::liveSlabs(), before + kThreads);
    std::vector<InlineContent> all;
    for (std::vector<InlineContent>& texts : made)
        for (InlineContent& content : texts) all.push_back(std::move(content));
    for (size_t n = 0; n < all.size(); ++n) ASSERT_EQ(all[n].text().toString(), textNumber(n));
    std::mt19937 random(27);
    std::shuffle(all.begin(), all.end(), random);
    // Every other text has a copy, dropped by another thread than the original.
    std::vector<InlineContent> copies;
    for (size_t n = 0; n < all.size(); n += 2) copies.push_back(all[n]);
    std::vector<std::thread> releasers;
    for (size_t t = 0; t < kThreads; ++t)
        releasers.emplace_back([&all, &copies, t] {
            for (size_t n = t; n < all.size(); n += kThreads) all[n].clear();
            for (size_t n = kThreads - 1 - t; n < copies.size(); n += kThreads) copies[n].clear();
        });
    for (std::thread& releaser : releasers) releaser.join();
    EXPECT_EQ(TextSlabSource::liveSlabs(), before);
}

// A text of characters below U+0100 is carved in one byte per character: 2,000 texts of ten
// such characters fit one slab, in two bytes they take two.
TEST(TextSlabsTest, TextsBelowU0100TakeOneBytePerCharacter)
{
    for (const char16_t last : {u'\x00FF', u'\x0100'}) {
        const size_t before = TextSlabSource::liveSlabs();
        std::vector<InlineContent> texts(2000);
        {
            TextSlabSource source;
            const TextSlabScope scope(source);
            for (size_t n = 0; n < texts.size(); ++n) texts[n].setText(textNumber(n).substr(0, 4) + u"-abcd" + last);
        }
        EXPECT_EQ(TextSlabSource::liveSlabs(), before + (last < 0x100 ? 1 : 2)) << int(last);
        for (size_t n = 0; n < texts.size(); ++n) ASSERT_EQ(texts[n].text().toString(), textNumber(n).substr(0, 4) + u"-abcd" + last);
    }
}

// Copies and moves of carved texts outside their scope, and of plain texts inside one, share or
// take the blocks as they are; the last reference frees the slab.
TEST(TextSlabsTest, CopiesAndMovesCrossScopeBoundaries)
{
    const size_t before = TextSlabSource::liveSlabs();
    InlineContent plain;
    plain.setText(u"made outside");
    InlineContent carved, moved, copied;
    {
        TextSlabSource source;
        const TextSlabScope scope(source);
        carved.setText(u"made inside");
        copied = plain;
        moved = std::move(plain);
        EXPECT_EQ(TextSlabSource::liveSlabs(), before + 1);
    }
    EXPECT_EQ(copied.text().toString(), u"made outside");
    EXPECT_EQ(moved.text().toString(), u"made outside");
    std::vector<InlineContent> copies(3, carved);
    InlineContent taken(std::move(carved));
    EXPECT_EQ(carved.text().toString(), u"");
    copies.front() = taken;
    copies.back() = std::move(copies.front());
    EXPECT_EQ(TextSlabSource::liveSlabs(), before + 1);
    EXPECT_EQ(copies[0].text().toString(), u"");
    EXPECT_EQ(copies[1].text().toString(), u"made inside");
    EXPECT_EQ(copies[2].text().toString(), u"made inside");
    // A change outside the scope makes a plain block; the carved one lives on in the other copies.
    taken.setText(u"changed outside");
    EXPECT_EQ(taken.text().toString(), u"changed outside");
    EXPECT_EQ(copies.back().text().toString(), u"made inside");
    copies.clear();
    EXPECT_EQ(TextSlabSource::liveSlabs(), before);
}

// A scope that ends leaves its texts as they are; scopes nest and belong to their thread.
TEST(TextSlabsTest, ScopesNestAndEndWhileTheirTextsLive)
{
    const size_t before = TextSlabSource::liveSlabs();
    EXPECT_EQ(TextSlabScope::current(), nullptr);
    auto outer = std::make_unique<TextSlabSource>();
    auto inner = std::make_unique<TextSlabSource>();
    std::vector<InlineContent> texts(3);
    {
        const TextSlabScope first(*outer);
        EXPECT_EQ(TextSlabScope::current(), outer.get());
        texts[0].setText(u"outer");
        {
            const TextSlabScope second(*inner);
            EXPECT_EQ(TextSlabScope::current(), inner.get());
            texts[1].setText(u"inner");
            TextSlabSource* elsewhere = inner.get();
            std::thread([&elsewhere] { elsewhere = TextSlabScope::current(); }).join();
            EXPECT_EQ(elsewhere, nullptr);
        }
        EXPECT_EQ(TextSlabScope::current(), outer.get());
        texts[2].setText(u"outer again");
        EXPECT_EQ(slabOf(texts[0].text().data()), slabOf(texts[2].text().data()));
        EXPECT_NE(slabOf(texts[0].text().data()), slabOf(texts[1].text().data()));
    }
    EXPECT_EQ(TextSlabScope::current(), nullptr);
    EXPECT_EQ(TextSlabSource::liveSlabs(), before + 2);
    const std::u16string expected[] = {u"outer", u"inner", u"outer again"};
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text().toString(), expected[i]);
    outer.reset();
    inner.reset();
    EXPECT_EQ(TextSlabSource::liveSlabs(), before + 2);  // held by their texts
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text().toString(), expected[i]);
    texts.erase(texts.begin());
    EXPECT_EQ(TextSlabSource::liveSlabs(), before + 2);  // "outer again" holds the first
    texts.clear();
    EXPECT_EQ(TextSlabSource::liveSlabs(), before);
}

}  // namespace
}  // namespace tabra
