/*
 * Checks how texts become URLs and how URLs become file paths. The tables cover splitting into
 * parts and removing dot parts; the single tests cover escapes, relative paths, refused input,
 * combining and relating paths, the resource folder and aliases. prepareURL() takes a text and a
 * flag for decoding escapes, while the URL constructor also takes a scheme. The resource folder
 * and the aliases are process-wide state, so the tests that change them put them back.
 */
#include "core/Url.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Utf.h"

namespace {

// scheme and text go into the constructor; the other four fields are the expected parts.
struct PartsCase {
    const char16_t* scheme;
    const char16_t* text;
    const char16_t* url;
    const char16_t* file;
    const char16_t* ext;
    const char16_t* filePath;
};

class UrlParts : public testing::TestWithParam<PartsCase> {};

TEST_P(UrlParts, SplitLikeTheCallersExpect)
{
    const PartsCase& c = GetParam();
    core::URL url(c.scheme, c.text);
    EXPECT_EQ(url.toString(), c.url);
    EXPECT_EQ(url.file(), c.file);
    EXPECT_EQ(url.ext(), c.ext);
    EXPECT_EQ(url.filePath(), c.filePath);
}

// The extension starts at the last dot, so "a.b.xlsx" gives "a.b" and "xlsx", but a name that only
// begins with a dot, like ".rels", has none. Backslashes turn into slashes, and the host localhost
// is dropped. With kAutoFileScheme a scheme in the text wins and a plain path becomes a file URL.
// For y4res the component "tabra" is not part of filePath(), which is just "/".
INSTANTIATE_TEST_SUITE_P(
    Texts, UrlParts,
    testing::Values(PartsCase{core::kFileScheme, u"/out/report.html", u"file:///out/report.html", u"report", u"html", u"/out/"},
                    PartsCase{core::kFileScheme, u"file:///tmp/a.b.xlsx", u"file:///tmp/a.b.xlsx", u"a.b", u"xlsx", u"/tmp/"},
                    PartsCase{core::kFileScheme, u"file://localhost/x/y", u"file:///x/y", u"y", u"", u"/x/"},
                    PartsCase{core::kFileScheme, u"\\tmp\\pkg\\_rels\\.rels", u"file:///tmp/pkg/_rels/.rels", u".rels", u"", u"/tmp/pkg/_rels/"},
                    PartsCase{core::kAutoFileScheme, u"/data/Книга.ods", u"file:///data/Книга.ods", u"Книга", u"ods", u"/data/"},
                    PartsCase{core::kAutoFileScheme, u"y4res://tabra/SheetPat.zip", u"y4res://tabra/SheetPat.zip", u"SheetPat", u"zip", u"/"},
                    PartsCase{core::kY4ResScheme, u"tabra/presetTableStyles.xml", u"y4res://tabra/presetTableStyles.xml", u"presetTableStyles", u"xml", u"/"},
                    PartsCase{core::kAutoFileScheme, u"https://example.org/a/b.png", u"https://example.org/a/b.png", u"b", u"png", u"/a/"}));

TEST(Url, DecodesEscapesOnlyWhenAsked)
{
    // %D0%BA are the two UTF-8 bytes of one letter, so escapes have to be decoded as bytes before
    // the text is converted. The cut-off escape "%2" further down stays as it is.
    EXPECT_EQ(core::URL::prepareURL(u"/a%20b/%D0%BA.txt", true).path(), u"/a b/к.txt");
    EXPECT_EQ(core::URL::prepareURL(u"/a%20b", false).path(), u"/a%20b");
    EXPECT_EQ(core::URL::prepareURL(u"/a%2", true).path(), u"/a%2");
}

TEST(Url, MakesRelativePathsAbsoluteAgainstTheCurrentFolder)
{
    std::u16string here = core::utf8_to_utf16(std::filesystem::current_path().string());
    EXPECT_EQ(core::URL::prepareURL(u"doc.xlsx", false).path(), here + u"/doc.xlsx");
    // An empty text stays empty and does not turn into the current folder.
    EXPECT_TRUE(core::URL::prepareURL(u"", false).empty());
    EXPECT_TRUE(core::URL().toString().empty());
}

TEST(Url, RefusesFileUrlsOfOtherHostsOverlongTextsAndNulCharacters)
{
    EXPECT_THROW(core::URL::prepareURL(u"file://server/share/x", false), core::IllegalArgumentException);
    // One character more than the limit.
    EXPECT_THROW(core::URL::prepareURL(std::u16string(core::kMaxUrlLength + 1, u'a'), false), core::IllegalArgumentException);
    // The system would read the path only up to the NUL: "/tmp/a" instead of the file named.
    EXPECT_THROW(core::URL::prepareURL(std::u16string(u"/tmp/a\0.xlsx", 12), false), core::IllegalArgumentException);
    // Here the NUL appears only through decoding, so checking the raw text would not find it.
    EXPECT_THROW(core::URL::prepareURL(u"file:///tmp/a%00.xlsx", true), core::IllegalArgumentException);
    EXPECT_THROW(core::URL::prepareURL(u"y4res://tabra/..%00/x.png", true), core::IllegalArgumentException);
}

struct NormalizeCase {
    const char16_t* path;
    const char16_t* normalized;
};

class UrlNormalize : public testing::TestWithParam<NormalizeCase> {};

TEST_P(UrlNormalize, RemovesDotPartsWithoutClimbingAboveTheRoot)
{
    EXPECT_EQ(core::URL(core::kFileScheme, GetParam().path).normalize().path(), GetParam().normalized);
}

// Doubled slashes collapse and a trailing slash is kept. A ".." at the root is dropped, so
// "/../../etc" gives "/etc", and "/a/.." ends at "/" rather than at an empty path.
INSTANTIATE_TEST_SUITE_P(Paths, UrlNormalize,
                         testing::Values(NormalizeCase{u"/tmp/pkg/xl/../xl/tables/t.xml", u"/tmp/pkg/xl/tables/t.xml"},
                                         NormalizeCase{u"/a/./b//c", u"/a/b/c"}, NormalizeCase{u"/a/b/", u"/a/b/"},
                                         NormalizeCase{u"/../../etc", u"/etc"}, NormalizeCase{u"/a/..", u"/"}));

TEST(Url, CombinesAndRelatesPathsAsFolderTreesNeedThem)
{
    core::URL root(core::kFileScheme, u"/tmp/pkg");
    // The leading backslash does not make the part absolute; it is still placed below root.
    core::URL entry = root.combinePath(u"\\Word\\Document.xml");
    EXPECT_EQ(entry.path(), u"/tmp/pkg/Word/Document.xml");
    EXPECT_EQ(entry.getRelativeURL(root), u"Word/Document.xml");
    // root counts as a folder even without a trailing slash, so one ".." leads out of pkg.
    EXPECT_EQ(core::URL(core::kFileScheme, u"/tmp/other/x.png").getRelativeURL(root), u"../other/x.png");
    EXPECT_EQ(core::URL(core::kFileScheme, u"/tmp/pkg/").combinePath(u"a").path(), u"/tmp/pkg/a");
}

class ResourceUrl : public testing::Test {
protected:
    void SetUp() override
    {
        // Kept for TearDown(), because the setting would otherwise stay changed for later tests.
        saved_ = core::settings().resourceDir();
        core::settings().setResourceDir("/opt/tabra/resources");
    }
    void TearDown() override { core::settings().setResourceDir(saved_); }
    std::string saved_;
};

// The component and the path are appended to the resource folder; "." parts and doubled slashes
// vanish on the way.
TEST_F(ResourceUrl, ResolvesInsideTheResourceFolderOfTheSettings)
{
    EXPECT_EQ(core::URL(core::kY4ResScheme, u"tabra/presetTableStyles.xml").fullPathName(),
              u"/opt/tabra/resources/tabra/presetTableStyles.xml");
    EXPECT_EQ(core::URL::prepareURL(u"y4res://core/./errorImage.png", false).fullPathName(),
              u"/opt/tabra/resources/core/errorImage.png");
    EXPECT_EQ(core::URL::prepareURL(u"y4res://tabra//x//y.png", false).fullPathName(), u"/opt/tabra/resources/tabra/x/y.png");
}

TEST_F(ResourceUrl, RefusesPathsThatClimbOutOrNameNoComponent)
{
    // "tabra/a/../b" would stay inside the folder but is refused too, as ".." is not resolved
    // here. The other rows climb out or have an empty, dotted or spaced component.
    for (const char16_t* text : {u"y4res://tabra/../../etc/passwd", u"y4res://tabra/a/../b", u"y4res:///etc/passwd",
                                 u"y4res://../etc/passwd", u"y4res://./x", u"y4res://tab ra/x"})
        EXPECT_THROW(core::URL::prepareURL(text, true).fullPathName(), core::IllegalArgumentException) << core::utf16_to_utf8(text);
    // A web address has no place in the file system, so asking for its path raises.
    EXPECT_THROW(core::URL::prepareURL(u"https://example.org/x", false).fullPathName(), core::IllegalArgumentException);
}

TEST(UrlAlias, ResolvesRegisteredNamesOnlyWhenAsked)
{
    core::set_url_alias(u"Reports", core::URL(core::kFileScheme, u"/srv/reports"));
    // Names match regardless of case: "Reports" was registered. The rest of the text is appended
    // to the folder of the alias.
    EXPECT_EQ(core::url_from_alias(u"reports:2024/a.xlsx", true).path(), u"/srv/reports/2024/a.xlsx");
    // A colon after a slash belongs to the path and does not mark an alias.
    EXPECT_EQ(core::url_from_alias(u"/x/reports:a", true).path(), u"/x/reports:a");
    EXPECT_NE(core::url_from_alias(u"reports:a", false).path(), u"/srv/reports/a");
    EXPECT_EQ(core::url_from_alias(u"y4res://tabra/a.png", true).toString(), u"y4res://tabra/a.png");
    // Registering an empty URL removes the alias, which also keeps it from reaching other tests.
    core::set_url_alias(u"reports", core::URL());
    EXPECT_NE(core::url_from_alias(u"reports:a", true).path(), u"/srv/reports/a");
    // A name of a single letter is refused.
    EXPECT_THROW(core::set_url_alias(u"c", core::URL(core::kFileScheme, u"/")), core::IllegalArgumentException);
}

}  // namespace
