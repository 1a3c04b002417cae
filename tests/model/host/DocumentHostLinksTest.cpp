// The host links on their own: the extension made once and let go when the document closes, its
// view attached until then, closing run once in its order (the view told only on the oldest
// platform versions), and the file entries refused until a holder sets them.
#include "model/host/DocumentHostLinks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Environment.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"

namespace tabra {
namespace {

// The host's extension with its view, counting the extensions alive; the key the last one was told
// of at closing outlives it.
class CountedExtension : public test::TestExtension {
public:
    static constexpr GUID kClassId = core::guid("{FD8A9CE1-C63A-4D7E-9962-D91AEB647255}");
    static inline int alive = 0;
    // It is static because closing destroys the extension, after which a member could no longer be
    // read.
    static inline std::u16string closingName;

    CountedExtension() { ++alive; }
    ~CountedExtension() override { --alive; }
    // The key is stored first, then the base class handles the call, so the shared call log is
    // kept up as well.
    void documentClosing(const std::u16string& printSettingsName) override
    {
        closingName = printSettingsName;
        test::TestExtension::documentClosing(printSettingsName);
    }
};

// An extension that offers no view.
class ViewlessExtension : public core::ObjectRoot, public test::IExtensionProbe {
public:
    static constexpr GUID kClassId = core::guid("{0B61CD67-A6C3-4CB8-8876-197DF29AA5AA}");

    // Only the probe interface is answered here; a request for the view interface finds nothing.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<test::IExtensionProbe>(this, iid); }
    int answer() override { return 7; }
};

// Stands for the document: releasing the content is logged beside what the view is told.
class RecordingHost final : public HostLinksHost {
public:
    explicit RecordingHost(ITabraDocument& document) : document_(document) {}

    ITabraDocument& hostLinksDocument() override { return document_; }
    const std::u16string& closingPrintSettingsName() override { return printSettingsName; }
    void releaseContentOnClose() override
    {
        test::viewCalls().push_back("releaseContent");
        // Samples the view during the release itself, since after closing it is detached either
        // way. The pointer to the links is null in tests that do not set it, and the flag is then
        // false.
        viewAttachedAtRelease = links && links->views().attachedView();
    }

    std::u16string printSettingsName = u"settings key";
    DocumentHostLinks* links = nullptr;
    bool viewAttachedAtRelease = false;

private:
    ITabraDocument& document_;
};

// The holder's entries, recording what reaches them.
class RecordingEntries final : public DocumentFileEntries {
public:
    void readFile(core::IByteStream*, uint32_t mode, uint32_t type) override
    {
        calls.push_back("readFile " + std::to_string(mode) + " " + std::to_string(type));
    }
    void writeFile(core::IByteStream*, uint32_t type, IUnknown*) override
    {
        calls.push_back("writeFile " + std::to_string(type));
    }
    void readFileVariant(core::IByteStream*) override { calls.push_back("readFileVariant"); }
    // This entry has no stream or type, so only the fact of the call is recorded.
    void notifyPicturesReplacing() override { calls.push_back("notifyPicturesReplacing"); }

    std::vector<std::string> calls;
};

class DocumentHostLinksTest : public testing::Test {
protected:
    // The call log is shared by all tests of the process, and making the fixture empties what an
    // earlier test left in it.
    DocumentHostLinksTest() { test::viewCalls().clear(); }
    // The compatibility version is a process-wide setting, so it is put back for the tests that
    // follow.
    ~DocumentHostLinksTest() override { core::settings().resetToInitial(); }

    template <class Extension>
    void registerExtension()
    {
        // The category is what marks the class as a document extension; the links are never told
        // the class directly. The creator allows the object to be made as part of another one.
        process.process().registerClass({.clsid = Extension::kClassId,
                                         .creator = core::creator_plain_or_aggregated<Extension>,
                                         .categories = {kDocumentExtensionCategory}});
    }

