// Format records and drawings taken over from another document: every pool property is given the
// index of its value in the receiving document's pools.
#include <gtest/gtest.h>

#include "core/GraphicsServices.h"
#include "core/Line.h"
#include "image/ImageServices.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "model/TraceCapture.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "support/Corpus.h"

namespace tabra {
namespace {

using test::formatWith;

// A document whose texts in its language are those under its language key (the document's
// text operations are built elsewhere).
class LanguageDocument : public SheetDocument {
public:
    // Tests change this after construction, to let the two documents work in different languages.
    std::u16string language = u"en";

    std::u16string& getLocalText(std::u16string& out, const core::LocalWString& text) override
    {
        out = text.getString(language);
        return out;
    }
    void setLocalText(core::LocalWString& target, std::u16string_view text) override
    {
        // Starts from an empty string so that texts in other languages are dropped and the
        // document's own language is the one entry left.
        target = core::LocalWString();
        target.setString(language, text);
    }
};

core::Y4Line lineOfWidth(uint32_t width) { return core::Y4Line(1, width, core::kDefaultLineStyleClass); }

// Tests fill the pools of source, import a record into target and look the resulting indexes up in
// the target's pools, so they compare values and not index numbers.
class FormatImportTest : public test::TraceCaptureTest {
protected:
    void SetUp() override
    {
        // The base runs first, and the classes are registered in its process before the first
        // document is created.
        TraceCaptureTest::SetUp();
        core::register_graphics_services(process_);
        image::register_image_services(process_);
        process_.registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        process_.registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        source = newDocument(sourceText);
        target = newDocument(targetText);
        // The pools differ: the target has values of its own first.
        target->addColor(core::Color(1, 2, 3));
        target->addLine(lineOfWidth(7));
        target->addFont(fontNamed(u"Target Face"));
    }

    // The new object comes with one reference, which adopt takes over without adding another. The
    // raw pointer handed out through the parameter owns nothing and is good as long as the
    // returned pointer is held.
    core::ComPtr<ITabraDocument> newDocument(LanguageDocument*& document)
    {
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<LanguageDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        // The interface pointer is taken back to the class in two steps, each a static_cast, so
        // that the address is adjusted for the base classes. A reinterpret_cast would keep the
        // address unadjusted.
        document = static_cast<LanguageDocument*>(static_cast<SheetDocument*>(main));
        return core::ComPtr<ITabraDocument>::adopt(main);
    }
    static core::Font fontNamed(std::u16string_view face)
    {
        core::Font font;
        font.setFaceName(face);
        return font;
    }
    // The result starts as a copy of the source record, as the import expects: what the mask does
    // not select is left as it stands in out. The default mask selects 48 property bits.
    CellFormat imported(const CellFormat& record, uint64_t mask = 0xFFFFFFFFFFFFull, bool rekey = false)
    {
        CellFormat out = record;
        target->importFormatFromDocument(out, source.get(), record, rekey, mask);
        return out;
    }
    // Returns the pool position plus one, because formats and drawings count pictures from 1 and
    // use 0 for none.
    uint32_t picture(ITabraDocument& document, const core::Y4Picture& value)
    {
        core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(value, nullptr);
        return document.addPicture(holder.get()) + 1;
    }
    static core::Y4Picture pngPicture() { return core::Y4Picture::fromBytes(test::corpusPng()); }

