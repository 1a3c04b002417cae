// The folder beside a page that holds its pictures.
#include "export/html/css/ImagesFolder.h"

#include <gtest/gtest.h>

namespace tabra::html {
namespace {

// Works out the name and path of a page's picture folder from the page's URL, unless a name or a
// base folder is given.
TEST(ImagesFolderTest, IsNamedAfterThePageAndLiesBesideIt)
{
    const core::URL page(u"file", u"/out/report.html");
    EXPECT_EQ(imagesFolderName(u"", page), u"report_files");
    EXPECT_EQ(imagesFolderName(u"given", page), u"given_files");
    // An empty base folder means the page's own, here /out/.
    EXPECT_EQ(imagesFolderPath(u"", page, u"report_files"), u"/out/report_files");
    EXPECT_EQ(imagesFolderPath(u"/elsewhere/", page, u"report_files"), u"/elsewhere/report_files");
}

TEST(ImagesFolderTest, APageWrittenIntoAStreamHasNoFolderPathButAName)
{
    const core::URL none;
    EXPECT_EQ(imagesFolderName(u"clip", none), u"clip_files");
    // Without a page path even a given base folder yields an empty path.
    EXPECT_EQ(imagesFolderPath(u"/folder/", none, u"clip_files"), u"");
}

}  // namespace
}  // namespace tabra::html
