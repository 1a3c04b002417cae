// The platform's enumerations: each manager gives the values of its codes, bound to the value
// type that the process keeps, and nothing for codes the enumeration lacks.
#include "core/PlatformEnumerations.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/EnumValues.h"
#include "core/Process.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace {

// Gives each test its own process with the enumerations registered, and makes it the current one
// for as long as the test runs.
class PlatformEnumerationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the switch so that TearDown can put back whatever process was current.
        previous_ = core::current_process();
        core::set_current_process(&process_);
        core::register_platform_enumerations(process_);
    }
    void TearDown() override
    {
        // Shuts down while process_ is still the current process; the earlier one is restored only
        // afterwards.
        process_.shutdown();
        core::set_current_process(previous_);
    }

    core::ZOKA_Process process_;

private:
    core::ZOKA_Process* previous_ = nullptr;
};

struct Enumeration {
    GUID type;
    GUID manager;
    // Codes run without gaps from 0 to valueCount - 1.
    int32_t valueCount;
    const char16_t* english;
    const char16_t* russian;
};

const Enumeration kEnumerations[] = {
    {core::kPageOrientationTypeId, core::kPageOrientationManagerId, 2, u"PageOrientation", u"ОриентацияСтраницы"},
    {core::kOutputUseTypeId, core::kOutputUseManagerId, 3, u"UseOutput", u"ИспользованиеВывода"},
    {core::kDuplexPrintingTypeId, core::kDuplexPrintingManagerId, 5, u"DuplexPrintingType", u"ТипДвустороннейПечати"},
    {core::kPagePlacementAlternationTypeId, core::kPagePlacementAlternationManagerId, 3, u"PagePlacementAlternation",
     u"ЧередованиеРасположенияСтраниц"},
    {core::kTextDirectionTypeId, core::kTextDirectionManagerId, 3, u"TextDirection", u"НаправлениеТекста"},
};

TEST_F(PlatformEnumerationsTest, ManagersGiveTheValuesOfTheirCodes)
{
    for (const Enumeration& e : kEnumerations) {
        SCOPED_TRACE(core::utf16_to_utf8(e.english));
        const auto manager = process_.createObject<core::IEnumValueManager>(e.manager);
        ASSERT_TRUE(manager);
        // Asking again must give the same manager instance, not an equal new one.
        EXPECT_EQ(process_.createObject<core::IEnumValueManager>(e.manager).get(), manager.get());
        std::vector<core::Value> values;
        manager->allValues(values);
        ASSERT_EQ(values.size(), static_cast<size_t>(e.valueCount));
        for (int32_t code = 0; code < e.valueCount; ++code) {
            core::Value value;
            manager->valueFromCode(value, code);
            // Ends the test on a null value, as the lines below dereference it.
            ASSERT_TRUE(value.getIValue());
            EXPECT_EQ(*value.getIValue()->getTypeGuid(), e.type);
            EXPECT_EQ(*static_cast<const int32_t*>(value.getIValue()->getDataPtr()), code);
            // Compares pointers: looking up a code gives the very object that allValues lists at
            // that index, not a copy.
            EXPECT_EQ(value.getIValue(), values[static_cast<size_t>(code)].getIValue());
        }
        // Tries just below the range, just past it and far beyond: -1, 2 and INT32_MAX for an
        // enumeration of two values.
        for (int32_t missing : {-1, e.valueCount, INT32_MAX}) {
            // Starts out defined, so ending undefined proves that the manager cleared it and did
            // not merely leave it alone.
            core::Value value(true);
            manager->valueFromCode(value, missing);
            EXPECT_TRUE(value.isUndefined()) << missing;
        }
        core::Value first;
        manager->defaultValue(first);
        // The default is the value of code 0, again as the same object.
        EXPECT_EQ(first.getIValue(), values.front().getIValue());
        const auto type = process_.createObject<core::IType>(e.type);
        ASSERT_TRUE(type);
        // Type string 0 is the English name and 1 the Russian one.
        EXPECT_EQ(std::u16string(type->getTypeString(0)), e.english);
        EXPECT_EQ(std::u16string(type->getTypeString(1)), e.russian);
    }
}

}  // namespace
