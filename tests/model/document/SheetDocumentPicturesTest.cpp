// The document's picture pool and picture context: 1-based indexes, equal pictures by holder and
// by value, the context a new document takes, rendering again under a new context, remap
// substitutes and the pictures of formats. Pictures with content are the PNG and JPEG of the
// calamine corpus's picture.xlsx (made by Excel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/GraphicsServices.h"
#include "core/PictureValue.h"
#include "core/ScriptingInterfaces.h"
#include "core/Value.h"
#include "image/ImageServices.h"
#include "image/PictureImage.h"
#include "model/DocumentTestSupport.h"
#include "model/PictureValueStub.h"
#include "model/RecordingAttachedView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/pool/FormatPicture.h"
#include "model/pool/PictureHolder.h"
#include "support/Corpus.h"

namespace tabra {
namespace {

// Exercises the pool that holds a document's pictures and the context they are rendered under.
// Pictures enter by holder, which always appends, or by value, which first looks for an equal one;
// the picture index maps each distinct picture to its first position. Setting a new context
// renders the pool again and rebuilds that index, and the tests check the result, the calls to an
// attached view and the state after a failure. Services are registered in the fixture before a
// test creates its documents, and a test replaces or adds registrations where it needs its own.
core::Y4Picture pngPicture() { return core::Y4Picture::fromBytes(test::corpusPng()); }
core::Y4Picture jpegPicture() { return core::Y4Picture::fromBytes(test::corpusJpeg()); }
core::Y4Picture missingFilePicture() { return core::Y4Picture::fromUrl(u"file:///nonexistent/tabra-picture.png"); }

// A library reference that holds the rendered image of a PNG but no bytes.
core::Y4Picture renderedReference()
{
    core::Y4Picture picture = core::Y4Picture::fromId(core::CompositeID(7, core::kUUIDNull, false));
    // The image returned by the service is a temporary that lives to the end of this statement, so
    // it still exists while the second pointer is made from it.
    picture.setObject(core::ComPtr<IUnknown>(core::create_picture_service()->getImage(pngPicture()).get()));
    return picture;
}

// Each call makes a new holder, so two calls with the same picture give holders that are equal in
// content but differ in identity.
core::ComPtr<PictureHolder> holderOf(const core::Y4Picture& picture)
{
    core::ComPtr<PictureHolder> holder = PictureHolder::create();
    holder->setPicture(picture, nullptr);
    return holder;
}

// A picture service whose renders fail from the given call on; the rest goes to the platform's.
class FailingPictureService : public core::ObjectRoot, public core::IPictureService {
public:
    // Static because the tests hold the service only through its interface pointer. At 0 every
    // render fails, since the first call already counts as 1.
    static inline int failFromCall = 0;
    // Shared by all instances and never reset here, so a test sets it to 0 before each run.
    static inline int calls = 0;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IPictureService>(this, iid); }
    image::PictureFormat getFormat(const core::Y4Picture& p) override { return real_->getFormat(p); }
    core::Size getNaturalSize(const core::Y4Picture& p, int32_t scale) override { return real_->getNaturalSize(p, scale); }
    core::ComPtr<image::IPictureImage> getImage(const core::Y4Picture& p) override { return real_->getImage(p); }
    core::ComPtr<image::IPictureImage> getImageOrError(const core::Y4Picture& p) override { return real_->getImageOrError(p); }
    core::Y4Picture buildPicture(const core::Y4Picture& p) override { return real_->buildPicture(p); }
    core::ComPtr<IUnknown> render(const core::Y4Picture& p, core::IPictureContext* context, int32_t scale, bool rtl, bool flag) override
    {
        // The call is counted before the check. With failFromCall at 2 the first render goes
        // through and the second throws, as does every later one.
        if (++calls >= failFromCall) throw core::Exception(u"the picture service failed");
        return real_->render(p, context, scale, rtl, flag);
    }

private:
    // Made directly by the factory and not looked up in the process, so revoking the registered
    // service does not affect it.
    core::ComPtr<core::IPictureService> real_ = core::create_picture_service();
};

class SheetDocumentPicturesTest : public ::testing::Test {
protected:
    SheetDocumentPicturesTest()
    {
        core::register_core_services(process_.process());
        core::register_graphics_services(process_.process());
        image::register_image_services(process_.process());
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    }

    // The tests need it for isPictureContextGiven, which they reach through the class and not
    // through the interface.
    static SheetDocument& impl(ITabraDocument& document) { return static_cast<SheetDocument&>(document); }
    core::IPlatformEnvironment& environment() { return *getPlatformEnvironment(); }

