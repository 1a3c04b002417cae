// Data styles that python3-odf writes, each the style of one value cell: the format string we build
// for each cell means what LibreOffice makes of the same style when it converts the book to XLSX
// (read with openpyxl): the same decimals and grouping, the same date and time units in the same
// order, a boolean, a text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "import/ods/numbers/OdsFormatStrings.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::ods::test {
namespace {

// Each cell's format string is checked against a second opinion. One Python script is handed a
// temporary folder and prints a line for each cell, soffice converts the book there, and another
// script prints in words what each converted cell's format means. The test then reads the data
// styles from styles.xml, builds its own format string for each printed cell and turns it into the
// same words with meaning(), which relies on itemValue() and dateUnits(). Cells and meanings are
// paired by position alone, so both scripts must keep one order.
std::string scriptPath(const char* name) { return std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/numbers/" + name; }

// A final line break adds no empty entry, so "a\nb\n" gives two lines; an empty line in the middle
// is kept. The test compares the sizes of two such lists, so this matters.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The value of the key ("NFD") in a format string, where a later item replaces an earlier one;
// empty when none. (Values here hold no ";".)
std::u16string itemValue(const std::u16string& format, std::u16string_view key)
{
    const std::u16string start = std::u16string(key) + u"=";
    // The ";" in front makes the whole key match, so that "T" is not found inside "BT=". The
    // search pays no heed to quotes.
    size_t at = format.rfind(u";" + start);
    // The first item has no ";" before it, so it is tried only when no later item has the key.
    if (at == std::u16string::npos) at = format.rfind(start, 0) == 0 ? 0 : std::u16string::npos;
    if (at == std::u16string::npos) return {};
    // The position may be that of the ";" or of the key's first letter; going on to the "=" brings
    // both to the start of the value.
    at = format.find(u'=', at) + 1;
    std::u16string value;
    bool quoted = false;
    for (size_t i = at; i < format.size(); ++i) {
        const char16_t c = format[i];
        if (c == u'\'') {
            // Inside quotes a doubled quote stands for one quote of the value: 'd'' at ''q' gives
            // d' at 'q, whose remaining quotes dateUnits() then reads as those of a literal.
            if (quoted && i + 1 < format.size() && format[i + 1] == u'\'') {
                value += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u';' && !quoted) {
            break;
        } else {
            value += c;
        }
    }
    return value;
}

// The units of a date pattern (quoted literals left out), in the words of xlsx_number_meanings.py.
std::string dateUnits(const std::u16string& pattern)
{
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size();) {
        const char16_t c = pattern[i];
        if (c == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        // A run is one letter repeated, so it cannot cross a quote; a quoted run is stepped over
        // whole.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        i += run;
        if (quoted) continue;
        std::string unit;
        const int n = static_cast<int>(run);
        switch (c) {
        // One or two letters give the day's number, three the short weekday and four or more the
        // long one, so dd becomes day2 and dddd weekday-long.
        case u'd': unit = n <= 2 ? "day" + std::to_string(n) : (n == 3 ? "weekday-short" : "weekday-long"); break;
        case u'M': unit = n <= 2 ? "month" + std::to_string(n) : (n == 3 ? "monthname-short" : "monthname-long"); break;
        // Three letters already mean the long year, since our English patterns write it as yyy.
        case u'y': unit = n <= 2 ? "year2" : "year4"; break;
        case u'h':
        // Both cases of the letter give the same word, so a 12-hour clock shows only through ampm.
        case u'H': unit = "hour" + std::to_string(std::min(n, 2)); break;
        case u'm': unit = "minute" + std::to_string(std::min(n, 2)); break;
        case u's': unit = "second" + std::to_string(std::min(n, 2)); break;
        case u't': unit = "ampm"; break;
        default: break;
        }
        if (!unit.empty()) out += " " + unit;
    }
    // Times begin with "date" too: h:mm:ss t becomes "date hour1 minute2 second2 ampm".
    return "date" + out;
}

// What our format string means, in the same words.
std::string meaning(const std::u16string& format)
{
    if (format.empty()) return "text";
    // Booleans and dates must be recognised first, since whatever is left is described as a
    // number.
    if (!itemValue(format, u"BT").empty()) return "boolean";
    if (format.starts_with(u"DF=")) return dateUnits(itemValue(format, u"DF"));
    // With NG=3,0 and NFD=2 this gives "number decimals=2 grouping=1". A format without NFD leaves
    // the decimals blank, which matches no number of digits.
    return "number decimals=" + core::utf16_to_utf8(itemValue(format, u"NFD")) +
           " grouping=" + (itemValue(format, u"NG") == u"3,0" ? "1" : "0");
}

class OdsDataStylesInterop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tabra-ods-styles-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        language_ = core::settings().language();
        // The keys and pattern letters follow the language, and meaning() knows only the English
        // ones.
        core::settings().setLanguage(core::kLanguageEnglish);
        core::Thread::setNumericFormat(core::NumericFormat(u".", u",", 3));
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        core::settings().setLanguage(language_);
        core::Thread::resetNumericFormat();
    }

    std::string folder_;
    int language_ = core::kLanguageEnglish;
};

TEST_F(OdsDataStylesInterop, FormatStringsMeanWhatLibreOfficeReads)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "openpyxl");
    TABRA_REQUIRE_ORACLE("soffice");
    const tabra::test::CommandResult written = tabra::test::runCommand("/usr/bin/python3 " + scriptPath("write_data_styles.py") + " '" + folder_ + "'");
    ASSERT_EQ(written.status, 0) << written.out;
    // The profile is put inside the temporary folder, so the conversion neither depends on the
    // user's own LibreOffice profile nor changes it, and TearDown removes it with the rest. The
    // folder begins with "/", which completes the file URL.
    const tabra::test::CommandResult converted = tabra::test::runCommand("cd '" + folder_ + "' && soffice -env:UserInstallation=file://" + folder_ +
                                                           "/lo --headless --convert-to xlsx --outdir '" + folder_ + "' book.ods 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const tabra::test::CommandResult meanings = tabra::test::runCommand("/usr/bin/python3 " + scriptPath("xlsx_number_meanings.py") + " '" + folder_ + "/book.xlsx' 2>&1");
    ASSERT_EQ(meanings.status, 0) << meanings.out;
    const std::vector<std::string> expected = lines(meanings.out);

    std::ifstream stylesFile(folder_ + "/styles.xml", std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string styles((std::istreambuf_iterator<char>(stylesFile)), std::istreambuf_iterator<char>());
    core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
    reader->openBuffer(styles.data(), styles.size(), xml2::XmlReaderSettings());
    OdsDataStyleTable table;
    while (reader->next())
        if (reader->nodeType() == xml2::XmlNodeType::StartElement) table.readDataStyle(*reader);

    const std::vector<std::string> cells = lines(written.out);
    // These must stop the test, because the loop uses one index for both lists.
    ASSERT_EQ(cells.size(), expected.size()) << meanings.out;
    ASSERT_EQ(table.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        std::istringstream fields(cells[i]);
        std::string valueType, content, dataStyle;
        std::getline(fields, valueType, '\t');
        std::getline(fields, content, '\t');
        std::getline(fields, dataStyle, '\t');
        // Kept in a variable because the call below takes its address.
        const std::u16string dataStyleName = core::utf8_to_utf16(dataStyle);
        std::u16string format;
        appendCellFormatString(table, {core::utf8_to_utf16(valueType), core::utf8_to_utf16(content), u"cell", &dataStyleName}, format);
        if (expected[i] == "fraction") {
            // The platform shows no fractions: the number with the denominator's digits, ungrouped.
            EXPECT_EQ(meaning(format), "number decimals=4 grouping=0") << cells[i];
        } else {
            EXPECT_EQ(meaning(format), expected[i]) << cells[i] << ": " << core::utf16_to_utf8(format);
        }
    }
}

}  // namespace
}  // namespace tabra::ods::test
