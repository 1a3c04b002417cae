// Imported names made into valid area names.
#include "model/area/ImportedAreaNames.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra {
namespace {

// An empty name becomes an underscore and the index plus one, computed wider than 32 bits so that
// 0xFFFFFFFF gives 4294967296 and not 0. Other names ignore the index: invalid characters become
// underscores, and a leading digit gets one in front.
TEST(ImportedAreaNames, BecomeValidAreaNames)
{
    struct Case {
        std::u16string name;
        uint32_t index;
        std::u16string valid;
    };
    const Case cases[] = {
        {u"1st Quarter", 0, u"_1st_Quarter"},
        {u"", 0, u"_1"},
        {u"", 41, u"_42"},
        {u"", 0xFFFFFFFFu, u"_4294967296"},
        {u"Sales", 3, u"Sales"},
        {u"_hidden", 0, u"_hidden"},
        {u"Итоги.2023", 0, u"Итоги_2023"},
        {u"a-b c", 0, u"a_b_c"},
        {u"$%", 0, u"__"},
    };
    for (const Case& c : cases) {
        std::u16string name = c.name;
        makeValidAreaName(name, c.index);
        EXPECT_EQ(name, c.valid) << core::utf16_to_utf8(c.name);
    }
}

}  // namespace
}  // namespace tabra
