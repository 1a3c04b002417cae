// The drawing's format interface over the model: placing over an area, clearing and copying
// formats, the value flag, pictures, names, and undoing its changes.
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "component/drawing/DrawingPropertyIndex.h"
#include "core/Picture.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDrawingFormat.h"

namespace {

using drawing_test::DrawingFixture;

// An area object as far as the drawing takes one: its document and its area.
class AreaHandle : public core::ObjectRoot, public tabra::ITabraDocumentHandle {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::ITabraDocumentHandle>(this, iid); }
    core::ComPtr<tabra::ITabraDocument> getDocumentInterface() override { return document; }
    void getDescriptor(tabra::AreaRef& out) override { out = area; }
    core::ComPtr<IUnknown> getTemplateParameterObject() override { return nullptr; }

    // Both fields are public because areaObject() fills them in after the object has been created.
    core::ComPtr<tabra::ITabraDocument> document;
    tabra::AreaRef area;
};

class DrawingFormatTest : public DrawingFixture {
protected:
    static core::ComPtr<tabra::IDrawingFormat> formatOfObject(core::IContext& object)
    {
        return core::query<tabra::IDrawingFormat>(&object);
    }
    core::ComPtr<tabra::ITabraDocumentHandle> areaObject(const tabra::AreaRef& area)
    {
        core::ComPtr<tabra::ITabraDocumentHandle> handle;
        EXPECT_EQ(core::create_plain<AreaHandle>(tabra::ITabraDocumentHandle::iid, handle.putVoid()), S_OK);
        // The cast is valid because the object was created as an AreaHandle just above. Its fields
        // are set now, since nothing is passed to the constructor.
        auto* object = static_cast<AreaHandle*>(handle.get());
        object->document = document;
        object->area = area;
        return handle;
    }
    template <class Change>
    void asStep(Change change)
    {
        document->beginUndoRecord()->begin(++step_, nullptr);
        change();
        document->getUndoRecorder()->endRecording();
    }

private:
    uint32_t step_ = 0;
};

TEST_F(DrawingFormatTest, TheDrawingAnswersBothFormatInterfacesWithOne)
{
    auto text = add(tabra::kTextDrawing);
    auto drawingFormat = formatOfObject(*text);
    ASSERT_TRUE(drawingFormat);
    // IFormatAccess is a base of IDrawingFormat, so the pointer converts without a query. Equal
    // pointers mean that both queries reach the same implementation and not two that could
    // disagree.
    EXPECT_EQ(static_cast<tabra::IFormatAccess*>(drawingFormat.get()), core::query<tabra::IFormatAccess>(text).get());
    EXPECT_EQ(drawingFormat->getDrawingType(), tabra::kTextDrawing);
}

TEST_F(DrawingFormatTest, PlaceCoversTheCellsOfARectangleAndIgnoresOtherAreas)
{
    auto text = add(tabra::kTextDrawing);
    auto format = formatOfObject(*text);
    tabra::CellArea before;
    format->getArea(before);
    // Areas that are not given as a rectangle, the last one empty. Placing over them raises no
    // error and leaves the drawing where it was.
    for (const tabra::AreaRef& ignored : {tabra::AreaRef(2, 4, nullptr), tabra::AreaRef::makeColumns(1, 3, nullptr), tabra::AreaRef()}) {
        format->place(areaObject(ignored).get());
        tabra::CellArea after;
        format->getArea(after);
        EXPECT_EQ(after, before);
    }
    // Bounds in either order give the same cells: rows 2 to 4, columns 1 to 3.
    for (const tabra::AreaRef& rectangle : {tabra::AreaRef::makeRect(2, 1, 4, 3, nullptr), tabra::AreaRef::makeRect(4, 3, 2, 1, nullptr)}) {
        format->place(areaObject(rectangle).get());
        tabra::CellArea placed;
        format->getArea(placed);
        // The first pair of each corner is column and row, and the end lies one past the last
        // cell: columns 1 to 3 and rows 2 to 4 give the corners (1, 2) and (4, 5). The zeros mean
        // that the drawing starts and ends exactly on cell edges.
        EXPECT_EQ(placed, (tabra::CellArea{{1, 2, 0, 0}, {4, 5, 0, 0}}));
    }
}

TEST_F(DrawingFormatTest, ClearRemovesTheSelectedParts)
{
    auto text = add(tabra::kTextDrawing);
    auto format = formatOfObject(*text);
    format->setText(core::LocalWString(u"", u"kept"));
    // For a drawing the top border switch is stored in the right border property of its format,
    // which is why that property is checked after clearing.
    format->setTopBorder(false);
    format->setHyperlink(true);
    // Borders only.
    format->clear(4);
    EXPECT_FALSE(formatOf(*text).hasProperty(tabra::kPropRightBorder));
    EXPECT_TRUE(formatOf(*text).hasProperty(tabra::kPropHyperLink));
    EXPECT_TRUE(drawingOf(*text)->getContent().hasProperty(tabra::ContentRecord::kText));
    // Everything.
    format->clear(0xFFFFFFFF);
    // A mask of 0 means that the record holds no property at all, so this covers the hyperlink
    // that survived the first clear. The text is part of the content and not of the format, and is
    // checked separately.
    EXPECT_EQ(formatOf(*text).mask(), 0u);
    EXPECT_FALSE(drawingOf(*text)->getContent().hasProperty(tabra::ContentRecord::kText));
}

