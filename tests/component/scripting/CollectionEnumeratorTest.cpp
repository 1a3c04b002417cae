// For-each over the indexed properties of an object.
#include "component/scripting/CollectionEnumerator.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/Value.h"

namespace scripting_test {
namespace {

constexpr GUID kItemsTypeId = core::guid("{3C2B1A09-8F7E-4D6C-B5A4-9382716F5E4D}");

// An object whose properties are its items (numbers); it defines its own context.
class Items : public core::ObjectRoot, public core::NoMethods<core::ContextCore> {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IContext>(this, iid); }

    // Reads the live size on each call, so items appended while an enumerator is running change
    // the count it sees.
    int getNProps() override { return static_cast<int>(items.size()); }
    const char16_t* getPropName(int, int) override { return nullptr; }
    bool isPropReadable(int) override { return true; }
    bool isPropWritable(int) override { return false; }
    int findProp(std::u16string_view) override { return core::kNotFound; }
    bool isParamIn(int, int) override { return true; }
    bool isParamOut(int, int) override { return false; }
    int findMethod(std::u16string_view) override { return core::kNotFound; }
    core::IContextDef* getIContextDef() override { return nullptr; }
    bool getPropVal(int propIndex, core::GenericValue& out) override
    {
        // at() throws for an index outside the list, a negative one included, because the cast
        // turns it into a huge number. An enumerator that reads past the end therefore fails the
        // test at once.
        out.setNumeric(core::Numeric(items.at(static_cast<size_t>(propIndex))));
        return true;
    }
    const GUID* getTypeGuid() override { return &kItemsTypeId; }

    std::vector<int32_t> items;
};

class CollectionEnumeratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        items_ = core::ComPtr<Items>(new core::Object<Items>());
        items_->items = {10, 11, 12};
        enumerator_ = tabra::createCollectionEnumerator(items_.get());
        ASSERT_TRUE(enumerator_);
    }
    // The rest of the items, in order.
    static std::vector<int32_t> drain(core::IEnumerator& enumerator)
    {
        // Collecting uses the enumerator up: afterwards it stands at the end, and reset is needed
        // before the items can be read again.
        std::vector<int32_t> got;
        core::GenericValue item;
        while (enumerator.next(item)) got.push_back(item.getNumeric().toInt());
        return got;
    }

    core::ComPtr<Items> items_;
    core::ComPtr<core::IEnumerator> enumerator_;
};

TEST_F(CollectionEnumeratorTest, HandsOutEveryItemThenStopsAndStartsOverAfterReset)
{
    EXPECT_EQ(drain(*enumerator_), (std::vector<int32_t>{10, 11, 12}));
    core::GenericValue item;
    // Asking again at the end gives false once more; the enumerator does not start over by itself.
    EXPECT_FALSE(enumerator_->next(item));
    EXPECT_TRUE(enumerator_->reset());
    EXPECT_EQ(drain(*enumerator_), (std::vector<int32_t>{10, 11, 12}));
}

TEST_F(CollectionEnumeratorTest, SkipOntoTheEndIsRefused)
{
    // From position 0, skipping 3 of 3 items would land just past the last one. That is refused
    // and the position stays at 0, which is why skip(2) afterwards leaves exactly the 12.
    EXPECT_FALSE(enumerator_->skip(3));
    EXPECT_TRUE(enumerator_->skip(2));
    EXPECT_EQ(drain(*enumerator_), (std::vector<int32_t>{12}));
    EXPECT_TRUE(enumerator_->reset());
    // A huge step must not slip past the bound: added up as a signed 32-bit number it would become
    // -1 and look like a position before the end. The full list afterwards shows that the position
    // did not move.
    EXPECT_FALSE(enumerator_->skip(UINT32_MAX));
    EXPECT_EQ(drain(*enumerator_), (std::vector<int32_t>{10, 11, 12}));
}

TEST_F(CollectionEnumeratorTest, CloneGoesOnFromTheSamePositionIndependently)
{
    core::GenericValue item;
    ASSERT_TRUE(enumerator_->next(item));
    // The output pointer already refers to the enumerator being cloned, so the call also has to
    // cope with replacing a reference to its own source.
    core::ComPtr<core::IEnumerator> clone = enumerator_;  // replaced by the clone
    ASSERT_TRUE(enumerator_->clone(clone));
    ASSERT_NE(clone.get(), enumerator_.get());
    EXPECT_EQ(drain(*clone), (std::vector<int32_t>{11, 12}));
    // Draining the clone has not moved the original, which still stands after the 10.
    EXPECT_EQ(drain(*enumerator_), (std::vector<int32_t>{11, 12}));
}

TEST_F(CollectionEnumeratorTest, ItemsAddedDuringTheLoopAreReached)
{
    core::GenericValue item;
    ASSERT_TRUE(enumerator_->next(item));
    items_->items.push_back(13);
    // The position is 1 after the first item, so the skip leads to 3. That is a valid position
    // because the count is now 4; with a count taken at creation, which was 3, it would be
    // refused.
    EXPECT_TRUE(enumerator_->skip(2));
    EXPECT_EQ(drain(*enumerator_), (std::vector<int32_t>{13}));
}

TEST(CollectionEnumeratorOwnerTest, NoOwnerNoEnumeratorAndTheOwnerIsHeld)
{
    EXPECT_FALSE(tabra::createCollectionEnumerator(nullptr));
    // A raw pointer with hand-made AddRef and Release calls, because the test reads the counts
    // they return.
    auto* items = new core::Object<Items>();
    items->AddRef();
    core::ComPtr<core::IEnumerator> enumerator = tabra::createCollectionEnumerator(items);
    // The three references are the test's own, the enumerator's and the one this call adds; the
    // next line gives the last one back.
    EXPECT_EQ(items->AddRef(), 3u);
    items->Release();
    enumerator.reset();
    // With the enumerator gone the test's reference is the last one, so this Release destroys the
    // object and items must not be touched afterwards.
    EXPECT_EQ(items->Release(), 0u);
}

}  // namespace
}  // namespace scripting_test
