// The legacy tag writers of the writer base, one call a row, against a document of the component
// at 96 dots per inch, written into a memory stream.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "export/html/writer/HtmlWriterBase.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "persistence/save/ExportLayout.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

// Calls single tag writers of HtmlWriterBase and compares the exact bytes they put into a memory
// stream. The fixture owns a document and the export layout made from it; helpers register fonts,
// colours and lines in that document and return the numbers that a cell format refers to. Each
// table row builds its format from those numbers and passes a call to written, which binds a new
// writer to a new stream and returns the text behind the signature. The last test uses a writer
// directly to read the output area.
constexpr char kSignature[] = "\xEF\xBB\xBF";

class HtmlWriterBaseTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        // The base set-up comes first because the document is then created through the process
        // object.
        ComponentProcessTest::SetUp();
        document = process.createObject<ITabraDocument>(kDocumentClassId);
        ASSERT_TRUE(document);
        layout = makeExportLayout(*document, ExportLayoutOptions{});
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the layout made from the document goes first,
        // then the document, then the base.
        layout = {};
        document.reset();
        ComponentProcessTest::TearDown();
    }
    // What the call writes through a writer bound to the document, after the signature; a call
    // that writes nothing leaves the stream untouched, without the signature.
    template <class Call>
    std::string written(Call call, bool compact = false)
    {
        // A new stream and writer for each call, so no row sees the output or state of another.
        // The inner block ends the writer's life before the stream is read, so anything it writes
        // at its end is included.
        core::ComPtr<core::IFile> stream = core::create_memory_stream();
        {
            HtmlWriterBase writer;
            writer.setCompactOutput(compact);
            writer.setOutputStream(document.get(), layout.layouter.get(), stream.get());
            call(writer);
        }
        // Writing has left the position at the end of the stream; reading must start from the
        // beginning.
        stream->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*stream, 1 << 20);
        std::string text(bytes.begin(), bytes.end());
        // Returns before the signature check, because a call that writes nothing leaves no
        // signature either.
        if (text.empty()) return text;
        // Searching backwards from position 0 can match nowhere but at the start, so this tests
        // that the text begins with the signature. Its three bytes are what the next line cuts
        // off.
        EXPECT_EQ(text.rfind(kSignature, 0), 0u) << text;
        return text.substr(3);
    }
    // Properties that are not listed are never set, which lets a row such as format({}) stand for
    // a cell without font, colours or borders.
    CellFormat format(std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormat f;
        for (const auto& [property, value] : properties) f.setProperty(property, value);
        return f;
    }
    // A positive height is in tenths of a point, a negative one in pixels: at 96 dots per inch -16
    // is 16 pixels, or 12 points. The number returned is the one the document gives the font, and
    // it is valid as a property value for that document alone.
    uint32_t font(std::u16string_view face, int32_t tenthsOfPoint, bool italic = false, bool bold = false, bool underline = false)
    {
        core::Y4LogFont logFont;
        logFont.setFaceName(face);
        logFont.height = tenthsOfPoint;
        logFont.italic = italic;
        logFont.underline = underline;
        logFont.weight = bold ? core::kBoldFontWeight : core::kNormalFontWeight;
        return static_cast<uint32_t>(document->addFont(core::Font(logFont)));
    }
    uint32_t color(uint8_t red, uint8_t green, uint8_t blue)
    {
        return static_cast<uint32_t>(document->addColor(core::Color(red, green, blue)));
    }
    // The kind decides whether a border counts as drawn: the tests use 1 for a drawn line and 0
    // for one that is not.
    uint32_t line(uint32_t kind) { return static_cast<uint32_t>(document->addLine(core::Y4Line(kind, 1, core::kDefaultLineStyleClass))); }

    core::ComPtr<ITabraDocument> document;
    ExportLayout layout;
};