TEST_F(DrawingFormatTest, ApplyFormatOfCopiesFromADrawingButNeverItsSizeOrNote)
{
    auto source = add(tabra::kTextDrawing);
    auto target = add(tabra::kTextDrawing);
    auto sourceFormat = formatOfObject(*source);
    sourceFormat->setHyperlink(true);
    sourceFormat->setPattern(3);
    sourceFormat->setText(core::LocalWString(u"", u"copied"));
    // Written straight into the content of the model, so that the source really has a note which
    // the copy could carry over.
    drawingOf(*source)->getContent().setNote(core::LocalWString(u"", u"note"));
    // All parts are asked for, so the note is missing from the target because it is never copied,
    // not because the mask left it out.
    formatOfObject(*target)->applyFormatOf(core::query<IUnknown>(source).get(), 0xFFFFFFFF);
    const tabra::CellFormat copied = formatOf(*target);
    EXPECT_TRUE(copied.hasProperty(tabra::kPropHyperLink));
    EXPECT_EQ(copied.pattern(), 3);
    EXPECT_EQ(drawingOf(*target)->getContent().getTextString(), u"copied");
    EXPECT_FALSE(drawingOf(*target)->getContent().hasProperty(tabra::ContentRecord::kNote));
    // Of anything else nothing is copied.
    const uint64_t index = drawingOf(*target)->getContent().getFormatIndex();
    // The collection is a valid object but not a drawing. The call raises no error, and the
    // unchanged index shows that the target kept its format.
    formatOfObject(*target)->applyFormatOf(drawings().get(), 0xFFFFFFFF);
    EXPECT_EQ(drawingOf(*target)->getContent().getFormatIndex(), index);
}

TEST_F(DrawingFormatTest, NoLongerHoldingAValueDropsTheValueTypeAndTheControlType)
{
    auto text = add(tabra::kTextDrawing);
    auto format = formatOfObject(*text);
    format->setContainsValue(true);
    // Set after the value flag, because the test needs both in place to see that resetting the
    // flag takes the control type with it.
    format->setControlType(core::guid("{6C1F0A57-3B2D-4E8C-9A11-0B7D5E2F4C93}"));
    GUID type{};
    EXPECT_TRUE(format->getControlType(type));
    EXPECT_EQ(type, core::guid("{6C1F0A57-3B2D-4E8C-9A11-0B7D5E2F4C93}"));
    format->resetContainsValue();
    // Read after the reset, since formatOf returns a copy that would not follow the change.
    const tabra::CellFormat after = formatOf(*text);
    for (int property : {tabra::kPropContainsValue, tabra::kPropValueType, tabra::kPropControlType})
        EXPECT_FALSE(after.hasProperty(property)) << property;
    // The call still returns true without a control type and writes the null GUID. type held the
    // old identifier until now, so the check below proves that it was overwritten.
    EXPECT_TRUE(format->getControlType(type));
    EXPECT_EQ(type, core::kUUIDNull);
}

TEST_F(DrawingFormatTest, PicturesBelongToPictureDrawings)
{
    auto line = add(tabra::kLineDrawing);
    core::Y4Picture untouched;
    const core::Y4Picture before = untouched;
    // For a drawing of another type the call raises no error and leaves the caller's picture as it
    // was.
    formatOfObject(*line)->getPicture(untouched);
    EXPECT_EQ(untouched, before);
    // A drawing object whose drawing is gone while its document remains.
    auto binding = core::query<tabra::IDrawingObjectBinding>(line);
    // Binds the object anew to the same document but to no drawing. A missing drawing is an error,
    // in contrast to a drawing that merely is no picture.
    binding->bind(core::query<tabra::ITabraDocumentHandle>(document).get(), nullptr);
    const std::string message = refusal([&] { formatOfObject(*line)->getPicture(untouched); });
    EXPECT_NE(message.find("The object was not found"), std::string::npos) << message;
}

TEST_F(DrawingFormatTest, FormatChangesAreUndoneAndRedone)
{
    auto text = add(tabra::kTextDrawing);
    auto format = formatOfObject(*text);
    // Three steps, one change in each, so the undos below take back the name, then the text, then
    // the border.
    asStep([&] { format->setTopBorder(false); });
    asStep([&] { set(*text, u"Text", core::Value(u"undone")); });
    asStep([&] { format->setName(u"Named"); });
    EXPECT_FALSE(format->getTopBorder());
    document->undo(nullptr);
    // The name was the last change, so the first undo already makes the drawing impossible to find
    // by it.
    EXPECT_FALSE(document->findDrawingByName(u"Named"));
    document->undo(nullptr);
    EXPECT_EQ(document->getDrawings().front()->getContent().getTextString(), u"");
    document->undo(nullptr);
    // The drawing the object shows may be replaced by the undo: read the document's.
    const tabra::CellFormat* restored = document->getFormat(document->getDrawings().front()->getContent().getFormatIndex());
    ASSERT_TRUE(restored);
    // The property is gone again, not set to some default: undo restores the record as it was
    // before the first step, when it had no such entry.
    EXPECT_FALSE(restored->hasProperty(tabra::kPropRightBorder));
    // A single redo repeats only the oldest step, the border.
    document->redo(nullptr);
    restored = document->getFormat(document->getDrawings().front()->getContent().getFormatIndex());
    ASSERT_TRUE(restored);
    // The switched-off top border shows up as this value of the right border, the property in
    // which a drawing stores it.
    EXPECT_EQ(restored->rightBorder(), 253);
}

}  // namespace
