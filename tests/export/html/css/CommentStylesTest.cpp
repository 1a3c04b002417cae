// The looks of comment boxes.
#include "export/html/css/CommentStyles.h"

#include <gtest/gtest.h>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::html {
namespace {

// Builds comment classes from (comment, format) pairs and reads them back from a CellStyleRegistry
// by the comment's address. The fixture registers the print settings first and then makes the
// document, whose pools hold the colours and lines that the formats refer to by number.
class CommentStylesTest : public testing::Test {
protected:
    CommentStylesTest()
    {
        core::register_print_settings(process_.process());
        document = test::newDocument();
    }

    // Declared before the document, so that it is destroyed after it.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(CommentStylesTest, RegistersTheLooksOfCommentsThatSetAny)
{
    CellFormat yellow;
    yellow.setProperty(kPropBackColor, static_cast<uint32_t>(document->addColor(core::Color(255, 255, 0))));
    CellFormat lined;
    lined.setProperty(kPropTopBorder, static_cast<uint32_t>(document->addLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass))));
    const CellFormat nothing;
    // The registry is asked by address alone, so plain integers can stand for comments.
    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
    CellStyleRegistry registry;
    // Four comments need two classes: the second sets nothing and uses up no number, and the
    // fourth shares the first's format and so its CMNT0.
    buildCommentStyles(*document, {}, {{&first, &yellow}, {&second, &nothing}, {&third, &lined}, {&fourth, &yellow}},
                       registry);
    ASSERT_NE(registry.commentClass(&first), nullptr);
    EXPECT_EQ(registry.commentClass(&first)->name, u"CMNT0");
    EXPECT_EQ(registry.commentClass(&second), nullptr) << "a comment that sets nothing has no class";
    EXPECT_EQ(registry.commentClass(&third)->name, u"CMNT1");
    EXPECT_EQ(registry.commentClass(&fourth)->name, u"CMNT0");
    // A second page starts again at CMNT0, and finds the first page's looks.
    CellStyleRegistry next;
    buildCommentStyles(*document, {}, {{&third, &lined}}, next);
    EXPECT_EQ(next.commentClass(&third)->name, u"CMNT0");
}

TEST_F(CommentStylesTest, ACommentColourLikeTheCommentDefaultIsLeftOut)
{
    // Unlike an empty format, this one does set a property; it gets no class because the colour
    // equals the default.
    CellFormat noteBack;
    noteBack.setProperty(kPropBackColor, static_cast<uint32_t>(document->addColor(core::Color(core::CompositeID(-23)))));
    int comment = 0;
    CellStyleRegistry registry;
    buildCommentStyles(*document, {}, {{&comment, &noteBack}}, registry);
    EXPECT_EQ(registry.commentClass(&comment), nullptr);
}

}  // namespace
}  // namespace tabra::html
