/*
 * Exercises a compact holder of one value, one text with a language key, or a reference-counted
 * block in place of both. A shared list of values is crossed with short, empty and long texts,
 * because setting one part must carry the other along whatever form it is stored in. The tests
 * then follow the content through copies, moves and block changes, watching reference counts and
 * the owner's byte. The last one compares texts pairwise across all the ways they can be stored.
 */
#include "model/content/InlineContent.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Date.h"
#include "core/Numeric.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/content/TextSlabs.h"

namespace tabra {
namespace {

// Values of every kind the content holds in place, and of kinds it holds in a pair.
std::vector<core::Value> values()
{
    // The numbers probe the limits of in-place storage: exponents far out on both sides,
    // 18446744073709551615 as the largest number that fits 64 bits, and one of 30 digits that does
    // not. Undefined, null, the empty date and the empty string are separate entries since they
    // must not turn into one another.
    return {
        core::Value(),
        core::Value::null(),
        core::Value(true),
        core::Value(false),
        core::Value(core::Numeric(0)),
        core::Value(core::Numeric::fromString(u"-1234.5678")),
        core::Value(core::Numeric::fromString(u"1e-999")),
        core::Value(core::Numeric::fromString(u"9e999")),
        core::Value(core::Numeric::fromString(u"18446744073709551615")),          // 64 bits of digits
        core::Value(core::Numeric::fromString(u"-123456789012345678901234567890")),  // more
        core::Value(core::Date(2024, 2, 29, 23, 59, 58, 999)),
        core::Value(core::Date()),
        core::Value(u"a string value"),
        core::Value(std::u16string()),
    };
}

// An empty text, a short ASCII one, and a long one whose character is outside ASCII but still fits
// one byte.
const std::u16string kTexts[] = {u"", u"R12345C6", std::u16string(3000, u'\x00E9')};

TEST(InlineContentTest, KeepsEveryValueWithEveryText)
{
    for (const core::Value& value : values()) {
        for (const std::u16string& text : kTexts) {
            // Both orders are needed: in the first the text arrives beside a stored value, in the
            // second the value arrives beside a stored text, and the later setter must preserve
            // what the earlier one stored.
            InlineContent valueFirst;
            valueFirst.setValue(value);
            valueFirst.setText(text);
            InlineContent textFirst;
            textFirst.setText(text);
            textFirst.setValue(value);
            for (const InlineContent* content : {&valueFirst, &textFirst}) {
                EXPECT_TRUE(content->value().equals(value)) << core::utf16_to_utf8(value.getString()) << " / " << text.size();
                // The type code is compared as well as the value, so a value that compares equal
                // but comes back as another type is still caught.
                EXPECT_EQ(content->value().typeCode(), value.typeCode());
                EXPECT_EQ(content->text(), text);
                EXPECT_FALSE(content->holdsBlock());
            }
        }
    }
}

// A text keeps its key number beside every value, through copies and moves, and a number beside
// a keyed text keeps its exponent.
TEST(InlineContentTest, ATextKeepsItsKeyBesideEveryValue)
{
    const std::optional<uint16_t> key = textKeyNumber(u"de-CH");
    // Stops the test here if there is no number, since the optional is dereferenced from the next
    // line on.
    ASSERT_TRUE(key);
    EXPECT_EQ(textKeyName(*key), u"de-CH");
    EXPECT_EQ(textKeyNumber(u"de-CH"), key);
    EXPECT_NE(textKeyNumber(u"DE-ch"), key);  // told apart by spelling
    EXPECT_EQ(textKeyNumber(u"#"), kNeutralTextKey);
    // The empty name is not another spelling of the neutral key "#".
    EXPECT_NE(textKeyNumber(u""), kNeutralTextKey);
    for (const core::Value& value : values()) {
        InlineContent content;
        content.setText(u"Summe", *key);
        content.setValue(value);
        const InlineContent copy = content;
        InlineContent moved = InlineContent(copy);
        // The casts give the braced list one element type: copy is const and the other two are
        // not, so the type could not be deduced without them.
        for (const InlineContent* c : {static_cast<const InlineContent*>(&content), &copy, static_cast<const InlineContent*>(&moved)}) {
            EXPECT_EQ(c->textKey(), *key) << core::utf16_to_utf8(value.getString());
            EXPECT_EQ(c->text(), u"Summe");
            EXPECT_TRUE(c->value().equals(value));
        }
        // Removing the text also resets its key to neutral, while the value beside it must
        // survive.
        content.setText({});
        EXPECT_EQ(content.textKey(), kNeutralTextKey);
        EXPECT_TRUE(content.value().equals(value));
    }
}

TEST(InlineContentTest, CopiesDoNotSeeEachOthersChanges)
{
    for (const core::Value& value : values()) {
        InlineContent original;
        original.setValue(value);
        original.setText(u"shared text");
        InlineContent copy = original;
        InlineContent moved = InlineContent(original);
        // Both parts of the copy are changed. If a setter wrote into storage shared with the
        // original, the checks below would see "other" or 7 there.
        copy.setText(u"other");
        copy.setValue(core::Value(core::Numeric(7)));
        EXPECT_TRUE(original.value().equals(value));
        EXPECT_EQ(original.text(), u"shared text");
        EXPECT_TRUE(moved.value().equals(value));
        EXPECT_EQ(moved.text(), u"shared text");
        copy = original;
        copy = std::move(copy);  // self-move leaves the content as it is
        EXPECT_EQ(copy.text(), u"shared text");
        // This time only the text goes, so the value must come out of the shared form intact
        // without disturbing the original's text.
        copy.setText({});
        EXPECT_TRUE(copy.value().equals(value));
        EXPECT_EQ(copy.text(), u"");
        EXPECT_EQ(original.text(), u"shared text");
    }
}

// Follows the block's count through each step: 1 for the local pointer, 2 once the content holds
// it, 3 while a copy lives, 2 after the copy is gone, and 1 when a text takes the block's place.
TEST(InlineContentTest, ABlockReplacesTheInlineContent)
{
    struct Block : RefCounted {};
    RefPtr<Block> block = makeRef<Block>();
    InlineContent content;
    content.setText(u"text");
    content.setValue(core::Value(true));
    content.setBlock(block.get());
    EXPECT_TRUE(content.holdsBlock());
    EXPECT_EQ(content.block(), block.get());
    EXPECT_EQ(content.text(), u"");
    EXPECT_TRUE(content.value().isUndefined());
    EXPECT_EQ(block->refCount(), 2u);
    {
        InlineContent copy = content;
        EXPECT_EQ(block->refCount(), 3u);
    }
    // Setting the block it already holds must neither leak a reference nor drop one, so the count
    // has to stay at 2.
    content.setBlock(content.block());  // its own block again
    EXPECT_EQ(block->refCount(), 2u);
    content.setText(u"back inline");
    EXPECT_FALSE(content.holdsBlock());
    EXPECT_EQ(content.text(), u"back inline");
    EXPECT_EQ(block->refCount(), 1u);
}

// The owner's byte sits beside the content: every change of the content leaves it, and copies and
// moves take it along.
TEST(InlineContentTest, TheOwnersByteStaysThroughEveryChange)
{
    struct Block : RefCounted {};
    const RefPtr<Block> block = makeRef<Block>();
    for (const core::Value& value : values()) {
        for (const std::u16string& text : kTexts) {
            InlineContent content;
            // A nonzero pattern, so that a byte reset to zero by any later step shows up.
            content.ownerBits() = 0x5A;
            content.setValue(value);
            content.setText(text, 3);
            EXPECT_EQ(content.ownerBits(), 0x5A);
            EXPECT_TRUE(content.value().equals(value));
            EXPECT_EQ(content.text(), text);
            const InlineContent copy = content;
            InlineContent taken = content;
            // Moves from a separate copy, because content itself is still needed for the block
            // steps below.
            const InlineContent moved(std::move(taken));
            InlineContent assigned;
            assigned = copy;
            InlineContent moveAssigned;
            moveAssigned = InlineContent(copy);
            const InlineContent* const others[] = {&copy, &moved, &assigned, &moveAssigned};
            for (const InlineContent* other : others) {
                EXPECT_EQ(other->ownerBits(), 0x5A);
                EXPECT_TRUE(other->value().equals(value));
                EXPECT_EQ(other->text(), text);
            }
            // Walks the byte through the remaining transitions: inline content to block, block
            // back to a value, an empty text, and a full clear.
            content.setBlock(block.get());
            EXPECT_EQ(content.ownerBits(), 0x5A);
            content.setValue(core::Value());
            content.setText(u"");
            content.clear();
            EXPECT_EQ(content.ownerBits(), 0x5A);
            EXPECT_TRUE(content.value().isUndefined());
        }
    }
    // Every round put the block into a content once, so any reference kept by mistake would leave
    // the count above 1.
    EXPECT_EQ(block->refCount(), 1u);
}

// Texts compared in place agree with their characters and keys whichever form holds each: a block
// of its own, a carved text of one or two bytes per character, or a pair beside a value.
TEST(InlineContentTest, SameTextComparesCharactersAndKeysAcrossForms)
{
    const uint16_t german = *textKeyNumber(u"de-CH");
    struct Text {
        std::u16string text;
        uint16_t key;
    };
    // Neighbouring entries differ in a single respect: the same letters under two keys, or an
    // accented last letter against a plain one. The euro sign does not fit one byte, and the 600
    // characters make a long text.
    const Text texts[] = {
        {u"", kNeutralTextKey},     {u"caf\x00E9", kNeutralTextKey}, {u"caf\x00E9", german},
        {u"cafe", kNeutralTextKey}, {u"\x20AC 5", kNeutralTextKey},  {std::u16string(600, u'x'), kNeutralTextKey},
    };
    // Texts of every length up to past two machine words that differ only in their first or their
    // last character, in one and two bytes per character: the bytes are compared by words, half
    // and quarter words.
    std::vector<Text> all(std::begin(texts), std::end(texts));
    for (const std::u16string_view start : {u"", u"\u20AC"}) {
        for (size_t length = 1; length <= 17; ++length) {
            const std::u16string text = std::u16string(start) + std::u16string(u"abcdefghijklmnopq").substr(0, length);
            // After the euro sign, this replaces the only character that needs two bytes, so the
            // variant fits one byte per character while its siblings do not. At length 1 without
            // the euro sign both variants are "z"; such duplicates are harmless because the
            // expected result is computed from the characters.
            std::u16string firstChanged = text;
            firstChanged.front() = u'z';
            std::u16string lastChanged = text;
            lastChanged.back() = u'z';
            for (const std::u16string& variant : {text, firstChanged, lastChanged})
                all.push_back({variant, kNeutralTextKey});
        }
    }
    // Declared before the contents, so it is destroyed after them.
    TextSlabSource source;
    std::vector<std::pair<Text, InlineContent>> contents;
    for (const Text& text : all) {
        InlineContent alone;
        alone.setText(text.text, text.key);
        InlineContent carved;
        {
            // The scope covers only this one setText, so that the texts set before and after it
            // are not taken from the slabs.
            const TextSlabScope scope(source);
            carved.setText(text.text, text.key);
        }
        InlineContent withValue;
        withValue.setValue(core::Value(core::Numeric(3)));
        withValue.setText(text.text, text.key);
        for (InlineContent* content : {&alone, &carved, &withValue}) contents.emplace_back(text, std::move(*content));
    }
    // Each content meets every other in both orders, and itself. With 108 texts in three forms
    // that is 324 contents and 104976 comparisons.
    for (const auto& [first, a] : contents) {
        for (const auto& [second, b] : contents) {
            const bool same = first.text == second.text && first.key == second.key;
            EXPECT_EQ(a.sameText(b), same)
                << first.text.size() << " / " << second.text.size() << ", keys " << first.key << " / " << second.key;
        }
    }
}

}  // namespace
}  // namespace tabra