    // Plain pointers to the objects that source and target own, used to set the language and to
    // call importDrawingFromDocument.
    LanguageDocument* sourceText = nullptr;
    LanguageDocument* targetText = nullptr;
    core::ComPtr<ITabraDocument> source;
    core::ComPtr<ITabraDocument> target;
};

TEST_F(FormatImportTest, EachPoolPropertyTakesTheTargetIndexOfItsValue)
{
    const core::Color red(255, 0, 0);
    source->addColor(core::Color(9, 9, 9));
    const int32_t redInSource = source->addColor(red);
    const int32_t lineInSource = source->addLine(lineOfWidth(3));
    const int32_t fontInSource = source->addFont(fontNamed(u"Source Face"));
    const int32_t formatInSource = source->addFormatString(core::LocalWString(u"en", u"ND=5"));
    const int32_t maskInSource = source->addMaskString(core::LocalWString(u"#", u"999"));
    CellFormat record;
    record.setProperty(kPropTextColor, static_cast<uint32_t>(redInSource));
    // The same colour index sits in two properties, and after the import both must again agree on
    // one index.
    record.setProperty(kPropBackColor, static_cast<uint32_t>(redInSource));
    record.setProperty(kPropLeftBorder, static_cast<uint32_t>(lineInSource));
    record.setProperty(kPropFont, static_cast<uint32_t>(fontInSource));
    record.setProperty(kPropFormat, static_cast<uint32_t>(formatInSource));
    record.setProperty(kPropMask, static_cast<uint32_t>(maskInSource));
    // An alignment is a plain value and not a pool index, so it must come through as 2.
    record.setProperty(kPropHorizontalAlignment, 2);

    const CellFormat out = imported(record);
    // No property is added or lost; the stored numbers are what may change.
    EXPECT_EQ(out.mask(), record.mask());
    EXPECT_EQ(target->getColor(static_cast<int32_t>(out.storedValue(kPropTextColor))), red);
    EXPECT_EQ(out.storedValue(kPropBackColor), out.storedValue(kPropTextColor));
    EXPECT_EQ(target->getLine(static_cast<int32_t>(out.storedValue(kPropLeftBorder))), lineOfWidth(3));
    EXPECT_EQ(target->getFont(out.storedValue(kPropFont)).faceName(), u"Source Face");
    core::LocalWString text;
    EXPECT_EQ(target->getFormatString(text, out.storedValue(kPropFormat)), core::LocalWString(u"en", u"ND=5"));
    EXPECT_EQ(target->getMaskString(text, out.storedValue(kPropMask)), core::LocalWString(u"#", u"999"));
    EXPECT_EQ(out.storedValue(kPropHorizontalAlignment), 2u);

    // Again: nothing new in the target's pools, the same record.
    const size_t colors = target->getColors().size();
    const size_t lines = target->getLines().size();
    const size_t fonts = target->getFonts().size();
    // The second import must find the values added by the first, so the indexes are the same and
    // the pools do not grow.
    EXPECT_EQ(imported(record), out);
    EXPECT_EQ(target->getColors().size(), colors);
    EXPECT_EQ(target->getLines().size(), lines);
    EXPECT_EQ(target->getFonts().size(), fonts);
}

TEST_F(FormatImportTest, UnselectedPropertiesStayAsCopied)
{
    source->addColor(core::Color(9, 9, 9));
    const int32_t index = source->addColor(core::Color(0, 200, 0));
    const CellFormat record = formatWith(kPropTextColor, static_cast<uint32_t>(index));
    // The complement also sets the bits above the 48 in use, and the second operand cuts them off
    // again.
    const CellFormat out = imported(record, ~propertyBit(kPropTextColor) & 0xFFFFFFFFFFFFull);
    // The number is still an index of the source. The next check shows that the target has no such
    // colour there, so an unselected pool property keeps a meaning in the source alone.
    EXPECT_EQ(out.storedValue(kPropTextColor), static_cast<uint32_t>(index));
    EXPECT_NE(target->getColor(index), core::Color(0, 200, 0));
}

TEST_F(FormatImportTest, BorderOutsideTheSourceLinesBecomesTheDefaultLine)
{
    for (uint32_t width : {2u, 3u, 4u}) source->addLine(lineOfWidth(width));
    // Five past the end of the source's lines, however many the document starts with.
    const uint32_t beyond = static_cast<uint32_t>(source->getLines().size()) + 5;
    CellFormat record;
    record.setProperty(kPropLeftBorder, beyond);
    record.setProperty(kPropBottomBorder, 255);
    const CellFormat out = imported(record);
    for (int border : {kPropLeftBorder, kPropBottomBorder}) {
        const uint32_t index = out.storedValue(border);
        // The index must be valid in the target before getLine is asked for it.
        ASSERT_LT(index, target->getLines().size()) << border;
        // Both borders point at a line equal to a default-constructed one, instead of keeping a
        // number that means nothing in the target.
        EXPECT_EQ(target->getLine(static_cast<int32_t>(index)), core::Y4Line()) << border;
    }
}

TEST_F(FormatImportTest, MissingPictureIsDroppedWithOneTraceEvent)
{
    // The source has no pictures, so 4 names nothing.
    const CellFormat record = formatWith(kPropPicIndex, 4);
    const CellFormat out = imported(record);
    EXPECT_FALSE(out.hasProperty(kPropPicIndex));
    // Reading the dropped property gives 0, which is also the number for no picture.
    EXPECT_EQ(out.storedValue(kPropPicIndex), 0u);
    EXPECT_EQ(traceLinesWithError("PictureIndexOutOfBounds").size(), 1u);
}

TEST_F(FormatImportTest, PictureIsAddedOnceToTheTarget)
{
    // Takes the first place in the target's pool so that the imported picture has to become number
    // 2. It serves as a different value and is not loaded for the checks.
    picture(*target, core::Y4Picture::fromUrl(u"file:///nonexistent/other.png"));
    const uint32_t inSource = picture(*source, pngPicture());
    const CellFormat out = imported(formatWith(kPropPicIndex, inSource));
    const core::ComPtr<PictureHolder> held = target->getPicture(out.picIndex());
    ASSERT_TRUE(held);
    // Compared by content, as the target holds the picture in its own pool.
    EXPECT_EQ(*held->picture(), pngPicture());
    EXPECT_EQ(out.picIndex(), 2u);
    // A repeated import recognises the picture by its value, gives 2 again and leaves the pool at
    // two pictures.
    EXPECT_EQ(imported(formatWith(kPropPicIndex, inSource)).picIndex(), 2u);
    EXPECT_EQ(target->getPictures().size(), 2u);
    EXPECT_TRUE(traceLinesWithError("PictureIndexOutOfBounds").empty());
}

TEST_F(FormatImportTest, RekeyStoresFormatStringsUnderTheTargetLanguage)
{
    sourceText->language = u"ru";
    targetText->language = u"de";
    // Two languages in one string, so the test can tell whether the import takes one text or the
    // whole string.
    core::LocalWString stored(u"ru", u"ЧДЦ=2");
    stored.setString(u"en", u"ND=2");
    const int32_t index = source->addFormatString(stored);
    const CellFormat record = formatWith(kPropFormat, static_cast<uint32_t>(index));

    core::LocalWString text;
    // With rekey the text is read in the source's language, ru, and stored as the one entry under
    // de. The characters stay the same and the English text is dropped.
    EXPECT_EQ(target->getFormatString(text, imported(record, 0xFFFFFFFFFFFFull, true).storedValue(kPropFormat)),
              core::LocalWString(u"de", u"ЧДЦ=2"));
    // Without rekey the string is taken over with both languages, whatever language the target
    // has.
    EXPECT_EQ(target->getFormatString(text, imported(record, 0xFFFFFFFFFFFFull, false).storedValue(kPropFormat)), stored);
}

TEST_F(FormatImportTest, HostSourceSubstitutesFontsAndColoursThroughItsView)
{
    // Has to be registered before the host document is created, because the document gets its view
    // at creation. Source and target were made in SetUp and have none.
    process_.registerClass({.clsid = test::RecordingAttachedView::kClassId,
                            .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                            .categories = {kDocumentExtensionCategory}});
    LanguageDocument* hostText = nullptr;
    core::ComPtr<ITabraDocument> host = newDocument(hostText);
    ASSERT_NE(test::RecordingAttachedView::last, nullptr);
    // Returning true reports that the colour was replaced. The answer is the same for any colour,
    // so 7, 7, 7 in the target can have come from nowhere else.
    test::RecordingAttachedView::last->colorSubstitute = [](core::Color& color) {
        color = core::Color(7, 7, 7);
        return true;
    };
    host->setHostFlag(true);
    host->addColor(core::Color(9, 9, 9));
    const int32_t index = host->addColor(core::Color(50, 50, 50));
    const CellFormat record = formatWith(kPropBackColor, static_cast<uint32_t>(index));
    CellFormat out = record;
    target->importFormatFromDocument(out, host.get(), record, false, 0xFFFFFFFFFFFFull);
    // The source colour was 50, 50, 50; the view's substitute is what enters the target's pool.
    EXPECT_EQ(target->getColor(static_cast<int32_t>(out.storedValue(kPropBackColor))), core::Color(7, 7, 7));

    // A target that is a host document itself takes the values as they are.
    target->setHostFlag(true);
    // The first import wrote a target index into out, so it is set back to the source record
    // before the second.
    out = record;
    target->importFormatFromDocument(out, host.get(), record, false, 0xFFFFFFFFFFFFull);
    EXPECT_EQ(target->getColor(static_cast<int32_t>(out.storedValue(kPropBackColor))), core::Color(50, 50, 50));
}

TEST_F(FormatImportTest, GroupDrawingIsImportedWithItsMembersAtEveryLevel)
{
    source->addColor(core::Color(9, 9, 9));
    const int32_t color = source->addColor(core::Color(0, 0, 250));
    // The four drawings share this one format record of the source.
    const int32_t format = source->addFormat(formatWith(kPropBackColor, static_cast<uint32_t>(color)));
    const auto drawingOfType = [&](uint32_t type) {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, type);
        item->getContent().setFormatIndex(static_cast<uint64_t>(format));
        return item;
    };
    // The tree is a group holding a rectangle and an inner group, which in turn holds the picture,
    // so the import has to go down two levels.
    core::ComPtr<DrawingItem> group = drawingOfType(kGroupDrawing);
    core::ComPtr<DrawingItem> inner = drawingOfType(kGroupDrawing);
    core::ComPtr<DrawingItem> picture = drawingOfType(kPictureDrawing);
    // Called through this because the local variable picture hides the helper of that name.
    picture->setPictureId(this->picture(*source, pngPicture()));
    inner->addChild(*picture);
    group->addChild(*drawingOfType(kRectangleDrawing));
    group->addChild(*inner);

