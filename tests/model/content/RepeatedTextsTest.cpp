#include <gtest/gtest.h>

#include <string>

#include "core/LocalWString.h"
#include "core/Utf.h"
#include "model/content/RepeatedTexts.h"

namespace tabra {
namespace {

// Gives the text's slot the record of a cell holding it when the slot comes back empty; true for a
// text found in its slot.
bool found(RepeatedTexts& texts, const std::u16string& text)
{
    ContentRecord& slot = texts.slotFor(text);
    if (slot.hasProperty(ContentRecord::kText)) {
        const auto held = slot.inlineText();
        EXPECT_TRUE(held && held->text == text);
        return true;
    }
    slot.setText(core::LocalWString(core::kNeutralLanguageKey, text));
    return false;
}

TEST(RepeatedTextsTest, TextsThatRepeatKeepTheirSlotsAmongThousandsThatDoNot)
{
    // A column of quantities and one of dates beside a column of ids: the ids never repeat.
    RepeatedTexts texts;
    const std::u16string repeating[] = {u"42", u"7", u"01.02.2026", u"North"};
    int misses = 0;
    for (int row = 0; row < 50000; ++row) {
        EXPECT_FALSE(found(texts, u"C" + core::utf8_to_utf16(std::to_string(row))));
        if (!found(texts, repeating[row % 4])) ++misses;
    }
    EXPECT_LE(misses, 8);
}

TEST(RepeatedTextsTest, EveryTextIsFoundRightAfterItsFirstCell)
{
    RepeatedTexts texts;
    for (int i = 0; i < 20000; ++i) {
        const std::u16string text = core::utf8_to_utf16(std::to_string(i * 7919));
        EXPECT_FALSE(found(texts, text));
        EXPECT_TRUE(found(texts, text));
        EXPECT_TRUE(found(texts, text));
    }
}

}  // namespace
}  // namespace tabra
