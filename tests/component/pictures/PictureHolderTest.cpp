// The picture holder class as the process makes it, plain and aggregated, and the host's
// picture-holder extension it aggregates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "core/Exception.h"
#include "core/PictureContext.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "services/PlatformServices.h"
#include "support/Corpus.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;

// An interface that only the extension answers.
struct IExtensionProbe : IUnknown {
    // The identifier belongs to this test, so when a holder answers a query for it, the answer can
    // have come from nowhere but the extension.
    static constexpr GUID iid = core::guid("{0D6B3E2A-5C3F-4E8B-9F31-7A2D4C1B6E09}");
    virtual int answer() = 0;

protected:
    // The destructor is protected and not virtual, so nobody can delete the object through this
    // interface; its life ends with its reference count.
    ~IExtensionProbe() = default;
};

// The host's extension: records what the holder tells it.
class TestHolderExtension : public core::ObjectRoot, public IPictureHolderExtension, public IExtensionProbe {
public:
    static constexpr GUID kClassId = core::guid("{4C5E8A17-2B9D-4F60-8E3A-1D7C9B5A2F48}");
    // The process creates the extension from its class identifier and the tests get no pointer to
    // the object, so what it hears is kept in static members. They are shared by all tests of the
    // file, which is why the fixture's TearDown resets the record.
    static inline std::vector<std::string> calls;
    // A bare pointer that is compared and never followed here, so the record does not keep the
    // holder alive.
    static inline IPictureHolder* attachedTo = nullptr;
    static inline core::Y4Picture lastPicture;
    static inline core::IPictureContext* lastContext = nullptr;
    // The pictureSet call (counted from 1) from which the extension fails; 0: never.
    static inline size_t failFromCall = 0;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPictureHolderExtension, IExtensionProbe>(this, iid); }
    void attach(IPictureHolder* holder) override
    {
        calls.push_back("attach");
        attachedTo = holder;
    }
    void pictureSet(const core::Y4Picture& picture, core::IPictureContext* context) override
    {
        // The call is recorded before the failure check, so the count below includes the current
        // call. A failing call therefore appears in the list but leaves lastPicture and
        // lastContext as they were.
        calls.push_back("pictureSet");
        // Only "pictureSet" entries are counted, so any number of "attach" entries does not shift
        // the limit. Once the limit is reached, every later call fails too, not just one.
        if (failFromCall && static_cast<size_t>(std::count(calls.begin(), calls.end(), "pictureSet")) >= failFromCall)
            throw core::Exception(u"the extension failed");
        lastPicture = picture;
        lastContext = context;
    }
    int answer() override { return 7; }
};

class PictureHolderTest : public ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void TearDown() override
    {
        TestHolderExtension::calls.clear();
        TestHolderExtension::attachedTo = nullptr;
        TestHolderExtension::lastPicture = core::Y4Picture();
        TestHolderExtension::failFromCall = 0;
        ComponentProcessTest::TearDown();
    }
    // Tests call this themselves instead of SetUp doing it, so that one test can run without an
    // extension. The class is registered under the extension category and with a creator that
    // allows aggregation, which lets the holder take it in as part of itself.
    void registerExtension()
    {
        process.registerClass({.clsid = TestHolderExtension::kClassId,
                               .creator = core::creator_plain_or_aggregated<TestHolderExtension>,
                               .categories = {kPictureHolderExtensionCategory}});
    }
};

TEST_F(PictureHolderTest, TheProcessMakesHoldersPlainAndAggregated)
{
    const core::ComPtr<PictureHolder> plain = PictureHolder::from(createPictureHolder().get());
    ASSERT_TRUE(plain);
    const core::Y4Picture picture = core::Y4Picture::fromUrl(u"file:///a.png");
    plain->setPicture(picture, nullptr);
    EXPECT_EQ(*plain->picture(), picture);
    // Creating does not hand out a shared holder: a second one is a different object from the
    // first.
    EXPECT_NE(PictureHolder::create(), plain);

    const core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    IUnknown* inner = nullptr;
    // An outer object is passed in, so the holder is built as a part of it and comes back through
    // a plain pointer that already carries a reference.
    ASSERT_TRUE(process.createAggregated(kPictureHolderClassId, outer.get(), &inner));
    // Adopting takes over that reference without adding another. It is declared after the outer
    // object and so is released before it.
    const core::ComPtr<IUnknown> held = core::ComPtr<IUnknown>::adopt(inner);
    const core::ComPtr<PictureHolder> aggregated = PictureHolder::from(inner);
    ASSERT_TRUE(aggregated);
    // A new holder already has a picture that can be changed through the pointer picture()
    // returns; the next call has to show the same name, so the pointer leads to the holder's own
    // picture and not to a copy.
    aggregated->picture()->setName(u"in an outer object");
    EXPECT_EQ(aggregated->picture()->name(), u"in an outer object");
}

