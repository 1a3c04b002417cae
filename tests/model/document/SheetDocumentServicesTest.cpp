// Services registered with a document: the three the document takes itself, and the others kept
// and handed to the embedded objects of its drawings, with and without an attached view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PictureContext.h"
#include "model/DocumentTestSupport.h"
#include "model/PeerTestDocument.h"
#include "model/RecordingAttachedView.h"
#include "model/drawing/DrawingItem.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageSettings.h"

namespace tabra {
namespace {

using test::ServiceReceiver;

constexpr GUID kFurtherService = core::guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
constexpr GUID kOtherService = core::guid("{11111111-2222-3333-4444-555555555555}");

// Any object that can stand for a service.
class PlainService : public core::ObjectRoot, public ICloneable {
public:
    // ICloneable is the interface offered here, so a query for a more specific service, such as
    // the style interface, finds nothing.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICloneable>(this, iid); }
    core::ComPtr<IUnknown> clone() override { return nullptr; }
};

class SheetDocumentServicesTest : public testing::Test {
protected:
    // A drawing of the document whose embedded object receives services; null for a drawing without one.
    core::ComPtr<ServiceReceiver> addDrawing(bool withReceiver)
    {
        const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        // The embedded object is the drawing's data source. Without a receiver the drawing keeps
        // its kind but has nothing to register services with.
        drawing->initialize(nullptr, kEmbeddedObjectDrawing);
        core::ComPtr<ServiceReceiver> receiver;
        if (withReceiver) {
            receiver = core::ComPtr<ServiceReceiver>(new core::Object<ServiceReceiver>());
            drawing->setDataSource(static_cast<IDocumentCopyTarget*>(receiver.get()));
        }
        document->insertDrawing(drawing.get(), nullptr, true);
        return receiver;
    }
    // The tests compare services by pointer, so the object is turned into an IUnknown in this one
    // place and by one path, through ICloneable.
    static core::ComPtr<IUnknown> newService() { return core::ComPtr<IUnknown>(static_cast<ICloneable*>(new core::Object<PlainService>())); }
    static core::ComPtr<LanguageSettings> settingsWith(std::initializer_list<const char16_t*> ids, const char16_t* current)
    {
        core::ComPtr<LanguageSettings> settings = createLanguageSettings();
        LanguageList languages;
        // The id also fills the other two fields of the language, as the tests look at ids only.
        for (const char16_t* id : ids) languages.push_back({id, id, id});
        settings->setLanguages(languages);
        settings->setCurrentLanguage(current);
        return settings;
    }

