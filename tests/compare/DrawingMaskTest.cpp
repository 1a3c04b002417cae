// The drawing change masks of two documents' drawings of one id: a font size shows in bits 22 to
// 26 alone, a picture in bits 1 and 9 alone, a text in bit 0 and the content bit 9.
#include <gtest/gtest.h>

#include "ComparedDocuments.h"
#include "compare/DocumentComparator.h"
#include "core/Picture.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/PictureHolder.h"

namespace tabra::test {
namespace {

// bits(22, 5) is 31 << 22, that is bits 22 to 26. The 64-bit one keeps high positions in range;
// count must stay below 64, where the shift is undefined.
constexpr uint64_t bits(int first, int count) { return ((uint64_t{1} << count) - 1) << first; }

// The reference returned is not counted: it holds only while the document keeps the drawing.
DrawingItem& addDrawing(ITabraDocument& document)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, 1);
    item->setAnchor(CellArea::fromRect({0, 0, 1, 1}));
    document.insertDrawing(item.get(), nullptr, true);
    return *item;
}

void setDrawingFont(ITabraDocument& document, DrawingItem& drawing, int32_t height)
{
    core::Font font;
    font.logFont().height = height;
    // Starts from a copy of the drawing's present format, so that its other properties stay and
    // only the font differs.
    CellFormat format = *document.getFormat(drawing.getContent().getFormatIndex());
    format.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(font)));
    drawing.getContent().setFormatIndex(static_cast<uint64_t>(document.addFormat(format)));
}

void setDrawingPicture(ITabraDocument& document, DrawingItem& drawing, const char16_t* url)
{
    core::Y4Picture picture;
    picture.setUrl(url);
    core::ComPtr<PictureHolder> holder = PictureHolder::create();
    holder->setPicture(picture, nullptr);
    // The drawing's picture id is one above the number addPicture answers: 0 gives id 1.
    drawing.setPictureId(document.addPicture(holder.get()) + 1);
}

// One id selects the drawing in both documents, so the two drawings must carry the same one.
uint64_t maskOf(ITabraDocument& reference, ITabraDocument& compared, uint32_t id)
{
    core::ComPtr<IDocumentComparator> comparator;
    EXPECT_EQ(core::create_plain<DocumentComparator>(IDocumentComparator::iid, comparator.putVoid()), S_OK);
    comparator->attachDocumentPair(&reference, &compared);
    comparator->compare();
    return comparator->drawingChangeMask(static_cast<int32_t>(id));
}

TEST(DrawingMaskTest, EachDifferenceShowsInItsOwnBits)
{
    // Picture holders are made through the process.
    CurrentProcess process;
    // Registered before the loop, because setDrawingPicture creates holders in each round.
    process.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below must not capture anything.
        void (*change)(ITabraDocument&, DrawingItem&);
        // The picture gives 2 + 512 = 514 and the text 1 + 512 = 513.
        uint64_t expected;
    } cases[] = {
        {"nothing", [](ITabraDocument&, DrawingItem&) {}, 0},
        {"the font size", [](ITabraDocument& d, DrawingItem& x) { setDrawingFont(d, x, 300); }, bits(22, 5)},
        {"the picture", [](ITabraDocument& d, DrawingItem& x) { setDrawingPicture(d, x, u"file:///other.png"); }, bits(1, 1) | bits(9, 1)},
        {"the text", [](ITabraDocument&, DrawingItem& x) { x.setText(core::LocalWString(u"", u"new")); }, bits(0, 1) | bits(9, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reference = gridDocument({{u"a"}});
        const auto compared = gridDocument({{u"a"}});
        DrawingItem& inReference = addDrawing(*reference);
        DrawingItem& inCompared = addDrawing(*compared);
        // Both drawings get the same font and picture first, so the case's own step is the only
        // difference, such as height 300 against 200.
        setDrawingFont(*reference, inReference, 200);
        setDrawingFont(*compared, inCompared, 200);
        setDrawingPicture(*reference, inReference, u"file:///one.png");
        setDrawingPicture(*compared, inCompared, u"file:///one.png");
        // With different ids the mask would not compare these two drawings, so the test stops
        // here.
        ASSERT_EQ(inReference.getId(), inCompared.getId());
        c.change(*compared, inCompared);
        EXPECT_EQ(maskOf(*reference, *compared, inCompared.getId()), c.expected);
    }
}

}  // namespace
}  // namespace tabra::test
