#include "model/content/TextView.h"

#include <gtest/gtest.h>

#include <string>

namespace tabra {
namespace {

// A view of the one-byte form of a text whose characters are all below U+0100.
struct OneByteText {
    explicit OneByteText(const std::u16string& text) : bytes(text.begin(), text.end()) {}
    TextView view() const { return TextView::latin1(bytes.data(), bytes.size()); }
    std::basic_string<unsigned char> bytes;
};

TEST(TextViewTest, TwoViewsAreEqualByTheirCharactersWhateverFormEachHolds)
{
    struct Case {
        std::u16string a;
        std::u16string b;
        bool equal;
    };
    const Case cases[] = {
        {u"", u"", true},
        {u"total", u"total", true},
        {u"caf\u00e9", u"caf\u00e9", true},
        {u"total", u"totaL", false},
        {u"total", u"tota", false},
        {u"", u"x", false},
        {u"\u00ff", u"\u00fe", false},
    };
    for (const Case& c : cases) {
        const OneByteText narrowA(c.a);
        const OneByteText narrowB(c.b);
        const TextView wideA(c.a);
        const TextView wideB(c.b);
        for (const auto& [a, b] : {std::pair{wideA, wideB}, std::pair{narrowA.view(), narrowB.view()},
                                   std::pair{narrowA.view(), wideB}, std::pair{wideA, narrowB.view()}}) {
            EXPECT_EQ(a == b, c.equal) << "'" << std::string(c.a.begin(), c.a.end()) << "'";
            EXPECT_EQ(b == a, c.equal);
        }
    }
    // A character beyond one byte equals no one-byte character with the same low byte.
    const std::u16string wide = u"\u0141";
    const OneByteText low(u"\u0041");
    EXPECT_FALSE(TextView(wide) == low.view());
    EXPECT_FALSE(low.view() == TextView(wide));
}

}  // namespace
}  // namespace tabra
