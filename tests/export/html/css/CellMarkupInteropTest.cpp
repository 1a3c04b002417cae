// Rows of cell elements with their text frames and SPANs read back by html5lib: no parse errors,
// the elements nested as written, and hostile faces and texts inert.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/Utf.h"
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
// then the scripts, event attributes and the text nodes.
constexpr char kReader[] = R"(
import sys, html5lib
parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder('etree'), namespaceHTMLElements=False)
doc = parser.parse(open(sys.argv[1], encoding='utf-8').read())
print('errors', len(parser.errors))
scripts = events = 0
texts = []
def walk(node, path):
    global scripts, events
    for child in node:
        tag = child.tag if isinstance(child.tag, str) else '#'
        if tag == 'script': scripts += 1
        events += sum(1 for name in child.attrib if name.lower().startswith('on'))
        if tag in ('tr', 'td', 'div', 'span'):
            attrs = ' '.join(k + '=' + v for k, v in sorted(child.attrib.items()) if k != 'style')
            print(path + tag, attrs)
        if child.text and child.text.strip(): texts.append(child.text)
        walk(child, path + tag + '/')
walk(doc.find('body'), '')
print('scripts', scripts, 'events', events)
print('texts', '|'.join(texts))
)";

std::string readBack(const std::u16string& page)
{
    const std::string base = testing::TempDir() + "cell_markup_" + std::to_string(getpid());
    std::ofstream(base + ".py") << kReader;
    std::ofstream(base + ".html", std::ios::binary) << core::narrow_utf8(page);
    return test::commandOutput("/usr/bin/python3 " + base + ".py " + base + ".html");
}

TEST(CellMarkupInteropTest, Html5libReadsTableCellsWithFramesAndSpans)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
    CssContext table;
    const HtmlCellBox box;
    // An inline face that tries to end the attribute stays inside the style.
    const std::u16string hostileStyle = u"font-family: " + quotedCssFontFamily(u"x\" onmouseover=\"y") + u"; ";
    std::u16string page = u"<!DOCTYPE HTML><HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><TABLE>";
    page += rowElementOpening(table, {.styleReference = u"R1"});
    page += cellElementOpening(table, {.box = &box, .hasCell = true, .columnSpan = 3, .rowSpan = 2,
                                       .styleReference = hostileStyle, .inlineStyles = true});
    const AreaFrameOpening frame = areaFrameOpening(table, {.sameArea = false, .sameColumnCount = false,
                                                            .frameExtent = {0, 0, 96, 32}, .cellExtent = {0, 0, 48, 16}});
    page += frame.text;
    page += textSpanOpening(table, {.placement = 1, .maximumWidth = 40});
    page += escapedText(u"a<b & <script>alert(1)</script>");
    page += textFrameClosing(true, false, frame.elements);
    page += cellElementClosing(table, false);
    page += cellElementOpening(table, {.box = &box, .hasCell = true, .styleReference = u"R1C4"});
    page += textSpanOpening(table, {.verticalAlignment = 24, .maximumWidth = 40});
    page += escapedText(u"R&D");
    page += textFrameClosing(true, false, 0);
    page += cellElementClosing(table, false);
    page += u"</TR></TABLE></BODY></HTML>";
    EXPECT_EQ(readBack(page),
              "errors 0\n"
              "table/tbody/tr class=R1\n"
              "table/tbody/tr/td colspan=3 rowspan=2\n"
              "table/tbody/tr/td/div \n"
              "table/tbody/tr/td/div/div \n"
              "table/tbody/tr/td/div/div/span \n"
              "table/tbody/tr/td class=R1C4\n"
              "table/tbody/tr/td/span \n"
              "scripts 0 events 0\n"
              "texts a<b & <script>alert(1)</script>|R&D\n");
}

TEST(CellMarkupInteropTest, Html5libReadsPositionedRowLayersAndCells)
{
    TABRA_REQUIRE_PYTHON_MODULES("html5lib");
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
    page += textFrameClosing(true, true, 1);
    page += cellElementClosing(client, true);
    page += cellElementOpening(client, {.box = &box, .xIndex = 2, .showGridLines = true});
    page += cellElementClosing(client, true);
    page += u"</DIV></BODY></HTML>";
    EXPECT_EQ(readBack(page),
              "errors 0\n"
              "div y=3\n"
              "div/div class= tbrcmnt cs=2 x=0\n"
              "div/div/div class=tbr_vcdiv\n"
              "div/div/div/div \n"
              "div/div/div/div/span \n"
              "div/div class=tbr_dc tbr_dcg x=2\n"
              "scripts 0 events 0\n"
              "texts x\" onclick=\"y\n");
}

}  // namespace
}  // namespace tabra::html
