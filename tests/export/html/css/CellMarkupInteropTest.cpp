// Rows of cell elements with their text frames and SPANs read back by html5lib: no parse errors,
// the elements nested as written, and hostile faces and texts inert.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/Utf.h"
#include "export/html/css/CellContent.h"
#include "export/html/css/CellElement.h"
#include "export/html/css/RowElement.h"
#include "export/html/css/TextFrame.h"
#include "export/html/css/TextSpan.h"
#include "export/html/writer/HtmlEscaping.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::html {
namespace {

// Prints the parse errors, then per element of the body its path of tags and its attributes,
// then the scripts, event attributes, inline styles that tinycss2 cannot read, and the text nodes.
constexpr char kReader[] = R"(
import sys, html5lib, tinycss2
parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder('etree'), namespaceHTMLElements=False)
doc = parser.parse(open(sys.argv[1], encoding='utf-8').read())
print('errors', len(parser.errors))
scripts = events = style_errors = 0
texts = []
def walk(node, path):
    global scripts, events, style_errors
    for child in node:
        tag = child.tag if isinstance(child.tag, str) else '#'
        if tag == 'script': scripts += 1
        events += sum(1 for name in child.attrib if name.lower().startswith('on'))
        style = child.attrib.get('style')
        if style is not None:
            style_errors += sum(1 for d in tinycss2.parse_declaration_list(style, skip_whitespace=True)
                                if d.type == 'error')
        if tag in ('tr', 'td', 'div', 'span', 'img'):
            attrs = ' '.join(k + '=' + v for k, v in sorted(child.attrib.items()) if k != 'style')
            print(path + tag, attrs)
        if child.text and child.text.strip(): texts.append(child.text)
        walk(child, path + tag + '/')
walk(doc.find('body'), '')
print('scripts', scripts, 'events', events, 'style errors', style_errors)
print('texts', '|'.join(texts))
)";

// Saves the reader script and the page to temporary files, runs the script on the page and returns
// everything it printed. The process id in the names keeps test processes that run at the same
// time apart. Calls within one process reuse the same names, so they must follow one another.
std::string readBack(const std::u16string& page)
{
    const std::string base = testing::TempDir() + "cell_markup_" + std::to_string(getpid());
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file. A named stream would still hold unwritten data when Python opens the file below.
    std::ofstream(base + ".py") << kReader;
    // Binary mode keeps line ends as the writers produced them, and the UTF-8 bytes match the
    // encoding the reader opens the page with.
    std::ofstream(base + ".html", std::ios::binary) << core::narrow_utf8(page);
    std::string output = test::commandOutput("/usr/bin/python3 " + base + ".py " + base + ".html");
    // The output is already in memory here, so both files can go before the caller compares
    // anything.
    std::remove((base + ".py").c_str());
    std::remove((base + ".html").c_str());
    return output;
}

// Builds one row with two cells. The first has spans, inline styles and an overflow frame, the
// second only a class and a text span, so closing is tried with and without frame elements.
TEST(CellMarkupInteropTest, Html5libReadsTableCellsWithFramesAndSpans)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "tinycss2");
    CssContext table;
    const HtmlCellBox box;
    // An inline face that tries to end the attribute stays inside the style.
    const std::u16string hostileStyle = u"font-family: " + quotedCssFontFamily(u"x\" onmouseover=\"y") + u"; ";
    std::u16string page = u"<!DOCTYPE HTML><HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><TABLE>";
    page += rowElementOpening(table, {.styleReference = u"R1"});
    // With inline styles the style reference carries declarations instead of a class name, which
    // is why the expected line for this cell has spans but no class. If the quote in the face name
    // ended the attribute, the reader would count an event attribute.
    page += cellElementOpening(table, {.box = &box, .hasCell = true, .columnSpan = 3, .rowSpan = 2,
                                       .styleReference = hostileStyle, .inlineStyles = true});
    // The frame is twice as wide and twice as high as its cell (96 by 32 against 48 by 16). It
    // opens two nested DIVs, seen as td/div/div in the expected paths.
    const AreaFrameOpening frame = areaFrameOpening(table, {.sameArea = false, .sameColumnCount = false,
                                                            .frameExtent = {0, 0, 96, 32}, .cellExtent = {0, 0, 48, 16}});
    page += frame.text;
    page += textSpanOpening(table, {.placement = 1, .maximumWidth = 40});
    page += escapedText(u"a<b & <script>alert(1)</script>");
    // The element count from the frame opening goes back into the closing, so that as many
    // elements are ended as were begun. A wrong count would leave the next cell at another depth
    // or raise a parse error.
    page += textFrameClosing(true, false, frame.elements);
    page += cellElementClosing(table, false);
    page += cellElementOpening(table, {.box = &box, .hasCell = true, .styleReference = u"R1C4"});
    page += textSpanOpening(table, {.verticalAlignment = 24, .maximumWidth = 40});
    page += escapedText(u"R&D");
    // This cell opened no frame, so the count is zero and just the span is closed.
    page += textFrameClosing(true, false, 0);
    page += cellElementClosing(table, false);
    page += u"</TR></TABLE></BODY></HTML>";
    // The parser adds the tbody, which the page never writes. A line with no attributes to show
    // ends in a space, because the reader prints an empty attribute list after the path and leaves
    // styles out. Texts come back unescaped, so the script tag shows up as plain text while the
    // script count stays zero.
    EXPECT_EQ(readBack(page),
              "errors 0\n"
              "table/tbody/tr class=R1\n"
              "table/tbody/tr/td colspan=3 rowspan=2\n"
              "table/tbody/tr/td/div \n"
              "table/tbody/tr/td/div/div \n"
              "table/tbody/tr/td/div/div/span \n"
              "table/tbody/tr/td class=R1C4\n"
              "table/tbody/tr/td/span \n"
              "scripts 0 events 0 style errors 0\n"
              "texts a<b & <script>alert(1)</script>|R&D\n");
}

