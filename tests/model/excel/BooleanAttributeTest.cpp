/*
 * Checks that parseBool reads 1 and several letter cases of true as true, and 0, 2, yes, empty
 * text and a 1 after a space as false.
 */
#include "model/excel/BooleanAttribute.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tabra::excel {
namespace {

TEST(BooleanAttribute, OneAndAnyCaseOfTrueAreTrue)
{
    for (std::u16string_view yes : {u"1", u"true", u"TRUE", u"True"}) EXPECT_TRUE(parseBool(yes));
    for (std::u16string_view no : {u"0", u"false", u"yes", u"", u" 1", u"2"}) EXPECT_FALSE(parseBool(no));
}

}  // namespace
}  // namespace tabra::excel
