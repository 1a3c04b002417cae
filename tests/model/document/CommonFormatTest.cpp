// The common format of an area's cells and of drawings: a representative format and the mask of
// the properties on which every item agrees.
#include <gtest/gtest.h>

#include "core/Font.h"
#include "model/ColumnSetTestDocument.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/sheet/CellAccessor.h"

namespace tabra {
namespace {

using test::formatWith;

constexpr uint64_t kAllAgree = ~uint64_t{0};

class CommonFormatTest : public test::ColumnSetFixture {
protected:
    void setCellFormat(int32_t row, int32_t column, const CellFormat& format)
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.format() = format;
        document->applyRecordFormat(cell);
    }
    uint64_t common(const AreaRef& area, uint32_t* fontDifference = nullptr, bool effective = true)
    {
        return document->getAreaCommonFormat(area, out, fontDifference, false, effective);
    }
    static AreaRef rectangle(int32_t top, int32_t left, int32_t bottom, int32_t right, ColumnSet* set = nullptr)
    {
        return AreaRef::makeRect(top, left, bottom, right, AreaOwner(set));
    }
    int32_t fontOfSize(int32_t tenths)
    {
        core::Font font;
        font.logFont().height = tenths;
        return document->addFont(font);
    }

    CellAccessor out;
};

TEST_F(CommonFormatTest, BackColorAgreesOnlyWhenEveryCellHasTheSame)
{
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 2; ++column) setCellFormat(row, column, formatWith(kPropBackColor, 4));
    struct Case {
        const char* what;
        AreaRef area;
        bool agrees;
    };
    const Case agreeing[] = {
        {"rectangle", rectangle(0, 0, 1, 1), true},
        {"rows", rows(0, 1), true},
        {"whole document", AreaRef(), true},
    };
    for (const Case& c : agreeing) {
        EXPECT_EQ((common(c.area) & propertyBit(kPropBackColor)) != 0, c.agrees) << c.what;
        EXPECT_EQ(out.format.storedValue(kPropBackColor), 4u) << c.what;
    }
    setCellFormat(1, 1, formatWith(kPropTextColor, 4));
    EXPECT_EQ(common(rectangle(0, 0, 1, 1)) & propertyBit(kPropBackColor), 0u);
    EXPECT_NE(common(rectangle(0, 0, 1, 1)) & propertyBit(kPropHorizontalAlignment), 0u);
    EXPECT_NE(common(rectangle(0, 0, 1, 0)) & propertyBit(kPropBackColor), 0u);
}

TEST_F(CommonFormatTest, OnlyTheFontSizeDiffers)
{
    setCellFormat(0, 0, formatWith(kPropFont, static_cast<uint32_t>(fontOfSize(100))));
    setCellFormat(0, 1, formatWith(kPropFont, static_cast<uint32_t>(fontOfSize(140))));
    uint32_t fontDifference = 99;
    const uint64_t agreement = common(rectangle(0, 0, 0, 1), &fontDifference);
    EXPECT_EQ(agreement & propertyBit(kPropFont), 0u);
    EXPECT_NE(agreement & propertyBit(kPropBackColor), 0u);
    EXPECT_EQ(fontDifference, core::kFontHeight);

    setCellFormat(0, 1, formatWith(kPropFont, static_cast<uint32_t>(fontOfSize(100))));
    EXPECT_EQ(common(rectangle(0, 0, 0, 1), &fontDifference), kAllAgree);
    EXPECT_EQ(fontDifference, 0u);
}

TEST_F(CommonFormatTest, ContentRecordsAgreeInTheHighBits)
{
    ContentRecord text;
    text.setText(core::LocalWString(u"#", u"one"));
    document->setCellContent(0, 0, text);
    document->setCellContent(0, 1, text);
    const uint64_t textBit = uint64_t{ContentRecord::bit(ContentRecord::kText)} << kContentMaskShift;
    EXPECT_NE(common(rectangle(0, 0, 0, 1)) & textBit, 0u);
    text.setText(core::LocalWString(u"#", u"two"));
    document->setCellContent(0, 1, text);
    EXPECT_EQ(common(rectangle(0, 0, 0, 1)) & textBit, 0u);
}

