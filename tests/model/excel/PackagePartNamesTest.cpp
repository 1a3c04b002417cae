/*
 * Checks how a relationship's target is resolved against the part that holds it, and how the name
 * of a part's relationships part is formed. Both work on path text alone, with no package on disk.
 * A target that cannot be resolved gives no value, while a source without a slash gives an empty
 * relationships name.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/excel/PackagePartNames.h"

namespace tabra::excel {
namespace {

// Cuts each UTF-16 unit to one char, so it is right only for ASCII, which all the paths here are.
std::string narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(PackagePartNames, TargetsResolveAgainstTheirSourceAndNeverLeaveThePackage)
{
    // A target without a leading slash starts at the source's folder, and the result is in lower
    // case. Segments of .. may neither climb past the root nor end on it: worksheets/.. gives /xl,
    // but .. alone is refused. The length 7 keeps the null character inside its target, where a
    // plain literal would end at it.
    const struct {
        std::u16string_view source, target;
        const char* part;  // null: refused
    } cases[] = {
        {u"/xl/workbook.xml", u"worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml"},
        {u"/xl/workbook.xml", u"/xl/worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml"},
        {u"/xl/workbook.xml", u"./Worksheets/Sheet1.XML", "/xl/worksheets/sheet1.xml"},
        {u"/xl/worksheets/sheet1.xml", u"../drawings/drawing1.xml", "/xl/drawings/drawing1.xml"},
        {u"/xl/workbook.xml", u"../../etc/passwd", nullptr},
        {u"/xl/workbook.xml", u"/../secret.xml", nullptr},
        {u"/xl/workbook.xml", u"file:///etc/passwd", nullptr},
        {u"/xl/workbook.xml", u"http://example.invalid/a.xml", nullptr},
        {u"/xl/workbook.xml", u"C:/Windows/a.xml", nullptr},
        {u"/xl/workbook.xml", u"..\\..\\a.xml", nullptr},
        {u"/xl/workbook.xml", std::u16string_view(u"a\0b.xml", 7), nullptr},
        {u"/xl/workbook.xml", u"", nullptr},
        {u"/xl/workbook.xml", u"worksheets/..", "/xl"},
        {u"/xl/workbook.xml", u"..", nullptr},
    };
    for (const auto& c : cases) {
        const auto part = resolvePartTarget(c.source, c.target);
        if (c.part) {
            ASSERT_TRUE(part.has_value()) << narrow(c.target);
            EXPECT_EQ(narrow(*part), c.part) << narrow(c.target);
        } else {
            EXPECT_FALSE(part.has_value()) << narrow(c.target) << " gave " << narrow(part.value_or(u""));
        }
    }
}

TEST(PackagePartNames, TheRelationshipsPartFollowsTheLastSlash)
{
    EXPECT_EQ(narrow(relationshipsPartOf(u"/xl/worksheets/sheet1.xml")), "/xl/worksheets/_rels/sheet1.xml.rels");
    EXPECT_EQ(narrow(relationshipsPartOf(u"/xl/workbook.xml")), "/xl/_rels/workbook.xml.rels");
    // Nothing follows the slash, so an empty name stands between _rels/ and .rels.
    EXPECT_EQ(narrow(relationshipsPartOf(u"/")), "/_rels/.rels");
    EXPECT_EQ(narrow(relationshipsPartOf(u"sheet.xml")), "");
}

}  // namespace
}  // namespace tabra::excel
