// The copy of the whole document: equal to its source by peer comparison, with the settings the
// copy carries over, and independent of the source afterwards. And the host's document extension
// hearing of pictures about to be replaced by a conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/registration/DocumentExtensionDouble.h"
#include "core/PeerEquality.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDocumentLink.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IResourceVisitors.h"
#include "services/PlatformServices.h"

namespace {

// Clones a document through ICloneable and compares the copy with its source, first by peer
// equality and then by reading cells and settings back. richDocument fills the source, cloneOf
// makes the copy, and textOf and the getters read either side. Later changes to one document must
// not show in the other. The last test leaves cloning aside: it runs a picture conversion with a
// recording extension attached and checks the order in which converter and extension are called.
class DocumentCloneTest : public tabra::testing::ComponentProcessTest {
protected:
    // The platform's comparer of described parts, which peer equality asks for.
    void registerServices() override { services::register_platform_services(process); }

    static void setText(tabra::ITabraDocument& document, int32_t row, int32_t column, std::u16string_view text)
    {
        tabra::ContentRecord cell;
        cell.setTextString(text);
        document.setCellContent(row, column, cell);
    }
    static std::u16string textOf(tabra::ITabraDocument& document, int32_t row, int32_t column)
    {
        // A missing cell and a cell without a first record both give empty text, so an empty
        // result does not tell the two apart.
        tabra::FormatPairView cell;
        if (!document.findCell(row, column, cell) || !cell.first()) return u"";
        return cell.first()->getTextString();
    }
    static core::ComPtr<tabra::ITabraDocument> cloneOf(tabra::ITabraDocument& document)
    {
        // The copy comes back through the cloning interface and is queried for the document
        // interface again; the tests assert the result before they use it.
        return core::query<tabra::ITabraDocument>(core::query<tabra::ICloneable>(&document)->clone());
    }
    static bool equal(tabra::ITabraDocument& a, tabra::ITabraDocument& b)
    {
        // The question is put to a, with b as its peer. The two directions are separate calls,
        // which is why the first test asks both.
        return core::query<core::IPeerEquality>(&a)->isEqualTo(&b, 0, 0);
    }