    // The order of these members matters. The process is set up before the document is created
    // and, as members are destroyed in reverse, outlives it; document and self are both
    // initialized from made and so must follow it.
    test::CurrentProcess process_;
    std::pair<core::ComPtr<ITabraDocument>, test::PeerTestDocument*> made = test::PeerTestDocument::create();
    core::ComPtr<ITabraDocument> document = made.first;
    test::PeerTestDocument& self = *made.second;
};

TEST_F(SheetDocumentServicesTest, AFurtherServiceIsKeptOncePerKeyAndHandedToEveryDrawingInTurn)
{
    const core::ComPtr<ServiceReceiver> first = addDrawing(true);
    addDrawing(false);
    const core::ComPtr<ServiceReceiver> last = addDrawing(true);
    const core::ComPtr<IUnknown> one = newService();
    const core::ComPtr<IUnknown> two = newService();
    // The flag is cleared first, so that finding it set afterwards shows the registration did it.
    document->setSaveContextFlag(false);
    self.registerService(one.get(), kFurtherService);
    self.registerService(two.get(), kFurtherService);

    // The second registration under the same key replaces the first, so one entry is left and it
    // holds the later service.
    ASSERT_EQ(document->getServiceRegistry().size(), 1u);
    EXPECT_EQ(document->getServiceRegistry().at(kFurtherService).get(), two.get());
    EXPECT_TRUE(document->getSaveContextFlag());
    // The drawings hear of both registrations in turn, the replaced service included. The drawing
    // without a receiver between them does not stop the walk before it reaches the last one.
    for (const core::ComPtr<ServiceReceiver>& receiver : {first, last}) {
        ASSERT_EQ(receiver->registered.size(), 2u);
        EXPECT_EQ(receiver->registered[0].first, kFurtherService);
        EXPECT_EQ(receiver->registered[0].second.get(), one.get());
        EXPECT_EQ(receiver->registered[1].second.get(), two.get());
    }
}

TEST_F(SheetDocumentServicesTest, ANullServiceIsKeptAsNull)
{
    // Through the interface embedded objects answer too.
    core::query<IDocumentCopyTarget>(document)->registerService(nullptr, kFurtherService);
    // The count is checked first because a null value alone would not tell a kept null from a
    // missing key, and at() throws for a key that is absent.
    ASSERT_EQ(document->getServiceRegistry().count(kFurtherService), 1u);
    EXPECT_EQ(document->getServiceRegistry().at(kFurtherService).get(), nullptr);
}

TEST_F(SheetDocumentServicesTest, MembersOfGroupsAreNotVisited)
{
    const core::ComPtr<DrawingItem> group = DrawingItem::create();
    group->initialize(nullptr, kGroupDrawing);
    const core::ComPtr<DrawingItem> member = DrawingItem::create();
    member->initialize(nullptr, kEmbeddedObjectDrawing);
    const core::ComPtr<ServiceReceiver> receiver(new core::Object<ServiceReceiver>());
    member->setDataSource(static_cast<IDocumentCopyTarget*>(receiver.get()));
    // The member has a receiver of its own but is reachable only through the group, which is the
    // one drawing inserted. An empty list of registrations therefore shows that the walk stays at
    // the outer level.
    group->addChild(*member);
    document->insertDrawing(group.get(), nullptr, true);
    document->registerServiceInDrawings(newService().get(), kFurtherService);
    EXPECT_TRUE(receiver->registered.empty());
}

TEST_F(SheetDocumentServicesTest, TheLanguageSettingsAreMergedAndNotKept)
{
    const core::ComPtr<ServiceReceiver> receiver = addDrawing(true);
    // The document starts with en. Merging EN and de gives two languages, not three, because EN
    // matches en without regard to case; de is added second and becomes the current language.
    document->getLanguageSettings()->setLanguages({{u"en", u"en", u"English"}});
    document->setSaveContextFlag(false);
    const core::ComPtr<LanguageSettings> other = settingsWith({u"EN", u"de"}, u"de");
    self.registerService(static_cast<ILanguageService*>(other.get()), ILanguageService::iid);

    // Unlike a further service, the language settings leave no entry in the registry and do not
    // raise the save flag.
    EXPECT_TRUE(document->getServiceRegistry().empty());
    EXPECT_FALSE(document->getSaveContextFlag());
    const LanguageList languages = document->getLanguageSettings()->getLanguages();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[1].id, u"de");
    EXPECT_EQ(document->getLanguageSettings()->getCurrentLanguage(), u"de");
    EXPECT_EQ(document->getCurrentLanguage(), u"de");
    // The drawings are given the document's own settings.
    ASSERT_EQ(receiver->registered.size(), 1u);
    EXPECT_EQ(receiver->registered[0].first, ILanguageService::iid);
    // The object passed on is compared with the document's settings, since handing over the
    // registered object instead would give embedded objects a separate list of languages.
    EXPECT_EQ(LanguageSettings::from(receiver->registered[0].second.get()).get(), document->getLanguageSettings().get());
}

TEST_F(SheetDocumentServicesTest, TheStyleObjectAndThePictureContextGoToTheirSetters)
{
    const core::ComPtr<IUnknown> style = newService();
    self.registerService(style.get(), kMeasureSourceIid);
    // The object does not answer the style interface: the setter is given none.
    EXPECT_EQ(self.styleDesign.get(), nullptr);
    // The picture context does answer its interface, so the same object can be read back from the
    // document.
    const core::ComPtr<core::IPictureContext> context = core::create_picture_context();
    self.registerService(context.get(), core::IPictureContext::iid);
    EXPECT_EQ(document->getPictureContext().get(), context.get());
    // Neither registration is kept as a further service, not even the style object that its setter
    // did not receive.
    EXPECT_TRUE(document->getServiceRegistry().empty());
}

TEST_F(SheetDocumentServicesTest, ADrawingIsGivenTheLanguagePictureAndStyleServicesThenTheKeptOnes)
{
    const core::ComPtr<IUnknown> style = newService();
    // The member is set directly, because registering this object would leave the style empty: it
    // does not answer the style interface.
    self.styleDesign = style;
    const core::ComPtr<IUnknown> further = newService();
    // Filling the registry directly avoids a registration call, so what the receiver records below
    // comes from attachServicesToDrawing alone. The drawing is not inserted either, for the same
    // reason.
    document->getServiceRegistry()[kFurtherService] = further;
    document->getServiceRegistry()[kOtherService] = nullptr;
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kEmbeddedObjectDrawing);
    const core::ComPtr<ServiceReceiver> receiver(new core::Object<ServiceReceiver>());
    drawing->setDataSource(static_cast<IDocumentCopyTarget*>(receiver.get()));