    // Declared first and so destroyed last, the process outlives the document and the host made
    // after it.
    test::CurrentProcess process;
    // Made before an extension class is registered, so it has no extension of its own.
    core::ComPtr<ITabraDocument> document = test::newDocument();
    RecordingHost host{*document};
};

TEST_F(DocumentHostLinksTest, MakesTheExtensionOnceAndAttachesItsView)
{
    registerExtension<CountedExtension>();
    {
        DocumentHostLinks links{host};
        links.aggregateExtension();
        // The second call must keep the extension already made: one is alive, and the log below
        // shows a single attachment.
        links.aggregateExtension();
        EXPECT_EQ(CountedExtension::alive, 1);
        IDocumentExtensionView* view = links.views().attachedView();
        ASSERT_NE(view, nullptr);
        // The view is known to be the test's own class, so the cast reaches its record of the
        // document it was attached to.
        EXPECT_EQ(static_cast<test::TestExtension*>(view)->attached, document.get());
        EXPECT_EQ(test::viewCalls(), std::vector<std::string>{"attachDocument"});
        // Lookup by interface leads to the same object that is attached as the view, not to a
        // second one.
        EXPECT_EQ(links.findInExtension(IDocumentExtensionView::iid), view);
        auto* probe = static_cast<test::IExtensionProbe*>(links.findInExtension(test::IExtensionProbe::iid));
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->answer(), 42);
        // Not the host's full view.
        EXPECT_EQ(links.views().hostView(), nullptr);
    }
    // Links that never closed still let the extension go.
    EXPECT_EQ(CountedExtension::alive, 0);
}

TEST_F(DocumentHostLinksTest, AnExtensionWithoutAViewAnswersButAttachesNone)
{
    registerExtension<ViewlessExtension>();
    DocumentHostLinks links{host};
    links.aggregateExtension();
    EXPECT_EQ(links.views().attachedView(), nullptr);
    // The extension is kept although it has no view, so its other interfaces can still be found.
    auto* probe = static_cast<test::IExtensionProbe*>(links.findInExtension(test::IExtensionProbe::iid));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->answer(), 7);
    links.close();
    // Closing drops the extension, and lookups after it find nothing instead of a dead object.
    EXPECT_EQ(links.findInExtension(test::IExtensionProbe::iid), nullptr);
}

TEST_F(DocumentHostLinksTest, WithoutAnExtensionClassClosingOnlyReleasesTheContent)
{
    DocumentHostLinks links{host};
    links.aggregateExtension();
    EXPECT_EQ(links.views().attachedView(), nullptr);
    EXPECT_EQ(links.findInExtension(test::IExtensionProbe::iid), nullptr);
    links.close();
    // The second close must do nothing, or the log would show the content released twice.
    links.close();
    EXPECT_EQ(test::viewCalls(), std::vector<std::string>{"releaseContent"});
}

TEST_F(DocumentHostLinksTest, ClosesOnceTellingTheViewFirstAndLettingTheExtensionGoLast)
{
    registerExtension<CountedExtension>();
    const core::ComPtr<core::IPlatformEnvironment> environment = core::create_platform_environment();
    // Only version 1 has the view told, and before the content is released. Without an environment
    // service there is no version to ask for, and the view is not told either.
    const struct {
        const char* name;
        bool environment;
        int32_t version;
        std::vector<std::string> calls;
    } cases[] = {{"version 1", true, 1, {"documentClosing", "releaseContent"}},
                 {"version 2", true, 2, {"releaseContent"}},
                 {"the default version", true, core::kDefaultCompatibilityVersion, {"releaseContent"}},
                 {"no environment", false, 0, {"releaseContent"}}};
    for (const auto& c : cases) {
        // Takes away the service the previous case registered; without this the last case would
        // still find an environment.
        process.process().revokeService(core::kPlatformEnvironmentServiceId);
        if (c.environment) {
            process.process().registerService(core::kPlatformEnvironmentServiceId, environment.get());
            core::settings().setCompatibilityVersion(c.version);
        }
        DocumentHostLinks links{host};
        // The host needs the links to see, while its content is released, whether the view is
        // still attached.
        host.links = &links;
        links.aggregateExtension();
        ASSERT_NE(links.views().attachedView(), nullptr) << c.name;
        // Attaching has already been logged, and the expected lists hold only the calls made by
        // closing.
        test::viewCalls().clear();

        links.close();
        links.close();
        EXPECT_EQ(test::viewCalls(), c.calls) << c.name;
        // The content is released while the view is still attached; the extension goes only
        // afterwards, as the next checks show.
        EXPECT_TRUE(host.viewAttachedAtRelease) << c.name;
        EXPECT_EQ(links.views().attachedView(), nullptr) << c.name;
        EXPECT_EQ(links.findInExtension(test::IExtensionProbe::iid), nullptr) << c.name;
        // The links are still in scope here, so it was the closing that destroyed the extension,
        // not their destructor.
        EXPECT_EQ(CountedExtension::alive, 0) << c.name;
        // The links end with this pass of the loop, and the host lives on, so it must not keep
        // their address.
        host.links = nullptr;
    }
}

