// The order of pictures by what they refer to: kind, first point, rendered object, then the
// identifier of library pictures and the URL of pictures by URL; held pictures that agree so far
// are equal whatever their bytes.
#include "model/pool/PictureRefOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tabra {
namespace {

core::Y4Picture library(int32_t number) { return core::Y4Picture::fromId(core::CompositeID(number)); }
core::Y4Picture byUrl(const char16_t* url) { return core::Y4Picture::fromUrl(url); }
core::Y4Picture withPoint(core::Y4Picture picture, int32_t x, int32_t y)
{
    picture.setFirstPoint(core::PicturePoint{x, y});
    return picture;
}

struct Ordered {
    const char* what;
    core::Y4Picture less;
    core::Y4Picture more;
};

TEST(PictureRefOrderTest, EachFieldOrdersInItsTurn)
{
    const Ordered cases[] = {
        {"empty before library", core::Y4Picture(), library(9)},
        {"library before URL", library(9), byUrl(u"a")},
        {"URL before held", byUrl(u"z"), core::Y4Picture::fromBytes({1})},
        {"no point before a point", library(9), withPoint(library(1), 0, 0)},
        {"points by x", withPoint(library(9), 1, 9), withPoint(library(1), 2, 0)},
        {"points by y", withPoint(library(9), 1, 1), withPoint(library(1), 1, 2)},
        {"library by identifier", library(1), library(2)},
        {"URL by its text", byUrl(u"file:///a.png"), byUrl(u"file:///b.png")},
    };
    for (const Ordered& c : cases) {
        EXPECT_TRUE(lessPictureRef(c.less, c.more)) << c.what;
        EXPECT_FALSE(lessPictureRef(c.more, c.less)) << c.what;
    }
}

TEST(PictureRefOrderTest, PicturesThatReferToTheSameAreEqual)
{
    const std::pair<core::Y4Picture, core::Y4Picture> equal[] = {
        {library(4), library(4)},
        {byUrl(u"x"), byUrl(u"x")},
        // Held pictures are told apart by their rendered object only, not by their bytes.
        {core::Y4Picture::fromBytes({1, 2}), core::Y4Picture::fromBytes({3})},
    };
    for (const auto& [a, b] : equal) {
        EXPECT_FALSE(lessPictureRef(a, b));
        EXPECT_FALSE(lessPictureRef(b, a));
    }
    std::map<core::Y4Picture, int, PictureRefLess> names;
    names.emplace(library(4), 1);
    EXPECT_FALSE(names.emplace(library(4), 2).second);
    EXPECT_TRUE(names.emplace(library(5), 3).second);
}

}  // namespace
}  // namespace tabra
