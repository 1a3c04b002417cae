/*
 * Checks that a content and format pair can be passed either as plain pointers or as a copy, and
 * that applying such a pair to a target cell changes exactly the selected properties. One source
 * cell feeds both tests. In the second, a single 64-bit mask carries format bits together with
 * shifted content bits, and a table of cases says which properties of a prepared target must
 * change, stay or vanish.
 */
#include "model/content/FormatPairView.h"

#include <gtest/gtest.h>

#include "model/format/CellFormatRef.h"

namespace tabra {
namespace {

using R = ContentRecord;

// Widens to 64 bits before the shift, so that content bits moved past the 32nd are not lost.
constexpr uint64_t contentBits(uint32_t bits)
{
    return uint64_t{bits} << kContentMaskShift;
}

struct Cell {
    R content;
    CellFormat format;
};

Cell sourceCell()
{
    Cell cell;
    cell.content.setValue(core::Value(u"source"));
    cell.content.setDetailParameter(u"detail");
    cell.format.setProperty(kPropFont, 2);
    cell.format.setProperty(kPropBackColor, 5);
    return cell;
}

TEST(FormatPairViewTest, TheViewPointsAndTheSnapshotCopies)
{
    const Cell cell = sourceCell();
    const FormatPairView none;
    EXPECT_EQ(none.first(), nullptr);
    EXPECT_EQ(none.second(), nullptr);
    const FormatPairView view(&cell.content, &cell.format);
    EXPECT_EQ(view.first(), &cell.content);
    EXPECT_EQ(view.second(), &cell.format);
    const RectPair snapshot(cell.content, cell.format);
    // The differing address is what proves a copy here; equal contents alone would also hold for a
    // pointer to the cell.
    EXPECT_NE(snapshot.first(), &cell.content);
    EXPECT_EQ(*snapshot.second(), cell.format);
    EXPECT_TRUE(snapshot.first()->getValue().equals(core::Value(u"source")));
}

TEST(FormatPairViewTest, ApplyCellPropertiesSplitsTheMaskBetweenContentAndFormat)
{
    const Cell source = sourceCell();
    struct Case {
        const char* what;
        uint64_t mask;
        bool onlyMissing;
        bool valueCopied;
        bool detailCopied;
        bool fontCopied;
        bool backColorCopied;
        bool textKept;
        bool widthKept;
    };
    // Mask 0 selects whatever the source has. The source has neither text nor width, so naming
    // them in the mask, as the last case does, removes them from the target.
    const Case cases[] = {
        {"everything present", 0, false, true, true, true, true, true, true},
        {"only what is missing", 0, true, false, true, false, true, true, true},
        {"content bits only", contentBits(R::bit(R::kValue)), false, true, false, false, false, true, true},
        {"format bits only", propertyBit(kPropFont), false, false, false, true, false, true, true},
        {"absent selections remove", contentBits(R::bit(R::kText)) | propertyBit(kPropWidth), false, false, false, false,
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        R target;
        target.setValue(core::Value(u"target"));
        target.setText(core::LocalWString(u"#", u"text"));
        CellFormat targetFormat;
        // Font 1 here against 2 in the source shows whether the font was overwritten. The back
        // colour is left unset, so its mere presence afterwards shows a copy.
        targetFormat.setProperty(kPropFont, 1);
        targetFormat.setProperty(kPropWidth, 40);
        CellFormatRef handle(&target, &targetFormat);
        applyCellProperties(RectPair(source.content, source.format), handle, c.mask, c.onlyMissing);
        EXPECT_EQ(target.getValue().equals(core::Value(u"source")), c.valueCopied);
        EXPECT_EQ(target.getDetailParameter() == u"detail", c.detailCopied);
        EXPECT_EQ(handle.format().storedValue(kPropFont) == 2, c.fontCopied);
        EXPECT_EQ(handle.format().hasProperty(kPropBackColor), c.backColorCopied);
        EXPECT_EQ(target.hasProperty(R::kText), c.textKept);
        EXPECT_EQ(handle.format().hasProperty(kPropWidth), c.widthKept);
        EXPECT_EQ(targetFormat.storedValue(kPropFont), 1u) << "only the handle's copy changes";
    }
}

}  // namespace
}  // namespace tabra