TEST_F(DocumentHostLinksTest, TheViewIsToldTheKeyOfThePrintSettings)
{
    registerExtension<CountedExtension>();
    const core::ComPtr<core::IPlatformEnvironment> environment = core::create_platform_environment();
    process.process().registerService(core::kPlatformEnvironmentServiceId, environment.get());
    // The key reaches the view only through the closing call, which takes version 1 and a
    // registered environment.
    core::settings().setCompatibilityVersion(1);
    DocumentHostLinks links{host};
    links.aggregateExtension();
    // Set after the extension was made, so the key has to be read from the host at closing and not
    // earlier.
    host.printSettingsName = u"Report.print";
    CountedExtension::closingName.clear();
    links.close();
    EXPECT_EQ(CountedExtension::closingName, u"Report.print");
}

TEST_F(DocumentHostLinksTest, FileEntriesAreRefusedUntilAHolderSetsThem)
{
    DocumentHostLinks links{host};
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    // The same three calls are run before a holder is set, while it is set and after it is gone,
    // so they capture the links by reference.
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {{"readFile", [&] { links.readFile(stream.get(), 1, 2); }},
                 {"writeFile", [&] { links.writeFile(stream.get(), 3, nullptr); }},
                 {"readFileVariant", [&] { links.readFileVariant(stream.get()); }}};
    // Checks that the three calls throw the failure code with a detail naming the refused entry.
    // Another type of exception is not caught here and fails the test.
    const auto expectRefused = [&](const char* when) {
        for (const auto& c : cases) {
            try {
                c.call();
                // This failure is not fatal, so the remaining calls are still tried.
                ADD_FAILURE() << when << ", " << c.name << ": no error";
            } catch (const TabraException& e) {
                EXPECT_EQ(e.code(), TabraException::kFailure) << when << ", " << c.name;
                EXPECT_EQ(e.detail(), core::utf8_to_utf16(c.name) +
                                          u": a document made by the model alone reads and writes no files by type")
                    << when;
            }
        }
        // Nobody to tell: nothing happens.
        links.notifyPicturesReplacing();
    };
    expectRefused("before a holder");

    // The links are given only a pointer, and the entries, declared later, are destroyed before
    // them; the holder therefore withdraws them before the scope ends.
    RecordingEntries entries;
    links.setFileEntries(&entries);
    for (const auto& c : cases) c.call();
    links.notifyPicturesReplacing();
    // The order of the numbers shows that mode 1 and type 2 are passed on without being swapped.
    EXPECT_EQ(entries.calls,
              (std::vector<std::string>{"readFile 1 2", "writeFile 3", "readFileVariant", "notifyPicturesReplacing"}));

    links.setFileEntries(nullptr);
    expectRefused("after the holder let go");
    // The count is still four, so nothing reached the former holder after it let go, not even the
    // notification.
    EXPECT_EQ(entries.calls.size(), 4u);
}

}  // namespace
}  // namespace tabra