TEST_F(CommonFormatTest, RowsThatDoNotExistCompareTheirColumnFormats)
{
    setCellFormat(0, 2, formatWith(kPropBackColor, 4));
    setCellFormat(3, 2, formatWith(kPropBackColor, 4));
    const AreaRef area = rectangle(0, 2, 3, 2);
    // Rows 1 and 2 do not exist: their column 2 shows no backColor.
    EXPECT_EQ(common(area) & propertyBit(kPropBackColor), 0u);
    document->setColumnFormat(2, nullptr, formatWith(kPropBackColor, 4));
    EXPECT_NE(common(area) & propertyBit(kPropBackColor), 0u);
    // Column entries outside the area do not count.
    document->setColumnFormat(0, nullptr, formatWith(kPropBackColor, 8));
    document->setColumnFormat(5, nullptr, formatWith(kPropBackColor, 8));
    EXPECT_NE(common(area) & propertyBit(kPropBackColor), 0u);
}

TEST_F(CommonFormatTest, ColumnsOfASetNoRowUsesAnswerTheFirstColumnsFormat)
{
    core::ComPtr<ColumnSet> unused = ColumnSet::create();
    document->setColumnFormat(2, unused.get(), formatWith(kPropTextColor, 6));
    addCell(0, 0);
    EXPECT_EQ(common(columns(2, 3, unused.get()), nullptr, false), kAllAgree);
    EXPECT_EQ(out.format, formatWith(kPropTextColor, 6));
}

TEST_F(CommonFormatTest, WithoutTheEffectiveFlagTheLineFormatIsTheReference)
{
    document->setRowFormat(0, formatWith(kPropBackColor, 4));
    addCell(0, 0);
    EXPECT_NE(common(rows(0, 0), nullptr, false) & propertyBit(kPropBackColor), 0u);
    EXPECT_EQ(out.format.storedValue(kPropBackColor), 4u);
    // The whole document answers the default format's own properties.
    const CellFormat& defaults = document->getDefaultFormatRecord();
    EXPECT_EQ(common(AreaRef(), nullptr, false), defaults.mask());
    EXPECT_EQ(out.format, defaults);
}

class CommonDrawingFormatTest : public CommonFormatTest {
protected:
    core::ComPtr<DrawingItem> drawingWith(const CellFormat& format)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, kRectangleDrawing);
        item->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        return item;
    }
    DrawingChange change;
    uint32_t fontDifference = 99;
};

TEST_F(CommonDrawingFormatTest, OneDrawingAgreesWithItself)
{
    const DrawingList drawings{drawingWith(formatWith(kPropTextColor, 2))};
    EXPECT_EQ(document->getDrawingsCommonFormat(drawings, change, fontDifference), kAllAgree);
    EXPECT_EQ(change.drawing(), drawings.front().get());
    EXPECT_EQ(change.format(), formatWith(kPropTextColor, 2));
    EXPECT_EQ(fontDifference, 0u);
}

TEST_F(CommonDrawingFormatTest, DrawingsThatDifferInTextColor)
{
    CellFormat first = formatWith(kPropTextColor, 2);
    first.setProperty(kPropBackColor, 5);
    CellFormat second = formatWith(kPropTextColor, 3);
    second.setProperty(kPropBackColor, 5);
    second.setProperty(kPropFont, static_cast<uint32_t>(fontOfSize(180)));
    const DrawingList drawings{drawingWith(first), drawingWith(second)};
    const uint64_t agreement = document->getDrawingsCommonFormat(drawings, change, fontDifference);
    EXPECT_EQ(agreement & propertyBit(kPropTextColor), 0u);
    EXPECT_NE(agreement & propertyBit(kPropBackColor), 0u);
    EXPECT_EQ(fontDifference, core::kFontHeight);
}

TEST_F(CommonDrawingFormatTest, NoDrawingsAgreeOnEverything)
{
    EXPECT_EQ(document->getDrawingsCommonFormat(DrawingList(), change, fontDifference), kAllAgree);
    EXPECT_EQ(fontDifference, 0u);
    EXPECT_EQ(document->getDrawingsCommonFormat(DrawingList{nullptr}, change, fontDifference), kAllAgree);
}

}  // namespace
}  // namespace tabra
