// The style pass of the table layout and the style sheet it gives, read back by tinycss2.
#include "export/html/css/StylePass.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/Utf.h"
#include "export/html/css/CellSpans.h"
#include "export/html/css/StyleRules.h"
#include "layout/layouter/LayouterFixture.h"
#include "model/DocumentTestSupport.h"
#include "model/merge/MergeEntry.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::html {
namespace {

using test::formatWith;

using Style = HtmlCellStyle;

// Prints "errors N" and per rule its selector with the declarations' names.
constexpr char kReader[] = R"(
import sys, tinycss2
sheet = tinycss2.parse_stylesheet(open(sys.argv[1], encoding='utf-8').read(), skip_whitespace=True)
errors = sum(1 for rule in sheet if rule.type == 'error')
lines = []
for rule in sheet:
    if rule.type != 'qualified-rule':
        continue
    declarations = tinycss2.parse_declaration_list(rule.content, skip_whitespace=True)
    errors += sum(1 for d in declarations if d.type == 'error')
    names = [d.name for d in declarations if d.type == 'declaration']
    lines.append(tinycss2.serialize(rule.prelude).strip() + ': ' + ' '.join(names))
print('errors', errors)
print('\n'.join(lines))
)";

// Runs the style pass on small sheets and checks which declarations end up on a row and which on
// its cells. A test sets formats and cells, then calls collect(), which first registers the spans
// and then fills the registry from them; classAt and styleAt read the registry afterwards. The
// colour and line members are indices into the current document's lists. One test also turns the
// registry into a style sheet and has tinycss2 parse it, so that syntax errors are counted as
// well.
class StylePassTest : public test::LayouterFixture {
protected:
    void SetUp() override
    {
        bind();
        defaultSet()->setColumnCount(4);
        yellow = static_cast<uint32_t>(document->addColor(core::Color(255, 255, 0)));
        red = static_cast<uint32_t>(document->addColor(core::Color(255, 0, 0)));
        dashed = static_cast<uint32_t>(document->addLine(core::Y4Line(4, 1, core::kDefaultLineStyleClass)));
    }

    // An empty text leaves the content without a string, so a cell can carry a format alone.
    void setCell(int32_t row, int32_t column, const std::u16string& text, const CellFormat& format = {})
    {
        ContentRecord content;
        if (!text.empty()) content.setTextString(text);
        content.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->setCellContent(row, column, content);
    }


    // Runs the spans and the style pass over rows 0 to 2 in the mode.
    void collect(int32_t mode = kTableLayout)
    {
        CellSpanOptions spanOptions;
        spanOptions.mode = mode;
        spanOptions.area = {.firstRow = 0, .endRow = 2, .firstColumn = 0, .lastColumn = -1};
        CellSpans(*document, spanOptions, spans).registerRowSpans(-1);
        StylePassOptions options;
        options.mode = mode;
        options.area = spanOptions.area;
        FontMetricsCache metrics;
        FormatFontCache fonts(*document, metrics);
        StylePass(*document, *layouter, options, spans, registry, fonts).collect();
    }

    // The process id in the file names keeps test runs in parallel from overwriting each other's
    // files. Both streams are temporaries that close at once, so Python sees complete files.
    std::string readBack(const std::u16string& css)
    {
        const std::string base = testing::TempDir() + "stylepass_" + std::to_string(getpid());
        std::ofstream(base + ".py") << kReader;
        std::ofstream(base + ".css", std::ios::binary) << core::narrow_utf8(css);
        return test::commandOutput("/usr/bin/python3 " + base + ".py " + base + ".css");
    }

    // Goes from a position to its class name and then to the entry with that name, since several
    // positions can share one entry. Returns null when the position has no class, so callers check
    // before they look at the style.
    const Style* styleAt(int32_t row, int32_t column)
    {
        const HtmlStyleClass* styleClass = registry.classAt(row, column);
        if (!styleClass) return nullptr;
        for (const HtmlStyleEntry* entry : registry.entries())
            if (entry->styleClass.name == styleClass->name) return &entry->style;
        return nullptr;
    }

    CellSpanMap spans;
    CellStyleRegistry registry;
    uint32_t yellow = 0;
    uint32_t red = 0;
    uint32_t dashed = 0;
};

