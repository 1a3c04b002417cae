// The type-name functions of the class records of scripting types.
#include "component/scripting/TypeNames.h"

#include <gtest/gtest.h>

#include <string>

namespace scripting_test {
namespace {

TEST(TypeNamesTest, TypeNameFunctionAnswersTheSameListEveryTime)
{
    const char16_t* const* first = tabra::typeNamesOf<tabra::kSpreadsheetDocumentType>();
    const char16_t* const* second = tabra::typeNamesOf<tabra::kSpreadsheetDocumentType>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::u16string(first[0]), u"SpreadsheetDocument");
    EXPECT_EQ(std::u16string(first[1]), u"ТабличныйДокумент");
    EXPECT_EQ(first[2], nullptr);
}

TEST(TypeNamesTest, EveryTypeHasItsOwnList)
{
    const char16_t* const* range = tabra::typeNamesOf<tabra::kSpreadsheetDocumentRangeType>();
    EXPECT_EQ(std::u16string(range[0]), u"SpreadsheetDocumentRange");
    EXPECT_EQ(std::u16string(range[1]), u"ОбластьЯчеекТабличногоДокумента");
    EXPECT_NE(range, tabra::typeNamesOf<tabra::kSpreadsheetDocumentSelectedAreasType>());
}

}  // namespace
}  // namespace scripting_test