    test::CurrentProcess process_;
};

TEST_F(SheetDocumentPicturesTest, NewDocumentsTakeTheEnvironmentsPictureContextOrMakeOne)
{
    const core::ComPtr<ITabraDocument> a = test::newDocument();
    const core::ComPtr<ITabraDocument> b = test::newDocument();
    ASSERT_TRUE(environment().getDefaultPictureContext());
    EXPECT_EQ(a->getPictureContext(), environment().getDefaultPictureContext());
    EXPECT_EQ(b->getPictureContext(), a->getPictureContext());
    EXPECT_EQ(a->getPictureContextAlias(), a->getPictureContext());
    // A context taken from the environment does not count as given; only setPictureContext sets
    // that mark.
    EXPECT_FALSE(impl(*a).isPictureContextGiven());

    // Without an environment every document has a new context of the platform's class.
    test::CurrentProcess bare;
    // Only the graphics services are registered in this process, which leaves it without an
    // environment while contexts can still be made.
    core::register_graphics_services(bare.process());
    const core::ComPtr<ITabraDocument> c = test::newDocument();
    const core::ComPtr<ITabraDocument> d = test::newDocument();
    // Both are checked for null first, as the comparison below would also hold if just one of them
    // were missing.
    ASSERT_TRUE(c->getPictureContext());
    ASSERT_TRUE(d->getPictureContext());
    EXPECT_NE(c->getPictureContext(), d->getPictureContext());
}

TEST_F(SheetDocumentPicturesTest, PicturesAreAddressedFromOneAndEqualHoldersAreAppendedAgain)
{
    // Stops the test if a corpus file could not be read, since the checks below would then run on
    // empty pictures.
    ASSERT_FALSE(test::corpusPng().empty());
    ASSERT_FALSE(test::corpusJpeg().empty());
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const core::ComPtr<PictureHolder> first = holderOf(pngPicture());
    const core::ComPtr<PictureHolder> second = holderOf(pngPicture());
    // addPicture returns the position in the pool, counted from 0, whereas getPicture takes an
    // index counted from 1. The holder returned as 0 here is fetched with 1 below.
    EXPECT_EQ(document->addPicture(first.get()), 0u);
    EXPECT_EQ(document->addPicture(second.get()), 1u);
    // Index 0 stands for no picture and gives null, as does an index past the end, here 3 with two
    // pictures.
    EXPECT_FALSE(document->getPicture(0));
    EXPECT_EQ(document->getPicture(1), first);
    EXPECT_EQ(document->getPicture(2), second);
    EXPECT_FALSE(document->getPicture(3));
    EXPECT_EQ(document->getPictures().size(), 2u);
    // Two holders with equal pictures share one entry, and it keeps the position of the first.
    ASSERT_EQ(document->getPictureIndex().size(), 1u);
    EXPECT_EQ(document->getPictureIndex().at(pngPicture()), 0u);
    // The argument is refused before anything is stored, so the size stays at 2.
    EXPECT_THROW(document->addPicture(nullptr), core::IllegalArgumentException);
    EXPECT_EQ(document->getPictures().size(), 2u);
}

TEST_F(SheetDocumentPicturesTest, AddingByValueFindsAnEqualPictureAndMarksTheDocumentChanged)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    // Clears any changes made while the document was created, so the state read below comes from
    // the adding alone.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    ASSERT_EQ(document->getChangeState(), 0u);
    // Unlike addPicture, this returns the 1-based index that getPicture takes.
    EXPECT_EQ(document->addPictureFromValue(test::pictureValueOf(pngPicture())), 1u);
    EXPECT_EQ(document->getChangeState(), 1u);
    // The equal picture is found, so the first index comes back and the pool does not grow; the
    // JPEG after it therefore gets 2.
    EXPECT_EQ(document->addPictureFromValue(test::pictureValueOf(pngPicture())), 1u);
    EXPECT_EQ(document->addPictureFromValue(test::pictureValueOf(jpegPicture())), 2u);
    EXPECT_EQ(document->getPictures().size(), 2u);
    // A picture added by holder is found by value too.
    document->addPicture(holderOf(missingFilePicture()).get());
    // The holder went to position 2, the third place, so the search by value answers with index 3.
    EXPECT_EQ(document->addPictureFromValue(test::pictureValueOf(missingFilePicture())), 3u);
    EXPECT_EQ(document->getPictures().size(), 3u);

