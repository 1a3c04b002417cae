#include <gtest/gtest.h>

#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "component/registration/DocumentHolder.h"
#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/document/TabraInt.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;

class DocumentHolderTest : public ComponentProcessTest {
protected:
    core::ComPtr<core::IListStreamPersist> newHolder()
    {
        core::ComPtr<core::IListStreamPersist> holder = process.createObject<core::IListStreamPersist>(DocumentHolder::kClassId);
        EXPECT_TRUE(holder);
        return holder;
    }
    static DocumentHolder& holderOf(const core::ComPtr<core::IListStreamPersist>& persist)
    {
        return *static_cast<DocumentHolder*>(persist.get());
    }
};

TEST_F(DocumentHolderTest, ClassIdIsTheHoldersOwn)
{
    EXPECT_EQ(newHolder()->getPersistClassId(), core::guid("{30B2C03A-9B01-4467-919E-7C8EC1107B3F}"));
}

TEST_F(DocumentHolderTest, SaveOfANewHolderMakesADocumentAndWritesIt)
{
    core::ComPtr<core::IListStreamPersist> holder = newHolder();
    EXPECT_FALSE(holderOf(holder).document());
    core::ListOutStream out;
    holder->persistSave(out, false);
    ASSERT_TRUE(holderOf(holder).document());
    core::ListInStream in(out.take());
    newHolder()->loadFromListStream(in);
    EXPECT_TRUE(in.atEnd());
}

TEST_F(DocumentHolderTest, LoadReplacesTheHeldDocument)
{
    core::ComPtr<ITabraDocument> first = process.createObject<ITabraDocument>(kDocumentClassId);
    ASSERT_TRUE(first);
    core::ComPtr<DocumentHolder> holder = DocumentHolder::create(first.get());
    EXPECT_EQ(holder->document(), first);

    core::ListOutStream out;
    first->saveToListStream(out, false, nullptr);
    core::ListInStream in(out.take());
    holder->loadFromListStream(in);
    ASSERT_TRUE(holder->document());
    EXPECT_NE(holder->document(), first);
}

TEST_F(DocumentHolderTest, LoadPassesOnTheReadersError)
{
    core::ComPtr<core::IListStreamPersist> holder = newHolder();
    core::ListOutStream out;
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
    core::ComPtr<IUnknown> held = core::ComPtr<IUnknown>::adopt(inner);
    core::ComPtr<core::IListStreamPersist> persist = core::query<core::IListStreamPersist>(held);
    ASSERT_TRUE(persist);
    EXPECT_EQ(persist->getPersistClassId(), DocumentHolder::kClassId);
    // IUnknown of the interface is the outer object's.
    EXPECT_EQ(core::query<IUnknown>(persist), outer);
}

}  // namespace
}  // namespace tabra
