// The document object: its two outer forms, its interfaces, final construction with and without
// a document extension, its defaults, closing and destruction.
#include "model/document/SheetDocument.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/ConnectionPoint.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentCopyTarget.h"
#include "model/interface/IDocumentHold.h"
#include "model/interface/IDocumentModified.h"
#include "model/interface/IDocumentNativeStream.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/IPeerEquality.h"
#include "model/interface/IResourceVisitable.h"
#include "model/interface/ITabraDocumentHandle.h"

namespace tabra {
namespace {

using test::CurrentProcess;
using test::newDocument;

// Every interface the document answers by query.
const GUID kDocumentInterfaces[] = {IDocumentText::iid,          ITabraDocumentHandle::iid,   IPeerEquality::iid,
                                    IListStreamPersist::iid,     IDocumentNativeStream::iid,  IDocumentCopyTarget::iid,
                                    ITabraDocument::iid,         IDocumentChangeSource::iid,  IDocumentChangeTracking::iid,
                                    IDocumentModified::iid,      ICloneable::iid,             IConnectionPointContainer::iid,
                                    IResourceVisitable::iid,     IDocumentHold::iid};

// COM promises one IUnknown pointer per object, while its other interface pointers may differ in
// address. Comparing the results of this helper therefore compares objects, not interface
// pointers.
core::ComPtr<IUnknown> identity(IUnknown* object)
{
    return core::query<IUnknown>(object);
}

TEST(SheetDocumentTest, StandaloneAnswersEveryInterfaceOfOneObject)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    ASSERT_TRUE(document);
    core::ComPtr<IUnknown> self = identity(document.get());
    for (const GUID& iid : kDocumentInterfaces) {
        SCOPED_TRACE(core::to_narrow_string(iid));
        core::ComPtr<IUnknown> viaInterface;
        // The raw call is used here rather than core::query so that the result code itself is
        // checked. The ASSERT stops the test before a null pointer is passed on to identity.
        ASSERT_EQ(document->QueryInterface(iid, viaInterface.putVoid()), S_OK);
        EXPECT_EQ(identity(viaInterface.get()), self);
        // Any interface leads back to the main interface.
        EXPECT_EQ(core::query<ITabraDocument>(viaInterface), document);
    }
}

TEST(SheetDocumentTest, RefusesWhatItDoesNotAnswer)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    // A non-null start value shows that the refused query itself writes nullptr into out, as COM
    // requires, instead of leaving it untouched.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(document->QueryInterface(IConnectionPoint::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(document->QueryInterface(IDocumentExtensionView::iid, &out), E_NOINTERFACE);
    // A missing out pointer is reported as E_POINTER even for an interface the document does
    // answer. The creation function below keeps the same rule.
    EXPECT_EQ(document->QueryInterface(ITabraDocument::iid, nullptr), E_POINTER);
    EXPECT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, nullptr), E_POINTER);
}

TEST(SheetDocumentTest, AggregatedAnswersThroughTheOuterObject)
{
    core::ComPtr<IUnknown> outerUnknown;
    ASSERT_EQ(core::create_plain<test::TestOuter>(IUnknown::iid, outerUnknown.putVoid()), S_OK);
    auto* outer = static_cast<core::Object<test::TestOuter>*>(outerUnknown.get());
    // COM aggregation requires the inner object to be asked for as IUnknown at creation, because
    // that is the one moment its own, non-delegating unknown is handed out. It goes straight into
    // the outer object's inner member, so the query below can reach the document through the outer
    // object.
    ASSERT_EQ(createDocumentObject(outerUnknown.get(), IUnknown::iid, reinterpret_cast<void**>(&outer->inner)), S_OK);

    core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(outerUnknown);
    ASSERT_TRUE(document);
    for (const GUID& iid : kDocumentInterfaces) {
        SCOPED_TRACE(core::to_narrow_string(iid));
        core::ComPtr<IUnknown> viaInterface;
        ASSERT_EQ(document->QueryInterface(iid, viaInterface.putVoid()), S_OK);
        // The identity must be the outer object's and not the document's own, otherwise a client
        // could tell that two objects are involved.
        EXPECT_EQ(identity(viaInterface.get()), outerUnknown);
    }
    // The document's references are the outer object's.
    const uint32_t before = outerUnknown->AddRef();
    // If three references exist beforehand, the AddRef above returns 4, this one raises the shared
    // count to 5 and the Release returns 4, which equals before. A document counting for itself
    // would leave the outer count at 4 and the Release would return 3. The last Release restores
    // the balance.
    document->AddRef();
    EXPECT_EQ(outerUnknown->Release(), before);
    document->Release();
}

TEST(SheetDocumentTest, WithoutAnExtensionThereIsNoView)
{
    // Two situations must give the same result: no current process at all, and a current process
    // in which no extension has been registered.
    for (bool withProcess : {false, true}) {
        SCOPED_TRACE(withProcess);
        std::optional<CurrentProcess> process;
        // The process is created before the document and declared ahead of it, so the document is
        // destroyed first in each pass and never outlives its process.
        if (withProcess) process.emplace();
        core::ComPtr<ITabraDocument> document = newDocument();
        EXPECT_EQ(document->getAttachedView(), nullptr);
        EXPECT_FALSE(core::query<IDocumentExtensionView>(document));
    }
}

