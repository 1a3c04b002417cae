// Whether a cell's text stays beside its picture or goes into a text box of its own.
#include <gtest/gtest.h>

#include "model/DocumentTestSupport.h"
#include "model/export/CellTextBox.h"
#include "model/export/ExportGeometryFixture.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::formatWith;

class CellTextBoxTest : public test::ExportGeometryFixture {};

TEST_F(CellTextBoxTest, TextOverThePictureOrTooWideBesideItNeedsABoxInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    bind();
    const uint32_t picture = addPicture(20, 10);
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    setColumnFormat(defaultSet(), 0, {{kPropWidth, 160}});
    const struct {
        CellFormat format;
        std::u16string_view text;
        bool box;
    } cases[] = {
        // Text over a stretched picture, or a centred one in the middle.
        {formatWith({{kPropPicIndex, picture}, {kPropPictureSizeMode, kSizeModeStretch}}), u"x", true},
        {formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 6}, {kPropPicVerticalAlignment, 24}}), u"x", true},
        // Left-aligned text left of a picture at the right: a short text fits, a long one not.
        {formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 2}, {kPropHorizontalAlignment, 0}}), u"x", false},
        {formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 2}, {kPropHorizontalAlignment, 0}}),
         u"a text far too long for the room the picture leaves", true},
        // Right-aligned text right of a picture at the left.
        {formatWith({{kPropPicIndex, picture}, {kPropHorizontalAlignment, 2}}), u"x", false},
        {formatWith({{kPropPicIndex, picture}, {kPropHorizontalAlignment, 2}}),
         u"a text far too long for the room the picture leaves", true},
        // Text aligned away from the picture never runs into it.
        {formatWith({{kPropPicIndex, picture}, {kPropHorizontalAlignment, 0}}),
         u"a text far too long for the room the picture leaves", false},
        // Without a text, or without a picture, there is nothing to box.
        {formatWith({{kPropPicIndex, picture}, {kPropPictureSizeMode, kSizeModeStretch}}), u"", false},
        {formatWith({{kPropPictureSizeMode, kSizeModeStretch}}), u"x", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        putCell(0, 0, cases[i].format, cases[i].text);
        if (cases[i].text.empty()) {
            CellFormatRef cell(nullptr, nullptr);
            document->getOrAddCell(cell, 0, 0);
            cell.owner()->setText(core::LocalWString());
            document->applyRecordFormat(cell);
        }
        EXPECT_EQ(cellTextNeedsTextBox(0, 0, *document, *layouter), cases[i].box) << i;
    }
    // A cell the document does not hold.
    EXPECT_FALSE(cellTextNeedsTextBox(4, 4, *document, *layouter));
}

}  // namespace
}  // namespace tabra