TEST_F(HtmlWriterBaseTest, TextRunsAreEscapedAndWrappedInTheirFont)
{
    // Together the fonts cover the size steps: 8 points write no SIZE, 9 points give 3, 12 points
    // give 5 and 17 points give 7.
    const uint32_t eight = font(u"Liberation Sans", 80);
    const uint32_t nine = font(u"Liberation Sans", 90, true, true, true);
    const uint32_t pixels = font(u"Liberation Serif", -16);
    const uint32_t hostile = font(u"x\" onmouseover=\"y", 170);
    const uint32_t red = color(255, 0, 0);
    struct Case {
        const char* what;
        CellFormat format;
        std::u16string text;
        bool force;
        const char* expected;
    } cases[] = {
        {"a blank text without force writes nothing", format({{kPropFont, eight}}), u"  ", false, ""},
        {"a blank text with force writes a space", format({{kPropFont, eight}}), u"", true,
         "<FONT FACE=\"Liberation Sans\">&nbsp;</FONT>"},
        {"8 points need no size", format({{kPropFont, eight}}), u"a<b>\nc", false, "<FONT FACE=\"Liberation Sans\">a&lt;b&gt;<BR>c</FONT>"},
        {"the ampersand is escaped first", format({{kPropFont, eight}}), u"R&D &amp;", false,
         "<FONT FACE=\"Liberation Sans\">R&amp;D &amp;amp;</FONT>"},
        {"9 points are size 3, with italic, bold and underline", format({{kPropFont, nine}}), u"x", false,
         "<FONT FACE=\"Liberation Sans\" SIZE=3><I><B><U>x</U></B></I></FONT>"},
        {"16 pixels are 12 points, size 5", format({{kPropFont, pixels}}), u"x", false, "<FONT FACE=\"Liberation Serif\" SIZE=5>x</FONT>"},
        {"a face cannot leave its attribute", format({{kPropFont, hostile}}), u"x", false,
         "<FONT FACE=\"x&quot; onmouseover=&quot;y\" SIZE=7>x</FONT>"},
        {"a text colour alone", format({{kPropTextColor, red}}), u"x", false, "<FONT COLOR=\"#ff0000\">x</FONT>"},
        {"neither font nor colour", format({}), u"x", false, "x"},
    };
    for (Case& c : cases) {
        // The call gets a copy, so whatever it does to the text leaves the row unchanged.
        std::u16string text = c.text;
        EXPECT_EQ(written([&](HtmlWriterBase& w) { w.writeFontOpen(c.format, text, c.force); }), c.expected) << c.what;
    }
}

