/*
 * Checks how a drawing's data source copies its object and how it keeps the link to it. Fake
 * objects count how often they are linked and unlinked, and their state string shows whether a
 * copy took over the content. Copying depends on whether the current process can make the object's
 * class, so the first test copies once before and once after registering it.
 */
#include "model/drawing/DrawingDataSource.h"

#include <gtest/gtest.h>

#include "model/DrawingTestObjects.h"
#include "model/drawing/DrawingItem.h"
#include "model/stream/FakeStreamDocument.h"

namespace tabra {
namespace {

using test::FakeDataSource;

// Gets back the fake behind a plain reference. The object must be a FakeDataSource, since the cast
// does not check it, and the returned pointer holds no reference, so the caller has to keep the
// object.
FakeDataSource* fakeOf(const core::ComPtr<IUnknown>& object)
{
    return static_cast<FakeDataSource*>(core::query<IListStreamPersist>(object.get()).get());
}

TEST(DrawingDataSourceTest, ACopyIsANewObjectOfItsClassWhereTheProcessMakesOneElseTheObjectItself)
{
    test::DrawingProcess process;
    core::ComPtr<DrawingItem> owner = DrawingItem::create();
    DrawingDataSource source(*owner);
    EXPECT_FALSE(source.copy()) << "no object, no copy";
    const core::ComPtr<FakeDataSource> object = test::makeDataSource(u"chart data");
    source.set(static_cast<IListStreamPersist*>(object.get()));
    // With the class unregistered, copy() falls back to sharing the object it holds.
    EXPECT_EQ(fakeOf(source.copy()), object.get()) << "the process does not make the class";

    process.process().registerClass(
        {.clsid = FakeDataSource::kClassId, .creator = core::creator_plain_only<FakeDataSource>});
    const core::ComPtr<IUnknown> copied = source.copy();
    FakeDataSource* copy = fakeOf(copied);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, object.get());
    EXPECT_EQ(copy->state, u"chart data");
    EXPECT_EQ(copy->advised, 0) << "a copy is linked by the drawing that takes it";
}

TEST(DrawingDataSourceTest, TheLinkFollowsTheObjectAndEndsWithTheDataSource)
{
    core::ComPtr<DrawingItem> owner = DrawingItem::create();
    const core::ComPtr<FakeDataSource> first = test::makeDataSource(u"first");
    const core::ComPtr<FakeDataSource> second = test::makeDataSource(u"second");
    {
        // The inner scope ends the data source before the objects, so its final unlinking can be
        // counted afterwards.
        DrawingDataSource source(*owner);
        source.set(static_cast<IListStreamPersist*>(first.get()));
        // Setting another object must first end the link to the one held, or the first would stay
        // linked to a drawing that no longer uses it.
        source.set(static_cast<IListStreamPersist*>(second.get()));
        EXPECT_EQ(first->unadvised, 1);
        EXPECT_EQ(second->advised, 1);
        EXPECT_EQ(fakeOf(source.object()), second.get());
    }
    EXPECT_EQ(second->unadvised, 1);
}

}  // namespace
}  // namespace tabra
