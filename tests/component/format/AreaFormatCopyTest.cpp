// Clearing parts of an area, copying the format and content of another area or of a drawing,
// and the contains-value switch with what it takes along.
#include <gtest/gtest.h>

#include "component/format/AreaFormatTestSupport.h"
#include "core/Color.h"
#include "core/LocalWString.h"
#include "core/TypeIds.h"
#include "core/Value.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/ClearParts.h"

namespace tabra::test {
namespace {

using Content = ContentRecord;

core::LocalWString neutral(std::u16string_view text) { return core::LocalWString(core::kNeutralLanguageKey, text); }

constexpr uint32_t kAllParts = 0xFFFFFFFFu;
constexpr uint32_t kTextFormattingAndBorders = kClearTextPart | kClearFormattingPart | kClearBordersPart;
const core::Color kRed(200, 0, 0);
const core::Color kBlue(0, 0, 200);

core::Color cellColor(ITabraDocument& d, const CellFormat& format, int property)
{
    uint32_t index = 0;
    return format.getProperty(property, index) ? d.getColor(static_cast<int32_t>(index)) : core::Color();
}

TEST_F(AreaFormatTest, ClearRemovesOnlyTheSelectedParts)
{
    const core::ComPtr<IAreaFormat> format = area(rect(0, 0, 1, 1));
    format->setText(neutral(u"t"));
    format->setBackColor(kRed);
    format->setLeftBorder(core::Y4Line(1, 2, core::kDefaultLineStyleClass));

    format->clear(kClearTextPart);
    EXPECT_FALSE(cellContent(1, 1).hasProperty(Content::kText));
    EXPECT_TRUE(cellFormat(1, 1).hasProperty(kPropBackColor));
    EXPECT_TRUE(cellFormat(1, 1).hasProperty(kPropLeftBorder));

    format->clear(kClearFormattingPart);
    EXPECT_FALSE(cellFormat(0, 0).hasProperty(kPropBackColor));
    EXPECT_TRUE(cellFormat(0, 0).hasProperty(kPropLeftBorder));

    format->clear(kAllParts);
    EXPECT_FALSE(cellFormat(0, 1).hasProperty(kPropLeftBorder));
}

// The source's common format and content go to every cell of the target, its colours through
// the target's own pool; sizes are never copied.
TEST_F(AreaFormatTest, ApplyFormatOfAnAreaOfAnotherDocumentCopiesItsCommonFormatAndContent)
{
    const core::ComPtr<ITabraDocument> other = newDocument();
    other->addColor(kBlue);  // so that the colour's index differs between the documents
    const core::ComPtr<IAreaFormat> source = TestArea::make(other.get(), AreaRef::makeRect(0, 0, 1, 1, other->getDefaultColumnSet()));
    source->setBackColor(kRed);
    source->setText(neutral(u"copied"));
    source->setHorizontalAlignment(2);
    TestArea::make(other.get(), AreaRef(0, 1, other->getDefaultColumnSet()))->setRowHeight(30);

    const core::ComPtr<IAreaFormat> target = area(rect(4, 4, 5, 6));
    target->applyFormatOf(source.get(), kTextFormattingAndBorders);
    for (int32_t column = 4; column <= 6; ++column) {
        const CellFormat format = cellFormat(5, column);
        EXPECT_EQ(cellColor(*document, format, kPropBackColor), kRed) << column;
        EXPECT_EQ(format.storedValue(kPropHorizontalAlignment), 2u) << column;
        EXPECT_FALSE(format.hasProperty(kPropHeight)) << column;
        EXPECT_EQ(cellContent(4, column).getLocalString(), neutral(u"copied")) << column;
    }
    double height = 0;
    ASSERT_TRUE(target->getRowHeight(height));
    EXPECT_NE(height, 30.0);
}

// A copied note keeps its look: the note drawing of every target cell has the source note's
// back colour, taken into the target's colour pool.
TEST_F(AreaFormatTest, ApplyFormatOfAnAreaWithANoteCarriesTheNotesLook)
{
    const core::ComPtr<ITabraDocument> other = newDocument();
    other->addColor(kBlue);  // so that the colour's index differs between the documents
    const core::ComPtr<IAreaFormat> source = TestArea::make(other.get(), AreaRef::makeRect(0, 0, 0, 0, other->getDefaultColumnSet()));
    source->setNote(neutral(u"see here"));
    const core::ComPtr<DrawingItem> sourceNote = DrawingItem::from(other->getCellObject(0, 0).get());
    ASSERT_TRUE(sourceNote);
    DrawingChange look(*sourceNote, *other->getFormat(sourceNote->getContent().getFormatIndex()));
    look.format().setProperty(kPropBackColor, static_cast<uint32_t>(other->addColor(kRed)));
    other->applyDrawingFormat(look);

    area(rect(3, 3, 4, 3))->applyFormatOf(source.get(), kAllParts);
    for (int32_t row : {3, 4}) {
        const Content& copied = cellContent(row, 3);
        EXPECT_EQ(copied.getNote(), neutral(u"see here")) << row;
        const core::ComPtr<DrawingItem> note = DrawingItem::from(Content::getObject(copied));
        ASSERT_TRUE(note) << row;
        EXPECT_EQ(cellColor(*document, *document->getFormat(note->getContent().getFormatIndex()), kPropBackColor), kRed) << row;
    }
    // Each cell has a note object of its own.
    EXPECT_NE(Content::getObject(cellContent(3, 3)), Content::getObject(cellContent(4, 3)));
}

// With the part 0x20 only what the source's first cell holds itself is copied, not what its row
// gives it.
TEST_F(AreaFormatTest, ApplyFormatOfTheFirstCellsOwnPropertiesLeavesWhatItsRowGives)
{
    const core::ComPtr<IAreaFormat> source = area(rect(0, 0, 0, 1));
    area(rows(0, 0))->setTextColor(kBlue);
    area(rect(0, 0, 0, 0))->setBackColor(kRed);
    area(rect(0, 1, 0, 1))->setBackColor(kRed);

    area(rect(3, 0, 3, 0))->applyFormatOf(source.get(), kAllParts);
    EXPECT_EQ(cellColor(*document, cellFormat(3, 0), kPropBackColor), kRed);
    EXPECT_FALSE(cellFormat(3, 0).hasProperty(kPropTextColor));

    area(rect(4, 0, 4, 0))->applyFormatOf(source.get(), kTextFormattingAndBorders);
    EXPECT_EQ(cellColor(*document, cellFormat(4, 0), kPropTextColor), kBlue);
}

TEST_F(AreaFormatTest, ApplyFormatOfADrawingCopiesTheDrawingsFormatAndText)
{
    const core::ComPtr<ITabraDocument> other = newDocument();
    other->addColor(kBlue);
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    ASSERT_TRUE(drawing);
    drawing->initialize(nullptr, kRectangleDrawing);
    drawing->setAnchor({{0, 0, 0, 0}, {1, 1, 0, 0}});
    drawing->setText(neutral(u"drawn"));
    CellFormat format;
    format.setProperty(kPropBackColor, static_cast<uint32_t>(other->addColor(kRed)));
    format.setProperty(kPropVerticalAlignment, 24);
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(other->addFormat(format)));
    other->insertDrawing(drawing.get(), nullptr, false);
    ASSERT_EQ(drawing->getDocument(), other.get());