// In the web client layout the row and its cells are DIVs, so nothing but correct closing keeps
// the second cell a sibling of the first.
TEST(CellMarkupInteropTest, Html5libReadsPositionedRowLayersAndCells)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "tinycss2");
    CssContext client;
    client.mode = kWebClientLayout;
    client.platformVersion = u"9.1";
    HtmlCellBox box;
    box.contentRect = {0, 0, 64, 17};
    box.paddingLeft = 2;
    box.paddingRight = 2;
    std::u16string page = u"<!DOCTYPE HTML><HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>";
    page += rowElementOpening(client, {.row = 3, .top = 40, .height = 17});
    page += cellElementOpening(client, {.box = &box, .xIndex = 0, .hasCell = true, .cellHoldsObject = true,
                                        .columnSpan = 2, .showGridLines = true});
    page += areaFrameOpening(client, {.frameKind = kCentredLinesFrame, .leftOffset = 1, .rightOffset = 2}).text;
    page += clipFrameOpening(client, {0, 0, 64, 17}, {2, 0, 60, 17});
    page += textSpanOpening(client, {.verticalAlignment = 8, .textRect = {2, 2, 40, 15}, .contentRect = {0, 0, 64, 17}});
    page += escapedText(u"x\" onclick=\"y");
    // Two DIVs stand around the span, one from the area frame and one from the clip frame, and
    // this call ends the span and both of them.
    page += textFrameClosing(true, true, 1);
    page += cellElementClosing(client, true);
    // This position has no cell, so it gets the shared classes for empty positions instead of one
    // of its own.
    page += cellElementOpening(client, {.box = &box, .xIndex = 2, .showGridLines = true});
    page += cellElementClosing(client, true);
    // The row layer was opened by the row element and is ended by hand here.
    page += u"</DIV></BODY></HTML>";
    // The class of the first cell starts with a space: no style reference was given, and the
    // marker class is appended after the empty name.
    EXPECT_EQ(readBack(page),
              "errors 0\n"
              "div y=3\n"
              "div/div class= tbrcmnt cs=2 x=0\n"
              "div/div/div class=tbr_vcdiv\n"
              "div/div/div/div \n"
              "div/div/div/div/span \n"
              "div/div class=tbr_dc tbr_dcg x=2\n"
              "scripts 0 events 0 style errors 0\n"
              "texts x\" onclick=\"y\n");
}

TEST(CellMarkupInteropTest, Html5libReadsCellPicturesWithTheirTextAreas)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "tinycss2");
    CellContentInput content;
    content.textBlank = false;
    content.textPosition = kTextRight;
    content.textPlacement = 1;
    content.textVerticalAlignment = 24;
    content.picture.box = {.cellWidth = 100, .cellHeight = 40, .left = 2, .right = 2, .top = 1, .bottom = 2,
                           .sizeMode = kOwnSize};
    content.picture.shown = {30, 20};
    content.picture.reference = u"report_files/image000.png";
    std::u16string page = u"<!DOCTYPE HTML><HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>";
    for (const int32_t mode : {kTableLayout, kPageLayout}) {
        CssContext context;
        context.mode = mode;
        // The layout is told in three places: the context, the content and the picture box. They
        // have to agree, or the cell element and the markup inside it would be written for
        // different layouts.
        content.mode = mode;
        content.picture.box.layered = mode != kTableLayout;
        HtmlCellBox box;
        // The page layout's cell stands directly in the body, so only the table layout needs a
        // table and a row around it.
        if (mode == kTableLayout) page += u"<TABLE>" + rowElementOpening(context, {});
        page += cellElementOpening(context, {.box = &box, .hasCell = true});
        const CellContentMarkup markup = cellContentMarkup(content);
        page += markup.opening + escapedText(u"R&D") + markup.closing;
        page += cellElementClosing(context, false);
        if (mode == kTableLayout) page += u"</TR></TABLE>";
    }
    page += u"</BODY></HTML>";
    // In the table layout a DIV in the cell holds both the picture and the text area. In the page
    // layout they are siblings directly under the cell's DIV, and the picture has a class. The
    // text appears twice, once per layout.
    EXPECT_EQ(readBack(page),
              "errors 0\n"
              "table/tbody/tr \n"
              "table/tbody/tr/td \n"
              "table/tbody/tr/td/div \n"
              "table/tbody/tr/td/div/img src=report_files/image000.png\n"
              "table/tbody/tr/td/div/div \n"
              "div \n"
              "div/img class=tabraCellPicture src=report_files/image000.png\n"
              "div/div \n"
              "div/div/div \n"
              "scripts 0 events 0 style errors 0\n"
              "texts R&D|R&D\n");
}

}  // namespace
}  // namespace tabra::html
