// Names of areas: the name of a named area, the row and column name of an unnamed one, and the
// names a set refuses.
#include <gtest/gtest.h>

#include <string>

#include "component/format/AreaFormatTestSupport.h"
#include "core/Exception.h"
#include "model/area/NamedAreas.h"
#include "model/drawing/DrawingItem.h"

namespace tabra::test {
namespace {

TEST_F(AreaFormatTest, UnnamedAreasAreNamedByTheirRowsAndColumnsCountedFromOne)
{
    struct Case {
        AreaRef area;
        std::u16string name;
    };
    const Case cases[] = {
        {rect(1, 2, 3, 4), u"R2C3:R4C5"},
        {rect(3, 4, 1, 2), u"R2C3:R4C5"},
        {rect(4, 0, 4, 0), u"R5C1"},
        {rows(2, 5), u"R3:R6"},
        {columns(0, 3), u"C1:C4"},
    };
    for (const Case& c : cases) {
        std::u16string name;
        ASSERT_TRUE(area(c.area)->getName(name));
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(AreaFormatTest, SetNameNamesTheAreaAndAnEmptyNameRemovesIt)
{
    const core::ComPtr<IAreaFormat> header = area(rect(1, 1, 2, 2));
    header->setName(u"Header");
    NamedAreaRef found;
    ASSERT_TRUE(document->findNamedArea(u"header", found));
    EXPECT_TRUE(NamedAreaRef::equals(found, NamedAreaRef(rect(1, 1, 2, 2))));
    std::u16string name;
    ASSERT_TRUE(area(rect(2, 2, 1, 1))->getName(name));
    EXPECT_EQ(name, u"Header");

    // The same name again changes nothing; another name moves the area to it.
    header->setName(u"HEADER");
    EXPECT_EQ(document->getNamedAreas().size(), 1u);
    header->setName(u"Title");
    EXPECT_FALSE(document->findNamedArea(u"Header", found));
    ASSERT_TRUE(document->findNamedArea(u"Title", found));

    header->resetName();
    EXPECT_TRUE(document->getNamedAreas().empty());
    ASSERT_TRUE(header->getName(name));
    EXPECT_EQ(name, u"R2C2:R3C3");
}

// A name that is not an identifier, that reads as an address, or that another area holds (in
// any letter case) is refused with a script error, and the names stay as they were.
TEST_F(AreaFormatTest, SetNameRefusesAddressesInvalidNamesAndNamesOfOtherAreas)
{
    area(rect(0, 0, 0, 0))->setName(u"Taken");
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    ASSERT_TRUE(drawing);
    drawing->setId(7);
    ASSERT_TRUE(document->addNamedArea(u"Picture", NamedAreaRef(*drawing), 0, nullptr));
    const core::ComPtr<IAreaFormat> format = area(rect(3, 3, 4, 4));
    format->setName(u"Own");
    const char16_t* refused[] = {u"R2C3", u"r2c3:r4c4", u"R5", u"C1:C2", u"taken", u"PICTURE", u"2x", u"a b", u"$x"};
    for (const char16_t* name : refused) {
        EXPECT_THROW(format->setName(name), core::ContextException) << core::utf16_to_utf8(name);
        NamedAreaRef found;
        EXPECT_TRUE(document->findNamedArea(u"Own", found));
        EXPECT_TRUE(document->findNamedArea(u"Taken", found));
        EXPECT_TRUE(document->findNamedArea(u"Picture", found));
        EXPECT_EQ(document->getNamedAreas().size(), 3u);
    }
    std::u16string name;
    ASSERT_TRUE(format->getName(name));
    EXPECT_EQ(name, u"Own");
}

}  // namespace
}  // namespace tabra::test
