// The preset table styles of the component's resource, compared with what Python's ElementTree
// reads from the same file; the table is read once, and a missing or damaged resource.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/Settings.h"
#include "core/Utf.h"
#include "layout/services/EnvironmentProcess.h"
#include "model/excel/PresetTableStyles.h"
#include "platform/FileTestSupport.h"

namespace tabra {
namespace {

using test::EnvironmentProcessTest;

// One line per fact: styles in name order, their formats and elements.
constexpr char kDescribeInPython[] = R"(
import sys
import xml.etree.ElementTree as ET

def local(tag):
    return tag.split('}')[-1]

def child(element, name):
    for c in element:
        if local(c.tag) == name:
            return c
    return None

def colour(element):
    if element is None:
        return 'none'
    tint = float(element.get('tint', '0'))
    if 'rgb' in element.attrib:
        kind = 'argb:%08X' % int(element.get('rgb'), 16)
    elif 'theme' in element.attrib:
        kind = 'theme:%d' % int(element.get('theme'))
    elif 'indexed' in element.attrib:
        kind = 'indexed:%d' % int(element.get('indexed'))
    else:
        kind = 'auto'
    return '%s/%.17g' % (kind, tint)

def flag(element, name):
    c = child(element, name)
    return '0' if c is None or c.get('val', '1') in ('0', 'false') else '1'

root = ET.parse(sys.argv[1]).getroot()
for style in sorted(root, key=lambda s: s.tag):
    dxfs = [d for d in child(style, 'dxfs') if local(d.tag) == 'dxf']
    print('style %s dxfs %d' % (style.tag, len(dxfs)))
    for i, dxf in enumerate(dxfs):
        font = child(dxf, 'font')
        if font is not None:
            u = child(font, 'u')
            print('dxf %d font b=%s i=%s s=%s u=%s %s' % (i, flag(font, 'b'), flag(font, 'i'), flag(font, 'strike'),
                  '' if u is None else u.get('val', 'single'), colour(child(font, 'color'))))
        fill = child(dxf, 'fill')
        if fill is not None:
            pattern = child(fill, 'patternFill')
            print('dxf %d fill %s %s %s' % (i, pattern.get('patternType', ''), colour(child(pattern, 'fgColor')),
                  colour(child(pattern, 'bgColor'))))
        border = child(dxf, 'border')
        if border is not None:
            for edge in sorted(border, key=lambda e: local(e.tag)):
                print('dxf %d border %s %s %s' % (i, local(edge.tag), edge.get('style', ''), colour(child(edge, 'color'))))
    table = child(child(style, 'tableStyles'), 'tableStyle')
    print('table %s pivot=%s table=%s' % (table.get('name'), table.get('pivot', '1'), table.get('table', '1')))
    for element in table:
        print('element %s %s %s' % (element.get('type'), element.get('dxfId', '-'), element.get('size', '1')))
)";

// Writes a colour as the script's function of the same name does, so that the two texts can be
// compared directly. An absent colour is "none" without a tint; a present one is its kind, its
// value, a slash and the tint. A value of 0xFFFF0000 with tint 0 gives "argb:FFFF0000/0".
std::string colour(const std::optional<excel::StyleColor>& color)
{
    if (!color) return "none";
    char text[64];
    switch (color->kind) {
        case excel::StyleColor::Kind::Argb: std::snprintf(text, sizeof text, "argb:%08X", color->value); break;
        case excel::StyleColor::Kind::Theme: std::snprintf(text, sizeof text, "theme:%u", color->value); break;
        case excel::StyleColor::Kind::Indexed: std::snprintf(text, sizeof text, "indexed:%u", color->value); break;
        case excel::StyleColor::Kind::Automatic: std::snprintf(text, sizeof text, "auto"); break;
        // The script has no such text, so a colour that is present but has no kind makes the
        // comparison fail instead of passing for an absent one.
        case excel::StyleColor::Kind::None: std::snprintf(text, sizeof text, "no colour"); break;
    }
    char tint[40];
    // Seventeen significant digits tell any two different doubles apart, and the script uses the
    // same format, so even the last bit of a tint has to agree.
    std::snprintf(tint, sizeof tint, "/%.17g", color->tint);
    return std::string(text) + tint;
}

// Writes the table as the lines that the script prints for the same file. Order is part of the
// comparison: styles and border edges have to come out of their containers in the order in which
// the script sorts their names, while formats and table elements stay in file order.
std::string describe(const excel::PresetTableStyles& styles)
{
    std::string out;
    auto utf8 = [](const std::u16string& text) { return core::utf16_to_utf8(text); };
    for (const auto& [name, style] : styles.styles()) {
        out += "style " + utf8(name) + " dxfs " + std::to_string(style.dxfs.size()) + "\n";
        for (size_t i = 0; i < style.dxfs.size(); ++i) {
            const excel::DifferentialFormat& dxf = style.dxfs[i];
            const std::string at = "dxf " + std::to_string(i);
            // Font, fill and border are each optional, and a part that the format does not have
            // gives no line at all. That keeps an absent font apart from a font whose flags are
            // all off.
            if (const auto& font = dxf.font)
                out += at + " font b=" + (font->bold ? "1" : "0") + " i=" + (font->italic ? "1" : "0") +
                       " s=" + (font->strike ? "1" : "0") + " u=" + utf8(font->underline) + " " + colour(font->color) + "\n";
            if (const auto& fill = dxf.fill)
                out += at + " fill " + utf8(fill->patternType) + " " + colour(fill->foreground) + " " +
                       colour(fill->background) + "\n";
            if (const auto& border = dxf.border)
                for (const auto& [edge, line] : *border)
                    out += at + " border " + utf8(edge) + " " + utf8(line.style) + " " + colour(line.color) + "\n";
        }
        // Every style gets a table line here, even if its name is empty; the script likewise
        // expects each style of the resource to have its table style.
        const excel::TableStyle& table = style.tableStyle;
        out += "table " + utf8(table.name) + " pivot=" + (table.pivot ? "1" : "0") + " table=" + (table.table ? "1" : "0") + "\n";
        // An element without a format number is written with a dash, so that it differs from an
        // element that refers to format 0. The size is always written, with the script filling in
        // 1 where the attribute is left out.
        for (const excel::TableStyleElement& element : table.elements)
            out += "element " + utf8(element.type) + " " + (element.dxfId ? std::to_string(*element.dxfId) : "-") + " " +
                   std::to_string(element.size) + "\n";
    }
    return out;
}

TEST_F(EnvironmentProcessTest, PresetTableStylesAreTheResourcesStylesAsPythonReadsThem)
{
    const std::shared_ptr<const excel::PresetTableStyles> styles = environment->getPresetTableStyles();
    ASSERT_TRUE(styles);
    // Keeps two empty results from counting as agreement: the resource has to supply at least four
    // styles before the texts are compared.
    EXPECT_GE(styles->styles().size(), 4u);
    const std::string resource = core::settings().resourceDir() + "/tabra/presetTableStyles.xml";
    int status = 0;
    // The script gets the path of the very file that the component reads, so the expected text
    // follows the resource when its styles change.
    const std::string expected = filetest::run_python(filetest::path_of(storeFolder), kDescribeInPython, {resource}, status);
    ASSERT_EQ(status, 0) << expected;
    EXPECT_EQ(describe(*styles), expected);
    // The table is read once and shared.
    EXPECT_EQ(environment->getPresetTableStyles(), styles);
    // An ASSERT here only guards the meaning of the two lookups that follow: find works for an
    // existing name, so their null results say something about the names.
    ASSERT_NE(styles->find(u"TableStyleMedium2"), nullptr);
    // Names are compared exactly, and the families end at their last style.
    EXPECT_EQ(styles->find(u"tablestylemedium2"), nullptr);
    EXPECT_EQ(styles->find(u"TableStyleMedium29"), nullptr);
}

TEST_F(EnvironmentProcessTest, ThreadsAskingAtOnceShareOneTable)
{
    std::shared_ptr<const excel::PresetTableStyles> seen[4];
    std::vector<std::thread> threads;
    // Each thread writes to its own element of seen, so the writes need no lock. The lambda's
    // reference leads to the array element and not to a loop variable that would be gone when the
    // thread runs.
    for (auto& styles : seen) threads.emplace_back([&] { styles = environment->getPresetTableStyles(); });
    // All threads must have ended before the loop below reads the results.
    for (std::thread& thread : threads) thread.join();
    for (const auto& styles : seen) {
        ASSERT_TRUE(styles);
        // Compares the pointers, not the contents: two equal tables read separately would fail
        // here.
        EXPECT_EQ(styles, seen[0]);
    }
    EXPECT_FALSE(seen[0]->styles().empty());
}

// Component services whose resources are the test's own folder.
class OwnResourcesTest : public EnvironmentProcessTest {
protected:
    // The resource folder is switched before the base class creates the process and the component
    // services, so that nothing made there can pick up the ordinary resources. The old folder is
    // remembered first, because the setting outlives the test.
    void SetUp() override
    {
        savedResourceDir_ = core::settings().resourceDir();
        core::settings().setResourceDir(filetest::path_of(resources).string());
        EnvironmentProcessTest::SetUp();
    }
    // Undoes SetUp in reverse: the process is shut down while the test's folder is still in force,
    // and only then does the setting go back for the tests that follow.
    void TearDown() override
    {
        EnvironmentProcessTest::TearDown();
        core::settings().setResourceDir(savedResourceDir_);
    }
    // Puts the text where the component looks for its preset styles, below the resource folder. It
    // has to be called before a test first asks for the table, since the table is read only once.
    void writeResource(const std::string& text)
    {
        filetest::write_file(filetest::path_of(resources) / "tabra" / "presetTableStyles.xml", text);
    }