    // Changes the drawings in place: afterwards their format indexes and the picture id refer to
    // the pools of the target and no longer to those of the source.
    targetText->importDrawingFromDocument(source.get(), group.get(), false, 0xFFFFFFFFFFFFull);
    DrawingItem::Members all;
    group->collectChildren(all, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
    // collectChildren leaves out the group it is called on, so the group is added by hand: three
    // members and itself make four.
    all.push_back(group);
    ASSERT_EQ(all.size(), 4u);
    for (const core::ComPtr<DrawingItem>& item : all) {
        const CellFormat& out = *target->getFormat(item->getContent().getFormatIndex());
        EXPECT_EQ(target->getColor(static_cast<int32_t>(out.storedValue(kPropBackColor))), core::Color(0, 0, 250));
    }
    // The id is read from the drawing again, since the import has replaced the one set above.
    const core::ComPtr<PictureHolder> held = target->getPicture(picture->getPictureId());
    ASSERT_TRUE(held);
    EXPECT_EQ(*held->picture(), pngPicture());
}

TEST_F(FormatImportTest, DrawingKeepsItsBorderSidesAndTakesItsLine)
{
    for (uint32_t width : {2u, 3u}) source->addLine(lineOfWidth(width));
    CellFormat record;
    // In a drawing's format the left border alone is a line index. The right and bottom borders
    // hold plain values that must not be looked up as lines.
    record.setProperty(kPropLeftBorder, 1);     // the line
    record.setProperty(kPropRightBorder, 0x0F);  // the border sides
    record.setProperty(kPropBottomBorder, 1);   // no print
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kPictureDrawing);
    drawing->setPictureId(3);  // names no picture of the source
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(source->addFormat(record)));