TEST_F(PictureHolderTest, WithoutARegisteredExtensionTheHolderStaysWithoutOne)
{
    const core::ComPtr<PictureHolder> holder = PictureHolder::create();
    // Finding no class in the category is no error: the call returns, the holder answers no query
    // for the probe, and setting a picture still works.
    holder->attachExtension();
    EXPECT_FALSE(core::query<IExtensionProbe>(holder.get()));
    holder->setPicture(core::Y4Picture::fromUrl(u"file:///b.png"), nullptr);
    EXPECT_TRUE(TestHolderExtension::calls.empty());
}

TEST_F(PictureHolderTest, TheExtensionIsAttachedOnceAndHearsOfEveryPicture)
{
    registerExtension();
    const core::ComPtr<PictureHolder> holder = PictureHolder::create();
    holder->setPicture(core::Y4Picture::fromUrl(u"file:///before.png"), nullptr);
    EXPECT_TRUE(TestHolderExtension::calls.empty());  // not attached yet
    holder->attachExtension();
    // The second call must do nothing, neither make another extension nor tell the first one
    // again, so the record below holds a single "attach".
    holder->attachExtension();
    EXPECT_EQ(TestHolderExtension::calls, std::vector<std::string>{"attach"});
    // The cast brings the holder to the interface the extension was given, so that the two
    // pointers compared have the same type.
    EXPECT_EQ(TestHolderExtension::attachedTo, static_cast<IPictureHolder*>(holder.get()));

    const core::ComPtr<core::IPictureContext> context = core::create_picture_context();
    const core::Y4Picture picture = core::Y4Picture::fromUrl(u"file:///after.png");
    holder->setPicture(picture, context.get());
    EXPECT_EQ(TestHolderExtension::calls, (std::vector<std::string>{"attach", "pictureSet"}));
    EXPECT_EQ(TestHolderExtension::lastPicture, picture);
    EXPECT_EQ(TestHolderExtension::lastContext, context.get());
    // What the holder does not answer, the extension does, counted on the holder.
    const core::ComPtr<IExtensionProbe> probe = core::query<IExtensionProbe>(holder.get());
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->answer(), 7);
    // Going back from the extension's interface leads to the holder itself. This is the COM
    // identity rule for aggregated objects: a caller cannot tell that another object answers.
    EXPECT_EQ(PictureHolder::from(probe.get()), holder);
}

// A document whose holders' extension fails part way through a new picture context keeps its
// pictures and its context.
TEST_F(PictureHolderTest, AFailingExtensionLeavesTheDocumentsPicturesAsTheyWere)
{
    registerExtension();
    const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(createTabraDocument());
    ASSERT_TRUE(document);
    std::vector<core::Y4Picture> pictures;
    for (const char16_t* name : {u"first", u"second", u"third"}) {
        // All three pictures have the same bytes, so the name is what tells them apart in the
        // final comparison.
        core::Y4Picture picture = core::Y4Picture::fromBytes(test::corpusPng());
        picture.setName(name);
        pictures.push_back(picture);
    }
    for (const core::Y4Picture& picture : pictures) {
        const core::ComPtr<PictureHolder> holder = PictureHolder::create();
        // The extension is attached before the picture is set, so each turn of the loop adds one
        // "pictureSet" to the record, three in all.
        holder->attachExtension();
        holder->setPicture(picture, nullptr);
        document->addPicture(holder.get());
    }
    const core::ComPtr<core::IPictureContext> before = document->getPictureContext();
    // Calls 1 to 3 came from the loop above. When the context changes, call 4 for the first
    // picture succeeds and call 5 for the second throws. Calls after that throw as well, so
    // bringing back the first picture cannot depend on the extension agreeing.
    TestHolderExtension::failFromCall = 3 + 2;  // the second picture set again fails
    EXPECT_THROW(document->setPictureContext(core::create_picture_context().get()), core::Exception);
    EXPECT_EQ(document->getPictureContext(), before);
    // The document counts pictures from 1 and the vector from 0, so pictures[0] is compared with
    // getPicture(1). The first entry matters most, as its new picture had already been accepted.
    for (uint64_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(*document->getPicture(i + 1)->picture(), pictures[i]) << i;
}

}  // namespace
}  // namespace tabra
