// The document as its own handle: its main interface, the area it stands for, and its template
// parameters, which need the class of the parameters object in the process.
#include <gtest/gtest.h>

#include <vector>

#include "core/ListStream.h"
#include "model/DocumentTestSupport.h"
#include "model/area/AreaRef.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

// The handle is the document itself under another interface, so both lead to the same object.
TEST(SheetDocumentDocumentHandleTest, TheDocumentStandsForItsWholeTable)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(document);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->getDocumentInterface().get(), document.get());
    // Starts as a rectangle with no owner, so the table kind and the owner checked below must come
    // from the call.
    AreaRef area = AreaRef::makeRect(1, 1, 2, 2, nullptr);
    handle->getDescriptor(area);
    EXPECT_EQ(area.kind(), AreaKind::Table);
    // Both sides are compared as IUnknown, since COM promises one identity pointer per object for
    // that interface alone.
    EXPECT_EQ(area.getOwner().get(), core::query<IUnknown>(document->getDefaultColumnSet()).get());
}

// The descriptor is set before the stream is read, which shows that loading replaces the content
// but leaves the area the document stands for untouched, its owner in the source document
// included.
TEST(SheetDocumentDocumentHandleTest, ADocumentTakenFromAnAreaStandsForItAlsoWhenAListStreamIsReadIntoIt)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    core::ListOutStream out;
    source->saveToListStream(out, false, nullptr);
    const std::vector<uint8_t> bytes = out.take();

    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const AreaRef taken = AreaRef::makeRect(1, 2, 5, 6, core::query<IUnknown>(source->getDefaultColumnSet()));
    static_cast<SheetDocument&>(*document).setDescriptor(taken);
    core::ListInStream in(bytes.data(), bytes.size());
    core::query<core::IListStreamPersist>(document)->loadFromListStream(in);
    AreaRef area;
    core::query<ITabraDocumentHandle>(document)->getDescriptor(area);
    EXPECT_TRUE(AreaRef::equals(area, taken));
    EXPECT_TRUE(area.hasSameOwner(taken));
}

TEST(SheetDocumentDocumentHandleTest, WithoutTheParametersClassThereAreNoParameters)
{
    test::CurrentProcess process;
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(document);
    // Asking twice shows that the first failed attempt leaves nothing behind that a second call
    // would hand out.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(handle->getTemplateParameterObject());
    EXPECT_FALSE(document->getTemplateParameters());
}

}  // namespace
}  // namespace tabra