    document->attachServicesToDrawing(drawing.get());
    // Three services the document holds itself plus two kept ones make five; the entry with a null
    // service counts and is handed over too.
    ASSERT_EQ(receiver->registered.size(), 5u);
    EXPECT_EQ(receiver->registered[0].first, ILanguageService::iid);
    EXPECT_EQ(LanguageSettings::from(receiver->registered[0].second.get()).get(), document->getLanguageSettings().get());
    EXPECT_EQ(receiver->registered[1].first, core::IPictureContext::iid);
    EXPECT_EQ(receiver->registered[1].second.get(), static_cast<IUnknown*>(document->getPictureContext().get()));
    EXPECT_EQ(receiver->registered[2].first, kMeasureSourceIid);
    EXPECT_EQ(receiver->registered[2].second.get(), style.get());
    // The first three come in a fixed order, but the kept services may come in either order, so
    // both are accepted.
    std::vector<GUID> kept{receiver->registered[3].first, receiver->registered[4].first};
    EXPECT_TRUE((kept == std::vector<GUID>{kFurtherService, kOtherService} || kept == std::vector<GUID>{kOtherService, kFurtherService}));
}

TEST_F(SheetDocumentServicesTest, DrawingsWithoutAReceiverTakeNothing)
{
    const core::ComPtr<IUnknown> further = newService();
    document->getServiceRegistry()[kFurtherService] = further;
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kRectangleDrawing);
    EXPECT_NO_THROW(document->attachServicesToDrawing(drawing.get()));
    // A null drawing is accepted and ignored just like a drawing without a data source.
    EXPECT_NO_THROW(document->attachServicesToDrawing(nullptr));
    EXPECT_EQ(drawing->getDataSource(), nullptr) << "the drawing is given no object to hold the services";
    EXPECT_EQ(document->getServiceRegistry(), (ServiceRegistry{{kFurtherService, further}})) << "the document keeps its services as they were";
}

class SheetDocumentServicesWithViewTest : public testing::Test {
protected:
    // The work is done in the body because the order counts: the class is registered under the
    // document extension category, then the document is created and attaches the view, and only
    // then does last point to that view. Calls logged while attaching are cleared, so the tests
    // see just their own.
    SheetDocumentServicesWithViewTest()
    {
        process_.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                          .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                          .categories = {kDocumentExtensionCategory}});
        document = test::newDocument();
        view = test::RecordingAttachedView::last;
        view->calls.clear();
    }

    // The process comes first so that it is destroyed last, after the document that holds the
    // view.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    test::RecordingAttachedView* view = nullptr;
};

TEST_F(SheetDocumentServicesWithViewTest, TheViewTakesTheDrawingsServicesAndHearsOfEveryRegistration)
{
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kEmbeddedObjectDrawing);
    const core::ComPtr<ServiceReceiver> receiver(new core::Object<ServiceReceiver>());
    drawing->setDataSource(static_cast<IDocumentCopyTarget*>(receiver.get()));
    document->attachServicesToDrawing(drawing.get());
    // With a view attached, the document leaves the whole task to it: one call reaches the view
    // and the drawing's own receiver is given nothing.
    EXPECT_EQ(view->calls, std::vector<std::string>{"attachServicesInView"});
    EXPECT_TRUE(receiver->registered.empty());

    view->calls.clear();
    // Registration differs from attaching: the view is told, yet the document still keeps the
    // service, here a null one, in its own registry.
    document->registerService(nullptr, kFurtherService);
    EXPECT_EQ(view->calls, std::vector<std::string>{"registerServiceInView"});
    EXPECT_EQ(document->getServiceRegistry().count(kFurtherService), 1u);
}

}  // namespace
}  // namespace tabra
