// Page headers and footers of a document as the header and footer texts of spreadsheet programs.
#include "model/export/HeaderFooterTextBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/FormattedString.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/export/HeaderFooterFontCodes.h"
#include "model/interface/IHeaderFooter.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

// A header or footer that only answers its three texts and its font.
class HeaderFooterTexts : public IHeaderFooter {
public:
    // A section left at its default is empty, which is how the tests express a header without that
    // part.
    core::FormattedString left, center, right;
    core::Font font;

    virtual ~HeaderFooterTexts() = default;

    // No other interface is offered. The out pointer must be valid, as it is cleared without a
    // check.
    HRESULT QueryInterface(const IID&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The count is constant because the tests keep these objects on the stack: scope ends their
    // life, not Release, so an object must outlive each use of it.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }

    // The plain text getters report failure and leave their argument alone; the sections are to be
    // had only through the formatted getters.
    bool getLeftText(core::LocalWString&) override { return false; }
    bool getLeftFormattedText(core::FormattedString& out) override { return answer(left, out); }
    void setLeftText(const core::LocalWString&) override {}
    void setLeftFormattedText(const core::FormattedString&) override {}
    void clearLeftText() override {}
    bool getRightText(core::LocalWString&) override { return false; }
    bool getRightFormattedText(core::FormattedString& out) override { return answer(right, out); }
    void setRightText(const core::LocalWString&) override {}
    void setRightFormattedText(const core::FormattedString&) override {}
    void clearRightText() override {}
    bool getCenterText(core::LocalWString&) override { return false; }
    bool getCenterFormattedText(core::FormattedString& out) override { return answer(center, out); }
    void setCenterText(const core::LocalWString&) override {}
    void setCenterFormattedText(const core::FormattedString&) override {}
    void clearCenterText() override {}
    // Succeeds for a default font too, so the builder has a font to start from in each test.
    bool getFont(core::Font& out) override
    {
        out = font;
        return true;
    }
    void setFont(const core::Font&) override {}
    void resetFont() override {}
    bool getVerticalAlign(uint32_t&) override { return false; }
    void setVerticalAlign(uint32_t) override {}
    void resetVerticalAlign() override {}
    int32_t getStartPage() override { return 0; }
    void setStartPage(int16_t) override {}
    bool isEnabled() override { return true; }
    void setEnabled(bool) override {}

private:
    // As the document's header and footer: a part without text leaves out as it was.
    static bool answer(const core::FormattedString& text, core::FormattedString& out)
    {
        // The result is true even for an empty section, so a caller cannot tell from it whether
        // out was filled. One string reused for all three sections would still hold the previous
        // text: with left "a" and an empty centre, the "a" would turn up again under "&C". The
        // case of the empty centre guards against this.
        if (!text.empty()) out = text;
        return true;
    }
};

// Characters such as "<" and "&" stand for themselves here, unlike in markup(). An empty text
// gives a default string, the same as a section that was never set.
core::FormattedString plain(std::u16string_view text)
{
    return text.empty() ? core::FormattedString() : core::FormattedString(text);
}

// With the flag set, tags and entities are interpreted: "&amp;" is one ampersand and "<fontsize
// 14>" changes the size up to "</>".
core::FormattedString markup(std::u16string_view text)
{
    return core::FormattedString(core::LocalWString(core::kNeutralLanguageKey, text), true);
}

// The height comes last here, not straight after the face as in runOf of the font code tests. It
// is in tenths of a point, so 120 reads back as 12pt.
core::Font fontOf(std::u16string_view face, int32_t weight = 400, bool italic = false, bool underline = false,
                  int32_t height = 100)
{
    core::Y4LogFont logFont;
    logFont.height = height;
    logFont.setFaceName(face);
    logFont.weight = weight;
    logFont.italic = italic ? 1 : 0;
    logFont.underline = underline ? 1 : 0;
    return core::Font(logFont);
}

// The process is constructed before the document and destroyed after it; keep the members in this
// order.
class HeaderFooterTextBuilderTest : public testing::Test {
protected:
    CurrentProcess process_;
    core::ComPtr<ITabraDocument> document = newDocument();
};

// A section with text opens with "&L", "&C" or "&R", and each of its runs repeats the full font
// and size codes even where the font stays the same, as the two lines of "a\nb" show. Empty
// sections leave no trace.
TEST_F(HeaderFooterTextBuilderTest, SectionsBecomeCodedTextInTheirFonts)
{
    // The code a run in the default fontOf(u"Arial") starts with; the 10 comes from the height of
    // 100.
    const std::u16string arial = u"&\"Arial,normal\"&10";
    struct Case {
        const char* name;
        core::FormattedString left, center, right;
        core::Font font;
        std::u16string text;
    };
    // Markup is resolved before the codes are made: "R&amp;D" becomes "R&D" and then "R&&D", while
    // "&lt;" becomes a bare "<", which needs no doubling. A tag changes only what it names, so
    // size 14 keeps Arial and Courier New keeps size 10. For "1 of", the space after "&10" keeps
    // the size from reading as 101.
    const Case cases[] = {
        {"fields and a literal ampersand", plain(u"R&D [&PageNumber] of [&PagesTotal]"), plain(u""), plain(u""),
         fontOf(u"Arial"), u"&L" + arial + u"R&&D &P of &N"},
        {"Russian fields, date and time", plain(u""), plain(u"[&НомерСтраницы]/[&СтраницВсего]"),
         plain(u"[&Date] [&Time]"), fontOf(u"Arial"), u"&C" + arial + u"&P/&N&R" + arial + u"&D &T"},
        {"a marker in other letter case stays literal", plain(u"[&pagenumber]"), plain(u""), plain(u""),
         fontOf(u"Arial"), u"&L" + arial + u"[&&pagenumber]"},
        {"an empty centre leaves no code", plain(u"a"), plain(u""), plain(u"b"), fontOf(u"Arial"),
         u"&L" + arial + u"a&R" + arial + u"b"},
        {"nothing at all", plain(u""), plain(u""), plain(u""), fontOf(u"Arial"), u""},
        {"markup escapes and sizes", markup(u"R&amp;D <fontsize 14>&lt;[&PageNumber]&gt;</>"), plain(u""), plain(u""),
         fontOf(u"Arial"), u"&L" + arial + u"R&&D &\"Arial,normal\"&14<&P>"},
        {"a face of its own", plain(u""), markup(u"<font Courier New>x</>y"), plain(u""), fontOf(u"Arial"),
         u"&C&\"Courier New,normal\"&10x" + arial + u"y"},
        {"lines", plain(u"a\nb"), plain(u""), plain(u""), fontOf(u"Arial"), u"&L" + arial + u"a\n" + arial + u"b"},
        {"a digit after the size", plain(u"1 of [&PagesTotal]"), plain(u""), plain(u""), fontOf(u"Arial"),
         u"&L" + arial + u" 1 of &N"},
        {"the header font's style and toggles", plain(u"x"), plain(u""), plain(u""),
         fontOf(u"Times New Roman, serif", 700, true, true), u"&L&\"Times New Roman,bold italic\"&U&10x&U"},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so no section or font carries over from the one before.
        HeaderFooterTexts headerFooter;
        headerFooter.left = c.left;
        headerFooter.center = c.center;
        headerFooter.right = c.right;
        headerFooter.font = c.font;
        HeaderFooterTextBuilder builder(*document);
        EXPECT_EQ(core::utf16_to_utf8(builder.headerFooterText(headerFooter)), core::utf16_to_utf8(c.text)) << c.name;
    }
}

// One builder serves all three calls, so a result must not depend on the text built before it.
TEST_F(HeaderFooterTextBuilderTest, ALongTextEndsAt255Characters)
{
    HeaderFooterTexts headerFooter;
    headerFooter.font = fontOf(u"Arial");
    headerFooter.left = plain(std::u16string(300, u'x'));
    headerFooter.right = plain(u"right");
    HeaderFooterTextBuilder builder(*document);
    const std::u16string text = builder.headerFooterText(headerFooter);
    const std::u16string start = u"&L&\"Arial,normal\"&10";
    // The start takes 2 + 15 + 3 = 20 characters, which leaves 235 for the text. The right section
    // finds no room, and not even its "&R" is written.
    EXPECT_EQ(text, start + std::u16string(kMaxHeaderFooterLength - start.size(), u'x'));
    // A section that no longer fits adds nothing; a short one that does, still comes.
    headerFooter.left = plain(std::u16string(230, u'x'));
    // 20 + 230 = 250 characters leave 5, too few for the 20 characters of codes before "right".
    EXPECT_EQ(builder.headerFooterText(headerFooter), start + std::u16string(230, u'x'));
    headerFooter.left = plain(std::u16string(200, u'x'));
    const std::u16string shorter = builder.headerFooterText(headerFooter);
    // 20 + 200 = 220, and the right section needs 20 + 5 more: 245 characters, within the limit.
    EXPECT_TRUE(shorter.ends_with(u"&R&\"Arial,normal\"&10right")) << core::utf16_to_utf8(shorter);
}

// LibreOffice reads the header and footer texts back: literal ampersands as written, fields as
// its fields, the fonts as given.
TEST_F(HeaderFooterTextBuilderTest, InteropLibreOfficeReadsTheTextsFieldsAndFonts)
{
    // Both requirements are checked before the folder is created, so a test that ends here leaves
    // nothing on disk.
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter");
    HeaderFooterTexts header;
    header.font = fontOf(u"Arial", 700, false, false, 120);
    header.left = plain(u"R&D [&PageNumber] of [&PagesTotal]");
    // Only the face is named, so weight and size must come from the header's font: bold and 12pt
    // are expected below.
    header.center = markup(u"<font Courier New>x&amp;y</>");
    header.right = plain(u"[&Date] [&Time]");
    HeaderFooterTexts footer;
    footer.font = fontOf(u"Arial", 400, true, true);
    // The marker's letter case matches no field, so it has to survive as literal text, with both
    // ampersands doubled on the way out and single again when read back.
    footer.left = plain(u"[&pagenumber] & co");
    footer.right = plain(u"a\nb");
    HeaderFooterTextBuilder builder(*document);

    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tabra-header-footer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of the statement. A named
    // stream could still hold unwritten text when the probe reads the file.
    std::ofstream(folder / "header.txt", std::ios::binary) << core::utf16_to_utf8(builder.headerFooterText(header));
    std::ofstream(folder / "footer.txt", std::ios::binary) << core::utf16_to_utf8(builder.headerFooterText(footer));
    // The error output is merged into the result, so a failing probe shows its message in the
    // assertion below.
    const CommandResult result = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                            "/tests/model/export/header_footer_probe.py '" + folder.string() + "' '" +
                                            (folder / "header.txt").string() + "' '" + (folder / "footer.txt").string() +
                                            "' 2>&1");
    // Removed before the first assertion, because a fatal failure returns at once and would leave
    // the folder behind. The checks below need only the captured output.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(result.status, 0) << result.out;
    using testing::HasSubstr;
    // These are literal pieces of the probe's output: key order, spacing and spelling must match
    // it exactly.
    const std::string bold = "{\"bold\": true, \"face\": \"Arial\", \"italic\": false, \"size\": \"12pt\", \"underline\": false}";
    // The doubled ampersand is back to one, and the fields appear as bracketed letters, which
    // tells them from literal text.
    EXPECT_THAT(result.out, HasSubstr("\"left\": {\"font\": " + bold + ", \"text\": \"R&D [P] of [N]\"}"));
    EXPECT_THAT(result.out, HasSubstr("\"center\": {\"font\": {\"bold\": true, \"face\": \"Courier New\", \"italic\": false, "
                                      "\"size\": \"12pt\", \"underline\": false}, \"text\": \"x&y\"}"));
    EXPECT_THAT(result.out, HasSubstr("\"text\": \"[D] [T]\""));
    const std::string italic =
        "{\"bold\": false, \"face\": \"Arial\", \"italic\": true, \"size\": \"10pt\", \"underline\": true}";
    EXPECT_THAT(result.out, HasSubstr("\"left\": {\"font\": " + italic + ", \"text\": \"[&pagenumber] & co\"}"));
    // The doubled backslash looks for the two characters "\n", the escaped form in which the
    // output shows the line break.
    EXPECT_THAT(result.out, HasSubstr("\"text\": \"a\\nb\""));
}

}  // namespace
}  // namespace tabra::test