TEST_F(HtmlWriterBaseTest, CellOpeningsCarryAlignmentsColoursAndSpans)
{
    const uint32_t yellow = color(255, 255, 0);
    const uint32_t white = color(255, 255, 255);
    const uint32_t blue = color(0, 0, 255);
    const uint32_t solid = line(1);
    const uint32_t none = line(0);
    // The rows fix which setting wins. Spans above 1 replace the width: 3, 2 and 64 write COLSPAN
    // and ROWSPAN but no WIDTH. A drawn border takes its own colour, or black if it has none;
    // without a drawn border the back colour serves as border colour too, unless it is white.
    struct Case {
        const char* what;
        CellFormat format;
        int32_t columnSpan, rowSpan, width;
        const char* expected;
    } cases[] = {
        {"nothing", format({}), 1, 1, 0, "<TD>"},
        {"a width without a span", format({}), 0, 0, 64, "<TD WIDTH = 64>"},
        {"spans", format({}), 3, 2, 64, "<TD COLSPAN=3 ROWSPAN=2>"},
        {"alignments", format({{kPropHorizontalAlignment, 4}, {kPropVerticalAlignment, 24}}), 0, 0, 0,
         "<TD ALIGN=CENTER VALIGN=CENTER>"},
        {"other alignments", format({{kPropHorizontalAlignment, 2}, {kPropVerticalAlignment, 0}}), 0, 0, 0,
         "<TD ALIGN=RIGHT VALIGN=TOP>"},
        {"a white back colour gives no border colour", format({{kPropBackColor, white}}), 0, 0, 0, "<TD BGCOLOR=\"#ffffff\">"},
        {"a yellow back colour is the border colour too", format({{kPropBackColor, yellow}}), 0, 0, 0,
         "<TD BORDERCOLOR=\"#ffff00\" BGCOLOR=\"#ffff00\">"},
        {"a drawn border without colour is black", format({{kPropTopBorder, solid}, {kPropBackColor, yellow}}), 0, 0, 0,
         "<TD BORDERCOLOR=\"#000000\" BGCOLOR=\"#ffff00\">"},
        {"a drawn border in its colour", format({{kPropLeftBorder, solid}, {kPropBorderColor, blue}}), 0, 0, 0,
         "<TD BORDERCOLOR=\"#0000ff\">"},
        {"a border of kind 0 is not drawn", format({{kPropLeftBorder, none}, {kPropBorderColor, blue}}), 0, 0, 0, "<TD>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(written([&](HtmlWriterBase& w) { w.writeCellStart(c.format, c.columnSpan, c.rowSpan, c.width); }), c.expected)
            << c.what;
}

TEST_F(HtmlWriterBaseTest, TableRowAndBaseFontTagsEndTheirLinesUnlessCompact)
{
    struct Case {
        const char* what;
        bool compact;
        // A plain function pointer is enough because the lambdas capture nothing; each works on
        // the writer it is handed.
        void (*call)(HtmlWriterBase&);
        const char* expected;
    } cases[] = {
        {"table", false, [](HtmlWriterBase& w) { w.writeTableStart(false, false); }, "<TABLE BORDERCOLOR=#ffffff CELLSPACING=0>\r\n"},
        {"compact bordered table", true, [](HtmlWriterBase& w) { w.writeTableStart(true, false); },
         "<TABLE BORDERCOLOR=#ffffff BORDER CELLSPACING=0>"},
        {"DIV form, even compact", true, [](HtmlWriterBase& w) { w.writeTableStart(true, true); }, "<DIV>\r\n"},
        {"row", false, [](HtmlWriterBase& w) { w.writeRowStart(false); w.writeRowEnd(false); }, "<TR>\r\n</TR>\r\n"},
        {"DIV row", false, [](HtmlWriterBase& w) { w.writeRowStart(true); w.writeRowEnd(true); }, "</DIV>"},
        {"base font", false, [](HtmlWriterBase& w) { w.writeBaseFont(u"a\"b", 8); },
         "<BASEFONT FACE=\"a&quot;b\" SIZE=8></BASEFONT>\r\n"},
    };
    // Compact output drops the line end after the table tag, but the DIV form keeps it. For a DIV
    // row the start and end calls together write just the closing tag, with no line end.
    for (const Case& c : cases) EXPECT_EQ(written(c.call, c.compact), c.expected) << c.what;
}

TEST_F(HtmlWriterBaseTest, TheOutputAreaIsTheUsedTable)
{
    ContentRecord content;
    content.setText(core::LocalWString(core::kNeutralLanguageKey, u"x"));
    // The row comes first: content in row 4 makes the bottom 5, so the bottom is exclusive, while
    // the top stays at 0 although rows 0 to 3 are empty.
    document->setCellContent(4, 2, content);
    HtmlWriterBase writer;
    core::ComPtr<core::IFile> stream = core::create_memory_stream();
    writer.setOutputStream(document.get(), layout.layouter.get(), stream.get());
    EXPECT_EQ(writer.outputAreaTop(), 0);
    EXPECT_EQ(writer.outputAreaBottom(), 5);
    // Each channel is written as two lower-case hex digits, padded with a zero: 1, 2 and 171
    // become 01, 02 and ab.
    EXPECT_EQ(HtmlWriterBase::colorText(core::Color(1, 2, 171).rgb()), u"#0102ab");
}

}  // namespace
}  // namespace tabra
