// The hold count, the linked document and the template name that the document keeps for the
// host; the hold count and the modified mark are two interfaces of their own identifiers.
#include <gtest/gtest.h>

#include <string>

#include "core/CoreServices.h"
#include "core/Settings.h"
#include "model/DocumentTestSupport.h"
#include "model/document/DocumentHostHandles.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentHold.h"
#include "model/interface/IDocumentLink.h"
#include "model/interface/IDocumentModified.h"
#include "model/interface/IDocumentTemplateName.h"

namespace tabra {
namespace {

class DocumentHostHandlesTest : public testing::Test {
protected:
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(DocumentHostHandlesTest, TheHoldCountGoesUpAndDownAndNeverBelowZero)
{
    auto hold = core::query<IDocumentHold>(document);
    ASSERT_TRUE(hold);
    EXPECT_FALSE(hold->isHeld());
    hold->hold(false);
    EXPECT_FALSE(hold->isHeld());
    hold->hold(true);
    hold->hold(true);
    hold->hold(false);
    EXPECT_TRUE(hold->isHeld());
    hold->hold(false);
    EXPECT_FALSE(hold->isHeld());
    // The count did not go below zero: one raise holds again.
    hold->hold(true);
    EXPECT_TRUE(hold->isHeld());
}

TEST_F(DocumentHostHandlesTest, TheHoldAndModifiedInterfacesAreTwoInterfacesOfTheDocument)
{
    SheetDocument* self = static_cast<SheetDocument*>(document.get());
    EXPECT_NE(IDocumentHold::iid, IDocumentModified::iid);
    EXPECT_EQ(core::query<IDocumentHold>(document).get(), static_cast<IDocumentHold*>(self));
    EXPECT_EQ(core::query<IDocumentModified>(document).get(), static_cast<IDocumentModified*>(self));
}

// An object with the modified mark only.
class ModifiedMarkOnly : public core::ObjectRoot, public IDocumentModified {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentModified>(this, iid); }
    void setModified(uint32_t value) override { mark = value; }
    uint32_t isModified() override { return mark; }
    uint32_t mark = 0;
};

TEST_F(DocumentHostHandlesTest, AnObjectWithTheModifiedMarkOnlyHasNoHoldCount)
{
    core::ComPtr<IDocumentModified> modified;
    ASSERT_EQ(core::create_plain<ModifiedMarkOnly>(IDocumentModified::iid, modified.putVoid()), S_OK);
    void* hold = nullptr;
    EXPECT_EQ(modified->QueryInterface(IDocumentHold::iid, &hold), E_NOINTERFACE);
    EXPECT_EQ(hold, nullptr);
}

// An object that links a document in its own place.
class LinkSource : public core::ObjectRoot, public ILinkedDocumentSource {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ILinkedDocumentSource>(this, iid); }
    core::ComPtr<IUnknown> getLinkedDocument() override { return linked; }
    core::ComPtr<IUnknown> linked;
};

TEST_F(DocumentHostHandlesTest, LinkingTakesTheDocumentOrWhatItsSourceLinksInItsPlace)
{
    const core::ComPtr<IDocumentLink> link = core::query<IDocumentLink>(document);
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->isLinked());
    const core::ComPtr<ITabraDocument> other = test::newDocument();
    link->linkDocument(other.get());
    EXPECT_TRUE(link->isLinked());
    EXPECT_EQ(core::query<IUnknown>(link->getLinkedObject()), core::query<IUnknown>(other));

    const core::ComPtr<IUnknown> source(new core::Object<LinkSource>());
    const core::ComPtr<ITabraDocument> third = test::newDocument();
    static_cast<LinkSource&>(*core::query<ILinkedDocumentSource>(source)).linked = core::query<IUnknown>(third);
    link->linkDocument(source.get());
    EXPECT_EQ(core::query<IUnknown>(link->getLinkedObject()), core::query<IUnknown>(third));
    // A source that links nothing, and an object that is no document, unlink.
    static_cast<LinkSource&>(*core::query<ILinkedDocumentSource>(source)).linked = nullptr;
    link->linkDocument(source.get());
    EXPECT_FALSE(link->isLinked());
    link->linkDocument(other.get());
    link->linkDocument(nullptr);
    EXPECT_FALSE(link->isLinked());

    link->setLinkInt(-7);
    EXPECT_EQ(link->getLinkInt(), -7);
}

TEST_F(DocumentHostHandlesTest, OlderPlatformsNameTheDocumentATemplate)
{
    core::register_core_services(process_.process());
    const int32_t saved = core::settings().compatibilityVersion();
    struct Case {
        int32_t version;
        const char16_t* held;
        size_t count;
    };
    const Case cases[] = {{80308, nullptr, 1}, {80308, u"TEMPLATE", 1}, {80309, nullptr, 0}, {80315, u"Other", 1}};
    const core::ComPtr<IDocumentTemplateName> names = core::query<IDocumentTemplateName>(document);
    ASSERT_TRUE(names);
    for (const Case& c : cases) {
        core::settings().setCompatibilityVersion(c.version);
        NoCaseNameSet set;
        if (c.held) set.insert(c.held);
        names->writeTemplateName(set);
        EXPECT_EQ(set.size(), c.count) << c.version;
        EXPECT_EQ(set.contains(std::u16string(u"template")), c.version <= kLastVersionNamingTemplate) << c.version;
    }
    core::settings().setCompatibilityVersion(saved);
}

}  // namespace
}  // namespace tabra
