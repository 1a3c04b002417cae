// A run of formatted text taken from markup.
#include "model/format/FormattedTextRun.h"

#include <gtest/gtest.h>

#include "core/FormattedString.h"
#include "core/PictureContext.h"
#include "model/format/FontMarkup.h"

namespace tabra {
namespace {

TEST(FormattedTextRunTest, TakesFontColoursAndTextOfTheFirstPiece)
{
    FormattedTextRun run;
    // The run starts with leftover values, so the checks below show that the assignment replaces
    // them.
    run.text = u"old";
    run.pictureRun = 1;
    const core::ComPtr<core::IPictureContext> context = core::create_picture_context();
    // Only the first piece is taken: "rest" follows the closing tags, has another style and is
    // dropped.
    FormattedTextRun::assignFromMarkup(run, u"<font Courier New><fontsize 12>a &lt; b</></>rest", nullptr, context.get());
    EXPECT_EQ(run.text, u"a < b");
    EXPECT_EQ(run.pictureRun, 0u);
    EXPECT_EQ(run.font.logFont().faceName(), u"Courier New");
    // Heights are kept in tenths of a point, so font size 12 becomes 120.
    EXPECT_EQ(run.font.logFont().height, 120);
    EXPECT_EQ(run.font.kind(), core::kRelativeFont);
    // The mask names just the two attributes the markup set, which marks the rest of the font as
    // not given.
    EXPECT_EQ(run.font.attributeMask(), core::kFontFaceName | core::kFontHeight);
    EXPECT_EQ(run.textColor, FormattedTextRun::kUnsetTextColor);
    EXPECT_EQ(run.backColor, FormattedTextRun::kUnsetBackColor);
    EXPECT_EQ(run.pictureContext.get(), context.get());
}

TEST(FormattedTextRunTest, ReadsBackWhatFontMarkupWrote)
{
    core::Y4LogFont font;
    font.setFaceName(u"A>B");
    font.height = 90;
    std::u16string markup = u"x & y";
    // The wrapping leaves markup in the text as it is, so plain text has to be encoded first or
    // its ampersand would be read as markup.
    markup = core::encode_to_formatted_string(markup);
    wrapTextInFontMarkup(markup, font);
    FormattedTextRun run;
    FormattedTextRun::assignFromMarkup(run, markup, nullptr, nullptr);
    EXPECT_EQ(run.text, u"x & y");
    EXPECT_EQ(run.font.logFont().faceName(), u"A>B");
    EXPECT_EQ(run.font.logFont().height, 90);
    // Plain text sets nothing of the font.
    FormattedTextRun::assignFromMarkup(run, u"plain", nullptr, nullptr);
    // The run is reused, so an empty mask also shows that the face and height of the earlier
    // markup are gone.
    EXPECT_EQ(run.font.attributeMask(), 0u);
    EXPECT_EQ(run.text, u"plain");
}

}  // namespace
}  // namespace tabra
