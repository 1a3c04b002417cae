#include "model/format/FontMarkup.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/FormattedString.h"
#include "core/Utf.h"

namespace tabra {
namespace {

core::Y4LogFont logFont(std::u16string face, int32_t height)
{
    core::Y4LogFont font;
    font.setFaceName(face);
    font.height = height;
    return font;
}

TEST(FontMarkupTest, WrapsTextInTheFaceAndSizeOfALogFont)
{
    const struct {
        core::Y4LogFont font;
        std::u16string text;
        std::u16string markup;
    } cases[] = {
        {logFont(u"Arial", 120), u"x", u"<font Arial><fontsize 12>x</></>"},
        {logFont(u"Arial", 125), u"x", u"<font Arial><fontsize 12>x</></>"},
        // Heights of 0 and below as they are: pixels.
        {logFont(u"Times New Roman", -13), u"a b", u"<font Times New Roman><fontsize -13>a b</></>"},
        {logFont(u"Arial", 0), u"x", u"<font Arial>x</>"},
        {logFont(u"Arial", 5), u"x", u"<font Arial>x</>"},
        {logFont(u"", 100), u"x", u"<fontsize 10>x</>"},
        {logFont(u"", 0), u"x", u"x"},
        // Markup characters of a face name are escaped, so that the tag still ends after the name.
        {logFont(u"A>B&C", 100), u"x", u"<font A&gt;B&amp;C><fontsize 10>x</></>"},
        // Markup already in the text stays markup; sizes are held within the markup's limit.
        {logFont(u"", -100000), u"<fontsize 8>y</>", u"<fontsize -4096><fontsize 8>y</></>"},
    };
    for (const auto& c : cases) {
        std::u16string text = c.text;
        wrapTextInFontMarkup(text, c.font);
        EXPECT_EQ(text, c.markup) << core::utf16_to_utf8(c.markup);
        // The platform's reader shows the text itself, with no tag left over.
        EXPECT_EQ(core::decode_formatted_string(text), core::decode_formatted_string(c.text))
            << core::utf16_to_utf8(c.markup);
        const std::vector<core::FmtElement> elements = core::create_fmt_string(text, core::kFmtMarkup);
        ASSERT_FALSE(elements.empty());
        if (c.font.faceName().empty()) {
            EXPECT_FALSE(elements.front().style.faceName.has_value());
        } else {
            EXPECT_EQ(elements.front().style.faceName, c.font.faceName());
        }
    }
}

}  // namespace
}  // namespace tabra