TEST_F(StylePassTest, ARowWithABackgroundHoldingAMergeLeavesTheBackgroundToItsCells)
{
    TABRA_REQUIRE_PYTHON_MODULES("tinycss2");
    // Row 1 is yellow with red text; B2:C2 is merged; A2 and D2 look alike.
    document->setRowFormat(1, formatWith({{kPropBackColor, yellow}, {kPropTextColor, red}}));
    // The area is columns 1 to 2 of row 1. It is this merge that moves the yellow from the row's
    // rule to the cells.
    document->mergeArea(MergeEntry({1, 1, 2, 1}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    const CellFormat same = formatWith({{kPropBackColor, yellow}, {kPropTextColor, red}});
    setCell(1, 0, u"a", same);
    setCell(1, 1, u"merged", same);
    setCell(1, 3, u"d", same);
    collect();

    const HtmlStyleClass* first = registry.classAt(1, 0);
    const HtmlStyleClass* last = registry.classAt(1, 3);
    ASSERT_TRUE(first && last);
    // Equal looks give one class, named after the first cell that needed it: the cell in column 3
    // uses R1C0 too.
    EXPECT_EQ(first->name, last->name) << "one shared rule";
    const Style* cell = styleAt(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->has(Style::kBackColor));
    EXPECT_FALSE(cell->has(Style::kTextColor)) << "the row's class says it";
    CssContext table;
    // The row rule keeps the colour and has no background, while the cell rule has the background
    // and no colour. Together they say each of the two once.
    EXPECT_EQ(readBack(styleRules(registry, table, false)),
              "errors 0\n"
              "tr.R1: color height\n"
              "tr.R1 td.R1C0: background-color text-align\n");
}

TEST_F(StylePassTest, ACellSaysOnlyWhatItsRowDoesNot)
{
    document->setRowFormat(0, formatWith({{kPropTextColor, red}}));
    // Both cells repeat the row's red and mark negative numbers. For -12 the marking replaces the
    // red with another colour, so the cell must state it. The lone minus keeps the red, which the
    // row already states.
    setCell(0, 0, u"-12", formatWith({{kPropTextColor, red}, {kPropMarkNegatives, 1}}));
    setCell(0, 1, u" - ", formatWith({{kPropTextColor, red}, {kPropMarkNegatives, 1}}));
    setCell(0, 2, u"turned", formatWith({{kPropTextOrientation, 900}}));
    setCell(2, 0, u"alone", formatWith({{kPropTextColor, red}, {kPropTopBorder, dashed}}));
    CellFormat bordered = formatWith({{kPropLeftBorder, dashed}});
    // The column format gives column 3 a border without creating a cell there, which the last
    // check of this test relies on.
    document->setColumnFormat(3, defaultSet(), bordered);
    collect();

    ASSERT_NE(styleAt(0, 0), nullptr);
    EXPECT_EQ(styleAt(0, 0)->textColor, core::Color(core::CompositeID(-17)));
    EXPECT_FALSE(styleAt(0, 1)->has(Style::kTextColor)) << "a lone minus is no negative number";
    // The format gives no alignment, so these values come from the turned text: 6 and 24, the
    // centred ones.
    EXPECT_EQ(styleAt(0, 2)->horizontalAlignment, 6u);
    EXPECT_EQ(styleAt(0, 2)->verticalAlignment, 24u);
    // Row 2 has no class: the cell carries its colour itself; the dashed line is drawn apart.
    ASSERT_NE(styleAt(2, 0), nullptr);
    EXPECT_TRUE(styleAt(2, 0)->has(Style::kTextColor));
    // A type of -1 takes the place of the dashed line's own type in the style.
    EXPECT_EQ(static_cast<int32_t>(styleAt(2, 0)->topBorder.type), -1);
    EXPECT_EQ(registry.classAt(0, 3), nullptr) << "a missing cell of the table layout has no class";
}

TEST_F(StylePassTest, ALayeredRowWithoutColumnsGetsADefaultCellClass)
{
    // Replaces the four columns from SetUp, so no row has a real cell and only the default cell
    // can get a class.
    defaultSet()->setColumnCount(0);
    document->setRowFormat(1, formatWith({{kPropTextColor, red}}));
    collect(kPageLayout);
    // Rows 0 to 2 have no columns; their default cells look alike and share row 0's class.
    ASSERT_NE(registry.classAt(0, kRowDefaultCell), nullptr);
    EXPECT_EQ(registry.classAt(0, kRowDefaultCell)->name, u"R0DC");
    const HtmlStyleClass* cell = registry.classAt(1, kRowDefaultCell);
    ASSERT_NE(cell, nullptr);
    // Row 1 has red text, but that goes to the row's own class R1. Its default cell stays equal to
    // that of row 0 and therefore shares the name R0DC.
    EXPECT_EQ(cell->name, u"R0DC");
    const Style* style = styleAt(1, kRowDefaultCell);
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->has(Style::kPaddingTop));
    EXPECT_EQ(style->paddingTop, 1);
    ASSERT_NE(registry.classAt(1, kRowItself), nullptr);
    EXPECT_EQ(registry.classAt(1, kRowItself)->name, u"R1");
}

TEST_F(StylePassTest, ARowTakesItsFontFromTheUpperHalfOfTheFontPool)
{
    // Indices from 32768 up fill the upper half of a 16-bit field; they name fonts all the same.
    constexpr uint32_t kUpperIndex = 32768;
    FontList& fonts = document->getFonts();
    // Runs until the list holds 32769 fonts, so that the index is valid. Each new face is named
    // after its own index, which makes the font at 32768 recognisable by name alone.
    while (fonts.size() <= kUpperIndex) {
        core::Font font;
        font.setFaceName(u"Face" + core::utf8_to_utf16(std::to_string(fonts.size())));
        fonts.push_back(font);
    }
    const std::u16string upperFace = fonts[kUpperIndex].faceName();
    document->setRowFormat(1, formatWith({{kPropFont, kUpperIndex}}));
    collect(kPageLayout);
    const Style* style = styleAt(1, kRowItself);
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->has(Style::kFont));
    EXPECT_EQ(style->font.faceName(), upperFace);
}

}  // namespace
}  // namespace tabra::html