TEST(SheetDocumentTest, AggregatesTheRegisteredExtensionAndAttachesItsView)
{
    CurrentProcess scope;
    // Registration has to come before newDocument, since the view is already attached when
    // creation returns. The call list is shared between tests, hence the clearing before anything
    // is created.
    test::registerTestExtension(scope.process());
    test::viewCalls().clear();
    {
        core::ComPtr<ITabraDocument> document = newDocument();
        ASSERT_TRUE(document);
        IDocumentExtensionView* view = document->getAttachedView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(static_cast<test::TestExtension*>(view)->attached, document.get());
        // Comparing the complete list also proves that attaching happens once and that creation
        // sends the view no other notification.
        EXPECT_EQ(test::viewCalls(), std::vector<std::string>{"attachDocument"});
        // What the document does not answer, the extension does, as part of the same object.
        core::ComPtr<test::IExtensionProbe> probe = core::query<test::IExtensionProbe>(document);
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->answer(), 42);
        // The way back matters as much as the way there: the extension's interface must delegate
        // to the document, or the two would look like separate objects.
        EXPECT_EQ(core::query<ITabraDocument>(probe), document);
        EXPECT_EQ(core::query<IDocumentExtensionView>(document).get(), view);
        // This drops the attach call, so the list checked after the block holds just what closing
        // causes. The block's end releases probe and document while the process in scope is still
        // alive.
        test::viewCalls().clear();
    }
    // Closing empties the document, which the view is told of.
    EXPECT_EQ(test::viewCalls(), (std::vector<std::string>{"documentCleared", "refreshView"}));
}

TEST(SheetDocumentTest, NewDocumentHasTheDefaults)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_EQ(document->getUsedRowCount(), 0);
    EXPECT_EQ(document->getFormatVersion(), (FormatVersion{8, 1, 11}));
    const CellFormat& defaultFormat = document->getDefaultFormatRecord();
    // Width is the one property set in the default format, so the mask has a single bit. The value
    // 72 is read separately because the mask tells that a property is set, not what it holds.
    EXPECT_EQ(defaultFormat.mask(), propertyBit(kPropWidth));
    uint32_t width = 0;
    EXPECT_TRUE(defaultFormat.getProperty(kPropWidth, width));
    EXPECT_EQ(width, 72u);
    // Format index 0 stands for a format with no property set. The default width lives in the
    // separate default format record and does not show up here.
    EXPECT_EQ(document->getFormat(0)->mask(), 0u);
    EXPECT_EQ(document->getNextInsertionRow(), -1);
    EXPECT_EQ(document->getNextInsertionColumn(), -1);
    EXPECT_TRUE(document->isPageExtentInvalid());
    // The default column set is recognised by its null UUID.
    EXPECT_EQ(document->getDefaultColumnSet()->getUuid(), core::kUUIDNull);
    // Group and header areas take the style colours -1 (background) and -3 (text).
    EXPECT_EQ(document->getGroupsBackColor(), core::Color(core::CompositeID(-1)));
    EXPECT_EQ(document->getHeadersBackColor(), core::Color(core::CompositeID(-1)));
    EXPECT_EQ(document->getGroupsColor(), core::Color(core::CompositeID(-3)));
    EXPECT_EQ(document->getHeadersColor(), core::Color(core::CompositeID(-3)));
}

TEST(SheetDocumentTest, EveryDocumentHasItsOwnInstanceId)
{
    // Both temporaries live until the end of the full expression, so the two documents exist side
    // by side while their ids are compared.
    EXPECT_NE(newDocument()->getInstanceId(), newDocument()->getInstanceId());
}

// A row's cell vector lives in the row's entry alone: the document hands out that one vector
// again while other rows come and go, and frees it with itself (a leak or a second release
// shows under the sanitizers).
TEST(SheetDocumentTest, DestructionReleasesEveryCellVectorOnce)
{
    core::ComPtr<ITabraDocument> document = newDocument();
    // Creates the cell at column 2 of the row and returns the address of the row's vector. The
    // document keeps ownership; the pointer serves for comparison and lookup while the row exists.
    const auto addCell = [&](int32_t row) {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, 2);
        CellVector* cells = nullptr;
        EXPECT_TRUE(document->getRowCells(row, cells));
        return cells;
    };
    std::vector<std::pair<int32_t, CellVector*>> given;
    // The order 3, 9, 0 makes rows arrive out of sequence. The next loop then adds row 1 between 0
    // and 3, row 5 between 3 and 9, and row 12 past the end, so entries on all sides of the
    // remembered rows shift.
    for (int32_t row : {3, 9, 0}) given.emplace_back(row, addCell(row));
    for (int32_t row : {1, 5, 12}) addCell(row);
    document->clearRow(5);
    for (const auto& [row, cells] : given) {
        CellVector* again = nullptr;
        ASSERT_TRUE(document->getRowCells(row, again)) << row;
        // Equal addresses show that moving the row entries did not copy or reallocate the vectors.
        // The lookup of column 2 shows that the content survived too.
        EXPECT_EQ(again, cells) << row;
        EXPECT_NE(cells->find(2), nullptr) << row;
    }
    // Releasing the document here puts its destruction inside the test body. From this point the
    // pointers in given are dangling and must not be used.
    document.reset();
}

TEST(SheetDocumentTest, PersistsAsTheDocumentClass)
{
    // The document returned by newDocument is a temporary, so after this statement the persist
    // pointer alone keeps the object alive.
    core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(newDocument());
    ASSERT_TRUE(persist);
    EXPECT_EQ(persist->getPersistClassId(), core::guid("{CBAF4B14-094D-4EAD-9527-3B6DE93E98EA}"));
}

}  // namespace
}  // namespace tabra
