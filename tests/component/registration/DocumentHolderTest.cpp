/*
 * Tests the object that carries a document through list streams: it can start empty or wrap a
 * given document, saves what it holds, and on loading holds a newly read document. Most cases
 * write to a ListOutStream, pass the bytes to a ListInStream and load them into a second holder,
 * then compare the two documents by identity and by content. The holder is reached through two
 * interfaces, one for persistence and one for the document inside.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "component/registration/DocumentHolder.h"
#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentHolder.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;

class DocumentHolderTest : public ComponentProcessTest {
protected:
    core::ComPtr<core::IListStreamPersist> newHolder()
    {
        core::ComPtr<core::IListStreamPersist> holder = process.createObject<core::IListStreamPersist>(DocumentHolder::kClassId);
        // EXPECT records the failure but does not stop the test, so a null holder is still
        // returned; ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(holder);
        return holder;
    }
    // The holder's own interface, by which the document interface hands holders out.
    static core::ComPtr<IDocumentHolder> holderOf(const core::ComPtr<core::IListStreamPersist>& persist)
    {
        core::ComPtr<IDocumentHolder> holder = core::query<IDocumentHolder>(persist.get());
        // Throwing ends the test at once, which an ASSERT could not do from a function with a
        // return value.
        if (!holder) throw std::logic_error("the document holder does not answer its interface");
        return holder;
    }
};

TEST_F(DocumentHolderTest, ClassIdIsTheHoldersOwn)
{
    EXPECT_EQ(newHolder()->getPersistClassId(), core::guid("{30B2C03A-9B01-4467-919E-7C8EC1107B3F}"));
}

TEST_F(DocumentHolderTest, SaveOfANewHolderMakesADocumentAndWritesIt)
{
    core::ComPtr<core::IListStreamPersist> holder = newHolder();
    // Asking for the document does not create one; only the save below does, and it leaves the new
    // document in the holder.
    EXPECT_FALSE(holderOf(holder)->getDocument());
    core::ListOutStream out;
    holder->persistSave(out, false);
    ASSERT_TRUE(holderOf(holder)->getDocument());
    core::ListInStream in(out.take());
    newHolder()->loadFromListStream(in);
    // Being at the end shows that the reader consumed everything the writer produced.
    EXPECT_TRUE(in.atEnd());
}

TEST_F(DocumentHolderTest, LoadReplacesTheHeldDocument)
{
    core::ComPtr<ITabraDocument> first = process.createObject<ITabraDocument>(kDocumentClassId);
    ASSERT_TRUE(first);
    core::ComPtr<DocumentHolder> holder = DocumentHolder::create(first.get());
    EXPECT_EQ(holder->getDocument(), first);

    core::ListOutStream out;
    first->saveToListStream(out, false, nullptr);
    core::ListInStream in(out.take());
    holder->loadFromListStream(in);
    ASSERT_TRUE(holder->getDocument());
    // first still keeps the old document alive, so its address cannot be reused and a different
    // pointer really means a different document.
    EXPECT_NE(holder->getDocument(), first);
}

// The holder keeps a whole copy: a copy through the part form would lose the cells, and its
// format indexes would mean nothing in the fresh document it is read into.
TEST_F(DocumentHolderTest, ACopyThroughTheHolderKeepsTheCellsAndTheirFormats)
{
    core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
    ASSERT_TRUE(document);
    // Starts bound to nothing; getOrAddCell fills it in for the cell at 4, 2.
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 4, 2);
    ContentRecord content;
    content.setText(core::LocalWString(core::kNeutralLanguageKey, u"held"));
    document->setCellContent(4, 2, content);
    // Fetched again after the content was set, so that the format is changed on the cell as it now
    // stands.
    document->getOrAddCell(cell, 4, 2);
    cell.format().setProperty(kPropHorizontalAlignment, 2);
    // The changed format is handed back to the document explicitly, before anything is saved.
    document->applyRecordFormat(cell);

    core::ListOutStream out;
    DocumentHolder::create(document.get())->persistSave(out, false);
    core::ComPtr<core::IListStreamPersist> copy = newHolder();
    core::ListInStream in(out.take());
    copy->loadFromListStream(in);
    const core::ComPtr<ITabraDocument> held = holderOf(copy)->getDocument();
    ASSERT_TRUE(held);
    FormatPairView read;
    ASSERT_TRUE(held->findCell(4, 2, read));
    // The first half of the pair is read below as the content and the second as the format; both
    // must be present before they are dereferenced.
    ASSERT_TRUE(read.first() && read.second());
    EXPECT_EQ(read.first()->getLocalString().getString(core::kNeutralLanguageKey), u"held");
    // Starts at 0, so the 2 expected below can only come from the property that was read.
    uint32_t alignment = 0;
    EXPECT_TRUE(read.second()->getProperty(kPropHorizontalAlignment, alignment));
    EXPECT_EQ(alignment, 2u);
}

// The document hands out a holder of its own class that holds the document itself; what the
// holder saves loads into a copy.
TEST_F(DocumentHolderTest, TheDocumentsHolderHoldsTheDocument)
{
    core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
    ASSERT_TRUE(document);
    // Tabs separate cells and line ends separate rows, so this gives two rows of two cells.
    document->setFromTabSeparatedText(u"held\tcells\r\nsecond\trow\r\n");
    const core::ComPtr<IDocumentHolder> holder = document->createHolder();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->getPersistClassId(), DocumentHolder::kClassId);
    EXPECT_EQ(holder->getDocument(), document);
    // Each of the two calls gives a separate holder, though both come from the same document.
    EXPECT_NE(document->createHolder(), holder);

    core::ListOutStream out;
    holder->persistSave(out, false);
    // Saving a holder that already has a document must not swap it for a new one.
    EXPECT_EQ(holder->getDocument(), document);
    core::ComPtr<core::IListStreamPersist> copy = newHolder();
    core::ListInStream in(out.take());
    copy->loadFromListStream(in);
    const core::ComPtr<ITabraDocument> held = holderOf(copy)->getDocument();
    ASSERT_TRUE(held);
    EXPECT_NE(held, document);
    std::u16string original;
    std::u16string copied;
    document->getTabSeparatedText(original, false);
    held->getTabSeparatedText(copied, false);
    // The copy is compared with the original's own text output and not with the literal above, so
    // the test does not depend on how the text is normalised.
    EXPECT_EQ(copied, original);
}

TEST_F(DocumentHolderTest, LoadPassesOnTheReadersError)
{
    core::ComPtr<core::IListStreamPersist> holder = newHolder();
    core::ListOutStream out;
    // An empty list is properly opened and closed but has none of a document's fields, so the
    // error comes from the document reader and the holder has to let it through.
    out.putBeginOfList();
    out.putEndOfList();
    core::ListInStream in(out.take());
    EXPECT_THROW(holder->loadFromListStream(in), core::ListStreamException);
}

TEST_F(DocumentHolderTest, AggregatedHolderAnswersThroughItsOuterObject)
{
    core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    IUnknown* inner = nullptr;
    ASSERT_TRUE(process.createAggregated(DocumentHolder::kClassId, outer.get(), &inner));
    // In COM aggregation this inner IUnknown governs the inner object's lifetime, while interfaces
    // queried from it count on the outer object. It therefore has to be kept for as long as
    // persist is used.
    core::ComPtr<IUnknown> held = core::ComPtr<IUnknown>::adopt(inner);
    core::ComPtr<core::IListStreamPersist> persist = core::query<core::IListStreamPersist>(held);
    ASSERT_TRUE(persist);
    EXPECT_EQ(persist->getPersistClassId(), DocumentHolder::kClassId);
    // IUnknown of the interface is the outer object's.
    EXPECT_EQ(core::query<IUnknown>(persist), outer);
}

}  // namespace
}  // namespace tabra