    const core::ComPtr<IDrawingObject> object = TestDrawingObject::make(drawing);
    const core::ComPtr<IAreaFormat> target = area(rect(2, 2, 2, 3));
    target->applyFormatOf(object.get(), kTextFormattingAndBorders);
    for (int32_t column = 2; column <= 3; ++column) {
        EXPECT_EQ(cellColor(*document, cellFormat(2, column), kPropBackColor), kRed) << column;
        EXPECT_EQ(cellFormat(2, column).storedValue(kPropVerticalAlignment), 24u) << column;
        EXPECT_EQ(cellContent(2, column).getLocalString(), neutral(u"drawn")) << column;
    }

    // A drawing object without a drawing, and an object that is neither, change nothing.
    const core::ComPtr<IAreaFormat> untouched = area(rect(6, 0, 6, 0));
    untouched->applyFormatOf(TestDrawingObject::make(nullptr).get(), kAllParts);
    untouched->applyFormatOf(core::ComPtr<TestFontValue>(new core::Object<TestFontValue>()).get(), kAllParts);
    untouched->applyFormatOf(nullptr, kAllParts);
    EXPECT_EQ(cellFormat(6, 0).mask(), 0u);
}

// true makes the cells hold a value of the string type and keeps their typed value; false takes
// the flag, the value type, the control type and the typed value away.
TEST_F(AreaFormatTest, ContainsValueSetsTheStringTypeAndFalseRemovesWhatGoesWithIt)
{
    const core::ComPtr<IAreaFormat> format = area(rect(1, 0, 2, 0));
    format->setContainsValue(true);
    bool contains = false;
    ASSERT_TRUE(format->getContainsValue(contains));
    EXPECT_TRUE(contains);
    core::TypeDomainPattern pattern;
    ASSERT_TRUE(format->getValueType(pattern));
    EXPECT_EQ(pattern, core::TypeDomainPattern(core::kStringTypeId));

    format->setTypedValue(core::GenericValue(core::Value(u"kept")));
    ASSERT_TRUE(cellContent(2, 0).hasProperty(Content::kTypedValue));
    format->setControlType(core::guid("{0A1B2C3D-0000-0000-0000-000000000001}"));
    format->setContainsValue(true);
    EXPECT_FALSE(cellFormat(1, 0).hasProperty(kPropControlType));
    core::GenericValue value;
    ASSERT_TRUE(format->getTypedValue(value));
    EXPECT_EQ(value.getString(), u"kept");

    format->resetContainsValue();
    for (int32_t row = 1; row <= 2; ++row) {
        const CellFormat cell = cellFormat(row, 0);
        EXPECT_FALSE(cell.hasProperty(kPropContainsValue)) << row;
        EXPECT_FALSE(cell.hasProperty(kPropValueType)) << row;
        EXPECT_FALSE(cell.hasProperty(kPropControlType)) << row;
        EXPECT_FALSE(cellContent(row, 0).hasProperty(Content::kTypedValue)) << row;
    }
    EXPECT_EQ(TestArea::of(*format).notifyCount, 4);
}

}  // namespace
}  // namespace tabra::test