    core::TempFolder resources;

private:
    std::string savedResourceDir_;
};

TEST_F(OwnResourcesTest, AMissingResourceGivesAnEmptyTableThatIsNotReadAgain)
{
    // No file has been written yet. The result is still a table, only an empty one, so a caller
    // need not check for null.
    const auto styles = environment->getPresetTableStyles();
    ASSERT_TRUE(styles);
    EXPECT_TRUE(styles->styles().empty());
    // A well-formed resource with one style named A appears only now. If the component read again,
    // the table would no longer be empty and the pointer would differ.
    writeResource("<presetTableStyles><A><tableStyles><tableStyle name=\"A\"/></tableStyles></A></presetTableStyles>");
    EXPECT_EQ(environment->getPresetTableStyles(), styles);
    EXPECT_TRUE(environment->getPresetTableStyles()->styles().empty());
}

TEST_F(OwnResourcesTest, ADamagedResourceKeepsTheStylesBeforeTheDamage)
{
    // The damage lies far enough behind the first style for the reader to have handed that out.
    writeResource("<p:presetTableStyles xmlns:p=\"urn:x\"><First><dxfs><dxf><font><b/></font></dxf></dxfs></First>" +
                  std::string(256 * 1024, ' ') + "<Second><dxfs><dxf><font></dxfs></Second>");
    // The second style closes dxfs while its dxf is still open, which is not well-formed, and the
    // root is never closed. The 262144 spaces between the styles separate the sound part from the
    // damage. Only the first style remains, and the prefix on the root element does not get in the
    // way of reading it.
    const auto styles = environment->getPresetTableStyles();
    ASSERT_EQ(styles->styles().size(), 1u);
    // A table cut short by damage is kept like a complete one, and a second request does not start
    // another reading.
    EXPECT_EQ(environment->getPresetTableStyles(), styles);
    const excel::PresetTableStyle* first = styles->find(u"First");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->dxfs.size(), 1u);
    // The b element has no val attribute, and its presence alone means bold.
    EXPECT_TRUE(first->dxfs[0].font->bold);
}

TEST_F(OwnResourcesTest, AStyleOfTheSameNameReplacesTheEarlierAndReadingStopsAtTheRootsEnd)
{
    writeResource(
        "<presetTableStyles><S><dxfs><dxf/><dxf/></dxfs></S><Other/><S><dxfs><dxf/></dxfs></S></presetTableStyles>"
        "<!-- after the root -->");
    // The name S occurs twice, first with two formats and then with one, with another style in
    // between. The comment behind the root must not disturb the result.
    const auto styles = environment->getPresetTableStyles();
    ASSERT_EQ(styles->styles().size(), 2u);
    // One format shows that the later style took the place of the earlier; joining them would give
    // three, and keeping the first would give two.
    EXPECT_EQ(styles->find(u"S")->dxfs.size(), 1u);
    // A style element without any children still counts as a style and has no formats.
    EXPECT_TRUE(styles->find(u"Other")->dxfs.empty());
}

}  // namespace
}  // namespace tabra