    // A document with cells in several rows, a second font, and every setting the copy carries.
    core::ComPtr<tabra::ITabraDocument> richDocument()
    {
        core::ComPtr<tabra::ITabraDocument> d = tabra::newTabraDocument();
        // The cells lie at rows 0, 3 and 9 with gaps between them, so a copy has to keep positions
        // as well as contents.
        setText(*d, 0, 0, u"first");
        setText(*d, 3, 2, u"middle");
        setText(*d, 9, 5, u"last");
        core::Font font;
        font.setFaceName(u"Copied Face");
        d->addFont(font);
        d->setTemplateMode(true);
        d->setTotalsBelow(true);
        d->setTotalsRight(true);
        d->setTextDirection(1);
        d->setBackgroundPicture(core::Y4Picture::fromUrl(u"file:///background.png"));
        d->setFixedBackground(true);
        d->setStepDirection(1);
        d->setSaveViewSettings(true);
        // The corners are given row first, and the area is tied to this document's own default
        // column set. A copy therefore cannot take the area over unchanged; its owner has to
        // become the copy's column set.
        d->setPrintArea(tabra::AreaRef::makeRect(1, 1, 6, 4, core::query<IUnknown>(d->getDefaultColumnSet())));
        d->setRepeatRowsBegin(1);
        d->setRepeatRowsEnd(2);
        d->setRepeatColumnsBegin(0);
        d->setRepeatColumnsEnd(1);
        // The link number is reached through an interface of its own, so it is set and later read
        // by a query.
        core::query<tabra::IDocumentLink>(d.get())->setLinkInt(77);
        return d;
    }
};

TEST_F(DocumentCloneTest, TheCopyEqualsItsSourceAndCarriesItsSettings)
{
    const core::ComPtr<tabra::ITabraDocument> source = richDocument();
    const core::ComPtr<tabra::ITabraDocument> copy = cloneOf(*source);
    ASSERT_TRUE(copy);
    // Compared as IUnknown, the identity of a COM object, to show that the copy is a second object
    // and not the source returned again.
    EXPECT_NE(core::query<IUnknown>(copy), core::query<IUnknown>(source));
    EXPECT_TRUE(equal(*source, *copy));
    EXPECT_TRUE(equal(*copy, *source));

    EXPECT_EQ(textOf(*copy, 3, 2), u"middle");
    EXPECT_EQ(textOf(*copy, 9, 5), u"last");
    EXPECT_TRUE(copy->isTemplateMode());
    EXPECT_TRUE(copy->getTotalsBelow());
    EXPECT_TRUE(copy->getTotalsRight());
    EXPECT_EQ(copy->getTextDirection(), 1u);
    EXPECT_EQ(copy->getBackgroundPicture().url(), u"file:///background.png");
    EXPECT_TRUE(copy->getFixedBackground());
    EXPECT_EQ(copy->getStepDirection(), 1u);
    EXPECT_TRUE(copy->getSaveViewSettings());
    tabra::AreaRef printArea;
    copy->getPrintArea(printArea);
    // The rectangle starts with the column, so rows 1 to 6 and columns 1 to 4 read as {1, 1, 4,
    // 6}.
    EXPECT_EQ(printArea.normalizedRect(), (core::Rect{1, 1, 4, 6}));
    // The copy's print area names the copy's own column set.
    EXPECT_EQ(printArea.getOwner(), core::query<IUnknown>(copy->getDefaultColumnSet()));
    EXPECT_EQ(copy->getRepeatRowsBegin(), 1);
    EXPECT_EQ(copy->getRepeatRowsEnd(), 2);
    EXPECT_EQ(copy->getRepeatColumnsBegin(), 0);
    EXPECT_EQ(copy->getRepeatColumnsEnd(), 1);
    EXPECT_EQ(core::query<tabra::IDocumentLink>(copy.get())->getLinkInt(), 77);
}

TEST_F(DocumentCloneTest, TheCopyAndItsSourceChangeIndependently)
{
    const core::ComPtr<tabra::ITabraDocument> source = richDocument();
    const core::ComPtr<tabra::ITabraDocument> copy = cloneOf(*source);
    ASSERT_TRUE(copy);
    // One cell and one setting change in the copy, so shared cell storage or shared settings would
    // show in the source.
    setText(*copy, 3, 2, u"changed in the copy");
    copy->setTotalsBelow(false);
    EXPECT_EQ(textOf(*source, 3, 2), u"middle");
    EXPECT_TRUE(source->getTotalsBelow());
    // This also shows that the comparison notices a difference, without which the equalities in
    // the other tests would prove little.
    EXPECT_FALSE(equal(*source, *copy));

    // The opposite direction, on a cell that neither side has touched since the cloning, so
    // storage still shared between them would show here.
    setText(*source, 0, 0, u"changed in the source");
    EXPECT_EQ(textOf(*copy, 0, 0), u"first");
}

TEST_F(DocumentCloneTest, AnEmptyDocumentCopiesToAnEqualOne)
{
    // With no cells and no settings applied, the copy has to come out equal from defaults alone.
    const core::ComPtr<tabra::ITabraDocument> source = tabra::newTabraDocument();
    const core::ComPtr<tabra::ITabraDocument> copy = cloneOf(*source);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(equal(*source, *copy));
    EXPECT_TRUE(copy->getBackgroundPicture().isEmpty());
}

TEST_F(DocumentCloneTest, ConvertingPicturesTellsTheExtensionBeforeThePoolChanges)
{
    // Registered before the document is made, because the document is expected to have its
    // extension already when extensionOf asks for it.
    tabra::testing::registerDocumentExtensionDouble(process);
    const core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
    tabra::testing::DocumentExtensionDouble* extension = tabra::testing::extensionOf(document.get());
    ASSERT_NE(extension, nullptr);
    // Drops the calls recorded while the document was being made, so the list holds what the
    // conversion causes.
    extension->calls.clear();
    core::query<tabra::IDocumentText>(document.get())->convertResources(nullptr, {tabra::IPictureVisitor::iid});
    // Without a picture visitor the kind is passed over.
    EXPECT_TRUE(extension->calls.empty());

    class Converter : public core::ObjectRoot, public tabra::IPictureVisitor {
    public:
        void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::IPictureVisitor>(this, iid); }
        void visitPicture(const core::Y4Picture&) override {}
        // Records the call and leaves the writable picture as it was; the test is about order, not
        // about the converted content.
        void convertPicture(core::Y4Picture&, const core::Y4Picture&) override { calls->push_back("convertPicture"); }
        // Null until the test sets it. It has to be set before the conversion, because
        // convertPicture uses it unchecked.
        std::vector<std::string>* calls = nullptr;
    };
    core::ComPtr<Converter> converter(new core::Object<Converter>());
    // The converter writes into the extension's own list, so one sequence shows how the calls of
    // the two interleave. The pointer is borrowed from the extension.
    converter->calls = &extension->calls;
    core::query<tabra::IDocumentText>(document.get())->convertResources(converter.get(), {tabra::IPictureVisitor::iid});
    // The conversion comes first, and the extension then hears once that pictures are being
    // replaced.
    EXPECT_EQ(extension->calls, (std::vector<std::string>{"convertPicture", "picturesReplacing"}));
}

}  // namespace