    DrawingChange change;
    // Unlike the import of a whole drawing, this one leaves the source drawing alone and puts an
    // altered copy into change; the picture ids below, 0 in the copy and 3 in the original, show
    // it.
    target->importDrawingFormatFromDocument(change, source.get(), drawing.get(), false, 0xFFFFFFFFFFFFull);
    ASSERT_NE(change.drawing(), nullptr);
    EXPECT_NE(change.drawing(), drawing.get());
    EXPECT_EQ(change.drawing()->getPictureId(), 0u);
    EXPECT_EQ(drawing->getPictureId(), 3u);
    const CellFormat& out = change.format();
    // The format in change is the very record that the copied drawing refers to in the target's
    // pool.
    EXPECT_EQ(out, *target->getFormat(change.drawing()->getContent().getFormatIndex()));
    EXPECT_EQ(target->getLine(static_cast<int32_t>(out.storedValue(kPropLeftBorder))), source->getLine(1));
    // Taken for a line index, 0x0F would lie beyond the source's lines and be replaced by the
    // index of the default line.
    EXPECT_EQ(out.storedValue(kPropRightBorder), 0x0Fu);
    EXPECT_EQ(out.storedValue(kPropBottomBorder), 1u);
    // A drawing whose picture is missing gets id 0 without a trace event, while a format with a
    // missing picture writes one.
    EXPECT_TRUE(traceLinesWithError("PictureIndexOutOfBounds").empty());
}

TEST_F(FormatImportTest, MissingSourceIsRefused)
{
    CellFormat out;
    // A null source is refused even for an empty record, where there is nothing to convert. A null
    // drawing is refused in the same way.
    EXPECT_THROW(target->importFormatFromDocument(out, nullptr, out, false, 0xFFFFFFFFFFFFull), core::IllegalArgumentException);
    EXPECT_THROW(targetText->importDrawingFromDocument(source.get(), nullptr, false, 0xFFFFFFFFFFFFull),
                 core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra
