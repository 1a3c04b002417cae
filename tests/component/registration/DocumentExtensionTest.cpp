/*
 * Checks that a document picks up an extension registered with its process, and that the two then
 * behave as one COM object. Each test starts from the fixture's process, registers the double if
 * it needs one, and only then creates the document, because the extension is attached during
 * creation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "component/registration/DocumentExtensionDouble.h"
#include "model/document/SheetDocument.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;
using testing::DocumentExtensionDouble;
using testing::extensionOf;

class DocumentExtensionTest : public ComponentProcessTest {
protected:
    core::ComPtr<ITabraDocument> newDocument() { return process.createObject<ITabraDocument>(kDocumentClassId); }
};

TEST_F(DocumentExtensionTest, HostRegistersNoExtensionByDefault)
{
    // Establishes the premise: with the category empty, the null answer below is due to there
    // being no extension.
    EXPECT_TRUE(process.classesInCategory(kDocumentExtensionCategory).empty());
    core::ComPtr<ITabraDocument> document = newDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(extensionOf(document.get()), nullptr);
}

TEST_F(DocumentExtensionTest, NewDocumentAggregatesTheRegisteredExtension)
{
    testing::registerDocumentExtensionDouble(process);
    core::ComPtr<ITabraDocument> document = newDocument();
    ASSERT_TRUE(document);
    DocumentExtensionDouble* extension = extensionOf(document.get());
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->attached, document.get());
    // Exactly one attach is expected; a second would mean the extension was connected twice.
    EXPECT_EQ(std::count(extension->calls.begin(), extension->calls.end(), "attachDocument"), 1);

    // The extension's interfaces are the document's: their IUnknown is the document's identity.
    core::ComPtr<IDocumentExtension> asExtension = core::query<IDocumentExtension>(document);
    EXPECT_EQ(core::query<IUnknown>(asExtension), core::query<IUnknown>(document));
    EXPECT_EQ(core::query<ITabraDocument>(asExtension), document);

    // The call goes in through the interface queried from the document and must show up in the
    // double's log.
    asExtension->print(true);
    EXPECT_EQ(extension->calls.back(), "print(true)");
}

TEST_F(DocumentExtensionTest, AggregatedDocumentAggregatesTheExtensionToo)
{
    testing::registerDocumentExtensionDouble(process);
    core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    IUnknown* inner = nullptr;
    ASSERT_TRUE(process.createAggregated(kDocumentClassId, outer.get(), &inner));
    // adopt takes over the reference that createAggregated handed out, without adding another.
    core::ComPtr<IUnknown> document = core::ComPtr<IUnknown>::adopt(inner);
    DocumentExtensionDouble* extension = extensionOf(document.get());
    ASSERT_NE(extension, nullptr);
    EXPECT_NE(extension->attached, nullptr);
}

}  // namespace
}  // namespace tabra
