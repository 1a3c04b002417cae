// Style sheets of registered looks read back by tinycss2: one rule per class, no parse errors,
// and every face one string whatever it holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/String.h"
#include "core/Utf.h"
#include "export/html/css/CellCss.h"
#include "export/html/css/CellStyleRegistry.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::html {
namespace {

using Style = HtmlCellStyle;

// Prints "errors N", then per rule its selector and the family tokens of its font-family.
constexpr char kReader[] = R"(
import sys, tinycss2
sheet = tinycss2.parse_stylesheet(open(sys.argv[1], encoding='utf-8').read(), skip_whitespace=True, skip_comments=True)
errors = sum(1 for rule in sheet if rule.type == 'error')
out = []
for rule in sheet:
    if rule.type != 'qualified-rule':
        continue
    declarations = tinycss2.parse_declaration_list(rule.content, skip_whitespace=True, skip_comments=True)
    errors += sum(1 for d in declarations if d.type == 'error')
    families = [d for d in declarations if d.type == 'declaration' and d.name == 'font-family']
    family = ''
    for d in families:
        tokens = [t for t in d.value if t.type != 'whitespace']
        family = '|'.join(t.type + ':' + (t.value if t.type == 'string' else t.serialize()) for t in tokens)
    background = any(d.type == 'declaration' and d.name == 'background-color' for d in declarations)
    out.append(tinycss2.serialize(rule.prelude).strip() + ' = ' + family + (' +bg' if background else ''))
print('errors', errors)
print('\n'.join(out))
)";

std::string readBack(const std::string& css)
{
    const std::string base = testing::TempDir() + "stylesheet_" + std::to_string(getpid());
    std::ofstream(base + ".py") << kReader;
    std::ofstream(base + ".css", std::ios::binary) << css;
    return test::commandOutput("/usr/bin/python3 " + base + ".py " + base + ".css");
}

TEST(StyleSheetInteropTest, TinyCss2ReadsTheRulesOfARowWithABackgroundAndItsCellsWithHostileFaces)
{
    TABRA_REQUIRE_PYTHON_MODULES("tinycss2");
    CellStyleRegistry registry;
    // Row 1 carries the font; its cells lay the background and their faces over it.
    Style row;
    row.font.setFaceName(u"Arial");
    row.set(Style::kFont);
    registry.findOrAddCellStyle(row, kRowItself, 1);
    const char16_t* faces[] = {u"x\" onmouseover=\"y", u"x;}</STYLE><script>"};
    int32_t column = 2;
    for (const char16_t* face : faces) {
        Style cell;
        cell.font.setFaceName(face);
        cell.set(Style::kFont);
        cell.backColor = core::Color(255, 255, 0);
        cell.set(Style::kBackColor);
        cell.selectorPrefix = u"tr.R1 ";
        registry.findOrAddCellStyle(cell, column++, 1);
    }
    CssContext table;
    std::u16string sheet;
    for (const HtmlStyleEntry* entry : registry.entriesInRuleOrder()) {
        const bool isRow = entry->styleClass.kind == kRowStyle;
        sheet += isRow ? u"tr." + entry->styleClass.name
                       : entry->style.selectorPrefix + u"td." + entry->styleClass.name;
        sheet += u" { ";
        buildCellStyle(table, entry->style, 10, sheet, isRow ? kRowRule : kCellRule);
        sheet += u"}\n";
    }
    EXPECT_EQ(readBack(core::narrow_utf8(sheet)),
              "errors 0\n"
              "tr.R1 = string:Arial\n"
              "tr.R1 td.R1C2 = string:x\" onmouseover=\"y +bg\n"
              "tr.R1 td.R1C3 = string:x;}</STYLE><script> +bg\n");
}

}  // namespace
}  // namespace tabra::html
