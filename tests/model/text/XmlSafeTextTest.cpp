// Texts made safe for XML: forbidden code units become U+FFFD and the length stays.
#include "model/text/XmlSafeText.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra {
namespace {

TEST(XmlSafeTextTest, CharactersXmlForbidsBecomeReplacementCharactersAndTheTextKeepsItsLength)
{
    const struct {
        std::u16string text;
        std::u16string written;
    } cases[] = {{u"a\u0001b", u"a\uFFFDb"},
                 {u"tab\tline\nend\r", u"tab\tline\nend\r"},
                 {u"\uFFFE\uFFFF", u"\uFFFD\uFFFD"},
                 {std::u16string(u"x\0y", 3), u"x\uFFFDy"},
                 {u"pair \U0001F600", u"pair \U0001F600"},
                 {std::u16string(1, u'\xD800') + u"z", u"\uFFFDz"},
                 {u"z" + std::u16string(1, u'\xDC00'), u"z\uFFFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(replaceForbiddenXmlCharacters(c.text), c.written) << core::utf16_to_utf8(c.written);
        EXPECT_EQ(replaceForbiddenXmlCharacters(c.text).size(), c.text.size());
        EXPECT_EQ(hasForbiddenXmlCharacters(c.text), c.text != c.written);
    }
}

}  // namespace
}  // namespace tabra