    // An empty value and a string are both refused, even though the string looks like a file name.
    for (const core::Value& notPicture : {core::Value(), core::Value(u"picture.png")})
        EXPECT_THROW(document->addPictureFromValue(notPicture), core::IllegalArgumentException);
    EXPECT_EQ(document->getPictures().size(), 3u);
}

TEST_F(SheetDocumentPicturesTest, ClearingTheContentEmptiesThePool)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    document->addPictureFromValue(test::pictureValueOf(pngPicture()));
    document->clearContent();
    EXPECT_TRUE(document->getPictures().empty());
    // The index must be emptied with the pool, or a later search by value would find positions
    // that no longer exist.
    EXPECT_TRUE(document->getPictureIndex().empty());
    EXPECT_FALSE(document->getPicture(1));
}

TEST_F(SheetDocumentPicturesTest, ANewContextRendersThePicturesAgainAndRebuildsTheIndex)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    document->addPictureFromValue(test::pictureValueOf(pngPicture()));
    document->addPictureFromValue(test::pictureValueOf(missingFilePicture()));
    // The pool is now PNG, missing file, PNG. The third holder equals the first, which tests how
    // the rebuilt index treats duplicates.
    const core::ComPtr<PictureHolder> again = holderOf(pngPicture());
    document->addPicture(again.get());

    const core::ComPtr<core::IPictureContext> given = core::create_picture_context();
    document->setPictureContext(given.get());
    EXPECT_EQ(document->getPictureContext(), given);
    EXPECT_TRUE(impl(*document).isPictureContextGiven());

    // Pictures that render are references now; the one that cannot be read keeps its kind.
    EXPECT_EQ(document->getPicture(1)->picture()->kind(), core::kLibraryPicture);
    EXPECT_EQ(document->getPicture(2)->picture()->kind(), core::kUrlPicture);
    EXPECT_EQ(again->picture()->kind(), core::kLibraryPicture);
    core::Y4Picture rendered = pngPicture();
    // Only the kind differs from the original PNG picture. The kind is part of what makes pictures
    // equal, so the index has to be rebuilt once rendering changes it.
    rendered.setKind(core::kLibraryPicture);
    const PictureIndex& index = document->getPictureIndex();
    // Three pictures give two entries: positions 0 and 2 are equal and share one, and position 1
    // has its own.
    EXPECT_EQ(index.size(), 2u);
    // The old key is gone, so a search for the picture as it was before rendering no longer
    // matches.
    EXPECT_EQ(index.count(pngPicture()), 0u);
    EXPECT_EQ(index.at(rendered), 0u);  // the first of the equal pictures
    EXPECT_EQ(index.at(missingFilePicture()), 1u);

    // The same context again changes nothing; none puts the environment's default in its place.
    document->setPictureContext(given.get());
    EXPECT_EQ(document->getPictureContext(), given);
    document->setPictureContext(nullptr);
    EXPECT_EQ(document->getPictureContext(), environment().getDefaultPictureContext());
    // Passing null still counts as giving a context, so the mark stays set although the
    // environment's default is in use again.
    EXPECT_TRUE(impl(*document).isPictureContextGiven());
}

TEST_F(SheetDocumentPicturesTest, TheAttachedViewHearsOfAddedPicturesAndOfEachPictureBeforeANewContext)
{
    // Has to come before the document is created, because it is the new document that makes the
    // view which last points to.
    process_.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                      .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                      .categories = {kDocumentExtensionCategory}});
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    ASSERT_NE(test::RecordingAttachedView::last, nullptr);
    // A reference into the view itself, so it can be used only as long as the view exists.
    std::vector<std::string>& calls = test::RecordingAttachedView::last->calls;
    // Drops whatever the view recorded while the document was being created.
    calls.clear();
    document->addPictureFromValue(test::pictureValueOf(pngPicture()));
    document->addPictureFromValue(test::pictureValueOf(pngPicture()));  // found: not added again
    document->addPicture(holderOf(jpegPicture()).get());
    // Three adds but two calls, because the second PNG was found and not added.
    EXPECT_EQ(calls, (std::vector<std::string>{"pictureAdded", "pictureAdded"}));
    calls.clear();
    document->setPictureContext(core::create_picture_context().get());
    // One reset for each of the two pictures, then a single one for the background.
    EXPECT_EQ(calls, (std::vector<std::string>{"pictureReset", "pictureReset", "backgroundPictureReset"}));
}

TEST_F(SheetDocumentPicturesTest, AFailingPictureServiceLeavesThePoolAndTheContextAsTheyWere)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    document->addPictureFromValue(test::pictureValueOf(pngPicture()));
    document->addPictureFromValue(test::pictureValueOf(jpegPicture()));
    // Kept to show that a failed change leaves the same context object in place.
    const core::ComPtr<core::IPictureContext> before = document->getPictureContext();

    core::ComPtr<core::IPictureService> failing;
    core::create_plain<FailingPictureService>(core::IPictureService::iid, failing.putVoid());
    // The registered service is withdrawn first so that the failing one can take over its id.
    process_.process().revokeService(core::kPictureServiceId);
    process_.process().registerService(core::kPictureServiceId, failing.get());
    // With 1 no picture has been rendered when the failure comes. With 2 the first has been
    // rendered already, so its result must not have reached the pool.
    for (int failFrom : {1, 2}) {
        // Without the reset the second round would start from the count of the first and fail at
        // once.
        FailingPictureService::calls = 0;
        FailingPictureService::failFromCall = failFrom;
        const core::ComPtr<core::IPictureContext> given = core::create_picture_context();
        EXPECT_THROW(document->setPictureContext(given.get()), core::Exception) << failFrom;
        EXPECT_EQ(document->getPictureContext(), before);
        EXPECT_FALSE(impl(*document).isPictureContextGiven());
        // The PNG picture is the one already rendered in the second round; it must still be the
        // original and not a library reference.
        EXPECT_EQ(*document->getPicture(1)->picture(), pngPicture());
        EXPECT_EQ(*document->getPicture(2)->picture(), jpegPicture());
        // The index still finds the JPEG under its old key and position, so it was not half
        // rebuilt.
        EXPECT_EQ(document->getPictureIndex().at(jpegPicture()), 1u);
    }
}

TEST_F(SheetDocumentPicturesTest, InRemapModeEmbeddedReferencesAreGivenAsNewHolders)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const core::ComPtr<PictureHolder> reference = holderOf(renderedReference());
    // A reference with an id but no rendered image, so there is nothing a substitute could hold.
    const core::ComPtr<PictureHolder> unrendered = holderOf(core::Y4Picture::fromId(core::CompositeID(8, core::kUUIDNull, false)));
    const core::ComPtr<PictureHolder> held = holderOf(pngPicture());
    // The order gives the indexes used below: 1 for the rendered reference, 2 for the one without
    // an image, 3 for the PNG.
    for (PictureHolder* holder : {reference.get(), unrendered.get(), held.get()}) document->addPicture(holder);

    // This call switches the document to remap mode, which changes what getPicture returns.
    document->rebuildStyleRemap();
    ASSERT_TRUE(document->isRemapMode());
    const core::ComPtr<PictureHolder> substitute = document->getPicture(1);
    ASSERT_TRUE(substitute);
    EXPECT_NE(substitute, reference);
    // The substitute differs from the reference in kind but shares its image object and its id.
    EXPECT_EQ(substitute->picture()->kind(), core::kHeldPicture);
    EXPECT_EQ(substitute->picture()->object(), reference->picture()->object());
    EXPECT_EQ(substitute->picture()->id(), reference->picture()->id());
    // The pool keeps the reference; what does not render and what is held has no substitute.
    EXPECT_EQ(reference->picture()->kind(), core::kLibraryPicture);
    // These two come back as the very holders that were added.
    EXPECT_EQ(document->getPicture(2), unrendered);
    EXPECT_EQ(document->getPicture(3), held);
}

TEST_F(SheetDocumentPicturesTest, AFormatHasAPictureWhenItsIndexNamesOneThatBuilds)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    document->addPictureFromValue(test::pictureValueOf(pngPicture()));
    document->addPictureFromValue(test::pictureValueOf(missingFilePicture()));
    document->addPictureFromValue(test::pictureValueOf(jpegPicture()));
    struct Case {
        int64_t picIndex;  // -1: the format has no picture index
        bool resolves;
    };
    // The pool has three pictures, so 0 and 4 fall outside it. Index 2 is in range but names the
    // missing file, which cannot be built, and only 1 and 3 resolve.
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}}) {
        CellFormat format;
        // At -1 the property is left unset, which is a different case from an index of 0 although
        // neither resolves.
        if (c.picIndex >= 0) format.setProperty(kPropPicIndex, static_cast<uint32_t>(c.picIndex));
        EXPECT_EQ(resolveFormatPicture(format, *document, false), c.resolves) << c.picIndex;
    }
}

}  // namespace
}  // namespace tabra
